#include "store/customers/CustomerMembershipPass.h"

#include "core/AppConstants.h"
#include "core/Clock.h"
#include "store/common/StoredDate.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(CustomerMembershipPass, ZUVENIKA_CUSTOMER_MEMBERSHIP_PASS);

int CustomerMembershipPass::daysLeft(const QDate& from) const
{
    return daysUntilStoredDate(expiry_date, from, -999);
}

int CustomerMembershipPass::daysLeft() const
{
    return daysLeft(Clock::today());
}

bool CustomerMembershipPass::isActiveOn(const QDate& today) const
{
    // "expired" needs no test of its own: the check-in that sets it leaves 0 visits.
    return status != QLatin1String("cancelled") && visits_remaining != 0 && daysLeft(today) >= 0;
}

} // namespace zuvenika
