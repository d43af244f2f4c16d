#pragma once

#include "store/items/InventoryItem.h"

#include <QString>

namespace zuvenika::test {

// An item of the tenant with the fields most tests set; an empty id draws a fresh one.
InventoryItem makeItem(const QString& tenantId, const QString& id, const QString& name, double stock = 0,
                       double price = 0, double cost = 0);

} // namespace zuvenika::test
