#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/AuctionConsignmentLot.h"

namespace zuvenika::test::shots {

// Three lots: one knocked down, one open at the default reserve, one open at a high reserve.
inline void catalogueThreeAuctionShotLots(VaultDatabase& db)
{
    const char* sellers[] = {"Nyeri Livestock Traders", "Salvage Yard Mlolongo", "Kajiado Ranchers Co-op"};
    const char* lots[] = {"Boran Bull Lot (6 head)", "Toyota Hilux 2016 \u00B7 Salvage", "Dorper Rams Lot (20 head)"};
    for (int i = 0; i < 3; ++i) {
        AuctionConsignmentLot l;
        l.consignor_seller_name = QString::fromUtf8(sellers[i]);
        l.lot_description = QString::fromUtf8(lots[i]);
        l.reserve_price_floor = i == 1 ? 1250000 : 500000;
        QVERIFY(faceOf<AgroVault>(db).registerAuctionConsignmentLot(WindowFixture::kTenantId, l, nullptr));
        if (i == 0)
            QVERIFY(faceOf<AgroVault>(db).knockDownHammerAndSettleLot(WindowFixture::kTenantId, l.id, QStringLiteral("Kamau Bidder"), 575000,
                                                   QStringLiteral("M-Pesa")));
    }
}

inline const Shot kAuctionLotsRegisterShots[] = {
    {.name = "industry-auction-lots", .page = "documents",
     .open = onDocuments<&DocumentsPage::openAuctionHammerDeskDialog>, .fill = catalogueThreeAuctionShotLots, .rows = 3,
     .launchTitle = "Auction House, Livestock Mart & Salvage Hammer Commission Desk (AUC-LOT)", .module = "AUC-LOT"},
};

} // namespace zuvenika::test::shots
