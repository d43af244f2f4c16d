#pragma once

#include <QString>

namespace zuvenika {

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
    // A tracked item whose stock cannot cover the quantity; an untracked one is never short.
    static bool shortOf(const InventoryItem& item, double quantity);
    // The cost given when above 0, else the item's cost price when above 0, else share x retail price.
    static double unitCost(double given, const InventoryItem& item, double share);
    static QString unitOf(const InventoryItem& item);
    static QString currency(const VaultDatabase& store, const QString& given);
    static QString twoDecimals(double v);
};

} // namespace zuvenika
