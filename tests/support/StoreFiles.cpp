/*
 * Inspects, copies and alters a store's files from outside the store's own classes, using file
 * access and a separate SQLite connection.
 */
#include "StoreFiles.h"
#include "RawSqlite.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <sys/stat.h>

namespace zuvenika::test {

bool StoreFiles::anyFileContains(const QString& dataDir, const QByteArray& needle, QString* where)
{
    QDirIterator it(dataDir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // A file that cannot be opened is skipped, so false covers only the files that were read.
        if (!f.open(QIODevice::ReadOnly))
            continue;
        if (f.readAll().contains(needle)) {
            if (where)
                *where = path;
            return true;
        }
    }
    return false;
}

bool StoreFiles::copyAsAfterCrash(const QString& dataDir, const QString& toDir)
{
    if (!QDir().mkpath(toDir))
        return false;
    for (const char* name : {"zuvenika_vault.db", "zuvenika_vault.db-wal", "vault.key"}) {
        const QString from = QDir(dataDir).filePath(QLatin1String(name));
        const QString to = QDir(toDir).filePath(QLatin1String(name));
        // QFile::copy refuses to overwrite. Removing first also clears an old -wal when the source
        // has none, which would otherwise sit beside the new database.
        QFile::remove(to);
        if (QFile::exists(from) && !QFile::copy(from, to))
            return false;
    }
    return true;
}

int StoreFiles::fileMode(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // The mask drops the file type bits: 0100600 becomes 0600.
    return int(st.st_mode & 0777);
}

bool StoreFiles::damageOutboxIndex(const QString& dbPath)
{
    RawSqlite raw(dbPath);
    const int version = raw.scalar(QStringLiteral("PRAGMA schema_version;")).toInt();
    // SQLite rejects the UPDATE of its schema table unless writable_schema is on.
    return raw.isOpen() && version > 0 && raw.exec(QStringLiteral("PRAGMA writable_schema = ON;"))
        && raw.exec(QStringLiteral("UPDATE sqlite_schema SET sql = 'CREATE INDEX idx_outbox_pending ON "
                                   "sync_outbox(tenant_id, entity_type)' WHERE name = 'idx_outbox_pending';"))
        && raw.exec(QStringLiteral("PRAGMA schema_version = %1;").arg(version + 1));
}

} // namespace zuvenika::test
