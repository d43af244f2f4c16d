#pragma once

#include <QString>

namespace zuvenika {

class VaultDatabase;
struct InventoryItem;

// Goods bought into stock (an import shipment, produce at the weighbridge): the item's new cost is
// saved on it and the quantity moves through the audited stock adjustment, inside the caller's
// operation.
class StockIntake
{
public:
    // Raises the item to its stock (a negative one counting as 0) plus the quantity, at the weighted
    // average of oldCost over that stock and unitCost over the quantity. The item is the one just
    // read; it is left as stored.
    static bool receiveAtAverageCost(VaultDatabase& store, const QString& tenant, InventoryItem& item, double quantity,
                                     double unitCost, double oldCost, QString* error);
    // Saves a new item with no stock, then takes the quantity in through the adjustment.
    static bool createWithStock(VaultDatabase& store, const QString& tenant, InventoryItem& item, double quantity,
                                QString* error);
    // The stock adjustment's own refusal of an item kept by variant, when it is one.
    static bool refuseVariants(const InventoryItem& item, QString* error);
};

} // namespace zuvenika
