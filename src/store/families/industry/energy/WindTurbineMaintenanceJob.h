#pragma once

#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// Turbines serviced (at least one billed) at the rate each plus the rope-access and torque-calibration
// fee, paid at once, once the rope-access safety sign-off and the torque log are in hand.
#define ZUVENIKA_WIND_TURBINE_MAINTENANCE_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, turbine_job_number) \
    F(Text, wind_farm_operator_client) \
    F(Text, turbine_model_and_blade_spec, "3.45 MW Three-Blade Turbine · Blade Rope Access, Gearbox Oil & Yaw Torque") \
    F(Whole, turbines_serviced, 4) \
    F(Number, service_rate_per_turbine, 310000) \
    F(Number, rope_access_and_torque_cal_fee, 160000) \
    F(Flag, gwo_safety_and_torque_cal_signed) \
    F(Text, gwo_lead_technician_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "gwo_torque_verified_energized")
ZUVENIKA_INDUSTRY_RECORD(WindTurbineMaintenanceJob, windTurbineMaintenanceJobFromJson, windTurbineMaintenanceJobToJson,
                         ZUVENIKA_WIND_TURBINE_MAINTENANCE_JOB, kWindTurbineMaintenanceJobs, windTurbineMaintenanceJobs,
                         kWindTurbinePolicy);

} // namespace zuvenika
