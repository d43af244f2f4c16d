/*
 * Sets out how a finished borehole is priced, gated, invoiced and audited, all in one policy that
 * the macro connects to the vault's methods. The gate pairs a confirmation flag with the permit
 * number, and that same number is then quoted in the invoice notes and the audit summary.
 */
#include "store/families/industry/energy/BoreholeDrillingProject.h"
#include "store/families/industry/energy/EnergyOperations.h"

namespace zuvenika {

using Borehole = BoreholeDrillingProject;
ZUVENIKA_INDUSTRY_INVOICE(EnergyVault::getBoreholeDrillingProjects, EnergyVault::sharedBoreholeDrillingProjects,
                          EnergyVault::verifyWraAndInvoiceBorehole, kBoreholeProjectPolicy);
// The qualified name defines a constant already declared in namespace industry, which is why the
// macro above can use it before this point. The metres count as at least 10, and the survey and
// pump-test fee is added once: by default 220 × 7500 + 250,000 = 1,900,000.
const Policy<Borehole> industry::kBoreholeProjectPolicy{
    .party = &Borehole::estate_or_farm_client,
    .amount = {.quantity = &Borehole::drilled_meters, .floor = 10, .rate = &Borehole::rate_per_meter,
               .fee = &Borehole::hydro_survey_and_pump_test_fee},
    .gate = {.flag = &Borehole::wra_permit_and_yield_log_verified, .reference = &Borehole::wra_permit_number,
             .text = "WRA Borehole Permit Gate Blocked: Valid WRA drilling authorization and 24-hour pump-test yield "
                     "log are required before borehole handover.", .sample = "WRA-DRL-NRB-2026-448"},
    .document = &Borehole::invoice_doc_number,
    .notes = {"Borehole Drilling %1 (%2 · %3m · WRA %4)",
              {&Borehole::borehole_project_number, &Borehole::casing_and_yield_spec, {&Borehole::drilled_meters, 1},
               &Borehole::wra_permit_number}},
    .lines = {{{"%1 — Borehole Drilling, Casing & 24hr Pump-Test (%2m)",
                {&Borehole::borehole_project_number, {&Borehole::drilled_meters, 1}}}, "well"}},
    .summary = {"Commissioned %1 (%2 · %3 · %4 %5)",
                {&Borehole::borehole_project_number, &Borehole::estate_or_farm_client, &Borehole::wra_permit_number,
                 &Borehole::currency, Arg<Borehole>::amount(0)}},
    .firstCheck = "Enter estate/farm client and valid per-meter borehole drilling rate.",
    .failure = "Failed to issue borehole drilling handover invoice.", .auditType = "borehole_wra_commissioned"};

} // namespace zuvenika
