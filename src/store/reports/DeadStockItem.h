#pragma once

#include <QString>

namespace zuvenika {

// A stocked item that has not sold for a while, with the money tied up in it.
struct DeadStockItem
{
    QString itemId;
    QString sku;
    QString name;
    QString unit; // "pcs" when the item has none
    double quantity = 0;
    double stockValue = 0;
    int daysSinceLastSale = 0; // 999 when it never sold
};

} // namespace zuvenika
