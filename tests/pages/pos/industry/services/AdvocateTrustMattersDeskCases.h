#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/services/AdvocateClientTrustMatter.h"
#include "store/families/industry/services/ServicesVault.h"

namespace zuvenika::test {

inline const BuiltDialog kAdvocateTrustMattersDeskCases[] = {
    {.code = "LAW-TRN", .open = [](IndustryPages& p) { p.pos->openAdvocateTrustMattersDialog(); },
     .title = "Law Firm Advocate Client Escrow Trust Account & LSK Scale Fee Note Desk (LAW-TRN)", .size = {1020, 600},
     .headers = {"Matter #", "Client Matter & Advocate PC", "Fee Note + Disb", "Trust Bal Rem", "Invoice"},
     .familyPrefix = "advocate_client_trust_matters_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getAdvocateTrustMatters, db, t); },
     // The advocate and certificate by their hint: they start empty.
     .passing = [](QDialog* d) {
         inputShowing(d, "Adv. W. Chepkoech \u00B7 LSK/2026/04718")
             ->setText(QStringLiteral("Adv. H. Tester \u00B7 LSK/2026/00001"));
     },
     .doneTitle = "Legal Fee Note Billed \u2014 ", .numberPrefix = "LAW-TRN-", .doneDetail = "Invoice INV-",
     .blockedTitle = "LSK Gate Blocked",
     .blockedText = "Advocate Practice Gate Blocked: Active LSK Practicing Certificate reference is mandatory before "
                    "issuing legal fee notes.",
     .moneyColumn = 2},
};

} // namespace zuvenika::test
