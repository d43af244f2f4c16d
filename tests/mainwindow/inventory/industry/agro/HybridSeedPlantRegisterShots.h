#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/CertifiedHybridSeedLot.h"

namespace zuvenika::test::shots {

inline void seedShotLot(CertifiedHybridSeedLot& l, int i)
{
    l.agro_dealer_or_coop_buyer = QString::fromUtf8(kPlantShotClients[i]);
    l.packets_dispatched = 2500 + 1500 * i;
    l.germination_rate_percent = i < 2 ? 92.5 - 4 * i : 78;
    l.kephis_lot_cert_tag_ref = QStringLiteral("KEPHIS-SED-LOT-2026-%1").arg(883 + i);
}

inline const Shot kHybridSeedPlantRegisterShots[] = {
    {.name = "industry-seed-lots", .page = "inventory", .open = onInventory<&InventoryPage::openHybridSeedPlantDialog>,
     .fill = dispatchThreePlantBatches<CertifiedHybridSeedLot, &AgroVault::verifyGerminationAndInvoiceSeeds, &seedShotLot>, .rows = 3,
     .launchTitle = "Precision Hybrid Seed Processing & KEPHIS Germination Gate (>=85%) (SED-HYB)", .module = "SED-HYB"},
    {.name = "industry-seed-lots-dispatched", .page = "inventory", .open = onInventory<&InventoryPage::openHybridSeedPlantDialog>,
     .fill = dispatchThreePlantBatches<CertifiedHybridSeedLot, &AgroVault::verifyGerminationAndInvoiceSeeds, &seedShotLot>, .rows = 4,
     .act = afterSuccessByTitle},
    {.name = "industry-seed-lots-refused", .page = "inventory", .open = onInventory<&InventoryPage::openHybridSeedPlantDialog>,
     .fill = dispatchThreePlantBatches<CertifiedHybridSeedLot, &AgroVault::verifyGerminationAndInvoiceSeeds, &seedShotLot>, .rows = 3, .act = afterRefusal},
};

} // namespace zuvenika::test::shots
