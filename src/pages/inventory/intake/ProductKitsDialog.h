#pragma once

#include "store/families/stock/ProductKitBundle.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// Kits, hampers and bundles: defined from the active items with up to two components, listed with
// their saving against buying the parts one by one, and sold one at a time, which deducts every
// component and issues a paid receipt. The page refreshes itself from the store's change signal.
extern const RecordRegister<ProductKitBundle> kProductKitsRegister;

// The "Bundle Price & Savings" cell of a kit.
QString productKitPriceText(const ProductKitBundle& kit);

} // namespace zuvenika
