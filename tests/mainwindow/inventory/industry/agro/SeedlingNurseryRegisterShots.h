#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/SeedlingNurseryTrayBatch.h"

namespace zuvenika::test::shots {

// Three seedling batches: two certified and passed, one a caller stored quarantined.
inline void invoiceThreeSeedlingBatches(VaultDatabase& db)
{
    const char* growers[] = {"Limuru Growers Co-op", "Naivasha Greens", "Kakamega Avocado Outgrowers Association"};
    for (int i = 0; i < 3; ++i) {
        SeedlingNurseryTrayBatch b;
        b.commercial_grower_name = QString::fromUtf8(growers[i]);
        b.trays_propagated_count = 200 + 150 * i;
        b.kephis_phyto_cert_ref = QStringLiteral("KEPHIS-PHYTO-2026-%1").arg(801 + i);
        b.disease_free_qc_passed = i < 2;
        FinancialDocument invoice;
        QVERIFY(faceOf<AgroVault>(db).certifyPhytoAndInvoiceSeedlings(WindowFixture::kTenantId, b, i < 2, &invoice, nullptr));
    }
}

inline const Shot kSeedlingNurseryRegisterShots[] = {
    {.name = "industry-seedling-nursery", .page = "inventory",
     .open = onInventory<&InventoryPage::openSeedlingNurseryDialog>, .fill = invoiceThreeSeedlingBatches, .rows = 3,
     .launchTitle = "Commercial Greenhouse Seedling Nursery Tray Propagation & KEPHIS Phyto Gate (NRS-GRW)",
     .module = "NRS-GRW"},
    {.name = "industry-seedling-nursery-cleared", .page = "inventory",
     .open = onInventory<&InventoryPage::openSeedlingNurseryDialog>, .fill = invoiceThreeSeedlingBatches, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "NRS-GRW"); }},
    {.name = "industry-seedling-nursery-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openSeedlingNurseryDialog>, .fill = invoiceThreeSeedlingBatches, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "NRS-GRW"); }},
};

} // namespace zuvenika::test::shots
