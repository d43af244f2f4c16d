// The tank dip register on the real inventory page and store: what a dip reckons and shows, and
// the refusals that change nothing.
#include "../StockStepChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::tpbw;

// Supplies the tank dip rows for the shared stock step checks: what a dip writes and shows, and
// the one refusal for a missing tank name. Each row gives the typed texts and numbers, then the
// message, the row's cells with their colour, and the texts left in the form. The rows move the
// dip around the tolerance to fix where a shortage turns from green to red.
class TstBulkTankDip : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aWriteShowsItsReckoning_data()
    {
        tpbw::aWriteShowsItsReckoningColumns();
        const QString green = QStringLiteral("#059669");
        const QString red = QStringLiteral("#dc2626");
        const QString tank = QStringLiteral("Underground PMS Tank #1");
        // Nothing is typed: the form's own values give a dip of 8,490 against a book of 8,500, so
        // -10.0 L. The tank's name stays in the form.
        QTest::newRow("TNK-DIP initial form")
            << "TNK-DIP" << 0 << QStringList() << QList<double>()
            << QStringList{"Tank Dip Recorded \u2014 TNK-DIP-0001", "Variance: -10.0 L"} << false
            << QStringList{tank, "8,500.0 L", "8,490.0 L", "-10.0 L (WITHIN TOLERANCE)"} << green << QStringList{tank}
            << false;
        // Only the fourth number, the physical dip, is replaced; 8,480 - 8,500 = -20.0 L is past
        // the tolerance and shown red.
        QTest::newRow("TNK-DIP 20 L short")
            << "TNK-DIP" << 0 << QStringList() << QList<double>{kTpbwKeep, kTpbwKeep, kTpbwKeep, 8480}
            << QStringList{"Tank Dip Recorded \u2014 TNK-DIP-0001", "Variance: -20.0 L"} << true
            << QStringList{tank, "8,500.0 L", "8,480.0 L", "-20.0 L (ABNORMAL SHRINKAGE)"} << red << QStringList{tank}
            << false;
        // A shortage of exactly 15.0 L still counts as within tolerance; the next row, 0.1 L
        // further, does not.
        QTest::newRow("TNK-DIP 15.0 L short, at the tolerance")
            << "TNK-DIP" << 0 << QStringList() << QList<double>{kTpbwKeep, kTpbwKeep, kTpbwKeep, 8485}
            << QStringList{"Tank Dip Recorded \u2014 TNK-DIP-0001", "Variance: -15.0 L"} << false
            << QStringList{tank, "8,500.0 L", "8,485.0 L", "-15.0 L (WITHIN TOLERANCE)"} << green << QStringList{tank}
            << false;
        QTest::newRow("TNK-DIP 15.1 L short")
            << "TNK-DIP" << 0 << QStringList() << QList<double>{kTpbwKeep, kTpbwKeep, kTpbwKeep, 8484.9}
            << QStringList{"Tank Dip Recorded \u2014 TNK-DIP-0001", "Variance: -15.1 L"} << true
            << QStringList{tank, "8,500.0 L", "8,484.9 L", "-15.1 L (ABNORMAL SHRINKAGE)"} << red << QStringList{tank}
            << false;
        // Sales of 20,000 L exceed what the book holds, and the expected closing stops at 0.0 L
        // instead of going negative. The whole dip of 8,490 L is then a surplus, which stays green
        // however large: the alarm is for shortages. The name is shown trimmed, while the form
        // keeps it with its blanks.
        QTest::newRow("TNK-DIP sold beyond the book, a surplus")
            << "TNK-DIP" << 0 << QStringList{"  Borehole Tank B  "} << QList<double>{kTpbwKeep, 500, 20000, kTpbwKeep}
            << QStringList{"Tank Dip Recorded \u2014 TNK-DIP-0001", "Variance: 8490.0 L"} << false
            << QStringList{"Borehole Tank B", "0.0 L", "8,490.0 L", "8490.0 L (WITHIN TOLERANCE)"} << green
            << QStringList{"  Borehole Tank B  "} << false;
    }
    void aWriteShowsItsReckoning() { tpbw::aWriteShowsItsReckoningCheck(); }

    void aRefusedWriteChangesNothing_data()
    {
        tpbw::aRefusedWriteChangesNothingColumns();
        // The dip of 8,000 L is a usable number, so the blank tank name alone causes the refusal.
        QTest::newRow("TNK-DIP no tank")
            << "TNK-DIP" << QStringList{"   "} << QList<double>{kTpbwKeep, kTpbwKeep, kTpbwKeep, 8000}
            << QStringList{"Tank Dip Blocked", "Enter fuel, LPG, or borehole water tank identifier."};
    }
    void aRefusedWriteChangesNothing() { tpbw::aRefusedWriteChangesNothingCheck(); }
};

ZUVENIKA_TEST_MAIN(TstBulkTankDip)
#include "tst_bulktankdip.moc"
