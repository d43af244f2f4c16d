/*
 * Invoices the commissioning of sprinkler zones together with a flat pump and test fee. The policy
 * holds the whole rule: how the sum is made up, which pressure and certificate open the gate, and
 * how the texts read. The macro above it binds that policy to EnergyVault's listing and invoicing
 * members.
 */
#include "store/families/industry/energy/EnergyOperations.h"
#include "store/families/industry/energy/FireSprinklerCommissionJob.h"

namespace zuvenika {

using SprinklerJob = FireSprinklerCommissionJob;
ZUVENIKA_INDUSTRY_INVOICE(EnergyVault::getFireSprinklerCommissionJobs, EnergyVault::sharedFireSprinklerCommissionJobs,
                          EnergyVault::verifyHydrostaticAndInvoiceSprinkler, kSprinklerCommissionPolicy);
// The defaults give 8 zones at 210000, which is 1680000, plus the fee of 170000, so 1850000. The
// line counts in jobs because that sum is not zones times rate: split over 8 zones it would be
// 231250 each. The gate compares the pressure as a number, so 14 passes and 13.9 does not. The
// limit also stands in the message as "14.0 bar", so the two must be changed together.
const Policy<SprinklerJob> industry::kSprinklerCommissionPolicy{
    .party = &SprinklerJob::commercial_tower_or_mall_client,
    .amount = {.count = &SprinklerJob::suppression_zones_commissioned, .rate = &SprinklerJob::fee_per_zone,
               .fee = &SprinklerJob::jockey_pump_and_hydro_test_fee},
    .gate = {.measure = &SprinklerJob::hydrostatic_pressure_bar, .atLeast = 14,
             .reference = &SprinklerJob::county_fire_marshal_cert_ref,
             .text = "Fire-Sprinkler Hydrostatic Gate Blocked: Hydrostatic test >= 14.0 bar and County Fire Marshal "
                     "cert ref are required before commissioning.", .sample = "NCC-FIRE-HYD-2026-845"},
    .document = &SprinklerJob::invoice_doc_number,
    .notes = {"Fire Sprinkler %1 (%2 · %3 bar · %4)",
              {&SprinklerJob::sprinkler_job_number, &SprinklerJob::zone_and_clean_agent_spec,
               {&SprinklerJob::hydrostatic_pressure_bar, 1}, &SprinklerJob::county_fire_marshal_cert_ref}},
    .lines = {{{"%1 — Commercial Fire-Sprinkler & FM-200 Commissioning (%2 zones · %3 bar)",
                {&SprinklerJob::sprinkler_job_number, &SprinklerJob::suppression_zones_commissioned,
                 {&SprinklerJob::hydrostatic_pressure_bar, 1}}}, "job"}},
    .summary = {"Commissioned %1 (%2 · %3 bar · %4 %5)",
                {&SprinklerJob::sprinkler_job_number, &SprinklerJob::commercial_tower_or_mall_client,
                 {&SprinklerJob::hydrostatic_pressure_bar, 1}, &SprinklerJob::currency, Arg<SprinklerJob>::amount(0)}},
    .firstCheck = "Enter commercial tower/mall client and valid fire-sprinkler commissioning fee.",
    .failure = "Failed to issue fire-sprinkler commissioning invoice.", .auditType = "fire_sprinkler_hydro_commissioned"};

} // namespace zuvenika
