#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// A job sent to an outside specialist for a customer; the specialist's charge becomes a supplier
// bill when the work comes back.
#define ZUVENIKA_EXTERNAL_OUTWORK_ORDER(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, outwork_number) /* "OUT-0001" */ \
    F(Text, linked_job_number) \
    F(Text, customer_name) \
    F(Text, customer_phone) \
    F(Text, specialist_vendor_name) \
    F(Text, item_or_work_description) \
    F(Number, vendor_cost) /* what the specialist charges the business */ \
    F(Number, customer_charge) /* what the business charges the customer */ \
    F(Text, expected_return_date) \
    F(Text, status, "sent_out") /* "sent_out", "returned_ready", "billed" */ \
    F(Text, bill_ref_number) \
    ZUVENIKA_FAMILY_STAMPS(F) \
    F(Text, returned_at)
ZUVENIKA_FAMILY_RECORD(ExternalOutworkOrder, externalOutworkOrderFromJson, externalOutworkOrderToJson,
                       ZUVENIKA_EXTERNAL_OUTWORK_ORDER, kExternalOutworkOrders);

} // namespace zuvenika
