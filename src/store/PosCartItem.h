#pragma once

#include "store/InventoryItem.h"

#include <QString>
#include <QStringList>

namespace zuvenika {

// One line of a point-of-sale cart: a copy of the item taken when the line was made.
struct PosCartItem
{
    InventoryItem item;
    double qty = 1;
    double discount_percent = 0;
    QString variant_id;
    QString variant_name;
    QStringList serial_numbers;
};

} // namespace zuvenika
