#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/services/FranchiseRoyaltyContract.h"
#include "store/families/industry/services/ServicesVault.h"

namespace zuvenika::test {

inline const BuiltDialog kFranchiseRoyaltyDeskCases[] = {
    // The enrolment is the form's action; the month's run beside it has tests of its own. Nothing
    // the franchise form can take is refused.
    {.code = "FRN-ROY", .open = [](IndustryPages& p) { p.documents->openFranchiseRoyaltyDeskDialog(); },
     .title = "Multi-Branch Franchise Royalty % & Brand Marketing Levy Desk (FRN-ROY)", .size = {980, 600},
     .headers = {"Contract #", "Franchisee Branch", "Gross Sales \u00B7 Rates", "Monthly Royalty + Levy", "Last Billed"},
     .familyPrefix = "franchise_royalty_contracts_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getFranchiseRoyaltyContracts, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Franchisee Enrolled \u2014 ", .numberPrefix = "FRN-ROY-", .doneDetail = "Harness Client Ltd",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 2, .clientJoin = ""},
};

} // namespace zuvenika::test
