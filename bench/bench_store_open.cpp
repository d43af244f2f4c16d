// Opening a store whose documents table holds 1,000,000 rows, against a bare integrity check of the
// same file. Prints how the open's time splits between the integrity check, the snapshot and the rest.
#include "BenchData.h"

#include "store/engine/CryptoVault.h"
#include "store/VaultDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstdio>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

double bareIntegrityCheckMs(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QElapsedTimer t;
    t.start();
    sqlite3_exec(db, "PRAGMA integrity_check;", nullptr, nullptr, nullptr);
    const double ms = t.nsecsElapsed() / 1e6;
    sqlite3_close_v2(db);
    return ms;
}

} // namespace

int zuvenika_bench_store_open_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // An unset, non-numeric, zero or negative value falls back to 1,000,000 rows.
    const qint64 rows = qEnvironmentVariableIntValue("ZUVENIKA_BENCH_ROWS") > 0
        ? qEnvironmentVariableIntValue("ZUVENIKA_BENCH_ROWS") : 1000000;
    const QString dir = BenchData::workDir(QStringLiteral("store_open"));
    {
        // This first open creates the database file that the raw fill writes to by path. The inner
        // scope destroys the object before that fill starts.
        VaultDatabase db;
        QString error;
        if (!db.open(dir, &error)) {
            std::printf("open failed: %s\n", qPrintable(error));
            return 1;
        }
    }
    const QString dbPath = QDir(dir).filePath(QStringLiteral("zuvenika_vault.db"));
    QString error;
    if (!BenchData::fillDocumentsRaw(dbPath, QStringLiteral("local-default-tenant"), rows, &error)) {
        std::printf("fill failed: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("documents: %lld, database file: %.1f MB\n", rows, QFileInfo(dbPath).size() / 1048576.0);

    // Warm the page cache once so neither side pays for the first read from disk.
    bareIntegrityCheckMs(dbPath);
    // Only this second pass is kept as the baseline; the result of the first is dropped.
    const double bare = bareIntegrityCheckMs(dbPath);

    QElapsedTimer t;
    t.start();
    VaultDatabase db;
    if (!db.open(dir, &error)) {
        std::printf("open failed: %s\n", qPrintable(error));
        return 1;
    }
    const double openMs = t.nsecsElapsed() / 1e6;

    // The parts are timed by calling them again on the open store, not inside open() itself, so
    // the split is an estimate.
    t.restart();
    db.runIntegrityCheck(nullptr);
    const double integrityMs = t.nsecsElapsed() / 1e6;
    t.restart();
    QString snap;
    db.createHotSnapshot(&snap);
    const double snapshotMs = t.nsecsElapsed() / 1e6;
    t.restart();
    // Hashes the finished snapshot again to size the digest's share; this is not subtracted from
    // the rest a second time.
    CryptoVault::sha256HexOfFile(snap);
    const double digestMs = t.nsecsElapsed() / 1e6;
    db.close();

    std::printf("bare integrity_check: %.0f ms\n", bare);
    std::printf("store open: %.0f ms\n", openMs);
    std::printf("  integrity check: %.0f ms\n", integrityMs);
    std::printf("  snapshot (copy + digest): %.0f ms, of which digest %.0f ms\n", snapshotMs, digestMs);
    // Parts timed separately can add up to more than the open: 900 - 600 - 350 gives -50, printed
    // as 0.
    std::printf("  rest (key, pragmas, schema, seeding): %.0f ms\n", qMax(0.0, openMs - integrityMs - snapshotMs));
    std::printf("ratio store_open = %.2f (target <= 2)\n", openMs / bare);
    QDir(dir).removeRecursively();
    return 0;
}
