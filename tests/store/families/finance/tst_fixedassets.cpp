// Fixed assets: the register's defaults, the monthly charge of each method with its limits, the
// month's journal, the depreciation accounts made on the first run, a month charged once, and
// that a failed journal changes nothing.
#include "FinanceChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/families/finance/FixedAssetRecord.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccount.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Builds an unsaved asset and leaves id, asset_code and purchase_date for the upsert to fill. With
// the defaults, a cost of 120,000 is charged at 120,000 / 60 = 2,000 a month; the rate matters to
// the reducing balance alone.
FixedAssetRecord asset(double cost, double salvage = 0, int life = 60, const QString& method = "straight_line",
                       double rate = 25)
{
    FixedAssetRecord a;
    a.name = "Delivery van";
    a.purchase_cost = cost;
    a.salvage_value = salvage;
    a.useful_life_months = life;
    a.method = method;
    a.annual_rate_percent = rate;
    return a;
}

} // namespace

class TstFixedAssets : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    int journals() { return rowCount(t->dbPath(), "SELECT COUNT(*) FROM journal_entries"); }
    // Reads the asset back from the store; an unknown id gives a default record.
    FixedAssetRecord stored(const QString& id)
    {
        for (const FixedAssetRecord& a : db().getFixedAssets("t1"))
            if (a.id == id)
                return a;
        return {};
    }
    // The asset is taken by value, so the id and code from the upsert reach the caller only
    // through the returned copy. Tests that need the id must keep that result.
    FixedAssetRecord saved(FixedAssetRecord a)
    {
        if (!db().upsertFixedAsset("", a))
            qWarning("asset not saved");
        return a;
    }
    bool hasAccount(const QString& code)
    {
        for (const LedgerAccount& a : db().getLedgerAccounts("t1", false))
            if (a.code == code)
                return true;
        return false;
    }

private slots:
    // Unlike the cheque tests, this creates no chart of accounts; tests that depend on one ask for
    // it themselves.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void registerFillsDefaults()
    {
        for (int i = 0; i < 3; ++i)
            saved(asset(1000));
        FixedAssetRecord fourth = asset(1000);
        fourth.currency.clear();
        QVERIFY(db().upsertFixedAsset("", fourth));
        // Three assets are already stored, so the fourth gets number 4. Its blank purchase date
        // and currency are filled from the clock and with KES.
        QCOMPARE(fourth.asset_code, QStringLiteral("AST-0004"));
        QCOMPARE(fourth.purchase_date, QStringLiteral("2026-03-15"));
        QCOMPARE(fourth.currency, QStringLiteral("KES"));
        fourth.name = "Refrigerated van";
        // Saving with the same id renames the asset in place, so the count stays at four.
        QVERIFY(db().upsertFixedAsset("", fourth));
        QCOMPARE(db().getFixedAssets("").size(), std::size_t(4));
        QCOMPARE(db().getFixedAssets("").front().name, QStringLiteral("Refrigerated van"));
        FixedAssetRecord refused = asset(0);
        QVERIFY(!db().upsertFixedAsset("", refused));
        refused = asset(100);
        refused.name = " ";
        QVERIFY(!db().upsertFixedAsset("", refused));
        QVERIFY(db().deleteFixedAsset("", fourth.id));
        // Deleting an id that is already gone returns false and leaves the other three alone.
        QVERIFY(!db().deleteFixedAsset("", fourth.id));
        QCOMPARE(db().getFixedAssets("").size(), std::size_t(3));
    }

    // The columns first and second are the charges of two months in a row, which shows whether a
    // method charges the same each month, shrinks or stops at the salvage value.
    void monthlyCharge_data()
    {
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("salvage");
        QTest::addColumn<int>("life");
        QTest::addColumn<QString>("method");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("accumulated");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::newRow("straight line") << 120000.0 << 0.0 << 60 << "straight_line" << 25.0 << 0.0 << 2000.0 << 2000.0;
        // Salvage comes off before dividing: (120,000 - 12,000) / 60 = 1,800.
        QTest::newRow("straight line with salvage") << 120000.0 << 12000.0 << 60 << "straight_line" << 25.0 << 0.0
                                                    << 1800.0 << 1800.0;
        // The yearly rate is split over 12 months and applied to what is left: 100,000 x 25 % / 12
        // = 2,083.33, then 97,916.67 x 25 % / 12 = 2,039.93.
        QTest::newRow("reducing balance") << 100000.0 << 0.0 << 60 << "reducing_balance" << 25.0 << 0.0 << 2083.33
                                          << 2039.93;
        // A normal month would be 9,000 / 60 = 150, but 10,000 - 8,950 leaves 1,050, just 50 above
        // the salvage value. After that nothing remains to charge.
        QTest::newRow("cut to the salvage value") << 10000.0 << 1000.0 << 60 << "straight_line" << 25.0 << 8950.0
                                                  << 50.0 << 0.0;
        QTest::newRow("rate 0 as 1 %") << 120000.0 << 0.0 << 60 << "reducing_balance" << 0.0 << 0.0 << 100.0 << 99.92;
        // At 100 % the first month is 120,000 / 12 = 10,000 and the second 110,000 / 12 =
        // 9,166.67.
        QTest::newRow("rate 150 as 100 %") << 120000.0 << 0.0 << 60 << "reducing_balance" << 150.0 << 0.0 << 10000.0
                                           << 9166.67;
        // A life of 0 months must not lead to a division by zero; the full 5,000 - 500 = 4,500 is
        // charged in the first month.
        QTest::newRow("life 0 at once") << 5000.0 << 500.0 << 0 << "straight_line" << 25.0 << 0.0 << 4500.0 << 0.0;
        QTest::newRow("unknown method as straight line") << 6000.0 << 0.0 << 12 << "sum_of_digits" << 25.0 << 0.0
                                                         << 500.0 << 500.0;
    }
    void monthlyCharge()
    {
        QFETCH(double, cost);
        QFETCH(double, salvage);
        QFETCH(int, life);
        QFETCH(QString, method);
        QFETCH(double, rate);
        QFETCH(double, accumulated);
        QFETCH(double, first);
        QFETCH(double, second);
        FixedAssetRecord a = asset(cost, salvage, life, method, rate);
        a.accumulated_depreciation = accumulated;
        a = saved(a);
        double total = -1;
        JournalEntry entry;
        // The result is the number of assets charged, so a month with nothing left to charge
        // returns 0.
        QCOMPARE(db().postMonthlyAssetDepreciation("", "2026-01", &total, &entry), first > 0 ? 1 : 0);
        QCOMPARE(total, first);
        QCOMPARE(db().postMonthlyAssetDepreciation("", "2026-02", &total, nullptr), second > 0 ? 1 : 0);
        QCOMPARE(total, second);
        // The tolerance allows for rounding error in the binary sum of the charges.
        QVERIFY(qAbs(stored(a.id).accumulated_depreciation - (accumulated + first + second)) < 1e-6);
    }

    void monthJournalAndAccounts()
    {
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        // Takes the two depreciation accounts out of an otherwise complete chart, so their return
        // can only come from the run below.
        QVERIFY(RawSqlite(t->dbPath()).exec("DELETE FROM ledger_accounts WHERE code IN ('1500', '6700');"));
        QVERIFY(!hasAccount("1500") && !hasAccount("6700"));
        // With no assets the run charges nothing and posts no journal, yet it still creates the
        // missing accounts.
        QCOMPARE(db().postMonthlyAssetDepreciation("", "", nullptr, nullptr), 0);
        QVERIFY(hasAccount("1500") && hasAccount("6700"));
        QCOMPARE(journals(), 0);

        const FixedAssetRecord van = saved(asset(120000));
        FixedAssetRecord sold = asset(60000);
        // A disposed asset is skipped; were it charged, the total would be 3,000, since 60,000 /
        // 60 adds 1,000.
        sold.status = "disposed";
        sold = saved(sold);
        double total = 0;
        JournalEntry entry;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        // The month is trimmed and cut to year and month, so " 2026-05-31 " is charged as 2026-05.
        QCOMPARE(db().postMonthlyAssetDepreciation("", " 2026-05-31 ", &total, &entry), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(total, 2000.0);
        QCOMPARE(entry.memo, QStringLiteral("Monthly Fixed Asset Depreciation (2026-05 • 1 asset(s))"));
        QCOMPARE(entry.source, QStringLiteral("asset_depreciation"));
        // The entry is dated by the clock, while the month being charged appears in the memo and
        // in last_depreciated_ym.
        QCOMPARE(entry.entry_date, QStringLiteral("2026-03-15"));
        QCOMPARE(entry.lines.size(), 2);
        QCOMPARE(entry.lines.at(0).account_code, QStringLiteral("6700"));
        QCOMPARE(entry.lines.at(0).debit, 2000.0);
        QCOMPARE(entry.lines.at(1).account_code, QStringLiteral("1500"));
        QCOMPARE(entry.lines.at(1).credit, 2000.0);
        QCOMPARE(stored(van.id).last_depreciated_ym, QStringLiteral("2026-05"));
        QCOMPARE(stored(sold.id).accumulated_depreciation, 0.0);
        QCOMPARE(journals(), 1);
    }

    // A month at or before the last one charged charges nothing again.
    void monthChargedOnce_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<int>("charged");
        QTest::newRow("the same month") << "2024-06" << 0;
        QTest::newRow("an earlier month") << "2024-05" << 0;
        QTest::newRow("a later month") << "2024-07" << 1;
    }
    void monthChargedOnce()
    {
        QFETCH(QString, then);
        QFETCH(int, charged);
        const FixedAssetRecord van = saved(asset(120000));
        QCOMPARE(db().postMonthlyAssetDepreciation("", "2024-06", nullptr, nullptr), 1);
        // Taken after the first charge, so a repeated run can be shown to leave the register
        // exactly as it was.
        const QString value = rawValue(t->dbPath(), "fixed_assets_t1");
        double total = -1;
        QCOMPARE(db().postMonthlyAssetDepreciation("", then, &total, nullptr), charged);
        // A run that charges nothing adds no journal either.
        QCOMPARE(journals(), 1 + charged);
        QCOMPARE(stored(van.id).accumulated_depreciation, 2000.0 * (1 + charged));
        if (!charged) {
            QCOMPARE(total, 0.0);
            QCOMPARE(rawValue(t->dbPath(), "fixed_assets_t1"), value);
        }
    }

    // The first month is posted properly, so the failed second run has a charge and a last month
    // that it must preserve.
    void failedJournalChangesNothing()
    {
        const FixedAssetRecord van = saved(asset(120000));
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        QCOMPARE(db().postMonthlyAssetDepreciation("", "2024-01", nullptr, nullptr), 0 + 1);
        const QString value = rawValue(t->dbPath(), "fixed_assets_t1");
        QVERIFY(breakTable(t->dbPath(), "journal_entries"));
        double total = -1;
        // A run that could not post says so (-1 and why), never "already up to date" (0).
        QString error;
        QCOMPARE(db().postMonthlyAssetDepreciation("", "2024-02", &total, nullptr, &error), -1);
        QVERIFY2(error.endsWith(QStringLiteral("; nothing was posted for 2024-02.")), qPrintable(error));
        // The total is reset from -1 to 0 even on failure, so the caller is not left with an old
        // figure.
        QCOMPARE(total, 0.0);
        QCOMPARE(rawValue(t->dbPath(), "fixed_assets_t1"), value);
        // The last month charged stays at 2024-01; had it moved on, a later run for 2024-02 would
        // take the month as done and never post it.
        QCOMPARE(stored(van.id).last_depreciated_ym, QStringLiteral("2024-01"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstFixedAssets)
#include "tst_fixedassets.moc"
