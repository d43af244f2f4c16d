// The sale screen's desk "Pediatric Speech, Occupational & ABA Therapy IEP Plan & Co-Pay Split
// (THR-IEP)" on the real page and store; the steps its cases share with the desks tested beside it
// are in ../EvidenceGateDeskCases.h.
#include "../EvidenceGateDeskCases.h"
#include "TestRegistry.h"
#include "store/VaultFaces.h"
#include "store/families/industry/health/HealthVault.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::evidence_gate_cases {

class TstPediatricTherapyIep : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theEvidenceStartsUnset_data()
    {
        evidence_gate_cases::theEvidenceStartsUnset_columns();
        QTest::newRow("THR-IEP milestone note") << int(ThrIepDesk) << QStringList();
    }
    void theEvidenceStartsUnset() { evidence_gate_cases::theEvidenceStartsUnset(); }

    void refusalsChangeNothing_data()
    {
        evidence_gate_cases::refusalsChangeNothing_columns();
        QTest::newRow("THR-IEP without a child")
            << int(ThrIepDesk) << "   " << "" << -1
            << QStringList{"IEP Enrollment Blocked", "Enter child/therapy track and valid IEP session rate."};
    }
    void refusalsChangeNothing() { evidence_gate_cases::refusalsChangeNothing(); }

    // A plan's price (the sessions at the record's 4,000) split by the cover: the co-pay receipted
    // only above nothing, the insurer's share claimed only above nothing, the toast naming both,
    // the row with no session logged yet; a tenant without a currency in KES, another in its own.
    void anIepPlanSplitsItsPrice_data()
    {
        QTest::addColumn<double>("sessions");
        QTest::addColumn<double>("cover");
        QTest::addColumn<QString>("currency"); // the tenant's base currency
        QTest::addColumn<QString>("split");
        QTest::addColumn<QString>("count");
        QTest::addColumn<double>("copay");     // 0: no receipt
        QTest::addColumn<double>("claimed");   // 0: no claim invoice
        QTest::newRow("twelve at 75 %") << 12.0 << 75.0 << "KES" << "Co-Pay KES 12,000 \u00B7 Ins 36,000" << "0/12"
                                        << 12000.0 << 36000.0;
        QTest::newRow("the whole plan covered") << 12.0 << 100.0 << "KES" << "Co-Pay KES 0 \u00B7 Ins 48,000" << "0/12"
                                                << 0.0 << 48000.0;
        QTest::newRow("no cover") << 12.0 << 0.0 << "KES" << "Co-Pay KES 48,000 \u00B7 Ins 0" << "0/12" << 48000.0
                                  << 0.0;
        QTest::newRow("one session") << 1.0 << 75.0 << "KES" << "Co-Pay KES 1,000 \u00B7 Ins 3,000" << "0/1"
                                     << 1000.0 << 3000.0;
        QTest::newRow("sixty sessions at a third")
            << 60.0 << 33.0 << "KES" << "Co-Pay KES 160,800 \u00B7 Ins 79,200" << "0/60" << 160800.0 << 79200.0;
        QTest::newRow("a tenant without a currency") << 12.0 << 75.0 << "" << "Co-Pay KES 12,000 \u00B7 Ins 36,000"
                                                     << "0/12" << 12000.0 << 36000.0;
        QTest::newRow("a tenant in UGX") << 12.0 << 75.0 << "UGX" << "Co-Pay UGX 12,000 \u00B7 Ins 36,000" << "0/12"
                                         << 12000.0 << 36000.0;
    }
    void anIepPlanSplitsItsPrice()
    {
        QFETCH(double, sessions);
        QFETCH(double, cover);
        QFETCH(QString, currency);
        QFETCH(QString, split);
        QFETCH(QString, count);
        QFETCH(double, copay);
        QFETCH(double, claimed);
        PosFixture f;
        QVERIFY(f.open(currency));
        inTherapySignageHvacLift(f, ThrIepDesk, [&](QDialog* d) {
            enrollTherapyPlan(d, QStringLiteral(" Baraka Mwangi \u00B7 Speech & OT "), sessions, cover);
            const QStringList toast = press(d);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            const PediatricTherapyIepPlan plan =
                faceOf<HealthVault>(f.whole()).getPediatricTherapyIepPlans(PosFixture::kTenant).at(0);
            QCOMPARE(plan.sessions_booked_count, int(sessions));
            QCOMPARE(plan.fee_per_session, 4000.0);
            QCOMPARE(plan.currency, currency.isEmpty() ? QStringLiteral("KES") : currency);
            QCOMPARE(plan.copay_receipt_doc.isEmpty(), copay == 0);
            QCOMPARE(plan.insurer_claim_invoice_doc.isEmpty(), claimed == 0);
            const QString detail = QStringLiteral("Co-Pay ") + plan.copay_receipt_doc
                + (claimed > 0 ? QStringLiteral(" \u00B7 Insurer ") + plan.insurer_claim_invoice_doc : QString());
            // The co-pay's receipt is said of on paper beside the insurer's invoice too.
            QCOMPARE(toast, withReceiptNotice({QStringLiteral("IEP Enrolled \u2014 THR-IEP-0001"), detail},
                                              plan.copay_receipt_doc));
            QCOMPARE(int(therapySignageHvacLiftDocuments(f).size()), int(copay > 0) + int(claimed > 0));
            if (copay > 0) {
                const FinancialDocument receipt = therapySignageHvacLiftDocument(f, plan.copay_receipt_doc);
                QCOMPARE(receipt.grand_total, copay);
                QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
                QCOMPARE(receipt.status, QStringLiteral("paid"));
            }
            if (claimed > 0) {
                const FinancialDocument claim = therapySignageHvacLiftDocument(f, plan.insurer_claim_invoice_doc);
                QCOMPARE(claim.grand_total, claimed);
                // The insurer owes it: an invoice left open, never one paid at the counter.
                QVERIFY2(claim.status != QLatin1String("paid"), qPrintable(claim.status));
                QCOMPARE(claim.customer_name, QStringLiteral("Insurer Panel (Baraka Mwangi \u00B7 Speech & OT)"));
            }
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("THR-IEP-0001"));
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Baraka Mwangi \u00B7 Speech & OT"));
            QCOMPARE(cellText(t, 0, 2), count);
            QCOMPARE(cellText(t, 0, 3), split);
            QCOMPARE(rowButtonTexts(t, 0, kIepAction, false), QStringList{kIepLogged});
            // Only the child emptied; the boxes and the (untouched) note as they were.
            QCOMPARE(therapySignageHvacLiftClient(d, ThrIepDesk)->text(), QString());
            QCOMPARE(therapySignageHvacLiftBox(d, 0)->value(), sessions);
            QCOMPARE(therapySignageHvacLiftBox(d, 1)->value(), cover);
            QCOMPARE(therapySignageHvacLiftEvidence(d, ThrIepDesk)->text(), QString());
        });
    }

    // Each "Log +1 IEP" logs one session of its row's plan under the note typed at the click,
    // which stays for the next session; the last booked one graduates the plan and its button goes.
    // Without a note the store refuses and nothing changes.
    void aSessionIsLoggedUnderTheTypedNote_data()
    {
        QTest::addColumn<int>("booked");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("note"); // as typed
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("graduated");
        QTest::addColumn<QStringList>("toast"); // of the last press
        const QStringList logged{"IEP Milestone Logged", "Therapy goal progress recorded."};
        const QStringList gate{kTherapySignageHvacLiftGateTitles[ThrIepDesk], kTherapySignageHvacLiftGates[ThrIepDesk]};
        QTest::newRow("the first session") << 12 << 1 << "  Two-word phrases with prompts " << "1/12" << false << logged;
        QTest::newRow("the twelfth graduates") << 12 << 12 << "Sentence-level articulation" << "12/12" << true
                                               << logged;
        QTest::newRow("one short of graduating") << 12 << 11 << "Sentence-level articulation" << "11/12" << false
                                                 << logged;
        QTest::newRow("a one-session plan") << 1 << 1 << "Sentence-level articulation" << "1/1" << true << logged;
        QTest::newRow("no note") << 12 << 1 << "" << "0/12" << false << gate;
        QTest::newRow("a note of blanks") << 12 << 1 << "   " << "0/12" << false << gate;
    }
    void aSessionIsLoggedUnderTheTypedNote()
    {
        QFETCH(int, booked);
        QFETCH(int, presses);
        QFETCH(QString, note);
        QFETCH(QString, count);
        QFETCH(bool, graduated);
        QFETCH(QStringList, toast);
        PosFixture f;
        QVERIFY(f.open());
        inTherapySignageHvacLift(f, ThrIepDesk, [&](QDialog* d) {
            // Two plans: the row pressed is the older one, the newer one is never touched.
            enrollTherapyPlan(d, QStringLiteral("Amani Njeri \u00B7 ABA"), booked, 75);
            QCOMPARE(press(d).size(), 2);
            enrollTherapyPlan(d, QStringLiteral("Zawadi Ouma \u00B7 Speech"), 12, 75);
            QCOMPARE(press(d).size(), 2);
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 2);
            const QJsonValue newerBefore =
                QJsonDocument::fromJson(f.store().getSecret(therapySignageHvacLiftKey(ThrIepDesk)).toUtf8())
                    .array()
                    .at(0);
            const QString stored = f.store().getSecret(therapySignageHvacLiftKey(ThrIepDesk));
            QLineEdit* milestone = therapySignageHvacLiftEvidence(d, ThrIepDesk);
            milestone->setText(note);
            QStringList shown;
            for (int i = 0; i < presses; ++i)
                shown = pressRowReadToast(d, 1, kIepAction, kIepLogged);
            QCOMPARE(shown, toast);
            const bool refused = note.trimmed().isEmpty();
            QCOMPARE(newestToastIsWarningOn(d->window()), refused);
            QCOMPARE(milestone->text(), note);
            QCOMPARE(cellText(t, 1, 2), count);
            const QJsonArray after =
                QJsonDocument::fromJson(f.store().getSecret(therapySignageHvacLiftKey(ThrIepDesk)).toUtf8()).array();
            QCOMPARE(after.at(0), newerBefore);
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("0/12"));
            QCOMPARE(rowButtonTexts(t, 0, kIepAction, false), QStringList{kIepLogged});
            if (refused) {
                QCOMPARE(f.store().getSecret(therapySignageHvacLiftKey(ThrIepDesk)), stored);
                QCOMPARE(cellText(t, 1, 1), QStringLiteral("Amani Njeri \u00B7 ABA"));
                QCOMPARE(rowButtonTexts(t, 1, kIepAction, false), QStringList{kIepLogged});
                return;
            }
            const PediatricTherapyIepPlan plan =
                faceOf<HealthVault>(f.whole()).getPediatricTherapyIepPlans(PosFixture::kTenant).at(1);
            QCOMPARE(plan.sessions_logged_count, presses);
            QCOMPARE(plan.latest_iep_milestone_note, note.trimmed());
            QCOMPARE(plan.status, graduated ? QStringLiteral("completed_graduated") : QStringLiteral("active_iep_plan"));
            QCOMPARE(cellText(t, 1, 1), QStringLiteral("Amani Njeri \u00B7 ABA \u00B7 Goal: ") + note.trimmed());
            QCOMPARE(rowButtonTexts(t, 1, kIepAction, false), graduated ? QStringList() : QStringList{kIepLogged});
            QCOMPARE(cellText(t, 1, kIepAction), graduated ? QStringLiteral("\u2713 Graduated") : QString());
        });
    }
};

} // namespace zuvenika::test::evidence_gate_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::evidence_gate_cases::TstPediatricTherapyIep)
#include "tst_pediatrictherapyiep.moc"
