// The sale screen's desk "Safari Lodge & Resort Half-Board Sharing, Park Conservancy Levy & Game-
// Drive Folio (LDG-SAF)" on the real page and store; the steps its cases share with the desks
// tested beside it are in ../WorkedBillDeskCases.h.
#include "TestRegistry.h"
#include "../WorkedBillDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::worked_bill_cases {

// The slots pair up by name, one filling a table and the other running the shared body on each
// row. The desk is passed as an int because a row value must match its column's type exactly.
class TstSafariLodgeFolios : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void gateReferencesStartEmpty_data()
    {
        worked_bill_cases::gateReferencesStartEmpty_columns();
        // The lists are read by position: the guest entry starts empty beside its caption, while
        // the tent entry already holds a value.
        QTest::newRow("safari lodge") << int(SafariLodgeDesk) << QStringList{"", "Mara River Luxury Tent #06"}
                                      << QStringList{"Guest Name & Origin", ""};
    }
    void gateReferencesStartEmpty() { worked_bill_cases::gateReferencesStartEmpty(); }

    void aBillShowsItsWorkedCells_data()
    {
        worked_bill_cases::aBillShowsItsWorkedCells_columns();
        // No count can be -1, so it marks a field left as the desk opens it; the row below then
        // shows 2 adults, 1 child and 3 nights.
        const QList<double> opening{-1, -1, -1};
        // Every row expects number 0001, so each must start with no earlier folio.
        const QStringList folio{"Lodge Folio Settled \u2014 LDG-SAF-0001", "Receipt {doc}"};
        QTest::newRow("folio at the opening values")
            << int(SafariLodgeDesk) << opening << QString() << folio
            << QStringList{"2A/1C \u00D7 3n", "KES 185,000", "\u2713 {doc}"} << QString();
        // Without the child the bill falls by 39,000, which is 13,000 for each of the three
        // nights.
        QTest::newRow("folio without children")
            << int(SafariLodgeDesk) << QList<double>{2, 0, 3} << QString() << folio
            << QStringList{"2A/0C \u00D7 3n", "KES 146,000", "\u2713 {doc}"} << QString();
        // The three bills fit 22,000 per adult night, 13,000 per child night and 14,000 once: here
        // 22,000 + 14,000 = 36,000, and at the opening values 132,000 + 39,000 + 14,000 = 185,000.
        QTest::newRow("folio, one adult one night")
            << int(SafariLodgeDesk) << QList<double>{1, 0, 1} << QString() << folio
            << QStringList{"1A/0C \u00D7 1n", "KES 36,000", "\u2713 {doc}"} << QString();
    }
    void aBillShowsItsWorkedCells() { worked_bill_cases::aBillShowsItsWorkedCells(); }

    void refusalsChangeNothing_data()
    {
        worked_bill_cases::refusalsChangeNothing_columns();
        const QStringList folioInput{"Safari Folio Blocked",
                                     "Enter guest name/origin and valid safari lodge room/conservancy tariff."};
        // A second press gets the same refusal as a blank guest, so one folio cannot be settled
        // twice by pressing again.
        QTest::newRow("folio pressed again") << int(SafariLodgeDesk) << QString() << QString() << folioInput;
        QTest::newRow("folio with a blank guest") << int(SafariLodgeDesk) << " " << QString() << folioInput;
    }
    void refusalsChangeNothing() { worked_bill_cases::refusalsChangeNothing(); }
};

} // namespace zuvenika::test::worked_bill_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::worked_bill_cases::TstSafariLodgeFolios)
#include "tst_safarilodgefolios.moc"
