// The bakery yield register on the real inventory page and store: what a bake reckons and shows,
// the row actions that mark it down or close its day, and the refusals that change nothing.
#include "../StockStepChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::tpbw;

class TstBakeryYield : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aStoredRecordShowsAsKept_data()
    {
        tpbw::aStoredRecordShowsAsKeptColumns();
        QTest::newRow("BKR-YLD markdown of 120 % priced at 90 % off")
            << "BKR-YLD" << "markdown 120"
            << QStringList{"Rye Loaf", "58 / 60 (96.7%)", "KES 220 -> 22 (-120%)", "Fresh on shelf"};
        QTest::newRow("BKR-YLD no plan, a full yield")
            << "BKR-YLD" << "plan 0" << QStringList{"Rye Loaf", "58 / 0 (100.0%)", "KES 220 -> 143 (-35%)", "Fresh on shelf"};
    }
    void aStoredRecordShowsAsKept() { tpbw::aStoredRecordShowsAsKeptCheck(); }

    void aWriteShowsItsReckoning_data()
    {
        tpbw::aWriteShowsItsReckoningColumns();
        QTest::newRow("BKR-YLD initial values")
            << "BKR-YLD" << 0 << QStringList{"Sourdough Loaf"} << QList<double>()
            << QStringList{"Fresh Bake Stocked \u2014 BKR-YLD-0001", "Yield: 96.7%"} << false
            << QStringList{"Sourdough Loaf", "58 / 60 (96.7%)", "KES 220 -> 143 (-35%)", "Fresh on shelf"} << QString()
            << QStringList{""} << true;
    }
    void aWriteShowsItsReckoning() { tpbw::aWriteShowsItsReckoningCheck(); }

    void aRefusedWriteChangesNothing_data()
    {
        tpbw::aRefusedWriteChangesNothingColumns();
        QTest::newRow("BKR-YLD no product")
            << "BKR-YLD" << QStringList{"  "} << QList<double>{80, 70}
            << QStringList{"Bake Batch Blocked", "Enter bakery/kitchen product name and actual units produced."};
    }
    void aRefusedWriteChangesNothing() { tpbw::aRefusedWriteChangesNothingCheck(); }

    void aRowActionClosesItsStep_data()
    {
        tpbw::aRowActionClosesItsStepColumns();
        QTest::newRow("BKR-YLD evening markdown")
            << "BKR-YLD" << QList<double>() << "Eve Markdown" << QStringList()
            << QStringList{"Evening Markdown Active \u2014 BKR-YLD-0001", "POS Price set to KES 143.00"}
            << QStringList{"Close Day"} << QString() << "markdown_active" << 58.0 << 1;
        QTest::newRow("BKR-YLD close with none unsold")
            << "BKR-YLD" << QList<double>() << "Close Day" << QStringList{"0"}
            << QStringList{"Day Closed \u2014 BKR-YLD-0001", "Restored regular morning catalog price."} << QStringList()
            << "\u2713 Day Closed" << "day_closed" << 58.0 << 1;
        QTest::newRow("BKR-YLD close with 8 unsold")
            << "BKR-YLD" << QList<double>() << "Close Day" << QStringList{"8"}
            << QStringList{"Day Closed \u2014 BKR-YLD-0001", "Restored regular morning catalog price."} << QStringList()
            << "\u2713 Day Closed" << "day_closed" << 50.0 << 1;
        QTest::newRow("BKR-YLD close cancelled")
            << "BKR-YLD" << QList<double>() << "Close Day" << QStringList{""} << QStringList()
            << QStringList{"Eve Markdown", "Close Day"} << QString() << "fresh_on_shelf" << 58.0 << 0;
    }
    void aRowActionClosesItsStep() { tpbw::aRowActionClosesItsStepCheck(); }
};

ZUVENIKA_TEST_MAIN(TstBakeryYield)
#include "tst_bakeryyield.moc"
