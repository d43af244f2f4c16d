#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kAuctionConsignmentLotCataloguedOpen[] = "catalogued_open";
inline constexpr char kAuctionConsignmentLotSoldHammerSettled[] = "sold_hammer_settled";

// A consignor's lot catalogued with its reserve, knocked down once at a hammer price that reaches
// it: the buyer's premium and the seller's commission receipted, the seller's net payout referenced.
#define ZUVENIKA_AUCTION_CONSIGNMENT_LOT(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, lot_number) /* "AUC-LOT-0001" */ \
    F(Text, consignor_seller_name) \
    F(Text, lot_description, "Commercial Salvage / Livestock Lot") \
    F(Number, reserve_price_floor, 500000) \
    F(Text, winning_bidder_name) \
    F(Number, hammer_price) \
    F(Number, buyers_premium_percent, 10) \
    F(Number, seller_commission_percent, 5) \
    F(Text, commission_receipt_doc) \
    F(Text, seller_net_payout_ref) /* "AUC-PAY-" and the lot number */ \
    F(Text, status, kAuctionConsignmentLotCataloguedOpen) /* or "sold_hammer_settled" */ \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(AuctionConsignmentLot, auctionConsignmentLotFromJson, auctionConsignmentLotToJson,
                       ZUVENIKA_AUCTION_CONSIGNMENT_LOT, kAuctionConsignmentLots, kAuctionLotPolicy);

} // namespace zuvenika
