#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/AuctionConsignmentLot.h"

namespace zuvenika::test {

inline const BuiltDialog kAuctionLotsRegisterCases[] = {
    // A client typed alone catalogues, opens or books: no gate on the form; a description cleared
    // is refused by the store.
    {.code = "AUC-LOT", .open = [](IndustryPages& p) { p.documents->openAuctionHammerDeskDialog(); },
     .title = "Auction House, Livestock Mart & Salvage Hammer Commission Desk (AUC-LOT)", .size = {980, 600},
     .headers = {"Lot #", "Seller & Lot Description", "Reserve Floor", "Hammer Price", "House Commission", "Action"},
     .familyPrefix = "auction_consignment_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getAuctionConsignmentLots, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Lot Catalogued \u2014 ", .numberPrefix = "AUC-LOT-", .doneDetail = "Salvage Pickup / Boran Bull Lot",
     .blockedTitle = "Catalogue Blocked",
     .blockedText = "Enter consignor seller name, lot description, and reserve price floor.", .moneyColumn = 2,
     .refusing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); }},
};

} // namespace zuvenika::test
