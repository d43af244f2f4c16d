/*
 * Finds, checks, prices and restocks inventory items for stock-moving operations. Checks run
 * first: an item is read by id, refused if it has variants, then tested against its stock. Changes
 * follow, either as one item save or as an item save plus a stock posting. Failures return false
 * with text for the caller, and nothing here undoes an earlier step, so writes belong inside the
 * caller's operation scope.
 */
#include "store/families/FamilyStock.h"

#include "store/VaultCore.h"
#include "store/common/OperationHelpers.h"
#include "store/frame/FamilyFrame.h"
#include "store/items/InventoryItem.h"

#include <algorithm>

namespace zuvenika {

bool FamilyStock::find(const VaultCore& store, const QString& tenant, const QString& itemId, const QString& notFound,
                       InventoryItem* out, QString* error)
{
    // The lookup fills the item before the variant check, so the caller's item may be filled even
    // when this returns false.
    if (!store.findInventoryItem(tenant, itemId, out))
        return failWith(error, notFound);
    return refuseVariants(*out, error);
}

bool FamilyStock::available(const VaultCore& store, const QString& tenant, const QString& itemId, double quantity,
                            const QString& shortText, InventoryItem* item, QString* error)
{
    // The shortage test reads the item that find fills, so this must succeed first.
    if (!find(store, tenant, itemId, QStringLiteral("Selected product not found."), item, error))
        return false;
    return !shortOf(*item, quantity) || failWith(error, shortText);
}

bool FamilyStock::saveItem(VaultCore& store, const InventoryItem& item, QString* error)
{
    return store.upsertInventoryItem(item, true) || FamilyFrame::failSaving(error, QStringLiteral("item"));
}

bool FamilyStock::shortOf(const InventoryItem& item, double quantity)
{
    // The small allowance absorbs floating-point error: a stock of 2.9999999 still covers a
    // quantity of 3.
    return item.track_inventory && item.stock_qty + 0.000001 < quantity;
}

double FamilyStock::unitCost(double given, const InventoryItem& item, double share)
{
    if (given > 0)
        return given;
    // With no cost given and none on the item, a share of 0.7 and a retail price of 200 give 140.
    return item.cost_price > 0 ? item.cost_price : share * item.unit_price;
}

FamilyPostings::Journal FamilyStock::offInventory(const QString& memo, const QString& debitCode,
                                                  const QString& debitName, double amount, const QString& createdAt)
{
    // Only builds the journal; nothing is posted until the caller passes it on. The entry date
    // stays empty, which means today, even when createdAt is given.
    FamilyPostings::Journal j;
    j.memo = memo;
    j.debitCode = debitCode;
    j.debitName = debitName;
    j.creditCode = QStringLiteral("1200");
    j.creditName = QStringLiteral("Merchandise Inventory Asset");
    j.amount = amount;
    j.createdAt = createdAt;
    return j;
}

QString FamilyStock::unitOf(const InventoryItem& item)
{
    return item.unit.isEmpty() ? QStringLiteral("pcs") : item.unit;
}

QString FamilyStock::currency(const VaultCore& store, const QString& given)
{
    return FamilyFrame::currency(store, given);
}

bool FamilyStock::receiveAtAverageCost(VaultCore& store, const QString& tenant, InventoryItem& item, double quantity,
                                       double unitCost, double oldCost, QString* error)
{
    const double before = std::max(item.stock_qty, 0.0);
    const double after = before + quantity;
    // Ten in stock at 100 plus five at 130 give 1650 / 15 = 110. When the resulting stock is
    // practically zero, the unit cost is used directly to avoid dividing by it.
    item.cost_price = after > 0.0001 ? (before * oldCost + quantity * unitCost) / after : unitCost;
    item.updated_at = VaultCore::nowIsoUtc();
    // Measured from the stock as stored, so a negative stock ends where the intake says.
    const double delta = after - item.stock_qty;
    // The item is saved with its old quantity, and the posting then moves the stock. With -3
    // stored and 10 received, the delta is 13 and the stock ends at 10.
    if (!saveItem(store, item, error)
        || !FamilyPostings::stock(store, tenant, item.id, delta, QString(), error))
        return false;
    // Set only after both writes succeed; on failure the caller's item already carries the new
    // cost but still the old quantity.
    item.stock_qty = after;
    return true;
}

bool FamilyStock::createWithStock(VaultCore& store, const QString&, InventoryItem& item, double quantity,
                                  QString* error)
{
    // A new item's opening stock is part of its save: the operation's own event records the intake.
    item.stock_qty = std::max(quantity, 0.0);
    return saveItem(store, item, error);
}

bool FamilyStock::refuseVariants(const InventoryItem& item, QString* error)
{
    return item.variants.isEmpty()
        || failWith(error, QStringLiteral("Choose which variant of '%1' to adjust.").arg(item.name));
}

} // namespace zuvenika
