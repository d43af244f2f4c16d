#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// A lot received from a supplier and held in quarantine until inspected: what passed goes into
// stock, what was rejected goes back to the supplier.
#define ZUVENIKA_SUPPLIER_QC_INSPECTION_LOT(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, qc_number) /* "QC-0001" */ \
    F(Text, supplier_id) \
    F(Text, supplier_name) \
    F(Text, item_id) \
    F(Text, item_name) \
    F(Text, unit, "pcs") \
    F(Number, received_lot_qty) \
    F(Number, passed_qty) \
    F(Number, rejected_qty) \
    F(Number, unit_cost) /* values the rejected units */ \
    F(Text, defect_notes) \
    F(Text, status, "quarantine") /* "quarantine", then "inspected" */ \
    F(Text, debit_note_number) /* the supplier return raised for the rejected units */ \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_FAMILY_RECORD(SupplierQcInspectionLot, supplierQcInspectionLotFromJson, supplierQcInspectionLotToJson,
                       ZUVENIKA_SUPPLIER_QC_INSPECTION_LOT, kSupplierQcLots);

} // namespace zuvenika
