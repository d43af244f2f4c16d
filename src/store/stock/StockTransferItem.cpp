/*
 * Turns one transfer line into JSON and back; both functions must use the same member names, or a
 * stored line reads back with defaults.
 */
#include "store/stock/StockTransferItem.h"

#include "store/common/JsonFields.h"

namespace zuvenika {

QJsonObject stockTransferItemToJson(const StockTransferItem& item)
{
    return QJsonObject{{QStringLiteral("item_id"), item.item_id}, {QStringLiteral("sku"), item.sku},
                       {QStringLiteral("name"), item.name},       {QStringLiteral("unit"), item.unit},
                       {QStringLiteral("qty"), item.qty},         {QStringLiteral("unit_cost"), item.unit_cost}};
}

StockTransferItem stockTransferItemFromJson(const QJsonObject& obj)
{
    // Each fallback is the fresh struct's own value, so the defaults live in the header alone: an
    // empty object gives unit pcs, quantity 1 and cost 0.
    StockTransferItem item;
    item.item_id = json::stringMember(obj, QStringLiteral("item_id")).value_or(item.item_id);
    item.sku = json::stringMember(obj, QStringLiteral("sku")).value_or(item.sku);
    item.name = json::stringMember(obj, QStringLiteral("name")).value_or(item.name);
    item.unit = json::stringMember(obj, QStringLiteral("unit")).value_or(item.unit);
    item.qty = obj.value(QStringLiteral("qty")).toDouble(item.qty);
    item.unit_cost = obj.value(QStringLiteral("unit_cost")).toDouble(item.unit_cost);
    return item;
}

} // namespace zuvenika
