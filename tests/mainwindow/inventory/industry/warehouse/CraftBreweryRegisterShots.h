#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/warehouse/CraftBreweryExciseBatch.h"

namespace zuvenika::test::shots {

// Three brewery batches: two stamped and racked, one a caller stored without its stamp batch.
inline void rackThreeBreweryBatches(VaultDatabase& db)
{
    const char* styles[] = {"Savannah Pale Ale \u00B7 30L Kegs", "Rift Valley Stout \u00B7 50L Kegs", "Highland Cider"};
    for (int i = 0; i < 3; ++i) {
        CraftBreweryExciseBatch b;
        b.beer_or_wine_style = QString::fromUtf8(styles[i]);
        b.bright_tank_volume_liters = 600 + 300 * i;
        if (i < 2)
            b.egms_excise_stamp_batch_ref = QStringLiteral("EGMS-KE-2026-%1").arg(31577 + i);
        QVERIFY(faceOf<WarehouseVault>(db).stampExciseAndRackBreweryBatch(WindowFixture::kTenantId, b, i < 2));
    }
}

inline const Shot kCraftBreweryRegisterShots[] = {
    {.name = "industry-brewery-batches", .page = "inventory",
     .open = onInventory<&InventoryPage::openCraftBreweryBatchesDialog>, .fill = rackThreeBreweryBatches, .rows = 3,
     .launchTitle = "Craft Brewery & Winery Gravity ABV%, KRA EGMS Excise Gate & Keg Racking (BRW-KGG)",
     .module = "BRW-KGG"},
    {.name = "industry-brewery-batches-racked", .page = "inventory",
     .open = onInventory<&InventoryPage::openCraftBreweryBatchesDialog>, .fill = rackThreeBreweryBatches, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "BRW-KGG"); }},
};

} // namespace zuvenika::test::shots
