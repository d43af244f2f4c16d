// Shift cash counts: the variance and its status, the expected drawer cash since the last Z closure
// (times compared as times, the cash legs of split tenders, cash refunds), and the count's event.
#include "../StockFamilyChecks.h"
#include "LedgerOpsChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/counter/ZReportRecord.h"
#include "store/families/counter/CashDrawerMovement.h"
#include "store/families/ledgerops/ShiftCashDenominationCount.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The closure is written without milliseconds; the documents with them.
const QString kClosure = "2025-03-10T06:00:00Z";

// Only three denominations are set, enough to reach the totals needed: 10, 4 and 50 make 10000 +
// 400 + 50 = 10450.
ShiftCashDenominationCount counted(int thousands, int hundreds, int ones, double expected)
{
    ShiftCashDenominationCount c;
    c.cashier_name = "Till Operator";
    c.supervisor_name = "Shift Lead";
    c.n1000 = thousands;
    c.n100 = hundreds;
    c.c1 = ones;
    c.system_expected_cash = expected;
    return c;
}

} // namespace

// init stores a Z closure at 06:00 with the clock at 09:00, and the drawer tests count what
// happened in between. The opening float is kept in the store under a key ending in the tenant id,
// so each test that needs one sets it first.
class TstShiftCounts : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 3, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
        ZReportRecord z;
        z.tenant_id = "t1";
        z.period_start = "2025-03-09T06:00:00Z";
        // The end of this period is the moment from which expected cash is gathered; the start
        // plays no part in the cases here.
        z.period_end = kClosure;
        QVERIFY(db().saveZReport(z, false));
    }
    void cleanup() { t.reset(); }

    void variance_data()
    {
        QTest::addColumn<int>("thousands");
        QTest::addColumn<int>("hundreds");
        QTest::addColumn<int>("ones");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("severity");
        QTest::newRow("balanced") << 10 << 5 << 0 << 10500.0 << "BALANCED" << "info";
        QTest::newRow("short 50") << 10 << 4 << 50 << 10500.0 << "SHORT" << "warning";
        // The status and the severity have separate limits. Counted 10499 against 10500 is SHORT,
        // yet exactly 1 missing is still info; the next row, 1.5 missing, is the warning.
        QTest::newRow("short exactly 1") << 10 << 4 << 99 << 10500.0 << "SHORT" << "info";
        QTest::newRow("short 1.5") << 10 << 4 << 99 << 10500.5 << "SHORT" << "warning";
        // Only a shortage raises the severity: 100 too much is OVER but stays info.
        QTest::newRow("over 100") << 10 << 6 << 0 << 10500.0 << "OVER" << "info";
        // 100 counted against 100.3 differs by 0.3, which is small enough to be taken as balanced.
        QTest::newRow("short 0.3") << 0 << 1 << 0 << 100.3 << "BALANCED" << "info";
    }
    void variance()
    {
        QFETCH(int, thousands);
        QFETCH(int, hundreds);
        QFETCH(int, ones);
        QFETCH(double, expected);
        ShiftCashDenominationCount c = counted(thousands, hundreds, ones, expected);
        QVERIFY(db().recordShiftCashDenominationCount("", c));
        QTEST(ShiftCashDenominationCount::varianceStatus(c.variance()), "status");
        // A nonzero expected figure given by the caller is kept, not replaced by the computed
        // drawer cash.
        QCOMPARE(c.system_expected_cash, expected);
        QString severity;
        QVERIFY(latestEvent(t->whole(), "shift_cash_count", &severity).startsWith("Shift Cash Count CSH-CNT-0001"));
        QTEST(severity, "severity");
    }

    void tillOperatorSummary()
    {
        ShiftCashDenominationCount c = counted(10, 4, 50, 10500);
        QVERIFY(db().recordShiftCashDenominationCount("", c));
        QCOMPARE(c.count_number, QStringLiteral("CSH-CNT-0001"));
        QCOMPARE(c.countedTotal(), 10450.0);
        QString severity;
        // The variance keeps its sign in the event text, 10450 - 10500 = -50.00, beside the word
        // SHORT.
        QCOMPARE(latestEvent(t->whole(), "shift_cash_count", &severity),
                 QStringLiteral("Shift Cash Count CSH-CNT-0001 (Till Operator): Counted KES 10450.00 vs Expected "
                                "KES 10500.00 (SHORT KES -50.00)"));
        // The stored count keeps the number of notes, not just the total, so a count can be broken
        // down again later.
        QCOMPARE(db().getShiftCashCounts("").front().n1000, 10);
    }

    void floatLessPayoutsNeverBelowZero()
    {
        // Float 2000 less a payout of 2500 would be -500; the expected cash stops at 0.
        db().setSecret("register_opening_float_t1", "2000");
        CashDrawerMovement drop;
        drop.movement_type = "safe_drop";
        drop.amount = 2500;
        QVERIFY(db().recordCashDrawerMovement("", drop));
        QCOMPARE(db().computeExpectedShiftDrawerCash(""), 0.0);
        // A count left at 0 takes the expected cash; the float alone once the drop is gone.
        ShiftCashDenominationCount c = counted(2, 0, 0, 0);
        QVERIFY(db().recordShiftCashDenominationCount("", c));
        QCOMPARE(c.system_expected_cash, 0.0);
    }

    void drawerCashOfDocuments_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<QString>("at");
        QTest::addColumn<double>("expected");
        // Compared as text this moment would sort before the closure, since the character '.'
        // comes before 'Z'. Only a comparison of times puts it half a second after.
        const QString after = "2025-03-10T06:00:00.500Z";
        // The cash leg is 500, which also equals 700 tendered less 200 change. Counting the
        // tendered cash would give 700, and the document total 1000.
        const QString split = R"({"split_tenders":[{"method":"Cash","amount":500,"reference":""},)"
                              R"({"method":"Card","amount":500,"reference":"VISA"}],"cash_tendered":700,"change_due":200})";
        QTest::newRow("cash receipt half a second after") << "receipt" << "cash" << "paid" << "" << after << 1000.0;
        // The same instant as the closure belongs to the closed period, so the bound is exclusive.
        // The milliseconds written here must not make it look later.
        QTest::newRow("cash receipt at the closure") << "receipt" << "Cash" << "paid" << "" << "2025-03-10T06:00:00.000Z" << 0.0;
        QTest::newRow("cash receipt before") << "receipt" << "Cash" << "paid" << "" << "2025-03-10T05:59:59.000Z" << 0.0;
        // A receipt whose time cannot be parsed is counted, so its cash still shows in the
        // expected figure.
        QTest::newRow("cash receipt, time unreadable") << "receipt" << "Cash" << "paid" << "" << "last Tuesday" << 1000.0;
        QTest::newRow("voided cash receipt") << "receipt" << "Cash" << "void" << "" << after << 0.0;
        QTest::newRow("m-pesa receipt") << "receipt" << "M-Pesa" << "paid" << "" << after << 0.0;
        // A paid cash invoice adds nothing; among these rows it is the receipts that bring cash
        // in.
        QTest::newRow("cash invoice") << "invoice" << "Cash" << "paid" << "" << after << 0.0;
        QTest::newRow("split: its cash leg") << "receipt" << "Split" << "paid" << split << after << 500.0;
        // A credit note refunded in cash takes its amount out of the drawer: 5000 - 1000 = 4000.
        QTest::newRow("cash refund") << "credit_note" << "Cash" << "paid" << "" << after << -1000.0;
    }
    void drawerCashOfDocuments()
    {
        QFETCH(QString, type);
        QFETCH(QString, method);
        QFETCH(QString, status);
        QFETCH(QString, metadata);
        QFETCH(QString, at);
        QFETCH(double, expected);
        // The float of 5000 leaves room for the refund row. With no float its -1000 would be held
        // at 0 and the subtraction could not be seen.
        db().setSecret("register_opening_float_t1", "5000");
        // The document total is 1000 in every row; only the type, method, status, metadata and
        // time vary.
        QVERIFY(saveMoneyDocument(t->whole(), method, 1000, at, type, metadata, status));
        QCOMPARE(db().computeExpectedShiftDrawerCash(""), 5000.0 + expected);
    }
};

// The macro supplies the main function for a test without a GUI, and the moc include after it
// serves the Q_OBJECT class above.
ZUVENIKA_TEST_GUILESS_MAIN(TstShiftCounts)
#include "tst_shiftcounts.moc"
