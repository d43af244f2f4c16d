#pragma once

#include "store/families/FamilyPostings.h"

#include <QString>

namespace zuvenika {

class FamilyFrame;
class VaultDatabase;
struct InventoryItem;

// What the stock families share about the item they move: found by exact id among all the
// tenant's items, refused when kept by variant (they name none), checked against the stock on hand
// when tracked, and priced at cost with a share of the retail price as the fallback.
class FamilyStock
{
public:
    // The tenant must be resolved already. False, with notFound, when no item has the id; false with
    // the stock adjustment's own refusal when the item is kept by variant.
    static bool find(const VaultDatabase& store, const QString& tenant, const QString& itemId,
                     const QString& notFound, InventoryItem* out, QString* error);
    // Inside the operation's writer: finds the item (find), refuses with shortText a tracked item
    // that cannot cover the quantity and a family value that cannot be read, then takes the quantity
    // out of stock through the audited adjustment.
    static bool takeOut(VaultDatabase& store, const FamilyFrame& family, const QString& itemId, double quantity,
                        const QString& shortText, InventoryItem* item, QString* error);
    // Saves an item's prices, cost or recipe inside the operation's writer.
    static bool saveItem(VaultDatabase& store, const InventoryItem& item, QString* error);
    // A tracked item whose stock cannot cover the quantity; an untracked one is never short.
    static bool shortOf(const InventoryItem& item, double quantity);
    // The cost given when above 0, else the item's cost price when above 0, else share x retail price.
    static double unitCost(double given, const InventoryItem& item, double share);
    // A journal that takes goods off inventory (1200) against the given account.
    static FamilyPostings::Journal offInventory(const QString& memo, const QString& debitCode,
                                                const QString& debitName, double amount, const QString& createdAt);
    static QString unitOf(const InventoryItem& item);
    static QString currency(const VaultDatabase& store, const QString& given);
    static QString twoDecimals(double v);
};

} // namespace zuvenika
