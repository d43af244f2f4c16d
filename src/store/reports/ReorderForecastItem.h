#pragma once

#include <QString>

namespace zuvenika {

// One row of the reorder forecast: an item that is low or will soon run out, with what to order.
// Computed from the sales and the items; not stored.
struct ReorderForecastItem
{
    QString itemId;
    QString sku;
    QString itemName;
    QString unit = QStringLiteral("pcs");
    QString supplierName;
    double stockOnHand = 0;
    double reorderLevel = 0;
    double unitCost = 0;
    double unitsSold = 0;
    double dailyVelocity = 0;
    double daysOfCover = 999; // 999: no measurable sales
    double suggestedQty = 0;
};

} // namespace zuvenika
