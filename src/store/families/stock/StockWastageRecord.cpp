/*
 * Maps a stock write-off to and from JSON through one table that also supplies the constructor's
 * defaults. Reading builds a default record first and then applies the object to it, while writing
 * walks the same rows.
 */
#include "store/families/stock/StockWastageRecord.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Wst = StockWastageRecord;
// A record whose reason is never set counts as "expired". total_cost_value has its own row and is
// not recomputed from qty_written_off and unit_cost, so code that changes either has to set the
// total too.
const json::FieldRow<Wst> kWastageFields[] = {
    json::text("id", &Wst::id),
    json::text("tenant_id", &Wst::tenant_id),
    json::text("wastage_number", &Wst::wastage_number),
    json::text("item_id", &Wst::item_id),
    json::text("item_name", &Wst::item_name),
    json::text("sku", &Wst::sku),
    json::text("unit", &Wst::unit, "pcs"),
    json::number("qty_written_off", &Wst::qty_written_off),
    json::number("unit_cost", &Wst::unit_cost),
    json::number("total_cost_value", &Wst::total_cost_value),
    json::text("reason_category", &Wst::reason_category, "expired"),
    json::text("notes", &Wst::notes),
    json::text("approved_by", &Wst::approved_by),
    json::text("journal_number", &Wst::journal_number),
    json::text("currency", &Wst::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &Wst::created_at),
};

} // namespace

StockWastageRecord::StockWastageRecord()
{
    json::setDefaults<Wst>(*this, kWastageFields);
}

StockWastageRecord stockWastageRecordFromJson(const QJsonObject& obj)
{
    StockWastageRecord r;
    json::readRecord<Wst>(obj, r, kWastageFields);
    return r;
}

QJsonObject stockWastageRecordToJson(const StockWastageRecord& record)
{
    return json::writeRecord<Wst>(record, kWastageFields);
}

} // namespace zuvenika
