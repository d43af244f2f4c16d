#pragma once

#include "store/families/stock/SupplierPurchaseReturn.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The supplier purchase-return register: a quantity of one catalogue item sent back to a supplier
// on a numbered debit note, settled against the supplier's open bills or as a refund, each note
// exportable as an A4 PDF. The items and suppliers offered are those read as it opened; without
// items it does not open ("Catalog Empty").
extern const RecordRegister<SupplierPurchaseReturn> kPurchaseReturnsRegister;

} // namespace zuvenika
