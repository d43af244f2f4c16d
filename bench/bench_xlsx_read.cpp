// Reading a workbook of 100,000 rows against one of 1,000 (five sheets, shared strings and
// numbers, deflated), through the reader and the tabular import: every part is unpacked and
// parsed piece by piece, once, so the time per row must not grow with the workbook.
#include "BenchTiming.h"
#include "XlsxBench.h"

#include "QuickBooksImporterTestAccess.h"
#include "services/quickbooks/XlsxWorkbookReader.h"

#include <QCoreApplication>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

// Milliseconds one read of the workbook takes, over `calls` reads in a row.
double msPerReadXlsxRead(const QByteArray& workbook, int calls, qsizetype expectedRecords)
{
    qsizetype records = 0;
    const double us = medianUsPerCall(1, calls, [&] {
        QuickBooksImportBatch batch;
        QuickBooksImporterTestAccess::parseExcelXlsxBytes(workbook, QStringLiteral("books.xlsx"), QStringLiteral("KES"),
                                                          QStringLiteral("1010"), batch);
        records = batch.ledgerAccounts.size() + batch.customers.size() + batch.vendors.size()
            + batch.inventoryItems.size() + batch.documents.size() + batch.expenseBills.size();
    });
    if (records < expectedRecords)
        std::fprintf(stderr, "the workbook gave %lld records, not %lld\n", static_cast<long long>(records),
                     static_cast<long long>(expectedRecords));
    return us / 1000.0;
}

} // namespace

int zuvenika_bench_xlsx_read_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray small = XlsxBench::workbook(XlsxBench::sheets(1000));
    const QByteArray large = XlsxBench::workbook(XlsxBench::sheets(100000));
    std::printf("workbooks: %lld bytes (1,000 rows), %lld bytes (100,000 rows)\n", static_cast<long long>(small.size()),
                static_cast<long long>(large.size()));
    msPerReadXlsxRead(small, 5, 800); // warm-up
    std::vector<double> smallMs;
    std::vector<double> largeMs;
    for (int round = 0; round < 5; ++round) {
        smallMs.push_back(msPerReadXlsxRead(small, 20, 800));
        largeMs.push_back(msPerReadXlsxRead(large, 1, 80000));
    }
    const double s = medianOf(smallMs);
    const double l = medianOf(largeMs);
    std::printf("1,000 rows: %.2f ms per read\n100,000 rows: %.1f ms per read (%.1f us a row)\n", s, l,
                l * 10.0 / 1000);
    // The share of the workbook reader alone (archive, parts, tables), without the tabular import.
    const double tablesMs = medianUsPerCall(3, 1,
                                            [&] {
                                                XlsxWorkbookReader reader;
                                                reader.read(large, QStringLiteral("books.xlsx"));
                                            })
        / 1000.0;
    std::printf("100,000 rows, the tables alone: %.1f ms\n", tablesMs);
    std::printf("ratio xlsx_read_100000_vs_1000 = %.1f (target <= 150)\n", l / s);
    return 0;
}
