#pragma once

#include "store/families/stock/SupplierPurchaseReturn.h"
#include "store/frame/FamilySpec.h"

namespace zuvenika {

// The supplier returns, numbered "PRN": recorded by their own operation and appended by quality
// control under the same numbers.
extern const FamilySpec<SupplierPurchaseReturn> kSupplierReturns;

} // namespace zuvenika
