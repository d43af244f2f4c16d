// The sale screen's desk "Driving School / Technical Practical Lesson Logbook & Exam Gate (DRV-
// LOG)" on the real page and store; the steps its cases share with the desks tested beside it are
// in ../InstalmentDeskCases.h.
#include "../InstalmentDeskCases.h"
#include "TestRegistry.h"
#include "store/VaultFaces.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::instalment_cases {

class TstDrivingLogbookCards : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aClosedStoreShowsNothing_data()
    {
        instalment_cases::aClosedStoreShowsNothing_columns();
        QTest::newRow("logbook, store not open") << true << true;
        QTest::newRow("logbook, no store") << true << false;
    }
    void aClosedStoreShowsNothing() { instalment_cases::aClosedStoreShowsNothing(); }

    // Enrolled on part of the tuition; clearing before the lessons collects what is owed and is
    // still refused, the row showing the payment kept. Lessons go in fives and stop at the
    // requirement; with both complete the learner is cleared and no receipt is issued again.
    void aLearnerIsClearedForTheTest_data()
    {
        QTest::addColumn<int>("lessons");
        QTest::addColumn<double>("deposit");
        QTest::addColumn<QStringList>("logged"); // the lessons column after each "+5 Lessons"
        QTest::addColumn<QString>("blocked");    // the refusal of the first clearance
        QTest::newRow("half paid, twenty lessons")
            << 20 << 9000.0 << QStringList{"5 / 20", "10 / 20", "15 / 20", "20 / 20", "20 / 20"}
            << "Exam Gate Blocked: Learner needs 20 more lesson(s) and KES 0.00 tuition clearance before test booking!";
        QTest::newRow("paid in full, seven lessons")
            << 7 << 18000.0 << QStringList{"5 / 7", "7 / 7", "7 / 7"}
            << "Exam Gate Blocked: Learner needs 7 more lesson(s) and KES 0.00 tuition clearance before test booking!";
    }
    void aLearnerIsClearedForTheTest()
    {
        QFETCH(int, lessons);
        QFETCH(double, deposit);
        QFETCH(QStringList, logged);
        QFETCH(QString, blocked);
        PosFixture f;
        QVERIFY(f.open());
        inLogbookDesk(f, [&](QDialog* d) {
            QCOMPARE(logbookEnrol(d, lessons, 18000, deposit),
                     (QStringList{"Learner Enrolled \u2014 DRV-LOG-0001", "Brian Kiprop"}));
            QCOMPARE(inputShowing(d, "Learner Full Name")->text(), QString());
            QCOMPARE(inputs<QDoubleSpinBox>(d)[1]->value(), deposit);
            QTableView* t = registerTable(d);
            const QString paid = QStringLiteral("KES %1 / 18,000").arg(deposit == 9000 ? "9,000" : "18,000");
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Brian Kiprop (Class B Light Vehicle)"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("0 / %1").arg(lessons));
            QCOMPARE(cellText(t, 0, 3), paid);
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("In Training"));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), (QStringList{"+5 Lessons", "Clear Exam"}));
            const QString enrolReceipt = faceOf<HospitalityVault>(f.whole())
                                             .getDrivingPracticalLogbooks(PosFixture::kTenant)
                                             .at(0)
                                             .last_receipt_number;
            const QString before = f.store().getSecret(kLogbookKey);

            // The tuition still owed is asked how it is paid; with none owed, nothing is asked.
            if (deposit < 18000)
                answerPrompts({QStringLiteral("M-Pesa")}, nullptr);
            QCOMPARE(pressRowReadToast(d, 0, 5, QStringLiteral("Clear Exam")), (QStringList{"Exam Gate Blocked", blocked}));
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES 18,000 / 18,000"));
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("In Training"));
            const DrivingPracticalLogbookCard kept =
                faceOf<HospitalityVault>(f.whole()).getDrivingPracticalLogbooks(PosFixture::kTenant).at(0);
            if (deposit < 18000) {
                // The outstanding 9,000 was receipted and kept with the refusal.
                QVERIFY(kept.last_receipt_number != enrolReceipt);
                FinancialDocument receipt;
                QVERIFY(f.store().findDocumentByNumber(PosFixture::kTenant, QStringLiteral("receipt"),
                                                       kept.last_receipt_number, &receipt));
                QCOMPARE(receipt.grand_total, 9000.0);
            } else {
                QCOMPARE(f.store().getSecret(kLogbookKey), before); // nothing to keep: nothing changed
            }

            for (const QString& after : logged) {
                QCOMPARE(pressRowReadToast(d, 0, 5, QStringLiteral("+5 Lessons")), QStringList());
                QCOMPARE(cellText(t, 0, 2), after);
            }
            const QString receiptBefore = faceOf<HospitalityVault>(f.whole())
                                              .getDrivingPracticalLogbooks(PosFixture::kTenant)
                                              .at(0)
                                              .last_receipt_number;
            QCOMPARE(pressRowReadToast(d, 0, 5, QStringLiteral("Clear Exam")),
                     (QStringList{"Learner Exam Cleared \u2014 DRV-LOG-0001", "Brian Kiprop"}));
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("\u2713 EXAM CLEARED"));
            QCOMPARE(cellText(t, 0, 5), QStringLiteral("\u2713 Ready for Test"));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList());
            const DrivingPracticalLogbookCard done =
                faceOf<HospitalityVault>(f.whole()).getDrivingPracticalLogbooks(PosFixture::kTenant).at(0);
            QCOMPARE(done.status, QStringLiteral("cleared_for_exam"));
            QCOMPARE(done.last_receipt_number, receiptBefore);
        });
    }

    void rowButtonsShowTheirTextsWhole_data()
    {
        instalment_cases::rowButtonsShowTheirTextsWhole_columns();
        QTest::newRow("logbook") << true << QStringList{"+5 Lessons", "Clear Exam"};
    }
    void rowButtonsShowTheirTextsWhole() { instalment_cases::rowButtonsShowTheirTextsWhole(); }

    void aRefusedRowStepSaysWhy_data()
    {
        instalment_cases::aRefusedRowStepSaysWhy_columns();
        QTest::newRow("lessons on a logbook gone") << true << true << "+5 Lessons" << recordChangedToast() << 0;
        QTest::newRow("clearance on a logbook gone") << true << true << "Clear Exam" << recordChangedToast() << 0;
    }
    void aRefusedRowStepSaysWhy() { instalment_cases::aRefusedRowStepSaysWhy(); }
};

} // namespace zuvenika::test::instalment_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::instalment_cases::TstDrivingLogbookCards)
#include "tst_drivinglogbookcards.moc"
