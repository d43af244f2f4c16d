// Integrity check, rotating hot snapshots with SHA-256 sidecars, recovery and the health summary.
#include "store/VaultCore.h"
#include "store/common/OperationHelpers.h"

#include "store/engine/FilePermissions.h"
#include "store/engine/LogCopier.h"
#include "store/common/StatementGuard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace zuvenika {

namespace {

// Slot 1 is the newest, 3 the oldest. keyFileMissingOverEncryptedData() and open() spell out the
// same names, so a change here must be made there too.
QString snapshotName(int n)
{
    return QStringLiteral("vault_snapshot_%1.db").arg(n);
}

} // namespace

// With the store closed, error is left untouched. Otherwise it receives the findings on success
// too, where the text is "ok"; only the return value tells the outcome.
bool VaultCore::runIntegrityCheck(QString* error)
{
    QMutexLocker lock(&mutex);
    if (!db)
        return false;
    QString detail;
    const IntegrityResult r = checkIntegrity(&detail, nullptr);
    keepIntegrityResult(r, detail);
    if (error && (r != IntegrityResult::Unavailable || !detail.isEmpty()))
        *error = detail;
    return r == IntegrityResult::Ok;
}

bool VaultCore::createHotSnapshot(QString* snapshotPath)
{
    QMutexLocker lock(&mutex);
    if (!db)
        return false;
    const QDir dir(snapshotDir());
    if (!dir.exists() && !FilePermissions::makePrivateDir(dir.path()))
        return false;
    auto path = [&](int n) { return dir.filePath(snapshotName(n)); };
    auto sidecar = [&](int n) { return path(n) + QStringLiteral(".sha256"); };

    // The new copy is made, synced and given its digest beside the others first; only then do the
    // older ones move down, so a copy that fails never costs the newest good one.
    const QString tmp = path(1) + QStringLiteral(".tmp");
    const QString tmpSidecar = tmp + QStringLiteral(".sha256");
    QFile::remove(tmp);
    QFile::remove(tmpSidecar);
    if (!FilePermissions::ensurePrivateFile(tmp))
        return false;
    sqlite3* out = nullptr;
    const QByteArray native = QFile::encodeName(tmp);
    if (sqlite3_open_v2(native.constData(), &out, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        if (out)
            sqlite3_close_v2(out);
        QFile::remove(tmp);
        return false;
    }
    // The copy is synced once as a whole below; no journal is needed for a file nobody else uses.
    execSql(out, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;");
    bool copied = false;
    if (sqlite3_backup* b = sqlite3_backup_init(out, "main", db, "main")) {
        sqlite3_backup_step(b, -1);
        copied = sqlite3_backup_finish(b) == SQLITE_OK;
    }
    sqlite3_close_v2(out);
    // An empty digest stands for any of three failures: not copied, not synced, not hashed. The
    // sync comes before hashing, so no digest is written for a copy that did not reach the disk.
    const QString digest = copied && FilePermissions::syncFile(tmp) ? CryptoVault::sha256HexOfFile(tmp) : QString();
    if (digest.isEmpty() || !FilePermissions::writePrivateFile(tmpSidecar, digest.toLatin1())) {
        QFile::remove(tmp);
        QFile::remove(tmpSidecar);
        return false;
    }

    // A digest whose copy is gone is stale: it goes, so it never stands in a newer copy's way.
    QFile::remove(path(3));
    QFile::remove(sidecar(3));
    // From the oldest down, because QFile::rename does not replace an existing file: slot 3 was
    // emptied above, 2 moves to 3, then 1 to 2, which leaves 1 free for the new copy. If slot 2
    // has no copy, a digest left there is removed, so that the digest of 1 can take its name.
    for (int n = 2; n >= 1; --n) {
        if (QFileInfo::exists(path(n))) {
            QFile::rename(path(n), path(n + 1));
            QFile::rename(sidecar(n), sidecar(n + 1));
        } else {
            QFile::remove(sidecar(n));
        }
    }
    // Between the two renames slot 1 has no digest, and restoreNewestVerifiedSnapshot() passes
    // over a copy without one.
    if (!QFile::rename(tmp, path(1)) || !QFile::rename(tmpSidecar, sidecar(1))) {
        QFile::remove(tmp);
        QFile::remove(tmpSidecar);
        return false;
    }
    lastSnapshotAt = nowIsoUtc();
    if (snapshotPath)
        *snapshotPath = path(1);
    return true;
}

bool VaultCore::recoverFromLatestSnapshot(QString* error)
{
    return restoreNewestVerifiedSnapshot(nullptr, error);
}

// Tries slots 1 to 3, newest first, and uses the first whose file matches its digest. A copy that
// is missing, has no digest, or does not match is passed over, and so is one that cannot be copied
// into place.
bool VaultCore::restoreNewestVerifiedSnapshot(QString* usedSnapshot, QString* error)
{
    QMutexLocker lock(&mutex);
    const QDir dir(snapshotDir());
    for (int n = 1; n <= 3; ++n) {
        const QString candidate = dir.filePath(snapshotName(n));
        QFile side(candidate + QStringLiteral(".sha256"));
        if (!QFileInfo(candidate).isFile() || !side.open(QIODevice::ReadOnly))
            continue;
        const QString expected = QString::fromLatin1(side.readAll()).trimmed();
        side.close();
        const QString actual = CryptoVault::sha256HexOfFile(candidate);
        if (actual.isEmpty() || actual != expected)
            continue;
        // QFile::copy does not overwrite, so the target must go first. This happens only after a
        // digest has matched; with no verified snapshot the file at dbPath stays.
        QFile::remove(dbPath);
        if (QFile::copy(candidate, dbPath)) {
            FilePermissions::restrictFile(dbPath);
            FilePermissions::syncFile(dbPath);
            if (usedSnapshot)
                *usedSnapshot = candidate;
            return true;
        }
    }
    return failWith(error, QStringLiteral("No verified snapshot available."));
}

// Waits for the mutex, and so for a write on another thread; tryCheckpointWal() is the form that
// does not wait.
void VaultCore::checkpointWal()
{
    QMutexLocker lock(&mutex);
    if (db)
        LogCopier::truncate(db);
}

// True means the log was handed to LogCopier::truncate, not how that went. False means another
// thread holds the store, it is closed, or a transaction is open.
bool VaultCore::tryCheckpointWal()
{
    // The mutex is recursive, so this succeeds on a thread that already holds it, even in the
    // middle of a write; the autocommit test below catches that case.
    if (!mutex.tryLock())
        return false;
    const bool open = db != nullptr;
    // A transaction left open by an interrupted operation on this thread must not be checkpointed.
    const bool idle = open && sqlite3_get_autocommit(db) != 0;
    if (idle)
        LogCopier::truncate(db);
    mutex.unlock();
    return idle;
}

// Unavailable counts as not ok, the same as Damaged; the detail text is what tells them apart.
void VaultCore::keepIntegrityResult(IntegrityResult result, const QString& detail)
{
    lastIntegrityOk = result == IntegrityResult::Ok;
    lastIntegrityFindings = detail;
}

// Runs the full check, which reads the whole database. The mutex is held across both calls, so the
// answer belongs to this check and not to one from another thread.
VaultHealthStatus VaultCore::healthStatus()
{
    QMutexLocker lock(&mutex);
    runIntegrityCheck(nullptr);
    return lastCheckedHealth();
}

// Reads the kept check result and file sizes only, so it is cheap even on a large store.
VaultHealthStatus VaultCore::lastCheckedHealth() const
{
    QMutexLocker lock(&mutex);
    VaultHealthStatus h;
    // A closed store is reported as not ok, even if its last check passed.
    h.integrity_ok = db && lastIntegrityOk;
    h.integrity_findings = lastIntegrityFindings;
    h.database_path = dbPath;
    h.database_bytes = QFileInfo::exists(dbPath) ? QFileInfo(dbPath).size() : 0;
    const QString wal = dbPath + QStringLiteral("-wal");
    h.wal_bytes = QFileInfo::exists(wal) ? QFileInfo(wal).size() : 0;
    const QDir dir(snapshotDir());
    // Counts the copies that exist; their digests are not compared here, so the number may be
    // higher than what a restore would accept.
    for (int n = 1; n <= 3; ++n)
        if (QFileInfo::exists(dir.filePath(snapshotName(n))))
            ++h.snapshot_count;
    h.last_snapshot_at = lastSnapshotAt;
    return h;
}

} // namespace zuvenika
