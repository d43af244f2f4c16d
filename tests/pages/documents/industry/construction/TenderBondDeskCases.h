/*
 * Describes the bond register as one table row, tying the opener and the stored-bond count to the
 * headers, toast texts and row button that a registration should show.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/TenderBondGuaranteeRecord.h"

namespace zuvenika::test {

// Nothing beyond the form's defaults is filled by passing, and both blocked texts are null because
// this row names no refusal. Counting from 0, moneyColumn 3 is "Guarantee & Margin", rowColumn 5
// is "Status / Release", and clearedInputs {1} is the tender reference.
inline const BuiltDialog kTenderBondDeskCases[] = {
    {.code = "TND-BND", .open = [](IndustryPages& p) { p.documents->openTenderBondGuaranteesDialog(); },
     .title = "Tender / Bid Bonds, Performance Guarantees & Bank BG Expiry Register (TND-BND)", .size = {960, 630},
     .headers = {"Bond #", "Procuring Entity & Tender", "Issuing Bank", "Guarantee & Margin", "Expiry",
                 "Status / Release"},
     .familyPrefix = "tender_bond_guarantees_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getTenderBondGuarantees, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Tender Bond Logged \u2014 ", .numberPrefix = "TND-BND-", .doneDetail = "Harness Client Ltd",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3,
     .heading = "Bid Security Bonds, Performance Guarantees (BG), Cash Margin Collateral & Release Alerts",
     .clientJoin = "", .rowHeight = 48, .rowColumn = 5, .rowButton = "Release BG", .rowPainted = true,
     .clearedInputs = {1}},
};

} // namespace zuvenika::test
