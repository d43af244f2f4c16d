// Committing an import batch of 100,000 records a second time (every record present, nothing
// written) into the store that holds it beside 10,000 of each kind, against committing a batch of
// 1,000 a second time into a store a hundredth the size: finding what is present must grow with the
// batch, not with its square.
#include "BackupBench.h"
#include "BenchStore.h"
#include "BenchTiming.h"
#include "ImportBench.h"

#include "services/quickbooks/QuickBooksImporter.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

// A store holding `held` of each kind, into which a batch of the sizes has been committed once.
struct Recommit
{
    BenchStore db;
    QuickBooksImportBatch batch;
    std::vector<double> times;
};

bool committedOnce(Recommit& r, const QString& name, const ImportBench::Sizes& held, const ImportBench::Sizes& sizes)
{
    const QString dir = ImportBench::heldStore(name, held);
    r.db = dir.isEmpty() ? nullptr : ImportBench::openStore(dir);
    if (!r.db)
        return false;
    r.batch = ImportBench::batchOf(sizes, QStringLiteral("NEW"));
    const QuickBooksImportSummary first =
        QuickBooksImporter::commitBatch(r.db.core(), r.batch, QuickBooksImportOptions());
    if (!first.errorText.isEmpty()) {
        std::printf("the first commit failed: %s\n", qPrintable(first.errorText));
        return false;
    }
    return true;
}

// The stores closed before their folders go.
void closeAndCleanUp(Recommit (&runs)[2])
{
    for (Recommit& run : runs)
        run.db.reset();
    BackupBench::cleanUp();
}

} // namespace

int zuvenika_bench_import_recommit_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Recommit runs[2];
    if (!committedOnce(runs[0], QStringLiteral("recommit-small"), ImportBench::Sizes{100, 100, 100, 100, 100},
                       ImportBench::Sizes{200, 200, 400, 100, 100})
        || !committedOnce(runs[1], QStringLiteral("recommit-large"),
                          ImportBench::Sizes{10000, 10000, 10000, 10000, 10000},
                          ImportBench::Sizes{20000, 20000, 40000, 10000, 10000})) {
        closeAndCleanUp(runs);
        return 1;
    }
    // Both stores open, their second commits timed in turn in every round (which goes first
    // changes from round to round), so the load of the moment falls on the two alike. The small
    // commit takes about a hundredth of the large one's time, so one sample of it is at the mercy
    // of a moment's load: it is timed several times a round, each time on its own.
    constexpr int kRounds = 9;
    constexpr int kSmallPerRound = 5;
    for (int round = 0; round < kRounds; ++round)
        for (int k = 0; k < 2; ++k) {
            const int which = (round + k) % 2;
            Recommit& run = runs[which];
            for (int i = 0; i < (which == 0 ? kSmallPerRound : 1); ++i) {
                const double ms = ImportBench::recommitMs(*run.db, run.batch);
                if (ms < 0) {
                    closeAndCleanUp(runs);
                    return 1;
                }
                run.times.push_back(ms);
            }
        }
    const double smallMs = medianOf(runs[0].times);
    const double largeMs = medianOf(runs[1].times);
    closeAndCleanUp(runs);
    if (smallMs <= 0)
        return 1;
    std::printf("second commit of 1,000 records: %.1f ms; of 100,000 records: %.0f ms\n", smallMs, largeMs);
    std::printf("ratio import_recommit_100000_vs_1000 = %.1f (target <= 150)\n", largeMs / smallMs);
    return 0;
}
