// The sale screen's desk "Roadside Breakdown Recovery & Flatbed Towing Dispatch Desk (TOW-RCV)" on
// the real page and store; the steps its cases share with the desks tested beside it are in
// ../DispatchAndPlanDeskCases.h.
#include "TestRegistry.h"
#include "../DispatchAndPlanDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::dispatch_plan_cases {

class TstRoadsideTowRecovery : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void eachDeskOpensOnItsForm_data()
    {
        dispatch_plan_cases::eachDeskOpensOnItsForm_columns();
        QTest::newRow("TOW-RCV") << int(Tow) << QStringList{"Vehicle Owner / Rescue Insurer", ""}
                                 << QStringList{"", "KDL 712M \u00B7 Mai Mahiu Escarpment"}
                                 << QStringList{"Insurer Claim Invoice=insurer_claim_invoice",
                                                "Cash / M-Pesa Receipt=cash_receipt"}
                                 << QStringList{"Tow Distance: | km tow|2|1|2000|55"} << "  Dispatch && Bill Recovery";
    }
    void eachDeskOpensOnItsForm() { dispatch_plan_cases::eachDeskOpensOnItsForm(); }

    void eachDeskStoresItsWorkedValues_data()
    {
        dispatch_plan_cases::eachDeskStoresItsWorkedValues_columns();
        const QString tow = QStringLiteral("Tow Dispatched \u2014 TOW-RCV-0001");
        const QString site = QStringLiteral("KDL 712M \u00B7 Mai Mahiu Escarpment");
        QTest::newRow("55 km invoiced to the insurer") << int(Tow) << "KES"
            << TowPhysioDonorForm{{" Jubilee Insurance ", site}, {0}, {55}}
            << QStringList{"Jubilee Insurance \u00B7 " + site, "55.0 km", "KES 22,000", "\u2713 %1"} << tow
            << "Billed %1" << QStringList{"invoice|unpaid|Insurer Rescue Claim|22000.00"};
        QTest::newRow("1 km receipted") << int(Tow) << "KES"
            << TowPhysioDonorForm{{"Wanjiru Kamau", "KCB 101A \u00B7 Thika Road"}, {1}, {1}}
            << QStringList{"Wanjiru Kamau \u00B7 KCB 101A \u00B7 Thika Road", "1.0 km", "KES 11,200", "\u2713 %1"}
            << tow << "Billed %1" << QStringList{"receipt|paid|M-Pesa|11200.00"};
        QTest::newRow("2,000 km receipted") << int(Tow) << "UGX"
            << TowPhysioDonorForm{{"Wanjiru Kamau", site}, {1}, {2000}}
            << QStringList{"Wanjiru Kamau \u00B7 " + site, "2000.0 km", "UGX 411,000", "\u2713 %1"} << tow
            << "Billed %1" << QStringList{"receipt|paid|M-Pesa|411000.00"};
        QTest::newRow("80.5 km invoiced") << int(Tow) << "KES"
            << TowPhysioDonorForm{{"Jubilee Insurance", site}, {0}, {80.5}}
            << QStringList{"Jubilee Insurance \u00B7 " + site, "80.5 km", "KES 27,100", "\u2713 %1"} << tow
            << "Billed %1" << QStringList{"invoice|unpaid|Insurer Rescue Claim|27100.00"};
    }
    void eachDeskStoresItsWorkedValues() { dispatch_plan_cases::eachDeskStoresItsWorkedValues(); }

    void aRefusalChangesNothing_data()
    {
        dispatch_plan_cases::aRefusalChangesNothing_columns();
        const QStringList recovery{"Recovery Blocked", "Enter vehicle owner/insurer and valid hook-up / tow distance tariff."};
        QTest::newRow("no owner or insurer") << int(Tow) << TowPhysioDonorForm{{"", "KCB 101A"}, {1}, {12}} << recovery;
        QTest::newRow("blanks for an owner") << int(Tow) << TowPhysioDonorForm{{"   ", "KCB 101A"}, {0}, {300}} << recovery;
        QTest::newRow("tow pressed again") << int(Tow) << TowPhysioDonorForm{} << recovery;
    }
    void aRefusalChangesNothing() { dispatch_plan_cases::aRefusalChangesNothing(); }
};

} // namespace zuvenika::test::dispatch_plan_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::dispatch_plan_cases::TstRoadsideTowRecovery)
#include "tst_roadsidetowrecovery.moc"
