#include "store/families/warehouse/CustomerTradeInRecord.h"

#include "store/families/FamilyFields.h"

namespace zuvenika {

namespace {

using TradeIn = CustomerTradeInRecord;
const json::FieldRow<TradeIn> kTradeInFields[] = {
    json::text("id", &TradeIn::id),
    json::text("tenant_id", &TradeIn::tenant_id),
    json::text("trade_in_number", &TradeIn::trade_in_number),
    json::text("customer_name", &TradeIn::customer_name),
    json::text("customer_id_number", &TradeIn::customer_id_number),
    json::text("traded_item_name", &TradeIn::traded_item_name),
    json::text("serial_or_imei", &TradeIn::serial_or_imei),
    json::text("condition_grade", &TradeIn::condition_grade, "Grade A"),
    json::number("agreed_trade_in_credit", &TradeIn::agreed_trade_in_credit),
    json::number("estimated_resale_price", &TradeIn::estimated_resale_price),
    json::number("new_purchase_gross_amount", &TradeIn::new_purchase_gross_amount),
    json::text("payment_method", &TradeIn::payment_method, "M-Pesa"),
    json::text("created_inventory_item_id", &TradeIn::created_inventory_item_id),
    json::text("receipt_doc_number", &TradeIn::receipt_doc_number),
    json::text("currency", &TradeIn::currency, "KES"),
    json::text("created_at", &TradeIn::created_at),
};

} // namespace

CustomerTradeInRecord::CustomerTradeInRecord()
{
    json::setDefaults<TradeIn>(*this, kTradeInFields);
}

CustomerTradeInRecord customerTradeInRecordFromJson(const QJsonObject& obj)
{
    CustomerTradeInRecord record;
    json::readRecord<TradeIn>(obj, record, kTradeInFields);
    return record;
}

QJsonObject customerTradeInRecordToJson(const CustomerTradeInRecord& record)
{
    return json::writeRecord<TradeIn>(record, kTradeInFields);
}

} // namespace zuvenika
