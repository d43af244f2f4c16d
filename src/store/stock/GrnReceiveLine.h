#pragma once

#include <QList>
#include <QString>

namespace zuvenika {

// One line of a delivery received against a purchase order: what was ordered on that order line
// and what arrived now, at what buying cost, with the batch and serial numbers that came with it.
struct GrnReceiveLine
{
    QString item_id;
    QString variant_id;
    QString name;
    QString unit = QStringLiteral("pcs");
    double ordered_qty = 0;
    double received_qty = 0;
    double unit_cost = 0;
    double tax_rate = 0;
    QString batch_number;
    QString expiry_date; // "yyyy-MM-dd"
    QList<QString> serial_numbers;
};

} // namespace zuvenika
