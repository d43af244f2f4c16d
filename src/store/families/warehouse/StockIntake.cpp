/*
 * Brings bought goods into stock by saving the item first and then posting the quantity as a stock
 * movement. The item in memory takes its new quantity after both steps succeed. A failure returns
 * false and undoes nothing here, so the caller's operation has to cover both steps.
 */
#include "store/families/warehouse/StockIntake.h"

#include "store/VaultDatabase.h"
#include "store/common/OperationHelpers.h"
#include "store/families/FamilyPostings.h"
#include "store/families/FamilyStock.h"
#include "store/items/InventoryItem.h"

#include <algorithm>

namespace zuvenika {

bool StockIntake::receiveAtAverageCost(VaultDatabase& store, const QString& tenant, InventoryItem& item,
                                       double quantity, double unitCost, double oldCost, QString* error)
{
    const double before = std::max(item.stock_qty, 0.0);
    const double after = before + quantity;
    // 10 held at 100 plus 5 bought at 130 give (1000 + 650) / 15 = 110. When the resulting stock
    // is practically zero the division is skipped and the new unit cost stands.
    item.cost_price = after > 0.0001 ? (before * oldCost + quantity * unitCost) / after : unitCost;
    // With -3 stored and 10 taken in, the stock should end at 10, so the movement below is 13
    // rather than 10.
    item.updated_at = VaultDatabase::nowIsoUtc();
    // Measured from the stock as stored, so a negative stock ends where the intake says.
    const double delta = after - item.stock_qty;
    if (!FamilyStock::saveItem(store, item, error)
        || !FamilyPostings::stock(store, tenant, item.id, delta, QString(), error))
        return false;
    item.stock_qty = after;
    return true;
}

bool StockIntake::createWithStock(VaultDatabase& store, const QString& tenant, InventoryItem& item, double quantity,
                                  QString* error)
{
    // The item is saved empty so that the whole opening quantity comes from the posted movement.
    item.stock_qty = 0;
    if (!FamilyStock::saveItem(store, item, error)
        || !FamilyPostings::stock(store, tenant, item.id, quantity, QString(), error))
        return false;
    item.stock_qty = quantity;
    return true;
}

// True means the item may go on. The receiving method does not check for variants itself, so this
// has to be called before it.
bool StockIntake::refuseVariants(const InventoryItem& item, QString* error)
{
    return item.variants.isEmpty()
        || failWith(error, QStringLiteral("Choose which variant of '%1' to adjust.").arg(item.name));
}

} // namespace zuvenika
