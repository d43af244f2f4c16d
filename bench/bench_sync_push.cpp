// One push of 50 entries on an outbox holding 100,000 pending and 1,000,000 synced entries,
// against the same push on an outbox of those 50 alone: what a push costs must not grow with the
// backlog or the history. A push runs from the step's start until the stand-in cloud receives the
// pull that follows it; the stand-in leaves the last entry of each batch unconfirmed, so that
// every measured push hands over to the pull the same way. Also shown: how many requests and how
// long it takes to drain 10,000 pending entries.
#include "SyncBench.h"

#include "services/sync/SyncEngine.h"
#include "store/outbox/SyncOutboxEntry.h"
#include "store/VaultDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;
using SyncPushReply = test::LoopbackHttpServer::Reply;

namespace {

constexpr int kRuns = 41;
constexpr int kWarmUp = 2;

// Confirms every entry of a push, or all but the last one.
test::LoopbackHttpServer::Handler standInCloud(bool leaveLastUnconfirmed)
{
    return [leaveLastUnconfirmed](const test::LoopbackHttpServer::Request& r) {
        if (r.path == QLatin1String("/sync/push")) {
            const QJsonArray mutations = r.json().value("mutations").toArray();
            QJsonArray results;
            for (qsizetype i = 0; i < mutations.size(); ++i) {
                const bool confirm = !leaveLastUnconfirmed || i + 1 < mutations.size();
                results.append(QJsonObject{{"local_uuid", mutations[i].toObject().value("local_uuid")},
                                           {"status", confirm ? "synced" : "rejected"}});
            }
            return SyncPushReply::json(200, QJsonObject{{"results", results}});
        }
        if (r.path == QLatin1String("/sync/pull"))
            return SyncPushReply::json(200, QJsonObject{{"server_time", "2026-03-01T09:30:00Z"}});
        if (r.path == QLatin1String("/sync/fx-rates"))
            return SyncPushReply::json(200, QJsonObject{{"rates", QJsonArray()}});
        return SyncPushReply::json(200, QJsonObject());
    };
}

double medianSyncPush(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The time of one push; -1 on failure. topUp: keep exactly 50 pending and no history.
double pushOnceMs(SyncBench& s, bool topUp, int run)
{
    if (topUp) {
        const int missing = 50 - s.store().pendingOutboxCount(SyncBench::kTenant);
        if ((missing > 0 && !s.queuePending(missing, QStringLiteral("run%1-").arg(run))) || !s.dropSyncedHistory())
            return -1;
    }
    const int pulls = s.cloud().requestCount(QStringLiteral("/sync/pull"));
    const int ended = s.chainsEnded();
    const double t = s.timeUntilRequests([&] { s.engine().runPushStep(SyncBench::kTenant); },
                                         QStringLiteral("/sync/pull"), pulls + 1);
    return t >= 0 && s.waitForChainsEnded(ended) ? t : -1;
}

// What one store's reads and writes of a push cost by themselves, to show where a difference lies.
void printParts(SyncBench& s, bool topUp)
{
    std::vector<double> reads, settles;
    for (int i = 0; i < 11; ++i) {
        if (topUp)
            s.queuePending(50, QStringLiteral("extra%1-").arg(i));
        QElapsedTimer t;
        t.start();
        QList<qint64> ids;
        for (const SyncOutboxEntry& e : s.store().getOutboxEntries(SyncBench::kTenant, true))
            ids << e.id;
        reads.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        s.store().settleOutboxPush(ids, {});
        settles.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("  of which reading the 50 oldest: %.2f ms, marking 50 synced: %.2f ms (medians)\n", medianSyncPush(reads),
                medianSyncPush(settles));
}

} // namespace

int zuvenika_bench_sync_push_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);

    // The big store is filled first and written out before anything is measured.
    SyncBench big(QStringLiteral("sync_push_backlog"));
    if (!big.ready() || !big.addSyncedHistory(1000000) || !big.queuePending(100000, QStringLiteral("backlog-"))) {
        std::printf("filling the outbox failed: %s\n", qPrintable(big.error()));
        return 1;
    }
    big.settle();
    SyncBench small(QStringLiteral("sync_push_small"));
    if (!small.ready()) {
        std::printf("store failed: %s\n", qPrintable(small.error()));
        return 1;
    }
    // The two stores take turns, so that both meet the same load of the machine and its disk.
    small.cloud().setHandler(standInCloud(true));
    big.cloud().setHandler(standInCloud(true));
    std::vector<double> times[2];
    for (int run = 0; run < kRuns + kWarmUp; ++run) {
        for (int b = 0; b < 2; ++b) {
            const double t = pushOnceMs(b ? big : small, !b, run);
            if (t < 0) {
                std::printf("push failed\n");
                return 1;
            }
            if (run >= kWarmUp)
                times[b].push_back(t);
        }
    }
    double pushMs[2] = {medianSyncPush(times[0]), medianSyncPush(times[1])};
    for (int b = 0; b < 2; ++b) {
        std::printf("push of 50 %s: %.2f ms (median of %d)\n",
                    b ? "with 100,000 pending and 1,000,000 synced" : "with 50 pending and no history", pushMs[b],
                    kRuns);
        printParts(b ? big : small, !b);
    }
    std::fflush(stdout);

    {
        SyncBench s(QStringLiteral("sync_drain"));
        s.cloud().setHandler(standInCloud(false));
        if (!s.ready() || !s.queuePending(10000, QStringLiteral("drain-"))) {
            std::printf("drain store failed\n");
            return 1;
        }
        const double t = s.timeUntilRequests([&] { s.engine().runPushStep(SyncBench::kTenant); },
                                             QStringLiteral("/sync/pull"), 1);
        std::printf("drain of 10,000 pending: %d push requests, %.0f ms, %d left pending\n",
                    s.cloud().requestCount(QStringLiteral("/sync/push")), t,
                    s.store().pendingOutboxCount(SyncBench::kTenant));
    }

    std::printf("ratio sync_push_backlog = %.2f (target <= 1.5)\n", pushMs[1] / pushMs[0]);
    return 0;
}
