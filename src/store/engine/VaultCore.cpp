// Engine: opening, closing, the connection settings, the transaction frame and the field contexts.
#include "store/VaultCore.h"
#include "store/common/OperationHelpers.h"
#include "store/common/PayoutWatch.h"
#include "store/engine/FamilyCache.h"
#include "store/engine/VaultHotReads.h"

#include "core/Clock.h"
#include "store/common/StatementGuard.h"
#include "store/common/TransactionGuard.h"
#include "store/engine/FilePermissions.h"
#include "store/engine/LogCopier.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUuid>

#include <sqlite3.h>

namespace zuvenika {

namespace {

// A record family keeps its list as one value, rewritten whole on every change: at 10,000 records
// some 5 MB of cipher text, which writes its pages into the pages the change before it freed. The
// log is copied into the database file once it holds 8,192 pages (32 MB), so one copy writes those
// pages for several commits, where a copy every 256 pages wrote each such commit a second time,
// with a second sync. The copy runs on a thread of its own (LogCopier); this limit holds when it
// cannot. Every commit is still synced.
const char* const kConnectionPragmas =
    "PRAGMA busy_timeout = 5000;"
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = FULL;"
    "PRAGMA foreign_keys = ON;"
    "PRAGMA temp_store = MEMORY;"
    "PRAGMA secure_delete = ON;"
    "PRAGMA wal_autocheckpoint = 8192;";

// Tables whose rows are business data; a store with none of them is "empty" for the snapshot rule.
const char* const kBusinessTableProbes[] = {
    "SELECT 1 FROM documents LIMIT 1;",        "SELECT 1 FROM inventory_items LIMIT 1;",
    "SELECT 1 FROM customers LIMIT 1;",        "SELECT 1 FROM staff_members LIMIT 1;",
    "SELECT 1 FROM vendors LIMIT 1;",          "SELECT 1 FROM expenses_bills LIMIT 1;",
    "SELECT 1 FROM journal_entries LIMIT 1;",  "SELECT 1 FROM inventory_categories LIMIT 1;",
    "SELECT 1 FROM product_serials LIMIT 1;",  "SELECT 1 FROM z_reports LIMIT 1;",
    "SELECT 1 FROM payroll_payments LIMIT 1;",
};

// Extended result codes keep the primary code in their low byte: 779 (SQLITE_CORRUPT_INDEX) & 0xff
// gives 11, SQLITE_CORRUPT, and 517 (SQLITE_BUSY_SNAPSHOT) gives 5, SQLITE_BUSY.
int primaryCode(int code)
{
    return code & 0xff;
}

// Decides whether open() may move the database file away. openConnection() turns extended codes
// on, so the code is reduced to its primary part first; compared as it comes, 779 would not count
// as damage.
bool isDamageCode(int code)
{
    const int p = primaryCode(code);
    return p == SQLITE_CORRUPT || p == SQLITE_NOTADB;
}

} // namespace

// Both caches are made here because openConnection() and close() clear them without a null test.
VaultCore::VaultCore(QObject* parent)
    : QObject(parent)
    , hotReads(std::make_unique<VaultHotReads>())
    , familyCache(std::make_unique<FamilyCache>())
{
}

// close() returns at once when the store is already closed, so an earlier explicit close does no
// harm.
VaultCore::~VaultCore()
{
    close();
}

QString VaultCore::newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString VaultCore::nowIsoUtc()
{
    return Clock::nowIsoUtc();
}

// Waits for a write running on another thread, since writeTransaction() holds the same mutex until
// it has committed or rolled back.
bool VaultCore::isOpen() const
{
    QMutexLocker lock(&mutex);
    return db != nullptr;
}

// The configured tenant wins, then the one in the user profile. A store holding neither, such as
// one just created, gets the fixed id, so open() has a tenant to file the default roles and
// accounts under.
QString VaultCore::currentTenantId() const
{
    const TenantConfig config = tenantConfig();
    if (!config.id.isEmpty())
        return config.id;
    const UserProfile profile = userProfile();
    if (!profile.tenant_id.isEmpty())
        return profile.tenant_id;
    return QStringLiteral("local-default-tenant");
}

// Built from dataDir, so it means something only once open() has set that.
QString VaultCore::snapshotDir() const
{
    return QDir(dataDir).filePath(QStringLiteral("snapshots"));
}

namespace {

// The kept statements go first: a connection closed with statements still prepared stays open.
void closeConnection(sqlite3*& handle)
{
    // open() also comes here on paths where LogCopier::start has not run yet, so stop has to
    // accept such a handle. The parameter is a reference to the caller's pointer: setting it to
    // null is what makes db read as closed in the tests the other methods make.
    LogCopier::stop(handle);
    releaseStatementCache(handle);
    sqlite3_close_v2(handle);
    handle = nullptr;
}

} // namespace

// Sets db only on success; on failure db is left as it was. sqliteCode, when given, receives the
// result of sqlite3_open_v2 in both cases.
bool VaultCore::openConnection(QString* error, int* sqliteCode)
{
    sqlite3* handle = nullptr;
    const QByteArray path = QFile::encodeName(dbPath);
    const int rc = sqlite3_open_v2(path.constData(), &handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (sqliteCode)
        *sqliteCode = rc;
    // SQLite usually hands back a handle even when opening fails, and that handle must still be
    // closed or it leaks.
    if (rc != SQLITE_OK || !handle) {
        if (handle)
            sqlite3_close_v2(handle);
        return failWith(error, QStringLiteral("Unable to open SQLite vault database."));
    }
    // Without this, later calls report primary codes only, and the finer cause of an I/O or
    // corruption error is lost.
    sqlite3_extended_result_codes(handle, 1);
    enableStatementCache(handle);
    db = handle;
    // What was read through an earlier connection may not match this file, above all after a
    // snapshot was restored. The counter moves as it does for a write, so a reader comparing it
    // builds its data again.
    hotReads->clear();
    familyCache->clear();
    writeCount.fetch_add(1, std::memory_order_acq_rel);
    return true;
}

void VaultCore::applyConnectionPragmas()
{
    // Each runs on its own so that one failing does not skip the rest.
    for (const QString& pragma : QString::fromLatin1(kConnectionPragmas).split(u';', Qt::SkipEmptyParts)) {
        const QByteArray sql = pragma.toLatin1() + ';';
        char* msg = nullptr;
        sqlite3_exec(db, sql.constData(), nullptr, nullptr, &msg);
        sqlite3_free(msg);
    }
}

// The empty suffix stands for the database file itself; the other two are the log and the
// shared-memory file SQLite keeps beside it in WAL mode.
void VaultCore::restrictStoreFiles() const
{
    for (const char* suffix : {"", "-wal", "-shm"})
        FilePermissions::restrictFile(dbPath + QLatin1String(suffix));
}

// Renames the database file and its companions out of the way. At second 1700000000 the log
// becomes "zuvenika_vault.db.corrupt.1700000000-wal", or
// "zuvenika_vault.db.corrupt.1700000000.1-wal" if that name is taken. The result and asidePath
// speak for the main file alone.
bool VaultCore::setAsideDamagedFile(QString* asidePath)
{
    const QString stem = dbPath + QStringLiteral(".corrupt.")
        + QString::number(Clock::nowUtc().toSecsSinceEpoch());
    bool movedMain = false;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const QString from = dbPath + QLatin1String(suffix);
        if (!QFileInfo::exists(from))
            continue;
        QString to = stem + QLatin1String(suffix);
        // Never overwrite an earlier set-aside copy of the same second.
        for (int n = 1; QFileInfo::exists(to); ++n)
            to = stem + u'.' + QString::number(n) + QLatin1String(suffix);
        const bool moved = QFile::rename(from, to);
        if (moved)
            FilePermissions::restrictFile(to);
        // The empty suffix marks the main file.
        if (*suffix == '\0') {
            movedMain = moved;
            if (asidePath)
                *asidePath = to;
        }
    }
    return movedMain;
}

// Ok needs a check that ran to its end and reported nothing but "ok". Damaged means that SQLite
// listed problems or stopped with a corruption code. Unavailable covers the rest, such as a busy
// file or an I/O error, and open() moves no file for it. With no connection, detail is left
// untouched.
VaultCore::IntegrityResult VaultCore::checkIntegrity(QString* detail, int* sqliteCode)
{
    if (sqliteCode)
        *sqliteCode = SQLITE_OK;
    if (!db)
        return IntegrityResult::Unavailable;
    // The 10 caps how many problems SQLite lists, which keeps the text in detail short on a badly
    // damaged file.
    StatementGuard q(db, "PRAGMA integrity_check(10);");
    if (!q.prepared()) {
        const int code = sqlite3_extended_errcode(db);
        if (sqliteCode)
            *sqliteCode = code;
        if (detail)
            *detail = QString::fromUtf8(sqlite3_errmsg(db));
        return isDamageCode(code) ? IntegrityResult::Damaged : IntegrityResult::Unavailable;
    }
    QStringList problems;
    while (q.next()) {
        const QString line = q.text(0);
        if (line.compare(QStringLiteral("ok"), Qt::CaseInsensitive) != 0)
            problems << line;
    }
    // The loop also ends when a step fails. Without this test a check cut short before its first
    // row would leave the problem list empty and pass as Ok.
    if (q.lastCode() != SQLITE_DONE) {
        const int code = sqlite3_extended_errcode(db);
        if (sqliteCode)
            *sqliteCode = code;
        if (detail)
            *detail = QString::fromUtf8(sqlite3_errmsg(db));
        return isDamageCode(code) ? IntegrityResult::Damaged : IntegrityResult::Unavailable;
    }
    if (detail)
        *detail = problems.isEmpty() ? QStringLiteral("ok") : problems.join(QStringLiteral("; "));
    return problems.isEmpty() ? IntegrityResult::Ok : IntegrityResult::Damaged;
}

// Looks only for encrypted data; whether the key file is there is tested by open(). The database
// and the three snapshots are each opened read-only on a connection of their own, because open()
// asks before db exists. The first hit ends the search.
bool VaultCore::keyFileMissingOverEncryptedData() const
{
    // Looks into the database and the snapshots for any "ENC1:" value; files that cannot be read
    // as databases are skipped.
    QStringList candidates{dbPath};
    for (int n = 1; n <= 3; ++n)
        candidates << QDir(snapshotDir()).filePath(QStringLiteral("vault_snapshot_%1.db").arg(n));
    for (const QString& path : candidates) {
        // Skipped before SQLite sees it: an empty file holds no tables, so there is nothing to
        // find.
        if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0)
            continue;
        sqlite3* h = nullptr;
        const QByteArray native = QFile::encodeName(path);
        if (sqlite3_open_v2(native.constData(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            if (h)
                sqlite3_close_v2(h);
            continue;
        }
        bool found = false;
        QStringList probes;
        {
            // The column names come from the file itself, so a table with a new "_enc" column is
            // covered without a change here. The underscore is escaped because LIKE would
            // otherwise take it for any one character. The block ends this statement before the
            // probes run.
            StatementGuard cols(h, "SELECT m.name, p.name FROM sqlite_master m, pragma_table_info(m.name) p "
                                   "WHERE m.type = 'table' AND (p.name LIKE '%\\_enc' ESCAPE '\\' OR m.name = 'secure_kv' "
                                   "AND p.name = 'v_enc');");
            while (cols.next())
                probes << QStringLiteral("SELECT 1 FROM \"%1\" WHERE \"%2\" LIKE 'ENC1:%' LIMIT 1;")
                              .arg(cols.text(0), cols.text(1));
        }
        // The probe statement lives inside the loop body, so it is gone before the handle is
        // closed below.
        for (const QString& sql : probes) {
            StatementGuard probe(h, sql);
            if (probe.next()) {
                found = true;
                break;
            }
        }
        sqlite3_close_v2(h);
        if (found)
            return true;
    }
    return false;
}

// The order matters throughout: paths, key, connection, integrity, recovery if needed, schema,
// defaults, snapshot. The mutex is held for the whole of it and taken again by methods called from
// here, such as createHotSnapshot(), so it has to be recursive. On a store that is already open it
// returns true without looking at directory.
bool VaultCore::open(const QString& directory, QString* error)
{
    QMutexLocker lock(&mutex);
    if (db)
        return true;
    lastOpenRecovered = false;
    lastRecoveryNotice.clear();

    dataDir = directory;
    if (!QDir(dataDir).exists() && !FilePermissions::makePrivateDir(dataDir))
        return failWith(error, QStringLiteral("Failed to create data directory: ") + dataDir);
    FilePermissions::makePrivateDir(snapshotDir());
    // Set before the key check, which searches dbPath and the snapshot directory for encrypted
    // values.
    dbPath = QDir(dataDir).filePath(QStringLiteral("zuvenika_vault.db"));

    const QString keyPath = QDir(dataDir).filePath(QStringLiteral("vault.key"));
    // Has to come before vault.initialize(): a fresh key made over existing data could not open
    // it. With no key and no encrypted data, as in a new directory, opening goes on.
    if (!QFileInfo::exists(keyPath) && keyFileMissingOverEncryptedData())
        return failWith(error,
                        QStringLiteral("The vault key file \"vault.key\" is missing from %1, but the workspace holds "
                                       "encrypted data that only that key can open. Put the key file back (or restore "
                                       "a backup); no new key was made.")
                            .arg(QDir::toNativeSeparators(dataDir)));
    if (!vault.initialize(dataDir, error))
        return false;

    // Created owner-only before SQLite touches it; SQLite gives -wal and -shm the same mode.
    FilePermissions::ensurePrivateFile(dbPath);

    int code = SQLITE_OK;
    if (!openConnection(error, &code))
        return false;
    applyConnectionPragmas();

    QString detail;
    const IntegrityResult integrity = checkIntegrity(&detail, &code);
    // Kept so that lastCheckedHealth() can answer later without running the check again.
    keepIntegrityResult(integrity, detail);
    if (integrity == IntegrityResult::Unavailable) {
        // Busy, I/O or full disk: not damage. Nothing is moved; the caller learns why.
        closeConnection(db);
        return failWith(error, QStringLiteral("Unable to open SQLite vault database: %1").arg(detail));
    }
    if (integrity == IntegrityResult::Damaged) {
        // Moved while the connection still holds them, so that closing it cannot delete the -wal.
        QString asidePath;
        setAsideDamagedFile(&asidePath);
        closeConnection(db);
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(dbPath + QLatin1String(suffix)); // anything the closing connection left behind
        QString recoveryError;
        QString restoredFrom;
        // Whether this succeeds or not, opening goes on; the result only picks the wording of the
        // notice below.
        const bool restored = restoreNewestVerifiedSnapshot(&restoredFrom, &recoveryError);
        FilePermissions::ensurePrivateFile(dbPath);
        // Opens the restored copy or, if none was put in place, the empty file, which SQLite takes
        // as a new database without tables. initSchema() below serves both.
        if (!openConnection(nullptr, &code))
            return failWith(error, QStringLiteral("Vault recovery failed: ") + recoveryError);
        applyConnectionPragmas();
        lastOpenRecovered = true;
        lastRecoveryNotice = restored
            ? QStringLiteral("The workspace file was damaged (%1) and was restored from the snapshot %2. "
                             "The damaged file was kept as %3.")
                  .arg(detail, QFileInfo(restoredFrom).fileName(), QDir::toNativeSeparators(asidePath))
            : QStringLiteral("The workspace file was damaged (%1) and no verified snapshot was available, so an "
                             "empty workspace was started. The damaged file was kept as %2.")
                  .arg(detail, QDir::toNativeSeparators(asidePath));
    }

    // Also brings a restored snapshot up to the current tables and columns, so it runs after
    // recovery. A failure closes the store again rather than leaving it open with db set.
    if (!initSchema(error)) {
        close();
        return false;
    }
    LogCopier::start(db, QFile::encodeName(dbPath).constData());
    restrictStoreFiles();

    // Needs the tables initSchema() made.
    ensureDefaultRolesAndDepartments(currentTenantId());
    ensureDefaultChartOfAccounts(currentTenantId());

    // A recovered or empty store never pushes a good generation out of the rotation.
    bool hasData = false;
    for (const char* probe : kBusinessTableProbes) {
        StatementGuard q(db, probe);
        if (q.next()) {
            hasData = true;
            break;
        }
    }
    const bool anySnapshot = QFileInfo::exists(QDir(snapshotDir()).filePath(QStringLiteral("vault_snapshot_1.db")))
        || QFileInfo::exists(QDir(snapshotDir()).filePath(QStringLiteral("vault_snapshot_2.db")))
        || QFileInfo::exists(QDir(snapshotDir()).filePath(QStringLiteral("vault_snapshot_3.db")));
    // Three opens of an empty store would otherwise push three good generations out. So an empty
    // store is copied only while no snapshot exists, a store with data at every open that gets
    // here, and a recovered one not at all during this open.
    if (!lastOpenRecovered && (hasData || !anySnapshot))
        createHotSnapshot();

    // Written last because the audit log needs the schema, and after a recovery the table may have
    // been created only a moment ago.
    if (lastOpenRecovered)
        appendSecurityAuditEvent(QString(), QStringLiteral("vault_recovered"), QStringLiteral("warning"),
                                 lastRecoveryNotice, QStringLiteral("System"));
    return true;
}

// Holding the mutex makes an open() on another thread wait instead of using the vault at the same
// time. Once the store is open this does nothing, since open() has already initialized the vault.
void VaultCore::unwrapKeyAhead(const QString& directory)
{
    QMutexLocker lock(&mutex);
    if (!db)
        vault.unwrapAhead(directory);
}

void VaultCore::close()
{
    QMutexLocker lock(&mutex);
    if (!db)
        return;
    // Needs the live handle, so it comes before closeConnection() sets db to null.
    LogCopier::truncate(db);
    closeConnection(db);
    // Nothing read from the closed file may answer for the next one. The counter tells readers
    // that hold older results the same.
    hotReads->clear();
    familyCache->clear();
    writeCount.fetch_add(1, std::memory_order_acq_rel);
}

// Calls may nest: body can call another writer on the same thread. Each level puts its own entry
// on pendingAnnouncements; an inner level that succeeds hands its entry to the one around it. The
// level that began the transaction commits, fills the cache and, with the mutex released, emits
// the signals. When body or the commit fails, nothing is announced or cached.
bool VaultCore::writeTransaction(const std::function<bool()>& body, QString* error)
{
    PendingAnnouncement committed;
    bool outermost = false;
    bool done = false;
    {
        QMutexLocker lock(&mutex);
        if (!db)
            return failWith(error, QStringLiteral("The store is not open."));
        TransactionGuard txn(db);
        if (!txn.usable())
            return failWith(error, QStringLiteral("Could not start a database transaction: ") + txn.beginError());
        // True only for the guard that began the transaction; a nested writer joins the one
        // already running.
        outermost = txn.isBegun();
        // A writer may change any row, settings included: what was read before it is read again.
        hotReads->clear();
        writeCount.fetch_add(1, std::memory_order_acq_rel);
        pendingAnnouncements.emplace_back();
        // A payout the screen watches is judged on the whole write, as it would commit.
        if (outermost)
            PayoutWatch::opening();
        done = body();
        if (done && outermost)
            done = PayoutWatch::closing(error);
        // Once more when it ends: a reader that read while it ran builds again.
        const auto ended = qScopeGuard([this] { writeCount.fetch_add(1, std::memory_order_acq_rel); });
        // Taken off before the commit and whatever the outcome, so the stack is level again for
        // the writer around this one.
        PendingAnnouncement mine = std::move(pendingAnnouncements.back());
        pendingAnnouncements.pop_back();
        QString commitError;
        if (done && !txn.commit(&commitError))
            done = failWith(error, QStringLiteral("Could not save to the database: ") + commitError);
        if (done && mine.oneNotice && mine.summaries.size() > 1)
            mine.summaries.resize(1); // a family operation speaks once, with the notice its writers gave first
        if (!done) {
            // the guard rolls back; what body announced and cached goes with it
        } else if (!outermost && !pendingAnnouncements.empty()) {
            // If the outer writer has announced a summary of its own, that one stands and the
            // inner ones are dropped. Otherwise they gather: two inner writers with "A" and "B"
            // leave both, in that order.
            PendingAnnouncement& outer = pendingAnnouncements.back();
            outer.signalsToEmit |= mine.signalsToEmit;
            if (!outer.ownSummary)
                outer.summaries += mine.summaries;
            // Still not in the cache: the outer transaction may yet roll back, and the cache would
            // then hold values the database does not.
            for (auto& put : mine.familyPuts)
                outer.familyPuts.push_back(std::move(put));
            return true;
        } else {
            // Reached after the commit. Puts go in by order of writing, so the last one for a key
            // stays.
            for (auto& [key, value] : mine.familyPuts)
                familyCache->entries.insert(key, std::move(value));
            mine.familyPuts.clear();
            committed = std::move(mine);
        }
    }
    // Runs on failure too, since an unreadable value may be why the write was refused. It waits
    // for the transaction to end, or the audit entry would be rolled back along with it.
    if (outermost)
        reportUnreadableFamilies();
    if (!done)
        return false;
    // The mutex is released by now, so a slot may use the store and writers on other threads are
    // not held up while it runs.
    if (committed.signalsToEmit & DataChanged)
        emit dataChanged();
    if (committed.signalsToEmit & PermissionsChanged)
        emit permissionsChanged();
    for (const QString& summary : std::as_const(committed.summaries))
        emit vaultCommitted(summary);
    return true;
}

// The list is emptied before the loop, so if the append comes back here through writeTransaction()
// it finds nothing to report twice. A key is marked as reported only when its entry was written;
// after a failed append it can be reported again the next time it is found.
void VaultCore::reportUnreadableFamilies()
{
    QMutexLocker lock(&mutex);
    FamilyCache& c = *familyCache;
    const auto found = std::exchange(c.unreadableToReport, {});
    for (const auto& [tenant, key] : found) {
        if (c.reportedUnreadable.contains(key))
            continue;
        if (appendSecurityAuditEvent(tenant, QStringLiteral("family_value_unreadable"), QStringLiteral("warning"),
                                     QStringLiteral("Stored records under %1 could not be read; they were left as "
                                                    "they are and no change was written over them.")
                                         .arg(key)))
            c.reportedUnreadable.insert(key);
    }
}

// An empty key drops every value.
void VaultCore::dropFamilyValue(const QString& key)
{
    QMutexLocker lock(&mutex);
    if (key.isEmpty())
        familyCache->entries.clear();
    else
        familyCache->entries.remove(key);
    // Values waiting for a commit go as well; otherwise the commit would put the dropped value
    // back into the cache.
    for (PendingAnnouncement& p : pendingAnnouncements)
        std::erase_if(p.familyPuts, [&](const auto& put) { return key.isEmpty() || put.first == key; });
}

bool VaultCore::writeAndAnnounce(const std::function<bool()>& body, unsigned signalsToEmit, const QString& summary,
                                 QString* error)
{
    return writeTransaction(
        [&] {
            if (!body())
                return false;
            // Called inside the transaction, after body succeeded. Writers nested in body have
            // taken their entries off by then, so announce() finds this writer's entry on top.
            announce(signalsToEmit, summary);
            return true;
        },
        error);
}

// Only records; writeTransaction() emits after the commit. With an empty summary the flags are
// added and the summaries of inner writers stay. With a text, the first call replaces those and
// later calls by the same writer add to it: inner "A" and "B", then own "C" and "D", leave "C" and
// "D".
void VaultCore::announce(unsigned signalsToEmit, const QString& summary)
{
    if (pendingAnnouncements.empty()) {
        qWarning("VaultCore::announce outside a writer's transaction");
        return;
    }
    PendingAnnouncement& p = pendingAnnouncements.back();
    p.signalsToEmit |= signalsToEmit;
    if (!summary.isEmpty()) {
        if (!p.ownSummary)
            p.summaries.clear(); // this writer's summary stands for what it ran
        p.ownSummary = true;
        p.summaries.append(summary);
    }
}

// Joins prefix and key with nothing between: "a:" and "7" give "a:7". A separator has to be part
// of the prefix.
QByteArray VaultCore::ctx(const char* prefix, const QString& key)
{
    return QByteArray(prefix) + key.toUtf8();
}

// dec() must be given the same prefix and key for this value, since both build their context from
// the pair. Changing a prefix therefore affects values already stored.
QString VaultCore::enc(const char* prefix, const QString& key, const QString& plain) const
{
    return vault.encryptString(plain, ctx(prefix, key));
}

QString VaultCore::dec(const char* prefix, const QString& key, const QString& stored, bool* ok) const
{
    return vault.decryptString(stored, ctx(prefix, key), ok);
}

} // namespace zuvenika
