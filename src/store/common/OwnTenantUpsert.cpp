/*
 * Holds the steps shared by writers of tenant-owned rows: refusing a blank id, running the bound
 * upsert and queueing its outbox entry. Each reports failure by returning false, and none opens or
 * ends a transaction, so undoing earlier steps stays with the caller.
 */
#include "store/common/OwnTenantUpsert.h"

#include "store/common/OperationHelpers.h"
#include "store/common/StatementGuard.h"
#include "store/VaultCore.h"

namespace zuvenika {

bool stepOwnTenantUpsert(sqlite3* db, StatementGuard& q, const QString& what, QString* error)
{
    if (!q.prepared() || !q.exec())
        return failWith(error,
                        QStringLiteral("Could not save the %1: %2").arg(what, QString::fromUtf8(sqlite3_errmsg(db))));
    // An upsert whose WHERE clause rejects the conflicting row still finishes without an error;
    // only the change count of 0 shows it.
    if (sqlite3_changes(db) != 1)
        return failWith(
            error, QStringLiteral("The %1 could not be saved: its id is already used by another business.").arg(what));
    return true;
}

bool requireRecordId(const QString& id, const QString& what, QString* error)
{
    if (!id.trimmed().isEmpty())
        return true;
    return failWith(error, QStringLiteral("The %1 has no id and was not saved.").arg(what));
}

bool queueRecordUpsert(VaultCore& store, bool queueSync, const QString& tenantId, const QString& entityType,
                       const QString& id, const QJsonObject& payload)
{
    return !queueSync || store.enqueueOutboxUnlocked(tenantId, entityType, id, id, QStringLiteral("upsert"), payload);
}

} // namespace zuvenika
