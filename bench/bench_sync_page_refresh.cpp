// The cloud and backups page refreshed over a large store against a small one, timed in turn in
// the same run: 1,000,000 documents with 1,000,000 synced and 500 pending outbox entries, against
// 1,000 documents with 1,000 synced and 500 pending. The refresh reads a bounded amount (the
// latest health result, one count, a few settings and the 200 newest entries), so the store's
// size should not show.
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"

#include "pages/sync/SyncVaultPage.h"

#include <QApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using zuvenika::bench::BenchData;
using zuvenika::bench::medianUsPerCall;

namespace {

struct SyncPageRefreshShop
{
    QString name;
    bench::BenchStore db;
    std::unique_ptr<SyncVaultPage> page;
};

bool makeShopSyncPageRefresh(SyncPageRefreshShop& shop, const QString& name, qint64 documents, qint64 synced, QString* error)
{
    shop.name = name;
    shop.db = BenchData::openStoreWith(name, 0, documents, error); // in a fresh workDir(name)
    if (!shop.db)
        return false;
    const QString tenant = shop.db->currentTenantId();
    // workDir() empties the folder it names, so the store's own path is read back instead.
    const QString dbPath = shop.db->lastCheckedHealth().database_path;
    const QString dir = QFileInfo(dbPath).absolutePath();
    shop.db->close();
    if (!BenchData::fillOutboxRaw(dbPath, tenant, synced, QStringLiteral("synced"), error)
        || !BenchData::fillOutboxRaw(dbPath, tenant, 500, QStringLiteral("pending"), error) || !shop.db->open(dir, error)
        || !BenchData::signInOwner(*shop.db, tenant, QStringLiteral("Bench Shop"), QStringLiteral("Bench Owner")))
        return false;
    shop.page = std::make_unique<SyncVaultPage>(shop.db.get(), nullptr);
    shop.page->resize(1360, 860);
    shop.page->show();
    QCoreApplication::processEvents();
    return true;
}

} // namespace

int zuvenika_bench_sync_page_refresh_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString error;
    SyncPageRefreshShop large;
    SyncPageRefreshShop small;
    std::printf("making the stores...\n");
    std::fflush(stdout);
    if (!makeShopSyncPageRefresh(large, QStringLiteral("sync-page-1m"), 1000000, 1000000, &error)
        || !makeShopSyncPageRefresh(small, QStringLiteral("sync-page-1k"), 1000, 1000, &error)) {
        std::printf("setup failed: %s\n", qPrintable(error));
        return 1;
    }
    // In turn: each round times the small store, then the large one.
    std::vector<double> smallUs;
    std::vector<double> largeUs;
    for (int round = 0; round < 9; ++round) {
        smallUs.push_back(medianUsPerCall(1, 5, [&] { small.page->refresh(); }));
        largeUs.push_back(medianUsPerCall(1, 5, [&] { large.page->refresh(); }));
    }
    std::sort(smallUs.begin(), smallUs.end());
    std::sort(largeUs.begin(), largeUs.end());
    const double smallMedian = smallUs[smallUs.size() / 2];
    const double largeMedian = largeUs[largeUs.size() / 2];
    for (SyncPageRefreshShop* s : {&large, &small}) {
        s->page.reset();
        s->db.reset();
        BenchData::workDir(s->name); // empties the folder
    }
    std::printf("refresh: 1,000 documents and 1,500 entries %.2f ms; 1,000,000 documents and 1,000,500 entries %.2f ms\n",
                smallMedian / 1000.0, largeMedian / 1000.0);
    std::printf("ratio sync_page_refresh_1m_vs_1k = %.2f (target <= 2)\n", largeMedian / smallMedian);
    return 0;
}
