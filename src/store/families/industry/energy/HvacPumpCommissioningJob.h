#pragma once

#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// A commissioning's labour plus its consumables, once the load test passed and an EBK engineer
// signed it off.
#define ZUVENIKA_HVAC_PUMP_COMMISSIONING_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, commissioning_number) \
    F(Text, site_client_name) \
    F(Text, equipment_model_and_serial, "150kVA Diesel GenSet & VRF Chiller · SN-902") \
    F(Number, commissioning_labor_fee, 42000) \
    F(Number, consumables_and_switchgear_fee, 18500) \
    F(Flag, load_test_amp_pressure_passed) \
    F(Text, commissioning_engineer_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "commissioned_warranty_active")
ZUVENIKA_INDUSTRY_RECORD(HvacPumpCommissioningJob, hvacPumpCommissioningJobFromJson, hvacPumpCommissioningJobToJson,
                         ZUVENIKA_HVAC_PUMP_COMMISSIONING_JOB, kHvacPumpCommissionings, hvacPumpCommissionings,
                         kCommissioningPolicy);

} // namespace zuvenika
