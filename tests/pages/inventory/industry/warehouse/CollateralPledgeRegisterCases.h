/*
 * Describes the pawn pledge dialog as data: how to open it, which entry makes it storable, what a
 * success or a refusal says, and which row button is pressed with which answer.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/warehouse/CollateralPledgeTicket.h"
#include "store/families/industry/warehouse/WarehouseVault.h"

namespace zuvenika::test {

// Columns count from 0: money is read from 3 (principal and fee), 2 (the collateral) stretches and
// 5 holds the Redeem button. Designated initializers must keep the order in which BuiltDialog
// declares its members.
inline const BuiltDialog kCollateralPledgeRegisterCases[] = {
    {.code = "PWN-PLG", .open = [](IndustryPages& p) { p.inventory->openCollateralPledgesDialog(); },
     .title = "Pawnshop / Collateralized Micro-Pledge & Buy-Back Custody Vault (PWN-PLG)", .size = {1020, 660},
     .headers = {"Ticket #", "Pledgor & ID", "Pledged Collateral", "Principal + Custody Fee", "Status", "Vault Action"},
     .familyPrefix = "collateral_pledge_tickets_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&WarehouseVault::getCollateralPledgeTickets, db, t); },
     .passing = [](QDialog* d) {
         // Found by the text it shows, so rewording that hint in the dialog breaks this lookup.
         inputShowing(d, "Collateral Item (e.g. ThinkPad T14 / 18K Gold Chain)")->setText(QStringLiteral("Harness Laptop"));
     },
     .doneTitle = "Pledge Issued \u2014 ", .numberPrefix = "PWN-PLG-", .doneDetail = "Booked GL 1350 (JRN",
     .blockedTitle = "Pledge Blocked", .blockedText = "Enter pledgor name and pledged collateral description.",
     .moneyColumn = 3, .heading = "Collateralized Micro-Pledge Advances (GL 1350)", .clientJoin = "",
     .rowHeight = 44, .stretched = 2, .iconless = true, .rowColumn = 5, .rowButton = "Redeem", .rowAnswers = {"Cash"},
     .rowPainted = true, .clearedInputs = {1, 2, 3}},
};

} // namespace zuvenika::test
