#include "store/StatementGuard.h"

namespace zuvenika {

int bindText(sqlite3_stmt* stmt, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return sqlite3_bind_text(stmt, index, utf8.isNull() ? "" : utf8.constData(), int(utf8.size()),
                             SQLITE_TRANSIENT);
}

bool execSql(sqlite3* db, const char* sql, QString* error)
{
    if (!db) {
        if (error)
            *error = QStringLiteral("The store is not open.");
        return false;
    }
    char* msg = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        if (error && msg)
            *error = QString::fromUtf8(msg);
        else if (error)
            *error = QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(msg);
        return false;
    }
    sqlite3_free(msg);
    return true;
}

StatementGuard::StatementGuard(sqlite3* db, const char* sql)
{
    prepCode = db ? sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) : SQLITE_MISUSE;
    if (prepCode != SQLITE_OK && stmt) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    code = prepCode;
}

StatementGuard::StatementGuard(sqlite3* db, const QString& sql)
    : StatementGuard(db, sql.toUtf8().constData())
{
}

StatementGuard::~StatementGuard()
{
    if (stmt)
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

bool StatementGuard::next()
{
    if (!stmt)
        return false;
    code = sqlite3_step(stmt);
    return code == SQLITE_ROW;
}

bool StatementGuard::exec()
{
    if (!stmt)
        return false;
    code = sqlite3_step(stmt);
    return code == SQLITE_DONE;
}

bool StatementGuard::reset()
{
    if (!stmt)
        return false;
    sqlite3_reset(stmt);
    return sqlite3_clear_bindings(stmt) == SQLITE_OK;
}

QString StatementGuard::text(int col) const
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    if (!p)
        return {};
    return QString::fromUtf8(p, sqlite3_column_bytes(stmt, col));
}

QByteArray StatementGuard::bytes(int col) const
{
    const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt, col));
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
