#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/LandSubdivisionPlotSale.h"

namespace zuvenika::test::shots {

// Three plots: one transferred, one paying, one booked without a deposit.
inline void bookThreeLandShotPlots(VaultDatabase& db)
{
    const char* buyers[] = {"Jane Wambui ID 22334455", "Peter Otieno ID 30112233", "Amina Hassan ID 28776655"};
    for (int i = 0; i < 3; ++i) {
        LandSubdivisionPlotSale s;
        s.buyer_full_name_and_id = QString::fromUtf8(buyers[i]);
        s.project_and_plot_beacon_ref = QStringLiteral("Konza Phase 3 \u00B7 Plot %1 (50x100ft)").arg(42 + i);
        s.amount_paid_to_date = i == 2 ? 0 : 350000;
        QVERIFY(faceOf<ConstructionVault>(db).openLandPlotSaleAndReceiptDeposit(WindowFixture::kTenantId, s, QStringLiteral("Bank Transfer")));
        if (i == 0)
            QVERIFY(faceOf<ConstructionVault>(db).recordPlotInstallmentOrTransferTitleDeed(WindowFixture::kTenantId, s.id, 500000,
                                                                QStringLiteral("SRV-BCN-77"), QStringLiteral("DEED-0007"),
                                                                true, QStringLiteral("Bank Transfer")));
    }
}

// The newest plot's transfer prompt over the register, saved as it opens and once filled, then left.
inline void landPlotTransferPromptShown(QDialog* d)
{
    answerWhen<QDialog>([](QDialog* prompt) {
        // Under a real display the screen holds the prompt only once it is drawn.
        QVERIFY(QTest::qWaitForWindowExposed(prompt));
        QTest::qWait(50);
        QVERIFY(saveShotIfAsked(grabAsShown(prompt), QStringLiteral("industry-land-plots-transfer-prompt-open.png")));
        const QList<QLineEdit*> edits = prompt->findChildren<QLineEdit*>();
        QCOMPARE(edits.size(), 2);
        edits[0]->setText(QStringLiteral("SRV-BCN-2026-0417"));
        edits[1]->setText(QStringLiteral("KJD/KONZA/PH3/1147"));
        QTest::qWait(50);
        QVERIFY(saveShotIfAsked(grabAsShown(prompt), QStringLiteral("industry-land-plots-transfer-prompt-filled.png")));
        prompt->reject();
    });
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Pay Bal & Transfer"), true);
}

inline const Shot kLandPlotsRegisterShots[] = {
    // An industry register with no records, under the longest title of its list.
    {.name = "standin-land-plots", .page = "documents", .open = onDocuments<&DocumentsPage::openLandPlotSalesDialog>,
     .fill = [](VaultDatabase&) {}},
    {.name = "industry-land-plots", .page = "documents",
     .open = onDocuments<&DocumentsPage::openLandPlotSalesDialog>, .fill = bookThreeLandShotPlots, .rows = 3,
     .launchTitle = "Real Estate Land Subdivision Plot Installments, Survey Title-Deed Gate & Stamp Duty (LND-PLT)",
     .module = "LND-PLT"},
    {.name = "industry-land-plots-transfer-prompt", .page = "documents",
     .open = onDocuments<&DocumentsPage::openLandPlotSalesDialog>, .fill = bookThreeLandShotPlots, .rows = 3,
     .act = landPlotTransferPromptShown},
};

} // namespace zuvenika::test::shots
