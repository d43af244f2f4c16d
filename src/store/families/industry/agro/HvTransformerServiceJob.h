#pragma once

#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// Transformer oil filtered by the litre (at least fifty) plus the winding and BDV tests, once the
// breakdown voltage is at least 60.0 kV and the EPRA engineer signed.
#define ZUVENIKA_HV_TRANSFORMER_SERVICE_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, transformer_job_number) \
    F(Text, utility_or_industrial_substation) \
    F(Text, kva_rating_and_oil_work_spec, "2.5 MVA 33/11kV Transformer · Vacuum Oil Dehydration + Bushings") \
    F(Number, oil_liters_filtered, 1800) \
    F(Number, rate_per_liter_filtered, 160) \
    F(Number, winding_and_bdv_test_fee, 132000) \
    F(Number, dielectric_breakdown_kv, 68.5) \
    F(Text, epra_substation_sign_off_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "bdv_passed_energized_settled")
ZUVENIKA_INDUSTRY_RECORD(HvTransformerServiceJob, hvTransformerServiceJobFromJson, hvTransformerServiceJobToJson,
                         ZUVENIKA_HV_TRANSFORMER_SERVICE_JOB, kHvTransformerServiceJobs, hvTransformerServiceJobs,
                         kHvTransformerPolicy);

} // namespace zuvenika
