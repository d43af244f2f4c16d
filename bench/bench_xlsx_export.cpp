// The workbook export of a store of 100,000 documents with 10,000 customers, suppliers and items
// against one of 1,000 documents with 100 of each: the export reads each list once and writes each
// row once, so its time must grow with the store and no faster.
#include "BenchTiming.h"
#include "ExportBench.h"

#include "services/quickbooks/QuickBooksImporter.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

using ExportStore = ExportBench::Store;

double msPerExport(ExportStore& s, int calls)
{
    const QString path = QDir(s.outDir).filePath(QStringLiteral("books.xlsx"));
    return medianUsPerCall(1, calls,
                           [&] {
                               QString error;
                               if (!QuickBooksImporter::exportToExcelXlsx(s.db.get(), path, &error))
                                   std::fprintf(stderr, "export failed: %s\n", qPrintable(error));
                           })
        / 1000.0;
}

} // namespace

int zuvenika_bench_xlsx_export_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ExportStore small = ExportBench::storeOf(QStringLiteral("xlsx_export_small"), 1000, 0, 100);
    ExportStore large = ExportBench::storeOf(QStringLiteral("xlsx_export_large"), 100000, 0, 10000);
    if (!small.db || !large.db)
        return 1;
    msPerExport(small, 3); // warm-up
    std::vector<double> smallMs;
    std::vector<double> largeMs;
    for (int round = 0; round < 5; ++round) {
        smallMs.push_back(msPerExport(small, 10));
        largeMs.push_back(msPerExport(large, 1));
    }
    const double s = medianOf(smallMs);
    const double l = medianOf(largeMs);
    std::printf("1,000 documents, 100 of each: %.1f ms per export (%lld bytes)\n", s,
                static_cast<long long>(QFileInfo(QDir(small.outDir).filePath(QStringLiteral("books.xlsx"))).size()));
    std::printf("100,000 documents, 10,000 of each: %.1f ms per export (%lld bytes)\n", l,
                static_cast<long long>(QFileInfo(QDir(large.outDir).filePath(QStringLiteral("books.xlsx"))).size()));
    // How much of the large export is the store's own reading of the six lists.
    const double readMs =
        medianUsPerCall(3, 1,
                        [&] {
                            VaultCore& db = *large.db;
                            const QString t = db.currentTenantId();
                            qsizetype n = db.computeChartOfAccountsWithBalances(t).size() + db.getCustomers(t).size()
                                + db.getVendors(t).size() + db.getInventoryItems(t, false).size()
                                + db.getDocuments(t, QString()).size() + db.getExpensesAndBills(t, QString()).size();
                            if (n == 0)
                                std::fprintf(stderr, "the store lists came back empty\n");
                        })
        / 1000.0;
    std::printf("100,000 documents, the store's six lists alone: %.1f ms\n", readMs);
    std::printf("ratio xlsx_export_100000_vs_1000 = %.1f (target <= 150)\n", l / s);
    return 0;
}
