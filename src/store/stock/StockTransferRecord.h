#pragma once

#include "store/stock/StockTransferItem.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace zuvenika {

// A transfer of stock out to ("outbound") or in from ("inbound") another branch or store. Kept as
// one JSON array per tenant in the settings table, newest first; the tenant id is not stored.
struct StockTransferRecord
{
    QString id;
    QString tenant_id;
    QString transfer_number;
    QString from_branch;
    QString to_branch;
    QString direction = QStringLiteral("outbound");
    QString notes;
    QString status = QStringLiteral("completed");
    QString created_at;
    QList<StockTransferItem> items;
};

QJsonObject stockTransferToJson(const StockTransferRecord& transfer);
StockTransferRecord stockTransferFromJson(const QJsonObject& obj, const QString& tenantId);

} // namespace zuvenika
