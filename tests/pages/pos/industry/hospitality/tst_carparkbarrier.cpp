// The sale screen's desk "Commercial Car Park, Valet & Monthly Season Ticket Barrier Desk (PRK-
// TKT)" on the real page and store; the steps its cases share with the desks tested beside it are
// in ../SettledStayDeskCases.h.
#include "TestRegistry.h"
#include "../SettledStayDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::settled_stay_cases {

class TstCarParkBarrier : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void eachDeskOpensOnItsForm_data()
    {
        settled_stay_cases::eachDeskOpensOnItsForm_columns();
        QTest::newRow("PRK-TKT") << int(CarPark) << QStringList{"Vehicle Plate (e.g. KDN 882L)"} << QStringList{""}
                                 << QStringList{"Hourly Visitor Tariff=hourly_visitor",
                                                "Lost Ticket Penalty=lost_ticket_penalty",
                                                "Monthly Season Pass=monthly_season_pass"}
                                 << QStringList{"Hours: | hrs|0.5|240|3.5", "Hourly Rate: ||10|5000|100"}
                                 << "  Open Barrier && Receipt";
    }
    void eachDeskOpensOnItsForm() { settled_stay_cases::eachDeskOpensOnItsForm(); }

    void eachDeskStoresItsWorkedValues_data()
    {
        settled_stay_cases::eachDeskStoresItsWorkedValues_columns();
        const QString barrier = QStringLiteral("Barrier Opened \u2014 PRK-TKT-0001");
        QTest::newRow("half an hour billed as one") << int(CarPark) << "KES"
            << CarParkGearWardForm{{"KDN 882L"}, 0, {0.5, 100}}
            << QStringList{"KDN 882L \u00B7 Hourly visitor", "0.5 hrs", "KES 100", "\u2713 %doc"} << barrier
            << "Receipt %doc" << 100.0;
        QTest::newRow("3.5 hours rounded up") << int(CarPark) << "KES"
            << CarParkGearWardForm{{"KDN 882L"}, 0, {3.5, 100}}
            << QStringList{"KDN 882L \u00B7 Hourly visitor", "3.5 hrs", "KES 400", "\u2713 %doc"} << barrier
            << "Receipt %doc" << 400.0;
        QTest::newRow("240 hours at 5,000") << int(CarPark) << "KES"
            << CarParkGearWardForm{{"KDN 882L"}, 0, {240, 5000}}
            << QStringList{"KDN 882L \u00B7 Hourly visitor", "240.0 hrs", "KES 1,200,000", "\u2713 %doc"} << barrier
            << "Receipt %doc" << 1200000.0;
        QTest::newRow("lost ticket whatever the hours") << int(CarPark) << "KES"
            << CarParkGearWardForm{{"KDN 882L"}, 1, {12.25, 300}}
            << QStringList{"KDN 882L \u00B7 Lost ticket penalty", "12.3 hrs", "KES 1,000", "\u2713 %doc"} << barrier
            << "Receipt %doc" << 1000.0;
        QTest::newRow("season pass whatever the hours") << int(CarPark) << "UGX"
            << CarParkGearWardForm{{"KDN 882L"}, 2, {240, 5000}}
            << QStringList{"KDN 882L \u00B7 Monthly season pass", "240.0 hrs", "UGX 6,500", "\u2713 %doc"} << barrier
            << "Receipt %doc" << 6500.0;
        QTest::newRow("plate trimmed, upper case") << int(CarPark) << "KES"
            << CarParkGearWardForm{{" kdg 123a "}, 0, {3.5, 100}}
            << QStringList{"KDG 123A \u00B7 Hourly visitor", "3.5 hrs", "KES 400", "\u2713 %doc"} << barrier
            << "Receipt %doc" << 400.0;
    }
    void eachDeskStoresItsWorkedValues() { settled_stay_cases::eachDeskStoresItsWorkedValues(); }

    void aRefusalChangesNothing_data()
    {
        settled_stay_cases::aRefusalChangesNothing_columns();
        const QStringList barrier{"Barrier Blocked", "Enter vehicle plate number and valid parking tariff."};
        QTest::newRow("no plate") << int(CarPark) << CarParkGearWardForm{{""}, 1, {7, 250}} << barrier;
        QTest::newRow("blanks for a plate") << int(CarPark) << CarParkGearWardForm{{"   "}, 0, {7, 250}} << barrier;
    }
    void aRefusalChangesNothing() { settled_stay_cases::aRefusalChangesNothing(); }
};

} // namespace zuvenika::test::settled_stay_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::settled_stay_cases::TstCarParkBarrier)
#include "tst_carparkbarrier.moc"
