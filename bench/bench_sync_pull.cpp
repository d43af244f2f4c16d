// A pull reply of 10,000 records against one of 100: the pull stores each record on its own, so
// its cost must grow in line with the records (at most 150 times for 100 times the records), not
// faster. A pull runs from the step's start until the stand-in cloud receives the exchange-rate
// request that follows a pull fully applied. The records are new stock items, read with the
// engine's own field mappings (the local row is looked up first, as for every pulled record).
#include "BenchTiming.h"
#include "SyncBench.h"

#include "services/sync/SyncEngine.h"
#include "store/items/InventoryItem.h"
#include "store/VaultCore.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;
using SyncPullReply = test::LoopbackHttpServer::Reply;

namespace {

QByteArray replyOfSyncPull(int n, const QString& prefix)
{
    QJsonArray items;
    for (int i = 0; i < n; ++i)
        items.append(QJsonObject{{"id", prefix + QString::number(i)},
                                 {"tenant_id", SyncBench::kTenant},
                                 {"category_id", "cat-1"},
                                 {"sku", QStringLiteral("SKU-%1").arg(i)},
                                 {"barcode", QStringLiteral("6161%1").arg(i, 9, 10, QLatin1Char('0'))},
                                 {"name", QStringLiteral("Pulled item %1").arg(i)},
                                 {"unit", "pcs"},
                                 {"stock_qty", i % 90},
                                 {"unit_price", QString::number(120 + i % 40)},
                                 {"cost_price", 80.5},
                                 {"tax_rate", 16},
                                 {"is_active", 1}});
    return QJsonDocument(QJsonObject{{"inventory_items", items}, {"server_time", "2026-03-01T09:30:00Z"}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

int zuvenika_bench_sync_pull_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SyncBench s(QStringLiteral("sync_pull"));
    if (!s.ready()) {
        std::printf("store failed: %s\n", qPrintable(s.error()));
        return 1;
    }
    s.cloud().setHandler([](const test::LoopbackHttpServer::Request&) { return SyncPullReply::json(200, QJsonObject()); });

    // The small pulls run between the large ones, so that both meet the same load of the machine
    // and the same size of the store (every pull inserts new records).
    const int sizes[2] = {100, 10000};
    std::vector<double> times[2];
    int changed[2] = {0, 0};
    int pullNo = 0;
    const auto pullOnce = [&](int c, bool keep) {
        const int changesBefore = s.dataChangedCount();
        const double t = s.timedPull(replyOfSyncPull(sizes[c], QStringLiteral("p%1-").arg(pullNo++)));
        if (t < 0)
            return false;
        changed[c] = s.dataChangedCount() - changesBefore;
        if (keep)
            times[c].push_back(t);
        return true;
    };
    for (int round = 0; round < 4; ++round) { // the first round warms up
        for (int i = 0; i < 3; ++i)
            if (!pullOnce(0, round > 0))
                return 1;
        if (!pullOnce(1, round > 0))
            return 1;
    }
    double ms[2];
    for (int c = 0; c < 2; ++c) {
        ms[c] = medianOf(times[c]);
        std::printf("pull of %d records: %.1f ms (median of %d), %d dataChanged() emissions\n", sizes[c], ms[c],
                    int(times[c].size()), changed[c]);
    }
    std::printf("ratio sync_pull_records = %.1f (target <= 150)\n", ms[1] / ms[0]);
    return 0;
}
