#pragma once

#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// A move by the cubic metre (at least one) plus transit insurance, once the client signed the
// condition inventory before loading.
#define ZUVENIKA_COMMERCIAL_RELOCATION_MOVE_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, move_job_number) \
    F(Text, client_or_corporate_office) \
    F(Text, route_and_packing_spec, "Westlands to Karen · 35 cbm Crated Office & Art") \
    F(Number, volume_cubic_meters, 35) \
    F(Number, rate_per_cubic_meter, 4500) \
    F(Number, transit_insurance_premium, 22500) \
    F(Flag, pre_load_condition_inventory_signed) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "packed_insured_settled")
ZUVENIKA_INDUSTRY_RECORD(CommercialRelocationMoveJob, commercialRelocationMoveJobFromJson,
                         commercialRelocationMoveJobToJson, ZUVENIKA_COMMERCIAL_RELOCATION_MOVE_JOB,
                         kCommercialRelocationJobs, commercialRelocationJobs, kRelocationMovePolicy);

} // namespace zuvenika
