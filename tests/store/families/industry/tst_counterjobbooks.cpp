// The eight counter job families together, each default record billed with an empty payment
// method: the receipts land on the money account of their method, the insurer's invoice on
// receivables, all of it on sales.
#include "CounterJobCases.h"
#include "TestRegistry.h"

using namespace zuvenika;
using namespace zuvenika::test;

class TstCounterJobBooks : public QObject
{
    Q_OBJECT

private slots:
    void theDocumentsBalanceTheBooks()
    {
        StoreFixture fixture(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(fixture.openAs("t1"));
        VaultDatabase& db = fixture.whole();
        struct Posted
        {
            const char* code;
            double amount;
            const char* account;
        };
        const Posted posted[] = {
            {"AIR-AWB", 24960, "1020"}, {"MAR-BRH", 48450, "1020"},  {"LDG-SAF", 185000, "1020"},
            {"EVS-CHG", 2410, "1020"},  {"AVI-FBO", 308000, "1010"}, {"SCH-BUS", 18000, "1020"},
            {"TOW-RCV", 22000, "1100"}, {"CHR-DNR", 40000, "1020"},
        };
        QVERIFY(db.ensureDefaultChartOfAccounts("t1"));
        QHash<QString, double> expected;
        double sales = 0;
        for (const Posted& p : posted)
            onCounterJob(QLatin1String(p.code), [&]<typename P>(P) {
                auto r = counterRecord<P>({});
                FinancialDocument doc;
                QVERIFY(P::bill(db, r, true, QString(), &doc, nullptr));
                QCOMPARE(doc.grand_total, p.amount);
                expected[QLatin1String(p.account)] += p.amount;
                sales += p.amount;
            });
        // The counter jobs are services but the EV charge, which sells energy.
        expected.insert("4000", 2410);
        expected.insert("4100", sales - 2410);
        TrialBalanceCheck check;
        QHash<QString, double> balances;
        for (const LedgerAccount& a : db.computeChartOfAccountsWithBalances("t1", &check))
            balances.insert(a.code, a.balance);
        QCOMPARE(expected.value("1020"), 318820.0);
        for (auto it = balances.cbegin(); it != balances.cend(); ++it)
            QVERIFY2(std::abs(it.value() - expected.value(it.key())) < 0.005,
                     qPrintable(it.key() + ": " + QString::number(it.value(), 'f', 2)));
        QCOMPARE(balances.value("2100"), 0.0);
        QVERIFY(check.balanced());
        QVERIFY(check.missing_codes.isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCounterJobBooks)
#include "tst_counterjobbooks.moc"
