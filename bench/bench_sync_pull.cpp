// A pull reply of 10,000 records against one of 100: the pull stores each record on its own, so
// its cost must grow in line with the records (at most 150 times for 100 times the records), not
// faster. A pull runs from the step's start until the stand-in cloud receives the exchange-rate
// request that follows a pull fully applied. The records are stock items, read with a mapping
// of their main fields through the pull's own readings (the local row is looked up first, as for
// every pulled record).
#include "SyncBench.h"

#include "services/SyncEngine.h"
#include "services/sync/PullSections.h"
#include "store/InventoryItem.h"
#include "store/VaultDatabase.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;
using Reply = test::LoopbackHttpServer::Reply;

namespace {

PullMappings itemMapping()
{
    PullMappings m;
    m.items.find = [](const VaultDatabase& s, const QString& tenant, const QString& id, InventoryItem* out) {
        return s.findInventoryItem(tenant, id, out);
    };
    m.items.fill = [](const PulledFields& f, InventoryItem& item) {
        f.text("category_id", item.category_id);
        f.string("sku", item.sku);
        f.string("barcode", item.barcode);
        f.string("name", item.name);
        f.string("unit", item.unit, QStringLiteral("pcs"));
        f.number("stock_qty", item.stock_qty, 0);
        f.number("unit_price", item.unit_price, 0);
        f.number("cost_price", item.cost_price, 0);
        f.number("tax_rate", item.tax_rate, 16);
        f.flag("is_active", item.is_active, true);
    };
    return m;
}

QByteArray replyOf(int n, const QString& prefix)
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

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SyncBench s(QStringLiteral("sync_pull"));
    if (!s.ready()) {
        std::printf("store failed: %s\n", qPrintable(s.error()));
        return 1;
    }
    s.engine().setPullSections(PullSections::standard(itemMapping()));
    s.cloud().setHandler([](const test::LoopbackHttpServer::Request&) { return Reply::json(200, QJsonObject()); });

    // The small pulls run between the large ones, so that both meet the same load of the machine
    // and the same size of the store (every pull inserts new records).
    const int sizes[2] = {100, 10000};
    std::vector<double> times[2];
    int changed[2] = {0, 0};
    int pullNo = 0;
    const auto pullOnce = [&](int c, bool keep) {
        s.cloud().setReply(QStringLiteral("/sync/pull"),
                           Reply::raw(200, replyOf(sizes[c], QStringLiteral("p%1-").arg(pullNo++))));
        const int fx = s.cloud().requestCount(QStringLiteral("/sync/fx-rates"));
        const int ended = s.chainsEnded();
        const int changesBefore = s.dataChangedCount();
        const double t = s.timeUntilRequests([&] { s.engine().runPullStep(SyncBench::kTenant); },
                                             QStringLiteral("/sync/fx-rates"), fx + 1);
        if (t < 0 || !s.waitForChainsEnded(ended))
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
        ms[c] = median(times[c]);
        std::printf("pull of %d records: %.1f ms (median of %d), %d dataChanged() emissions\n", sizes[c], ms[c],
                    int(times[c].size()), changed[c]);
    }
    std::printf("ratio sync_pull_records = %.1f (target <= 150)\n", ms[1] / ms[0]);
    return 0;
}
