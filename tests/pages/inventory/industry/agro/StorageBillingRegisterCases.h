/*
 * Supplies the WHS-STR row, which follows a storage lot from intake to its release and invoicing
 * through a button in the table.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/ThirdPartyPalletStorageLot.h"

namespace zuvenika::test {

// The commodity is the second line edit, and clearedInputs names the same index 1: filled, the
// intake passes; emptied, it meets the blocked text that asks for a stored commodity. Column 4,
// Action, holds the Release & Invoice button, whose prompt is answered with 30, while the amount
// stands in column 3, Accrued Total.
inline const BuiltDialog kStorageBillingRegisterCases[] = {
    {.code = "WHS-STR", .open = [](IndustryPages& p) { p.inventory->openThirdPartyStorageBillingDialog(); },
     .title = "Cold-Storage / Grain Warehouse Third-Party Pallet Space Billing (WHS-STR)", .size = {1000, 620},
     .headers = {"Lot #", "Depositor & Commodity", "Units \u00D7 Days", "Accrued Total", "Action"},
     .familyPrefix = "third_party_storage_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getThirdPartyStorageLots, db, t); },
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Export Hass Avocados")); },
     .doneTitle = "Storage Lot Intaken \u2014 ", .numberPrefix = "WHS-STR-", .doneDetail = "Harness Client Ltd",
     .blockedTitle = "Storage Intake Blocked",
     .blockedText = "Enter depositor client name, stored commodity, and pallet/bag count.",
     .moneyColumn = 3,
     .heading = "Depositor Pallets/Bags \u00D7 Days \u00D7 Daily Rate + Forklift In/Out Handling Invoice Billing",
     .clientJoin = " \u2014 ", .rowHeight = 44, .iconless = true, .rowColumn = 4, .rowButton = "Release & Invoice",
     .rowAnswers = {"30"}, .rowPainted = true, .clearedInputs = {1}},
};

} // namespace zuvenika::test
