#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/ColdStoragePalletBillingLog.h"

namespace zuvenika::test::shots {

// Three cold-storage tickets: two read cold enough, one a caller stored warm without the gate.
inline void billThreeColdStorageTickets(VaultDatabase& db)
{
    const char* clients[] = {"Lake Victoria Fish Exporters", "Mombasa Reefers", "Highland Berries Ltd"};
    for (int i = 0; i < 3; ++i) {
        ColdStoragePalletBillingLog l;
        l.exporter_or_food_client = QString::fromUtf8(clients[i]);
        l.pallets_stored_count = 12 + 6 * i;
        l.core_temp_celsius = i < 2 ? -20.5 - i : -12;
        FinancialDocument invoice;
        QVERIFY(faceOf<ConstructionVault>(db).verifyCoreTempAndBillColdStorage(WindowFixture::kTenantId, l, i < 2, &invoice, nullptr));
    }
}

inline const Shot kColdStoragePalletRegisterShots[] = {
    {.name = "industry-cold-storage", .page = "inventory",
     .open = onInventory<&InventoryPage::openColdStoragePalletDialog>, .fill = billThreeColdStorageTickets, .rows = 3,
     .launchTitle = "Commercial Cold-Storage & Blast-Freezer Pallet-Day Billing & Core-Temp Gate (CLD-PLT)",
     .module = "CLD-PLT"},
    {.name = "industry-cold-storage-billed", .page = "inventory",
     .open = onInventory<&InventoryPage::openColdStoragePalletDialog>, .fill = billThreeColdStorageTickets, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "CLD-PLT"); }},
    {.name = "industry-cold-storage-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openColdStoragePalletDialog>, .fill = billThreeColdStorageTickets, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "CLD-PLT"); }},
};

} // namespace zuvenika::test::shots
