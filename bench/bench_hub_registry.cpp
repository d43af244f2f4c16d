// Constructing the industry hub page with its 213 registered modules against the same page with
// nothing registered, timed in turn in the same rounds: each round makes 50 pages of each kind,
// one at a time, a page of one kind then one of the other, each deleted (untimed) before the
// next is made, as the window holds one. No store or host page is given: registration reads
// neither. Both kinds build the page's own widgets (header, chips, pinned panel, the grid's frame)
// but not the cards, which the grid's benchmarks time. The registry alone, against a page that
// builds nothing, is printed beside it.
#include "BenchTiming.h"
#include "IndustryHubPageTestAccess.h"

#include "pages/hub/IndustryHubPage.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;

namespace {

constexpr int kHubPagesPerRound = 50;
constexpr int kHubRounds = 41;

// The microseconds the pages of one round took to construct, each kind's per page.
template <typename Full, typename Empty>
void hubRound(Full&& full, Empty&& empty, double* fullUs, double* emptyUs, qsizetype* fullSize, qsizetype* emptySize)
{
    qint64 fullNs = 0, emptyNs = 0;
    QElapsedTimer t;
    for (int i = 0; i < kHubPagesPerRound; ++i) {
        t.start();
        std::unique_ptr<IndustryHubPage> a = full();
        fullNs += t.nsecsElapsed();
        *fullSize = a->registry().size();
        a.reset();
        t.start();
        std::unique_ptr<IndustryHubPage> b = empty();
        emptyNs += t.nsecsElapsed();
        *emptySize = b->registry().size();
    }
    *fullUs = double(fullNs) / 1000.0 / kHubPagesPerRound;
    *emptyUs = double(emptyNs) / 1000.0 / kHubPagesPerRound;
}

} // namespace

int zuvenika_bench_hub_registry_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The page's widgets without the cards (the grid has benchmarks of its own).
    const auto full = [] {
        std::unique_ptr<IndustryHubPage> page = IndustryHubPageTestAccess::unbuilt(nullptr, nullptr, nullptr, nullptr);
        IndustryHubPageTestAccess::buildWidgets(*page);
        return page;
    };
    const auto empty = [] {
        std::unique_ptr<IndustryHubPage> page =
            IndustryHubPageTestAccess::unregistered(nullptr, nullptr, nullptr, nullptr);
        IndustryHubPageTestAccess::buildWidgets(*page);
        return page;
    };
    const auto registryOnly = [] { return IndustryHubPageTestAccess::unbuilt(nullptr, nullptr, nullptr, nullptr); };
    const auto nothing = [] { return IndustryHubPageTestAccess::unregistered(nullptr, nullptr, nullptr, nullptr); };
    qsizetype fullSize = 0, emptySize = 0;
    double fullRound = 0, emptyRound = 0;
    hubRound(full, empty, &fullRound, &emptyRound, &fullSize, &emptySize); // warm: the first pages pay for the style
    std::vector<double> fullUs, emptyUs, registryUs, nothingUs;
    for (int r = 0; r < kHubRounds; ++r) {
        hubRound(full, empty, &fullRound, &emptyRound, &fullSize, &emptySize);
        fullUs.push_back(fullRound);
        emptyUs.push_back(emptyRound);
        hubRound(registryOnly, nothing, &fullRound, &emptyRound, &fullSize, &emptySize);
        registryUs.push_back(fullRound);
        nothingUs.push_back(emptyRound);
    }
    const double withRows = bench::medianOf(fullUs);
    const double without = bench::medianOf(emptyUs);
    std::printf("IndustryHubPage with its widgets, constructed with %lld registered modules: %.1f us; with %lld: %.1f "
                "us (median of %d rounds of %d pages each)\n",
                static_cast<long long>(fullSize), withRows, static_cast<long long>(emptySize), without, kHubRounds,
                kHubPagesPerRound);
    std::printf("the registry alone: %.1f us against %.1f us for a page that builds nothing\n",
                bench::medianOf(registryUs), bench::medianOf(nothingUs));
    if (fullSize != 213 || emptySize != 0) {
        std::printf("registry sizes wrong\n");
        return 1;
    }
    std::printf("ratio hub_registry_construct_213_vs_0 = %.2f (target <= 3)\n", withRows / without);
    return 0;
}
