/*
 * Sets the fields of an oil mill batch by its index and lists three looks of the register: as
 * opened, after a dispatch and after a refusal. The shared template dispatchThreePlantBatches
 * takes oilMillShotBatch as an argument.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/EdibleOilMillBatch.h"

namespace zuvenika::test::shots {

// Changes the batch in place and stores nothing itself. The index must lie within
// kPlantShotClients, which is read without a bounds check.
inline void oilMillShotBatch(EdibleOilMillBatch& b, int i)
{
    b.export_buyer_or_food_processor = QString::fromUtf8(kPlantShotClients[i]);
    b.drums_packed = 15 + 10 * i;
    // Values are 4.2, 6.2 and 13.5, so the last batch lies above the limit of 10 given in the
    // launch title. Drums run 15, 25, 35.
    b.peroxide_value_meq_per_kg = i < 2 ? 4.2 + 2 * i : 13.5;
    b.oil_lab_coa_cert_ref = QStringLiteral("KEBS-OIL-PV-2026-%1").arg(609 + i);
}

inline const Shot kEdibleOilMillRegisterShots[] = {
    {.name = "industry-oil-mill", .page = "inventory", .open = onInventory<&InventoryPage::openEdibleOilMillDialog>,
     .fill = dispatchThreePlantBatches<EdibleOilMillBatch, &AgroVault::verifyPeroxideAndInvoiceOilMill, &oilMillShotBatch>, .rows = 3,
     .launchTitle = "Cold-Press Edible Oil Mill & Peroxide-Value QC Gate (<=10 meq/kg) (OIL-MIL)", .module = "OIL-MIL"},
    {.name = "industry-oil-mill-dispatched", .page = "inventory", .open = onInventory<&InventoryPage::openEdibleOilMillDialog>,
     .fill = dispatchThreePlantBatches<EdibleOilMillBatch, &AgroVault::verifyPeroxideAndInvoiceOilMill, &oilMillShotBatch>, .rows = 4,
     .act = afterSuccessByTitle},
    {.name = "industry-oil-mill-refused", .page = "inventory", .open = onInventory<&InventoryPage::openEdibleOilMillDialog>,
     .fill = dispatchThreePlantBatches<EdibleOilMillBatch, &AgroVault::verifyPeroxideAndInvoiceOilMill, &oilMillShotBatch>, .rows = 3, .act = afterRefusal},
};

} // namespace zuvenika::test::shots
