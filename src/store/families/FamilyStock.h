#pragma once

#include "store/families/FamilyPostings.h"

#include <QString>

namespace zuvenika {

class VaultCore;
struct InventoryItem;

// What the stock families share about the item they move: found by exact id among all the
// tenant's items, refused when kept by variant (they name none), checked against the stock on hand
// when tracked, and priced at cost with a share of the retail price as the fallback.
class FamilyStock
{
public:
    // The tenant must be resolved already. False, with notFound, when no item has the id; false with
    // the stock adjustment's own refusal when the item is kept by variant.
    static bool find(const VaultCore& store, const QString& tenant, const QString& itemId, const QString& notFound,
                     InventoryItem* out, QString* error);
    // Finds the item (find, "Selected product not found.") and refuses with shortText a tracked item
    // that cannot cover the quantity: a stock family's check before its own list is refused.
    static bool available(const VaultCore& store, const QString& tenant, const QString& itemId, double quantity,
                          const QString& shortText, InventoryItem* item, QString* error);
    // Saves an item's prices, cost or recipe inside the operation's writer.
    static bool saveItem(VaultCore& store, const InventoryItem& item, QString* error);
    // A tracked item whose stock cannot cover the quantity; an untracked one is never short.
    static bool shortOf(const InventoryItem& item, double quantity);
    // The cost given when above 0, else the item's cost price when above 0, else share x retail price.
    static double unitCost(double given, const InventoryItem& item, double share);
    // A journal that takes goods off inventory (1200) against the given account.
    static FamilyPostings::Journal offInventory(const QString& memo, const QString& debitCode,
                                                const QString& debitName, double amount, const QString& createdAt);
    static QString unitOf(const InventoryItem& item);
    // A stock record's item name, code, unit and unit cost (the given cost, else as unitCost) from its item.
    template <typename Record, typename Item>
    static void describe(Record& r, const Item& item, double share)
    {
        r.item_name = item.name;
        r.sku = item.sku;
        r.unit = unitOf(item);
        r.unit_cost = unitCost(r.unit_cost, item, share);
    }
    // The currency given, else the tenant's base currency, else "KES".
    static QString currency(const VaultCore& store, const QString& given);

    // Goods bought into stock (an import shipment, produce at the weighbridge), inside the caller's
    // operation: the item's new cost is saved on it and the quantity moves through the audited stock
    // adjustment. Raises the item to its stock (a negative one counting as 0) plus the quantity, at
    // the weighted average of oldCost over that stock and unitCost over the quantity. The item is the
    // one just read; it is left as stored.
    static bool receiveAtAverageCost(VaultCore& store, const QString& tenant, InventoryItem& item, double quantity,
                                     double unitCost, double oldCost, QString* error);
    // Saves a new item with its opening stock (never below 0) in the one item save, so only the
    // operation's own audit event records it.
    static bool createWithStock(VaultCore& store, const QString& tenant, InventoryItem& item, double quantity,
                                QString* error);
    // The stock adjustment's own refusal of an item kept by variant, when it is one.
    static bool refuseVariants(const InventoryItem& item, QString* error);
};

} // namespace zuvenika
