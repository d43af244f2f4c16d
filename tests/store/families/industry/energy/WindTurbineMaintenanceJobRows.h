#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/WindTurbineMaintenanceJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows windTurbineMaintenanceJobRows()
{
    MemberRows m;
    m.families = {
        {"wind_turbine_maintenance_jobs_",
         industryFamily(industry::kWindTurbinePolicy, &EnergyVault::verifyGwoTorqueAndBillTurbine)},
    };
    m.outsideDefaults = {
        {"wind_turbine_maintenance_jobs_", "turbines_serviced", 4},
        {"wind_turbine_maintenance_jobs_", "service_rate_per_turbine", 310000},
        {"wind_turbine_maintenance_jobs_", "rope_access_and_torque_cal_fee", 160000},
        {"wind_turbine_maintenance_jobs_", "gwo_safety_and_torque_cal_signed", false},
        {"wind_turbine_maintenance_jobs_", "gwo_lead_technician_cert_ref", ""},
        {"wind_turbine_maintenance_jobs_", "status", "gwo_torque_verified_energized"},
    };
    m.bookedDefaults = {{"wind_turbine_maintenance_jobs_", 1400000, "1010"}};
    return m;
}

} // namespace zuvenika::test::conformance
