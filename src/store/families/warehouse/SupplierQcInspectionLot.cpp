/*
 * Translates a supplier inspection lot to and from JSON by way of one field table, which also
 * supplies the constructor's defaults. It stores the received, passed and rejected quantities as
 * given and does not check that they add up.
 */
#include "store/families/warehouse/SupplierQcInspectionLot.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using QcLot = SupplierQcInspectionLot;
// The "quarantine" default means that a newly constructed lot counts as not yet inspected.
// QJsonObject keeps its keys sorted, so the order of the rows does not show in the written JSON.
const json::FieldRow<QcLot> kQcLotFields[] = {
    json::text("id", &QcLot::id),
    json::text("tenant_id", &QcLot::tenant_id),
    json::text("qc_number", &QcLot::qc_number),
    json::text("supplier_id", &QcLot::supplier_id),
    json::text("supplier_name", &QcLot::supplier_name),
    json::text("item_id", &QcLot::item_id),
    json::text("item_name", &QcLot::item_name),
    json::text("unit", &QcLot::unit, "pcs"),
    json::number("received_lot_qty", &QcLot::received_lot_qty),
    json::number("passed_qty", &QcLot::passed_qty),
    json::number("rejected_qty", &QcLot::rejected_qty),
    json::number("unit_cost", &QcLot::unit_cost),
    json::text("defect_notes", &QcLot::defect_notes),
    json::text("status", &QcLot::status, "quarantine"),
    json::text("debit_note_number", &QcLot::debit_note_number),
    json::text("currency", &QcLot::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &QcLot::created_at),
};

} // namespace

SupplierQcInspectionLot::SupplierQcInspectionLot()
{
    json::setDefaults<QcLot>(*this, kQcLotFields);
}

SupplierQcInspectionLot supplierQcInspectionLotFromJson(const QJsonObject& obj)
{
    // Construction sets the defaults before the object is read over them, so this order must stay.
    SupplierQcInspectionLot lot;
    json::readRecord<QcLot>(obj, lot, kQcLotFields);
    return lot;
}

QJsonObject supplierQcInspectionLotToJson(const SupplierQcInspectionLot& lot)
{
    return json::writeRecord<QcLot>(lot, kQcLotFields);
}

} // namespace zuvenika
