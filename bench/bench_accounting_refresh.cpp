// The accounting page with 50,000 expenses and bills and 2,000 suppliers: one refresh (the cards,
// the expenses and suppliers tabs) against the store's three reads the refresh needs of the same
// data (the records, the suppliers, the chart with its balances), timed in turn in every round.
//
// Target held: at most 2x. The tables are models over the records read, their pills and buttons
// painted for the rows on screen only, so the rows cost little beside the reads.
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"

#include "pages/accounting/AccountingPage.h"
#include "store/VaultDatabase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTableView>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using zuvenika::bench::BenchData;
using zuvenika::bench::medianOf;

int zuvenika_bench_accounting_refresh_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString name = QStringLiteral("accounting-refresh");
    const qint64 bills = 50000;
    const qint64 suppliers = 2000;
    QString error;
    bench::BenchStore db;
    {
        const QString dir = BenchData::workDir(name);
        QDir(dir).removeRecursively();
        QString tenant;
        {
            VaultDatabase schema;
            if (!schema.open(dir, &error)) {
                std::printf("setup failed: %s\n", qPrintable(error));
                return 1;
            }
            tenant = schema.currentTenantId();
        }
        const QString dbPath = QDir(dir).filePath(QStringLiteral("zuvenika_vault.db"));
        if (!BenchData::fillVendorsRaw(dbPath, tenant, suppliers, &error)
            || !BenchData::fillBillsRaw(dbPath, tenant, bills, suppliers, &error)) {
            std::printf("setup failed: %s\n", qPrintable(error));
            return 1;
        }
        db = std::make_unique<VaultDatabase>();
        if (!db->open(dir, &error)
            || !BenchData::signInOwner(*db, tenant, QStringLiteral("Bench Shop"), QStringLiteral("Bench Owner"))) {
            std::printf("setup failed: %s\n", qPrintable(error));
            return 1;
        }
    }
    const QString tenant = db->currentTenantId();
    db->ensureDefaultChartOfAccounts(tenant);

    AccountingPage page(db.get(), nullptr);
    page.resize(1360, 860);
    page.show();
    QCoreApplication::processEvents();
    auto* expenses = page.findChild<QTableView*>(QStringLiteral("ExpensesTable"));

    int read = 0;
    int listed = 0;
    std::vector<double> readMs;
    std::vector<double> refreshMs;
    for (int round = 0; round < 7; ++round) {
        readMs.push_back(bench::msOf([&] {
            read = int(db->getExpensesAndBills(tenant, QString()).size()) + int(db->getVendors(tenant).size())
                + int(db->computeChartOfAccountsWithBalances(tenant).size());
        }));
        refreshMs.push_back(bench::msOf([&] {
            page.refresh();
            QCoreApplication::processEvents();
        }));
        listed = expenses ? expenses->model()->rowCount() : 0;
    }
    const double readMedian = medianOf(readMs);
    const double refreshMedian = medianOf(refreshMs);
    std::printf("%lld bills and %lld suppliers (%d records and accounts read) in %.1f ms; page refresh listing %d "
                "bills %.1f ms\n",
                bills, suppliers, read, readMedian, listed, refreshMedian);
    std::printf("ratio accounting_refresh_50000 = %.2f (target <= 2)\n", refreshMedian / readMedian);
    return 0;
}
