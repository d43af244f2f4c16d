#pragma once

#include "store/families/industry/health/Records.h"

namespace zuvenika {

// HEPA filters validated at a rate per filter plus the particle-count and report fee, once the
// airborne count is at most 352,000 per cubic metre and a certified validator's reference given.
#define ZUVENIKA_CLEANROOM_HEPA_VALIDATION_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, cleanroom_cert_number) \
    F(Text, pharma_or_semicon_facility_client) \
    F(Text, iso_class_and_hepa_spec, "ISO-14644 Class 7 Sterile Fill Suite · 16 HEPA H14 DOP Scans + Air Changes") \
    F(Whole, hepa_filters_validated, 16) \
    F(Number, rate_per_hepa_filter_test, 22500) \
    F(Number, laser_particle_count_and_report_fee, 90000) \
    F(Number, particle_count_per_cubic_meter, 124000) \
    F(Text, iso14644_validator_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "iso14644_hepa_validated")
ZUVENIKA_INDUSTRY_RECORD(CleanroomHepaValidationJob, cleanroomHepaValidationJobFromJson,
                         cleanroomHepaValidationJobToJson, ZUVENIKA_CLEANROOM_HEPA_VALIDATION_JOB,
                         kCleanroomHepaValidationJobs, cleanroomHepaValidationJobs, kCleanroomPolicy);

} // namespace zuvenika
