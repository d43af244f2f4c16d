/*
 * Bills overhauled hydro turbines through a table instead of hand-written steps. The macro ties
 * the vault's list, shared and billing methods to one policy, and that policy supplies the amount,
 * the gate, the document texts and the audit type. A change to the billing rules is therefore made
 * in the policy, while fields and their defaults belong to the record's header.
 */
#include "store/families/industry/energy/EnergyOperations.h"
#include "store/families/industry/energy/SmallHydroTurbineJob.h"

namespace zuvenika {

using Hydro = SmallHydroTurbineJob;
ZUVENIKA_INDUSTRY_BILL(EnergyVault::getSmallHydroTurbineJobs, EnergyVault::sharedSmallHydroTurbineJobs,
                       EnergyVault::verifyPenstockAndBillHydroTurbine, kHydroTurbinePolicy);
// The amount is count times rate plus fee: the record's defaults give 2 × 720000 + 160000 =
// 1600000. The gate names both a signed flag and a certificate reference. Text markers are filled
// by position, so reordering an argument list changes what %1 or %2 shows.
const Policy<Hydro> industry::kHydroTurbinePolicy{
    .party = &Hydro::mini_hydro_ipp_client, .amount = {.count = &Hydro::turbines_overhauled,
               .rate = &Hydro::rate_per_turbine_overhaul, .fee = &Hydro::penstock_and_grid_sync_fee},
    .gate = {.flag = &Hydro::penstock_and_grid_sync_signed, .reference = &Hydro::epra_hydro_commission_cert_ref,
             .text = "Small-Hydro EPRA Grid-Sync Gate Blocked: Passed penstock hydrostatic pressure test and EPRA "
                     "grid-sync commissioning ref are required before synchronizing.", .sample = "EPRA-HYD-SYNC-2026-391"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &Hydro::receipt_doc_number,
    .notes = {"Hydro Turbine %1 (%2 · %3 units · %4)", {&Hydro::hydro_job_number, &Hydro::runner_and_governor_spec,
                                                        &Hydro::turbines_overhauled, &Hydro::epra_hydro_commission_cert_ref}},
    .lines = {{{"%1 — Small-Hydro Runner Overhaul & Penstock Grid-Sync (%2x)",
                {&Hydro::hydro_job_number, &Hydro::turbines_overhauled}}, "job"}},
    .summary = {"Synchronized %1 (%2 · %3 turbines · %4 %5)", {&Hydro::hydro_job_number, &Hydro::mini_hydro_ipp_client,
                &Hydro::turbines_overhauled, &Hydro::currency, Arg<Hydro>::amount(0)}},
    .firstCheck = "Enter mini-hydro IPP client and valid turbine overhaul rate.",
    .failure = "Failed to issue small-hydro commissioning receipt.", .auditType = "small_hydro_epra_grid_synced"};

} // namespace zuvenika
