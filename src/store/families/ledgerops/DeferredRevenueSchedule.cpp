/*
 * Works out what a retainer still holds unearned and what one month earns: 120000 over 12 months
 * with 30000 recognised leaves 90000, at 10000 a month.
 */
#include "store/families/ledgerops/DeferredRevenueSchedule.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(DeferredRevenueSchedule, deferredRevenueSchedule, ZUVENIKA_DEFERRED_REVENUE_SCHEDULE)

double DeferredRevenueSchedule::remainingUnearned() const
{
    return std::max(total_retainer_amount - recognized_amount, 0.0);
}

double DeferredRevenueSchedule::nominalMonthlySlice() const
{
    return total_retainer_amount / std::max(term_months, 1);
}

} // namespace zuvenika
