#pragma once

#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"

#include <QString>

namespace zuvenika::test {

// An item of the tenant with the fields most tests set; an empty id draws a fresh one.
InventoryItem makeItem(const QString& tenantId, const QString& id, const QString& name, double stock = 0,
                       double price = 0, double cost = 0);
// An item kept by variant: one variant, holding the stock.
InventoryItem makeVariantItem(const QString& tenantId, const QString& id, const QString& name,
                              const QString& variantId, const QString& variantName, double variantStock);

// A direct expense the back office paid in full out of the cash drawer's account (1000).
ExpenseBill makeDrawerExpense(const QString& tenantId, const QString& payee, const QString& accountCode,
                              double amount);

} // namespace zuvenika::test
