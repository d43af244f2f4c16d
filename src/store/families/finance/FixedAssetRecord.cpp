/*
 * Ties the members of a fixed asset to their JSON keys and starting values in one table that the
 * constructor, the reader and the writer all share. Reading first builds a record, which takes the
 * defaults, then passes it through json::readRecord with the same rows. A member without a row
 * here is outside all three, so a new field needs its row as well as its place in the header's
 * list.
 */
#include "store/families/finance/FixedAssetRecord.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Ast = FixedAssetRecord;
// The starting values repeat those in the header's field list, so change both together. For
// useful_life_months, 60 is the default and 1 the least value read.
const json::FieldRow<Ast> kAssetFields[] = {
    json::text("id", &Ast::id),
    json::text("tenant_id", &Ast::tenant_id),
    json::text("asset_code", &Ast::asset_code),
    json::text("name", &Ast::name),
    json::text("category", &Ast::category, "Equipment"),
    json::text("serial_number", &Ast::serial_number),
    json::text("purchase_date", &Ast::purchase_date),
    json::number("purchase_cost", &Ast::purchase_cost),
    json::number("salvage_value", &Ast::salvage_value),
    json::whole("useful_life_months", &Ast::useful_life_months, 60, 1),
    json::text("method", &Ast::method, "straight_line"),
    json::number("annual_rate_percent", &Ast::annual_rate_percent, 25),
    json::number("accumulated_depreciation", &Ast::accumulated_depreciation),
    json::text("last_depreciated_ym", &Ast::last_depreciated_ym),
    json::text("currency", &Ast::currency, AppConstants::kDefaultCurrency),
    json::text("status", &Ast::status, "active"),
    json::text("created_at", &Ast::created_at),
};

} // namespace

FixedAssetRecord::FixedAssetRecord()
{
    json::setDefaults<Ast>(*this, kAssetFields);
}

FixedAssetRecord fixedAssetFromJson(const QJsonObject& obj)
{
    FixedAssetRecord r;
    json::readRecord<Ast>(obj, r, kAssetFields);
    return r;
}

QJsonObject fixedAssetToJson(const FixedAssetRecord& record)
{
    return json::writeRecord<Ast>(record, kAssetFields);
}

} // namespace zuvenika
