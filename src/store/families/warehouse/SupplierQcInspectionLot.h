#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// A lot received from a supplier and held in quarantine until inspected: what passed goes into
// stock, what was rejected goes back to the supplier.
struct SupplierQcInspectionLot
{
    SupplierQcInspectionLot();

    QString id;
    QString tenant_id;
    QString qc_number; // "QC-0001"
    QString supplier_id;
    QString supplier_name;
    QString item_id;
    QString item_name;
    QString unit;
    double received_lot_qty;
    double passed_qty;
    double rejected_qty;
    double unit_cost; // values the rejected units
    QString defect_notes;
    QString status;            // "quarantine", then "inspected"
    QString debit_note_number; // the supplier return raised for the rejected units
    QString currency;
    QString created_at;
};

SupplierQcInspectionLot supplierQcInspectionLotFromJson(const QJsonObject& obj);
QJsonObject supplierQcInspectionLotToJson(const SupplierQcInspectionLot& lot);

} // namespace zuvenika
