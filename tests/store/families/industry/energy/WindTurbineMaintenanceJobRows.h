/*
 * Assembles the conformance rows for a maintenance record billed per turbine plus a fixed fee. One
 * row joins the policy to the billing method, further rows state the defaults and the amount they
 * lead to, and a final list refers to the record's members and functions by address. The amount is
 * a literal and is not computed from the defaults, so the two have to be kept in agreement by
 * hand.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/WindTurbineMaintenanceJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kEnergizeTurbine)(const QString&, WindTurbineMaintenanceJob&, bool, const QString&,
                                                     FinancialDocument*,
                                                     QString*) = &EnergyVault::verifyGwoTorqueAndBillTurbine;

inline MemberRows windTurbineMaintenanceJobRows()
{
    MemberRows m;
    m.families = {
        {"wind_turbine_maintenance_jobs_",
         industryFamily(industry::kWindTurbinePolicy, &EnergyVault::verifyGwoTorqueAndBillTurbine)},
    };
    // Numbers, flags and text share one table, so keep each value in its column's own type: false
    // is a boolean here, not the text "false".
    m.outsideDefaults = {
        {"wind_turbine_maintenance_jobs_", "turbines_serviced", 4},
        {"wind_turbine_maintenance_jobs_", "service_rate_per_turbine", 310000},
        {"wind_turbine_maintenance_jobs_", "rope_access_and_torque_cal_fee", 160000},
        {"wind_turbine_maintenance_jobs_", "gwo_safety_and_torque_cal_signed", false},
        {"wind_turbine_maintenance_jobs_", "gwo_lead_technician_cert_ref", ""},
        {"wind_turbine_maintenance_jobs_", "status", "gwo_torque_verified_energized"},
    };
    // Four turbines at 310000 come to 1240000; adding the 160000 fee gives 1400000.
    m.bookedDefaults = {{"wind_turbine_maintenance_jobs_", 1400000, "1010"}};
    // turbine_model_and_blade_spec has no row among the defaults above, so here its existence is
    // checked but no default value is stated for it. As the gate functions are overloaded, the
    // casts are needed to choose the versions for this record.
    m.names = named(&WindTurbineMaintenanceJob::id, &WindTurbineMaintenanceJob::tenant_id,
                    &WindTurbineMaintenanceJob::turbine_job_number,
                    &WindTurbineMaintenanceJob::wind_farm_operator_client,
                    &WindTurbineMaintenanceJob::turbine_model_and_blade_spec,
                    &WindTurbineMaintenanceJob::turbines_serviced,
                    &WindTurbineMaintenanceJob::service_rate_per_turbine,
                    &WindTurbineMaintenanceJob::rope_access_and_torque_cal_fee,
                    &WindTurbineMaintenanceJob::gwo_safety_and_torque_cal_signed,
                    &WindTurbineMaintenanceJob::gwo_lead_technician_cert_ref,
                    &WindTurbineMaintenanceJob::receipt_doc_number, &WindTurbineMaintenanceJob::status,
                    &WindTurbineMaintenanceJob::currency, &WindTurbineMaintenanceJob::created_at,
                    &windTurbineMaintenanceJobFromJson, &windTurbineMaintenanceJobToJson,
                    &EnergyVault::getWindTurbineMaintenanceJobs,
                    static_cast<bool (*)(const WindTurbineMaintenanceJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const WindTurbineMaintenanceJob&)>(&industry::referenceSample),
                    kEnergizeTurbine);
    return m;
}

} // namespace zuvenika::test::conformance
