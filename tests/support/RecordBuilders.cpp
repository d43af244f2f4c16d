#include "RecordBuilders.h"

#include "store/VaultDatabase.h"

namespace zuvenika::test {

InventoryItem makeItem(const QString& tenantId, const QString& id, const QString& name, double stock, double price,
                       double cost)
{
    InventoryItem item;
    item.id = id.isEmpty() ? VaultDatabase::newUuid() : id;
    item.tenant_id = tenantId;
    item.name = name;
    item.stock_qty = stock;
    item.unit_price = price;
    item.cost_price = cost;
    return item;
}

} // namespace zuvenika::test
