// A restore changes everything or nothing: a write made to fail at the 500th document, a process
// killed while it writes, a recovery point that cannot be made. The recovery point exists before
// the first write, and a restore of 20,000 records announces itself once, after the commit.
#include "BackupSeed.h"
#include "ChildKill.h"
#include "FaultVfs.h"
#include "StoreFixture.h"
#include "TestRegistry.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"

#include <QRandomGenerator>
#include <QSignalSpy>

#include <cstdio>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::backuptest;

namespace {

const QDateTime kAtomicNow(QDate(2026, 3, 8), QTime(7, 0), Qt::UTC);
const QString kAtomicTenant = QStringLiteral("tenant-atomic");

// A backup of many records that no store holds yet, and family texts that replace the held ones.
QJsonObject largeBackup(int categories, int customers, int documents)
{
    // Ids count from zero in each list, so largeBackup(50, 50, 1000) gives bc-0 to bc-49, bk-0 to
    // bk-49 and bd-0 to bd-999, 1100 records in all.
    QJsonArray cats;
    for (int i = 0; i < categories; ++i)
        cats.append(QJsonObject{{"id", QStringLiteral("bc-%1").arg(i)}, {"name", QStringLiteral("Shelf %1").arg(i)}});
    QJsonArray people;
    for (int i = 0; i < customers; ++i)
        people.append(QJsonObject{{"id", QStringLiteral("bk-%1").arg(i)},
                                  {"name", QStringLiteral("Customer %1").arg(i)},
                                  {"phone", QStringLiteral("07%1").arg(10000000 + i)}});
    QJsonArray docs;
    // Only doc_number is padded: i = 42 gives the id bd-42 and the number BRC-000042.
    for (int i = 0; i < documents; ++i)
        docs.append(QJsonObject{{"id", QStringLiteral("bd-%1").arg(i)},
                                {"doc_type", "receipt"},
                                {"status", "paid"},
                                {"doc_number", QStringLiteral("BRC-%1").arg(i, 6, 10, QLatin1Char('0'))},
                                {"grand_total", 100 + i},
                                {"line_items", QJsonArray{QJsonObject{{"name", "Bread"}, {"qty", 1}, {"unit_price", 100 + i}},
                                                          QJsonObject{{"name", "Milk"}, {"qty", 2}, {"unit_price", 60}}}}});
    // The two _raw members are strings that happen to hold JSON, not nested arrays. Their ids end
    // in 0999, while prepareHeldStore keeps WST-0001, so a family value that slipped through a
    // failed restore would show.
    return QJsonObject{{"categories", cats},
                       {"customers", people},
                       {"documents", docs},
                       {"layaway_plans_raw", "[{\"id\":\"LPP-0999\"}]"},
                       {"stock_wastage_raw", "[{\"id\":\"WST-0999\"}]"},
                       {"version", "1.3"}};
}

QByteArray vaultSealed(VaultDatabase& db, const QJsonObject& root)
{
    // The magic is used twice: as the first bytes of the file and as the second argument of
    // encryptBytes. The payload is compressed before it is encrypted, since encrypted bytes no
    // longer compress. The 'V' form is sealed by this store's own vault, which is why the restores
    // of these backups pass an empty passphrase.
    const QByteArray magic("ZSBKP01");
    return magic + 'V'
        + db.vault.encryptBytes(BackupService::compressPayload(QJsonDocument(root).toJson(QJsonDocument::Compact)),
                                magic);
}

// A store with records and family values of its own that the restore must leave as they are; its
// tenant's defaults are seeded already, so opening it again changes nothing by itself.
bool prepareHeldStore(VaultDatabase& db)
{
    // The steps run left to right and stop at the first that fails, so false may leave the store
    // partly seeded. The store must be open already.
    return db.ensureDefaultRolesAndDepartments(kAtomicTenant) && db.ensureDefaultChartOfAccounts(kAtomicTenant)
        && seedBusiness(db, kAtomicTenant)
        && db.setSecret(QStringLiteral("stock_wastage_") + kAtomicTenant, QStringLiteral("[{\"id\":\"WST-0001\"}]"));
}

// Runs fn once per row inserted into documents by the store's own connection.
void onEachDocumentInsert(VaultDatabase& db, void (*fn)(sqlite3_context*, int, sqlite3_value**))
{
    // The callback is a plain function pointer, so a lambda passed here cannot capture anything;
    // whatever it counts or records has to live in the globals below.
    onEachInsert(VaultDatabaseTestAccess::connection(db), "documents", fn);
}

// Shared by the insert callbacks of several tests in one process. A test that counts must set it
// back to zero before its restore, or "the first" and "the 500th" insert would be counted from an
// earlier test.
int gInserted = 0;
QStringList gSnapshotsAtFirstWrite;
QString gSnapshotDir;

// Child: restores the backup file into the store and reports when the first document is written.
int runRestoreChild(const QString& dataDir, const QString& backupPath)
{
    useThrowawayStretching();
    VaultDatabase db;
    QString error;
    if (!db.open(dataDir, &error)) {
        std::printf("OPENFAIL %s\n", qPrintable(error));
        return 2;
    }
    // Only the first insert speaks. The flush is needed because output to a pipe is buffered: a
    // child killed a moment later would take the word with it, and the parent could not tell that
    // writing had begun.
    onEachDocumentInsert(db, [](sqlite3_context*, int, sqlite3_value**) {
        if (++gInserted == 1) {
            std::printf("WRITING\n");
            std::fflush(stdout);
        }
    });
    const int count = BackupService::restoreBackupFile(db, backupPath, QString(), &error);
    // A restore that fails still ends with exit code 0; its result is the count and the error text
    // on the DONE line. Exit code 2 is kept for a store that did not open.
    std::printf("DONE %d %s\n", count, qPrintable(error));
    std::fflush(stdout);
    return 0;
}

} // namespace

// Most tests here follow one pattern: fill a store, take its digest, run a restore that must fail,
// and compare the digest again. The digest stands for the whole "nothing changed" claim, so it has
// to be taken after the seeding and before the restore.
class TstBackupAtomic : public QObject
{
    Q_OBJECT

private slots:
    // SQLite ties a connection to its file layer when it opens, so this has to run before the
    // first store is opened.
    void initTestCase() { FaultVfs::install(); }
    // Runs after each test, even one that a failed QVERIFY left early, so an armed fault cannot
    // reach the next test's store.
    void cleanup() { FaultVfs::disarm(); }

    void writeFailingAtThe500thDocumentChangesNothing()
    {
        StoreFixture f(kAtomicNow);
        QVERIFY(f.openAs(kAtomicTenant));
        QVERIFY(prepareHeldStore(f.whole()));
        const QByteArray backup = vaultSealed(f.whole(), largeBackup(50, 50, 1000));
        // With room for only 16 pages SQLite has to push changed pages to disk in the middle of
        // the transaction. With a roomy cache the writes could wait until the commit, and the
        // fault would not strike while documents are being inserted.
        sqlite3_exec(VaultDatabaseTestAccess::connection(f.whole()), "PRAGMA cache_size = 16;", nullptr, nullptr,
                     nullptr);
        gInserted = 0;
        // By the time the fault is armed 499 documents are already in, so there is real work to
        // roll back.
        onEachDocumentInsert(f.whole(), [](sqlite3_context*, int, sqlite3_value**) {
            if (++gInserted == 500)
                FaultVfs::arm(1, FaultVfs::Write, true); // the disk fails from here on
        });
        const QByteArray before = storeDigest(f.whole());
        QSignalSpy changed(&f.whole(), &VaultCore::dataChanged);
        QString error;
        QCOMPARE(BackupService::restoreEncryptedBackupBytes(f.whole(), backup, QString(), &error), -1);
        QVERIFY(FaultVfs::fired());
        // The disk has to work again before the digest and the reopening below, which need it.
        FaultVfs::disarm();
        // Only the start of the message is compared: the write that fails comes when a page is
        // pushed out, so the id of the document being stored at that moment is not fixed.
        QVERIFY2(error.startsWith(QLatin1String("Restore stopped; nothing was changed: documents, bd-")),
                 qPrintable(error));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(storeDigest(f.whole()), before);
        // The first digest is read through the connection that rolled back; opening the store
        // again shows that the files on disk hold the same state.
        QVERIFY(f.reopen());
        QCOMPARE(storeDigest(f.whole()), before);
        QCOMPARE(f->getSecret(QStringLiteral("stock_wastage_") + kAtomicTenant), QStringLiteral("[{\"id\":\"WST-0001\"}]"));
    }

    void processKilledWhileWritingChangesNothing()
    {
        TempStore t;
        {
            FixedClock clock(kAtomicNow);
            QVERIFY(t.open());
            TenantConfig config;
            config.id = kAtomicTenant;
            QVERIFY(t->saveTenantConfig(config));
            QVERIFY(prepareHeldStore(t.whole()));
        }
        const QString backupPath = t.root() + QStringLiteral("/large.bkp");
        {
            // The inner block closes the file, and so flushes it, before a child reads it. The
            // backup is sealed with this store's vault, and the child can read it without a
            // passphrase because it opens the same data folder.
            QFile file(backupPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(vaultSealed(t.whole(), largeBackup(2000, 4000, 14000)));
        }
        const QByteArray before = storeDigest(t.whole());
        // The parent lets go of the store so that the child opens it alone; the same happens at
        // the end of each round.
        t.closeAndDestroy();
        // The fixed seed gives the same four delays on each run, each from 10 to 399.
        QRandomGenerator rng(20261219);
        int killedWhileWriting = 0;
        for (int round = 0; round < 4; ++round) {
            QByteArray said;
            const ChildKill kill =
                killChildWhileWriting({"--child", t.dataDir(), backupPath}, int(rng.bounded(10, 400)), &said);
            QVERIFY2(kill != ChildKill::NeverWrote, said.constData());
            killedWhileWriting += kill == ChildKill::KilledWhileWriting ? 1 : 0;
            QVERIFY(t.open());
            // Opening the store after the kill lets SQLite roll back what the child left half
            // done. The digest must match whichever result the kill reported.
            QCOMPARE(storeDigest(t.whole()), before);
            t.closeAndDestroy();
        }
        // Without at least one child caught while writing, the equal digests would prove nothing.
        QVERIFY(killedWhileWriting > 0);
    }

    void recoveryPointComesBeforeTheFirstWrite()
    {
        StoreFixture f(kAtomicNow);
        QVERIFY(f.openAs(kAtomicTenant));
        QVERIFY(prepareHeldStore(f.whole()));
        const QStringList before = snapshotState(f.dataDir());
        gInserted = 0;
        gSnapshotsAtFirstWrite.clear();
        gSnapshotDir = f.dataDir();
        // The folder is looked at from inside the first insert, the earliest moment at which a
        // document is written. What it holds then must have been made before.
        onEachDocumentInsert(f.whole(), [](sqlite3_context*, int, sqlite3_value**) {
            if (++gInserted == 1)
                gSnapshotsAtFirstWrite = snapshotState(gSnapshotDir);
        });
        QString error;
        QVERIFY2(BackupService::restoreEncryptedBackupBytes(f.whole(), vaultSealed(f.whole(), largeBackup(1, 1, 3)),
                                                            QString(), &error)
                     > 0,
                 qPrintable(error));
        // A folder that had been emptied would also differ from the earlier state, so it is
        // checked first that something is there.
        QVERIFY(!gSnapshotsAtFirstWrite.isEmpty());
        QVERIFY(gSnapshotsAtFirstWrite != before);
        QVERIFY(snapshotState(f.dataDir()) != gSnapshotsAtFirstWrite); // and the closing one after the commit
    }

    void noRecoveryPointNoRestore()
    {
        StoreFixture f(kAtomicNow);
        QVERIFY(f.openAs(kAtomicTenant));
        QVERIFY(prepareHeldStore(f.whole()));
        const QByteArray backup = vaultSealed(f.whole(), largeBackup(3, 3, 3));
        // The snapshot folder can be neither made nor written: a file stands in its place.
        const QString snapshots = f.dataDir() + QStringLiteral("/snapshots");
        // The folder has to go first, because a file cannot be created under the name of an
        // existing folder.
        QVERIFY(QDir(snapshots).removeRecursively());
        QFile blocker(snapshots);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QByteArray before = storeDigest(f.whole());
        QSignalSpy changed(&f.whole(), &VaultCore::dataChanged);
        QString error;
        QCOMPARE(BackupService::restoreEncryptedBackupBytes(f.whole(), backup, QString(), &error), -1);
        QCOMPARE(error, QStringLiteral("A recovery point could not be made; nothing was restored."));
        QCOMPARE(storeDigest(f.whole()), before);
        QCOMPARE(changed.count(), 0);
    }

    void twentyThousandRecordsAnnouncedOnceAfterTheCommit()
    {
        StoreFixture f(kAtomicNow);
        QVERIFY(f.openAs(kAtomicTenant));
        const QByteArray backup = vaultSealed(f.whole(), largeBackup(5000, 5000, 10000));
        QSignalSpy changed(&f.whole(), &VaultCore::dataChanged);
        QSignalSpy permissions(&f.whole(), &VaultCore::permissionsChanged);
        QSignalSpy committed(&f.whole(), &VaultCore::vaultCommitted);
        qsizetype documentsSeen = -1;
        // Starts at -1 so that a signal never sent differs from one sent while no document could
        // be read. The slot reads the store while the signal is being delivered, so it sees what
        // any other listener would see.
        connect(&f.whole(), &VaultCore::dataChanged, this,
                [&] { documentsSeen = f->getDocuments(kAtomicTenant, QString()).size(); });
        QString error;
        // 5000 categories, 5000 customers and 10000 documents make 20000; the two family texts in
        // the backup are not part of the count.
        QCOMPARE(BackupService::restoreEncryptedBackupBytes(f.whole(), backup, QString(), &error), 20000);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(documentsSeen, qsizetype(10000)); // sent once the records were there to read
        QCOMPARE(permissions.count(), 0);
        QCOMPARE(committed.count(), 1);
        QCOMPARE(committed.at(0).at(0).toString(), QStringLiteral("Backup restored"));
        // Restored records are not queued for sending as if they had been edited here.
        QCOMPARE(f->pendingOutboxCount(kAtomicTenant), 0);
    }
};

static int runAtomicArea(int argc, char** argv)
{
    // The kill test starts this same program again with --child, the data folder and the backup
    // path. That has to be caught before QTest reads the arguments, which is why this area
    // registers a function of its own. Two values follow the flag, hence at least four arguments.
    if (argc >= 4 && qstrcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        return runRestoreChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    TstBackupAtomic tc;
    return QTest::qExec(&tc, argc, argv);
}

ZUVENIKA_TEST_REGISTER(runAtomicArea)
#include "tst_backupatomic.moc"
