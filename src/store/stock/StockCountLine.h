#pragma once

#include <QString>

namespace zuvenika {

// One counted line of a physical stock take.
struct StockCountLine
{
    QString item_id;
    QString variant_id; // the variant counted, for an item that keeps its stock per variant
    QString sku;
    QString name;
    QString unit = QStringLiteral("pcs");
    double system_qty = 0.0;
    double counted_qty = 0.0;
    double unit_cost = 0.0;
};

} // namespace zuvenika
