#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/CashInTransitBagManifest.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika::test {

inline const BuiltDialog kCashInTransitRegisterCases[] = {
    // The seal and the crew lead are typed for each bag and emptied with the branch; the vault's
    // officer and count are asked for at the row.
    {.code = "CIT-BAG", .open = [](IndustryPages& p) { p.documents->openCashInTransitManifestsDialog(); },
     .title = "Cash-in-Transit (CIT) Sealed Vault Bag Manifest & Dual-Custody Gate (CIT-BAG)", .size = {980, 600},
     .headers = {"Manifest #", "Client & Seal #", "Declared Cash", "Tariff", "Custody Status", "Action"},
     .familyPrefix = "cit_bag_manifests_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getCashInTransitBagManifests, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("SEAL-KE-10422"));
         inputs<QLineEdit>(d)[2]->setText(QStringLiteral("Sgt. Harness Otieno"));
     },
     .doneTitle = "Sealed Bag Dispatched \u2014 ", .numberPrefix = "CIT-BAG-", .doneDetail = "SEAL-KE-10422",
     .blockedTitle = "CIT Dispatch Blocked",
     .blockedText = "Enter client branch, tamper seal #, armored crew lead, declared cash, and service tariff.",
     .moneyColumn = 2, .clientJoin = " (", .rowColumn = 5, .rowButton = "Vault Verify & Bill", .rowPainted = true,
     .clearedInputs = {1, 2}, .rowEvidence = {"Vault Officer Wanjiru", "2500000"}},
};

} // namespace zuvenika::test
