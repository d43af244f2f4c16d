#include "store/customers/CustomerMembershipPass.h"

#include "core/Clock.h"
#include "store/common/StoredDate.h"

namespace zuvenika {

int CustomerMembershipPass::daysLeft(const QDate& from) const
{
    return daysUntilStoredDate(expiry_date, from, -999);
}

int CustomerMembershipPass::daysLeft() const
{
    return daysLeft(Clock::today());
}

} // namespace zuvenika
