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
    } else if (error) {
        *error = err;
    }
    return ok;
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
