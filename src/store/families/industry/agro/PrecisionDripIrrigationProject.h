#pragma once

#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// A drip irrigation system by the acre (at least a quarter) plus the fertigation injector, handed
// over once the emitter uniformity reaches 85 % and the agronomist signed the commissioning.
#define ZUVENIKA_PRECISION_DRIP_IRRIGATION_PROJECT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, irrigation_project_number) \
    F(Text, farm_or_greenhouse_client) \
    F(Text, drip_line_and_fertigation_spec, "5-Acre Drip Laterals + Venturi Fertigation Injector") \
    F(Number, irrigated_acres, 5) \
    F(Number, cost_per_acre, 145000) \
    F(Number, fertigation_injector_fee, 95000) \
    F(Number, emitter_uniformity_percent, 93.5) \
    F(Flag, agronomist_handover_signed) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "pressure_tested_handed_over")
ZUVENIKA_INDUSTRY_RECORD(PrecisionDripIrrigationProject, precisionDripIrrigationProjectFromJson,
                         precisionDripIrrigationProjectToJson, ZUVENIKA_PRECISION_DRIP_IRRIGATION_PROJECT,
                         kPrecisionDripIrrigationProjects, precisionDripIrrigationProjects, kDripIrrigationPolicy);

} // namespace zuvenika
