// The sale screen's desk "SLA / Annual Maintenance Contracts & Preventive Service Visits (AMC)" on
// the real page and store; the steps its cases share with the desks tested beside it are in
// ../VendorAndVisitDeskCases.h.
#include "TestRegistry.h"
#include "../VendorAndVisitDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::vendor_visit_cases {

class TstAmcServiceContracts : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theFormStoresARecord_data()
    {
        vendor_visit_cases::theFormStoresARecord_columns();
        QTest::newRow("contract with its invoice")
            << int(Contracts) << " Lakeside Clinic " << 96000.0
            << QStringList{"AMC Enrolled \u2014 AMC-0001", "Issued Annual Invoice {doc}"}
            << QStringList{"Lakeside Clinic (4h SLA)\nCold-Room Chiller", "KES 96,000\n{doc}", "0 / 4 completed", "{due}"}
            << QStringList{" Log Preventive Visit"};
        QTest::newRow("contract without a fee")
            << int(Contracts) << "Lakeside Clinic" << 0.0
            << QStringList{"AMC Enrolled \u2014 AMC-0001", "Issued Annual Invoice "}
            << QStringList{"Lakeside Clinic (4h SLA)\nCold-Room Chiller", "KES 0", "0 / 4 completed", "{due}"}
            << QStringList{" Log Preventive Visit"};
    }
    void theFormStoresARecord() { vendor_visit_cases::theFormStoresARecord(); }

    void missingDetailsStoreNothing_data()
    {
        vendor_visit_cases::missingDetailsStoreNothing_columns();
        const QStringList contract{"Missing AMC Details", "Enter client name and covered equipment."};
        QTest::newRow("contract without a client") << int(Contracts) << " " << "Cold-Room Chiller" << contract;
        QTest::newRow("contract without its assets") << int(Contracts) << "Lakeside Clinic" << "" << contract;
    }
    void missingDetailsStoreNothing() { vendor_visit_cases::missingDetailsStoreNothing(); }

    void refusedStepsChangeNothing_data()
    {
        vendor_visit_cases::refusedStepsChangeNothing_columns();
        const QStringList notSaved{"Not saved", "The change could not be stored."};
        QTest::newRow("contract visit past the last") << int(Contracts) << " Log Preventive Visit" << "visits"
                                                      << recordChangedToast();
        QTest::newRow("contract enrolment not stored") << int(Contracts) << "enrol" << "writes" << notSaved;
    }
    void refusedStepsChangeNothing() { vendor_visit_cases::refusedStepsChangeNothing(); }

    // A visit logged asks for the technician's notes first (Cancel: nothing happens), then counts
    // against the year and moves the due date on; the last one leaves "All Visits Done".
    void aVisitIsLoggedWithItsNotes_data()
    {
        QTest::addColumn<int>("visitsDone");
        QTest::addColumn<QString>("answer"); // empty: cancelled
        QTest::addColumn<QString>("visits");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("first visit") << 0 << "Filters cleaned" << "1 / 4 completed"
                                     << QStringList{" Log Preventive Visit"};
        QTest::newRow("last visit") << 3 << "Chiller regassed" << "4 / 4 completed" << QStringList();
        QTest::newRow("notes cancelled") << 1 << "" << "1 / 4 completed" << QStringList{" Log Preventive Visit"};
    }
    void aVisitIsLoggedWithItsNotes()
    {
        QFETCH(int, visitsDone);
        QFETCH(QString, answer);
        QFETCH(QString, visits);
        QFETCH(QStringList, buttons);
        PosFixture f;
        QVERIFY(f.open());
        contractEnrolled(f, QString(), visitsDone);
        const QString before = f.store().getSecret(kContractsKey);
        inOutworkOrContracts(f, Contracts, [&](QDialog* d) {
            QStringList seen;
            answerPrompts({answer}, &seen);
            const QStringList toast = pressRowReadToast(d, 0, 5, QStringLiteral(" Log Preventive Visit"));
            QCOMPARE(seen, (QStringList{"Complete Preventive Maintenance Visit",
                                        "Technician service checklist notes for AMC-0001 (Lakeside Clinic):",
                                        "Filters cleaned, firmware/voltage inspected & certified OK"}));
            const AmcServiceContract c = outworkContractNewest(f.store().getAmcServiceContracts(PosFixture::kTenant));
            QTableView* t = registerTable(d);
            if (answer.isEmpty()) {
                QCOMPARE(toast, QStringList());
                QCOMPARE(f.store().getSecret(kContractsKey), before);
            } else {
                QCOMPARE(toast, (QStringList{"Preventive Visit Logged \u2014 AMC-0001",
                                             QStringLiteral("Visit %1/4 \u00B7 Next due %2")
                                                 .arg(visitsDone + 1)
                                                 .arg(c.next_service_due_date)}));
                QCOMPARE(cellText(t, 0, 4), c.next_service_due_date);
            }
            QCOMPARE(cellText(t, 0, 3), visits);
            QCOMPARE(rowButtonTexts(t, 0, 5, false), buttons);
            QCOMPARE(cellText(t, 0, 5), buttons.isEmpty() ? QStringLiteral("All Visits Done") : QString());
        });
    }

    // The next visit turns red on its due day and after while the year still owes one, and stays
    // green once every visit is done, even past the date.
    void theDueDateTurnsRedWhenDue_data()
    {
        QTest::addColumn<int>("days"); // the next due date from today
        QTest::addColumn<int>("visitsDone");
        QTest::addColumn<QString>("colour");
        QTest::newRow("due tomorrow") << 1 << 0 << "#059669";
        QTest::newRow("due today") << 0 << 0 << "#DC2626";
        QTest::newRow("overdue") << -20 << 2 << "#DC2626";
        QTest::newRow("overdue, all done") << -20 << 4 << "#059669";
    }
    void theDueDateTurnsRedWhenDue()
    {
        QFETCH(int, days);
        QFETCH(int, visitsDone);
        QFETCH(QString, colour);
        PosFixture f;
        QVERIFY(f.open());
        contractEnrolled(f, isoDaysFromToday(days), visitsDone);
        inOutworkOrContracts(f, Contracts, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 4), isoDaysFromToday(days));
            QVERIFY(cellBold(t, 0, 4));
            QCOMPARE(cellColour(t, 0, 4), QColor(colour));
        });
    }

    void viewOnlyDisablesEveryRowButton_data()
    {
        vendor_visit_cases::viewOnlyDisablesEveryRowButton_columns();
        QTest::newRow("contract visit") << int(Contracts) << " Log Preventive Visit";
    }
    void viewOnlyDisablesEveryRowButton() { vendor_visit_cases::viewOnlyDisablesEveryRowButton(); }
};

} // namespace zuvenika::test::vendor_visit_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::vendor_visit_cases::TstAmcServiceContracts)
#include "tst_amcservicecontracts.moc"
