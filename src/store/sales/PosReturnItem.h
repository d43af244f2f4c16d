#pragma once

#include <QList>
#include <QString>

namespace zuvenika {

// One line a customer brings back, as it was sold.
struct PosReturnItem
{
    QString item_id;
    QString variant_id;
    QString name;
    QString unit = QStringLiteral("pcs");
    double quantity = 1;
    double unit_price = 0;
    double tax_rate = 0;
    QList<QString> serial_numbers;
};

} // namespace zuvenika
