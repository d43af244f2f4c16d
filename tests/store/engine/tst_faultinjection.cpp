// A disk that fails one write, sync or truncate in the middle of a commit: the commit reports
// failure with a text, nothing of it is visible (now or after a reopen), and the store goes on.
#include "TestRegistry.h"
#include "FaultVfs.h"
#include "RawSqlite.h"
#include "StoreFiles.h"
#include "TempStore.h"
#include "VaultDatabaseTestAccess.h"

#include "store/VaultDatabase.h"
#include "store/common/StatementGuard.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// One commit that touches a table row, the outbox and the settings table, like a record writer.
bool writeRecord(VaultDatabase& db, const QString& id, QString* error)
{
    return VaultDatabaseTestAccess::writeTransaction(db, [&] {
        StatementGuard q(VaultDatabaseTestAccess::connection(db),
                         "INSERT INTO departments(id, tenant_id, name) VALUES(?, 'local-default-tenant', ?);");
        if (!q.bindAll(id, QStringLiteral("Department ") + id).exec())
            return false;
        if (!db.enqueueOutboxUnlocked("local-default-tenant", "department", id, "", "upsert",
                                      QJsonObject{{"id", id}}))
            return false;
        return db.setSecret("last_department", id);
    }, error);
}

bool recordVisible(VaultDatabase& db, const QString& id)
{
    RawSqlite raw(db.databasePath(), true);
    const int rows = raw.scalar("SELECT COUNT(*) FROM departments WHERE id = ?", {id}).toInt();
    const int outbox = raw.scalar("SELECT COUNT(*) FROM sync_outbox WHERE entity_id = ?", {id}).toInt();
    const bool secret = db.getSecret("last_department") == id;
    // All three or none: a half-visible commit fails the caller at once.
    if (rows != outbox || (rows == 1) != secret) {
        qWarning("half-written commit %s: row %d, outbox %d, setting %d", qPrintable(id), rows, outbox, int(secret));
        return true;
    }
    return rows == 1;
}

} // namespace

class TstFaultInjection : public QObject
{
    Q_OBJECT

    int injected = 0;

private slots:
    void initTestCase() { FaultVfs::install(); }
    void cleanupTestCase()
    {
        FaultVfs::disarm();
        FaultVfs::uninstall();
        qInfo("injected faults: %d", injected);
    }

    void everyIoCallOfACommit_data()
    {
        QTest::addColumn<int>("kinds");
        QTest::addColumn<bool>("sticky");
        QTest::newRow("write") << int(FaultVfs::Write) << false;
        QTest::newRow("sync") << int(FaultVfs::Sync) << false;
        QTest::newRow("truncate") << int(FaultVfs::Truncate) << false;
        QTest::newRow("any, disk stays broken") << int(FaultVfs::Any) << true;
    }
    void everyIoCallOfACommit()
    {
        QFETCH(int, kinds);
        QFETCH(bool, sticky);
        TempStore t;
        QVERIFY(t.open());
        QString error;
        QVERIFY(writeRecord(t.whole(), "warm-up", &error));

        for (int n = 1; n < 200; ++n) {
            const QString id = QStringLiteral("fault-%1").arg(n);
            FaultVfs::arm(n, kinds, sticky);
            error.clear();
            const bool ok = writeRecord(t.whole(), id, &error);
            const bool fired = FaultVfs::fired();
            FaultVfs::disarm();
            if (!fired) {
                QVERIFY2(ok, qPrintable(error));
                QVERIFY(recordVisible(t.whole(), id));
                break; // every I/O call of the commit has been failed once
            }
            ++injected;
            // A fault may hit after the commit became durable (a checkpoint's sync, say); then
            // the commit legitimately stands. What may never happen is a success that is not
            // there, or a failure that is.
            if (ok) {
                QVERIFY2(recordVisible(t.whole(), id), qPrintable(id));
            } else {
                QVERIFY2(!error.isEmpty() || kinds != FaultVfs::Write, qPrintable(id));
                QVERIFY2(!recordVisible(t.whole(), id), qPrintable(id));
            }
            // The next commit succeeds, and so does the next open, without the failed commit.
            const QString next = id + "-next";
            QVERIFY2(writeRecord(t.whole(), next, &error), qPrintable(error));
            QVERIFY2(t.reopen(&error), qPrintable(error));
            QVERIFY(!t->recoveredOnLastOpen());
            QVERIFY(t->runIntegrityCheck());
            QCOMPARE(recordVisible(t.whole(), id), ok);
            QVERIFY(recordVisible(t.whole(), next));
        }
    }

    // A commit whose log sync failed is gone for good: its frames are already in the log file, and a
    // crash before the next commit must not replay them.
    void failedLogSyncIsNotReplayedAfterACrash()
    {
        TempStore t;
        QVERIFY(t.open());
        QString error;
        QVERIFY(writeRecord(t.whole(), "kept", &error));
        FaultVfs::arm(1, FaultVfs::Sync);
        const bool ok = writeRecord(t.whole(), "unsynced", &error);
        const bool fired = FaultVfs::fired();
        FaultVfs::disarm();
        QVERIFY(fired);
        ++injected;
        QVERIFY(!ok);
        QVERIFY(!error.isEmpty());
        QVERIFY(!recordVisible(t.whole(), "unsynced"));

        QTemporaryDir crash;
        QVERIFY(StoreFiles::copyAsAfterCrash(t.dataDir(), crash.filePath("data")));
        VaultDatabase after;
        QVERIFY2(after.open(crash.filePath("data"), &error), qPrintable(error));
        QVERIFY(!after.recoveredOnLastOpen());
        QVERIFY(recordVisible(after, "kept"));
        QVERIFY(!recordVisible(after, "unsynced"));
    }

    // A look-up inside a commit fails on the disk (its page cache spills): SQLite rolls the whole
    // transaction back, and the writer, reading the failure as "not found", goes on. Nothing it
    // does afterwards may commit on its own, and the commit reports the loss.
    void writerGoingOnAfterItsTransactionWasLost()
    {
        TempStore t;
        QVERIFY(t.open());
        sqlite3* c = VaultDatabaseTestAccess::connection(t.whole());
        QVERIFY(execSql(c, "PRAGMA cache_size = 2;"));
        QString error;
        QVERIFY(writeRecord(t.whole(), "warm-up", &error));
        bool fired = false;
        bool lost = false;
        const bool ok = VaultDatabaseTestAccess::writeTransaction(t.whole(), [&] {
            for (int i = 0; i < 20; ++i) {
                StatementGuard q(c, "INSERT INTO departments(id, tenant_id, name) VALUES(?, 'local-default-tenant', ?);");
                if (!q.bindAll(QStringLiteral("lost-%1").arg(i), QString(600, QChar('x'))).exec())
                    return false;
            }
            FaultVfs::arm(1, FaultVfs::Write);
            StatementGuard(c, "SELECT COUNT(*) FROM roles;").next(); // the failure read as an answer
            fired = FaultVfs::fired();
            FaultVfs::disarm();
            lost = sqlite3_get_autocommit(c) != 0;
            // The rest of the writer: a plain statement and a nested writer.
            static_cast<void>(t.store().enqueueOutboxUnlocked("local-default-tenant", "department", "lost-0", "",
                                                              "upsert", QJsonObject{{"id", "lost-0"}}));
            static_cast<void>(t.store().setSecret("last_department", "lost-0"));
            return true;
        }, &error);
        QVERIFY(fired);
        ++injected;
        QVERIFY(lost);
        QVERIFY(!ok);
        QVERIFY(!error.isEmpty());
        QVERIFY(!recordVisible(t.whole(), "lost-0"));
        RawSqlite raw(t.dbPath(), true);
        QCOMPARE(raw.scalar("SELECT COUNT(*) FROM departments WHERE id LIKE 'lost-%'").toInt(), 0);
        // The store is not left refusing commits.
        QVERIFY2(writeRecord(t.whole(), "after", &error), qPrintable(error));
        QVERIFY(recordVisible(t.whole(), "after"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstFaultInjection)
#include "tst_faultinjection.moc"
