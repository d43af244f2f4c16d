#pragma once

#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// Duct cleaned by the metre (at least one) plus the grease-trap pump-out, once the degreasing
// passed inspection and the fire clearance certificate is given.
#define ZUVENIKA_KITCHEN_EXHAUST_DUCT_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, duct_job_number) \
    F(Text, restaurant_or_hotel_name) \
    F(Text, hood_and_grease_trap_spec, "Main Extraction Hood + 24m Duct + 500L Grease Trap") \
    F(Number, linear_meters_cleaned, 24) \
    F(Number, rate_per_linear_meter, 2800) \
    F(Number, grease_trap_pump_out_fee, 18500) \
    F(Flag, nfpa_fire_code_grease_cleared) \
    F(Text, nfpa_cert_number) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "degreased_nfpa_certified")
ZUVENIKA_INDUSTRY_RECORD(KitchenExhaustDuctJob, kitchenExhaustDuctJobFromJson, kitchenExhaustDuctJobToJson,
                         ZUVENIKA_KITCHEN_EXHAUST_DUCT_JOB, kKitchenExhaustDuctJobs, kitchenExhaustDuctJobs,
                         kKitchenDuctPolicy);

} // namespace zuvenika
