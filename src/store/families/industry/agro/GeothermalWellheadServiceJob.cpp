/*
 * Describes a wellhead service job that is settled with a receipt instead of an invoice, and hands
 * that policy to the billing macro. The charge is built from the wells tested, and the gate weighs
 * a measured steam pressure together with an engineer's reference. Pressure and reference are also
 * written into the receipt's notes, so the document shows what the release rested on.
 */
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/GeothermalWellheadServiceJob.h"

namespace zuvenika {

using Wellhead = GeothermalWellheadServiceJob;
ZUVENIKA_INDUSTRY_BILL(AgroVault::getGeothermalWellheadJobs, AgroVault::sharedGeothermalWellheadJobs,
                       AgroVault::verifySteamPressureAndBillGeo, kGeothermalWellheadPolicy);
// Three wells at 520,000 give 1,560,000, and the 240,000 fee makes 1,800,000. The pressure limit
// is a lower one: the default 16.4 bar clears it, 11.9 does not. The variant and the document
// field belong together, as the number is kept in receipt_doc_number, so change both if the kind
// of document changes.
const Policy<Wellhead> industry::kGeothermalWellheadPolicy{
    .party = &Wellhead::geothermal_utility_client, .amount = {.count = &Wellhead::wellheads_tested,
               .rate = &Wellhead::rate_per_wellhead, .fee = &Wellhead::silica_descaling_and_valves_fee},
    .gate = {.measure = &Wellhead::wellhead_steam_pressure_bar, .atLeast = 12,
             .reference = &Wellhead::epra_geothermal_engineer_ref,
             .text = "Geothermal Wellhead Pressure Gate Blocked: Stabilized wellhead steam pressure >= 12.0 bar and "
                     "EPRA geothermal engineer ref are required before steam handover.",
             .sample = "EPRA-GEO-STM-2026-812"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &Wellhead::receipt_doc_number,
    .notes = {"Geothermal Steam %1 (%2 · %3 bar · %4)",
              {&Wellhead::wellhead_job_number, &Wellhead::well_pad_and_separator_spec,
               {&Wellhead::wellhead_steam_pressure_bar, 1}, &Wellhead::epra_geothermal_engineer_ref}},
    .lines = {{{"%1 — Geothermal Wellhead Descaling & Steam Discharge Test (%2 wells · %3 bar)",
                {&Wellhead::wellhead_job_number, &Wellhead::wellheads_tested,
                 {&Wellhead::wellhead_steam_pressure_bar, 1}}},
               "job"}},
    .summary = {"Handed over %1 (%2 · %3 bar · %4 %5)",
                {&Wellhead::wellhead_job_number, &Wellhead::geothermal_utility_client,
                 {&Wellhead::wellhead_steam_pressure_bar, 1}, &Wellhead::currency, Arg<Wellhead>::amount(0)}},
    .firstCheck = "Enter geothermal utility client and valid wellhead service fee.",
    .failure = "Failed to issue geothermal wellhead service receipt.", .auditType = "geothermal_wellhead_epra_cleared"};

} // namespace zuvenika
