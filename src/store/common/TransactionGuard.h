#pragma once

#include <QString>

struct sqlite3;

namespace zuvenika {

// One writer's transaction. It begins "BEGIN IMMEDIATE TRANSACTION;"; inside another writer's open
// transaction it joins it through a savepoint, so a nested writer that fails undoes only its own
// statements and leaves the commit to the outer writer. When BEGIN fails outside any transaction
// (busy, I/O) the guard is not usable and the writer must run nothing. While a transaction begun
// here is open, nothing but its own commit can commit on the connection.
class TransactionGuard
{
public:
    explicit TransactionGuard(sqlite3* db);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    bool usable() const { return begun || nested; }
    bool isBegun() const { return begun; }
    bool isNested() const { return nested; }
    // Commits a transaction begun here, or releases the savepoint of a nested one. A commit that
    // fails on the disk leaves nothing of itself in the log file (as far as the disk still allows).
    bool commit(QString* error = nullptr);
    // Rolls back now (also done by the destructor when not committed).
    void rollback();
    const QString& beginError() const { return beginErr; }

private:
    void dropUnconfirmedLog();
    void liftVeto();

    sqlite3* db = nullptr;
    bool begun = false;
    bool nested = false;
    bool finished = false;
    bool ownsVeto = false;
    QString beginErr;
};

} // namespace zuvenika
