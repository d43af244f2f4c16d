#include "store/TransactionGuard.h"

#include "store/StatementGuard.h"

namespace zuvenika {

namespace {
// One name for every level: SQLite savepoints nest by name and release the innermost match.
constexpr char kSavepoint[] = "SAVEPOINT zuv_nested;";
constexpr char kRelease[] = "RELEASE SAVEPOINT zuv_nested;";
constexpr char kRollbackTo[] = "ROLLBACK TO SAVEPOINT zuv_nested; RELEASE SAVEPOINT zuv_nested;";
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
    if (begun)
        ok = execSql(db, "COMMIT;", &err);
    else
        ok = execSql(db, kRelease, &err);
    if (ok) {
        finished = true;
        return true;
    }
    if (error)
        *error = err;
    const int code = sqlite3_extended_errcode(db) & 0xff;
    if (begun && (code == SQLITE_IOERR || code == SQLITE_FULL))
        dropUnconfirmedLog();
    return false;
}

void TransactionGuard::dropUnconfirmedLog()
{
    // A commit whose log sync failed has its frames in the -wal file already, past the end the log
    // index knows: the next commit would overwrite them, but a crash before it would replay them and
    // bring back a transaction that was reported as failed. Roll back, then empty the log.
    rollback();
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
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
}

} // namespace zuvenika
