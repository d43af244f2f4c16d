#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/AuctionConsignmentLot.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kCatalogueLot)(const QString&, AuctionConsignmentLot&,
                                                  QString*) = &AgroVault::registerAuctionConsignmentLot;
inline bool (VaultDatabase::*const kKnockDown)(const QString&, const QString&, const QString&, double, const QString&,
                                               FinancialDocument*, QString*) = &AgroVault::knockDownHammerAndSettleLot;

inline MemberRows auctionConsignmentLotRows()
{
    MemberRows m;
    m.families = {
        // Opened and then released against a sign-off.
        {"auction_consignment_lots_",
         industryFamilyWithoutDocument(industry::kAuctionLotPolicy,
                                       [](VaultDatabase& db, const QString& tenant, AuctionConsignmentLot& l,
                                          QString* error) { return faceOf<AgroVault>(db).registerAuctionConsignmentLot(tenant, l, error); })},
    };
    m.outsideDefaults = {
        {"auction_consignment_lots_", "lot_description", "Commercial Salvage / Livestock Lot"},
        {"auction_consignment_lots_", "reserve_price_floor", 500000},
        {"auction_consignment_lots_", "hammer_price", 0},
        {"auction_consignment_lots_", "buyers_premium_percent", 10},
        {"auction_consignment_lots_", "seller_commission_percent", 5},
        {"auction_consignment_lots_", "status", "catalogued_open"},
    };
    m.names = named(&auctionConsignmentLotFromJson, &auctionConsignmentLotToJson, &AgroVault::getAuctionConsignmentLots,
                    kCatalogueLot, kKnockDown);
    return m;
}

} // namespace zuvenika::test::conformance
