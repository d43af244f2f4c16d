// Backups as files: one written to a named path through a part file, the automatic backups of the
// safe folder with their names and retention, and the vault proof of the cloud backup requests.
#include "TestRegistry.h"
#include "StoreFixture.h"

#include "core/Clock.h"
#include "services/backup/BackupService.h"
#include "services/printing/PdfFileWriter.h"
#include "store/VaultCore.h"
#include "store/customers/Customer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

#include <utility>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika {
class PdfFileWriterTestAccess
{
public:
    using Writer = qint64 (*)(QFile&, const QByteArray&);
    static Writer swap(Writer w) { return std::exchange(PdfFileWriter::writeBytes, w); }
};
} // namespace zuvenika

namespace {

// Given in local time and then converted, so that the names of the automatic backups read
// 2025-03-14_183012 in whatever time zone the test runs.
const QDateTime kFilesNow = QDateTime(QDate(2025, 3, 14), QTime(18, 30, 12), Qt::LocalTime).toUTC();
const QString kFilesTenant = QStringLiteral("tenant-files");
const QString kFilesPassword = QStringLiteral("s3cret pass");
// The proof expected for kFilesPassword with the e-mail of the first row of vaultProof_data.
// failedWriteLeavesTheSettings also uses it, to see that it does not turn up in an error text.
const QString kFilesProof = QStringLiteral("6ce053cf4251b7316e2bdc0ae6037df55e50c3e0670eefda5964b167b64e85b1");

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, so a comparison with known contents also fails
    // when the file is missing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because QVERIFY leaves with a bare return. A failure here marks the test as failed
// but ends only this helper.
void putFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

void touch(const QString& path, const QDateTime& when)
{
    putFile(path, "older backup");
    // The time is set on a second opening, after the contents are written and closed, because a
    // later write would stamp the file anew. ReadWrite does not cut the file, so the contents
    // stay.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}

QStringList filesIn(const QString& folder)
{
    // Folders are left out, so a folder placed as an obstacle does not appear, while a forgotten
    // part file does.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

bool seedCustomer(VaultCore& db)
{
    Customer c;
    c.id = QStringLiteral("cust-files-1");
    c.tenant_id = kFilesTenant;
    c.name = QStringLiteral("Wanjiru Kamau");
    c.phone = QStringLiteral("+254700000001");
    return db.upsertCustomer(c, false);
}

// Every message the program logs while it lives.
class LogCapture
{
public:
    // Qt returns the handler it replaces; it is kept and put back by the destructor, so the
    // capture ends with the scope. Until then messages are stored and not passed on.
    LogCapture() { previous = qInstallMessageHandler(&LogCapture::handle); }
    ~LogCapture() { qInstallMessageHandler(previous); }
    // The list is static because Qt's handler is a plain function without an object. It is not
    // emptied between captures, so a later test also looks through the lines of earlier ones.
    static QStringList& lines()
    {
        static QStringList all;
        return all;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) { lines() << message; }
    QtMessageHandler previous = nullptr;
};

} // namespace

// Three promises run through these tests: the target path holds either the old file or a complete
// new one, no part file stays behind, and the settings that name the last backup change only after
// a successful write. Folder listings are compared whole, so any stray file counts as a failure.
class TstBackupFiles : public QObject
{
    Q_OBJECT

private slots:
    void exportCreatesTheFolderAndRestores()
    {
        StoreFixture f(kFilesNow);
        QVERIFY(f.openAs(kFilesTenant));
        QVERIFY(seedCustomer(f.store()));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("not/yet/there/shop.bkp"));
        QString error = QStringLiteral("untouched");
        QVERIFY(BackupService::exportBackupFile(f.store(), path, kFilesPassword, &error));
        QCOMPARE(error, QStringLiteral("untouched"));
        // 'P' marks a backup sealed with a passphrase and 'V' one sealed by the store's vault,
        // which is the form an empty passphrase gives.
        QVERIFY(fileBytes(path).startsWith("ZSBKP01P"));
        QCOMPARE(filesIn(QFileInfo(path).absolutePath()), QStringList{QStringLiteral("shop.bkp")});

        // A second store with a vault of its own: the passphrase alone must be enough to read the
        // file there.
        StoreFixture fresh(kFilesNow);
        QVERIFY(fresh.openAs(kFilesTenant));
        QVERIFY(BackupService::restoreBackupFile(fresh.store(), path, kFilesPassword, &error) > 0);
        const QList<Customer> customers = fresh->getCustomers(kFilesTenant);
        QCOMPARE(customers.size(), 1);
        QCOMPARE(customers.first().name, QStringLiteral("Wanjiru Kamau"));
    }

    void exportReplacesAnExistingTarget()
    {
        StoreFixture f(kFilesNow);
        QVERIFY(f.openAs(kFilesTenant));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shop.bkp"));
        putFile(path, "an older backup");
        QVERIFY(BackupService::exportBackupFile(f.store(), path, QString(), nullptr));
        QVERIFY(fileBytes(path).startsWith("ZSBKP01V"));
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("shop.bkp")}); // no ".tmp" left
    }

    void shortWriteKeepsTheOldTarget()
    {
        StoreFixture f(kFilesNow);
        QVERIFY(f.openAs(kFilesTenant));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shop.bkp"));
        putFile(path, "an older backup");
        // Writes half of the bytes and reports that smaller number, as a disk that runs full
        // would. The service can notice it only by comparing the count with the size it asked for.
        const auto previous = PdfFileWriterTestAccess::swap(
            [](QFile& part, const QByteArray& bytes) { return part.write(bytes.left(bytes.size() / 2)); });
        QString error;
        const bool written = BackupService::exportBackupFile(f.store(), path, QString(), &error);
        PdfFileWriterTestAccess::swap(previous);
        QVERIFY(!written);
        QCOMPARE(error, QStringLiteral("Disk write failed while saving encrypted backup: ") + path);
        // The old backup survives because the new bytes go to shop.bkp.tmp first and take the
        // place of the target only when complete.
        QCOMPARE(fileBytes(path), QByteArray("an older backup"));
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("shop.bkp")});
    }

    void fileFailures_data()
    {
        QTest::addColumn<QString>("blocker"); // a folder made where the program needs a file
        QTest::addColumn<QString>("text");
        QTest::newRow("part file cannot be opened") << "shop.bkp.tmp" << "Cannot open destination file for writing: ";
        QTest::newRow("target cannot be replaced") << "shop.bkp" << "Failed to finalize backup file: ";
    }
    void fileFailures()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, text);
        StoreFixture f(kFilesNow);
        QVERIFY(f.openAs(kFilesTenant));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shop.bkp"));
        // The folder gets a child so that it is not empty; an empty one might simply be removed or
        // replaced, and the failure would not happen.
        QVERIFY(QDir(dir.path()).mkpath(blocker + QStringLiteral("/inside")));
        QString error;
        QVERIFY(!BackupService::exportBackupFile(f.store(), path, QString(), &error));
        QCOMPARE(error, text + path);
        // In the second case the part file was written in full before the replacement failed, so
        // the empty list shows that it was cleared away.
        QCOMPARE(filesIn(dir.path()), QStringList());
    }

    void safeFolderNames_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("name");
        // The trigger ends the name. An empty one becomes "auto"; the space, slash and dot of "a
        // b/c.d" turn into underscores, while the hyphen of Z-0001 stays.
        QTest::newRow("scheduled") << "scheduled" << "ZuvenikaRovez_AutoBackup_2025-03-14_183012_scheduled.bkp";
        QTest::newRow("none") << "" << "ZuvenikaRovez_AutoBackup_2025-03-14_183012_auto.bkp";
        QTest::newRow("space, slash, dot") << "a b/c.d" << "ZuvenikaRovez_AutoBackup_2025-03-14_183012_a_b_c_d.bkp";
        QTest::newRow("z report") << "zreport_Z-0001" << "ZuvenikaRovez_AutoBackup_2025-03-14_183012_zreport_Z-0001.bkp";
    }
    void safeFolderNames()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, name);
        StoreFixture f(kFilesNow);
        QVERIFY(f.openAs(kFilesTenant));
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("safe folder"));
        // The stored folder has spaces around it that must be trimmed, and one inside that must
        // stay. It does not exist yet, so the backup has to create it.
        QVERIFY(f->setSecret(QStringLiteral("backup_safe_dir"), QStringLiteral("  ") + folder + QStringLiteral(" ")));
        QString written;
        QString error;
        QVERIFY2(BackupService::runSafeDirectoryBackup(f.store(), trigger, &written, &error), qPrintable(error));
        QCOMPARE(written, QDir(folder).filePath(name));
        QCOMPARE(filesIn(folder), QStringList{name});
        QCOMPARE(f->getSecret(QStringLiteral("backup_last_local_path"), QString()), written);
        // The moment is stored as whole seconds since the epoch and comes from the program's
        // clock, which the fixture holds at kFilesNow.
        QCOMPARE(f->getSecret(QStringLiteral("backup_last_local_epoch"), QString()),
                 QString::number(kFilesNow.toSecsSinceEpoch()));
    }

    void retention_data()
    {
        QTest::addColumn<QString>("stored"); // backup_local_retention; "-" for none
        QTest::addColumn<int>("older");      // automatic backups in the folder before
        QTest::addColumn<int>("kept");
        // The number kept includes the backup just made and does not go below 3: 0, 2, -5 and a
        // text that is no number all give 3. Without a setting it is 30, so 30 older files and the
        // new one make 31 and a single file goes.
        QTest::newRow("0") << "0" << 5 << 3;
        QTest::newRow("2") << "2" << 5 << 3;
        QTest::newRow("-5") << "-5" << 5 << 3;
        QTest::newRow("abc") << "abc" << 5 << 3;
        QTest::newRow("3") << "3" << 5 << 3;
        QTest::newRow("4") << "4" << 5 << 4;
        QTest::newRow("default, the 31st") << "-" << 30 << 30;
    }
    void retention()
    {
        QFETCH(QString, stored);
        QFETCH(int, older);
        QFETCH(int, kept);
        StoreFixture f(kFilesNow);
        QVERIFY(f.openAs(kFilesTenant));
        QTemporaryDir dir;
        QVERIFY(f->setSecret(QStringLiteral("backup_safe_dir"), dir.path()));
        if (stored != QLatin1String("-"))
            QVERIFY(f->setSecret(QStringLiteral("backup_local_retention"), stored));
        // Names run against the times: the name that sorts first is the newest file, so a pass
        // that went by name would delete the wrong ones. One name differs in case only.
        const QDateTime base = QDateTime::currentDateTimeUtc().addDays(-10);
        QStringList newestFirst;
        // File number i is i hours older than the first: 2020-01-01 is the newest and 2020-01-05
        // the oldest of five. The times start from the real clock, because the new backup gets its
        // file time from the system and not from the fixed clock.
        for (int i = 0; i < older; ++i) {
            QString name = QStringLiteral("ZuvenikaRovez_AutoBackup_2020-01-%1_000000_manual.bkp")
                               .arg(i + 1, 2, 10, QLatin1Char('0'));
            // The second newest has a lower-case name and must still count as an automatic backup.
            // If it were passed over, it would take no place among those kept and one file too
            // many would remain.
            if (i == 1)
                name = name.toLower();
            touch(dir.filePath(name), base.addSecs(-3600 * i));
            newestFirst << name;
        }
        // Never part of the set: the page's own exports and a part file.
        touch(dir.filePath(QStringLiteral("ZuvenikaRovez_Backup_2019-01-01.bkp")), base.addYears(-3));
        touch(dir.filePath(QStringLiteral("ZuvenikaRovez_AutoBackup_2019-01-01_000000_manual.bkp.tmp")),
              base.addYears(-3));
        QString written;
        QVERIFY(BackupService::runSafeDirectoryBackup(f.store(), QStringLiteral("manual"), &written, nullptr));

        // The new backup takes one place, so kept - 1 of the older ones survive: with 3 kept, the
        // files i = 0 and i = 1 stay and the rest go.
        QStringList expected = newestFirst.mid(0, kept - 1);
        expected << QFileInfo(written).fileName() << QStringLiteral("ZuvenikaRovez_Backup_2019-01-01.bkp")
                 << QStringLiteral("ZuvenikaRovez_AutoBackup_2019-01-01_000000_manual.bkp.tmp");
        // Sorted to match filesIn; both sort by case, which puts the lower-case name after the
        // others.
        expected.sort();
        QCOMPARE(filesIn(dir.path()), expected);
    }

    void retentionKeepsTheNewFileWhenOthersLookNewer()
    {
        // A clock set back: every other backup carries a later time than the one just written.
        StoreFixture f(kFilesNow);
        QVERIFY(f.openAs(kFilesTenant));
        QTemporaryDir dir;
        QVERIFY(f->setSecret(QStringLiteral("backup_safe_dir"), dir.path()));
        QVERIFY(f->setSecret(QStringLiteral("backup_local_retention"), QStringLiteral("3")));
        const QDateTime later = QDateTime::currentDateTimeUtc().addDays(30);
        // The four files are a minute apart, 2030-01-04 being the latest. By time alone the new
        // backup would be the oldest of five and the first to be deleted. It must hold one of the
        // three places, which leaves the other two to 04 and 03.
        for (int i = 0; i < 4; ++i)
            touch(dir.filePath(QStringLiteral("ZuvenikaRovez_AutoBackup_2030-01-0%1_000000_manual.bkp").arg(i + 1)),
                  later.addSecs(60 * i));
        QString written;
        QVERIFY(BackupService::runSafeDirectoryBackup(f.store(), QStringLiteral("scheduled"), &written, nullptr));
        QCOMPARE(filesIn(dir.path()),
                 (QStringList{QStringLiteral("ZuvenikaRovez_AutoBackup_2025-03-14_183012_scheduled.bkp"),
                              QStringLiteral("ZuvenikaRovez_AutoBackup_2030-01-03_000000_manual.bkp"),
                              QStringLiteral("ZuvenikaRovez_AutoBackup_2030-01-04_000000_manual.bkp")}));
        // The recorded path must name a file that is still there after the clearing.
        QCOMPARE(f->getSecret(QStringLiteral("backup_last_local_path"), QString()), written);
    }

    void safeFolderFailures_data()
    {
        QTest::addColumn<QString>("folder"); // "@" stands for the test's folder
        QTest::addColumn<QString>("text");
        QTest::newRow("spaces") << "   " << "No Safe PC Backup Folder has been selected yet.";
        // A folder cannot be made below something that is a plain file, so creating it fails on
        // any platform.
        QTest::newRow("under a file") << "@/a-file/backups" << "Cannot create or access Safe Backup Folder: @/a-file/backups";
    }
    void safeFolderFailures()
    {
        QFETCH(QString, folder);
        QFETCH(QString, text);
        StoreFixture f(kFilesNow);
        QVERIFY(f.openAs(kFilesTenant));
        QTemporaryDir dir;
        putFile(dir.filePath(QStringLiteral("a-file")), "not a folder");
        // The rows are written before the temporary folder exists, so its path is filled in here,
        // in the setting and in the expected message alike.
        folder.replace(QLatin1Char('@'), dir.path());
        text.replace(QLatin1Char('@'), dir.path());
        QVERIFY(f->setSecret(QStringLiteral("backup_safe_dir"), folder));
        QVERIFY(f->setSecret(QStringLiteral("backup_passphrase"), kFilesPassword));
        QString written = QStringLiteral("untouched");
        QString error;
        LogCapture log;
        QVERIFY(!BackupService::runSafeDirectoryBackup(f.store(), QStringLiteral("manual"), &written, &error));
        QCOMPARE(error, text);
        QCOMPARE(written, QStringLiteral("untouched"));
        // "none" is the fallback returned when the setting is absent, so this tells a setting
        // never written from one written empty.
        QCOMPARE(f->getSecret(QStringLiteral("backup_last_local_epoch"), QStringLiteral("none")), QStringLiteral("none"));
        QCOMPARE(f->getSecret(QStringLiteral("backup_last_local_path"), QStringLiteral("none")), QStringLiteral("none"));
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("a-file")});
        // The passphrase is stored for this run, so a log line that printed the settings in use
        // would be caught here.
        for (const QString& line : LogCapture::lines())
            QVERIFY2(!line.contains(kFilesPassword), qPrintable(line));
    }

    void failedWriteLeavesTheSettings()
    {
        StoreFixture f(kFilesNow);
        QVERIFY(f.openAs(kFilesTenant));
        QTemporaryDir dir;
        QVERIFY(f->setSecret(QStringLiteral("backup_safe_dir"), dir.path()));
        QVERIFY(f->setSecret(QStringLiteral("backup_passphrase"), kFilesPassword));
        touch(dir.filePath(QStringLiteral("ZuvenikaRovez_AutoBackup_2020-01-01_000000_manual.bkp")),
              QDateTime::currentDateTimeUtc().addDays(-400));
        QVERIFY(f->setSecret(QStringLiteral("backup_local_retention"), QStringLiteral("3")));
        // Reports zero bytes written, the plainest failed write; shortWriteKeepsTheOldTarget
        // covers the partial one.
        const auto previous = PdfFileWriterTestAccess::swap([](QFile&, const QByteArray&) { return qint64(0); });
        QString error;
        LogCapture log;
        const bool made = BackupService::runSafeDirectoryBackup(f.store(), QStringLiteral("manual"), nullptr, &error);
        PdfFileWriterTestAccess::swap(previous);
        QVERIFY(!made);
        QVERIFY(error.startsWith(QStringLiteral("Disk write failed while saving encrypted backup: ")));
        QVERIFY(!error.contains(kFilesPassword) && !error.contains(kFilesProof));
        for (const QString& line : LogCapture::lines())
            QVERIFY2(!line.contains(kFilesPassword), qPrintable(line));
        // The old automatic backup is still there and no part file is: a run that made nothing
        // must not thin out the folder either.
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("ZuvenikaRovez_AutoBackup_2020-01-01_000000_manual.bkp")});
        QCOMPARE(f->getSecret(QStringLiteral("backup_last_local_epoch"), QStringLiteral("none")), QStringLiteral("none"));
    }

    void vaultProof_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("proof"); // "other": 64 hex digits, not kFilesProof
        QTest::newRow("known digest") << "owner@shop.co.ke" << kFilesPassword << kFilesProof;
        // The e-mail is trimmed and its case ignored before the proof is computed, so this row
        // must give the same digest as the one above.
        QTest::newRow("e-mail in another case, with spaces") << "  Owner@SHOP.co.ke " << kFilesPassword << kFilesProof;
        // A password of nothing but spaces counts as no password and gives an empty proof.
        // Otherwise its spaces matter: the row with one leading space must give a different
        // digest. An empty e-mail, in contrast, still gives a proof.
        QTest::newRow("password of spaces") << "owner@shop.co.ke" << "   " << "";
        QTest::newRow("empty password") << "owner@shop.co.ke" << "" << "";
        QTest::newRow("leading space in the password") << "owner@shop.co.ke" << " " + kFilesPassword << "other";
        QTest::newRow("empty e-mail") << "" << kFilesPassword
                                      << "c24b8289ee49b65a4b35fa776b7f9bcb30bf2a8feec07dada08005cf838aa568";
    }
    void vaultProof()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, proof);
        const QString got = BackupService::computeVaultProof(email, password);
        // For "other" the exact digest is not written down; it is enough that the result has the
        // form of a proof, 64 lower-case hex digits, and is not the one for the password without
        // the space.
        if (proof == QLatin1String("other")) {
            QCOMPARE(got.size(), 64);
            QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(got).hasMatch());
            QVERIFY(got != kFilesProof);
        } else {
            QCOMPARE(got, proof);
        }
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBackupFiles)
#include "tst_backupfiles.moc"
