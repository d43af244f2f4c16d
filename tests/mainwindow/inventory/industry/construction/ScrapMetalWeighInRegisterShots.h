#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/ScrapMetalWeighInTicket.h"

namespace zuvenika::test::shots {

// Three weigh-ins: copper at the desk's deduction, PET bales wet, and heavy steel clean.
inline void payThreeScrapCollectors(VaultDatabase& db)
{
    const char* materials[] = {"Bright Copper Wire", "PET Clear Bales", "Heavy Melting Steel"};
    for (int i = 0; i < 3; ++i) {
        ScrapMetalWeighInTicket t;
        t.collector_name = QString::fromUtf8(i == 0 ? "Juma Scrap Collectors" : i == 1 ? "Kibera Green Recyclers" : "Mwangi & Sons Metals");
        t.material_category = QString::fromUtf8(materials[i]);
        t.gross_weight_kg = i == 2 ? 1240 : 100 + 40 * i;
        t.contamination_or_moisture_pct = i == 1 ? 12.5 : 5 - 5 * (i / 2);
        t.buy_rate_per_net_kg = i == 0 ? 800 : i == 1 ? 45 : 38;
        QVERIFY(faceOf<ConstructionVault>(db).weighAndPayoutScrapCollector(WindowFixture::kTenantId, t, QStringLiteral("M-Pesa"), nullptr, nullptr));
    }
}

inline const Shot kScrapMetalWeighInRegisterShots[] = {
    {.name = "industry-scrap-weigh-ins", .page = "inventory", .open = onInventory<&InventoryPage::openScrapMetalWeighInDialog>,
     .fill = payThreeScrapCollectors, .rows = 3,
     .launchTitle = "Recycling, Scrap Metal & PET Bailer Weigh-In Payout Desk (SCR-BUY)", .module = "SCR-BUY"},
    {.name = "industry-scrap-weigh-ins-paid", .page = "inventory",
     .open = onInventory<&InventoryPage::openScrapMetalWeighInDialog>, .fill = payThreeScrapCollectors, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "SCR-BUY"); }},
};

} // namespace zuvenika::test::shots
