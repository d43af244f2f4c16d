#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/HotDipGalvanizingBatch.h"

namespace zuvenika::test::shots {

inline void galvanizingShotBatch(HotDipGalvanizingBatch& b, int i)
{
    b.steel_fabricator_client = QString::fromUtf8(kPlantShotClients[i]);
    b.metric_tonnes_coated = 18.5 + 10 * i;
    b.zinc_coating_microns = i < 2 ? 96 + 8 * i : 72;
    b.iso1461_qc_cert_ref = QStringLiteral("ISO1461-GLV-QC-2026-%1").arg(731 + i);
}

inline const Shot kHotDipGalvanizingRegisterShots[] = {
    {.name = "industry-galvanizing", .page = "inventory", .open = onInventory<&InventoryPage::openHotDipGalvanizingDialog>,
     .fill = dispatchThreePlantBatches<HotDipGalvanizingBatch, &ConstructionVault::verifyMicronsAndInvoiceGalvanizing, &galvanizingShotBatch>, .rows = 3,
     .launchTitle = "Hot-Dip Galvanizing & Powder-Coating ISO-1461 Micron QC Gate (>=85um) (GLV-CTN)", .module = "GLV-CTN"},
    {.name = "industry-galvanizing-dispatched", .page = "inventory", .open = onInventory<&InventoryPage::openHotDipGalvanizingDialog>,
     .fill = dispatchThreePlantBatches<HotDipGalvanizingBatch, &ConstructionVault::verifyMicronsAndInvoiceGalvanizing, &galvanizingShotBatch>, .rows = 4,
     .act = afterSuccessByTitle},
    {.name = "industry-galvanizing-refused", .page = "inventory", .open = onInventory<&InventoryPage::openHotDipGalvanizingDialog>,
     .fill = dispatchThreePlantBatches<HotDipGalvanizingBatch, &ConstructionVault::verifyMicronsAndInvoiceGalvanizing, &galvanizingShotBatch>, .rows = 3, .act = afterRefusal},
};

} // namespace zuvenika::test::shots
