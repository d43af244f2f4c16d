#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/transport/CashInTransitBagManifest.h"

namespace zuvenika::test::shots {

// Three bags: billed at the vault, flagged for a short count, and still in transit.
inline void dispatchThreeCitBags(VaultDatabase& db)
{
    const char* branches[] = {"Naivas Westlands", "Quickmart Kilimani", "Equity Bank Moi Avenue"};
    for (int i = 0; i < 3; ++i) {
        CashInTransitBagManifest b;
        b.client_branch_name = QString::fromUtf8(branches[i]);
        b.tamper_seal_serial = QStringLiteral("SEAL-KE-1042%1").arg(i);
        b.custodian_crew_lead = QStringLiteral("Sgt. Otieno");
        QVERIFY(faceOf<TransportVault>(db).dispatchCashInTransitBag(WindowFixture::kTenantId, b, nullptr));
        if (i < 2)
            faceOf<TransportVault>(db).verifyDualCustodyVaultBagAndBill(WindowFixture::kTenantId, b.id, QStringLiteral("Vault Officer Wanjiru"),
                                                i ? 2499000 : 2500000, false, nullptr, nullptr);
    }
}

// The bag's vault count prompt over the register, saved as it opens, then left.
inline void citVaultCountPromptShown(QDialog* d)
{
    answerWhen<QDialog>([](QDialog* prompt) {
        QVERIFY(saveShotIfAsked(grabAsShown(prompt), QStringLiteral("industry-cit-bags-count-prompt-open.png")));
        QVERIFY(!prompt->findChild<QLineEdit*>()->text().size());
        prompt->reject();
    });
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Vault Verify & Bill"), true);
}

inline const Shot kCashInTransitRegisterShots[] = {
    {.name = "industry-cit-bags", .page = "documents",
     .open = onDocuments<&DocumentsPage::openCashInTransitManifestsDialog>, .fill = dispatchThreeCitBags, .rows = 3,
     .launchTitle = "Cash-in-Transit (CIT) Sealed Vault Bag Manifest & Dual-Custody Gate (CIT-BAG)",
     .module = "CIT-BAG"},
    {.name = "industry-cit-bags-count-prompt", .page = "documents",
     .open = onDocuments<&DocumentsPage::openCashInTransitManifestsDialog>, .fill = dispatchThreeCitBags, .rows = 3,
     .act = citVaultCountPromptShown},
    {.name = "industry-cit-bags-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openCashInTransitManifestsDialog>, .fill = dispatchThreeCitBags, .rows = 3,
     .act = afterRefusal},
};

} // namespace zuvenika::test::shots
