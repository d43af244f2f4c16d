#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/ChurchNgoDonorLedgerEntry.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika::test {

inline const BuiltDialog kChurchNgoDonorLedgerDeskCases[] = {
    // The card under its guide banner, at a starting size; every gift is at least 100, so only an
    // empty donor is refused.
    {.code = "CHR-DNR", .open = [](IndustryPages& p) { p.pos->openChurchNgoDonorLedgerDialog(); },
     .title = "Church, Mosque & NGO Tithes, Project Pledges & Tax-Exempt Donor Ledger (CHR-DNR)", .size = {1040, 600},
     .headers = {"Donor #", "Donor & Fund Designation", "Fulfillment", "Amount Given", "Tax-Exempt Receipt"},
     .familyPrefix = "church_ngo_donor_entries_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getChurchNgoDonorEntries, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Donor Receipt \u2014 ", .numberPrefix = "CHR-DNR-",
     .doneDetail = "Tax-Exempt RCP-", .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3,
     .heading = "Church, Mosque & NGO Tithes, Project Pledges & Donor Ledger", .banner = true, .starting = true},
};

} // namespace zuvenika::test
