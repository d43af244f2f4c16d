// The seven invoiced site and lab families together: their default invoices post to receivables
// and sales alone, and the books balance.
#include "InvoicedJobCases.h"
#include "TestRegistry.h"

using namespace zuvenika;
using namespace zuvenika::test;

class TstInvoicedJobBooks : public QObject
{
    Q_OBJECT

private slots:
    void theInvoicesBalanceTheBooks()
    {
        StoreFixture fixture(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(fixture.openAs("t1"));
        VaultDatabase& db = fixture.whole();
        const std::pair<const char*, double> invoices[] = {{"EVB-SWP", 7500},  {"GIS-SRV", 115000}, {"CLD-PLT", 85100},
                                                           {"MTR-CAL", 32500}, {"NRS-GRW", 70000},  {"FIR-EXT", 43200},
                                                           {"GRN-SLO", 128000}};
        QVERIFY(db.ensureDefaultChartOfAccounts("t1"));
        double total = 0;
        for (const auto& [code, amount] : invoices)
            onInvoicedJob(QLatin1String(code), [&]<typename P>(P) {
                auto r = invoicedRecord<P>({});
                FinancialDocument doc;
                QVERIFY(P::bill(db, r, true, &doc, nullptr));
                QCOMPARE(doc.grand_total, amount);
                total += amount;
            });
        TrialBalanceCheck check;
        QHash<QString, double> balances;
        for (const LedgerAccount& a : db.computeChartOfAccountsWithBalances("t1", &check))
            balances.insert(a.code, a.balance);
        QCOMPARE(balances.value("1100"), total);
        // The jobs are services, their revenue service revenue; the nursery's seedlings are goods.
        QCOMPARE(balances.value("4000"), 70000.0);
        QCOMPARE(balances.value("4100"), total - 70000);
        QCOMPARE(balances.value("2100"), 0.0);
        for (auto it = balances.cbegin(); it != balances.cend(); ++it)
            if (!QStringList{"1100", "4000", "4100"}.contains(it.key()))
                QVERIFY2(std::abs(it.value()) < 0.005, qPrintable(it.key()));
        QVERIFY(check.balanced());
        QVERIFY(check.missing_codes.isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstInvoicedJobBooks)
#include "tst_invoicedjobbooks.moc"
