#pragma once

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

namespace zuvenika {

// Binds a text as UTF-8 with a transient copy; an empty or null text binds as '' (never NULL).
int bindText(sqlite3_stmt* stmt, int index, const QString& text);

// sqlite3_exec; on failure stores SQLite's message in error (when given) and returns false.
bool execSql(sqlite3* db, const char* sql, QString* error = nullptr);

// Keeps the prepared statements of a connection for reuse, so that a writer's many fixed statements
// are not parsed again on every call. Only the store's own connection opts in; the cache must be
// released (its statements finalized) before that connection is closed.
void enableStatementCache(sqlite3* db);
void releaseStatementCache(sqlite3* db);

// One prepared statement, finalized (or, on a caching connection, reset, cleared and kept) when the
// guard goes out of scope on every path. Statements given as QString are not kept, since those are
// often built with varying text, unless marked Fixed: text joined from the program's own constants
// only (a column list and a fixed clause), never from anything read or typed. Parameters are bound
// by position from 1; NULL columns read as empty text or 0.
class StatementGuard
{
public:
    enum FixedText { Fixed };

    StatementGuard(sqlite3* db, const char* sql);
    StatementGuard(sqlite3* db, const QString& sql);
    StatementGuard(sqlite3* db, const QString& sql, FixedText);
    ~StatementGuard();
    StatementGuard(const StatementGuard&) = delete;
    StatementGuard& operator=(const StatementGuard&) = delete;

    bool prepared() const { return stmt != nullptr; }
    sqlite3_stmt* handle() const { return stmt; }
    int prepareCode() const { return prepCode; }

    StatementGuard& bind(int index, const QString& text);
    StatementGuard& bind(int index, const char* text) { return bind(index, QString::fromUtf8(text)); }
    StatementGuard& bind(int index, double value);
    StatementGuard& bind(int index, int value);
    StatementGuard& bind(int index, qint64 value);
    StatementGuard& bind(int index, bool value) { return bind(index, value ? 1 : 0); }

    // Binds the values to positions 1..n in order.
    template <typename... Args>
    StatementGuard& bindAll(const Args&... values)
    {
        int i = 0;
        (bind(++i, values), ...);
        return *this;
    }

    // Steps once; true while a row is available.
    bool next();
    // Steps once; true when the statement ran to completion (SQLITE_DONE).
    bool exec();
    int lastCode() const { return code; }
    bool reset();
    // How many prepares and steps have failed in this process: a reader compares it before and
    // after to learn whether what it read is whole.
    static quint64 failureCount();

    QString text(int col) const;
    QByteArray bytes(int col) const;
    double real(int col) const;
    int integer(int col) const;
    qint64 int64(int col) const;
    bool boolean(int col) const { return integer(col) != 0; }
    bool isNull(int col) const;

private:
    void prepare(sqlite3* db, const char* sql, bool mayCache);

    sqlite3_stmt* stmt = nullptr;
    sqlite3* cacheOwner = nullptr; // set when the statement goes back to this connection's cache
    QByteArray cacheKey;
    int prepCode = SQLITE_OK;
    int code = SQLITE_OK;
};

} // namespace zuvenika
