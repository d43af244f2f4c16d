#pragma once

#include "store/families/warehouse/SupplierQcInspectionLot.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The goods-in quality-control register: a supplier's delivery is held as a quarantine lot, then
// inspected once; what passed goes into stock, what was rejected back to the supplier on a debit
// note. It opens whatever the role's rights, view-only below full access.
extern const RecordRegister<SupplierQcInspectionLot> kSupplierQcRegister;

} // namespace zuvenika
