#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/LivestockFeedlotFcrBatch.h"

namespace zuvenika::test::shots {

// Two harvests: a broiler house at the desk's values and a beef feedlot with heavy losses.
inline void harvestTwoFeedlotBatches(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        LivestockFeedlotFcrBatch b;
        b.flock_or_herd_title = i ? QStringLiteral("Boran Feedlot Pen 3") : QStringLiteral("Broiler House B");
        b.initial_head_count = i ? 120 : 500;
        b.mortality_count = i ? 14 : 15;
        b.total_feed_consumed_kg = i ? 98000 : 1850;
        b.average_live_harvest_weight_kg = i ? 410 : 2.1;
        b.dressed_meat_recovery_pct = i ? 55 : 72;
        QVERIFY(faceOf<AgroVault>(db).enrollOrHarvestLivestockFcrBatch(WindowFixture::kTenantId, b, true, nullptr));
    }
}

inline const Shot kLivestockFeedlotRegisterShots[] = {
    {.name = "industry-feedlot-batches", .page = "inventory",
     .open = onInventory<&InventoryPage::openLivestockFeedlotFcrDialog>, .fill = harvestTwoFeedlotBatches, .rows = 2,
     .launchTitle = "Livestock & Poultry Feedlot Batch FCR, Mortality & Dressed Harvest (LVS-FCR)", .module = "LVS-FCR"},
    {.name = "industry-feedlot-batches-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openLivestockFeedlotFcrDialog>, .fill = harvestTwoFeedlotBatches, .rows = 2,
     .act = [](QDialog* d) { afterRefusalOf(d, "LVS-FCR"); }},
};

} // namespace zuvenika::test::shots
