#pragma once

#include "store/documents/DocumentLineItem.h"
#include "store/frame/FamilySpec.h"

namespace zuvenika {

// The same lines billed to a client every period (rent, retainers, subscriptions) until the
// schedule is made inactive or removed.
#define ZUVENIKA_RECURRING_INVOICE_SCHEDULE(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, schedule_number) /* "REC-SCH-0001" */ \
    F(Text, customer_name) \
    F(Text, customer_phone) \
    F(Text, customer_email) \
    F(Text, frequency, "monthly") /* "weekly", "monthly", "quarterly", "annual"; anything else runs monthly */ \
    F(Text, next_run_date) /* "yyyy-MM-dd" */ \
    F(Text, notes) \
    F(Flag, is_active, true) \
    F(Text, last_generated_doc_number) \
    F(Whole, generated_count) \
    ZUVENIKA_FAMILY_STAMPS(F) \
    F(List, items, DocumentLineItem, documentLineFromJson, documentLineToJson)
ZUVENIKA_FAMILY_RECORD(RecurringInvoiceSchedule, recurringScheduleFromJson, recurringScheduleToJson,
                       ZUVENIKA_RECURRING_INVOICE_SCHEDULE, kRecurringSchedules);

} // namespace zuvenika
