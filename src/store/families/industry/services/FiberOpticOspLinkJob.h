#pragma once

#include "store/families/industry/services/Records.h"

namespace zuvenika {

// An underground fibre link by the trenched metre (at least ten) plus splicing and the OTDR test,
// once the loss is at most 0.35 dB/km and the right-of-way handover is given.
#define ZUVENIKA_FIBER_OPTIC_OSP_LINK_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, fiber_job_number) \
    F(Text, telco_or_isp_client) \
    F(Text, route_and_core_count_spec, "96-Core Armored Duct · 2.4km Trench + 48 Fusion Splices") \
    F(Number, trenched_meters, 2400) \
    F(Number, rate_per_meter, 650) \
    F(Number, fusion_splicing_and_otdr_fee, 140000) \
    F(Number, otdr_attenuation_db_per_km, 0.22) \
    F(Text, cak_row_handover_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "otdr_passed_link_handed_over")
ZUVENIKA_INDUSTRY_RECORD(FiberOpticOspLinkJob, fiberOpticOspLinkJobFromJson, fiberOpticOspLinkJobToJson,
                         ZUVENIKA_FIBER_OPTIC_OSP_LINK_JOB, kFiberOpticOspLinkJobs, fiberOpticOspLinkJobs,
                         kFiberLinkPolicy);

} // namespace zuvenika
