// The sync outbox: queued inside each writer's own transaction, read and marked by the sync engine.
#include "store/VaultCore.h"
#include "store/common/FieldContexts.h"

#include "store/common/JsonFields.h"
#include "store/common/StatementGuard.h"

namespace zuvenika {

namespace {

// Queues record changes for sync and tracks each one until it is pushed or given up. A writer adds
// a 'pending' row whose payload is encrypted under the row's local uuid. The sync side lists
// pending rows oldest first, then moves them to 'synced' or, after too many unconfirmed tries, to
// 'failed'. The readers take the store's mutex themselves, while the enqueue step does not, so its
// caller must already hold it.
constexpr char kOutboxColumns[] =
    "SELECT id, tenant_id, entity_type, entity_id, local_uuid, operation, payload_enc, status, retry_count, "
    "created_at, synced_at FROM sync_outbox ";

} // namespace

bool VaultCore::enqueueOutboxUnlocked(const QString& tenantId, const QString& entityType, const QString& entityId,
                                      const QString& localUuid, const QString& operation, const QJsonObject& payload)
{
    // No lock and no transaction is taken here: the caller's own are used, so the entry shares the
    // fate of the change it describes.
    if (!db)
        return false;
    // This value is both stored in the row and used as the encryption context, so an entry given
    // no uuid is tied to its entity id.
    const QString local = localUuid.isEmpty() ? entityId : localUuid;
    const QString json = json::compact(payload);
    const QString stored = enc(kOutbox, local, json);
    // An empty result for non-empty JSON means encryption failed. Returning false lets the caller
    // fail its write too, instead of keeping a change that is never queued.
    if (stored.isEmpty() && !json.isEmpty())
        return false;
    StatementGuard q(db, "INSERT INTO sync_outbox(tenant_id, entity_type, entity_id, local_uuid, operation, "
                         "payload_enc, status, retry_count, created_at) VALUES(?, ?, ?, ?, ?, ?, 'pending', 0, ?);");
    return q.bindAll(tenantId, entityType, entityId, local, operation, stored, nowIsoUtc()).exec();
}

QList<SyncOutboxEntry> VaultCore::getOutboxEntries(const QString& tenantId, bool pendingOnly) const
{
    QMutexLocker lock(&mutex);
    QList<SyncOutboxEntry> out;
    if (!db)
        return out;
    // The pending list is a work batch: the 50 oldest, in the order the changes were made. The
    // full list is for viewing: the 200 newest, newest first.
    const QString sql = QLatin1String(kOutboxColumns)
        + (pendingOnly ? QLatin1String("WHERE tenant_id = ? AND status = 'pending' ORDER BY id ASC LIMIT 50;")
                       : QLatin1String("WHERE tenant_id = ? ORDER BY id DESC LIMIT 200;"));
    StatementGuard q(db, sql, StatementGuard::Fixed);
    q.bind(1, tenantId);
    while (q.next()) {
        SyncOutboxEntry e;
        e.id = q.int64(0);
        e.tenant_id = q.text(1);
        e.entity_type = q.text(2);
        e.entity_id = q.text(3);
        e.local_uuid = q.text(4);
        e.operation = q.text(5);
        // Decryption must use the context chosen at enqueue, so the fallback from uuid to entity
        // id mirrors the one there.
        e.payload = dec(kOutbox, e.local_uuid.isEmpty() ? e.entity_id : e.local_uuid, q.text(6));
        e.status = q.text(7);
        e.retry_count = q.integer(8);
        e.created_at = q.text(9);
        e.synced_at = q.text(10);
        out.append(e);
    }
    return out;
}

int VaultCore::pendingOutboxCount(const QString& tenantId) const
{
    QMutexLocker lock(&mutex);
    if (!db)
        return 0;
    // Counts every pending row, so the answer can exceed the 50 that one batch returns.
    StatementGuard q(db, "SELECT COUNT(*) FROM sync_outbox WHERE tenant_id = ? AND status = 'pending';");
    q.bind(1, tenantId);
    return q.next() ? q.integer(0) : 0;
}

bool VaultCore::markOutboxSynced(qint64 id)
{
    return writeTransaction([&] {
        StatementGuard q(db, "UPDATE sync_outbox SET status = 'synced', synced_at = ? WHERE id = ?;");
        return q.bindAll(nowIsoUtc(), id).exec();
    });
}

bool VaultCore::settleOutboxPush(const QList<qint64>& confirmedIds, const QList<qint64>& unconfirmedIds, int* setAside)
{
    int aside = 0;
    const bool ok = writeTransaction([&] {
        const QString now = nowIsoUtc();
        // Only pending rows match, so an id confirmed twice keeps its first state and does not
        // fail the batch.
        StatementGuard synced(db, "UPDATE sync_outbox SET status = 'synced', synced_at = ? "
                                  "WHERE id = ? AND status = 'pending';");
        for (const qint64 id : confirmedIds) {
            if (!synced.bindAll(now, id).exec())
                return false;
            // SQLite refuses new bindings on a stepped statement until it is reset.
            synced.reset();
        }
        // Both expressions read the count from before the update. With a limit of 5, a row at 3
        // becomes 4 and stays pending, and a row at 4 becomes 5 and turns 'failed'. An id in both
        // lists was already synced above and is left alone.
        StatementGuard retried(db, "UPDATE sync_outbox SET retry_count = retry_count + 1, "
                                   "status = CASE WHEN retry_count + 1 >= ? THEN 'failed' ELSE status END "
                                   "WHERE id = ? AND status = 'pending' RETURNING status;");
        for (const qint64 id : unconfirmedIds) {
            retried.bindAll(kOutboxUnconfirmedLimit, id);
            while (retried.next())
                aside += retried.text(0) == QLatin1String("failed") ? 1 : 0;
            // The row loop ends on an error as well as at the end of the rows; only SQLITE_DONE
            // shows that the update finished.
            if (retried.lastCode() != SQLITE_DONE)
                return false;
            retried.reset();
        }
        return true;
    });
    // A failed transaction reports 0, since its counts do not stand.
    if (setAside)
        *setAside = ok ? aside : 0;
    return ok;
}

int VaultCore::failedOutboxCount(const QString& tenantId) const
{
    QMutexLocker lock(&mutex);
    if (!db)
        return 0;
    StatementGuard q(db, "SELECT COUNT(*) FROM sync_outbox WHERE tenant_id = ? AND status = 'failed';");
    q.bind(1, tenantId);
    return q.next() ? q.integer(0) : 0;
}

QHash<QString, QSet<QString>> VaultCore::pendingOutboxRecords(const QString& tenantId) const
{
    QMutexLocker lock(&mutex);
    QHash<QString, QSet<QString>> out;
    if (!db)
        return out;
    // Several pending changes to one record collapse into a single id under its entity type.
    StatementGuard q(db, "SELECT entity_type, entity_id FROM sync_outbox WHERE tenant_id = ? AND status = 'pending';");
    q.bind(1, tenantId);
    while (q.next())
        out[q.text(0)].insert(q.text(1));
    return out;
}

} // namespace zuvenika
