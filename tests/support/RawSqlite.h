#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

struct sqlite3;

namespace zuvenika::test {

// A plain SQLite connection of its own, for looking at what the store wrote (or damaging it).
class RawSqlite
{
public:
    explicit RawSqlite(const QString& path, bool readOnly = false);
    ~RawSqlite();
    RawSqlite(const RawSqlite&) = delete;
    RawSqlite& operator=(const RawSqlite&) = delete;

    bool isOpen() const { return db != nullptr; }
    sqlite3* handle() const { return db; }
    bool exec(const QString& sql, QString* error = nullptr);
    QVariant scalar(const QString& sql, const QVariantList& args = {});
    QList<QVariantList> rows(const QString& sql, const QVariantList& args = {});
    // Each row's first column (as text) with a SHA-256 of every column's stored type and bytes, as
    // SQLite holds them: nothing is decrypted or converted, and a change of one byte changes it.
    QHash<QString, QByteArray> rowDigests(const QString& sql, const QVariantList& args = {});
    QStringList tables();
    QStringList indexes();
    QStringList columns(const QString& table);
    QString lastError() const { return err; }

private:
    sqlite3* db = nullptr;
    QString err;
};

} // namespace zuvenika::test
