// Committing an import batch of 100,000 records a second time (every record present, nothing
// written) into the store that holds it beside 10,000 of each kind, against committing a batch of
// 1,000 a second time into a store a hundredth the size: finding what is present must grow with the
// batch, not with its square.
#include "BackupBench.h"
#include "BenchTiming.h"
#include "ImportBench.h"

#include "services/quickbooks/QuickBooksImporter.h"
#include "store/VaultDatabase.h"

#include <QCoreApplication>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

// The second commit of a batch of the sizes into a store holding `held` of each kind: the median of
// `rounds`, -1 when one failed.
double recommitted(const QString& name, const ImportBench::Sizes& held, const ImportBench::Sizes& sizes, int rounds)
{
    const QString dir = ImportBench::heldStore(name, held);
    auto db = dir.isEmpty() ? nullptr : ImportBench::openStore(dir);
    if (!db)
        return -1;
    const QuickBooksImportBatch batch = ImportBench::batchOf(sizes, QStringLiteral("NEW"));
    const QuickBooksImportSummary first = QuickBooksImporter::commitBatch(*db, batch, QuickBooksImportOptions());
    if (!first.errorText.isEmpty()) {
        std::printf("the first commit failed: %s\n", qPrintable(first.errorText));
        return -1;
    }
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        const double ms = ImportBench::recommitMs(*db, batch);
        if (ms < 0)
            return -1;
        times.push_back(ms);
    }
    return medianOf(times);
}

} // namespace

int zuvenika_bench_import_recommit_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double smallMs = recommitted(QStringLiteral("recommit-small"), ImportBench::Sizes{100, 100, 100, 100, 100},
                                       ImportBench::Sizes{200, 200, 400, 100, 100}, 9);
    const double largeMs = recommitted(QStringLiteral("recommit-large"),
                                       ImportBench::Sizes{10000, 10000, 10000, 10000, 10000},
                                       ImportBench::Sizes{20000, 20000, 40000, 10000, 10000}, 3);
    BackupBench::cleanUp();
    if (smallMs <= 0 || largeMs < 0)
        return 1;
    std::printf("second commit of 1,000 records: %.1f ms; of 100,000 records: %.0f ms\n", smallMs, largeMs);
    std::printf("ratio import_recommit_100000_vs_1000 = %.1f (target <= 150)\n", largeMs / smallMs);
    return 0;
}
