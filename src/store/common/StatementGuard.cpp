/*
 * Wraps SQLite statements so that they are bound, stepped and released through one scoped object,
 * with an optional cache of idle statements per connection. A guard first looks for a cached
 * statement, prepares one if there is none, and on destruction hands it back or finalizes it. One
 * mutex protects the caches of all connections, and a process-wide counter records failed prepares
 * and steps.
 */
#include "store/common/StatementGuard.h"

#include "store/common/OperationHelpers.h"

#include <QHash>
#include <QList>
#include <QMutex>

#include <atomic>

namespace zuvenika {

namespace {

// Relaxed order is enough: the counter orders no other data between threads.
std::atomic<quint64> failures{0};

void noteFailure()
{
    failures.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

int bindText(sqlite3_stmt* stmt, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // A null pointer would bind SQL NULL instead of ''. The transient flag makes SQLite copy the
    // bytes, which is needed because utf8 is gone when this function returns.
    return sqlite3_bind_text(stmt, index, utf8.isNull() ? "" : utf8.constData(), int(utf8.size()),
                             SQLITE_TRANSIENT);
}

bool execSql(sqlite3* db, const char* sql, QString* error)
{
    if (!db)
        return failWith(error, QStringLiteral("The store is not open."));
    char* msg = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        if (error && msg)
            *error = QString::fromUtf8(msg);
        else if (error)
            *error = QString::fromUtf8(sqlite3_errstr(rc));
        // SQLite allocates the message, so it must be freed here after the copy into error.
        sqlite3_free(msg);
        return false;
    }
    sqlite3_free(msg);
    return true;
}

namespace {

// Idle statements by SQL text, per connection that opted in. Guards take a statement out while they
// use it, so one text used twice at once simply gets a second statement.
struct StatementCache
{
    QHash<QByteArray, QList<sqlite3_stmt*>> idle;
    // Counts idle statements over all texts; those held by guards are not included.
    int size = 0;
};
constexpr int kMaxCachedStatements = 256;

// Never destroyed, so that a store closed during the program's exit still finds them.
QBasicMutex cacheMutex;
QHash<sqlite3*, StatementCache>& caches()
{
    static auto* all = new QHash<sqlite3*, StatementCache>;
    return *all;
}

// Removes the statement from the cache under the lock, so no two guards can hold the same one.
// Null means the caller has to prepare its own.
sqlite3_stmt* takeCached(sqlite3* db, const QByteArray& key)
{
    QMutexLocker lock(&cacheMutex);
    const auto c = caches().find(db);
    if (c == caches().end())
        return nullptr;
    const auto list = c->idle.find(key);
    if (list == c->idle.end() || list->isEmpty())
        return nullptr;
    --c->size;
    return list->takeLast();
}

// False when the connection no longer caches (or the cache is full): the caller finalizes.
bool giveBack(sqlite3* db, const QByteArray& key, sqlite3_stmt* stmt)
{
    QMutexLocker lock(&cacheMutex);
    const auto c = caches().find(db);
    if (c == caches().end() || c->size >= kMaxCachedStatements || sqlite3_db_handle(stmt) != db)
        return false;
    c->idle[key].append(stmt);
    ++c->size;
    return true;
}

} // namespace

void enableStatementCache(sqlite3* db)
{
    if (!db)
        return;
    QMutexLocker lock(&cacheMutex);
    // Call this once per connection, before its statements are to be kept: inserting again
    // replaces the entry and loses track of the statements idle in it.
    caches().insert(db, StatementCache{});
}

void releaseStatementCache(sqlite3* db)
{
    QMutexLocker lock(&cacheMutex);
    const auto c = caches().find(db);
    if (c == caches().end())
        return;
    for (const QList<sqlite3_stmt*>& list : std::as_const(c->idle))
        for (sqlite3_stmt* stmt : list)
            sqlite3_finalize(stmt);
    // With the entry gone, a guard still alive finds no cache on destruction and finalizes its
    // statement itself. That guard must still end before the connection closes.
    caches().erase(c);
}

StatementGuard::StatementGuard(sqlite3* db, const char* sql)
{
    prepare(db, sql, true);
}

StatementGuard::StatementGuard(sqlite3* db, const QString& sql)
{
    prepare(db, sql.toUtf8().constData(), false);
}

StatementGuard::StatementGuard(sqlite3* db, const QString& sql, FixedText)
{
    prepare(db, sql.toUtf8().constData(), true);
}

void StatementGuard::prepare(sqlite3* db, const char* sql, bool mayCache)
{
    if (db && mayCache) {
        // Wraps the caller's text without copying, which is enough for a lookup.
        const QByteArray key = QByteArray::fromRawData(sql, qsizetype(qstrlen(sql)));
        stmt = takeCached(db, key);
        if (stmt) {
            cacheOwner = db;
            // A real copy this time: the QString constructors pass a temporary buffer that dies
            // before the guard does.
            cacheKey = QByteArray(sql);
            return;
        }
    }
    // Without a connection SQLite is not called and the misuse code is recorded. Text holding no
    // statement gives SQLITE_OK with a null stmt, so prepared() is the test for usability, not
    // prepareCode().
    prepCode = db ? sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) : SQLITE_MISUSE;
    if (prepCode != SQLITE_OK && stmt) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    code = prepCode;
    if (prepCode != SQLITE_OK)
        noteFailure();
    if (stmt && mayCache) {
        cacheOwner = db;
        cacheKey = QByteArray(sql);
    }
}

StatementGuard::~StatementGuard()
{
    if (!stmt)
        return;
    if (cacheOwner) {
        // Reset first: a statement left mid-step would hold its read snapshot open.
        sqlite3_reset(stmt);
        // Bindings survive a reset, so without this the next user of the statement could run with
        // old values in parameters it did not bind.
        sqlite3_clear_bindings(stmt);
        if (giveBack(cacheOwner, cacheKey, stmt))
            return;
    }
    sqlite3_finalize(stmt);
}

StatementGuard& StatementGuard::bind(int index, const QString& text)
{
    if (stmt)
        bindText(stmt, index, text);
    return *this;
}

StatementGuard& StatementGuard::bind(int index, double value)
{
    if (stmt)
        sqlite3_bind_double(stmt, index, value);
    return *this;
}

StatementGuard& StatementGuard::bind(int index, int value)
{
    if (stmt)
        sqlite3_bind_int(stmt, index, value);
    return *this;
}

StatementGuard& StatementGuard::bind(int index, qint64 value)
{
    if (stmt)
        sqlite3_bind_int64(stmt, index, value);
    return *this;
}

// False means either the end of the rows or an error; lastCode() tells them apart, SQLITE_DONE
// being the normal end.
bool StatementGuard::next()
{
    if (!stmt)
        return false;
    code = sqlite3_step(stmt);
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        noteFailure();
    return code == SQLITE_ROW;
}

bool StatementGuard::exec()
{
    if (!stmt)
        return false;
    code = sqlite3_step(stmt);
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        noteFailure();
    // A statement that yields a row returns false here, yet is not counted as a failure.
    return code == SQLITE_DONE;
}

quint64 StatementGuard::failureCount()
{
    return failures.load(std::memory_order_relaxed);
}

bool StatementGuard::reset()
{
    if (!stmt)
        return false;
    // The result is ignored because sqlite3_reset repeats the error of the last step, not one of
    // its own.
    sqlite3_reset(stmt);
    return sqlite3_clear_bindings(stmt) == SQLITE_OK;
}

QString StatementGuard::text(int col) const
{
    // The text is fetched before its length, since the fetch may convert the value and change its
    // byte count. The pointer lasts only until the next step or reset, so the bytes are copied
    // out.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    if (!p)
        return {};
    return QString::fromUtf8(p, sqlite3_column_bytes(stmt, col));
}

QByteArray StatementGuard::bytes(int col) const
{
    const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt, col));
    // SQLite returns null for a zero-length blob too, so use isNull() to tell it from NULL.
    if (!p)
        return {};
    return QByteArray(p, sqlite3_column_bytes(stmt, col));
}

double StatementGuard::real(int col) const
{
    return sqlite3_column_double(stmt, col);
}

int StatementGuard::integer(int col) const
{
    return sqlite3_column_int(stmt, col);
}

qint64 StatementGuard::int64(int col) const
{
    return sqlite3_column_int64(stmt, col);
}

bool StatementGuard::isNull(int col) const
{
    return sqlite3_column_type(stmt, col) == SQLITE_NULL;
}

} // namespace zuvenika
