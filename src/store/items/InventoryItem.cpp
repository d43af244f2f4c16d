/*
 * Answers expiry questions from the item's date text through the StoredDate helpers; the overload
 * without a date takes today from Clock.
 */
#include "store/items/InventoryItem.h"

#include "core/Clock.h"
#include "store/common/StoredDate.h"

namespace zuvenika {

bool InventoryItem::hasExpiryDate() const
{
    return storedIsoDate(expiry_date).isValid();
}

int InventoryItem::daysToExpiry(const QDate& from) const
{
    return daysUntilStoredDate(expiry_date, from, 999999);
}

int InventoryItem::daysToExpiry() const
{
    return daysToExpiry(Clock::today());
}

} // namespace zuvenika
