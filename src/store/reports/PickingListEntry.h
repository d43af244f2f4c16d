#pragma once

#include <QString>

namespace zuvenika {

// One line of a picking slip; not stored.
struct PickingListEntry
{
    QString itemId;
    QString sku;
    QString itemName;
    QString binLocation;
    QString unit;
    double pickQty = 0;
};

} // namespace zuvenika
