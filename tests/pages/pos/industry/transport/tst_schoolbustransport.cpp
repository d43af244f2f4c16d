// The sale screen's desk "Private School Bus Transport Termly Route Pass & Boarding Gate (SCH-BUS)"
// on the real page and store; the steps its cases share with the desks tested beside it are in
// ../MeteredTripDeskCases.h.
#include "../MeteredTripDeskCases.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::metered_trip_cases {

class TstSchoolBusTransport : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theRegisterReckonsFromTheStoredRecord_data()
    {
        metered_trip_cases::theRegisterReckonsFromTheStoredRecord_columns();
        QTest::newRow("bus, one way paid above the tariff")
            << "SCH-BUS" << EabSeed{[](VaultDatabase& db, const QString& t) { eabPass(db, t, "one_way", 11000, 12500); }}
            << QStringList{"One way", "KES 12,500", "\u2713 Cleared \u00B7 <doc>"};
        QTest::newRow("bus, in the pass's own currency")
            << "SCH-BUS"
            << EabSeed{[](VaultDatabase& db, const QString& t) { eabPass(db, t, "two_way", 1234567.6, 1234567.6, true, "UGX"); }}
            << QStringList{"Two way", "UGX 1,234,568", "\u2713 Cleared \u00B7 <doc>"};
        QTest::newRow("bus, a balance left pending")
            << "SCH-BUS" << EabSeed{[](VaultDatabase& db, const QString& t) { eabPass(db, t, "two_way", 18000, 15000, false); }}
            << QStringList{"Two way", "KES 15,000", "Balance Pending \u00B7 <doc>"};
    }
    void theRegisterReckonsFromTheStoredRecord() { metered_trip_cases::theRegisterReckonsFromTheStoredRecord(); }

    void theFormsWorkedValuesAreStored_data()
    {
        metered_trip_cases::theFormsWorkedValuesAreStored_columns();
        QTest::newRow("bus, two way by M-Pesa")
            << "SCH-BUS" << QStringList{"Wanjiru Kamau (Parent: Grace Kamau)"} << "" << QList<double>{} << ""
            << QStringList{"Bus Pass Cleared \u2014 SCH-BUS-0001", "Receipt <doc>"}
            << "Wanjiru Kamau (Parent: Grace Kamau) \u00B7 Zone B \u00B7 Karen-Langata Bus #03"
            << QStringList{"Two way", "KES 18,000", "\u2713 Cleared \u00B7 <doc>"} << "M-Pesa" << 18000.0
            << QStringList{"trip_direction_mode=two_way", "two_way_term_tariff=18000", "one_way_term_tariff=18000",
                           "amount_paid=18000", "term_label=Term 2 2026", "status=boarding_cleared"};
        QTest::newRow("bus, one way in cash")
            << "SCH-BUS" << QStringList{"Otieno Brian", " Zone D \u00B7 Rongai Bus #11 "} << "One-Way Only"
            << QList<double>{} << "Cash" << QStringList{"Bus Pass Cleared \u2014 SCH-BUS-0001", "Receipt <doc>"}
            << "Otieno Brian \u00B7 Zone D \u00B7 Rongai Bus #11"
            << QStringList{"One way", "KES 11,000", "\u2713 Cleared \u00B7 <doc>"} << "Cash" << 11000.0
            << QStringList{"trip_direction_mode=one_way", "two_way_term_tariff=11000", "one_way_term_tariff=11000",
                           "amount_paid=11000"};
        QTest::newRow("bus, paid above an edited tariff by card")
            << "SCH-BUS" << QStringList{"Achieng Atieno"} << "" << QList<double>{16500, 20000} << "Card"
            << QStringList{"Bus Pass Cleared \u2014 SCH-BUS-0001", "Receipt <doc>"}
            << "Achieng Atieno \u00B7 Zone B \u00B7 Karen-Langata Bus #03"
            << QStringList{"Two way", "KES 20,000", "\u2713 Cleared \u00B7 <doc>"} << "Card" << 16500.0
            << QStringList{"two_way_term_tariff=16500", "one_way_term_tariff=16500", "amount_paid=20000"};
    }
    void theFormsWorkedValuesAreStored() { metered_trip_cases::theFormsWorkedValuesAreStored(); }

    // Choosing a trip mode puts its standard term fee in both amounts, over whatever was typed;
    // choosing the mode already shown, or nothing at all, leaves the typed amounts alone, and so
    // does every later change typed after a choice. Each step is an entry chosen or "tariff/paid"
    // typed.
    void theTripModeSetsBothAmounts_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<double>>("amounts");
        QTest::newRow("opened, nothing chosen") << QStringList{} << QList<double>{18000, 18000};
        QTest::newRow("one way over typed amounts")
            << QStringList{"20000/5000", "One-Way Only"} << QList<double>{11000, 11000};
        QTest::newRow("back to two way over amounts typed")
            << QStringList{"One-Way Only", "12000/9000", "Two-Way (Morning & Evening)"} << QList<double>{18000, 18000};
        QTest::newRow("the mode already shown")
            << QStringList{"20000/5000", "Two-Way (Morning & Evening)"} << QList<double>{20000, 5000};
        QTest::newRow("typed after the choice")
            << QStringList{"One-Way Only", "10500/10000"} << QList<double>{10500, 10000};
    }
    void theTripModeSetsBothAmounts()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<double>, amounts);
        PosFixture f;
        QVERIFY(f.open());
        inEabDesk(f, QStringLiteral("SCH-BUS"), [&](QDialog* d) {
            QComboBox* mode = eabTripMode(d);
            QVERIFY(mode);
            QCOMPARE(mode->currentData().toString(), QStringLiteral("two_way"));
            for (const QString& step : steps) {
                if (step.contains(u'/'))
                    typeDeskNumbers(d, {step.section(u'/', 0, 0).toDouble(), step.section(u'/', 1, 1).toDouble()});
                else
                    eabChoose(mode, step);
            }
            QCOMPARE(deskNumbers(d), amounts);
        });
    }

    void aRefusalChangesNothing_data()
    {
        metered_trip_cases::aRefusalChangesNothing_columns();
        QTest::newRow("bus, 3,000 of the term unpaid")
            << "SCH-BUS" << QStringList{"Baraka Mwangi"} << QList<double>{18000, 15000}
            << QStringList{"Boarding Gate Blocked",
                           "School Bus Boarding Gate Blocked: Term transport balance KES 3000 remains unpaid."};
        QTest::newRow("bus, no student")
            << "SCH-BUS" << QStringList{""} << QList<double>{}
            << QStringList{"Boarding Gate Blocked", "Enter student/parent name and valid zone transport tariff."};
    }
    void aRefusalChangesNothing() { metered_trip_cases::aRefusalChangesNothing(); }

    void aSecondPressIsRefused_data()
    {
        metered_trip_cases::aSecondPressIsRefused_columns();
        QTest::newRow("bus") << "SCH-BUS" << QStringList{"Baraka Mwangi"}
                             << QStringList{"Boarding Gate Blocked",
                                            "Enter student/parent name and valid zone transport tariff."};
    }
    void aSecondPressIsRefused() { metered_trip_cases::aSecondPressIsRefused(); }
};

} // namespace zuvenika::test::metered_trip_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::metered_trip_cases::TstSchoolBusTransport)
#include "tst_schoolbustransport.moc"
