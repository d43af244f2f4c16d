// The sale screen's desk "Film, Photography & Sound Studio Gear Rental Kit & Deposit Return (STU-
// GER)" on the real page and store; the steps its cases share with the desks tested beside it are
// in ../SettledStayDeskCases.h.
#include "TestRegistry.h"
#include "../SettledStayDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::settled_stay_cases {

// Takes a gear kit from the opening form through checkout to its clean return, using rows read by
// the shared checks for desks that settle a stay or a rental. The _data slots supply the columns
// and rows, and their partners pass control to the shared functions. The rental is days times the
// day rate, and the deposit is receipted with it but shown in its own cell, to be refunded on
// return. The opening values and ranges in the first table also underlie the later rows, so the
// two need changing together.
class TstStudioGearRental : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void eachDeskOpensOnItsForm_data()
    {
        settled_stay_cases::eachDeskOpensOnItsForm_columns();
        // A number box is written as its label, prefix, suffix, lowest, highest and opening value,
        // so days run from 1 to 90 and open at 3. The doubled ampersand is Qt's way of showing a
        // single one on a button instead of marking a shortcut key.
        QTest::newRow("STU-GER") << int(StudioGear) << QStringList{"Production Crew / Client Name", ""}
                                 << QStringList{"", "Sony FX6 + 24-70 GM II + Aputure 600d"} << QStringList{}
                                 << QStringList{"Days: | days|1|90|3", "Day Rate: ||500|500000|18000",
                                                "Deposit: ||0|1000000|30000"}
                                 << "  Checkout Kit && Receipt";
    }
    void eachDeskOpensOnItsForm() { settled_stay_cases::eachDeskOpensOnItsForm(); }

    void eachDeskStoresItsWorkedValues_data()
    {
        settled_stay_cases::eachDeskStoresItsWorkedValues_columns();
        const QString kit = QStringLiteral("Kit Checked Out \u2014 STU-GER-0001");
        // 3 days at 18,000 make the 54,000 in the row, and the 30,000 deposit brings the receipt
        // to 84,000. The total is written with a decimal point because Qt Test checks the streamed
        // type against the column's.
        QTest::newRow("3 days at 18,000") << int(StudioGear) << "KES"
            << CarParkGearWardForm{{"  Savannah Films ", "Sony FX6 + 24-70 GM II + Aputure 600d"}, -1, {3, 18000, 30000}}
            << QStringList{"Savannah Films \u00B7 Sony FX6 + 24-70 GM II + Aputure 600d", "KES 54,000", "KES 30,000",
                           "Checked Out", ""}
            << kit << "Receipt %doc" << 84000.0; // the rental and the deposit held
        // The three numbers are the lowest the form accepts: 1 x 500 + 0 gives a receipt of 500. A
        // zero deposit is still shown, as TZS 0, and does not block the checkout.
        QTest::newRow("a day, no deposit, own kit") << int(StudioGear) << "TZS"
            << CarParkGearWardForm{{"Savannah Films", " Zoom F8n recorder "}, -1, {1, 500, 0}}
            << QStringList{"Savannah Films \u00B7 Zoom F8n recorder", "TZS 500", "TZS 0", "Checked Out", ""} << kit
            << "Receipt %doc" << 500.0;
    }
    void eachDeskStoresItsWorkedValues() { settled_stay_cases::eachDeskStoresItsWorkedValues(); }

    void aRefusalChangesNothing_data()
    {
        settled_stay_cases::aRefusalChangesNothing_columns();
        // One message serves both refusals. The 5, 900 and 100 below lie within the boxes' ranges,
        // so the missing text alone is what blocks the checkout.
        const QStringList checkout{"Checkout Blocked",
                                   "Enter production client name, serialized gear kit, rental days, and daily rate."};
        QTest::newRow("no client") << int(StudioGear) << CarParkGearWardForm{{" ", "Zoom F8n"}, -1, {5, 900, 100}}
                                   << checkout;
        QTest::newRow("no kit") << int(StudioGear) << CarParkGearWardForm{{"Savannah Films", ""}, -1, {5, 900, 100}}
                                << checkout;
    }
    void aRefusalChangesNothing() { settled_stay_cases::aRefusalChangesNothing(); }

    void aRowButtonSettlesItsOwnRecord_data()
    {
        settled_stay_cases::aRowButtonSettlesItsOwnRecord_columns();
        QTest::newRow("clean return") << int(StudioGear) << 30000.0
                                      << QStringList{"Gear Kit Returned Clean", "Full security deposit refunded on %note"}
                                      << "\u2713 Refund 30,000" << "\u2713 CLEAN-REFUND" << 0.0 << 30000.0;
        // 1,000,000 is the highest deposit the form takes; it must come back whole and be written
        // out in grouped digits.
        QTest::newRow("clean return, large deposit") << int(StudioGear) << 1000000.0
                                      << QStringList{"Gear Kit Returned Clean", "Full security deposit refunded on %note"}
                                      << "\u2713 Refund 1,000,000" << "\u2713 CLEAN-REFUND" << 0.0 << 1000000.0;
    }
    void aRowButtonSettlesItsOwnRecord() { settled_stay_cases::aRowButtonSettlesItsOwnRecord(); }

    void aSecondSettlementSaysTheRecordChanged_data()
    {
        settled_stay_cases::aSecondSettlementSaysTheRecordChanged_columns();
        // One row is enough, as the desk is all that the shared check needs to be told.
        QTest::newRow("STU-GER") << int(StudioGear);
    }
    void aSecondSettlementSaysTheRecordChanged() { settled_stay_cases::aSecondSettlementSaysTheRecordChanged(); }
};

} // namespace zuvenika::test::settled_stay_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::settled_stay_cases::TstStudioGearRental)
#include "tst_studiogearrental.moc"
