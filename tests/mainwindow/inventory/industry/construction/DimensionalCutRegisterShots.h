#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/DimensionalCutOrderRecord.h"

namespace zuvenika::test::shots {

// Glass by the square metre, a small board piece at its minimum, and timber by the metre with
// a kerf above what is priced, each cut from the catalogue's stock.
inline void priceThreeCuts(VaultDatabase& db)
{
    const char* materials[] = {"6mm Toughened Float Glass", "18mm MDF Board", "Cypress Timber 2x4 (Treated)"};
    const double sizes[][5] = {{1.2, 1.8, 2, 5, 3500}, {0.1, 0.1, 1, 0, 900}, {0.05, 3.0, 4, 60, 450}};
    for (int i = 0; i < 3; ++i) {
        InventoryItem sheet = makeItem(WindowFixture::kTenantId, QString(), QString::fromUtf8(materials[i]), 60,
                                       sizes[i][4], sizes[i][4] * 0.6);
        sheet.tax_rate = 16;
        QVERIFY(db.upsertInventoryItem(sheet, false));
        DimensionalCutOrderRecord c;
        c.material_item_id = sheet.id;
        c.material_name = QString::fromUtf8(materials[i]);
        if (i == 2)
            c.pricing_mode = QStringLiteral("linear_meter");
        c.width_meters = sizes[i][0];
        c.height_or_length_meters = sizes[i][1];
        c.pieces_count = int(sizes[i][2]);
        c.kerf_wastage_percent = sizes[i][3];
        c.rate_per_unit = sizes[i][4];
        QVERIFY(faceOf<ConstructionVault>(db).recordDimensionalCutOrder(WindowFixture::kTenantId, c, QStringLiteral("M-Pesa")));
    }
}

inline const Shot kDimensionalCutRegisterShots[] = {
    {.name = "industry-dimensional-cuts", .page = "inventory",
     .open = onInventory<&InventoryPage::openDimensionalCutPricingDialog>, .fill = priceThreeCuts, .rows = 3,
     .launchTitle = "Dimensional Cut-to-Size Pricing Studio \u2014 Glass, Timber, Steel & Sheets (DIM-CUT)",
     .module = "DIM-CUT"},
    {.name = "industry-dimensional-cuts-billed", .page = "inventory",
     .open = onInventory<&InventoryPage::openDimensionalCutPricingDialog>, .fill = priceThreeCuts, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "DIM-CUT"); }},
};

} // namespace zuvenika::test::shots
