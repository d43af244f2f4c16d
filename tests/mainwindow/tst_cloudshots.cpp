// The cloud backup vault and the safe folder as a user sees them in the window, at the window's
// own size and at 1366 x 768: the cloud card before and after the status reply, the cloud backups
// browser with its rows, the password prompt over it and the restore question; the safe-folder
// card with no folder, with a folder and a password, and with a folder but none; a backup file's
// password prompt and restore question. Nothing shown is cut short and every button lies inside
// its window. The pictures are saved when ZUVENIKA_SHOTS_OUT names a folder (under Xvfb).
#include "TestRegistry.h"
#include "CloudBackupStandIn.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "ShotsOut.h"
#include "StoreFixture.h"
#include "WindowFixture.h"

#include "core/Clock.h"
#include "mainwindow/MainWindow.h"
#include "pages/sync/CloudBackupsBrowser.h"
#include "pages/sync/RestoreBackupQuestion.h"
#include "pages/sync/SyncVaultPage.h"
#include "services/backup/BackupService.h"
#include "ui/theme/Theme.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reply = LoopbackHttpServer::Reply;

// Finds the label by how its text begins, accepting the wording before the status reply or the
// wording after it, and gives null when neither is on the page. A changed opening in the card's
// text has to be changed here too.
QLabel* cloudStatusLabel(SyncVaultPage* page)
{
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Checking your")) || l->text().startsWith(QStringLiteral("Zero-Knowledge")))
            return l;
    return nullptr;
}

// The window at its own size or at 1366 x 768, on the cloud and backups page after its first
// paint; the page, or null when it did not show.
SyncVaultPage* showSyncPage(MainWindow& w, bool laptop)
{
    // The size is set before the window is shown, so the first layout and paint already happen at
    // 1366 x 768 and nothing measured later is left over from a larger window.
    if (laptop)
        w.resize(1366, 768);
    // The order matters: the page is switched once the window is exposed, and the || skips the
    // switch when exposure timed out. Either failure ends in null, which the callers turn into a
    // failed check.
    w.show();
    if (!QTest::qWaitForWindowExposed(&w) || !w.switchToPage(QStringLiteral("sync")))
        return nullptr;
    // Time for the page to paint. The toasts are cleared after it, so those raised while the
    // window started do not cover the page in the pictures.
    QTest::qWait(400);
    WindowFixture::clearToasts(&w);
    return MainWindowTestAccess(w).syncVaultPage();
}

// The screen over the window, with whatever dialog lies on it (the window's own drawing offscreen).
QImage screenOver(QWidget* window)
{
    // QWidget::grab draws the widget and its children, and a dialog is a top-level window of its
    // own, so it would be absent. On X11 the window's rectangle, frame included, is therefore read
    // from the screen itself, with whatever lies over it.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return window->screen()->grabWindow(0, window->frameGeometry().x(), window->frameGeometry().y(),
                                            window->frameGeometry().width(), window->frameGeometry().height())
            .toImage();
    return window->grab().toImage();
}

} // namespace

class TstCloudShots : public QObject
{
    Q_OBJECT

private slots:
    // Applied to the application once, before the first test builds a window, so the pictures and
    // the cut-text checks of all rows share the same look.
    void initTestCase() { Theme::apply(*qApp, false); }

    void cloudAsShown_data()
    {
        // The row's tag also becomes part of the picture names, so it has to be unique within the
        // test and usable in a file name.
        QTest::addColumn<bool>("laptop");
        QTest::newRow("own-size") << false;
        QTest::newRow("1366x768") << true;
    }
    // Takes the card through its two readings, then goes down a chain of three dialogs: browser,
    // password prompt, restore question. What the dialogs showed is kept in local strings and
    // compared after the last one has closed.
    void cloudAsShown()
    {
        QFETCH(bool, laptop);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        QVERIFY(f.checkedInToday());
        CloudBackupStandIn cloud;
        QVERIFY(cloud.start());
        QVERIFY(f.store().setSecret(QStringLiteral("cloud_backup_base_url"), cloud.baseUrl()));
        QVERIFY(f.store().setSecret(QStringLiteral("backup_passphrase"), QStringLiteral("kifaru-7")));
        // With the status request left open, the label stays at its "Checking your" text while it
        // is looked up and photographed. The real answer replaces this one further down.
        cloud.answer(CloudBackupStandIn::Kind::Status, Reply::noAnswer()); // the card as it first reads
        QByteArray backup;
        QString error;
        // A real backup of the fixture's own store, sealed with the password typed later. The
        // download has to open with that password, or the flow would stop before the restore
        // question.
        QVERIFY(BackupService::buildEncryptedBackupBytes(f.store(), QStringLiteral("kifaru-7"), &backup, &error));
        QJsonArray rows;
        const char* triggers[] = {"manual", "auto_daily", "zreport_Z-0007"};
        // Both %1 in the date are filled by the one arg call: i = 2 gives 2024-03-03T13:30:00Z, id
        // b-2 and a size of 3 x 1536.44 = 4609.32 kB. The date pattern has room for one digit, so
        // it holds for up to nine rows.
        for (int i = 0; i < 3; ++i)
            rows.append(QJsonObject{{"id", QStringLiteral("b-%1").arg(i)},
                                    {"filename", QStringLiteral("ZuvenikaRovez_CloudBackup_%1.bkp").arg(i)},
                                    {"created_at", QStringLiteral("2024-03-0%1T1%1:30:00Z").arg(i + 1)},
                                    {"device_name", "FRONT-TILL (Debian GNU/Linux 12 (bookworm))"},
                                    {"trigger", triggers[i]},
                                    {"size_kb", 1536.44 * (i + 1)}});
        cloud.answer(CloudBackupStandIn::Kind::List, Reply::json(200, {{"backups", rows}, {"used_mb", 4.5}, {"max_mb", 500}}));
        // JSON carries text, not raw bytes, so the sealed backup travels as Base64.
        cloud.answer(CloudBackupStandIn::Kind::Download,
                     Reply::json(200, {{"success", true}, {"backup_base64", QString::fromLatin1(backup.toBase64())}}));

        // Built after the settings and the three answers are in place, since the page may start
        // asking as soon as it exists.
        MainWindow w(&f.whole(), nullptr, nullptr);
        SyncVaultPage* page = showSyncPage(w, laptop);
        QVERIFY(page);
        auto* scroll = page->findChild<QScrollArea*>();
        QVERIFY(scroll);
        QLabel* status = cloudStatusLabel(page);
        QVERIFY(status);
        // Scrolls until the label is in view with 40 pixels to spare above or below, so the lines
        // next to it are in the picture too.
        scroll->ensureWidgetVisible(status, 0, 40);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        // The card's lines wrap once the layout has caught up with its texts, which a loaded
        // machine reaches a little later.
        QTRY_COMPARE_WITH_TIMEOUT(firstCutControl(page), QString(), 3000);
        QVERIFY(saveShotIfAsked(grabAsShown(&w), QStringLiteral("cloud-card-before-%1.png").arg(tag)));

        // The answer is swapped first and the page asked again second; the other way round, the
        // request could still meet the silent answer.
        cloud.answer(CloudBackupStandIn::Kind::Status,
                     Reply::json(200, {{"used_snapshots", 3}, {"max_snapshots", 30}, {"used_mb", 12.5}, {"max_mb", 500}}));
        page->refreshCloudBackupStatus();
        // The reply arrives through the event loop, so the text is polled. It is read from the
        // label found earlier, which relies on the page changing that label's text and not putting
        // a new label in its place.
        QTRY_COMPARE(status->text(), QStringLiteral("Zero-Knowledge AES-256 Vault Unlocked"));
        QTest::qWait(100);
        QTRY_COMPARE_WITH_TIMEOUT(firstCutControl(page), QString(), 3000);
        QVERIFY(saveShotIfAsked(grabAsShown(&w), QStringLiteral("cloud-card-after-%1.png").arg(tag)));

        // The browser with three rows, the password prompt over it, then the question.
        QString browserCut = QStringLiteral("not shown");
        // Starts empty, unlike the "not shown" text beside it, so it cannot tell by itself that
        // the dialog never came up. The comparison of browserCut covers that case, and questionCut
        // does the same for questionOff.
        QString browserOff;
        QString questionCut = QStringLiteral("not shown");
        QString questionOff;
        QObject watch;
        // Set up before the browser is opened, because the opening call below does not come back
        // until the dialog is closed. The inner handlers follow the same rule: each is in place
        // before the click or accept that brings up its dialog. A failed check in a handler leaves
        // that handler, not the test function.
        whenModalShowsWithin<CloudBackupsBrowser>(&watch, [&](CloudBackupsBrowser* b) {
            auto* table = b->findChild<QTableWidget*>();
            // The rows come with the list reply, after the dialog is already on screen, hence the
            // polling.
            QTRY_COMPARE(table->rowCount(), 3);
            QTest::qWait(150);
            QVERIFY(saveShotIfAsked(grabAsShown(b), QStringLiteral("cloud-browser-%1.png").arg(tag)));
            browserCut = firstCutControl(b);
            browserOff = firstButtonOutside(b);
            // Empties the browser's own password field, so Restore has no typed password to use
            // and has to ask through the prompt.
            for (QLineEdit* e : b->findChildren<QLineEdit*>())
                if (e->echoMode() == QLineEdit::Password)
                    e->clear();
            whenModalShowsWithin<QInputDialog>(&watch, [&](QInputDialog* d) {
                QTest::qWait(150);
                QVERIFY(saveShotIfAsked(grabAsShown(d), QStringLiteral("cloud-password-prompt-%1.png").arg(tag)));
                d->setTextValue(QStringLiteral("kifaru-7"));
                // Waiting for the question starts before the prompt is accepted, since accepting
                // it is what lets the restore go on to the question.
                whenModalShowsWithin<RestoreBackupQuestion>(&watch, [&](RestoreBackupQuestion* q) {
                    QTest::qWait(150);
                    QVERIFY(saveShotIfAsked(grabAsShown(q), QStringLiteral("cloud-restore-question-%1.png").arg(tag)));
                    questionCut = firstCutControl(q);
                    questionOff = firstButtonOutside(q);
                    // Answered with Cancel, so the backup is not restored over the store the
                    // window is using.
                    q->cancelButton()->click();
                });
                d->accept();
            });
            // Column 4 of the first row holds that row's buttons in one cell widget; Restore is
            // picked out by its text.
            QWidget* cell = table->cellWidget(0, 4);
            for (QPushButton* p : cell->findChildren<QPushButton*>())
                if (p->text() == QLatin1String("Restore"))
                    p->click();
            // Download and decryption lie between the click and the question, so the limit is a
            // long one. questionCut loses its "not shown" text when the innermost handler has run,
            // and the browser under the other dialogs is closed after that.
            QTRY_VERIFY_WITH_TIMEOUT(questionCut != QLatin1String("not shown"), 10000);
            b->reject();
        });
        page->openCloudBackupsBrowserDialog();
        // An empty string says two things here: the dialog did appear, and no control in it was
        // cut.
        QCOMPARE(browserCut, QString());
        QCOMPARE(browserOff, QString());
        QCOMPARE(questionCut, QString());
        QCOMPARE(questionOff, QString());
    }

    void safeFolderAsShown_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("laptop");
        // 70 characters, a length at which a narrow card could cut the folder's line. The path is
        // stored as a setting; the test creates no such folder.
        const QString longFolder = QStringLiteral("/media/amina/KINGSTON-USB/Duka Bora/Backups/Automatic Encrypted Copies");
        // Three states of the card at two sizes give six rows. The values are streamed in the
        // order of the columns: folder, password, laptop.
        for (bool laptop : {false, true}) {
            const char* size = laptop ? "1366x768" : "own-size";
            QTest::addRow("no-folder-%s", size) << QString() << QString() << laptop;
            QTest::addRow("folder-password-%s", size) << longFolder << QStringLiteral("kifaru-7") << laptop;
            QTest::addRow("folder-no-password-%s", size) << longFolder << QString() << laptop;
        }
    }
    void safeFolderAsShown()
    {
        QFETCH(QString, folder);
        QFETCH(QString, password);
        QFETCH(bool, laptop);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        QVERIFY(f.checkedInToday());
        CloudBackupStandIn cloud;
        QVERIFY(cloud.start());
        QVERIFY(f.store().setSecret(QStringLiteral("cloud_backup_base_url"), cloud.baseUrl()));
        // Written even when empty, so the row without a folder stores an empty folder and an empty
        // password.
        QVERIFY(f.store().setSecret(QStringLiteral("backup_safe_dir"), folder));
        QVERIFY(f.store().setSecret(QStringLiteral("backup_passphrase"), password));
        // With a folder, the card also gets a schedule of 86400 seconds, one day, and a last copy
        // at 1709640000, which is 2024-03-05 12:00 UTC. The row without a folder has neither.
        if (!folder.isEmpty()) {
            QVERIFY(f.store().setSecret(QStringLiteral("backup_schedule_seconds"), QStringLiteral("86400")));
            QVERIFY(f.store().setSecret(QStringLiteral("backup_last_local_epoch"), QStringLiteral("1709640000")));
        }
        MainWindow w(&f.whole(), nullptr, nullptr);
        SyncVaultPage* page = showSyncPage(w, laptop);
        QVERIFY(page);
        auto* scroll = page->findChild<QScrollArea*>();
        QVERIFY(scroll);
        // Matched by a part of its text, so anything the page puts around those words does no
        // harm. Null after the loop means the button is missing, and the check below stops the
        // test before it is used.
        QPushButton* now = nullptr;
        for (QPushButton* b : page->findChildren<QPushButton*>())
            if (b->text().contains(QStringLiteral("Backup to Safe Folder Now")))
                now = b;
        QVERIFY(now);
        scroll->ensureWidgetVisible(now, 0, 20);
        QTest::qWait(100);
        QTRY_COMPARE_WITH_TIMEOUT(firstCutControl(page), QString(), 3000);
        QVERIFY(saveShotIfAsked(grabAsShown(&w), QStringLiteral("safe-folder-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()))));
    }

    // Saving a backup file from the page: the desktop's save dialog (a name typed without its
    // extension gets ".bkp"), then the password prompt, shot, and answered empty.
    void saveFilePromptAsShown_data()
    {
        QTest::addColumn<bool>("laptop");
        QTest::newRow("own-size") << false;
        QTest::newRow("1366x768") << true;
    }
    // Export opens two dialogs in turn, the file dialog and then the password prompt, so the
    // prompt's handler is set up inside the file dialog's handler, before that one is accepted.
    void saveFilePromptAsShown()
    {
        QFETCH(bool, laptop);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        QVERIFY(f.checkedInToday());
        QVERIFY(f.store().setSecret(QStringLiteral("backup_passphrase"), QStringLiteral("kifaru-7")));
        // Removed with its contents when the test ends, so the saved backup leaves nothing behind.
        QTemporaryDir drive;
        MainWindow w(&f.whole(), nullptr, nullptr);
        SyncVaultPage* page = showSyncPage(w, laptop);
        QVERIFY(page);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        QString proposed;
        QString promptCut = QStringLiteral("not shown");
        QString promptOff;
        QObject watch;
        whenModalShowsWithin<QFileDialog>(&watch, [&](QFileDialog* d) {
            // Read before another name is chosen, as that replaces the proposal. value(0) gives an
            // empty string for an empty list, where indexing would be out of range.
            proposed = d->selectedFiles().value(0);
            whenModalShowsWithin<QInputDialog>(&watch, [&](QInputDialog* prompt) {
                QTest::qWait(150);
                QVERIFY(saveShotIfAsked(grabAsShown(prompt), QStringLiteral("save-password-prompt-%1.png").arg(tag)));
                promptCut = firstCutControl(prompt);
                promptOff = firstButtonOutside(prompt);
                // With a password stored in the settings above, an empty answer must still end in
                // a saved file, which the checks after the export demand.
                prompt->setTextValue(QString());
                prompt->accept();
            });
            // The folder is set before the name, so that "Shop copy" is chosen inside the
            // temporary folder.
            d->setDirectory(drive.path());
            chooseFile(d, QStringLiteral("Shop copy"));
            // accept is protected in QFileDialog and public in QDialog. It is virtual, so the call
            // through the base class still runs the file dialog's own version.
            static_cast<QDialog*>(d)->accept(); // as the Save button does
        });
        // Leaves the list of toasts empty before the export; the last comparison expects exactly
        // the title and the path that the export adds.
        WindowFixture::clearToasts(&w);
        page->exportEncryptedBackup();
        // The date comes from the application's Clock and not from the system, so the expected
        // name follows whatever day the fixture runs on. On 5 March 2024 it would be
        // ZuvenikaRovez_Backup_2024-03-05.bkp.
        QCOMPARE(QFileInfo(proposed).fileName(),
                 QStringLiteral("ZuvenikaRovez_Backup_%1.bkp").arg(Clock::today().toString(QStringLiteral("yyyy-MM-dd"))));
        QCOMPARE(promptCut, QString());
        QCOMPARE(promptOff, QString());
        const QString saved = drive.filePath(QStringLiteral("Shop copy.bkp"));
        QVERIFY(QFileInfo(saved).isFile());
        QCOMPARE(WindowFixture::toastTexts(&w), (QStringList{"Encrypted backup saved", saved}));
    }

    // A backup file handed to the page (as a second launch does), sealed with a password none is
    // stored for: the password prompt, then the question naming the file, over the window.
    void fileRestoreQuestionAsShown_data()
    {
        QTest::addColumn<bool>("otherBusiness");
        QTest::addColumn<bool>("laptop");
        for (bool laptop : {false, true}) {
            const char* size = laptop ? "1366x768" : "own-size";
            QTest::addRow("this-business-%s", size) << false << laptop;
            QTest::addRow("other-business-%s", size) << true << laptop;
        }
    }
    // No password is stored in the window's store, and the path is handed over directly, so the
    // first dialog to expect is the password prompt.
    void fileRestoreQuestionAsShown()
    {
        QFETCH(bool, otherBusiness);
        QFETCH(bool, laptop);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        QVERIFY(f.checkedInToday());
        QTemporaryDir drive;
        // One folder with spaces, one long one without (it wraps at its separators).
        const QString folder = drive.filePath(otherBusiness
                                                  ? QStringLiteral("KINGSTON-USB/DukaBora_Mombasa_Branch/Automatic_"
                                                                   "Encrypted_Copies/Front_Till_Number_2")
                                                  : QStringLiteral("KINGSTON-USB/Duka Bora/Backups"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/ZuvenikaRovez_Backup_2024-03-05.bkp");
        QString error;
        // The other business is a second store opened under another tenant id. It lives inside
        // this block and is gone before the window opens; its clock stands at 2024-03-05, the date
        // in the file's name.
        if (otherBusiness) {
            StoreFixture branch(QDateTime(QDate(2024, 3, 5), QTime(9, 0), Qt::UTC));
            QVERIFY(branch.openAs(QStringLiteral("tenant-mombasa-branch-0042")));
            QVERIFY2(BackupService::exportBackupFile(branch.store(), path, QStringLiteral("kifaru-7"), &error),
                     qPrintable(error));
        } else {
            QVERIFY2(BackupService::exportBackupFile(f.store(), path, QStringLiteral("kifaru-7"), &error),
                     qPrintable(error));
        }
        MainWindow w(&f.whole(), nullptr, nullptr);
        SyncVaultPage* page = showSyncPage(w, laptop);
        QVERIFY(page);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        QString promptCut = QStringLiteral("not shown");
        QString questionCut = QStringLiteral("not shown");
        QString questionOff;
        // Starts false, so the last check fails both when the question reached past the screen and
        // when it was not shown at all.
        bool questionOnScreen = false;
        QObject watch;
        whenModalShowsWithin<QInputDialog>(&watch, [&](QInputDialog* d) {
            QTest::qWait(150);
            QVERIFY(saveShotIfAsked(grabAsShown(d), QStringLiteral("file-password-prompt-%1.png").arg(tag)));
            promptCut = firstCutControl(d);
            whenModalShowsWithin<RestoreBackupQuestion>(&watch, [&](RestoreBackupQuestion* q) {
                QTest::qWait(150);
                QVERIFY(saveShotIfAsked(grabAsShown(q), QStringLiteral("file-restore-question-%1.png").arg(tag)));
                // Taken while the question is still open, so it has to come before Cancel.
                QVERIFY(saveShotIfAsked(screenOver(&w), QStringLiteral("file-restore-over-window-%1.png").arg(tag)));
                questionCut = firstCutControl(q);
                questionOff = firstButtonOutside(q);
                // frameGeometry counts the title bar and borders, and availableGeometry leaves out
                // space taken by panels. A long folder that wraps makes the question taller, and
                // this shows that it still fits.
                questionOnScreen = q->screen()->availableGeometry().contains(q->frameGeometry());
                q->cancelButton()->click();
            });
            d->setTextValue(QStringLiteral("kifaru-7"));
            d->accept();
        });
        page->promptRestoreBackupFromFile(path);
        QCOMPARE(promptCut, QString());
        QCOMPARE(questionCut, QString());
        QCOMPARE(questionOff, QString());
        QVERIFY(questionOnScreen);
    }
};

// The class has Q_OBJECT inside a .cpp file, so the .moc file has to be included after it, or its
// meta-object code would be missing at link time.
ZUVENIKA_TEST_MAIN(TstCloudShots)
#include "tst_cloudshots.moc"
