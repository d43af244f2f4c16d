#pragma once

#include <QString>

struct sqlite3;

namespace zuvenika {

class VaultCore;

// Runs "DELETE ... WHERE tenant_id = ? AND id = ?" inside the caller's write transaction and, when a
// row really went and queueSync is set, queues the entity's "delete" outbox entry ({"id": id}) so
// that a copy already sent to the server goes too.
bool deleteSyncedRow(VaultCore& store, sqlite3* db, const char* sql, const QString& tenantId, const QString& id,
                     const QString& entityType, bool queueSync);

} // namespace zuvenika
