// The accounting page's chart-of-accounts tab over 100,000 journal entries: one refresh with the
// tab on show (the accounts with their balances and every journal with its lines summary, as
// models) against the two store reads it is built from, the journals and the chart with its
// balances, timed in turn in every round. No bills or suppliers are stored, so the refresh is the
// chart tab's own work beside the reads.
#include "BenchData.h"
#include "BenchTiming.h"
#include "OperationsBench.h"
#include "VaultDatabaseTestAccess.h"

#include "pages/accounting/AccountingPage.h"
#include "store/ledger/JournalEntry.h"
#include "ui/widgets/SegmentedBar.h"

#include <QApplication>
#include <QDate>
#include <QTableView>

#include <cstdio>
#include <vector>

using namespace zuvenika;

namespace {

constexpr int kJournals = 100000;

JournalEntry benchJournal(const QString& tenant, int i)
{
    static const char* const debits[] = {"6000", "6100", "6300", "1010", "5000", "1200"};
    static const char* const credits[] = {"1010", "1000", "2000", "4000", "1020", "3000"};
    JournalEntry e;
    e.id = QStringLiteral("journal-%1").arg(i);
    e.tenant_id = tenant;
    e.entry_number = QStringLiteral("JRN-%1").arg(i + 1, 6, 10, QLatin1Char('0'));
    e.entry_date = QDate(2024, 1, 1).addDays(i % 800).toString(Qt::ISODate);
    e.memo = QStringLiteral("Bench posting %1").arg(i);
    e.source = i % 3 == 0 ? QStringLiteral("manual") : QStringLiteral("expense_bill");
    const double amount = 100 + i % 9000;
    e.lines = {JournalLine{QString::fromLatin1(debits[i % 6]), QStringLiteral("Debit account"), amount, 0, e.memo},
               JournalLine{QString::fromLatin1(credits[i % 6]), QStringLiteral("Credit account"), 0, amount, e.memo}};
    e.total_debit = amount;
    e.total_credit = amount;
    e.created_at = QStringLiteral("2026-03-01T08:00:00.000Z");
    return e;
}

} // namespace

int zuvenika_bench_coa_tab_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto db = bench::OperationsBench::freshStore(QStringLiteral("coa_tab"));
    if (!db
        || !bench::BenchData::signInOwner(*db, db->currentTenantId(), QStringLiteral("Bench Shop"),
                                          QStringLiteral("Bench Owner"))) {
        std::printf("setup failed\n");
        return 1;
    }
    const QString tenant = db->currentTenantId();
    db->ensureDefaultChartOfAccounts(tenant);
    for (int start = 0; start < kJournals; start += 5000) {
        const bool written = VaultDatabaseTestAccess::writeTransaction(db.core(), [&] {
            for (int i = start; i < start + 5000; ++i)
                if (!db->upsertJournalEntry(benchJournal(tenant, i), false))
                    return false;
            return true;
        });
        if (!written) {
            std::printf("setup failed\n");
            return 1;
        }
    }

    AccountingPage page(db.get(), nullptr);
    page.resize(1360, 860);
    page.show();
    QCoreApplication::processEvents();
    if (auto* tabs = page.findChild<SegmentedBar*>())
        tabs->setCurrentIndex(2); // the chart of accounts and journals
    QCoreApplication::processEvents();
    auto* journals = page.findChild<QTableView*>(QStringLiteral("JournalsTable"));

    qsizetype read = 0;
    int listed = 0;
    std::vector<double> readMs;
    std::vector<double> refreshMs;
    for (int round = 0; round < 7; ++round) {
        readMs.push_back(bench::msOf([&] {
            read = db->getJournalEntries(tenant).size() + qsizetype(db->computeChartOfAccountsWithBalances(tenant).size());
        }));
        refreshMs.push_back(bench::msOf([&] {
            page.refresh();
            QCoreApplication::processEvents();
        }));
        listed = journals ? journals->model()->rowCount() : 0;
    }
    if (listed != kJournals) {
        std::printf("the tab listed %d journals of %d\n", listed, kJournals);
        return 1;
    }
    const double readMedian = bench::medianOf(readMs);
    const double refreshMedian = bench::medianOf(refreshMs);
    std::printf("%d journals (%lld journals and accounts read) in %.1f ms; page refresh with the chart tab on show "
                "%.1f ms\n",
                kJournals, static_cast<long long>(read), readMedian, refreshMedian);
    std::printf("ratio coa_tab_100000 = %.2f (target <= 2)\n", refreshMedian / readMedian);
    return 0;
}
