#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One line of a stock transfer.
struct StockTransferItem
{
    QString item_id;
    QString sku;
    QString name;
    QString unit = QStringLiteral("pcs");
    double qty = 1.0;
    double unit_cost = 0.0;
};

QJsonObject stockTransferItemToJson(const StockTransferItem& item);
// Missing members keep their defaults; a missing or non-numeric "qty" reads as 1.
StockTransferItem stockTransferItemFromJson(const QJsonObject& obj);

} // namespace zuvenika
