/*
 * Describes one record type to the conformance tables as data: which policy and billing method
 * belong together, what its columns default to and what amount a default record books. The same
 * family key heads the rows in all three tables, and it is repeated as a literal, so a typing slip
 * in one of them still compiles. The names list adds the compile-time part by taking addresses of
 * fields, converters and operations.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/SmallHydroTurbineJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kSyncTurbines)(const QString&, SmallHydroTurbineJob&, bool, const QString&,
                                                  FinancialDocument*,
                                                  QString*) = &EnergyVault::verifyPenstockAndBillHydroTurbine;

inline MemberRows smallHydroTurbineJobRows()
{
    MemberRows m;
    m.families = {
        {"small_hydro_turbine_jobs_",
         industryFamily(industry::kHydroTurbinePolicy, &EnergyVault::verifyPenstockAndBillHydroTurbine)},
    };
    // The specification text is descriptive only as far as the total goes; the booked amount below
    // comes from the count, the rate and the fee, which must stay in step with it.
    m.outsideDefaults = {
        {"small_hydro_turbine_jobs_", "runner_and_governor_spec", "2.5MW Pelton Runner Cavitation Weld + Penstock Hydro Test + Governor Sync"},
        {"small_hydro_turbine_jobs_", "turbines_overhauled", 2},
        {"small_hydro_turbine_jobs_", "rate_per_turbine_overhaul", 720000},
        {"small_hydro_turbine_jobs_", "penstock_and_grid_sync_fee", 160000},
        {"small_hydro_turbine_jobs_", "penstock_and_grid_sync_signed", false},
        {"small_hydro_turbine_jobs_", "epra_hydro_commission_cert_ref", ""},
        {"small_hydro_turbine_jobs_", "status", "epra_hydro_grid_synced"},
    };
    // Two turbines at 720000 make 1440000, and the 160000 fee brings it to 1600000.
    m.bookedDefaults = {{"small_hydro_turbine_jobs_", 1600000, "1010"}};
    // Fields are listed as pointers to members, so no record needs to exist here. The casts
    // resolve passesGate and referenceSample to the overloads taking a const SmallHydroTurbineJob
    // reference.
    m.names = named(&SmallHydroTurbineJob::id, &SmallHydroTurbineJob::tenant_id,
                    &SmallHydroTurbineJob::hydro_job_number, &SmallHydroTurbineJob::mini_hydro_ipp_client,
                    &SmallHydroTurbineJob::runner_and_governor_spec, &SmallHydroTurbineJob::turbines_overhauled,
                    &SmallHydroTurbineJob::rate_per_turbine_overhaul,
                    &SmallHydroTurbineJob::penstock_and_grid_sync_fee,
                    &SmallHydroTurbineJob::penstock_and_grid_sync_signed,
                    &SmallHydroTurbineJob::epra_hydro_commission_cert_ref, &SmallHydroTurbineJob::receipt_doc_number,
                    &SmallHydroTurbineJob::status, &SmallHydroTurbineJob::currency, &SmallHydroTurbineJob::created_at,
                    &smallHydroTurbineJobFromJson, &smallHydroTurbineJobToJson, &EnergyVault::getSmallHydroTurbineJobs,
                    static_cast<bool (*)(const SmallHydroTurbineJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const SmallHydroTurbineJob&)>(&industry::referenceSample), kSyncTurbines);
    return m;
}

} // namespace zuvenika::test::conformance
