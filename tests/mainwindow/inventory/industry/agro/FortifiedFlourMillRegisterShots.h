#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/FortifiedFlourMillBatch.h"

namespace zuvenika::test::shots {

inline void flourShotBatch(FortifiedFlourMillBatch& b, int i)
{
    b.wholesale_chain_or_distributor = QString::fromUtf8(kPlantShotClients[i]);
    b.metric_tonnes_milled = 25 + 15 * i;
    b.vitamin_a_and_iron_assay_passed = i < 2;
    b.kebs_fortification_lot_ref = QStringLiteral("KEBS-FRT-VITA-2026-%1").arg(339 + i);
}

inline const Shot kFortifiedFlourMillRegisterShots[] = {
    {.name = "industry-flour-mill", .page = "inventory", .open = onInventory<&InventoryPage::openFortifiedFlourMillDialog>,
     .fill = dispatchThreePlantBatches<FortifiedFlourMillBatch, &AgroVault::verifyFortificationAndInvoiceFlour, &flourShotBatch>, .rows = 3,
     .launchTitle = "Fortified Flour & Biscuit Mill KEBS Vitamin-A Assay Gate (FRT-FLR)", .module = "FRT-FLR"},
    {.name = "industry-flour-mill-dispatched", .page = "inventory", .open = onInventory<&InventoryPage::openFortifiedFlourMillDialog>,
     .fill = dispatchThreePlantBatches<FortifiedFlourMillBatch, &AgroVault::verifyFortificationAndInvoiceFlour, &flourShotBatch>, .rows = 4,
     .act = afterSuccessByTitle},
    {.name = "industry-flour-mill-refused", .page = "inventory", .open = onInventory<&InventoryPage::openFortifiedFlourMillDialog>,
     .fill = dispatchThreePlantBatches<FortifiedFlourMillBatch, &AgroVault::verifyFortificationAndInvoiceFlour, &flourShotBatch>, .rows = 3, .act = afterRefusal},
};

} // namespace zuvenika::test::shots
