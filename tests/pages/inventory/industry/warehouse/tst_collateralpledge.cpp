// The pawn pledge register on the real inventory page and store: what a pledge reckons and shows,
// the row actions that redeem or forfeit it, and the refusals that change nothing.
#include "../StockStepChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::tpbw;

// Each test is a pair: the _data slot lists rows, and the slot of the same name hands them to a
// shared tpbw check. Every row starts with "PWN-PLG", which names the register for that check.
class TstCollateralPledge : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row, passed or failed, so an answer queued for one
    // redemption can't reach the next row.
    void cleanup() { dropDeskAnswers(); }

    void aStoredRecordShowsAsKept_data()
    {
        tpbw::aStoredRecordShowsAsKeptColumns();
        // The fee is shown as stored but left out of the sum: the total stays 25,000, not 24,500.
        QTest::newRow("PWN-PLG negative fee adds nothing")
            << "PWN-PLG" << "fee -500"
            << QStringList{"Amina", "Gold Chain", "KES 25,000 + -500 = 25,000", "In vault custody"};
    }
    void aStoredRecordShowsAsKept() { tpbw::aStoredRecordShowsAsKeptCheck(); }

    void aWriteShowsItsReckoning_data()
    {
        // Columns come before rows, or newRow has nothing to fill. The first row gives no amounts,
        // so the form's opening ones count: 25,000 + 3,500 = 28,500. The spaces typed around the
        // name are gone from the stored row.
        tpbw::aWriteShowsItsReckoningColumns();
        QTest::newRow("PWN-PLG initial values")
            << "PWN-PLG" << 0 << QStringList{"  Amina Wanjiru ", "27811402", "HP EliteBook 840", "5CD1234XYZ"}
            << QList<double>()
            << QStringList{"Pledge Issued \u2014 PWN-PLG-0001", "Booked GL 1350 (<doc>)"} << false
            << QStringList{"Amina Wanjiru (27811402)", "HP EliteBook 840 [5CD1234XYZ]", "KES 25,000 + 3,500 = 28,500",
                           "In vault custody"}
            << QString() << QStringList{"", "", "", ""} << false;
        // An empty ID or serial takes its brackets along, leaving "Otieno" and "Gold Chain" alone,
        // while a zero fee is still written out as "+ 0".
        QTest::newRow("PWN-PLG no ID, no serial, no fee")
            << "PWN-PLG" << 0 << QStringList{"Otieno", "", "Gold Chain", ""} << QList<double>{1000, 0}
            << QStringList{"Pledge Issued \u2014 PWN-PLG-0001", "Booked GL 1350 (<doc>)"} << false
            << QStringList{"Otieno", "Gold Chain", "KES 1,000 + 0 = 1,000", "In vault custody"} << QString()
            << QStringList{"", "", "", ""} << false;
    }
    void aWriteShowsItsReckoning() { tpbw::aWriteShowsItsReckoningCheck(); }

    void aRefusedWriteChangesNothing_data()
    {
        tpbw::aRefusedWriteChangesNothingColumns();
        // Everything but the collateral is filled in, so the refusal can only come from that one
        // entry.
        QTest::newRow("PWN-PLG no collateral")
            << "PWN-PLG" << QStringList{"Amina", "2781", "", "SN-1"} << QList<double>{40000, 100}
            << QStringList{"Pledge Blocked", "Enter pledgor name and pledged collateral description."};
        // The pledgor is a single space, which must count as empty. The message is the same as for
        // missing collateral.
        QTest::newRow("PWN-PLG no pledgor")
            << "PWN-PLG" << QStringList{" ", "2781", "Laptop", ""} << QList<double>()
            << QStringList{"Pledge Blocked", "Enter pledgor name and pledged collateral description."};
    }
    void aRefusedWriteChangesNothing() { tpbw::aRefusedWriteChangesNothingCheck(); }

    void aRowActionClosesItsStep_data()
    {
        tpbw::aRowActionClosesItsStepColumns();
        // The principal keeps its opening value and the fee is set to 0, so the toast ends at the
        // recovered principal and names no receipt.
        QTest::newRow("PWN-PLG redeem, no fee")
            << "PWN-PLG" << QList<double>{kTpbwKeep, 0} << "Redeem" << QStringList{"Cash"}
            << QStringList{"Pledge Redeemed \u2014 PWN-PLG-0001", "Principal recovered"} << QStringList()
            << "\u2713 Redeemed" << "redeemed" << -1.0 << 1;
        // With no amounts given the opening 3,500 fee stands, and redeeming adds a fee receipt
        // whose number replaces <doc>.
        QTest::newRow("PWN-PLG redeem with the custody fee")
            << "PWN-PLG" << QList<double>() << "Redeem" << QStringList{"M-Pesa"}
            << QStringList{"Pledge Redeemed \u2014 PWN-PLG-0001", "Principal recovered \u00B7 Fee Receipt <doc>"}
            << QStringList() << "\u2713 Redeemed" << "redeemed" << -1.0 << 1;
        // Unlike redeeming, forfeiting is given no payment answer. The pledge ends as
        // forfeited_to_stock and its row shows it in retail stock.
        QTest::newRow("PWN-PLG forfeit to stock")
            << "PWN-PLG" << QList<double>() << "Forfeit to Stock" << QStringList()
            << QStringList{"Forfeited to Stock \u2014 PWN-PLG-0001", "Added sellable catalog unit + serial record."}
            << QStringList() << "\u2713 In Retail Stock" << "forfeited_to_stock" << 1.0 << 1;
    }
    void aRowActionClosesItsStep() { tpbw::aRowActionClosesItsStepCheck(); }

    void aRefusedRowActionIsReported_data()
    {
        tpbw::aRefusedRowActionIsReportedColumns();
        // Both actions must report the same toast when refused, and each has its own row because
        // each is a separate button.
        QTest::newRow("PWN-PLG redeem") << "PWN-PLG" << "Redeem" << recordChangedToast();
        QTest::newRow("PWN-PLG forfeit") << "PWN-PLG" << "Forfeit to Stock" << recordChangedToast();
    }
    void aRefusedRowActionIsReported() { tpbw::aRefusedRowActionIsReportedCheck(); }
};

// The moc file has to be included after the class, since a Q_OBJECT class defined in a .cpp gets
// its meta-object code that way; without it the test doesn't link.
ZUVENIKA_TEST_MAIN(TstCollateralPledge)
#include "tst_collateralpledge.moc"
