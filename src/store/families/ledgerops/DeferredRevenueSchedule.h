#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// A retainer paid upfront, held as unearned and recognised as income one slice at a time.
#define ZUVENIKA_DEFERRED_REVENUE_SCHEDULE(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, schedule_number) \
    F(Text, customer_name) \
    F(Text, retainer_description) \
    F(Number, total_retainer_amount) \
    F(Whole, term_months, 12, 1) \
    F(Whole, recognized_months, 0, 0) \
    F(Number, recognized_amount) \
    F(Text, payment_method, "Bank Transfer") \
    F(Text, start_date) \
    F(Text, receipt_doc_number) \
    F(Text, last_recognized_journal_number) \
    F(Text, status, "active") \
    ZUVENIKA_FAMILY_STAMPS(F)
struct DeferredRevenueSchedule
{
    ZUVENIKA_RECORD(DeferredRevenueSchedule, ZUVENIKA_DEFERRED_REVENUE_SCHEDULE);

    // What is still held as unearned: the total less what was recognised, not below 0.
    double remainingUnearned() const;
    // One month's share of the total (the whole total for a term below one month).
    double nominalMonthlySlice() const;
};
ZUVENIKA_FAMILY_CODEC(DeferredRevenueSchedule, deferredRevenueScheduleFromJson, deferredRevenueScheduleToJson,
                      kDeferredRevenueSchedules);

} // namespace zuvenika
