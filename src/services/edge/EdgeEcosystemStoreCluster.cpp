/*
 * Keeps the LAN terminals and the numbered log of cluster commits, both as device-wide lists of
 * the edge store. A terminal registers or sends a heartbeat, its status decides whether its
 * commits are taken, and commitClusterMutation checks, applies, numbers and logs one change at a
 * time. pullClusterDelta then hands the logged changes above a given number to a reader, together
 * with the present queue and sensors. Methods that change a list hold the edge lock from reading
 * to saving; commits also hold clusterCommitMutex, taken first.
 */
#include "services/edge/EdgeEcosystemStore.h"

#include "services/edge/EdgeList.h"
#include "services/edge/EdgeStoreLock.h"
#include "services/lan/LanSyncServer.h"
#include "store/VaultCore.h"

#include <QJsonDocument>
#include <QMutex>

#include <algorithm>
#include <optional>

namespace zuvenika {

namespace {

// The id member makes every read drop entries without a terminal_id, and lets save match a record
// to the object it was read from.
const EdgeList<LanTerminalRecord> kTerminalList("edge_lan_terminals", lanTerminalFromJson, lanTerminalToJson,
                                                &LanTerminalRecord::terminal_id);
// The log's entries are kept as the objects stored, never rebuilt: they are handed on as they are.
const DeviceJsonList kClusterLog("edge_cluster_commit_log");
const QString kClusterSeqKey = QStringLiteral("edge_cluster_seq");

// Commits run one at a time. A commit lets go of the edge lock while the queue runs its
// operation, and the log it read before must still be the log when it appends; other changes of
// the edge lists may go on meanwhile. Always taken before the edge lock, never while holding it.
QMutex clusterCommitMutex;

qint64 storedClusterSequence(const VaultCore& db)
{
    // A missing, blank or unreadable number reads as 0. A negative one is returned as it is;
    // nextClusterSequence raises it to 0.
    bool ok = false;
    const qint64 n = db.getSecret(kClusterSeqKey, QStringLiteral("0")).trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

qint64 logEntrySeq(const QJsonObject& entry)
{
    // A seq that is missing or no whole number counts as 0, so it cannot raise the maximum in
    // nextClusterSequence.
    return entry.value(QLatin1String("seq")).toInteger(0);
}

// One above the stored number and every number in the log, so that a lost or unreadable stored
// number never gives two commits one number.
qint64 nextClusterSequence(const VaultCore& db, const std::vector<QJsonObject>& log)
{
    // With 0 stored and a log that ends at 8 the result is 9; with 12 stored and the same log it
    // is 13. An empty log and nothing stored start the numbering at 1.
    qint64 last = std::max<qint64>(storedClusterSequence(db), 0);
    for (const QJsonObject& entry : log)
        last = std::max(last, logEntrySeq(entry));
    return last + 1;
}

QJsonObject refusedCommit(QString* error, const char* code, const char* text)
{
    // The longer text goes to the caller's error, when one is given, and the short code into the
    // answer. Accepted and duplicate commits leave the caller's error untouched.
    if (error)
        *error = QString::fromUtf8(text);
    return QJsonObject{{QLatin1String("ok"), false}, {QLatin1String("error"), QString::fromUtf8(code)}};
}

} // namespace

std::vector<LanTerminalRecord> EdgeEcosystemStore::getTerminals(VaultCore* db)
{
    return kTerminalList.load(db);
}

// Takes no lock itself. The methods here call it while holding the edge lock under which they read
// the list, because save compares with what loadForChange kept.
void EdgeEcosystemStore::saveLanTerminals(VaultCore* db, const std::vector<LanTerminalRecord>& terminals)
{
    kTerminalList.save(db, terminals);
}

LanTerminalRecord EdgeEcosystemStore::registerOrHeartbeatTerminal(VaultCore* db, const QString& terminalId,
                                                                  const QString& terminalName,
                                                                  const QString& servicePoint,
                                                                  const QString& operatorName, const QString& roleSlug,
                                                                  const QString& ipAddress)
{
    EdgeStoreLock lock;
    std::vector<LanTerminalRecord> terminals = kTerminalList.loadForChange(db);
    // A blank id always makes a new terminal, so a client that sent none must use the returned
    // terminal_id from then on to be recognised.
    const QString id = terminalId.trimmed().isEmpty() ? VaultCore::newUuid() : terminalId.trimmed();
    const auto known = std::find_if(terminals.begin(), terminals.end(),
                                    [&](const LanTerminalRecord& t) { return t.terminal_id == id; });
    if (known != terminals.end()) {
        // An empty text in a heartbeat means not given and keeps the stored one. Address and time
        // are overwritten each time, while status and commits_count are left alone, so a heartbeat
        // never changes an approval.
        const auto replace = [](QString& field, const QString& given) {
            if (!given.isEmpty())
                field = given;
        };
        replace(known->terminal_name, terminalName);
        replace(known->service_point, servicePoint);
        replace(known->operator_name, operatorName);
        replace(known->role_slug, roleSlug);
        known->ip_address = ipAddress;
        known->last_seen = localNow();
        const LanTerminalRecord refreshed = *known;
        saveLanTerminals(db, terminals);
        return refreshed;
    }

    LanTerminalRecord t;
    t.terminal_id = id;
    // A terminal without a name is called after the first six characters of its id: desk-0042
    // becomes Terminal desk-0.
    t.terminal_name = terminalName.isEmpty() ? QStringLiteral("Terminal ") + id.left(6) : terminalName;
    t.service_point = servicePoint.isEmpty() ? QStringLiteral("Service Point") : servicePoint;
    t.operator_name = operatorName;
    t.role_slug = roleSlug;
    t.ip_address = ipAddress;
    t.last_seen = localNow();
    // At the bound the terminal is answered but not listed; the list is left as it was.
    if (terminals.size() >= std::size_t(kMaxLanTerminals))
        return t;
    terminals.push_back(t);
    saveLanTerminals(db, terminals);
    return t;
}

// The id must match exactly, with no trimming. An unknown id returns false and writes nothing. The
// status is stored as given, and isTerminalApproved accepts only the exact text approved for a
// listed terminal.
bool EdgeEcosystemStore::setTerminalStatus(VaultCore* db, const QString& terminalId, const QString& status)
{
    EdgeStoreLock lock;
    std::vector<LanTerminalRecord> terminals = kTerminalList.loadForChange(db);
    const auto known = std::find_if(terminals.begin(), terminals.end(),
                                    [&](const LanTerminalRecord& t) { return t.terminal_id == terminalId; });
    if (known == terminals.end())
        return false;
    known->status = status;
    saveLanTerminals(db, terminals);
    return true;
}

bool EdgeEcosystemStore::isTerminalApproved(VaultCore* db, const QString& terminalId)
{
    // Every commit asks: only the terminal asked about is read, not the whole list. An entry's id
    // is its terminal_id when that is a text; entries without one are no terminal.
    const SharedRecords<QJsonObject> stored = terminalId.isEmpty() ? nullptr : kTerminalList.sharedObjects(db);
    if (!stored)
        return true;
    // The first entry with this id decides. It is read through lanTerminalFromJson so that a
    // missing status gets the same default as in the full list.
    for (const QJsonObject& element : *stored) {
        const QJsonValue id = element.value(QLatin1String("terminal_id"));
        if (id.isString() && id.toString() == terminalId)
            return lanTerminalFromJson(element, nullptr).status == QLatin1String("approved");
    }
    return true;
}

qint64 EdgeEcosystemStore::currentClusterSequence(VaultCore* db)
{
    // The check must come first, because storedClusterSequence takes a reference and db may be
    // null.
    return EdgeList<LanTerminalRecord>::usable(db) ? storedClusterSequence(*db) : 0;
}

QJsonObject EdgeEcosystemStore::commitClusterMutation(VaultCore* db, const QString& terminalId, const QString& opId,
                                                      const QString& entityType, const QJsonObject& payload,
                                                      QString* error)
{
    const QMutexLocker commitsOneAtATime(&clusterCommitMutex);
    // An optional, so that the lock can be given up and taken again in the middle of the commit.
    // All refusals and the duplicate answer return before anything is changed.
    std::optional<EdgeStoreLock> lock(std::in_place);
    if (!EdgeList<LanTerminalRecord>::usable(db))
        return refusedCommit(error, "Host vault closed", "Host vault database is closed");
    if (!terminalId.isEmpty() && !isTerminalApproved(db, terminalId))
        return refusedCommit(error, "Terminal revoked", "Terminal access has been revoked by Administrator");
    // The limit counts the bytes of the compact JSON text, not the members; a payload of exactly
    // the limit still passes.
    if (QJsonDocument(payload).toJson(QJsonDocument::Compact).size() > kMaxClusterPayloadBytes)
        return refusedCommit(error, "Payload too large", "The change is too large for the cluster log.");

    // A blank op id gets a fresh one, so a resent change is recognised only when the sender
    // repeats its own id.
    const QString op = opId.trimmed().isEmpty() ? VaultCore::newUuid() : opId.trimmed();
    std::vector<QJsonObject> log = kClusterLog.read(db);
    // Only entries still in the log are compared. A repeat is answered with the number of the
    // first commit and is neither applied nor counted again.
    for (const QJsonObject& entry : log) {
        if (entry.value(QLatin1String("op_id")).toString() == op)
            return QJsonObject{{QLatin1String("ok"), true},
                               {QLatin1String("duplicate_ignored"), true},
                               {QLatin1String("cluster_seq"), logEntrySeq(entry)},
                               {QLatin1String("op_id"), op}};
    }
    const QString tenant = db->currentTenantId();

    int applied = 0;
    if (entityType == QLatin1String("queue_issue")) {
        // issueQueueTicket takes the edge lock itself, so it is released here and taken again
        // afterwards. The commit mutex stays held, which keeps the log read above current.
        lock.reset();
        issueQueueTicket(db, payload.value(QLatin1String("department")).toString(QStringLiteral("General")),
                         payload.value(QLatin1String("customer_name")).toString());
        lock.emplace();
        applied = 1;
    } else if (entityType == QLatin1String("queue_call")) {
        lock.reset();
        const bool called =
            callNextQueueTicket(db, payload.value(QLatin1String("service_point")).toString(QStringLiteral("Counter 1")),
                                payload.value(QLatin1String("department")).toString(), nullptr);
        lock.emplace();
        // With no matching ticket waiting, applied is 0, yet the commit still succeeds, gets a
        // number and is logged.
        applied = called ? 1 : 0;
    } else {
        const QJsonObject mutation{{QLatin1String("entity_type"), entityType}, {QLatin1String("payload"), payload}};
        applied = LanSyncServer::applyMobileMutations(db, QJsonArray{mutation});
    }
    // The store may have closed while the queue ran without the lock: then nothing was issued or
    // called either, and nothing is numbered.
    if (!EdgeList<LanTerminalRecord>::usable(db))
        return refusedCommit(error, "Host vault closed", "Host vault database is closed");

    const qint64 seq = nextClusterSequence(*db, log);
    // Stored before the log is written: should the log entry be lost, the number is skipped
    // instead of given out twice.
    db->setSecret(kClusterSeqKey, QString::number(seq));
    const QString now = localNow();
    log.push_back(QJsonObject{{QLatin1String("seq"), seq},
                              {QLatin1String("op_id"), op},
                              {QLatin1String("terminal_id"), terminalId},
                              {QLatin1String("entity_type"), entityType},
                              {QLatin1String("payload"), payload},
                              {QLatin1String("committed_at"), now}});
    // The oldest entries go first. With a bound of 3, a log of 5, 6, 7 and the new 8 keeps 6, 7
    // and 8.
    if (log.size() > std::size_t(kMaxClusterLogEntries))
        log.erase(log.begin(), log.end() - kMaxClusterLogEntries);
    kClusterLog.write(db, log);

    // Read only now, since other changes may have saved the terminals while the lock was released;
    // an earlier copy would undo them. A committer that is not listed is not added.
    std::vector<LanTerminalRecord> terminals = kTerminalList.loadForChange(db);
    const auto committer = std::find_if(terminals.begin(), terminals.end(),
                                        [&](const LanTerminalRecord& t) { return t.terminal_id == terminalId; });
    if (committer != terminals.end()) {
        ++committer->commits_count;
        committer->last_seen = now;
        saveLanTerminals(db, terminals);
    }
    db->checkpointWal();

    return QJsonObject{{QLatin1String("ok"), true},         {QLatin1String("duplicate_ignored"), false},
                       {QLatin1String("applied"), applied}, {QLatin1String("cluster_seq"), seq},
                       {QLatin1String("op_id"), op},        {QLatin1String("tenant_id"), tenant}};
}

// Sends entries strictly above sinceSeq: with 40 given and a log of 39 to 42, it sends 41 and 42.
// Entries already trimmed from the log cannot be sent, but queue and sensors come whole each time.
// The lock keeps number and log in step, as a commit writes both under it. A null or closed store
// gives no events and 0.
QJsonObject EdgeEcosystemStore::pullClusterDelta(VaultCore* db, qint64 sinceSeq)
{
    EdgeStoreLock lock;
    QJsonArray events;
    for (const QJsonObject& entry : kClusterLog.read(db))
        if (logEntrySeq(entry) > sinceSeq)
            events.append(entry);
    return QJsonObject{{QLatin1String("ok"), true},
                       {QLatin1String("latest_seq"), currentClusterSequence(db)},
                       {QLatin1String("events"), events},
                       {QLatin1String("queue"), queueStateToJson(db)},
                       {QLatin1String("iot_sensors"), iotSensorsToJson(db)}};
}

} // namespace zuvenika
