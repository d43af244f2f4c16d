#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/TeaFactoryAuctionLot.h"

namespace zuvenika::test {

inline const BuiltDialog kTeaFactoryAuctionRegisterCases[] = {
    {.code = "TEA-FCT", .open = [](IndustryPages& p) { p.inventory->openTeaFactoryAuctionDialog(); },
     .title = "Commercial Tea Factory Mombasa Auction Grading & Moisture Gate (<=3.5%) (TEA-FCT)", .size = {1040, 600},
     .headers = {"Lot #", "Broker & CTC Tea Grade", "Moisture", "Auction + Tasting Fee", "Invoice #"},
     .familyPrefix = "tea_factory_auction_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getTeaFactoryAuctionLots, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("EATTA-MSA-BP1-2026-714"));
         catchFlowerReading(d, "% H2O", 2.9);
     },
     .doneTitle = "Tea Lot Dispatched \u2014 ", .numberPrefix = "TEA-FCT-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Moisture; nothing was saved.", .moneyColumn = 3},
};

} // namespace zuvenika::test
