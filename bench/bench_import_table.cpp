// The tabular import of a transaction list (invoices, receipts and bills) and of a bank statement,
// each of 100,000 rows against 1,000 rows: every row is read once and the columns are found once
// per table, and the numbers made for rows without one count what the batch holds, so the time
// per row must not grow with the table.
#include "BenchTiming.h"

#include "QuickBooksImporterTestAccess.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

const QStringList kCustomers = {QStringLiteral("Wanjiku General Stores Ltd"), QStringLiteral("Baraka Wholesalers"),
                                QStringLiteral("Otieno & Sons Hardware"), QStringLiteral("Mama Njeri Kiosk")};

QString day(int i)
{
    return QStringLiteral("%1/%2/2024")
        .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
        .arg(1 + i % 12, 2, 10, QLatin1Char('0'));
}

QString money(int i)
{
    return QStringLiteral("%L1.%2").arg(1000 + (i * 37) % 90000).arg(i % 100, 2, 10, QLatin1Char('0'));
}

// About 120 bytes a row: a third invoices (some part paid), a third cash sales, a third bills.
QList<QStringList> transactionTable(int rows)
{
    QList<QStringList> table;
    table.reserve(rows + 1);
    table.append({"Transaction Type", "Date", "Num", "Name", "Account", "Memo/Description", "Amount", "Open Balance",
                  "Due Date"});
    for (int i = 0; i < rows; ++i) {
        const QString name = kCustomers.at(i % kCustomers.size());
        switch (i % 3) {
        case 0:
            table.append({"Invoice", day(i), QString(), name, "Product & Retail Sales Revenue",
                          "Rice, sugar and cooking oil", money(i), i % 2 ? money(i / 2) : "0.00", day(i + 30)});
            break;
        case 1:
            table.append({"Sales Receipt", day(i), "SR-" + QString::number(i), name, "Product & Retail Sales Revenue",
                          "Counter sale", money(i), QString(), QString()});
            break;
        default:
            table.append({"Bill", day(i), QString(), "Rift Valley Millers Ltd", "Cost of Goods Sold (Purchases)",
                          "Maize flour restock", money(i), money(i), day(i + 30)});
            break;
        }
    }
    return table;
}

// About 120 bytes a row: mobile-money payments and deposits.
QList<QStringList> statementTable(int rows)
{
    QList<QStringList> table;
    table.reserve(rows + 1);
    table.append({"Receipt No.", "Completion Time", "Details", "Paid In", "Withdrawn", "Balance"});
    for (int i = 0; i < rows; ++i) {
        const bool out = i % 2 == 0;
        table.append({i % 5 ? QStringLiteral("QX%1").arg(i, 8, 10, QLatin1Char('0')) : QString(), day(i) + " 14:02:11",
                      out ? "Merchant Payment to KPLC Prepaid Token 54000012" : "Funds received from 0712 345678 Jane",
                      out ? QString() : money(i), out ? money(i) : QString(), money(i * 3)});
    }
    return table;
}

// Milliseconds one import of the table takes, over `calls` imports in a row.
double msPerImport(const QList<QStringList>& table, int calls)
{
    std::size_t records = 0;
    const double us = medianUsPerCall(1, calls, [&] {
        QuickBooksImportBatch batch;
        QuickBooksImporterTestAccess::parseTabularRowsIntoBatch(table, QStringLiteral("export.csv"),
                                                                QStringLiteral("KES"), QStringLiteral("1020"), batch,
                                                                QStringLiteral("Microsoft Excel (.XLSX)"));
        records += std::size_t(batch.documents.size() + batch.expenseBills.size() + batch.journalEntries.size());
    });
    if (records == 0)
        std::fprintf(stderr, "the table gave no records\n");
    return us / 1000.0;
}

// The small and the large table timed in turn, round by round, so both see the same machine; the
// medians of the rounds are compared.
double ratioOf(const char* what, const QList<QStringList>& small, const QList<QStringList>& large)
{
    msPerImport(small, 5); // warm-up
    std::vector<double> smallMs;
    std::vector<double> largeMs;
    for (int round = 0; round < 7; ++round) {
        smallMs.push_back(msPerImport(small, 20));
        largeMs.push_back(msPerImport(large, 1));
    }
    const double s = medianOf(smallMs);
    const double l = medianOf(largeMs);
    std::printf("%s, %lld rows: %.2f ms per import\n", what, static_cast<long long>(small.size() - 1), s);
    std::printf("%s, %lld rows: %.1f ms per import (%.1f times)\n", what, static_cast<long long>(large.size() - 1), l,
                l / s);
    return l / s;
}

} // namespace

int zuvenika_bench_import_table_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double transactions = ratioOf("transaction list", transactionTable(1000), transactionTable(100000));
    const double statement = ratioOf("bank statement", statementTable(1000), statementTable(100000));
    std::printf("ratio import_table_100000_vs_1000 = %.1f (target <= 150)\n", std::max(transactions, statement));
    return 0;
}
