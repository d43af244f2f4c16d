#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/TextileDyeHouseMillBatch.h"

namespace zuvenika::test::shots {

// Three dye batches: two fast enough, one a caller stored at grade 3.
inline void invoiceThreeDyeBatches(VaultDatabase& db)
{
    const char* buyers[] = {"Athi River Apparel", "Rivatex Garments", "Export Processing Zone Knitwear Ltd"};
    for (int i = 0; i < 3; ++i) {
        TextileDyeHouseMillBatch b;
        b.garment_buyer_or_apparel_client = QString::fromUtf8(buyers[i]);
        b.yards_dyed_and_finished = 1500 + 2500 * i;
        b.aatcc_wash_colorfastness_grade = i < 2 ? 4.5 - 0.5 * i : 3;
        FinancialDocument invoice;
        QVERIFY(faceOf<AgroVault>(db).verifyColorfastAndInvoiceDyeBatch(WindowFixture::kTenantId, b, i < 2, &invoice, nullptr));
    }
}

inline const Shot kTextileDyeHouseRegisterShots[] = {
    {.name = "industry-dye-house", .page = "inventory",
     .open = onInventory<&InventoryPage::openTextileDyeHouseDialog>, .fill = invoiceThreeDyeBatches, .rows = 3,
     .launchTitle = "Commercial Textile Dye-House & Fabric Mill AATCC Colorfastness QC Gate (TXT-DYE)",
     .module = "TXT-DYE"},
    {.name = "industry-dye-house-dispatched", .page = "inventory",
     .open = onInventory<&InventoryPage::openTextileDyeHouseDialog>, .fill = invoiceThreeDyeBatches, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "TXT-DYE"); }},
    {.name = "industry-dye-house-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openTextileDyeHouseDialog>, .fill = invoiceThreeDyeBatches, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "TXT-DYE"); }},
};

} // namespace zuvenika::test::shots
