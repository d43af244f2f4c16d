/*
 * Maps a production batch, with the materials it used, to and from JSON. The constructor, the
 * reader and the writer share one table, so a key or default changed there changes for all three.
 * The nested materials go through the BomComponent functions.
 */
#include "store/families/stock/ProductionBatchOrder.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Mfg = ProductionBatchOrder;
// The costs are separate stored values, and computed_unit_cost is not worked out here from the
// other two and planned_qty. The components use nested, where a kit's use nestedInPlace.
const json::FieldRow<Mfg> kBatchFields[] = {
    json::text("id", &Mfg::id),
    json::text("tenant_id", &Mfg::tenant_id),
    json::text("batch_number", &Mfg::batch_number),
    json::text("finished_item_id", &Mfg::finished_item_id),
    json::text("finished_item_name", &Mfg::finished_item_name),
    json::text("unit", &Mfg::unit, "pcs"),
    json::number("planned_qty", &Mfg::planned_qty, 1, 0.001),
    json::number("raw_material_cost", &Mfg::raw_material_cost),
    json::number("labour_overhead_cost", &Mfg::labour_overhead_cost),
    json::number("computed_unit_cost", &Mfg::computed_unit_cost),
    json::text("currency", &Mfg::currency, AppConstants::kDefaultCurrency),
    json::text("status", &Mfg::status, "completed"),
    json::text("notes", &Mfg::notes),
    json::text("created_at", &Mfg::created_at),
    json::nested<Mfg, BomComponent, &Mfg::components, bomComponentFromJson, bomComponentToJson>("components"),
};

} // namespace

ProductionBatchOrder::ProductionBatchOrder()
{
    json::setDefaults<Mfg>(*this, kBatchFields);
}

ProductionBatchOrder productionBatchOrderFromJson(const QJsonObject& obj)
{
    ProductionBatchOrder r;
    json::readRecord<Mfg>(obj, r, kBatchFields);
    return r;
}

QJsonObject productionBatchOrderToJson(const ProductionBatchOrder& record)
{
    return json::writeRecord<Mfg>(record, kBatchFields);
}

} // namespace zuvenika
