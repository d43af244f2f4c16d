#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/ThirdPartyPalletStorageLot.h"

namespace zuvenika::test::shots {

// Three depositors' lots: two in store, one released and invoiced for thirty days.
inline void takeInThreeStorageLots(VaultDatabase& db)
{
    const char* depositors[] = {"Baraka Fresh Exporters", "Nakuru Millers Ltd", "Kilimo Grain Traders"};
    const char* goods[] = {"Export Hass Avocados", "Maize 90kg Bags", "Dry Beans (Rosecoco)"};
    QString first;
    for (int i = 0; i < 3; ++i) {
        ThirdPartyPalletStorageLot l;
        l.depositor_client_name = QString::fromUtf8(depositors[i]);
        l.commodity_description = QString::fromUtf8(goods[i]);
        l.pallet_or_bag_count = 25 + 15 * i;
        QVERIFY(faceOf<AgroVault>(db).intakeThirdPartyStorageLot(WindowFixture::kTenantId, l, nullptr));
        if (i == 0)
            first = l.id;
    }
    QVERIFY(faceOf<AgroVault>(db).releaseAndBillThirdPartyStorageLot(WindowFixture::kTenantId, first, 30));
}

inline const Shot kStorageBillingRegisterShots[] = {
    {.name = "industry-storage-lots", .page = "inventory",
     .open = onInventory<&InventoryPage::openThirdPartyStorageBillingDialog>, .fill = takeInThreeStorageLots, .rows = 3,
     .launchTitle = "Cold-Storage / Grain Warehouse Third-Party Pallet Space Billing (WHS-STR)", .module = "WHS-STR"},
};

} // namespace zuvenika::test::shots
