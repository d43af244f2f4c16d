#include "store/engine/ZReportSequence.h"
#include "store/common/OperationHelpers.h"

#include "store/common/StatementGuard.h"
#include "store/engine/SchemaPresence.h"

namespace zuvenika {

namespace {

constexpr char kUniqueIndex[] = "CREATE UNIQUE INDEX IF NOT EXISTS idx_z_reports_seq_unique ON z_reports(tenant_id, z_seq);";

constexpr char kGuardTriggers[] =
    "CREATE TRIGGER IF NOT EXISTS trg_z_reports_seq_insert BEFORE INSERT ON z_reports "
    "WHEN EXISTS (SELECT 1 FROM z_reports WHERE tenant_id = NEW.tenant_id AND z_seq = NEW.z_seq) "
    "BEGIN SELECT RAISE(ABORT, 'Z report sequence already used'); END;"
    "CREATE TRIGGER IF NOT EXISTS trg_z_reports_seq_update BEFORE UPDATE OF tenant_id, z_seq ON z_reports "
    "WHEN EXISTS (SELECT 1 FROM z_reports WHERE tenant_id = NEW.tenant_id AND z_seq = NEW.z_seq AND id <> OLD.id) "
    "BEGIN SELECT RAISE(ABORT, 'Z report sequence already used'); END;";

constexpr char kDropGuardTriggers[] =
    "DROP TRIGGER IF EXISTS trg_z_reports_seq_insert; DROP TRIGGER IF EXISTS trg_z_reports_seq_update;";

} // namespace

bool ZReportSequence::ensureUnique(sqlite3* db, QString* error)
{
    {
        const SchemaPresence present(db);
        if (present.covers(kUniqueIndex) && present.covers(kDropGuardTriggers))
            return true; // the index is there and the triggers are gone
    }
    QString indexError;
    if (execSql(db, kUniqueIndex, &indexError)) {
        // The index does the work now; the triggers of an earlier open are no longer needed.
        execSql(db, kDropGuardTriggers);
        return true;
    }
    QString triggerError;
    if (execSql(db, kGuardTriggers, &triggerError))
        return true;
    return failWith(error, indexError + QStringLiteral("; ") + triggerError);
}

} // namespace zuvenika
