#pragma once

#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// Boom hours (at least one billed) at the hourly rate plus mobilisation and counterweights, paid at
// once, once the lifting-gear certificate and the lift plan are signed.
#define ZUVENIKA_HEAVY_CRANE_RIGGING_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, crane_job_number) \
    F(Text, contractor_or_port_client) \
    F(Text, crane_tonnage_and_rig_spec, "100-Tonne All-Terrain Mobile Crane + Spreader Beam") \
    F(Number, boom_hours_hired, 12) \
    F(Number, hourly_crane_rate, 38000) \
    F(Number, mobilization_and_counterweight_fee, 144000) \
    F(Flag, dosh_load_cert_and_lift_plan_signed) \
    F(Text, dosh_lifting_gear_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "dosh_lift_certified_settled")
ZUVENIKA_INDUSTRY_RECORD(HeavyCraneRiggingJob, heavyCraneRiggingJobFromJson, heavyCraneRiggingJobToJson,
                         ZUVENIKA_HEAVY_CRANE_RIGGING_JOB, kHeavyCraneRiggingJobs, heavyCraneRiggingJobs,
                         kHeavyCraneHirePolicy);

} // namespace zuvenika
