/*
 * Describes three bottled water batches and lists three shots of the filling line dialog over
 * them. waterLineShotBatch sets the fields only; dispatchThreePlantBatches receives it and the
 * HealthVault method as template arguments and works on the batches. The stored batches make 3
 * rows, a successful entry makes 4, and a refused one leaves 3.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/BottledWaterFillingBatch.h"

namespace zuvenika::test::shots {

inline void waterLineShotBatch(BottledWaterFillingBatch& b, int i)
{
    b.distributor_or_retail_chain = QString::fromUtf8(kPlantShotClients[i]);
    b.cases_produced = 500 + 750 * i;
    // Batches 0 and 1 are at zero, batch 2 at 4 CFU, which is over the 0-CFU limit in the dialog
    // title. It carries a certificate reference (8814) like the others, so the count is what sets
    // it apart.
    b.coliform_cfu_per_100ml = i < 2 ? 0 : 4;
    b.kebs_batch_lab_cert_ref = QStringLiteral("KEBS-SM-WTR-2026-%1").arg(8812 + i);
}

inline const Shot kBottledWaterLineRegisterShots[] = {
    {.name = "industry-water-line", .page = "inventory", .open = onInventory<&InventoryPage::openBottledWaterLineDialog>,
     .fill = dispatchThreePlantBatches<BottledWaterFillingBatch, &HealthVault::verifyMicrobialZeroAndInvoiceWater, &waterLineShotBatch>, .rows = 3,
     .launchTitle = "Commercial Bottled Water Filling Line & KEBS 0-CFU Microbial Lab Gate (BTL-WTR)", .module = "BTL-WTR"},
    {.name = "industry-water-line-dispatched", .page = "inventory", .open = onInventory<&InventoryPage::openBottledWaterLineDialog>,
     .fill = dispatchThreePlantBatches<BottledWaterFillingBatch, &HealthVault::verifyMicrobialZeroAndInvoiceWater, &waterLineShotBatch>, .rows = 4,
     .act = afterSuccessByTitle},
    {.name = "industry-water-line-refused", .page = "inventory", .open = onInventory<&InventoryPage::openBottledWaterLineDialog>,
     .fill = dispatchThreePlantBatches<BottledWaterFillingBatch, &HealthVault::verifyMicrobialZeroAndInvoiceWater, &waterLineShotBatch>, .rows = 3, .act = afterRefusal},
};

} // namespace zuvenika::test::shots
