/*
 * Drives the sync engine against a local HTTP server and times it by the requests that arrive
 * there. The constructor sets up the store, the client and the engine in that order and counts
 * their signals. Waiting runs a nested event loop until a running total is reached, so a caller
 * notes the count before it starts the work.
 */
#include "SyncBench.h"

#include "BenchData.h"
#include "VaultDatabaseTestAccess.h"

#include "services/ApiClient.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/settings/TenantConfig.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QJsonObject>

#include <sqlite3.h>
#include <unistd.h>

namespace zuvenika::bench {

SyncBench::SyncBench(const QString& name)
{
    dir = BenchData::workDir(name);
    db = std::make_unique<VaultDatabase>();
    if (!db->open(dir, &err))
        return;
    TenantConfig config;
    config.id = kTenant;
    config.name = QStringLiteral("Bench Duka");
    if (!http.listen() || !db->saveTenantConfig(config) || !db->setSecret(QStringLiteral("api_base_url"), http.baseUrl())
        || !db->setAuthToken(QStringLiteral("bench-cloud-session-token"))) {
        err = QStringLiteral("the store or the stand-in could not be set up");
        return;
    }
    api = std::make_unique<ApiClient>(db.get());
    sync = std::make_unique<SyncEngine>(db.get(), api.get());
    // Any state other than Syncing counts as an ended chain. This connection has to be made before
    // the one in waitForChainsEnded(): Qt calls slots in order of connection, so chainEnds is
    // already raised when that one tests it.
    QObject::connect(sync.get(), &SyncEngine::syncStateChanged, sync.get(),
                     [this](SyncEngine::State s, const QString&, int) {
                         if (s != SyncEngine::State::Syncing)
                             ++chainEnds;
                     });
    QObject::connect(db.get(), &VaultCore::dataChanged, sync.get(), [this] { ++changes; });
    ok = true;
}

SyncBench::~SyncBench()
{
    // The engine was given pointers to the client and the store, and the client one to the store,
    // so each goes before what it points to.
    sync.reset();
    api.reset();
    db.reset();
}

// The recursive part counts from 1 to n, so n = 3 gives hist-1 to hist-3. The row for 1 is made
// before the bound is tested, so n should be at least 1.
bool SyncBench::addSyncedHistory(qint64 n)
{
    // About 120 bytes of ciphertext each, like a small record's payload.
    const QByteArray sql = QByteArrayLiteral(
        "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < ") + QByteArray::number(n)
        + QByteArrayLiteral(") INSERT INTO sync_outbox(tenant_id, entity_type, entity_id, local_uuid, operation, "
                            "payload_enc, status, retry_count, created_at, synced_at) "
                            "SELECT ?1, 'inventory_item', 'hist-' || i, 'hist-' || i, 'upsert', "
                            "'ENC1:' || hex(randomblob(88)), 'synced', 0, '2025-06-01T08:00:00.000Z', "
                            "'2025-06-01T08:00:05.000Z' FROM k;");
    return VaultDatabaseTestAccess::writeTransaction(*db, [&] {
        sqlite3* c = VaultDatabaseTestAccess::connection(*db);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(c, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            return false;
        const QByteArray tenant = kTenant.toUtf8();
        sqlite3_bind_text(st, 1, tenant.constData(), int(tenant.size()), SQLITE_TRANSIENT);
        const bool done = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_finalize(st);
        return done;
    });
}

bool SyncBench::queuePending(int n, const QString& prefix)
{
    return VaultDatabaseTestAccess::writeTransaction(*db, [&] {
        for (int i = 0; i < n; ++i) {
            // Numbering starts at 0 on each call, so the prefix is what keeps batches apart.
            const QString id = prefix + QString::number(i);
            const QJsonObject payload{{"name", QStringLiteral("Item %1").arg(i)},
                                      {"sku", QStringLiteral("SKU-%1").arg(i)},
                                      {"unit_price", 100 + i % 50},
                                      {"stock_qty", i % 40}};
            if (!db->enqueueOutboxUnlocked(kTenant, QStringLiteral("inventory_item"), id, id, QStringLiteral("upsert"),
                                           payload))
                return false;
        }
        return true;
    });
}

void SyncBench::settle()
{
    // Checkpointing first lets the flush cover what it moved into the database file. The :: below
    // is needed because the member named sync hides the system call.
    db->checkpointWal();
    ::sync();
}

bool SyncBench::dropSyncedHistory()
{
    // Goes by status alone, not by the hist- ids; finding nothing to delete still counts as
    // success.
    return VaultDatabaseTestAccess::writeTransaction(*db, [&] {
        return sqlite3_exec(VaultDatabaseTestAccess::connection(*db), "DELETE FROM sync_outbox WHERE status = 'synced';",
                            nullptr, nullptr, nullptr)
            == SQLITE_OK;
    });
}

double SyncBench::timeUntilRequests(const std::function<void()>& work, const QString& path, int n, int timeoutMs)
{
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, [&loop] { loop.exit(1); });
    const QMetaObject::Connection arrivals =
        QObject::connect(&http, &test::LoopbackHttpServer::requestReceived, &loop, [&] {
            if (http.requestCount(path) >= n)
                loop.exit(0);
        });
    QElapsedTimer timer;
    timer.start();
    work();
    // Requests may arrive while work() runs, when exit() has no effect on a loop not yet started,
    // so the count is tested again before waiting.
    const bool arrived = http.requestCount(path) >= n || loop.exec() == 0;
    const double ms = timer.nsecsElapsed() / 1e6;
    QObject::disconnect(arrivals);
    return arrived ? ms : -1;
}

double SyncBench::timedPull(const QByteArray& reply)
{
    const QString fxPath = QStringLiteral("/sync/fx-rates");
    http.setReply(QStringLiteral("/sync/pull"), test::LoopbackHttpServer::Reply::raw(200, reply));
    // Both counts are taken before the pull starts: with 3 rate requests so far, the wait ends at
    // the fourth.
    const int fx = http.requestCount(fxPath);
    const int ended = chainEnds;
    const double ms = timeUntilRequests([this] { sync->runPullStep(kTenant); }, fxPath, fx + 1);
    // Waiting for the chain's end adds nothing to ms and is skipped after a time-out.
    return ms >= 0 && waitForChainsEnded(ended) ? ms : -1;
}

bool SyncBench::waitForChainsEnded(int count, int timeoutMs)
{
    // The chain may have ended already, and the loop would then wait for a signal that has passed.
    if (chainEnds > count)
        return true;
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, [&loop] { loop.exit(1); });
    const QMetaObject::Connection ends = QObject::connect(sync.get(), &SyncEngine::syncStateChanged, &loop, [&] {
        if (chainEnds > count)
            loop.exit(0);
    });
    const bool ended = loop.exec() == 0;
    QObject::disconnect(ends);
    return ended;
}

} // namespace zuvenika::bench
