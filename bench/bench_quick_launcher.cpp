// The industry hub's quick launcher: its list filled for a one-letter query that matches at least
// 200 modules (every match shown) against the empty query (the first 60 rows), for a fresh tenant,
// offscreen, timed in turn in the same rounds.
#include "BenchTiming.h"
#include "HubBench.h"
#include "IndustryHubPageTestAccess.h"

#include "pages/hub/IndustryHubPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using zuvenika::bench::HubBenchShop;
using zuvenika::bench::medianOf;

namespace {

// An odd count, so the median is one measured round and not a mean of two.
constexpr int kLauncherRounds = 41;
constexpr int kLauncherFillsPerRound = 20;

// Times a whole batch with one clock reading and returns the mean per fill in microseconds:
// 4,000,000 ns over 20 fills is 4,000 us, so 200 us each. The same list is refilled every time, so
// clearing the previous rows is part of the cost.
double launcherFillUs(IndustryHubPageTestAccess& access, QListWidget& list, const QString& query,
                      const QSet<QString>& pinned)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kLauncherFillsPerRound; ++i)
        access.fillQuickLauncherOnce(&list, query, pinned);
    return double(t.nsecsElapsed()) / 1000.0 / kLauncherFillsPerRound;
}

} // namespace

int zuvenika_bench_quick_launcher_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    HubBenchShop shop(QStringLiteral("quick-launcher"));
    if (!shop.ready())
        return 1;
    // Set to 1 further down when the row count is off, so the block can end, and the list and
    // access with it, before the shop they work on.
    int result = 0;
    {
        IndustryHubPage& hub = shop.page();
        IndustryHubPageTestAccess access(hub);
        // The launcher: the first vowel that matches at least 200 modules.
        const QStringList pinnedIds = hub.pinnedModuleIds();
        const QSet<QString> pinned(pinnedIds.cbegin(), pinnedIds.cend());
        QListWidget list;
        QString letter;
        // Tried in this order until one reaches 200 rows; the list then still holds that letter's
        // matches, which the row count below relies on.
        for (const char* candidate : {"e", "a", "i", "o"}) {
            access.fillQuickLauncherOnce(&list, QLatin1String(candidate), pinned);
            if (list.count() >= 200) {
                letter = QLatin1String(candidate);
                break;
            }
        }
        if (letter.isEmpty()) {
            std::printf("no one-letter query matches 200 modules\n");
            return 1;
        }
        // Must be read before the empty query refills the list.
        const int queryRows = list.count();
        access.fillQuickLauncherOnce(&list, QString(), pinned);
        const int emptyRows = list.count();
        std::vector<double> queryUs, emptyUs;
        // One untimed batch of each query, results dropped, so first-use costs stay out of the
        // medians.
        launcherFillUs(access, list, letter, pinned);
        launcherFillUs(access, list, QString(), pinned);
        for (int r = 0; r < kLauncherRounds; ++r) {
            queryUs.push_back(launcherFillUs(access, list, letter, pinned));
            emptyUs.push_back(launcherFillUs(access, list, QString(), pinned));
        }
        const double query = medianOf(queryUs), empty = medianOf(emptyUs);
        std::printf("quick launcher fill (median of %d rounds of %d): \"%s\" %d rows %.1f us, empty %d rows %.1f us\n",
                    kLauncherRounds, kLauncherFillsPerRound, qPrintable(letter), queryRows, query, emptyRows, empty);
        // With any other count the two fills no longer compare as intended, so no ratio is printed
        // and the run fails. A ratio above the target is only printed and still returns 0.
        if (emptyRows != 60) {
            std::printf("row counts wrong\n");
            result = 1;
        } else {
            std::printf("ratio quick_launcher_query_vs_empty = %.2f (target <= 5)\n", query / empty);
        }
    }
    return result;
}
