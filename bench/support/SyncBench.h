#pragma once

#include "BenchStore.h"

#include "LoopbackHttpServer.h"

#include <QString>

#include <functional>
#include <memory>

namespace zuvenika {
class ApiClient;
class SyncEngine;
class VaultDatabase;
} // namespace zuvenika

namespace zuvenika::bench {

// A store under ZUVENIKA_BENCH_DIR signed in to a loopback stand-in cloud, with the cloud client
// and the sync engine, for the sync benchmarks. The stand-in's replies are the benchmark's.
class SyncBench
{
public:
    static inline const QString kTenant = QStringLiteral("bench-sync-tenant");

    explicit SyncBench(const QString& name);
    ~SyncBench();

    bool ready() const { return ok; }
    QString error() const { return err; }

    VaultDatabase& store() { return *db; }
    SyncEngine& engine() { return *sync; }
    test::LoopbackHttpServer& cloud() { return http; }

    // Appends n entries already sent, straight through the store's connection in one statement
    // (their payloads are never read again, so they are random ciphertext of a realistic size).
    bool addSyncedHistory(qint64 n);
    // Queues n pending entries through the store's own writer, in one transaction.
    bool queuePending(int n, const QString& prefix);
    // Writes the filled store out (write-ahead log checkpointed, the files flushed to disk), so the
    // measured runs do not share the disk with the writing-back of the fill.
    void settle();
    // Removes the entries already sent.
    bool dropSyncedHistory();

    // Runs work, then the event loop until the stand-in has received n requests of the path in
    // all; the time in milliseconds, or -1 on time-out. Woken by the arrivals themselves, so the
    // figure carries no polling delay.
    double timeUntilRequests(const std::function<void()>& work, const QString& path, int n, int timeoutMs = 600000);
    // The chains the engine has ended so far, and a wait until it has ended more than `count`.
    int chainsEnded() const { return chainEnds; }
    bool waitForChainsEnded(int count, int timeoutMs = 600000);
    // One pull step answered with this reply body, timed from its start until the stand-in has
    // the exchange-rate request that follows a pull fully applied, then waited for to the end of
    // its chain; milliseconds, or -1 when either did not come.
    double timedPull(const QByteArray& reply);
    // The dataChanged() signals of the store so far.
    int dataChangedCount() const { return changes; }

private:
    QString dir;
    BenchStore db;
    test::LoopbackHttpServer http;
    std::unique_ptr<ApiClient> api;
    std::unique_ptr<SyncEngine> sync;
    int chainEnds = 0;
    int changes = 0;
    bool ok = false;
    QString err;
};

} // namespace zuvenika::bench
