/*
 * Runs SQL on a SQLite connection of its own and hands results back as Qt values or as one digest
 * a row. rows() prepares, binds and steps for scalar(), tables(), indexes() and columns(), while
 * rowDigests() has its own loop because it needs the stored bytes. The handle is null when opening
 * failed, so check isOpen() before running a statement. A failed prepare leaves its message in
 * lastError(), and a later successful query does not clear it.
 */
#include "RawSqlite.h"

#include <QFile>

#include <openssl/evp.h>
#include <sqlite3.h>

#include <memory>

namespace zuvenika::test {

namespace {

void bindArgs(sqlite3_stmt* st, const QVariantList& args)
{
    for (int i = 0; i < args.size(); ++i) {
        const QVariant& v = args[i];
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Bool:
            // SQLite numbers parameters from 1, so args[0] goes to the first placeholder.
            sqlite3_bind_int64(st, i + 1, v.toLongLong());
            break;
        case QMetaType::Double:
            sqlite3_bind_double(st, i + 1, v.toDouble());
            break;
        // Any other type is bound as text; a null QVariant becomes empty text, not SQL NULL.
        default: {
            const QByteArray b = v.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite take its own copy, since b is gone before the
            // statement is stepped.
            sqlite3_bind_text(st, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        }
        }
    }
}

QVariant columnValue(sqlite3_stmt* st, int c)
{
    switch (sqlite3_column_type(st, c)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(st, c)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, c));
    case SQLITE_NULL:
        return QVariant();
    // Text and blobs both end here, decoded as UTF-8, so a blob's exact bytes may not survive;
    // rowDigests() works on the raw ones.
    default:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                          sqlite3_column_bytes(st, c)));
    }
}

} // namespace

RawSqlite::RawSqlite(const QString& path, bool readOnly)
{
    const QByteArray p = QFile::encodeName(path);
    const int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (sqlite3_open_v2(p.constData(), &db, flags, nullptr) != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails, and the message must be read from
        // it before it is closed.
        err = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("open failed");
        if (db)
            sqlite3_close_v2(db);
        db = nullptr;
        return;
    }
    // Another connection's lock is waited for up to two seconds before a statement fails as busy.
    sqlite3_busy_timeout(db, 2000);
}

RawSqlite::~RawSqlite()
{
    if (db)
        sqlite3_close_v2(db);
}

bool RawSqlite::exec(const QString& sql, QString* error)
{
    char* msg = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &msg);
    err = msg ? QString::fromUtf8(msg) : QString();
    if (error)
        *error = err;
    sqlite3_free(msg);
    return rc == SQLITE_OK;
}

QList<QVariantList> RawSqlite::rows(const QString& sql, const QVariantList& args)
{
    QList<QVariantList> out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        // The empty list returned here looks the same as a query that matched nothing; the message
        // tells them apart.
        err = QString::fromUtf8(sqlite3_errmsg(db));
        return out;
    }
    bindArgs(st, args);
    while (sqlite3_step(st) == SQLITE_ROW) {
        QVariantList row;
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            row << columnValue(st, c);
        out << row;
    }
    sqlite3_finalize(st);
    return out;
}

// The first column should be unique in the result: a later row with the same key replaces the
// earlier digest.
QHash<QString, QByteArray> RawSqlite::rowDigests(const QString& sql, const QVariantList& args)
{
    QHash<QString, QByteArray> out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        err = QString::fromUtf8(sqlite3_errmsg(db));
        return out;
    }
    bindArgs(st, args);
    // OpenSSL's SHA-256 (the processor's own instructions where it has them): the crash test
    // digests every stored sale a round.
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> hash(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    while (sqlite3_step(st) == SQLITE_ROW) {
        // Starts the shared context afresh, so each digest covers one row only.
        EVP_DigestInit_ex(hash.get(), EVP_sha256(), nullptr);
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            // The type and the length first, so that no two rows' columns run together alike.
            const int type = sqlite3_column_type(st, c);
            QByteArrayView bytes;
            qint64 i = 0;
            double d = 0;
            if (type == SQLITE_INTEGER) {
                i = sqlite3_column_int64(st, c);
                bytes = QByteArrayView(reinterpret_cast<const char*>(&i), sizeof i);
            } else if (type == SQLITE_FLOAT) {
                // Its own binary value: the text SQLite would print may round it.
                d = sqlite3_column_double(st, c);
                bytes = QByteArrayView(reinterpret_cast<const char*>(&d), sizeof d);
            } else if (type != SQLITE_NULL) {
                bytes = QByteArrayView(static_cast<const char*>(sqlite3_column_blob(st, c)), sqlite3_column_bytes(st, c));
            }
            // Without this, "ab", "c" and "a", "bc" would both hash as "abc"; here the lengths 2,
            // 1 and 1, 2 tell them apart. A NULL adds a head with length 0 and no bytes.
            const qint64 head[2] = {type, bytes.size()};
            EVP_DigestUpdate(hash.get(), head, sizeof head);
            EVP_DigestUpdate(hash.get(), bytes.data(), size_t(bytes.size()));
        }
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_DigestFinal_ex(hash.get(), digest, &length);
        // The key is read as text only after hashing, because asking for text can convert the
        // column's value in place.
        out.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                     sqlite3_column_bytes(st, 0)),
                   QByteArray(reinterpret_cast<const char*>(digest), int(length)));
    }
    sqlite3_finalize(st);
    return out;
}

QVariant RawSqlite::scalar(const QString& sql, const QVariantList& args)
{
    const QList<QVariantList> r = rows(sql, args);
    // An invalid QVariant comes back both for no row and for a NULL value.
    return r.isEmpty() || r.first().isEmpty() ? QVariant() : r.first().first();
}

QStringList RawSqlite::tables()
{
    QStringList out;
    for (const QVariantList& r : rows(QStringLiteral(
             "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY name")))
        out << r.value(0).toString();
    return out;
}

QStringList RawSqlite::indexes()
{
    QStringList out;
    // The name filter also drops the indexes SQLite makes itself for UNIQUE and PRIMARY KEY
    // constraints.
    for (const QVariantList& r : rows(QStringLiteral(
             "SELECT name FROM sqlite_master WHERE type='index' AND name NOT LIKE 'sqlite_%' ORDER BY name")))
        out << r.value(0).toString();
    return out;
}

QStringList RawSqlite::columns(const QString& table)
{
    QStringList out;
    for (const QVariantList& r : rows(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}))
        out << r.value(0).toString();
    return out;
}

} // namespace zuvenika::test
