#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/SmallHydroTurbineJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows smallHydroTurbineJobRows()
{
    MemberRows m;
    m.families = {
        {"small_hydro_turbine_jobs_",
         industryFamily(industry::kHydroTurbinePolicy, &EnergyVault::verifyPenstockAndBillHydroTurbine)},
    };
    m.outsideDefaults = {
        {"small_hydro_turbine_jobs_", "runner_and_governor_spec", "2.5MW Pelton Runner Cavitation Weld + Penstock Hydro Test + Governor Sync"},
        {"small_hydro_turbine_jobs_", "turbines_overhauled", 2},
        {"small_hydro_turbine_jobs_", "rate_per_turbine_overhaul", 720000},
        {"small_hydro_turbine_jobs_", "penstock_and_grid_sync_fee", 160000},
        {"small_hydro_turbine_jobs_", "penstock_and_grid_sync_signed", false},
        {"small_hydro_turbine_jobs_", "epra_hydro_commission_cert_ref", ""},
        {"small_hydro_turbine_jobs_", "status", "epra_hydro_grid_synced"},
    };
    m.bookedDefaults = {{"small_hydro_turbine_jobs_", 1600000, "1010"}};
    return m;
}

} // namespace zuvenika::test::conformance
