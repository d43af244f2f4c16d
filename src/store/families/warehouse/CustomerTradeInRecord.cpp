/*
 * Maps a trade-in record to and from a JSON object through one table of fields. The constructor,
 * the reader and the writer all pass that same table, so a key and its default are set in one
 * place for the three of them. The reader starts from a constructed record, which already holds
 * the defaults, and then fills it from the object.
 */
#include "store/families/warehouse/CustomerTradeInRecord.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using TradeInRow = CustomerTradeInRecord;
// The strings are the keys in the stored JSON, so renaming one makes the reader look past values
// written under the old key. The header's field list repeats the names and text defaults and has
// to change with this table.
const json::FieldRow<TradeInRow> kTradeInFields[] = {
    json::text("id", &TradeInRow::id),
    json::text("tenant_id", &TradeInRow::tenant_id),
    json::text("trade_in_number", &TradeInRow::trade_in_number),
    json::text("customer_name", &TradeInRow::customer_name),
    json::text("customer_id_number", &TradeInRow::customer_id_number),
    json::text("traded_item_name", &TradeInRow::traded_item_name),
    json::text("serial_or_imei", &TradeInRow::serial_or_imei),
    json::text("condition_grade", &TradeInRow::condition_grade, "Grade A"),
    json::number("agreed_trade_in_credit", &TradeInRow::agreed_trade_in_credit),
    json::number("estimated_resale_price", &TradeInRow::estimated_resale_price),
    json::number("new_purchase_gross_amount", &TradeInRow::new_purchase_gross_amount),
    json::text("payment_method", &TradeInRow::payment_method, "M-Pesa"),
    json::text("created_inventory_item_id", &TradeInRow::created_inventory_item_id),
    json::text("receipt_doc_number", &TradeInRow::receipt_doc_number),
    json::text("currency", &TradeInRow::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &TradeInRow::created_at),
};

} // namespace

CustomerTradeInRecord::CustomerTradeInRecord()
{
    json::setDefaults<TradeInRow>(*this, kTradeInFields);
}

CustomerTradeInRecord customerTradeInRecordFromJson(const QJsonObject& obj)
{
    CustomerTradeInRecord record;
    json::readRecord<TradeInRow>(obj, record, kTradeInFields);
    return record;
}

QJsonObject customerTradeInRecordToJson(const CustomerTradeInRecord& record)
{
    return json::writeRecord<TradeInRow>(record, kTradeInFields);
}

} // namespace zuvenika
