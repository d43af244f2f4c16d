/*
 * Measures the average cost of one settings read or write through the store, and of one row read
 * or written by plain SQLite in a second file of the same folder. Both sides use the same keys and
 * value. For reads both are filled beforehand, outside the timers; for writes the timed calls add
 * the keys themselves. The bare side is timed first, then the store, and the folder is removed at
 * the end.
 */
#include "SettingsBench.h"

#include "BenchData.h"
#include "store/VaultDatabase.h"

#include <QDir>
#include <QElapsedTimer>

#include <sqlite3.h>

namespace zuvenika::bench {

// calls must be at least 1, as both averages divide by it: 2,000,000 ns over 100 calls gives 20
// us.
SettingsBenchResult SettingsBench::run(bool writes, int calls)
{
    SettingsBenchResult r;
    const QString dir = BenchData::workDir(writes ? QStringLiteral("settings_write") : QStringLiteral("settings_read"));
    VaultDatabase store;
    store.open(dir, nullptr);
    const QString value = QStringLiteral("{\"enabled\":true,\"copies\":1,\"paper\":\"80mm\",\"name\":\"Front counter\"}");
    for (int i = 0; i < calls; ++i)
        if (!writes)
            store.setSecret(QStringLiteral("bench_key_%1").arg(i), value);

    sqlite3* bare = nullptr;
    sqlite3_open_v2(QFile::encodeName(QDir(dir).filePath(QStringLiteral("bare.db"))).constData(), &bare,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    sqlite3_exec(bare, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA secure_delete=ON;"
                       "CREATE TABLE kv(k TEXT PRIMARY KEY NOT NULL, v TEXT NOT NULL, updated_at TEXT NOT NULL);",
                 nullptr, nullptr, nullptr);
    const QByteArray v = value.toUtf8();
    // With no explicit transaction each insert commits on its own, and it is prepared and
    // finalized every time, which the write timing includes.
    auto bareInsert = [&](int i) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(bare, "INSERT INTO kv(k, v, updated_at) VALUES(?, ?, ?) ON CONFLICT(k) DO UPDATE SET "
                                 "v=excluded.v, updated_at=excluded.updated_at;", -1, &st, nullptr);
        const QByteArray k = QStringLiteral("bench_key_%1").arg(i).toUtf8();
        sqlite3_bind_text(st, 1, k.constData(), int(k.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, "2026-01-01T00:00:00.000Z", -1, SQLITE_STATIC);
        sqlite3_step(st);
        sqlite3_finalize(st);
    };
    if (!writes)
        for (int i = 0; i < calls; ++i)
            bareInsert(i);

    QElapsedTimer t;
    t.start();
    for (int i = 0; i < calls; ++i) {
        if (writes) {
            bareInsert(i);
        } else {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(bare, "SELECT v FROM kv WHERE k = ? LIMIT 1;", -1, &st, nullptr);
            const QByteArray k = QStringLiteral("bench_key_%1").arg(i).toUtf8();
            sqlite3_bind_text(st, 1, k.constData(), int(k.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) {
                // SQLite's text pointer does not outlive the finalize below; the copy into a
                // QString also makes the bare read pay for the decoding.
                const QString got = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                                      sqlite3_column_bytes(st, 0));
                Q_UNUSED(got);
            }
            sqlite3_finalize(st);
        }
    }
    r.bareUs = t.nsecsElapsed() / 1e3 / calls;

    t.restart();
    for (int i = 0; i < calls; ++i) {
        if (writes)
            store.setSecret(QStringLiteral("bench_key_%1").arg(i), value);
        else
            store.getSecret(QStringLiteral("bench_key_%1").arg(i));
    }
    r.storeUs = t.nsecsElapsed() / 1e3 / calls;
    // Both databases are closed before their folder is deleted.
    sqlite3_close_v2(bare);
    store.close();
    QDir(dir).removeRecursively();
    return r;
}

} // namespace zuvenika::bench
