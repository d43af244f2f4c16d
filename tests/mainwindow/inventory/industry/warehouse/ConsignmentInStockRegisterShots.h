/*
 * Receives three supplier batches, settles sold units on some of them, and lists two shots of the
 * consignment dialog over that same data. One shot is the dialog as opened, the other is taken
 * after a further batch is received through its form. Both share one fill function, so a change to
 * the batches moves both row counts.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/warehouse/ConsignmentInBatch.h"

namespace zuvenika::test::shots {

// A batch partly settled, one settled whole and one untouched.
inline void receiveThreeConsignments(VaultDatabase& db)
{
    const char* suppliers[] = {"Amani Crafts", "Kazuri Beads Ltd", "Nyeri Weavers Cooperative"};
    const char* products[] = {"Sisal Kiondo Basket", "Ceramic Bead Necklace", "Hand-Loomed Wool Throw Blanket"};
    // Columns are units received, payout per unit, retail price and units to settle; the rows run
    // parallel to suppliers and products.
    const double terms[][4] = {{50, 750, 1050, 10}, {20, 400, 650, 20}, {12, 1800, 2500, 0}};
    for (int i = 0; i < 3; ++i) {
        ConsignmentInBatch b;
        b.supplier_name = QString::fromUtf8(suppliers[i]);
        b.item_name = QString::fromUtf8(products[i]);
        b.qty_received = terms[i][0];
        b.supplier_payout_per_unit = terms[i][1];
        b.retail_selling_price = terms[i][2];
        QVERIFY(faceOf<WarehouseVault>(db).receiveConsignmentInStock(WindowFixture::kTenantId, b));
        // Settling goes by b.id, so it comes after the receipt. Batch 0 settles 10 of 50 and batch
        // 1 all 20; the zero for batch 2 skips the call.
        if (terms[i][3] > 0)
            QVERIFY(faceOf<WarehouseVault>(db).settleConsignmentInSoldUnits(WindowFixture::kTenantId, b.id, terms[i][3], QStringLiteral("M-Pesa")));
    }
}

// The second entry expects 4 rows: the three filled and the one its act adds.
inline const Shot kConsignmentInStockRegisterShots[] = {
    {.name = "industry-consignment-in", .page = "inventory",
     .open = onInventory<&InventoryPage::openConsignmentInStockDialog>, .fill = receiveThreeConsignments, .rows = 3,
     .launchTitle = "Consignment-In Supplier Stock & Pay-On-Scan Settlement (CSG-IN)", .module = "CSG-IN"},
    {.name = "industry-consignment-in-received", .page = "inventory",
     .open = onInventory<&InventoryPage::openConsignmentInStockDialog>, .fill = receiveThreeConsignments, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "CSG-IN"); }},
};

} // namespace zuvenika::test::shots
