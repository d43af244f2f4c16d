// The building IPC member on the real documents page: its rows of the cases it shares
// (ContractRegisterCases.h), then its own.
#include "../ContractRegisterCases.h"
#include "store/VaultFaces.h"
#include "store/families/industry/construction/ConstructionVault.h"

// Q_OBJECT is needed here because the class adds test slots of its own, which Qt Test finds
// through the meta-object.
class TstBuildingIpc : public ContractRegisterCases
{
    Q_OBJECT

public:
    TstBuildingIpc() { select(int(CqcdIpc)); }

private slots:
    // The release asks for the completion certificate, its one field empty and OK enabled only once
    // it holds text; the certificate entered is the one the retention invoice names. A retention
    // released since the fill is refused with the store's text, the row keeping its button.
    void theRetentionIsReleasedOnTheCertificateEntered_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("releasedBehind");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("invoiced"); // 0: nothing posted, the page left alone
        // The number behind %inv exists only after the release, so the expected toast carries a
        // placeholder that the test fills in later.
        QTest::newRow("released") << "  PC-CERT-0091 " << false
                                  << QStringList{"DLP Retention Released", "Retention Invoice %inv"}
                                  << "\u2713 Released" << 260000.0;
        // Three spaces trim to nothing, so OK stays disabled, the prompt is left by Escape, and
        // the retention stays held without a toast.
        QTest::newRow("blank certificate") << "   " << false << QStringList() << "Held (DLP)" << 0.0;
        // Nothing is asked: the record changed, and the row shows the release made elsewhere.
        QTest::newRow("released elsewhere since the fill")
            << "PC-CERT-0091" << true << recordChangedToast() << "\u2713 Released" << 0.0;
    }
    void theRetentionIsReleasedOnTheCertificateEntered()
    {
        QFETCH(QString, answer);
        QFETCH(bool, releasedBehind);
        QFETCH(QStringList, toast);
        QFETCH(QString, status);
        QFETCH(double, invoiced);
        DocumentsFixture f;
        QVERIFY(f.open());
        // The same trimming rule predicts the OK button: "  PC-CERT-0091 " is accepted, "   " is
        // not.
        const bool accepted = !answer.trimmed().isEmpty();
        // Declared outside the dialog callback because the posted invoice is looked up after the
        // dialog is done.
        QString invoice;
        cqcdOpen(f, CqcdIpc, [&](QDialog* d, QTableView* t) {
            cqcdCertify(d, QStringLiteral("Kilimani Towers Ltd"));
            f.a().settle(); // the certificate's own refresh of the page
            QCOMPARE(rowCount(t), 1);
            const QString id =
                faceOf<ConstructionVault>(f.whole()).getBuildingContractorIpcs(DocumentsFixture::kTenant).at(0).id;
            // Releasing straight through the store comes after the table was filled, so the row
            // still offers a button for a retention that is already gone.
            if (releasedBehind)
                QVERIFY(faceOf<ConstructionVault>(f.whole()).releaseDlpRetentionAndBill(
                    DocumentsFixture::kTenant, id, QStringLiteral("PC-ELSEWHERE-1"), nullptr, nullptr));
            // Taken after any release made behind the dialog, so a later difference can come only
            // from the button press.
            const QString before = cqcdStored(f, CqcdIpc);
            bool asked = false;
            // The answer is set up before the press that opens the prompt. A failed check in here
            // leaves only this callback, not the test.
            answerFormPrompt(d, [&](RegisterFormDialog* prompt) {
                asked = true;
                QCOMPARE(prompt->windowTitle(), QStringLiteral("Release DLP Ret \u2014 BLD-IPC-0001"));
                QCOMPARE(cqcdPromptLabels(prompt), QStringList{"Completion certificate ref:"});
                const QList<QLineEdit*> edits = cqcdPromptEdits(prompt);
                // The count is checked first because edits[0] on an empty list would be out of
                // range.
                QCOMPARE(edits.size(), 1);
                QCOMPARE(edits[0]->text(), QString());
                QVERIFY(!prompt->okButton()->isEnabled());
                QTest::keyClicks(edits[0], answer);
                QCOMPARE(prompt->okButton()->isEnabled(), accepted);
                leavePrompt(prompt, accepted ? PromptExit::Ok : PromptExit::Escape);
            });
            cqcdStoreBehind(f);
            // Drops the toasts left by the certificate, so the texts compared below belong to the
            // release alone.
            clearToastsOn(d->window());
            QVERIFY(pressRowButton(t, 0, kCqcdReleaseColumn, kCqcdRelease, false));
            QCoreApplication::processEvents();
            // A release made elsewhere must be noticed before the prompt opens, so asked stays
            // false in that row.
            QCOMPARE(asked, !releasedBehind);
            // Read again after the press, since the invoice number is written to the record by the
            // release.
            const BuildingContractorIpcCert ipc =
                faceOf<ConstructionVault>(f.whole()).getBuildingContractorIpcs(DocumentsFixture::kTenant).at(0);
            invoice = invoiced > 0 ? ipc.retention_release_invoice_doc : QString();
            // replaceInStrings changes its list in place, so it works on a copy; a toast without
            // %inv passes through unchanged.
            QCOMPARE(toastTextsOn(d->window()), QStringList(toast).replaceInStrings(QStringLiteral("%inv"), invoice));
            // The blank certificate raises no toast, so there is no newest one to judge. Otherwise
            // it is a warning exactly when nothing was invoiced.
            if (!toast.isEmpty())
                QCOMPARE(newestToastIsWarningOn(d->window()), invoiced == 0);
            QCOMPARE(cellText(t, 0, 4), status);
            // The column has three outcomes: the invoice number after a release here, no button
            // after a release elsewhere, and the button still in place after a cancelled prompt.
            if (invoiced > 0)
                QCOMPARE(cellText(t, 0, kCqcdReleaseColumn), QStringLiteral("\u2713 ") + invoice);
            else
                QCOMPARE(rowButtonTexts(t, 0, kCqcdReleaseColumn, false),
                         releasedBehind ? QStringList() : QStringList{kCqcdRelease});
            QCOMPARE(cqcdPageRefreshed(f), invoiced > 0);
            // A cancelled or refused release must leave the stored certificates exactly as they
            // were before the press.
            if (invoiced == 0)
                QCOMPARE(cqcdStored(f, CqcdIpc), before);
        });
        // The invoice must be owed for the full 260,000 and carry the trimmed certificate
        // reference in its notes.
        if (invoiced > 0) {
            FinancialDocument doc;
            QVERIFY(cqcdOwed(f, invoice, invoiced, &doc));
            QVERIFY(doc.notes.contains(answer.trimmed()));
        }
    }
    // Each row's button releases its own certificate after a newer one pushed it down the table.
    void aReleaseActsOnItsOwnRowAfterANewerOne()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        cqcdOpen(f, CqcdIpc, [&](QDialog* d, QTableView* t) {
            cqcdCertify(d, QStringLiteral("Kilimani Towers Ltd"));
            QCOMPARE(rowCount(t), 1);
            // The newer certificate takes row 0 and moves Kilimani Towers to row 1, so a button
            // still bound to its old position would release the wrong one.
            cqcdCertify(d, QStringLiteral("Upper Hill Plaza"));
            QCOMPARE(rowCount(t), 2);
            answerFormPrompt(d, [&](RegisterFormDialog* prompt) {
                QTest::keyClicks(cqcdPromptEdits(prompt).value(0), QStringLiteral("PC-CERT-0091"));
                leavePrompt(prompt, PromptExit::Ok);
            });
            QVERIFY(pressRowButton(t, 1, kCqcdReleaseColumn, kCqcdRelease, false));
            QCoreApplication::processEvents();
            // Both rows are checked, because a release of the wrong certificate would show only in
            // the row that was not pressed.
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("Held (DLP)"));
            QCOMPARE(cellText(t, 1, 4), QStringLiteral("\u2713 Released"));
        });
        const std::vector<BuildingContractorIpcCert> ipcs =
            faceOf<ConstructionVault>(f.whole()).getBuildingContractorIpcs(DocumentsFixture::kTenant);
        // Pins the store's newest-first order before the statuses are read by index; otherwise
        // they could be matched to the wrong client.
        QCOMPARE(ipcs.at(0).client_employer_name, QStringLiteral("Upper Hill Plaza"));
        QCOMPARE(ipcs.at(0).status, QStringLiteral("ipc_billed_retention_held"));
        QCOMPARE(ipcs.at(1).status, QStringLiteral("retention_released"));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
ZUVENIKA_TEST_MAIN(TstBuildingIpc)
#include "tst_buildingipc.moc"
