#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/AuctionConsignmentLot.h"
namespace zuvenika {
// Consigned lots catalogued at their reserve, knocked down row by row to the bidder and price the
// auctioneer enters, the house commission receipted.
extern const industry::DialogSpec<AuctionConsignmentLot>& kAuctionLotsRegister;
} // namespace zuvenika
