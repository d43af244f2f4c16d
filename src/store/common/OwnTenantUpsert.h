#pragma once

#include <QJsonObject>
#include <QString>

struct sqlite3;

namespace zuvenika {

class StatementGuard;
class VaultCore;

// Steps a bound "INSERT ... ON CONFLICT(id) DO UPDATE SET ... WHERE <table>.tenant_id =
// excluded.tenant_id" statement. An id held by a row of another tenant changes nothing, and that
// counts as a failure, not a save. On failure error (when given) receives a text naming what.
bool stepOwnTenantUpsert(sqlite3* db, StatementGuard& q, const QString& what, QString* error);

// For writers that store the caller's id as it comes: two records saved without an id would share
// the empty key and the second would overwrite the first, so a blank id is refused.
bool requireRecordId(const QString& id, const QString& what, QString* error);

// The outbox side of a synced upsert, inside the writer's transaction: nothing when queueSync is
// off, otherwise the entity's "upsert" entry with the record id as entity id and local uuid.
bool queueRecordUpsert(VaultCore& store, bool queueSync, const QString& tenantId, const QString& entityType,
                       const QString& id, const QJsonObject& payload);

} // namespace zuvenika
