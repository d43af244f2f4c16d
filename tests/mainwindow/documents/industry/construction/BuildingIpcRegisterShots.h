#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/BuildingContractorIpcCert.h"

namespace zuvenika::test::shots {

// Three payment certificates: one with its retention released, one held, one with no variations.
inline void certifyThreeContractorShotIpcs(VaultDatabase& db)
{
    const char* employers[] = {"Kilimani Heights Developers", "Upper Hill Plaza Ltd", "Athi River Logistics Park"};
    for (int i = 0; i < 3; ++i) {
        BuildingContractorIpcCert c;
        c.client_employer_name = QString::fromUtf8(employers[i]);
        c.qs_certifier_name_and_reg = QStringLiteral("QS Jane Mwangi \u00B7 BORAQS-2210");
        c.approved_variation_orders = i == 2 ? 0 : 200000;
        QVERIFY(faceOf<ConstructionVault>(db).certifyAndInvoiceBuildingIpc(WindowFixture::kTenantId, c, true, nullptr, nullptr));
        if (i == 0)
            QVERIFY(faceOf<ConstructionVault>(db).releaseDlpRetentionAndBill(WindowFixture::kTenantId, c.id, QStringLiteral("PC-CERT-0091"),
                                                  nullptr, nullptr));
    }
}

// The newest held certificate's release prompt over the register, saved as it opens and once
// filled, then left.
inline void buildingIpcReleasePromptShown(QDialog* d)
{
    answerWhen<QDialog>([](QDialog* prompt) {
        QVERIFY(saveShotIfAsked(grabAsShown(prompt), QStringLiteral("industry-building-ipcs-release-prompt-open.png")));
        const QList<QLineEdit*> edits = prompt->findChildren<QLineEdit*>();
        QCOMPARE(edits.size(), 1);
        edits[0]->setText(QStringLiteral("PC-CERT-2027-0114"));
        QVERIFY(saveShotIfAsked(grabAsShown(prompt), QStringLiteral("industry-building-ipcs-release-prompt-filled.png")));
        prompt->reject();
    });
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Release DLP Ret"), false);
}

inline const Shot kBuildingIpcRegisterShots[] = {
    {.name = "industry-building-ipcs", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBuildingContractorIpcDialog>, .fill = certifyThreeContractorShotIpcs,
     .rows = 3,
     .launchTitle = "Civil & Building Contractor QS Interim Payment Certificate (IPC) & Retention Desk (BLD-IPC)",
     .module = "BLD-IPC"},
    {.name = "industry-building-ipcs-release-prompt", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBuildingContractorIpcDialog>, .fill = certifyThreeContractorShotIpcs,
     .rows = 3, .act = buildingIpcReleasePromptShown},
};

} // namespace zuvenika::test::shots
