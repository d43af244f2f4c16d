#pragma once

#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// Wellheads tested (at least one billed) at the rate each plus the descaling and valves fee, paid at
// once, once the stabilised steam pressure reaches 12.0 bar.
#define ZUVENIKA_GEOTHERMAL_WELLHEAD_SERVICE_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, wellhead_job_number) \
    F(Text, geothermal_utility_client) \
    F(Text, well_pad_and_separator_spec, "Olkaria OW-914B Steam Separator Descaling + Enthalpy Discharge Test") \
    F(Whole, wellheads_tested, 3) \
    F(Number, rate_per_wellhead, 520000) \
    F(Number, silica_descaling_and_valves_fee, 240000) \
    F(Number, wellhead_steam_pressure_bar, 16.4) \
    F(Text, epra_geothermal_engineer_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "epra_steam_pressure_cleared")
ZUVENIKA_INDUSTRY_RECORD(GeothermalWellheadServiceJob, geothermalWellheadServiceJobFromJson,
                         geothermalWellheadServiceJobToJson, ZUVENIKA_GEOTHERMAL_WELLHEAD_SERVICE_JOB,
                         kGeothermalWellheadServiceJobs, geothermalWellheadServiceJobs, kGeothermalWellheadPolicy);

} // namespace zuvenika
