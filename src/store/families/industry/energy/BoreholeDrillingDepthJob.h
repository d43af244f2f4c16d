#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kBoreholeDrillingDepthJobCompletedBilled[] = "completed_billed";
inline constexpr char kBoreholeDrillingDepthJobDrilling[] = "drilling";

// A borehole drilled under the site's survey permit, billed on completion by the metres drilled,
// the metres cased and the test-pumping fee; a job may be kept as still drilling first.
#define ZUVENIKA_BOREHOLE_DRILLING_DEPTH_JOB(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, job_number) /* "DRL-BHL-0001" */ \
    F(Text, client_site_name) \
    F(Text, survey_permit_ref, "WRA-PERM-2026") \
    F(Number, drilled_depth_meters, 180) \
    F(Number, rate_per_drilled_meter, 6500) \
    F(Number, casing_installed_meters, 140) /* never more than the depth */ \
    F(Number, rate_per_casing_meter, 2800) \
    F(Number, test_pumping_and_hydro_fee, 85000) \
    F(Text, invoice_doc_number) \
    F(Text, status, kBoreholeDrillingDepthJobDrilling) /* or "completed_billed" */ \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(BoreholeDrillingDepthJob, boreholeDrillingDepthJobFromJson, boreholeDrillingDepthJobToJson,
                       ZUVENIKA_BOREHOLE_DRILLING_DEPTH_JOB, kBoreholeDrillingJobs, kBoreholeDrillingPolicy);

} // namespace zuvenika
