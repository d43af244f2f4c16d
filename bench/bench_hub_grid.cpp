// The industry hub's card grid rebuilt with every module shown ("Show All", 213 cards) against the
// compact view (36 cards), for a fresh tenant of an open store, offscreen, timed in turn in the
// same rounds. A rebuild is timed until the page is idle again: the rebuild, the layout and paint it
// causes, and the deletion of the cards it replaced.
#include "BenchTiming.h"
#include "HubBench.h"
#include "IndustryHubPageTestAccess.h"

#include "pages/hub/IndustryHubPage.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using zuvenika::bench::HubBenchShop;
using zuvenika::bench::medianOf;

namespace {

constexpr int kGridRounds = 21;
constexpr int kGridRebuildsPerRound = 5;

// The microseconds of one rebuild of the grid in that view, averaged over a round.
double gridRebuildUs(IndustryHubPage& hub, IndustryHubPageTestAccess& access, bool all)
{
    access.setShowAll(all);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kGridRebuildsPerRound; ++i) {
        hub.rebuildCardsGrid();
        HubBenchShop::settle();
    }
    return double(t.nsecsElapsed()) / 1000.0 / kGridRebuildsPerRound;
}

} // namespace

int zuvenika_bench_hub_grid_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    HubBenchShop shop(QStringLiteral("hub-grid"));
    if (!shop.ready())
        return 1;
    int result = 0;
    {
        IndustryHubPage& hub = shop.page();
        IndustryHubPageTestAccess access(hub);

        // The grid: both views once to warm, then in turn.
        gridRebuildUs(hub, access, true);
        gridRebuildUs(hub, access, false);
        std::vector<double> allUs, compactUs;
        for (int r = 0; r < kGridRounds; ++r) {
            allUs.push_back(gridRebuildUs(hub, access, true));
            compactUs.push_back(gridRebuildUs(hub, access, false));
        }
        access.setShowAll(true);
        hub.rebuildCardsGrid();
        const qsizetype allCards = access.cards().size();
        access.setShowAll(false);
        hub.rebuildCardsGrid();
        const qsizetype compactCards = access.cards().size();
        HubBenchShop::settle();
        const double all = medianOf(allUs), compact = medianOf(compactUs);
        std::printf("hub grid rebuild until idle (median of %d rounds of %d): %lld cards %.0f us, %lld cards %.0f us\n",
                    kGridRounds, kGridRebuildsPerRound, qlonglong(allCards), all, qlonglong(compactCards), compact);

        if (allCards != 213 || compactCards != 36) {
            std::printf("card counts wrong\n");
            result = 1;
        } else {
            std::printf("ratio hub_grid_all_vs_compact = %.2f (target <= 8)\n", all / compact);
        }
    }
    return result;
}
