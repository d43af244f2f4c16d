/*
 * Logs three bakery batches, moves two of them on, and lists one look of the yield register over
 * the result. The three rows so end up in different states.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/BakeryKitchenYieldBatch.h"

namespace zuvenika::test::shots {

inline void bakeThreeBatches(VaultDatabase& db)
{
    const char* products[] = {"Artisan Sourdough Loaf", "Butter Croissant Tray", "Chapati Kitchen Batch"};
    for (int i = 0; i < 3; ++i) {
        BakeryKitchenYieldBatch b;
        b.product_name = QString::fromUtf8(products[i]);
        b.expected_yield_units = 60;
        // Output falls by 4 a batch, 58, 54 and 50 against 60 expected, and the price by 40: 220,
        // 180, 140. At 45 percent of price the unit costs are 99, 81 and 63.
        b.actual_produced_units = 58 - 4 * i;
        b.regular_selling_price = 220 - 40 * i;
        b.unit_production_cost = b.regular_selling_price * 0.45;
        QVERIFY(faceOf<AgroVault>(db).logBakeryKitchenYieldBatch(WindowFixture::kTenantId, b, nullptr));
        // Batch 0 is closed for the day with the value 6, batch 1 is marked down with 0, and batch
        // 2 stays as logged. The follow-up finds its batch by b.id, so logging has to come first.
        if (i < 2)
            QVERIFY(faceOf<AgroVault>(db).applyBakeryEveningMarkdownOrClose(WindowFixture::kTenantId, b.id,
                                                         i ? QStringLiteral("markdown") : QStringLiteral("day_closed"),
                                                         i ? 0 : 6, nullptr));
    }
}

inline const Shot kBakeryYieldRegisterShots[] = {
    {.name = "industry-bakery-yield", .page = "inventory",
     .open = onInventory<&InventoryPage::openBakeryYieldMarkdownDialog>, .fill = bakeThreeBatches, .rows = 3,
     .launchTitle = "Bakery / Kitchen Daily Yield & Unsold Evening Markdown (BKR-YLD)", .module = "BKR-YLD"},
};

} // namespace zuvenika::test::shots
