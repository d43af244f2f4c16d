#include "store/families/warehouse/SupplierQcInspectionLot.h"

#include "store/families/FamilyFields.h"

namespace zuvenika {

namespace {

using Lot = SupplierQcInspectionLot;
const json::FieldRow<Lot> kQcLotFields[] = {
    json::text("id", &Lot::id),
    json::text("tenant_id", &Lot::tenant_id),
    json::text("qc_number", &Lot::qc_number),
    json::text("supplier_id", &Lot::supplier_id),
    json::text("supplier_name", &Lot::supplier_name),
    json::text("item_id", &Lot::item_id),
    json::text("item_name", &Lot::item_name),
    json::text("unit", &Lot::unit, "pcs"),
    json::number("received_lot_qty", &Lot::received_lot_qty),
    json::number("passed_qty", &Lot::passed_qty),
    json::number("rejected_qty", &Lot::rejected_qty),
    json::number("unit_cost", &Lot::unit_cost),
    json::text("defect_notes", &Lot::defect_notes),
    json::text("status", &Lot::status, "quarantine"),
    json::text("debit_note_number", &Lot::debit_note_number),
    json::text("currency", &Lot::currency, "KES"),
    json::text("created_at", &Lot::created_at),
};

} // namespace

SupplierQcInspectionLot::SupplierQcInspectionLot()
{
    json::setDefaults<Lot>(*this, kQcLotFields);
}

SupplierQcInspectionLot supplierQcInspectionLotFromJson(const QJsonObject& obj)
{
    SupplierQcInspectionLot lot;
    json::readRecord<Lot>(obj, lot, kQcLotFields);
    return lot;
}

QJsonObject supplierQcInspectionLotToJson(const SupplierQcInspectionLot& lot)
{
    return json::writeRecord<Lot>(lot, kQcLotFields);
}

} // namespace zuvenika
