// The sale screen's desk "Marina & Boatyard Yacht Mooring Berth Tariff, Shore-Power & Slipway
// Billing (MAR-BRH)" on the real page and store; the steps its cases share with the desks tested
// beside it are in ../WorkedBillDeskCases.h.
#include "TestRegistry.h"
#include "../WorkedBillDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::worked_bill_cases {

class TstMarinaYachtBerths : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void gateReferencesStartEmpty_data()
    {
        worked_bill_cases::gateReferencesStartEmpty_columns();
        QTest::newRow("marina berth") << int(MarinaBerthDesk) << QStringList{"", ""}
                                      << QStringList{"Vessel Name & Captain", "KMA-KLF-2026-304"};
    }
    void gateReferencesStartEmpty() { worked_bill_cases::gateReferencesStartEmpty(); }

    void aBillShowsItsWorkedCells_data()
    {
        worked_bill_cases::aBillShowsItsWorkedCells_columns();
        const QList<double> opening{-1, -1, -1};
        const QStringList berth{"Vessel Cleared \u2014 MAR-BRH-0001", "Receipt {doc}"};
        QTest::newRow("berth at the opening values")
            << int(MarinaBerthDesk) << opening << "  KMA-KLF-2026-911 " << berth
            << QStringList{"42ft \u00D7 5n", "KES 48,450", "\u2713 KMA-KLF-2026-911 / {doc}"} << "KMA-KLF-2026-911";
        QTest::newRow("berth, shortest stay without shore power")
            << int(MarinaBerthDesk) << QList<double>{10, 1, 0} << "KMA-KLF-2026-912" << berth
            << QStringList{"10ft \u00D7 1n", "KES 19,200", "\u2713 KMA-KLF-2026-912 / {doc}"} << "KMA-KLF-2026-912";
        QTest::newRow("berth, a length in part feet shown whole")
            << int(MarinaBerthDesk) << QList<double>{36.6, 2, 100} << "KMA-KLF-2026-913" << berth
            << QStringList{"37ft \u00D7 2n", "KES 30,284", "\u2713 KMA-KLF-2026-913 / {doc}"} << "KMA-KLF-2026-913";
    }
    void aBillShowsItsWorkedCells() { worked_bill_cases::aBillShowsItsWorkedCells(); }

    void refusalsChangeNothing_data()
    {
        worked_bill_cases::refusalsChangeNothing_columns();
        const QString clearanceGate = QStringLiteral(
            "Marina Port Clearance Gate Blocked: Harbor Master / KMA departure clearance sign-off is required.");
        QTest::newRow("berth without a clearance")
            << int(MarinaBerthDesk) << "MY Kilindini \u00B7 Capt. Said" << ""
            << QStringList{"Marina Departure Blocked", clearanceGate};
        QTest::newRow("berth with a blank clearance")
            << int(MarinaBerthDesk) << "MY Kilindini \u00B7 Capt. Said" << "   "
            << QStringList{"Marina Departure Blocked", clearanceGate};
        QTest::newRow("berth pressed again")
            << int(MarinaBerthDesk) << QString() << QString()
            << QStringList{"Marina Departure Blocked", "Enter vessel/captain name and valid berth/slipway tariff."};
    }
    void refusalsChangeNothing() { worked_bill_cases::refusalsChangeNothing(); }
};

} // namespace zuvenika::test::worked_bill_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::worked_bill_cases::TstMarinaYachtBerths)
#include "tst_marinayachtberths.moc"
