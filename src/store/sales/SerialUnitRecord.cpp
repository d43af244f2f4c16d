/*
 * Reads the warranty expiry text afresh on each call; the overload without a date passes today's
 * date from Clock to the other one.
 */
#include "store/sales/SerialUnitRecord.h"

#include "core/Clock.h"
#include "store/common/StoredDate.h"

namespace zuvenika {

bool SerialUnitRecord::hasWarrantyDate() const
{
    return storedIsoDate(warranty_expires_at).isValid();
}

int SerialUnitRecord::warrantyDaysLeft(const QDate& from) const
{
    return daysUntilStoredDate(warranty_expires_at, from, -999999);
}

int SerialUnitRecord::warrantyDaysLeft() const
{
    return warrantyDaysLeft(Clock::today());
}

} // namespace zuvenika
