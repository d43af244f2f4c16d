#pragma once

#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// A soil investigation's drilled metres (at least one) at the rate plus the laboratory report, once
// a registered engineer signed it with an EBK reference.
#define ZUVENIKA_GEOTECH_SOIL_CORE_SURVEY_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, geo_report_number) \
    F(Text, developer_or_tower_project) \
    F(Text, borehole_and_lab_spec, "4x 20m Core Boreholes · Triaxial & SPT Bearing") \
    F(Number, drilled_meters_total, 80) \
    F(Number, rate_per_meter_drilled, 4200) \
    F(Number, triaxial_lab_report_fee, 55000) \
    F(Flag, civil_geotech_eng_signed) \
    F(Text, ebk_geotech_eng_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "geotech_certified_invoiced")
ZUVENIKA_INDUSTRY_RECORD(GeotechSoilCoreSurveyJob, geotechSoilCoreSurveyJobFromJson, geotechSoilCoreSurveyJobToJson,
                         ZUVENIKA_GEOTECH_SOIL_CORE_SURVEY_JOB, kGeotechSoilCoreJobs, geotechSoilCoreJobs,
                         kSoilCorePolicy);

} // namespace zuvenika
