/*
 * Invoices the commissioning of grid battery storage by megawatt-hour, plus a flat relay and
 * witness-test fee. The macro binds EnergyVault's listing and invoicing members to the policy,
 * which states the price fields, the gate and the wording. Signed trip test and witness
 * certificate are both required, and one message covers the lack of either.
 */
#include "store/families/industry/energy/EnergyOperations.h"
#include "store/families/industry/energy/RovezGridBessCommissionJob.h"

namespace zuvenika {

using Bess = RovezGridBessCommissionJob;
ZUVENIKA_INDUSTRY_INVOICE(EnergyVault::getRovezGridBessJobs, EnergyVault::sharedRovezGridBessJobs,
                          EnergyVault::verifyIeee1547AndInvoiceBess, kGridBessPolicy);
// The defaults give 20 MWh at 260000, which is 5200000, plus 400000, so 5600000. The floor of 1
// applies to billing: 0.4 MWh is charged as one, 660000 with the fee, while the texts print the
// recorded figure. The line counts in sites, since the flat fee makes the sum more than MWh times
// rate.
const Policy<Bess> industry::kGridBessPolicy{
    .party = &Bess::grid_utility_or_industrial_park_client,
    .amount = {.quantity = &Bess::megawatt_hours_commissioned, .floor = 1, .rate = &Bess::rate_per_mwh_commission,
               .fee = &Bess::scada_relay_and_witness_test_fee},
    .gate = {.flag = &Bess::ieee1547_anti_islanding_signed, .reference = &Bess::epra_grid_witness_cert_ref,
             .text = "BESS IEEE-1547 Anti-Islanding Gate Blocked: Passed IEEE-1547 anti-islanding trip test and EPRA "
                     "grid witness cert ref are required before utility interconnection.",
             .sample = "EPRA-BESS-1547-2026-905"},
    .document = &Bess::invoice_doc_number,
    .notes = {"BESS Rovez-Grid %1 (%2 · %3 MWh · %4)",
              {&Bess::bess_job_number, &Bess::bess_mwh_and_scada_relay_spec, {&Bess::megawatt_hours_commissioned, 1},
               &Bess::epra_grid_witness_cert_ref}},
    .lines = {{{"%1 — Utility BESS & IEC-61850 SCADA IEEE-1547 Commissioning (%2 MWh)",
                {&Bess::bess_job_number, {&Bess::megawatt_hours_commissioned, 1}}},
               "site"}},
    .summary = {"Interconnected %1 (%2 · %3 MWh · %4 %5)",
                {&Bess::bess_job_number, &Bess::grid_utility_or_industrial_park_client,
                 {&Bess::megawatt_hours_commissioned, 1}, &Bess::currency, Arg<Bess>::amount(0)}},
    .firstCheck = "Enter grid utility/industrial park client and valid BESS MWh rate.",
    .failure = "Failed to issue BESS rovez-grid commissioning invoice.",
    .auditType = "rovez_grid_bess_ieee1547_cleared"};

} // namespace zuvenika
