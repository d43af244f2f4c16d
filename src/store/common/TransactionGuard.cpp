#include "store/common/TransactionGuard.h"

#include "store/common/OperationHelpers.h"
#include "store/common/StatementGuard.h"
#include "store/engine/LogCopier.h"

namespace zuvenika {

namespace {
// One name for every level: SQLite savepoints nest by name and release the innermost match.
constexpr char kSavepoint[] = "SAVEPOINT zuv_nested;";
constexpr char kRelease[] = "RELEASE SAVEPOINT zuv_nested;";
constexpr char kRollbackTo[] = "ROLLBACK TO SAVEPOINT zuv_nested; RELEASE SAVEPOINT zuv_nested;";

// While a writer's transaction is open nothing else may commit on its connection. SQLite rolls the
// whole transaction back when a statement fails on the disk (I/O error, disk full); the writer's
// later statements would then run outside it and each commit on its own, leaving half a write.
// With this hook in place they fail instead.
char vetoTag;
int refuseCommit(void*)
{
    return 1; // turns the commit into a rollback
}
} // namespace

TransactionGuard::TransactionGuard(sqlite3* connection)
    : db(connection)
{
    if (!db) {
        beginErr = QStringLiteral("The store is not open.");
        return;
    }
    if (sqlite3_get_autocommit(db) == 0) {
        nested = execSql(db, kSavepoint, &beginErr);
        return;
    }
    begun = execSql(db, "BEGIN IMMEDIATE TRANSACTION;", &beginErr);
    // A writer that begins while another writer's veto is in place runs inside that writer's lost
    // transaction: it leaves the veto alone, so its own commit is refused too.
    if (begun)
        ownsVeto = sqlite3_commit_hook(db, refuseCommit, &vetoTag) != &vetoTag;
}

void TransactionGuard::liftVeto()
{
    if (ownsVeto)
        sqlite3_commit_hook(db, nullptr, nullptr);
    ownsVeto = false;
}

TransactionGuard::~TransactionGuard()
{
    if (!finished)
        rollback();
}

bool TransactionGuard::commit(QString* error)
{
    if (finished || !usable())
        return false;
    QString err;
    bool ok = false;
    if (begun && sqlite3_get_autocommit(db) != 0) {
        finished = true;
        liftVeto();
        return failWith(error, QStringLiteral("the database rolled the transaction back after a disk error"));
    }
    if (begun) {
        liftVeto();
        ok = execSql(db, "COMMIT;", &err);
    } else {
        ok = execSql(db, kRelease, &err);
    }
    if (ok) {
        finished = true;
        return true;
    }
    const int code = sqlite3_extended_errcode(db) & 0xff;
    if (begun && (code == SQLITE_IOERR || code == SQLITE_FULL))
        dropUnconfirmedLog();
    return failWith(error, err);
}

void TransactionGuard::dropUnconfirmedLog()
{
    // A commit whose log sync failed has its frames in the -wal file already, past the end the log
    // index knows: the next commit would overwrite them, but a crash before it would replay them and
    // bring back a transaction that was reported as failed. Roll back, then empty the log.
    rollback();
    LogCopier::truncate(db);
}

void TransactionGuard::rollback()
{
    if (finished)
        return;
    finished = true;
    if (begun)
        execSql(db, "ROLLBACK;");
    else if (nested)
        execSql(db, kRollbackTo);
    liftVeto();
}

} // namespace zuvenika
