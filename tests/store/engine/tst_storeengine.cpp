// Opening, schema, migrations, file modes, damage and recovery, locked files, the missing key file.
#include "RawSqlite.h"
#include "StoreFiles.h"
#include "TempStore.h"
#include "TestRegistry.h"
#include "VaultDatabaseTestAccess.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/common/StatementGuard.h"
#include "store/customers/Customer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <sqlite3.h>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Compared for equality with the tables of a new store, so a table added to or dropped from the
// schema has to be changed here too. The order is free, as the test sorts a copy first.
const QStringList kTables = {
    "campaigns", "customer_feedback", "customers", "departments", "documents", "expenses_bills", "fx_rates",
    "inventory_categories", "inventory_items", "journal_entries", "leave_requests", "ledger_accounts",
    "payroll_payments", "positions", "product_serials", "roles", "secure_kv", "security_audit_log",
    "staff_members", "sync_outbox", "tasks", "vendors", "z_reports", "attendances",
    "payment_references", "payment_references_filled", "document_postings", "document_posting_totals",
    "document_postings_filled", "document_posting_uncosted", "drawer_cash_paid_out", "lan_mutation_batches",
    "stock_arrivals",
};

// Checked for presence only: a new store may hold further indexes, but it must not lack one of
// these.
const QStringList kIndexes = {
    "idx_cat_tenant", "idx_items_tenant", "idx_items_barcode", "idx_serials_item", "idx_serials_lookup",
    "idx_docs_tenant_date", "idx_cust_tenant", "idx_sec_audit_tenant", "idx_staff_tenant", "idx_roles_tenant",
    "idx_outbox_pending", "idx_outbox_tenant_id", "idx_z_reports_tenant", "idx_campaigns_tenant", "idx_feedback_tenant", "idx_coa_tenant",
    "idx_vendors_tenant", "idx_exp_tenant_date", "idx_jrn_tenant_date", "idx_payment_refs_lookup",
};

// A failed QVERIFY in here marks the test as failed but returns from this helper alone, so the
// caller carries on with its next line.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A file that cannot be opened reads as empty. Two missing files therefore compare as equal, and a
// test for which that matters has to check that the file exists first.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Sorted by name, so the first entry is the database copy itself: the names of its -wal and -shm
// companions begin with its whole name and come after it.
QStringList corruptCopies(const QString& dataDir)
{
    return QDir(dataDir).entryList({"zuvenika_vault.db.corrupt.*"}, QDir::Files, QDir::Name);
}

// Fills enough settings that the database spans many pages.
void fillSettings(VaultDatabase& db, int n)
{
    for (int i = 0; i < n; ++i)
        QVERIFY(db.setSecret(QStringLiteral("filler_%1").arg(i), QString(200, QChar('a' + i % 26))));
}

} // namespace

// Drives a real store in a temporary folder through its life: creation, upgrade, damage, recovery,
// locking, writing, health reads and snapshots. The usual path is to open the store, write through
// it, close it, change its files from outside and open it again. What the store reports about
// itself is then compared with the files on disk or with what a second, raw SQLite connection
// sees. Each test makes its own folder, so none depends on the order in which they run. The store
// has to be closed before its database file is replaced, or its open connection would work on a
// file changed under it.
class TstStoreEngine : public QObject
{
    Q_OBJECT

private slots:
    void newFolderGetsTheWholeSchema()
    {
        TempStore t;
        QString error;
        QVERIFY2(t.open(&error), qPrintable(error));
        QVERIFY(QFile::exists(t.dbPath()));
        QVERIFY(QFile::exists(QDir(t.dataDir()).filePath("vault.key")));
        // The first open of a new folder makes a snapshot by itself; the rotation test further
        // down counts on this one.
        QVERIFY(QFile::exists(t.snapshotPath(1)));
        QVERIFY(QFile::exists(t.snapshotPath(1) + ".sha256"));
        QVERIFY(!t->recoveredOnLastOpen());

        RawSqlite raw(t.dbPath(), true);
        QStringList tables = raw.tables();
        // The list of tables is compared place by place, so the expected names are sorted first.
        QStringList expected = kTables;
        expected.sort();
        QCOMPARE(tables, expected);
        for (const QString& idx : kIndexes)
            QVERIFY2(raw.indexes().contains(idx), qPrintable(idx));
        // WAL mode is recorded in the database file, which is why a second connection can see it.
        QCOMPARE(raw.scalar("PRAGMA journal_mode").toString(), QStringLiteral("wal"));
    }

    void secondOpenIsANoOp()
    {
        TempStore t;
        QVERIFY(t.open());
        QTemporaryDir other;
        // An open store answers true and stays with its first folder. The other folder exists and
        // could be written to, so the absence of a database there shows that the path was ignored.
        QVERIFY(t->open(other.path()));
        QCOMPARE(t->dataDirectory(), t.dataDir());
        QVERIFY(!QFile::exists(QDir(other.path()).filePath("zuvenika_vault.db")));
    }

    void reopeningChangesNothing()
    {
        TempStore t;
        QVERIFY(t.open());
        QVERIFY(t->setSecret("k", "v"));
        t.closeAndDestroy();
        // Opens a new raw connection for each call and takes the SQL text along with type and
        // name, so that a definition rewritten on reopening is noticed as well as one added or
        // lost.
        const auto schemaOf = [&] {
            RawSqlite raw(t.dbPath(), true);
            QStringList out;
            for (const QVariantList& r : raw.rows("SELECT type, name, sql FROM sqlite_master ORDER BY name"))
                out << r.value(0).toString() + r.value(1).toString() + r.value(2).toString();
            return out;
        };
        const QStringList before = schemaOf();
        QVERIFY(t.open());
        t.closeAndDestroy();
        QCOMPARE(schemaOf(), before);
        QVERIFY(t.open());
        QCOMPARE(t->getSecret("k"), QStringLiteral("v"));
    }

    void oldDatabaseGainsTheMigratedColumns()
    {
        TempStore t;
        // The raw connection comes before the store here, so the folder has to be made by hand.
        QVERIFY(QDir().mkpath(t.dataDir()));
        {
            // Four tables in a shape without the later columns, each with one row. The open then
            // has to alter tables that already hold data, and CREATE TABLE IF NOT EXISTS alone
            // would leave them as they are.
            RawSqlite raw(t.dbPath());
            QVERIFY(raw.exec(
                "CREATE TABLE staff_members (id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, name TEXT NOT NULL,"
                " employee_id TEXT, position TEXT, department TEXT, phone_enc TEXT, salary_enc TEXT NOT NULL,"
                " salary_currency TEXT NOT NULL DEFAULT 'KES', status TEXT NOT NULL DEFAULT 'active');"
                "CREATE TABLE inventory_items (id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, category_id TEXT,"
                " sku TEXT, barcode TEXT, name TEXT NOT NULL, unit TEXT NOT NULL DEFAULT 'pcs',"
                " stock_qty REAL NOT NULL DEFAULT 0, low_stock_threshold REAL NOT NULL DEFAULT 10,"
                " unit_price REAL NOT NULL DEFAULT 0, cost_price REAL NOT NULL DEFAULT 0,"
                " currency TEXT NOT NULL DEFAULT 'KES', tax_rate REAL NOT NULL DEFAULT 16,"
                " is_taxable INTEGER NOT NULL DEFAULT 1, track_inventory INTEGER NOT NULL DEFAULT 1,"
                " is_active INTEGER NOT NULL DEFAULT 1, updated_at TEXT NOT NULL);"
                "CREATE TABLE inventory_categories (id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL,"
                " name TEXT NOT NULL, color TEXT NOT NULL DEFAULT '#4F46E5');"
                "CREATE TABLE customers (id TEXT PRIMARY KEY NOT NULL, tenant_id TEXT NOT NULL, name_enc TEXT NOT NULL,"
                " phone_enc TEXT, email_enc TEXT, tax_id_enc TEXT, bank_account_enc TEXT, vehicle_no TEXT, lpo_no TEXT);"
                "INSERT INTO staff_members(id, tenant_id, name, salary_enc) VALUES('s1', 't', 'Amina', '');"
                "INSERT INTO inventory_items(id, tenant_id, name, updated_at) VALUES('i1', 't', 'Soap', 'x');"
                "INSERT INTO inventory_categories(id, tenant_id, name) VALUES('c1', 't', 'Soaps');"
                "INSERT INTO customers(id, tenant_id, name_enc) VALUES('k1', 't', 'Baraka');"));
        }
        QString error;
        QVERIFY2(t.open(&error), qPrintable(error));
        t.closeAndDestroy();

        RawSqlite raw(t.dbPath(), true);
        // The type of the value picks the comparison further down: a string is compared as text,
        // everything else as a double, so that 0 and 0.0 or 1 and 1.0 count as equal.
        struct Added { const char* table; const char* column; QVariant value; };
        const QList<Added> added = {
            {"staff_members", "role_id", ""}, {"staff_members", "role_name", ""}, {"staff_members", "email_enc", ""},
            {"staff_members", "national_id_enc", ""}, {"staff_members", "blood_group", ""},
            {"staff_members", "emergency_contact_enc", ""}, {"staff_members", "branch_location", ""},
            {"staff_members", "join_date", ""}, {"staff_members", "card_expiry_date", ""},
            {"staff_members", "photo_b64", ""}, {"staff_members", "card_serial", ""},
            {"staff_members", "card_version", 1}, {"staff_members", "card_revoked", 0},
            {"staff_members", "login_pin_hash", ""}, {"staff_members", "commission_rate", 0.0},
            {"inventory_items", "image_data", ""}, {"inventory_items", "wholesale_price", 0.0},
            {"inventory_items", "wholesale_min_qty", 0.0}, {"inventory_items", "batch_number", ""},
            {"inventory_items", "expiry_date", ""}, {"inventory_items", "variants_json", "[]"},
            {"inventory_items", "track_serials", 0}, {"inventory_items", "warranty_months", 0},
            {"inventory_items", "bom_json", "[]"}, {"inventory_categories", "parent_id", ""},
            {"customers", "credit_limit", 0.0}, {"customers", "loyalty_points", 0}, {"customers", "opening_debt", 0.0},
        };
        // Guards the list itself: 15 columns for staff, 9 for items, 1 for categories and 3 for
        // customers.
        QCOMPARE(added.size(), 28);
        for (const Added& a : added) {
            QVERIFY2(raw.columns(a.table).contains(a.column), a.column);
            // Each table holds exactly the one row inserted above, so this reads what a row older
            // than the column was given.
            const QVariant v = raw.scalar(QStringLiteral("SELECT %1 FROM %2").arg(a.column, a.table));
            if (a.value.typeId() == QMetaType::QString)
                QCOMPARE(v.toString(), a.value.toString());
            else
                QCOMPARE(v.toDouble(), a.value.toDouble());
        }
    }

    void filesAreOwnerOnly()
    {
        TempStore t;
        QVERIFY(t.open());
        QVERIFY(t->setSecret("k", "v")); // makes the -wal hold something
        // Read while the store is still open, because SQLite normally removes the -wal and -shm
        // files when the last connection closes. The folder needs the execute bit to be entered,
        // hence 0700 against 0600 for the files.
        QCOMPARE(StoreFiles::fileMode(t.dataDir()), 0700);
        QCOMPARE(StoreFiles::fileMode(QDir(t.dataDir()).filePath("vault.key")), 0600);
        QCOMPARE(StoreFiles::fileMode(t.dbPath()), 0600);
        QCOMPARE(StoreFiles::fileMode(t.dbPath() + "-wal"), 0600);
        QCOMPARE(StoreFiles::fileMode(t.dbPath() + "-shm"), 0600);
        QCOMPARE(StoreFiles::fileMode(t.snapshotPath(1)), 0600);
        QCOMPARE(StoreFiles::fileMode(t.snapshotPath(1) + ".sha256"), 0600);
    }

    void damagedFileIsSetAsideAndRestored_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("garbage") << "garbage";
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("zeroed header") << "header";
    }
    void damagedFileIsSetAsideAndRestored()
    {
        QFETCH(QString, damage);
        TempStore t;
        QVERIFY(t.open());
        fillSettings(t.whole(), 300);
        // Written before the snapshot, so its return after the recovery shows that the data came
        // from that snapshot and not from a fresh store.
        QVERIFY(t->setSecret("marker", "before the damage"));
        QVERIFY(t->createHotSnapshot());
        t.closeAndDestroy();

        QByteArray bytes = readFile(t.dbPath());
        // More than 16 pages, so that halving the file cuts away real content and not just the
        // tail of a nearly empty database.
        QVERIFY(bytes.size() > 16 * 4096);
        if (damage == "garbage") {
            for (char& c : bytes)
                c = char(QRandomGenerator::global()->bounded(256));
        } else if (damage == "truncated") {
            // The header survives this cut and still describes the full database, so the damage
            // shows only when the file behind it is examined.
            bytes.truncate(bytes.size() / 2);
        } else {
            bytes.replace(0, 100, QByteArray(100, '\0'));
        }
        writeFile(t.dbPath(), bytes);
        // Side files that do not belong to the restored database. Left in place, they would lie
        // beside it under the names SQLite looks for, so the recovery has to move them away
        // together with the damaged file.
        writeFile(t.dbPath() + "-wal", "stale wal");
        writeFile(t.dbPath() + "-shm", "stale shm");

        QString error;
        QVERIFY2(t.open(&error), qPrintable(error));
        QVERIFY(t->recoveredOnLastOpen());
        // The notice has to name the snapshot that was used, here the newest one.
        QVERIFY(t->recoveryNotice().contains("vault_snapshot_1.db"));
        QCOMPARE(t->getSecret("marker"), QStringLiteral("before the damage"));

        const QStringList aside = corruptCopies(t.dataDir());
        QCOMPARE(aside.size(), 3);
        // All three copies share one stem, so it stays visible which side files belonged to which
        // damaged database.
        const QString stem = aside.first();
        QVERIFY(aside.contains(stem + "-wal"));
        QVERIFY(aside.contains(stem + "-shm"));
        // The damaged bytes are kept exactly, as somebody may still want to salvage data from
        // them.
        QCOMPARE(readFile(QDir(t.dataDir()).filePath(stem)), bytes);
        QCOMPARE(readFile(QDir(t.dataDir()).filePath(stem + "-wal")), QByteArray("stale wal"));
        QCOMPARE(StoreFiles::fileMode(QDir(t.dataDir()).filePath(stem)), 0600);

        // The recovery left a warning in the audit log.
        const auto events = t->getSecurityAuditLog(QString(), 10);
        QVERIFY(!events.isEmpty());
        QCOMPARE(events.first().event_type, QStringLiteral("vault_recovered"));
        QCOMPARE(events.first().severity, QStringLiteral("warning"));
    }

    void recoveryDoesNotRotateSnapshots()
    {
        TempStore t;
        QVERIFY(t.open());
        QVERIFY(t->setSecret("marker", "x"));
        QVERIFY(t->createHotSnapshot());
        QVERIFY(t->createHotSnapshot());
        t.closeAndDestroy();
        const QByteArray newest = readFile(t.snapshotPath(1));
        // Two pages' worth of one letter: without a SQLite header the file cannot be taken for a
        // database.
        writeFile(t.dbPath(), QByteArray(8192, 'G'));
        QVERIFY(t.open());
        QVERIFY(t->recoveredOnLastOpen());
        // A snapshot made during the recovery would push the good ones one place down, and
        // repeated recoveries could push them out altogether.
        QCOMPARE(readFile(t.snapshotPath(1)), newest);
    }

    void editedSidecarIsSkipped()
    {
        TempStore t;
        QVERIFY(t.open());
        QVERIFY(t->setSecret("generation", "older"));
        QVERIFY(t->createHotSnapshot());
        QVERIFY(t->setSecret("generation", "newer"));
        // This second snapshot moves the first to place 2, so place 1 holds "newer" and place 2
        // holds "older".
        QVERIFY(t->createHotSnapshot());
        t.closeAndDestroy();
        // The right length for a SHA-256 digest in hex but the wrong value, so the copy in place 1
        // no longer matches and the recovery has to go on to place 2.
        writeFile(t.snapshotPath(1) + ".sha256", QByteArray(64, 'f'));
        writeFile(t.dbPath(), QByteArray(8192, 'G'));
        QVERIFY(t.open());
        QVERIFY(t->recoveredOnLastOpen());
        QVERIFY(t->recoveryNotice().contains("vault_snapshot_2.db"));
        QCOMPARE(t->getSecret("generation"), QStringLiteral("older"));
    }

    void noVerifiedSnapshotStartsEmptyAndSaysSo()
    {
        TempStore t;
        QVERIFY(t.open());
        QVERIFY(t->setSecret("marker", "x"));
        t.closeAndDestroy();
        // Removes the copies together with their digests, so nothing is left to recover from.
        QVERIFY(QDir(QDir(t.dataDir()).filePath("snapshots")).removeRecursively());
        writeFile(t.dbPath(), QByteArray(8192, 'G'));
        QString error;
        QVERIFY2(t.open(&error), qPrintable(error));
        QVERIFY(t->recoveredOnLastOpen());
        QVERIFY(t->recoveryNotice().contains("no verified snapshot"));
        // The fallback value comes back, which shows that the store works but began empty.
        QCOMPARE(t->getSecret("marker", "gone"), QStringLiteral("gone"));
        // Starting empty does not mean throwing the old file away; with no side files beside it,
        // one copy is set aside.
        QCOMPARE(corruptCopies(t.dataDir()).size(), 1);
    }

    void lockedFileFailsAndMovesNothing()
    {
        TempStore t;
        QVERIFY(t.open());
        QVERIFY(t->setSecret("marker", "x"));
        t.closeAndDestroy();
        RawSqlite holder(t.dbPath());
        // In WAL mode readers get past an exclusive transaction, so the lock would not stop every
        // access. In DELETE mode it shuts out reading as well. The change of mode needs the
        // database to itself, which is why the store is closed first.
        QVERIFY(holder.exec("PRAGMA journal_mode = DELETE;"));
        QVERIFY(holder.exec("BEGIN EXCLUSIVE;"));
        const QByteArray before = readFile(t.dbPath());

        QString error;
        // A busy file must not be mistaken for a damaged one: a recovery here would replace a
        // healthy database that somebody else is using.
        QVERIFY(!t.open(&error));
        QVERIFY2(error.contains("locked", Qt::CaseInsensitive), qPrintable(error));
        QVERIFY(corruptCopies(t.dataDir()).isEmpty());
        QCOMPARE(readFile(t.dbPath()), before);

        QVERIFY(holder.exec("COMMIT;"));
        // Once the lock is gone the same store opens with its data, so the failed attempt left
        // nothing behind that stands in the way.
        QVERIFY2(t.open(&error), qPrintable(error));
        QCOMPARE(t->getSecret("marker"), QStringLiteral("x"));
    }

    void missingKeyFileOverEncryptedDataFails()
    {
        TempStore t;
        QVERIFY(t.open());
        QVERIFY(t->setSecret("secret", "value"));
        t.closeAndDestroy();
        const QString keyPath = QDir(t.dataDir()).filePath("vault.key");
        QVERIFY(QFile::remove(keyPath));
        QString error;
        QVERIFY(!t.open(&error));
        QVERIFY2(error.contains("vault.key") && error.contains("missing"), qPrintable(error));
        // A new key could not decrypt the existing values. Writing one would also hide the cause,
        // as the next open would find a key file in place.
        QVERIFY(!QFile::exists(keyPath));
    }

    void badKeyFileFailsOpenWithTheVaultText()
    {
        TempStore t;
        QVERIFY(t.open());
        t.closeAndDestroy();
        const QString keyPath = QDir(t.dataDir()).filePath("vault.key");
        QByteArray key = readFile(keyPath);
        // XOR with 0xff flips every bit of the byte, so the change is certain whatever the byte
        // was; 0x41, for one, becomes 0xbe. The key file has to be longer than 50 bytes for this.
        key[50] = char(key[50] ^ 0xff);
        writeFile(keyPath, key);
        QString error;
        QVERIFY(!t.open(&error));
        QCOMPARE(error, QStringLiteral("Vault key authentication tag verification failed."));
        QVERIFY(!t->isOpen());
    }

    void uncreatableFolderFails()
    {
        TempStore t;
        QVERIFY(QDir().mkpath(t.root()));
        const QString blocker = QDir(t.root()).filePath("file");
        writeFile(blocker, "x");
        VaultDatabase db;
        QString error;
        // The path leads through a plain file, so no folder can be made under it, whatever the
        // rights of the user running the test.
        QVERIFY(!db.open(blocker + "/data", &error));
        QCOMPARE(error, QStringLiteral("Failed to create data directory: ") + blocker + "/data");
    }

    void closedStoreReadsEmptyAndRefusesWrites()
    {
        TempStore t;
        QVERIFY(t.open());
        t->close();
        // Closing twice has to be harmless. The object stays usable, and the calls below must fall
        // back to a default, zero or false instead of touching a closed connection.
        t->close();
        QVERIFY(!t->isOpen());
        QCOMPARE(t->getSecret("k", "default"), QStringLiteral("default"));
        QVERIFY(!t->setSecret("k", "v"));
        QVERIFY(!t->removeSecret("k"));
        QVERIFY(!t->markOutboxSynced(1));
        QCOMPARE(t->pendingOutboxCount("local-default-tenant"), 0);
        QVERIFY(!t->runIntegrityCheck());
        QVERIFY(!t->appendSecurityAuditEvent("", "x", "info", "y"));
        QVERIFY(t.open());
        // The write refused while the store was closed was not kept for later either: the key
        // still has no value.
        QCOMPARE(t->getSecret("k", "default"), QStringLiteral("default"));
    }

    void writerThatFailsLeavesNoTrace()
    {
        TempStore t;
        QVERIFY(t.open());
        // Watches for dataChanged, as listeners must not be told of a change that was rolled back.
        QSignalSpy changed(&t.whole(), &VaultCore::dataChanged);
        // The callback's result decides: false rolls back everything written inside it. Both the
        // outbox entry and the department row are therefore written first, and neither may
        // survive.
        const bool ok = VaultDatabaseTestAccess::writeTransaction(t.whole(), [&] {
            t->enqueueOutboxUnlocked("tenant-a", "document", "d1", "", "create", QJsonObject{{"n", 1}});
            StatementGuard q(VaultDatabaseTestAccess::connection(t.whole()),
                             "INSERT INTO departments(id, tenant_id, name) VALUES('x', 'tenant-a', 'Dept');");
            q.exec();
            return false; // the second step of the writer fails
        });
        QVERIFY(!ok);
        QCOMPARE(t->pendingOutboxCount("tenant-a"), 0);
        // A separate connection sees committed data only, so this reads the state that other users
        // of the file would find.
        RawSqlite raw(t.dbPath(), true);
        QCOMPARE(raw.scalar("SELECT COUNT(*) FROM departments WHERE id='x'").toInt(), 0);
        QCOMPARE(changed.count(), 0);
    }

    void nestedWriterFailureUndoesOnlyItsOwnPart()
    {
        TempStore t;
        QVERIFY(t.open());
        const bool ok = VaultDatabaseTestAccess::writeTransaction(t.whole(), [&] {
            t->enqueueOutboxUnlocked("tenant-a", "document", "outer", "", "create", {});
            // The inner call runs inside the outer transaction and gives up. Only its own entry
            // may be undone; if the whole transaction were rolled back, "outer" would be lost
            // although its writer succeeded.
            const bool inner = VaultDatabaseTestAccess::writeTransaction(t.whole(), [&] {
                t->enqueueOutboxUnlocked("tenant-a", "document", "inner", "", "create", {});
                return false;
            });
            // The inner failure is expected, so it becomes true here and the outer part commits.
            return !inner;
        });
        QVERIFY(ok);
        const auto entries = t->getOutboxEntries("tenant-a", true);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().entity_id, QStringLiteral("outer"));
    }

    // A value of megabytes written again and again (a record family's list): the log is copied
    // into the database file from time to time, so it never holds much more than twice its limit
    // and one write, however far the copying thread is behind; the page cache widened for each
    // write is put back; the last value reads back after a reopen.
    void largeValuesKeepTheLogBoundedAndTheCacheAsItWas()
    {
        TempStore t;
        QVERIFY(t.open());
        sqlite3* db = VaultDatabaseTestAccess::connection(t.whole());
        const auto pragma = [&](const char* sql) {
            StatementGuard q(db, sql);
            return q.next() ? q.int64(0) : qint64(0);
        };
        const qint64 cacheBefore = pragma("PRAGMA cache_size;");
        // In the log each page is preceded by a 24 byte frame header, so a page of 4096 bytes
        // takes 4120.
        const qint64 frame = pragma("PRAGMA page_size;") + 24;
        const qint64 limit = 8192; // pages the log may hold before it is copied
        QString value;
        const int writes = 16;
        for (int i = 0; i < writes; ++i) {
            value = QString(3 << 20, QChar('a' + i));
            QVERIFY(t->setSecret(QStringLiteral("filler_large"), value));
            QCOMPARE(pragma("PRAGMA cache_size;"), cacheBefore);
        }
        // The cipher text of one value, as pages of the log (a page keeps 4 bytes for the next one).
        const qint64 oneWrite = (4 * (qint64(value.size()) + 30) / 3) / (frame - 28) + 64;
        // With 4096 byte pages one value of 3,145,728 characters becomes 4,194,344 characters of
        // cipher text, or 1025 pages; with the allowance of 64 that is 1089. Sixteen writes make
        // 17,424 pages, well over the limit of 8192.
        QVERIFY(writes * oneWrite > limit); // else there was nothing to copy
        const qint64 log = QFileInfo(t.dbPath() + QStringLiteral("-wal")).size();
        // The 32 bytes added at the end are the header of the log file itself, which is there
        // once, before the first frame.
        QVERIFY2(log <= (2 * limit + oneWrite) * frame + 32, qPrintable(QString::number(log)));
        QVERIFY(t.reopen());
        QCOMPARE(t->getSecret(QStringLiteral("filler_large")), value);
    }

    // The commit that takes the log past its limit does not copy it: the store's own thread does,
    // with no further write to set it off. Emptying the log right after such a commit (on exit,
    // after a failed sync) waits for a copy under way instead of finding the log busy and leaving
    // it full.
    void theLogIsCopiedBesideTheWriterAndEmptiedOnClose_data()
    {
        QTest::addColumn<bool>("emptyAtOnce");
        QTest::newRow("copied while idle") << false;
        QTest::newRow("emptied during the copy") << true;
    }

    void theLogIsCopiedBesideTheWriterAndEmptiedOnClose()
    {
        QFETCH(bool, emptyAtOnce);
        TempStore t;
        QVERIFY(t.open());
        const QString wal = t.dbPath() + QStringLiteral("-wal");
        QVERIFY(t->setSecret(QStringLiteral("filler_settle"), QStringLiteral("x")));
        // Starts the measurement from an empty log, and the size of the database file is noted
        // only afterwards, so later growth comes from the values written below.
        t->checkpointWal();
        const qint64 fileBefore = QFileInfo(t.dbPath()).size();
        // Under two limits' worth in all, so that no commit copies the log itself.
        const QString value(3 << 20, QChar('q'));
        int writes = 0;
        // The limit in bytes is 8192 * 4120 + 32 = 33,751,072. A value takes a little over 1025
        // pages, so about eight writes reach it; the cap of 12 ends the loop if the log never
        // grows that far.
        while (QFileInfo(wal).size() < 8192LL * 4120 + 32 && writes < 12)
            QVERIFY(t->setSecret(QStringLiteral("filler_%1").arg(writes++), value));
        // Tells a log that reached its limit from a loop that merely ran into its cap.
        QVERIFY(QFileInfo(wal).size() >= 8192LL * 4120 + 32);
        // One row empties the log by hand while the copy runs; the other writes nothing more and
        // polls for up to ten seconds until the database file has grown by more than 7000 pages.
        if (emptyAtOnce) {
            QThread::msleep(5); // the copy of 32 MB has begun and is still going
            t->checkpointWal();
            QCOMPARE(QFileInfo(wal).size(), 0);
        } else {
            // The values reach the database file although nothing is written after them.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(t.dbPath()).size() > fileBefore + 7000LL * 4096, 10000);
        }
        QVERIFY(t.reopen());
        // The counter moved on after the last write, so the last key is one below it: after eight
        // writes it is filler_7.
        QCOMPARE(t->getSecret(QStringLiteral("filler_%1").arg(writes - 1)), value);
    }

    // A store whose schema cannot be brought up to date is left as it was: what ran before the
    // statement that failed is undone with it, and the open says it failed.
    void aSchemaThatCannotBeCompletedIsLeftAsItWas()
    {
        TempStore t;
        QVERIFY(t.open());
        t.closeAndDestroy();
        {
            RawSqlite raw(t.dbPath());
            QVERIFY(raw.exec(QStringLiteral("DROP TABLE inventory_categories;")));
            // An index the schema makes near its end finds its name taken.
            QVERIFY(raw.exec(QStringLiteral("DROP INDEX idx_jrn_tenant_date;")));
            // SQLite keeps tables and indexes in one set of names, so making the index fails here
            // even with IF NOT EXISTS, which lets only an existing index pass.
            QVERIFY(raw.exec(QStringLiteral("CREATE TABLE idx_jrn_tenant_date (x);")));
        }
        QString error;
        QVERIFY(!t.open(&error));
        QVERIFY2(error.contains(QStringLiteral("idx_jrn_tenant_date")), qPrintable(error));
        t.closeAndDestroy();
        RawSqlite raw(t.dbPath(), true);
        // The dropped table is still absent, so whatever the open created before the failing
        // statement went back with it. The table in the way is also still there, as the open must
        // not clear a name by dropping what holds it.
        QVERIFY(!raw.tables().contains(QStringLiteral("inventory_categories")));
        QVERIFY(raw.tables().contains(QStringLiteral("idx_jrn_tenant_date")));
    }

    void beginThatFailsRunsNothing()
    {
        TempStore t;
        QVERIFY(t.open());
        // Waits only 50 ms for the lock, since it is held until the test itself commits and a
        // longer wait would just delay the failure.
        sqlite3_busy_timeout(VaultDatabaseTestAccess::connection(t.whole()), 50);
        RawSqlite other(t.dbPath());
        // Takes the single write lock of the database without writing anything, so the store can
        // still read but cannot begin a write.
        QVERIFY(other.exec("BEGIN IMMEDIATE;"));
        bool ran = false;
        QString error;
        QVERIFY(!VaultDatabaseTestAccess::writeTransaction(t.whole(), [&] { ran = true; return true; }, &error));
        // Had the callback run without a transaction, its statements would have taken effect one
        // by one with nothing to roll them back.
        QVERIFY(!ran);
        QVERIFY(!error.isEmpty());
        QVERIFY(!t->setSecret("k", "v"));
        QVERIFY(other.exec("COMMIT;"));
        // The failed attempts must not leave the connection in a half-begun transaction, or this
        // write would fail too.
        QVERIFY(t->setSecret("k", "v"));
    }

    void healthReadKeepsTheLatestCheck()
    {
        TempStore t;
        QVERIFY(t.open());
        VaultHealthStatus h = t->lastCheckedHealth(); // the check made at open
        QVERIFY(h.integrity_ok);
        QCOMPARE(h.integrity_findings, QStringLiteral("ok"));
        QVERIFY(h.snapshot_count >= 1);
        Customer c; // queued for sync: the damaged index needs an entry
        c.id = "cust-health";
        c.tenant_id = t->currentTenantId();
        c.name = "Achieng";
        QVERIFY(t->upsertCustomer(c, true));
        // Done from outside while the store is open, so the store learns of the damage only by
        // looking again.
        QVERIFY(StoreFiles::damageOutboxIndex(t.dbPath()));
        QVERIFY(t->lastCheckedHealth().integrity_ok); // no new check was run
        QString findings;
        // A new check finds the damage and replaces the remembered result, text included.
        QVERIFY(!t->runIntegrityCheck(&findings));
        QVERIFY2(findings.contains("missing from index idx_outbox_pending"), qPrintable(findings));
        h = t->lastCheckedHealth();
        QVERIFY(!h.integrity_ok);
        QCOMPARE(h.integrity_findings, findings);
        t->close();
        // The remembered result outlives the connection, so it can still be shown after closing.
        QVERIFY(!t->lastCheckedHealth().integrity_ok);
    }

    void integrityAndHealth()
    {
        TempStore t;
        QVERIFY(t.open());
        QString detail;
        QVERIFY(t->runIntegrityCheck(&detail));
        QCOMPARE(detail, QStringLiteral("ok"));
        VaultHealthStatus h = t->healthStatus();
        QVERIFY(h.integrity_ok);
        QCOMPARE(h.journal_mode, QStringLiteral("wal"));
        QVERIFY(h.snapshot_count >= 1);
        QVERIFY(!h.last_snapshot_at.isEmpty());
        QCOMPARE(h.database_path, t.dbPath());
        QVERIFY(h.database_bytes > 0);
        QVERIFY(t->setSecret("k", "v"));
        t->checkpointWal();
        // The checkpoint has to cut the log file to nothing; copying its pages alone would leave
        // the old size.
        QCOMPARE(t->healthStatus().wal_bytes, 0);
        t->close();
        // Has to do nothing on a closed store rather than fail.
        t->checkpointWal();
        h = t->healthStatus();
        QVERIFY(!h.integrity_ok);
        // The size can still be told without a connection, but integrity cannot be vouched for and
        // so reads as false.
        QVERIFY(h.database_bytes > 0);
    }

    void snapshotsRotate()
    {
        TempStore t;
        QVERIFY(t.open()); // the first open made _1
        QVERIFY(t->setSecret("gen", "1"));
        QString path;
        QVERIFY(t->createHotSnapshot(&path));
        QCOMPARE(path, t.snapshotPath(1));
        // Three copies now exist, counting the one from the first open: the newest in place 1, the
        // one before it in 2 and the very first in 3.
        QVERIFY(t->createHotSnapshot());
        for (int n = 1; n <= 3; ++n) {
            QVERIFY(QFile::exists(t.snapshotPath(n)));
            QCOMPARE(readFile(t.snapshotPath(n) + ".sha256"),
                     CryptoVault::sha256HexOfFile(t.snapshotPath(n)).toLatin1());
        }
        // The next snapshot shifts every copy one place down. This one has to turn up in place 3
        // byte for byte, and the copy that was there drops out instead of becoming number 4.
        const QByteArray second = readFile(t.snapshotPath(2));
        QVERIFY(t->createHotSnapshot());
        QVERIFY(!QFile::exists(QDir(t.dataDir()).filePath("snapshots/vault_snapshot_4.db")));
        QCOMPARE(readFile(t.snapshotPath(3)), second);
        // The copy is built under a temporary name first; none may remain once it has taken its
        // place.
        QVERIFY(!QFile::exists(t.snapshotPath(1) + ".tmp"));
        QCOMPARE(t->healthStatus().snapshot_count, 3);
    }

    // A copy that cannot be made (its part file cannot be written) moves no snapshot: the newest
    // good one is never pushed out before a new one is whole and has its digest.
    void aFailedSnapshotKeepsTheOthers()
    {
        TempStore t;
        QVERIFY(t.open());
        QVERIFY(t->setSecret("gen", "1"));
        QVERIFY(t->createHotSnapshot());
        QVERIFY(t->createHotSnapshot());
        QByteArray before[4];
        for (int n = 1; n <= 3; ++n) {
            QVERIFY(QFile::exists(t.snapshotPath(n)));
            // Copy and digest are joined, so a change to either one shows. The array is indexed by
            // snapshot number, 1 to 3.
            before[n] = readFile(t.snapshotPath(n)) + readFile(t.snapshotPath(n) + ".sha256");
        }
        // A folder under that name cannot be opened as a file for writing, so the copy fails at
        // its very start.
        QVERIFY(QDir().mkpath(t.snapshotPath(1) + ".tmp")); // the part file's place is taken
        QVERIFY(t->setSecret("gen", "2"));
        QVERIFY(!t->createHotSnapshot());
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(readFile(t.snapshotPath(n)) + readFile(t.snapshotPath(n) + ".sha256"), before[n]);
        // A digest for a copy that was never made would be a leftover as well.
        QVERIFY(!QFile::exists(t.snapshotPath(1) + ".tmp.sha256"));
    }

    // A copy removed by hand leaves its digest behind; the next snapshot still takes the first place
    // with its own digest, and no digest is left without its copy.
    void aDigestLeftWithoutItsCopyIsNoHindrance_data()
    {
        QTest::addColumn<int>("removed");
        QTest::newRow("the newest copy") << 1;
        QTest::newRow("the middle copy") << 2;
        QTest::newRow("the oldest copy") << 3;
    }

    void aDigestLeftWithoutItsCopyIsNoHindrance()
    {
        QFETCH(int, removed);
        TempStore t;
        QVERIFY(t.open());
        QVERIFY(t->setSecret("gen", "1"));
        QVERIFY(t->createHotSnapshot());
        QVERIFY(t->createHotSnapshot());
        // Removes the copy only, so the rotation meets a digest with no file to go with it, at the
        // place the row names.
        QVERIFY(QFile::remove(t.snapshotPath(removed)));
        QVERIFY(QFile::exists(t.snapshotPath(removed) + ".sha256"));
        QVERIFY(t->setSecret("gen", "2"));
        QVERIFY(t->createHotSnapshot());
        QCOMPARE(QString::fromLatin1(readFile(t.snapshotPath(1) + ".sha256")).trimmed(),
                 CryptoVault::sha256HexOfFile(t.snapshotPath(1)));
        // Both have to exist or both be absent. A place may stay empty, but a stray digest could
        // later end up beside a copy it does not describe.
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(QFile::exists(t.snapshotPath(n) + ".sha256"), QFile::exists(t.snapshotPath(n)));
    }

    void emptyStoreDoesNotPushSnapshotsOut()
    {
        TempStore t;
        QVERIFY(t.open());
        QVERIFY(t->createHotSnapshot());
        t.closeAndDestroy();
        const QByteArray first = readFile(t.snapshotPath(1));
        QVERIFY(t.open()); // still no business data
        t.closeAndDestroy();
        // A new folder gets its first snapshot on opening, but a later open of a store without
        // business data must not make another; otherwise opening such a store a few times would
        // push out every older copy.
        QCOMPARE(readFile(t.snapshotPath(1)), first);
    }

    void ids()
    {
        const QString id = VaultCore::newUuid();
        QCOMPARE(id.size(), 36);
        // A random UUID of version 4: the third group begins with 4 and the fourth with 8, 9, a or
        // b. With 32 hex digits and 4 hyphens it is 36 characters long.
        QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$")
                    .match(id).hasMatch());
        QVERIFY(id != VaultCore::newUuid());
        // UTC with milliseconds and a fixed width, so that comparing two such times as text also
        // puts them in order of time.
        QVERIFY(QRegularExpression(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$)")
                    .match(VaultDatabase::nowIsoUtc()).hasMatch());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstStoreEngine)
#include "tst_storeengine.moc"
