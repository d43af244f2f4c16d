#pragma once

#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// Bridge spans stressed at a rate per span plus the load-deflection and grouting fee, once the
// static load test is signed and the resident engineer's sign-off given.
#define ZUVENIKA_BRIDGE_POST_TENSION_SPAN_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, bridge_span_job_number) \
    F(Text, highway_authority_or_epc_client) \
    F(Text, span_and_tendon_stress_spec, "45m Precast Box-Girder Span · 24 Post-Tensioned Strands + Static Load Test") \
    F(Whole, spans_stressed_count, 3) \
    F(Number, rate_per_bridge_span, 1450000) \
    F(Number, load_deflection_and_grouting_fee, 450000) \
    F(Flag, load_deflection_and_kenha_signed) \
    F(Text, kenha_resident_engineer_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "kenha_load_deflection_cleared")
ZUVENIKA_INDUSTRY_RECORD(BridgePostTensionSpanJob, bridgePostTensionSpanJobFromJson, bridgePostTensionSpanJobToJson,
                         ZUVENIKA_BRIDGE_POST_TENSION_SPAN_JOB, kBridgePostTensionJobs, bridgePostTensionJobs,
                         kBridgeSpanPolicy);

} // namespace zuvenika
