// The sale screen's desk "Corporate Safety (OSHA), First-Aid & Forklift NITA/DOSH Training Desk
// (OSH-TRN)" on the real page and store; the steps its cases share with the desks tested beside it
// are in ../CheckedBillDeskCases.h.
#include "../CheckedBillDeskCases.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::checked_bill_cases {

class TstOshSafetyTraining : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theChecksStartUnset_data()
    {
        checked_bill_cases::theChecksStartUnset_columns();
        QTest::newRow("safety training")
            << "OSH-TRN" << QStringList{"Practical Exam Passed \u2713", "Failed Exam (Block Cert)"};
    }
    void theChecksStartUnset() { checked_bill_cases::theChecksStartUnset(); }

    void theWorkedAmountsAreBilled_data()
    {
        checked_bill_cases::theWorkedAmountsAreBilled_columns();
        const double keep = std::nan("");
        QTest::newRow("safety training, the defaults")
            << "OSH-TRN" << QStringList{"Bamburi Cement", QString(), "NITA-DOSH-TRN-2026-901"} << QList<double>{}
            << QStringList{"Bamburi Cement \u00B7 First-Aid, Fire Marshal & Forklift Ops", "NITA-DOSH-TRN-2026-901 \u2713",
                           "KES 130,000", "\u2713 <doc>"}
            << 130000.0 << "Bank Transfer";
        QTest::newRow("safety training, 21 trainees")
            << "OSH-TRN" << QStringList{"Bamburi Cement", QString(), "NITA-9"} << QList<double>{21}
            << QStringList{"Bamburi Cement \u00B7 First-Aid, Fire Marshal & Forklift Ops", "NITA-9 \u2713",
                           "KES 136,500", "\u2713 <doc>"}
            << 136500.0 << "Bank Transfer";
        QTest::newRow("safety training, one trainee at the least fee, course typed")
            << "OSH-TRN" << QStringList{"Thika Mall", " Forklift Ops ", "NITA-9"} << QList<double>{1, 100}
            << QStringList{"Thika Mall \u00B7 Forklift Ops", "NITA-9 \u2713", "KES 100", "\u2713 <doc>"} << 100.0
            << "Bank Transfer";
        QTest::newRow("safety training, the fee only")
            << "OSH-TRN" << QStringList{"Thika Mall", QString(), "NITA-9"} << QList<double>{keep, 7250}
            << QStringList{"Thika Mall \u00B7 First-Aid, Fire Marshal & Forklift Ops", "NITA-9 \u2713", "KES 145,000",
                           "\u2713 <doc>"}
            << 145000.0 << "Bank Transfer";
    }
    void theWorkedAmountsAreBilled() { checked_bill_cases::theWorkedAmountsAreBilled(); }

    // The safety desk's live line follows both boxes at once, their values as they stand, in the
    // currency the desk opened with; a certification changes neither box, so the line stays.
    void theCohortBillFollowsTheBoxes_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QList<double>>("typedNumbers");
        QTest::addColumn<QString>("label");
        QTest::newRow("the defaults") << "KES" << QList<double>{}
                                      << "Calculated Total Cohort Bill: KES 130,000  (20 \u00D7 KES 6,500)";
        QTest::newRow("21 trainees") << "KES" << QList<double>{21}
                                     << "Calculated Total Cohort Bill: KES 136,500  (21 \u00D7 KES 6,500)";
        QTest::newRow("the most of both") << "KES" << QList<double>{500, 500000}
                                          << "Calculated Total Cohort Bill: KES 250,000,000  (500 \u00D7 KES 500,000)";
        QTest::newRow("another currency") << "UGX" << QList<double>{3, 1250}
                                          << "Calculated Total Cohort Bill: UGX 3,750  (3 \u00D7 UGX 1,250)";
    }
    void theCohortBillFollowsTheBoxes()
    {
        QFETCH(QString, currency);
        QFETCH(QList<double>, typedNumbers);
        QFETCH(QString, label);
        PosFixture f;
        QVERIFY(f.open(currency));
        inDaoDesk(f, QStringLiteral("OSH-TRN"), [&](QDialog* d) {
            QLabel* bill = daoBill(d);
            QVERIFY(bill);
            QCOMPARE(bill->text(), QStringLiteral("Calculated Total Cohort Bill: %1 130,000  (20 \u00D7 %1 6,500)")
                                       .arg(currency));
            // Each box on its own changes the line at once.
            for (int i = 0; i < typedNumbers.size(); ++i) {
                QList<double> one(i, std::nan(""));
                one << typedNumbers[i];
                daoTypeNumbers(d, one);
                QVERIFY(bill->text() != QStringLiteral("Calculated Total Cohort Bill: %1 130,000  (20 \u00D7 %1 6,500)")
                                            .arg(currency));
            }
            QCOMPARE(bill->text(), label);
            daoTypeTexts(d, {QStringLiteral("Bamburi Cement"), QString(), QStringLiteral("NITA-1")});
            daoGate(d)->setCurrentIndex(0);
            press(d);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(bill->text(), label);
        });
    }

    // The payment chosen is the receipt's, and stays chosen for the next cohort.
    void theChosenPaymentIsTheReceipts_data()
    {
        QTest::addColumn<QString>("method");
        QTest::newRow("cash") << "Cash";
        QTest::newRow("card") << "Card";
        QTest::newRow("m-pesa") << "M-Pesa";
    }
    void theChosenPaymentIsTheReceipts()
    {
        QFETCH(QString, method);
        PosFixture f;
        QVERIFY(f.open());
        const QString code = QStringLiteral("OSH-TRN");
        inDaoDesk(f, code, [&](QDialog* d) {
            QComboBox* payment = daoPayment(d);
            QVERIFY(payment);
            QCOMPARE(payment->currentText(), QStringLiteral("Bank Transfer"));
            payment->setCurrentText(method);
            for (int round = 0; round < 2; ++round) {
                daoTypeTexts(d, {QStringLiteral("Client %1").arg(round), QString(), QStringLiteral("NITA-1")});
                daoGate(d)->setCurrentIndex(0);
                press(d);
                QVERIFY(!newestToastIsWarningOn(d->window()));
                QCOMPARE(daoDocument(f, daoNewestReceipt(f, code)).payment_method, method);
                QCOMPARE(payment->currentText(), method);
            }
        });
        QCOMPARE(daoCount(f, code), 2);
    }

    void theTenantsCurrencyShows_data()
    {
        checked_bill_cases::theTenantsCurrencyShows_columns();
        QTest::newRow("safety training, UGX") << "OSH-TRN" << "UGX" << "UGX 130,000";
        QTest::newRow("safety training, none") << "OSH-TRN" << "" << "KES 130,000";
    }
    void theTenantsCurrencyShows() { checked_bill_cases::theTenantsCurrencyShows(); }

    void theRegisterShowsWhatIsStored_data()
    {
        checked_bill_cases::theRegisterShowsWhatIsStored_columns();
        QTest::newRow("safety training, no accreditation with the gate off")
            << "OSH-TRN" << DaoSeed{[](VaultDatabase& db, const QString& t) { daoCertify(db, t, QString(), true, false); }}
            << QStringList{"(not verified)", "KES 130,000"};
        QTest::newRow("safety training, a fee beyond the form's")
            << "OSH-TRN" << DaoSeed{[](VaultDatabase& db, const QString& t) {
                   daoCertify(db, t, QStringLiteral("NITA-1"), true, true, 1, 1234567.6);
               }}
            << QStringList{"NITA-1 \u2713", "KES 1,234,568"};
        QTest::newRow("safety training, no trainees stored as such")
            << "OSH-TRN" << DaoSeed{[](VaultDatabase& db, const QString& t) {
                   daoCertify(db, t, QStringLiteral("NITA-1"), true, true);
                   daoSetKey(db, QStringLiteral("osh_safety_training_cohorts_"), t, "trainees_certified_count", 0);
               }}
            << QStringList{"NITA-1 \u2713", "KES 6,500"};
        QTest::newRow("safety training, a stored flag that is no boolean")
            << "OSH-TRN" << DaoSeed{[](VaultDatabase& db, const QString& t) {
                   daoCertify(db, t, QStringLiteral("NITA-1"), true, true);
                   daoSetKey(db, QStringLiteral("osh_safety_training_cohorts_"), t, "practical_assessment_passed", "yes");
               }}
            << QStringList{"NITA-1 (not verified)", "KES 130,000"};
    }
    void theRegisterShowsWhatIsStored() { checked_bill_cases::theRegisterShowsWhatIsStored(); }

    void aRefusalChangesNothing_data()
    {
        checked_bill_cases::aRefusalChangesNothing_columns();
        const QString gate = QStringLiteral("<gate>");
        QTest::newRow("safety training, failed exam")
            << "OSH-TRN" << QStringList{"Bamburi Cement", QString(), "NITA-1"} << 1 << gate;
        QTest::newRow("safety training, passed without an accreditation")
            << "OSH-TRN" << QStringList{"Bamburi Cement"} << 0 << gate;
        QTest::newRow("safety training, no client")
            << "OSH-TRN" << QStringList{"", QString(), "NITA-1"} << 0
            << "Enter corporate client name and valid trainee count & course fee.";
    }
    void aRefusalChangesNothing() { checked_bill_cases::aRefusalChangesNothing(); }
};

} // namespace zuvenika::test::checked_bill_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::checked_bill_cases::TstOshSafetyTraining)
#include "tst_oshsafetytraining.moc"
