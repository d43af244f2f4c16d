// The batches of changes phones sent, kept by their id so that one sent again after a lost reply
// is answered from what was applied, never applied twice.
#include "store/VaultCore.h"

#include "store/common/StatementGuard.h"

namespace zuvenika {

namespace {

constexpr int kKeptBatches = 2000;

} // namespace

std::optional<int> VaultCore::appliedMutationBatch(const QString& batchId) const
{
    QMutexLocker lock(&mutex);
    if (!db || batchId.trimmed().isEmpty())
        return std::nullopt;
    StatementGuard q(db, "SELECT applied FROM lan_mutation_batches WHERE batch_id = ?;");
    if (!q.bind(1, batchId.trimmed()).next())
        return std::nullopt;
    return q.integer(0);
}

bool VaultCore::noteAppliedMutationBatch(const QString& tenantId, const QString& batchId, int applied)
{
    if (batchId.trimmed().isEmpty())
        return true;
    return writeTransaction([&] {
        StatementGuard add(db, "INSERT INTO lan_mutation_batches(batch_id, tenant_id, applied, applied_at) "
                               "VALUES(?, ?, ?, ?);");
        if (!add.bindAll(batchId.trimmed(), tenantOr(tenantId), applied, nowIsoUtc()).exec())
            return false;
        StatementGuard prune(db, "DELETE FROM lan_mutation_batches WHERE batch_id NOT IN (SELECT batch_id FROM "
                                 "lan_mutation_batches ORDER BY applied_at DESC LIMIT ?);");
        return prune.bind(1, kKeptBatches).exec();
    });
}

} // namespace zuvenika
