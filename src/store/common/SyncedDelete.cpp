/*
 * Deletes one tenant-owned row and queues the matching outbox entry, leaving commit or rollback to
 * the caller.
 */
#include "store/common/SyncedDelete.h"

#include "store/common/StatementGuard.h"
#include "store/VaultCore.h"

namespace zuvenika {

bool deleteSyncedRow(VaultCore& store, sqlite3* db, const char* sql, const QString& tenantId, const QString& id,
                     const QString& entityType, bool queueSync)
{
    StatementGuard q(db, sql);
    // The tenant is bound first, so sql must name its parameters in that order.
    if (!q.bindAll(tenantId, id).exec())
        return false;
    // Deleting an absent row counts as success but queues nothing.
    if (!queueSync || sqlite3_changes(db) == 0)
        return true;
    return store.enqueueOutboxUnlocked(tenantId, entityType, id, id, QStringLiteral("delete"),
                                       QJsonObject{{QStringLiteral("id"), id}});
}

} // namespace zuvenika
