#pragma once

#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// An RO skid and treatment plant by its capacity in m³/day (at least five) plus SCADA and the skid,
// once the permeate TDS is at most 500 ppm and the effluent compliance is given.
#define ZUVENIKA_WASTEWATER_RO_DESAL_PLANT_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, plant_commission_number) \
    F(Text, resort_or_industrial_park) \
    F(Text, membrane_and_stp_capacity_spec, "100 m³/day Brackish RO Skid + MBBR Wastewater STP") \
    F(Number, capacity_m3_per_day, 100) \
    F(Number, cost_per_m3_capacity, 32000) \
    F(Number, scada_and_membrane_skid_fee, 450000) \
    F(Number, permeate_tds_ppm, 280) \
    F(Text, nema_effluent_compliance_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "tds_nema_compliant_commissioned")
ZUVENIKA_INDUSTRY_RECORD(WastewaterRoDesalPlantJob, wastewaterRoDesalPlantJobFromJson, wastewaterRoDesalPlantJobToJson,
                         ZUVENIKA_WASTEWATER_RO_DESAL_PLANT_JOB, kWastewaterRoDesalPlantJobs,
                         wastewaterRoDesalPlantJobs, kRoPlantPolicy);

} // namespace zuvenika
