/*
 * Fills a new store with three items of different kinds, so that inputs can match a variant, a
 * wholesale price or a serial-tracked unit.
 */
#include "FuzzShop.h"

#include "RecordBuilders.h"

#include "store/items/InventoryItem.h"
#include "store/VaultCore.h"

#include <cstdio>
#include <cstdlib>

namespace zuvenika::fuzz {

FuzzShop::FuzzShop()
{
    VaultCore& db = store.db();
    InventoryItem sugar = test::makeItem(FuzzStore::kTenant, QStringLiteral("item-1"), QStringLiteral("Sugar"), 50, 180, 140);
    // Held as text with its leading zeros, so it differs from "123".
    sugar.sku = QStringLiteral("00123");
    sugar.unit = QStringLiteral("kg");
    ProductVariant bag;
    bag.id = QStringLiteral("var-1");
    bag.name = QStringLiteral("2 kg bag");
    bag.unit_price = 350;
    bag.stock_qty = 20;
    sugar.variants = {bag};
    InventoryItem rice = test::makeItem(FuzzStore::kTenant, QStringLiteral("item-2"), QStringLiteral("Rice"), 80, 300, 210);
    rice.barcode = QStringLiteral("00456");
    rice.wholesale_price = 270;
    rice.wholesale_min_qty = 10;
    InventoryItem phone = test::makeItem(FuzzStore::kTenant, QStringLiteral("item-3"), QStringLiteral("Phone"), 0, 12500, 9800);
    phone.track_serials = true;
    phone.warranty_months = 12;
    // The braced list copies the items, so every field has to be set above this line. Stopping on
    // a failed write keeps a target from running on against a store that lacks the codes.
    for (const InventoryItem& item : {sugar, rice, phone})
        if (!db.upsertInventoryItem(item, false)) {
            std::fprintf(stderr, "fuzz: the item %s was not stored\n", qPrintable(item.id));
            std::abort();
        }
}

} // namespace zuvenika::fuzz
