#include "store/backup/RepeatedIdFinder.h"

#include <QDir>
#include <QHash>
#include <QRandomGenerator>

#include <sqlite3.h>

namespace zuvenika {

RepeatedIdFinder::RepeatedIdFinder()
    : file(QDir(QDir::tempPath()).filePath(QStringLiteral("zuvenika-ids-XXXXXX.work")))
{
    QRandomGenerator* random = QRandomGenerator::system();
    seeds[0] = size_t(random->generate64());
    seeds[1] = size_t(random->generate64());
    if (QDir::tempPath().isEmpty() || !file.open())
        return;
    file.close(); // the name stays taken; SQLite opens it itself
    const QByteArray path = QFile::encodeName(file.fileName());
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        return;
    // Nothing here needs to outlive a crash: no journal, no syncing, a cache of 2 MiB.
    ok = sqlite3_exec(db,
                      "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA temp_store = FILE;"
                      "PRAGMA cache_size = -2048;"
                      "CREATE TABLE seen(list INTEGER NOT NULL, hash BLOB NOT NULL, PRIMARY KEY(list, hash)) "
                      "WITHOUT ROWID; BEGIN;",
                      nullptr, nullptr, nullptr)
            == SQLITE_OK
        && sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO seen(list, hash) VALUES(?, ?);", -1, &insert, nullptr)
            == SQLITE_OK;
}

RepeatedIdFinder::~RepeatedIdFinder()
{
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

bool RepeatedIdFinder::add(int list, const QString& id)
{
    if (!ok)
        return false;
    const size_t hash[2] = {qHash(QStringView(id), seeds[0]), qHash(QStringView(id), seeds[1])};
    sqlite3_bind_int(insert, 1, list);
    sqlite3_bind_blob(insert, 2, hash, int(sizeof hash), SQLITE_STATIC);
    const int rc = sqlite3_step(insert);
    sqlite3_reset(insert);
    if (rc != SQLITE_DONE)
        return ok = false;
    return sqlite3_changes(db) == 1;
}

bool RepeatedIdFinder::forget(int list)
{
    if (!ok)
        return false;
    sqlite3_stmt* q = nullptr;
    ok = sqlite3_prepare_v2(db, "DELETE FROM seen WHERE list = ?;", -1, &q, nullptr) == SQLITE_OK
        && sqlite3_bind_int(q, 1, list) == SQLITE_OK && sqlite3_step(q) == SQLITE_DONE;
    sqlite3_finalize(q);
    return ok;
}

} // namespace zuvenika
