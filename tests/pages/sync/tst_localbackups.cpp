// The safe folder and the backup password of the cloud and backups page: who may choose the
// folder, set the password, back up now, save a backup file and restore one (and the refusal each
// shows), the daily schedule a first folder switches on, the password typed twice, a failed
// backup now, opening the folder, the two check boxes' settings; and the automatic backups over
// a clock the test moves: the five-minute check (the schedule and the daily upload) and the
// backups after a Z report and on exit.
#include "TestRegistry.h"
#include "CloudPageFixture.h"
#include "ModalDriver.h"
#include "RecordingUrlHandler.h"
#include "ToastReader.h"

#include "core/Clock.h"
#include "pages/sync/RestoreBackupQuestion.h"

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reply = LoopbackHttpServer::Reply;

// Answers the next masked prompts with these entries in turn ("\x1b" cancels); their labels and
// first texts are noted.
void answerPasswordPrompts(QObject* context, QStringList entries, QStringList* seen)
{
    // The chain of prompts ends here: each answered prompt calls this function again with one
    // entry fewer, and an empty list arms nothing.
    if (entries.isEmpty())
        return;
    // The entries are captured by value and the lambda is mutable, so takeFirst shortens its own
    // copy. The list behind seen is written to later, while the page's call runs, so it has to
    // outlive that call.
    whenModalShowsWithin<QInputDialog>(context, [context, entries, seen](QInputDialog* d) mutable {
        *seen << d->labelText().section(u'\n', 0, 0) << d->textValue();
        const QString entry = entries.takeFirst();
        // The next answer is armed before this prompt is closed, because closing it lets the page
        // go straight on to its second prompt, which would otherwise wait with nobody to answer
        // it.
        answerPasswordPrompts(context, entries, seen);
        if (entry == QLatin1String("\x1b"))
            d->reject();
        else {
            d->setTextValue(entry);
            d->accept();
        }
    });
}

QStringList autoBackups(const QString& folder)
{
    // A folder that does not exist gives an empty list, so this can be called before the first
    // backup has made the folder. Files with other names, such as a saved copy, are not counted.
    return QDir(folder).entryList({QStringLiteral("ZuvenikaRovez_AutoBackup_*.bkp")}, QDir::Files);
}

// The fixture's moment, moved by seconds.
QDateTime at(qint64 seconds)
{
    // The seconds are added after the change to UTC, so a step is exact elapsed time whatever the
    // daylight-saving rules of the computer's zone.
    return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime).toUTC().addSecs(seconds);
}

QString epoch(qint64 seconds)
{
    // Whole seconds since 1970 as decimal text, the form in which the tests write and compare the
    // two backup_last_*_epoch settings.
    return QString::number(at(seconds).toSecsSinceEpoch());
}

// Uploads that reached the stand-in, by trigger. The page sends an upload within the call that
// asks for it, so once none runs every one begun has been answered and so recorded; a short quiet
// span after that would catch one started late.
QStringList uploadTriggers(CloudPageFixture& f)
{
    QStringList triggers;
    // After ten seconds the wait gives up and returns a text that no expected list holds, so the
    // caller's comparison fails and shows the reason instead of a wrong count.
    if (!QTest::qWaitFor([&] { return !f.a().uploadRunning(); }, 10000))
        return {QStringLiteral("an upload still running")};
    QTest::qWait(50);
    for (const LoopbackHttpServer::Request& r : f.cloud.requestsTo(CloudBackupStandIn::kUpload))
        triggers << r.json().value("trigger").toString();
    return triggers;
}

} // namespace

// Each test opens its own fixture, puts settings straight into its store, calls the page's methods
// directly and then reads back the store, the folder, the toasts and the recorded requests.
// Dialogs are answered by handlers armed before the call, since a modal dialog holds the call
// until it is closed. Where "-" is passed as the fallback of getSecret, it tells a setting that
// was never stored from one stored empty.
class TstLocalBackups : public QObject
{
    Q_OBJECT

private slots:
    // Each row is one operation at one access level, with the toasts it must show as a flat list
    // of title, detail, title, detail. "@" stands for the chosen folder and "#" for the path of
    // the automatic backup; rights() puts the real values in, as they are known only at run time.
    void rights_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("folderSet");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<int>("files"); // backups in the folder afterwards
        const QStringList folderRefused{"View-only access", "Only administrators can change the automated backup folder."};
        const QStringList passwordRefused{"View-only access", "Only administrators can set the backup password."};
        const QStringList exportRefused{"Access restricted", "Backup export is locked for your current role."};
        // Levels 0 and 1 are refused alike here: choosing the folder and setting the password both
        // need level 2.
        for (int level : {0, 1}) {
            QTest::addRow("choose folder, %d", level) << "choose" << level << false << folderRefused << 0;
            QTest::addRow("password, %d", level) << "password" << level << true << passwordRefused << 0;
        }
        QTest::newRow("choose folder, 2") << "choose" << 2 << false << QStringList{"Safe Backup Folder Set", "@"} << 0;
        QTest::newRow("password, 2") << "password" << 2 << true
                                     << QStringList{"Portable Backup Password Saved",
                                                    "All automated local & cloud backups are now portable across any PC "
                                                    "or phone."}
                                     << 0;
        QTest::newRow("backup now, 0") << "now" << 0 << true << exportRefused << 0;
        // With no folder set the refusal is still the export one, so the right to back up is
        // checked before the folder is looked at.
        QTest::newRow("backup now, no folder, 0") << "now" << 0 << false << exportRefused << 0;
        QTest::newRow("backup now, 1") << "now" << 1 << true << QStringList{"Encrypted Safe-Folder Backup Saved", "#"} << 1;
        // Level 1 may back up but may not choose a folder, so with none set the call ends in the
        // folder refusal and writes nothing.
        QTest::newRow("backup now, no folder, 1") << "now" << 1 << false << folderRefused << 0;
        QTest::newRow("backup now, 2") << "now" << 2 << true << QStringList{"Encrypted Safe-Folder Backup Saved", "#"} << 1;
        // Level 2 is led through the chooser and the backup then goes on within the same call,
        // which gives two toasts and one file.
        QTest::newRow("backup now, no folder, 2") << "now" << 2 << false
                                                 << QStringList{"Safe Backup Folder Set", "@",
                                                                "Encrypted Safe-Folder Backup Saved", "#"}
                                                 << 1;
        // A saved file counts among the files; "$" is its path, "%" the restored count's detail.
        const QStringList restoreRefused{"View-only access", "Your current role cannot restore backup files."};
        QTest::newRow("save file, 0") << "save" << 0 << true << exportRefused << 0;
        QTest::newRow("save file, 1") << "save" << 1 << true << QStringList{"Encrypted backup saved", "$"} << 1;
        QTest::newRow("save file, 2") << "save" << 2 << true << QStringList{"Encrypted backup saved", "$"} << 1;
        QTest::newRow("restore file, 0") << "restore" << 0 << true << restoreRefused << 0;
        QTest::newRow("restore file, 1") << "restore" << 1 << true << restoreRefused << 0;
        // Zero files, because the file being restored has neither the automatic backup's name nor
        // the saved copy's, and restoring writes neither of those.
        QTest::newRow("restore file, 2") << "restore" << 2 << true << QStringList{"Backup restored", "%"} << 0;
    }
    // Runs one operation with every dialog already answered, then compares the toasts, the files
    // written, the number of times the chooser opened and the stored password.
    void rights()
    {
        QFETCH(QString, operation);
        QFETCH(int, level);
        QFETCH(bool, folderSet);
        QFETCH(QStringList, toast);
        QFETCH(int, files);
        QTemporaryDir dir;
        // Only the path is made here, not the folder itself, so the "backup now" rows also show
        // that the backup creates a missing folder.
        const QString folder = dir.filePath(QStringLiteral("Backups"));
        CloudPageFixture f;
        QVERIFY(f.open());
        if (folderSet)
            QVERIFY(f.store().setSecret(QStringLiteral("backup_safe_dir"), folder));
        // The operator gets the level under test on sync.backups. The setup around it writes to
        // the store directly and so does not go through the page's checks.
        QVERIFY(ShopOperators::operateAs(f.store(), CloudPageFixture::kTenant,
                                         {{QStringLiteral("sync.backups"), AccessLevel(level)}}));
        SyncVaultPageTestAccess& a = f.a();
        // Counts how often the chooser was asked for, which shows that a refusal comes before the
        // dialog and not after it.
        int chooserOpened = 0;
        a.answerFolderDialog(folder, &chooserOpened);
        const QString saved = dir.filePath(QStringLiteral("Saved copy.bkp"));
        a.answerSaveDialog(saved);
        // The file to restore: a backup of this very shop, sealed with this computer's key.
        const QString toRestore = dir.filePath(QStringLiteral("To restore.bkp"));
        QByteArray ownBackup;
        QString error;
        QVERIFY(BackupService::buildEncryptedBackupBytes(f.store(), QString(), &ownBackup, &error));
        QFile restoreFile(toRestore);
        // The byte count is compared too, so a short write fails here and not later as a puzzling
        // restore error.
        QVERIFY(restoreFile.open(QIODevice::WriteOnly) && restoreFile.write(ownBackup) == ownBackup.size());
        restoreFile.close();
        a.answerOpenDialog(toRestore);
        QObject watch;
        QStringList prompts;
        // The handlers are armed for every row, whatever its operation; rows that open no such
        // dialog leave them unused. The password is given twice because a new one has to be typed
        // again.
        answerPasswordPrompts(&watch, {QStringLiteral("kifaru-7"), QStringLiteral("kifaru-7")}, &prompts);
        whenModalShowsWithin<RestoreBackupQuestion>(&watch, [](RestoreBackupQuestion* q) { q->restoreButton()->click(); });
        // Toasts left from the setup would otherwise stand in front of the ones compared below.
        clearToastsOn(&f.page());
        if (operation == QLatin1String("choose"))
            f.page().chooseSafeBackupFolder();
        else if (operation == QLatin1String("password"))
            f.page().configureBackupPassphrase();
        else if (operation == QLatin1String("save"))
            f.page().exportEncryptedBackup();
        else if (operation == QLatin1String("restore"))
            f.page().restoreEncryptedBackup();
        else
            f.page().backupToSafeFolderNow();
        QStringList shown = toastTextsOn(&f.page());
        // The placeholders are replaced in the expected list itself. One whose condition fails
        // stays as it is, so the comparison below fails on it: "#" remains when no backup was
        // written.
        for (QString& t : toast) {
            if (t == QLatin1String("@"))
                t = folder;
            if (t == QLatin1String("#") && !autoBackups(folder).isEmpty())
                t = QDir(folder).absoluteFilePath(autoBackups(folder).first());
            if (t == QLatin1String("$"))
                t = saved;
            // The number of records depends on the fixture, so only its form is checked. "Restored
            // 12 records successfully." is accepted, while a count of 0 does not match and leaves
            // "%" in place. value(1) gives an empty text when there is no detail, where at(1)
            // would be out of range.
            if (t == QLatin1String("%")
                && QRegularExpression(QStringLiteral("^Restored [1-9][0-9]* records successfully\\.$"))
                       .match(shown.value(1))
                       .hasMatch())
                t = shown.value(1);
        }
        QCOMPARE(shown, toast);
        // The two refusal titles must be shown as warnings and the successes must not.
        QCOMPARE(newestToastIsWarningOn(&f.page()), toast.first() == QLatin1String("View-only access")
                                                       || toast.first() == QLatin1String("Access restricted"));
        // The saved copy is counted apart, as it lies outside the backup folder and under another
        // name.
        QCOMPARE(autoBackups(folder).size() + (QFile::exists(saved) ? 1 : 0), files);
        const bool refused = newestToastIsWarningOn(&f.page());
        // The chooser opens once when it is asked for outright or when no folder is set, unless
        // the operation is refused. For example, "backup now, no folder" gives 1 at level 2 but 0
        // at level 1, where the refusal comes first.
        QCOMPARE(chooserOpened, (operation == QLatin1String("choose") || !folderSet) && !refused ? 1 : 0);
        if (operation == QLatin1String("password"))
            QCOMPARE(f.store().getSecret(QStringLiteral("backup_passphrase"), QString()),
                     refused ? QString() : QStringLiteral("kifaru-7"));
        // The end of the file name carries what caused the backup; a backup asked for by hand ends
        // in "manual".
        if (files == 1 && operation == QLatin1String("now"))
            QVERIFY(autoBackups(folder).first().endsWith(QStringLiteral("_manual.bkp")));
    }

    // A first folder brings in the daily schedule of 86400 seconds only where no usable interval
    // is stored; an interval already chosen is kept.
    void firstFolderSwitchesOnTheDailySchedule_data()
    {
        QTest::addColumn<QString>("stored"); // "-" for none
        QTest::addColumn<QString>("after");
        QTest::newRow("none") << "-" << "86400";
        QTest::newRow("0") << "0" << "86400";
        QTest::newRow("not a number") << "often" << "86400";
        // Cut down to 32 bits this would be 2704 (4294970000 - 4294967296), which looks like a
        // valid interval. It must count as unreadable and be replaced.
        QTest::newRow("beyond 32 bits") << "4294970000" << "86400";
        QTest::newRow("3600") << "3600" << "3600";
        QTest::newRow("7200") << "7200" << "7200";
    }
    void firstFolderSwitchesOnTheDailySchedule()
    {
        QFETCH(QString, stored);
        QFETCH(QString, after);
        QTemporaryDir dir;
        CloudPageFixture f;
        QVERIFY(f.open());
        if (stored != QLatin1String("-"))
            QVERIFY(f.store().setSecret(QStringLiteral("backup_schedule_seconds"), stored));
        SyncVaultPageTestAccess& a = f.a();
        a.answerFolderDialog(dir.path());
        f.page().chooseSafeBackupFolder();
        QCOMPARE(f.store().getSecret(QStringLiteral("backup_safe_dir"), QString()), dir.path());
        // Choosing the folder writes the schedule as well, in the same call, so a shop that only
        // picks a folder already has daily backups.
        QCOMPARE(f.store().getSecret(QStringLiteral("backup_schedule_seconds"), QString()), after);
        QCOMPARE(a.folderLine()->text(), dir.path()); // the page shows it at once
        // A cancelled chooser changes nothing.
        a.answerFolderDialog(QString());
        // An empty path is what Qt's folder dialog returns when it is cancelled. It must not be
        // stored, or cancelling would wipe the folder already set.
        f.page().chooseSafeBackupFolder();
        QCOMPARE(f.store().getSecret(QStringLiteral("backup_safe_dir"), QString()), dir.path());
    }

    // The number of entries is also the number of prompts expected: one when the password is
    // cleared, kept or cancelled at once, two when a new one is typed.
    void passwordDialog_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("nowStored");
        QTest::addColumn<QString>("toast"); // title, "" for none
        // The entry is trimmed before it is judged, so four spaces count as empty. That removes
        // the stored password and asks for no repeat.
        QTest::newRow("spaces clear it") << "old-pass" << QStringList{"    "} << "" << "Using Local Vault Key";
        // The password is stored without its outer spaces, so a stray space from typing or pasting
        // does not become part of it.
        QTest::newRow("new, typed twice") << "" << QStringList{" kifaru-7 ", " kifaru-7 "} << "kifaru-7"
                                          << "Portable Backup Password Saved";
        QTest::newRow("new, entries differ") << "old-pass" << QStringList{"kifaru-7", "kifaru-8"} << "old-pass"
                                             << "Passwords do not match";
        // Giving up at the repeat leaves the old password in force, and no toast appears because
        // nothing was changed.
        QTest::newRow("second entry cancelled") << "old-pass" << QStringList{"kifaru-7", "\x1b"} << "old-pass" << "";
        // Accepting the prefilled password unchanged needs no second prompt.
        QTest::newRow("the stored one kept") << "old-pass" << QStringList{"old-pass"} << "old-pass"
                                             << "Portable Backup Password Saved";
        QTest::newRow("cancelled") << "old-pass" << QStringList{"\x1b"} << "old-pass" << "";
    }
    void passwordDialog()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, entries);
        QFETCH(QString, nowStored);
        QFETCH(QString, toast);
        CloudPageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.setPassword(stored));
        SyncVaultPageTestAccess& a = f.a();
        QObject watch;
        QStringList seen;
        answerPasswordPrompts(&watch, entries, &seen);
        clearToastsOn(&f.page());
        f.page().configureBackupPassphrase();
        // Two notes per prompt, so this fails if a prompt was skipped. It also has to come before
        // the at() calls below, which must not run past the end of the list.
        QCOMPARE(seen.size(), entries.size() * 2);
        QCOMPARE(seen.at(0), QStringLiteral("Enter a strong Backup Recovery Password (recommended)."));
        QCOMPARE(seen.at(1), stored); // prefilled with the stored password
        if (entries.size() > 1) {
            QCOMPARE(seen.at(2), QStringLiteral("Type the password again:"));
            QCOMPARE(seen.at(3), QString()); // the second entry starts empty
        }
        QCOMPARE(f.store().getSecret(QStringLiteral("backup_passphrase"), QString()), nowStored);
        const QStringList toasts = toastTextsOn(&f.page());
        // value(0) gives an empty text when there is no toast, which matches the rows that expect
        // none.
        QCOMPARE(toasts.value(0), toast);
        // No toast may show the password, neither the one typed nor the one stored before.
        for (const QString& t : toasts)
            QVERIFY2(!t.contains(QStringLiteral("kifaru")) && !t.contains(QStringLiteral("old-pass")), qPrintable(t));
        // The status line must begin with the tick exactly when a password is stored, so this
        // checks that the page was brought up to date after the dialog.
        QCOMPARE(a.passphraseStatus()->text().startsWith(QStringLiteral("\u2713")), !nowStored.isEmpty());
    }

    // The folder is set beneath a plain file, where no folder can be created, so the backup fails
    // without any need to change file permissions.
    void backupNowFails()
    {
        QTemporaryDir dir;
        const QString notAFolder = dir.filePath(QStringLiteral("a-file"));
        QFile file(notAFolder);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
        file.close();
        CloudPageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.store().setSecret(QStringLiteral("backup_safe_dir"), notAFolder + QStringLiteral("/Backups")));
        f.a();
        QString title;
        QString text;
        QObject watch;
        // The message box is modal: its texts are copied while it is open, and accepting it lets
        // backupToSafeFolderNow return.
        whenModalShowsWithin<QMessageBox>(&watch, [&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        clearToastsOn(&f.page());
        f.page().backupToSafeFolderNow();
        QCOMPARE(title, QStringLiteral("Safe-Folder Backup Failed"));
        // The message has to name the path, so that the user can see which folder could not be
        // used.
        QVERIFY2(text.contains(notAFolder), qPrintable(text));
        QVERIFY(toastTextsOn(&f.page()).isEmpty());
        // A failed backup must not record a time. If it did, the schedule would treat it as done
        // and wait a whole interval.
        QCOMPARE(f.store().getSecret(QStringLiteral("backup_last_local_epoch"), QStringLiteral("-")),
                 QStringLiteral("-"));
    }

    void openFolder()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("USB/Backups"));
        // Takes the file addresses the page opens, so the test can compare them and no file
        // manager appears.
        RecordingUrlHandler desktop({QStringLiteral("file")});
        CloudPageFixture f;
        QVERIFY(f.open());
        f.page().openSafeBackupFolder(); // none set: nothing
        QCOMPARE(desktop.urls().size(), 0);
        // The spaces around the stored path must be dropped before it is used, both for the
        // address opened and for the folder created.
        QVERIFY(f.store().setSecret(QStringLiteral("backup_safe_dir"),
                                    QStringLiteral("  ") + folder + QStringLiteral(" ")));
        f.page().openSafeBackupFolder();
        QCOMPARE(desktop.urls(), QList<QUrl>{QUrl::fromLocalFile(folder)});
        QVERIFY(QDir(folder).exists()); // made with its parents
    }

    void checkBoxesStoreTheirSetting_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::newRow("Z report") << "Z-report box" << "backup_on_zreport";
        QTest::newRow("exit") << "exit box" << "backup_on_exit";
    }
    void checkBoxesStoreTheirSetting()
    {
        QFETCH(QString, box);
        QFETCH(QString, key);
        CloudPageFixture f;
        QVERIFY(f.open());
        SyncVaultPageTestAccess& a = f.a();
        auto* check = static_cast<QCheckBox*>(a.control(box));
        clearToastsOn(&f.page());
        // The box is switched twice, so both values are seen whatever state it started in. Each
        // expected value is read from the box itself.
        check->setChecked(!check->isChecked());
        QCOMPARE(f.store().getSecret(key, QString()), check->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        check->setChecked(!check->isChecked());
        QCOMPARE(f.store().getSecret(key, QString()), check->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        QVERIFY(toastTextsOn(&f.page()).isEmpty());
        QVERIFY(f.store().setSecret(key, QStringLiteral("true"))); // counts as off, and the fill stores nothing
        // The refresh sets the box from the store. If the box was on, this switches it off, and
        // that change must not be taken for a click and written back as "0".
        f.page().refresh();
        QVERIFY(!check->isChecked());
        QCOMPARE(f.store().getSecret(key, QString()), QStringLiteral("true"));
    }

    // The five-minute check over the clock: each step moves it, checks, and counts the safe-folder
    // backups and the uploads so far.
    void scheduledChecks_data()
    {
        QTest::addColumn<QString>("schedule");    // backup_schedule_seconds
        QTest::addColumn<qint64>("lastLocal");    // backup_last_local_epoch, seconds from the start
        QTest::addColumn<qint64>("lastCloud");    // backup_last_cloud_epoch, seconds from the start
        QTest::addColumn<QList<qint64>>("steps"); // the clock at each check, seconds from the start
        QTest::addColumn<QList<int>>("files");    // safe-folder backups after each check
        QTest::addColumn<QList<int>>("uploads");  // uploads after each check
        // At the first check 3540 seconds have passed, short of 3600. At the second it is 3540 +
        // 300 = 3840, so the backup is made then.
        QTest::newRow("every hour, 59 minutes ago") << "3600" << qint64(-3540) << qint64(0) << QList<qint64>{0, 300}
                                                    << QList<int>{0, 1} << QList<int>{0, 0};
        // Due at exactly 7200 seconds: 7199 have passed at step 0 and 7200 at step 1. The count
        // then starts again from 1, so step 300 is early and step 7201 is due once more.
        QTest::newRow("7200 stored") << "7200" << qint64(-7199) << qint64(0) << QList<qint64>{0, 1, 300, 7201}
                                     << QList<int>{0, 1, 1, 2} << QList<int>{0, 0, 0, 0};
        // A last backup 600 seconds ahead does not make one due at once. The interval is counted
        // from that time, so it falls due at 600 + 3600 = 4200 and not at 4199.
        QTest::newRow("last backup in the future") << "3600" << qint64(600) << qint64(0)
                                                   << QList<qint64>{0, 4199, 4200} << QList<int>{0, 0, 1}
                                                   << QList<int>{0, 0, 0};
        // An interval of 0 means no scheduled backups, however long ago the last one was.
        QTest::newRow("schedule off") << "0" << qint64(-100000) << qint64(0) << QList<qint64>{0} << QList<int>{0}
                                      << QList<int>{0};
        // The upload has its own fixed day and its own last time, so it runs even with the folder
        // schedule off.
        QTest::newRow("daily upload at 86,399 and 86,400 s") << "0" << qint64(0) << qint64(-86399)
                                                             << QList<qint64>{0, 1} << QList<int>{0, 0}
                                                             << QList<int>{0, 1};
        QTest::newRow("both due") << "3600" << qint64(-3600) << qint64(-86400) << QList<qint64>{0} << QList<int>{1}
                                  << QList<int>{1};
    }
    void scheduledChecks()
    {
        QFETCH(QString, schedule);
        QFETCH(qint64, lastLocal);
        QFETCH(qint64, lastCloud);
        QFETCH(QList<qint64>, steps);
        QFETCH(QList<int>, files);
        QFETCH(QList<int>, uploads);
        QTemporaryDir dir;
        CloudPageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.store().setSecret(QStringLiteral("backup_safe_dir"), dir.path()));
        QVERIFY(f.store().setSecret(QStringLiteral("backup_schedule_seconds"), schedule));
        QVERIFY(f.store().setSecret(QStringLiteral("backup_last_local_epoch"), epoch(lastLocal)));
        QVERIFY(f.store().setSecret(QStringLiteral("backup_last_cloud_epoch"), epoch(lastCloud)));
        f.page();
        // The safe-folder backup is written before the upload starts.
        QList<int> filesAtUpload;
        // Notes how many backups exist when the first upload request arrives. Later requests are
        // ignored once the list holds a value.
        connect(&f.cloud.server(), &LoopbackHttpServer::requestReceived, this, [&] {
            if (!f.cloud.requestsTo(CloudBackupStandIn::kUpload).isEmpty() && filesAtUpload.isEmpty())
                filesAtUpload << int(autoBackups(dir.path()).size());
        });
        for (int i = 0; i < steps.size(); ++i) {
            // The page reads the time during the check, so the clock is moved first.
            Clock::setFixedNow(at(steps.at(i)));
            f.page().checkAndRunScheduledBackups();
            const QStringList written = autoBackups(dir.path());
            QCOMPARE(written.size(), files.at(i));
            for (const QString& name : written)
                QVERIFY2(name.endsWith(QStringLiteral("_scheduled.bkp")), qPrintable(name));
            // Builds as many copies of the trigger as uploads are expected, an empty list for 0,
            // so the number and the trigger are checked together.
            QCOMPARE(uploadTriggers(f), QStringList(uploads.at(i), QStringLiteral("auto_daily")));
            // The check wrote the latest safe-folder backup's time (the schedule starts anew there).
            if (i > 0 && files.at(i) > files.at(i - 1))
                QCOMPARE(f.store().getSecret(QStringLiteral("backup_last_local_epoch"), QString()), epoch(steps.at(i)));
            // The requests are dropped after each check, so the uploads compared are those of one
            // step, while the backup files in the folder add up over the steps.
            f.cloud.server().clearRequests();
            f.cloud.answer(CloudBackupStandIn::Kind::Upload, Reply::json(500, {{"success", false}})); // keeps it due
        }
        // Only this row has both kinds due in one check. The value 1 means the backup file was
        // already there when the upload arrived.
        if (QTest::currentDataTag() == QLatin1String("both due"))
            QCOMPARE(filesAtUpload, QList<int>{1});
    }

    void failedScheduledBackupIsTriedAgain()
    {
        QTemporaryDir dir;
        const QString blocked = dir.filePath(QStringLiteral("not-a-folder"));
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
        file.close();
        CloudPageFixture f;
        QVERIFY(f.open());
        // Leaves only the folder half of the check to run, so the failure is not mixed with an
        // upload.
        QVERIFY(f.store().setSecret(QStringLiteral("cloud_backup_auto_upload"), QStringLiteral("0")));
        QVERIFY(f.store().setSecret(QStringLiteral("backup_safe_dir"), blocked + QStringLiteral("/Backups")));
        QVERIFY(f.store().setSecret(QStringLiteral("backup_schedule_seconds"), QStringLiteral("3600")));
        f.page();
        clearToastsOn(&f.page());
        f.page().checkAndRunScheduledBackups();
        // With no last time stored the backup is due at once. As the failed try stores none, the
        // next check finds it due again.
        QCOMPARE(f.store().getSecret(QStringLiteral("backup_last_local_epoch"), QStringLiteral("-")),
                 QStringLiteral("-"));
        QCOMPARE(f.store().getSecret(QStringLiteral("backup_schedule_seconds"), QString()), QStringLiteral("3600"));
        QVERIFY(toastTextsOn(&f.page()).isEmpty()); // background work says nothing
        // With the blocking file gone the same path can be created. The check 300 seconds later
        // then succeeds, long before the hour of the schedule has passed.
        QVERIFY(QFile::remove(blocked));
        Clock::setFixedNow(at(300));
        f.page().checkAndRunScheduledBackups();
        QCOMPARE(autoBackups(blocked + QStringLiteral("/Backups")).size(), 1);
        QCOMPARE(uploadTriggers(f), QStringList()); // automatic uploads off
    }

    void closedStoreDoesNothing()
    {
        QTemporaryDir dir;
        CloudPageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.store().setSecret(QStringLiteral("backup_safe_dir"), dir.path()));
        QVERIFY(f.store().setSecret(QStringLiteral("backup_schedule_seconds"), QStringLiteral("3600")));
        f.page();
        // The store is closed with a backup due and a folder set, so the only thing that can stop
        // the two calls below is the closed store.
        f.store().close();
        f.page().checkAndRunScheduledBackups();
        f.page().runEventTriggeredBackups(QStringLiteral("zreport_Z-0001"), true, false);
        QCOMPARE(autoBackups(dir.path()).size(), 0);
        QCOMPARE(uploadTriggers(f), QStringList());
    }

    // The "-" rows fix the defaults: the backup at a Z report and the automatic upload are on when
    // unset, while the backup on exit is off until "1" is stored.
    void eventBackups_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("zReport");
        QTest::addColumn<QString>("folder");    // "" for none, "ok", or "blocked" (under a file)
        QTest::addColumn<QString>("onZReport"); // "-" for unset
        QTest::addColumn<QString>("onExit");    // "-" for unset
        QTest::addColumn<QString>("autoUpload"); // "-" for unset
        QTest::addColumn<bool>("file");
        QTest::addColumn<bool>("uploaded");
        QTest::addColumn<QString>("said"); // what the Z is told became of its backup (its start)
        QTest::addColumn<bool>("failed");
        const QString saved = QStringLiteral("Backup saved: ");
        const QString off = QStringLiteral("No backup was made: the backup at each Z-Report is off (Cloud & Backups).");
        QTest::newRow("z report, folder") << "zreport_Z-0007" << true << "ok" << "-" << "-" << "-" << true << true << saved << false;
        // The missing folder stops only the local backup; the upload is still sent. The same holds
        // when the local backup at a Z report is switched off.
        QTest::newRow("z report, no folder") << "zreport_Z-0007" << true << "" << "-" << "-" << "-" << false << true
                                             << "No backup was made: no Safe Folder is chosen (Cloud & Backups)." << false;
        QTest::newRow("z report, its backup off") << "zreport_Z-0007" << true << "ok" << "0" << "-" << "-" << false << true << off << false;
        QTest::newRow("z report, uploads off") << "zreport_Z-0007" << true << "ok" << "-" << "-" << "0" << true << false << saved << false;
        QTest::newRow("z report, folder under a file") << "zreport_Z-0007" << true << "blocked" << "-" << "-" << "0" << false << false
                                                       << "The backup failed: " << true;
        // No upload is expected on exit even though automatic uploads are at their default, which
        // is on.
        QTest::newRow("exit, on") << "app_exit" << false << "ok" << "-" << "1" << "-" << true << false << "" << false;
        QTest::newRow("exit, unset") << "app_exit" << false << "ok" << "-" << "-" << "-" << false << false << "" << false;
        QTest::newRow("exit, \"true\"") << "app_exit" << false << "ok" << "-" << "true" << "-" << false << false << "" << false;
    }
    void eventBackups()
    {
        QFETCH(QString, trigger);
        QFETCH(bool, zReport);
        QFETCH(QString, folder);
        QFETCH(QString, onZReport);
        QFETCH(QString, onExit);
        QFETCH(QString, autoUpload);
        QFETCH(bool, file);
        QFETCH(bool, uploaded);
        QFETCH(QString, said);
        QFETCH(bool, failed);
        QTemporaryDir dir;
        CloudPageFixture f;
        QVERIFY(f.open());
        if (folder == QLatin1String("ok"))
            QVERIFY(f.store().setSecret(QStringLiteral("backup_safe_dir"), dir.path()));
        if (folder == QLatin1String("blocked")) {
            QFile blocker(dir.filePath(QStringLiteral("not-a-folder")));
            QVERIFY(blocker.open(QIODevice::WriteOnly) && blocker.write("x") == 1);
            blocker.close();
            QVERIFY(f.store().setSecret(QStringLiteral("backup_safe_dir"),
                                        blocker.fileName() + QStringLiteral("/Backups")));
        }
        const QList<QPair<QString, QString>> settings{{QStringLiteral("backup_on_zreport"), onZReport},
                                                      {QStringLiteral("backup_on_exit"), onExit},
                                                      {QStringLiteral("cloud_backup_auto_upload"), autoUpload}};
        // "-" leaves the setting unstored, so the page has to fall back to its default.
        for (const auto& [key, value] : settings)
            if (value != QLatin1String("-"))
                QVERIFY(f.store().setSecret(key, value));
        SyncVaultPageTestAccess& a = f.a();
        // Stored behind the page's back: only a refresh shows it.
        QVERIFY(f.store().setSecret(QStringLiteral("backup_local_retention"), QStringLiteral("45")));
        clearToastsOn(&f.page());
        // Starts as the opposite of the expected value, so a call that never writes the flag fails
        // the comparison at the end.
        bool toldFailed = !failed;
        const QString told = f.page().runEventTriggeredBackups(trigger, zReport, !zReport, &toldFailed);
        const QStringList written = autoBackups(dir.path());
        QCOMPARE(written.size(), file ? 1 : 0);
        // The trigger goes into the file name unchanged, for example "_zreport_Z-0007.bkp".
        if (file)
            QVERIFY2(written.first().endsWith(QStringLiteral("_") + trigger + QStringLiteral(".bkp")), qPrintable(written.first()));
        QCOMPARE(uploadTriggers(f), uploaded ? QStringList{trigger} : QStringList());
        QCOMPARE(a.lastBackupLine()->text().contains(QStringLiteral("Keeps latest 45")), zReport); // no refresh on exit
        // Every text starts with an empty one, so where nothing may be said the answer itself is
        // tested for being empty.
        QVERIFY2(said.isEmpty() ? told.isEmpty() : told.startsWith(said), qPrintable(told));
        if (file && zReport) // the file it names is the one written
            QVERIFY2(told.endsWith(written.first()), qPrintable(told));
        QCOMPARE(toldFailed, failed);
        // A failure is not shown as a toast either; the caller learns of it through the returned
        // text and the flag.
        QVERIFY(toastTextsOn(&f.page()).isEmpty());
    }

    // A page nobody has opened is not built by the automatic backups.
    void automaticBackupsLeaveAnUnshownPageUnbuilt()
    {
        QTemporaryDir dir;
        CloudPageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.store().setSecret(QStringLiteral("backup_safe_dir"), dir.path()));
        QVERIFY(f.store().setSecret(QStringLiteral("backup_schedule_seconds"), QStringLiteral("3600")));
        QVERIFY(f.store().setSecret(QStringLiteral("cloud_backup_auto_upload"), QStringLiteral("0")));
        // A page of its own, with nothing called on it that would show it. It is declared after
        // the fixture and so is destroyed before the store it uses.
        SyncVaultPage page(&f.whole(), nullptr);
        page.checkAndRunScheduledBackups();
        page.runEventTriggeredBackups(QStringLiteral("app_exit"), false, true);
        // The one file comes from the scheduled check, which is due because no last time is
        // stored. The exit call adds none, since backup_on_exit is unset.
        QCOMPARE(autoBackups(dir.path()).size(), 1);
        // The absence of any table is taken as the sign that the page's widgets were not created.
        QVERIFY(page.findChildren<QTableWidget*>().isEmpty());
    }
};

// The class is declared in a .cpp file, so the .moc file Qt generates for it has to be included
// below; without it the members declared by Q_OBJECT have no definition and linking fails.
ZUVENIKA_TEST_MAIN(TstLocalBackups)
#include "tst_localbackups.moc"
