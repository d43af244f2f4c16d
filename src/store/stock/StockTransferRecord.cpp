/*
 * Turns a whole transfer into JSON and back, handing each line to the StockTransferItem functions.
 * The tenant id is left out when writing and comes from the caller when reading, so a record read
 * with a blank tenant has to be given one before use.
 */
#include "store/stock/StockTransferRecord.h"

#include "store/common/JsonFields.h"

#include <QJsonArray>

namespace zuvenika {

QJsonObject stockTransferToJson(const StockTransferRecord& transfer)
{
    QJsonArray items;
    for (const StockTransferItem& item : transfer.items)
        items.append(stockTransferItemToJson(item));
    return QJsonObject{{QStringLiteral("id"), transfer.id},
                       {QStringLiteral("transfer_number"), transfer.transfer_number},
                       {QStringLiteral("from_branch"), transfer.from_branch},
                       {QStringLiteral("to_branch"), transfer.to_branch},
                       {QStringLiteral("direction"), transfer.direction},
                       {QStringLiteral("notes"), transfer.notes},
                       {QStringLiteral("status"), transfer.status},
                       {QStringLiteral("created_at"), transfer.created_at},
                       {QStringLiteral("items"), items}};
}

StockTransferRecord stockTransferFromJson(const QJsonObject& obj, const QString& tenantId)
{
    StockTransferRecord t;
    // Captures obj by reference and falls back to the default already in the record, so an absent
    // direction reads as outbound and an absent status as completed.
    const auto text = [&](const char* key, const QString& fallback) {
        return json::stringMember(obj, QLatin1String(key)).value_or(fallback);
    };
    t.id = text("id", t.id);
    t.tenant_id = tenantId;
    t.transfer_number = text("transfer_number", t.transfer_number);
    t.from_branch = text("from_branch", t.from_branch);
    t.to_branch = text("to_branch", t.to_branch);
    t.direction = text("direction", t.direction);
    t.notes = text("notes", t.notes);
    t.status = text("status", t.status);
    t.created_at = text("created_at", t.created_at);
    const QJsonArray items = obj.value(QStringLiteral("items")).toArray();
    // A missing or non-array member gives no lines, while an array entry that is no object still
    // gives one line with default values.
    for (const QJsonValue& v : items)
        t.items.append(stockTransferItemFromJson(v.toObject()));
    return t;
}

} // namespace zuvenika
