#pragma once

#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// A cadastral survey billed per acre (at least 0.1) plus the deed-plan fee, once the beacons are
// verified and a licensed surveyor has signed off.
#define ZUVENIKA_LAND_SURVEY_DEED_PLAN_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, survey_job_number) \
    F(Text, land_owner_or_developer) \
    F(Text, parcel_lr_and_acreage_spec, "LR 100/2000 · Kiambu · 5.0 Acres") \
    F(Number, acres_surveyed, 5) \
    F(Number, survey_fee_per_acre, 18000) \
    F(Number, mutation_and_deed_plan_fee, 25000) \
    F(Text, licensed_surveyor_isk_ref) \
    F(Flag, beacons_verified_cleared) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "beacons_certified_invoiced")
ZUVENIKA_INDUSTRY_RECORD(LandSurveyDeedPlanJob, landSurveyDeedPlanJobFromJson, landSurveyDeedPlanJobToJson,
                         ZUVENIKA_LAND_SURVEY_DEED_PLAN_JOB, kLandSurveyDeedJobs, landSurveyDeedJobs,
                         kLandSurveyPolicy);

} // namespace zuvenika
