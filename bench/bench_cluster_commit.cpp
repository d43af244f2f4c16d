// One cluster commit on a host whose log is full (250 entries) and which lists 200 terminals,
// against the same commit on a host with an empty log and one terminal, the two timed in turn in
// every round. Both rewrite the log and the terminal list whole, apply the same stock adjustment
// and checkpoint the store; what the full host adds is the size of the two lists it reads and
// writes. The checkpoint's share is the time a checkpoint of the same writes takes, measured
// apart after each commit.
#include "BenchStore.h"
#include "BenchTiming.h"
#include "OperationsBench.h"
#include "RecordBuilders.h"

#include "services/edge/EdgeEcosystemStore.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kClusterCommitRounds = 25;
const QString kLog = QStringLiteral("edge_cluster_commit_log");
const QString kTerminals = QStringLiteral("edge_lan_terminals");

// A phone's stock change of about 200 bytes as compact JSON.
QJsonObject adjustment(int n)
{
    return QJsonObject{{"item_id", "maziwa-500"},
                       {"delta", -1},
                       {"reason", QStringLiteral("Sold at the counter, change %1").arg(n, 6, 10, QLatin1Char('0'))},
                       {"note", "Customer paid by M-Pesa; the receipt was printed at the back till."},
                       {"staff", "Wanjiru Kamau"}};
}

QString compact(const QJsonArray& a)
{
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

QString fullLog()
{
    QJsonArray log;
    for (int i = 1; i <= EdgeEcosystemStore::kMaxClusterLogEntries; ++i)
        log.append(QJsonObject{{"seq", i},
                               {"op_id", VaultCore::newUuid()},
                               {"terminal_id", QStringLiteral("till-%1").arg(i % 200)},
                               {"entity_type", "inventory_adjustment"},
                               {"payload", adjustment(i)},
                               {"committed_at", "2026-03-15T09:00:00"}});
    return compact(log);
}

QString terminals(int n)
{
    QJsonArray list;
    for (int i = 0; i < n; ++i) {
        LanTerminalRecord t;
        t.terminal_id = QStringLiteral("till-%1").arg(i);
        t.terminal_name = QStringLiteral("Till %1").arg(i);
        t.service_point = QStringLiteral("Counter %1").arg(i % 12 + 1);
        t.operator_name = QStringLiteral("Operator %1").arg(i);
        t.role_slug = QStringLiteral("cashier");
        t.ip_address = QStringLiteral("192.168.1.%1").arg(i % 250 + 2);
        t.last_seen = QStringLiteral("2026-03-15T09:00:00");
        t.commits_count = i;
        list.append(lanTerminalToJson(t));
    }
    return compact(list);
}

struct Host
{
    BenchStore store;
    std::vector<double> commitMs;
    std::vector<double> checkpointMs;
};

// The writes a commit makes, under keys of their own, then the checkpoint alone, timed.
double checkpointOfTheSameWrites(VaultDatabase& store)
{
    store.setSecret(QStringLiteral("bench_probe_seq"), store.getSecret(QStringLiteral("edge_cluster_seq")));
    store.setSecret(QStringLiteral("bench_probe_log"), store.getSecret(kLog));
    store.setSecret(QStringLiteral("bench_probe_terminals"), store.getSecret(kTerminals));
    store.adjustStock(store.currentTenantId(), QStringLiteral("maziwa-500"), -1);
    return msOf([&] { store.checkpointWal(); });
}

bool prepare(Host& host, const QString& name, int terminalCount, bool logFull)
{
    host.store = OperationsBench::freshStore(name);
    if (!host.store)
        return false;
    VaultDatabase& s = *host.store;
    s.upsertInventoryItem(test::makeItem(s.currentTenantId(), "maziwa-500", "Maziwa 500ml", 1e9, 60, 45), false);
    s.setSecret(kTerminals, terminals(terminalCount));
    if (logFull) {
        s.setSecret(kLog, fullLog());
        s.setSecret(QStringLiteral("edge_cluster_seq"), QString::number(EdgeEcosystemStore::kMaxClusterLogEntries));
    }
    s.checkpointWal();
    return true;
}

bool commitOnce(Host& host, int n)
{
    VaultDatabase* s = host.store.get();
    QJsonObject result;
    host.commitMs.push_back(msOf([&] {
        result = EdgeEcosystemStore::commitClusterMutation(s, "till-0", VaultCore::newUuid(), "inventory_adjustment",
                                                           adjustment(n), nullptr);
    }));
    host.checkpointMs.push_back(checkpointOfTheSameWrites(*s));
    return result.value("ok").toBool() && result.value("applied").toInt() == 1;
}

void report(const char* what, const Host& host)
{
    const double commit = medianOf(host.commitMs);
    const double checkpoint = medianOf(host.checkpointMs);
    std::printf("%s: p50 %.3f ms per commit (log %lld characters, terminals %lld characters); a checkpoint of the "
                "same writes %.3f ms, %.0f%% of the commit\n",
                what, commit, static_cast<long long>(host.store->getSecret(kLog).size()),
                static_cast<long long>(host.store->getSecret(kTerminals).size()), checkpoint,
                commit > 0 ? 100.0 * checkpoint / commit : 0.0);
}

} // namespace

int zuvenika_bench_cluster_commit_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Host full;
    Host empty;
    if (!prepare(full, QStringLiteral("cluster_full"), 200, true)
        || !prepare(empty, QStringLiteral("cluster_empty"), 1, false))
        return 1;
    for (int round = 0; round < kClusterCommitRounds; ++round) {
        if (!commitOnce(full, round))
            return 1;
        // The empty host stays empty: its log goes before each round, outside the timing.
        empty.store->removeSecret(kLog);
        empty.store->checkpointWal();
        if (!commitOnce(empty, round))
            return 1;
    }
    if (full.store->getSecret(kLog).isEmpty()
        || EdgeEcosystemStore::getTerminals(full.store.get()).size()
            != std::size_t(EdgeEcosystemStore::kMaxLanTerminals)
        || EdgeEcosystemStore::pullClusterDelta(full.store.get(), 0).value("events").toArray().size()
            != EdgeEcosystemStore::kMaxClusterLogEntries) {
        std::printf("the full host's lists left their bounds\n");
        return 1;
    }
    report("Commit, log at 250 entries and 200 terminals", full);
    report("Commit, empty log and one terminal", empty);
    std::printf("ratio cluster_commit_250_vs_empty = %.2f (target <= 3)\n",
                medianOf(full.commitMs) / medianOf(empty.commitMs));
    return 0;
}
