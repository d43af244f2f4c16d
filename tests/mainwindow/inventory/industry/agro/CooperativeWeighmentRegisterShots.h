/*
 * Records a day's weighment for three farmers, pays out the first two, and lists one look of the
 * register, which so shows settled and open rows side by side.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/CooperativeDailyWeighmentRecord.h"

namespace zuvenika::test::shots {

inline void weighThreeFarmers(VaultDatabase& db)
{
    const char* farmers[] = {"Mary Njeri Wambui", "John Kiprotich", "Esther Chebet"};
    for (int i = 0; i < 3; ++i) {
        CooperativeDailyWeighmentRecord w;
        w.farmer_name = QString::fromUtf8(farmers[i]);
        w.commodity_type = i == 1 ? QStringLiteral("Green Tea Leaf") : QStringLiteral("Raw Milk");
        // The morning weight drops by 10 kg a farmer while the evening stays at 37.5, so the day
        // totals are 80, 70 and 60 kg.
        w.morning_kg = 42.5 - 10 * i;
        w.evening_kg = 37.5;
        // Farmer 0 carries a far larger advance, 9000 against 800, though the weights are close.
        w.agro_store_advance_deducted = i == 0 ? 9000 : 800;
        QVERIFY(faceOf<AgroVault>(db).recordCooperativeDailyWeighment(WindowFixture::kTenantId, w, nullptr));
        // Each payout refers to its weighment by w.id, so it must follow the recording. Farmer 2
        // is skipped and stays unpaid.
        if (i < 2)
            QVERIFY(faceOf<AgroVault>(db).settleCooperativeFarmerPayout(WindowFixture::kTenantId, w.id, QStringLiteral("M-Pesa"), nullptr,
                                                     nullptr));
    }
}

inline const Shot kCooperativeWeighmentRegisterShots[] = {
    {.name = "industry-coop-weighments", .page = "inventory",
     .open = onInventory<&InventoryPage::openCooperativeWeighmentsDialog>, .fill = weighThreeFarmers, .rows = 3,
     .launchTitle = "Cooperative / SACCO Milk, Tea & Coffee Daily Weighment Cumulator (AG-CUM)",
     .module = "AG-CUM"},
};

} // namespace zuvenika::test::shots
