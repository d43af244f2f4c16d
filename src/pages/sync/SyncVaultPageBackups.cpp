// The cloud and backups page: its local backup operations. A backup file saved where the user
// chooses, the restore of such a file (read and checked first, then the owner's question, then
// applied), the safe folder, the backup password, the backup into the safe folder now and the
// handlers of the schedule and the two check boxes (quiet while refresh() loads the stored
// settings into their controls), and the periodic check and the event backups the main window
// calls.
#include "pages/sync/SyncVaultPage.h"

#include "core/Clock.h"
#include "core/PermissionMatrix.h"
#include "pages/sync/BackupPasswordPrompt.h"
#include "pages/sync/RestoreBackupQuestion.h"
#include "services/backup/BackupService.h"
#include "store/VaultCore.h"
#include "ui/FileQuestion.h"
#include "ui/UiKit.h"

#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

namespace zuvenika {

namespace {

// Error texts can carry paths and outside text: shown as they stand, never as markup.
void localBackupBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* over)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, over);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

const QString kBackupFilter = QStringLiteral("Zuvenika Rovez Backup (*.bkp)");

} // namespace

// Each dialog here runs its own event loop, during which the store can go away or be closed, so
// store and isOpen() are tested again after each one. View-only access is enough because an export
// changes nothing in the store; restoring asks for full access.
void SyncVaultPage::exportEncryptedBackup()
{
    if (!store || !core->isOpen())
        return;
    if (!backupsAllowed(AccessLevel::ViewOnly, QStringLiteral("Access restricted"),
                        QStringLiteral("Backup export is locked for your current role.")))
        return;
    const QString caption = QStringLiteral("Save Encrypted Backup Copy");
    // The day in the proposed name is in year-month-day order, so copies kept in one folder sort
    // by age. A second export on the same day proposes the same name again.
    const QString proposed =
        QStringLiteral("ZuvenikaRovez_Backup_%1.bkp").arg(Clock::today().toString(QStringLiteral("yyyy-MM-dd")));
    QString path;
    if (savePathPrompt) {
        path = savePathPrompt(this, caption, proposed);
    } else {
        // A name typed without an extension still ends in ".bkp", as a launch only opens those.
        path = FileQuestion::save(this, caption, proposed, kBackupFilter, QStringLiteral("bkp"));
    }
    if (path.isEmpty() || !store || !core->isOpen())
        return;
    const QString title = QStringLiteral("Protect Backup with Password (Recommended)");
    // The stored password prefills the field, so accepting it unchanged seals the file with it and
    // skips the second typing.
    const QString stored = core->getSecret(QStringLiteral("backup_passphrase"), QString());
    bool ok = false;
    const QString entry = QInputDialog::getText(
        this, title,
        QStringLiteral("Enter an encryption password to move or restore this backup on any computer\n(or leave blank "
                       "for this computer only):"),
        QLineEdit::Password, stored, &ok);
    // ok tells Cancel from an accepted blank field: both give an empty entry, but a blank one is a
    // valid choice and goes on to the export.
    if (!ok || !store || !core->isOpen())
        return;
    // A password other than the stored one is new here: typed twice, so the file can be opened.
    if (!entry.isEmpty() && entry != stored && !BackupPasswordPrompt::confirm(this, this, title, entry))
        return;
    // The entry seals this file only; an empty one seals it with this computer's vault key.
    QString error;
    if (!BackupService::exportBackupFile(*core, path, entry, &error)) {
        localBackupBox(QMessageBox::Critical, QStringLiteral("Unable to Save Backup"), error, this);
        return;
    }
    UiKit::showToast(this, QStringLiteral("Encrypted backup saved"), path);
}

// Only picks the path. The checks of the store and the role are left to
// promptRestoreBackupFromFile(), which the main window also calls directly with a file handed to
// the program.
void SyncVaultPage::restoreEncryptedBackup()
{
    const QString caption = QStringLiteral("Restore Encrypted Backup File");
    const QString path = openPathPrompt ? openPathPrompt(this, caption)
                                        : FileQuestion::open(this, caption, kBackupFilter);
    if (!path.isEmpty())
        promptRestoreBackupFromFile(path);
}

// Runs in stages that each end the restore on failure: the role, whether the file opens, reading
// it with a password, the owner's question, the role again, and last the applying. Only
// applyBackup() changes records, so leaving at an earlier stage keeps the data as it was.
void SyncVaultPage::promptRestoreBackupFromFile(const QString& path)
{
    if (!store || !core->isOpen())
        return;
    // The refusal texts are kept in variables because the same role check runs twice, here and
    // after the question.
    const QString refusalTitle = QStringLiteral("View-only access");
    const QString refusal = QStringLiteral("Your current role cannot restore backup files.");
    if (!backupsAllowed(AccessLevel::FullAccess, refusalTitle, refusal))
        return;
    const QString failed = QStringLiteral("Unable to Restore Backup");
    QString error;
    // A file that cannot be read has no password to ask for.
    if (!BackupService::backupFileOpens(path, &error)) {
        localBackupBox(QMessageBox::Critical, failed, error, this);
        return;
    }
    // Reading writes nothing: the file is read and checked whole, in pieces, before the question.
    const QString stored = core->getSecret(QStringLiteral("backup_passphrase"), QString());
    ParsedBackup parsed;
    // The stored password is tried first without asking, so a backup made with the current
    // password opens with no prompt.
    bool read = BackupService::readEncryptedBackupFile(*core, path, stored, &parsed, &error);
    // A password is asked for in two cases: the reader says one is required, or a stored one was
    // tried and the read failed, since the file may have been sealed with another. With no stored
    // password and any other error, typing one would not help, so that error goes straight to the
    // box below. The first case is recognised by comparing texts, so the reader must report
    // exactly passphraseRequiredText().
    if (!read && (error == BackupService::passphraseRequiredText() || !stored.isEmpty())) {
        QString entry;
        if (!BackupPasswordPrompt::ask(this, QStringLiteral("Enter Backup Password"),
                                       QStringLiteral("Enter the password used when saving this backup:"), &entry))
            return; // cancelled: nothing said
        if (!store || !core->isOpen())
            return;
        // There is one retry only. A second failure ends in the error box, and the user starts the
        // restore again to try another password.
        read = BackupService::readEncryptedBackupFile(*core, path, entry, &parsed, &error);
    }
    if (!read) {
        localBackupBox(QMessageBox::Critical, failed, error, this);
        return;
    }
    if (!RestoreBackupQuestion::ask(this, QDir::toNativeSeparators(path), parsed.summary, core->currentTenantId()))
        return; // Cancel: nothing written, nothing said
    // The role may have changed while the question was open.
    if (!store || !core->isOpen() || !backupsAllowed(AccessLevel::FullAccess, refusalTitle, refusal))
        return;
    // A negative result means failure, so 0 is still a success and is reported as 0 records. What
    // is applied is the same parsed object whose summary the owner has just agreed to.
    const int restored = BackupService::applyBackup(*core, parsed, &error);
    if (restored < 0) {
        localBackupBox(QMessageBox::Critical, failed, error, this);
        return;
    }
    // refresh() and not refreshIfBuilt(): the user is being answered here, even when the file came
    // from the main window and the page had not been built yet.
    refresh();
    UiKit::showToast(this, QStringLiteral("Backup restored"),
                     QStringLiteral("Restored %1 records successfully.").arg(restored));
}

namespace {

// A stored whole number that fits in 32 bits, else 0.
int storedSeconds(const QString& value)
{
    // " 86400 " gives 86400, while an empty text, "abc" or "3000000000" (beyond 32 bits) gives 0,
    // which the callers read as no schedule. A negative number passes through unchanged, so a
    // caller that needs a positive one must test for it.
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

// Relies on the order of AccessLevel, where a higher value grants more. The level is read at the
// moment of the call, so calling this again after a dialog notices a role that changed meanwhile.
// On false the user has already been told, and the caller just returns.
bool SyncVaultPage::backupsAllowed(AccessLevel needed, const QString& refusalTitle, const QString& refusal)
{
    if (level("sync.backups") >= needed)
        return true;
    UiKit::showToast(this, refusalTitle, refusal, true);
    return false;
}

// Returns nothing about the outcome, so backupToSafeFolderNow(), which also calls it, reads the
// setting again to learn whether a folder was chosen.
void SyncVaultPage::chooseSafeBackupFolder()
{
    if (!store || !core->isOpen())
        return;
    if (!backupsAllowed(AccessLevel::FullAccess, QStringLiteral("View-only access"),
                        QStringLiteral("Only administrators can change the automated backup folder.")))
        return;
    // The dialog starts in the folder already in use, or in the user's documents folder when none
    // is stored.
    QString start = core->getSecret(QStringLiteral("backup_safe_dir"), QString()).trimmed();
    if (start.isEmpty())
        start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString caption =
        QStringLiteral("Choose Safe Folder for Automated Encrypted Backups (PC Drive, USB, OneDrive/Google Drive)");
    const QString folder = folderPrompt ? folderPrompt(this, caption, start)
                                        : FileQuestion::folder(this, caption, start);
    if (folder.isEmpty())
        return;
    // The schedule is touched only once the folder is stored, and one flag carries the result of
    // both writes. With a stored schedule of 0, or none, 86400 seconds (one day) is written; a
    // schedule of 3600 stays 3600.
    bool stored = core->setSecret(QStringLiteral("backup_safe_dir"), folder);
    // A folder with no schedule yet switches on the daily one.
    if (stored && storedSeconds(core->getSecret(QStringLiteral("backup_schedule_seconds"), QStringLiteral("0"))) == 0)
        stored = core->setSecret(QStringLiteral("backup_schedule_seconds"), QStringLiteral("86400"));
    // Done on success and failure alike, before the toast, so the controls show what the store now
    // holds, including a daily schedule switched on above.
    refresh();
    if (!stored) {
        UiKit::showToast(this, QStringLiteral("Not saved"), QStringLiteral("The safe backup folder could not be stored."),
                         true);
        return;
    }
    UiKit::showToast(this, QStringLiteral("Safe Backup Folder Set"), folder);
}

void SyncVaultPage::openSafeBackupFolder()
{
    if (!store)
        return;
    const QString folder = core->getSecret(QStringLiteral("backup_safe_dir"), QString()).trimmed();
    if (folder.isEmpty())
        return;
    // Creates the folder, with its parents, if it has been removed since it was chosen, so there
    // is something to open; an existing folder is left as it is. fromLocalFile() is needed because
    // a plain path, such as one with a drive letter, would not parse as a file URL.
    QDir().mkpath(folder);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void SyncVaultPage::configureBackupPassphrase()
{
    if (!store || !core->isOpen())
        return;
    if (!backupsAllowed(AccessLevel::FullAccess, QStringLiteral("View-only access"),
                        QStringLiteral("Only administrators can set the backup password.")))
        return;
    const QString title = QStringLiteral("Set Portable Backup Encryption Password");
    const QString current = core->getSecret(QStringLiteral("backup_passphrase"), QString());
    bool ok = false;
    const QString entry = QInputDialog::getText(
        this, title,
        QStringLiteral("Enter a strong Backup Recovery Password (recommended).\nEvery automated local and cloud backup "
                       "will be encrypted with AES-256-GCM\nusing this password so you can restore onto ANY new "
                       "computer if this PC is lost or damaged:\n(Leave blank only if you want local-PC-bound "
                       "encryption.)"),
        QLineEdit::Password, current, &ok);
    // Cancel must leave here: its empty entry would otherwise look like a request to clear the
    // password.
    if (!ok)
        return;
    // Outer spaces are dropped before storing, so "  abcd " is kept as "abcd" and an entry of
    // spaces only counts as clearing the password.
    const QString password = entry.trimmed();
    // A new password is typed twice; clearing it or keeping the stored one is not new.
    if (!password.isEmpty() && password != current.trimmed()
        && !BackupPasswordPrompt::confirm(this, this, title, entry))
        return;
    if (!core->setSecret(QStringLiteral("backup_passphrase"), password)) {
        UiKit::showToast(this, QStringLiteral("Password not saved"),
                         QStringLiteral("The backup password could not be stored; nothing was changed."), true);
        return;
    }
    refresh();
    if (password.isEmpty())
        UiKit::showToast(this, QStringLiteral("Using Local Vault Key"),
                         QStringLiteral("Backups will use this computer's local AES-256 vault key."));
    else
        UiKit::showToast(this, QStringLiteral("Portable Backup Password Saved"),
                         QStringLiteral("All automated local & cloud backups are now portable across any PC or phone."));
}

// View-only access may write a backup, but choosing the folder needs full access. A view-only role
// with no folder stored therefore gets the chooser's refusal and stops there.
void SyncVaultPage::backupToSafeFolderNow()
{
    if (!store || !core->isOpen())
        return;
    if (!backupsAllowed(AccessLevel::ViewOnly, QStringLiteral("Access restricted"),
                        QStringLiteral("Backup export is locked for your current role.")))
        return;
    // The folder setting is read again after the chooser because it is the only sign of success:
    // still blank means no folder was picked or stored.
    if (core->getSecret(QStringLiteral("backup_safe_dir"), QString()).trimmed().isEmpty()) {
        chooseSafeBackupFolder();
        if (core->getSecret(QStringLiteral("backup_safe_dir"), QString()).trimmed().isEmpty())
            return; // cancelled or refused: the chooser said what there was to say
    }
    QString written;
    QString error;
    if (!BackupService::runSafeDirectoryBackup(*core, QStringLiteral("manual"), &written, &error)) {
        localBackupBox(QMessageBox::Warning, QStringLiteral("Safe-Folder Backup Failed"), error, this);
        return;
    }
    refresh();
    UiKit::showToast(this, QStringLiteral("Encrypted Safe-Folder Backup Saved"), written);
}

// The two parts are independent: the local backup follows the chosen schedule and needs a folder,
// while the upload has its own daily interval and runs even with no folder or schedule.
void SyncVaultPage::checkAndRunScheduledBackups()
{
    if (!store || !core->isOpen())
        return;
    const qint64 now = Clock::nowUtc().toSecsSinceEpoch();
    // A missing or unreadable time counts as 0, so the elapsed time is huge and the backup is due
    // at once. With a last run at 1000000 and now at 1086400 the result is 86400, just enough for
    // a daily schedule. A stored time ahead of the clock gives a negative result, so nothing is
    // due until the clock has passed it by a full interval.
    const auto secondsSince = [&](const char* key) {
        bool ok = false;
        const qint64 then = core->getSecret(QLatin1String(key), QStringLiteral("0")).trimmed().toLongLong(&ok);
        return now - (ok ? then : 0);
    };
    const int schedule = storedSeconds(core->getSecret(QStringLiteral("backup_schedule_seconds"), QStringLiteral("0")));
    // The test for at least 1 is what switches the schedule off: with 0 or a negative number the
    // elapsed time would pass the comparison at nearly every check.
    if (schedule >= 1 && !core->getSecret(QStringLiteral("backup_safe_dir"), QString()).trimmed().isEmpty()
        && secondsSince("backup_last_local_epoch") >= schedule) {
        // A failure writes no setting, so the next check tries again.
        BackupService::runSafeDirectoryBackup(*core, QStringLiteral("scheduled"), nullptr, nullptr);
        // This runs in the background, so it must not build a page that nobody has opened.
        refreshIfBuilt();
    }
    // A setting that was never stored counts as on. The time compared here is written by
    // onCloudUploadReply() only after a successful upload, so a failed one is tried again at the
    // next check.
    if (core->getSecret(QStringLiteral("cloud_backup_auto_upload"), QStringLiteral("1")) == QLatin1String("1")
        && !cloudUploadRunning && secondsSince("backup_last_cloud_epoch") >= 86400)
        uploadCloudBackupNow(QStringLiteral("auto_daily"), true);
}

QString SyncVaultPage::runEventTriggeredBackups(const QString& trigger, bool afterZReport, bool onExit, bool* failed)
{
    // Cleared before the first return, so the caller can read it whichever way this ends. It turns
    // true only when a backup was attempted and failed, not when one was skipped.
    if (failed)
        *failed = false;
    if (!store || !core->isOpen())
        return QString();
    QString outcome;
    if (core->getSecret(QStringLiteral("backup_safe_dir"), QString()).trimmed().isEmpty()) {
        outcome = QStringLiteral("No backup was made: no Safe Folder is chosen (Cloud & Backups).");
    } else {
        // A Z report wins if both flags are set. The fallbacks differ for a setting never stored:
        // the backup after a Z report is on, the one on exit is off. With neither flag the key is
        // null and no local backup is made.
        const char* key = afterZReport ? "backup_on_zreport" : onExit ? "backup_on_exit" : nullptr;
        const char* fallback = afterZReport ? "1" : "0";
        QString written;
        QString error;
        if (!key || core->getSecret(QLatin1String(key), QLatin1String(fallback)) != QLatin1String("1"))
            outcome = QStringLiteral("No backup was made: the backup at each Z-Report is off (Cloud & Backups).");
        else if (BackupService::runSafeDirectoryBackup(*core, trigger, &written, &error))
            outcome = QStringLiteral("Backup saved: %1").arg(QDir::toNativeSeparators(written));
        else {
            outcome = QStringLiteral("The backup failed: %1").arg(error);
            if (failed)
                *failed = true;
        }
    }
    // Not held to the daily interval: each Z report asks for an upload, and uploadCloudBackupNow()
    // drops the request if one is still running. An exit starts none.
    if (afterZReport
        && core->getSecret(QStringLiteral("cloud_backup_auto_upload"), QStringLiteral("1")) == QLatin1String("1"))
        uploadCloudBackupNow(trigger, true);
    if (!onExit)
        refreshIfBuilt();
    // The outcome texts above speak of the Z report even when another event led there, which does
    // no harm because they are returned only after a Z report.
    return afterZReport ? outcome : QString();
}

void SyncVaultPage::refreshIfBuilt()
{
    // A page nobody has seen yet shows what is stored when it is built.
    if (built)
        refresh();
}

void SyncVaultPage::onScheduleChanged(int index)
{
    // Loading the stored settings moves the combo box and fires this handler; without the flag
    // each refresh would write the value back and show a toast. Qt passes index -1 when nothing is
    // selected.
    if (settingsLoading || !store || index < 0)
        return;
    // Each item carries its interval in seconds as item data, so the stored value does not depend
    // on the label or the position in the list.
    if (!core->setSecret(QStringLiteral("backup_schedule_seconds"),
                         QString::number(scheduleCombo->itemData(index).toInt()))) {
        UiKit::showToast(this, QStringLiteral("Not saved"), QStringLiteral("The backup schedule could not be stored."), true);
        return;
    }
    UiKit::showToast(this, QStringLiteral("Backup Schedule Saved"), scheduleCombo->itemText(index));
}

void SyncVaultPage::onZReportBackupToggled(bool on)
{
    if (settingsLoading || !store)
        return;
    // Stored as "1" or "0" because runEventTriggeredBackups() compares with "1" exactly; any other
    // text would read as off. Only a failure is announced.
    if (!core->setSecret(QStringLiteral("backup_on_zreport"), on ? QStringLiteral("1") : QStringLiteral("0")))
        UiKit::showToast(this, QStringLiteral("Not saved"), QStringLiteral("The Z-report backup setting could not be stored."),
                         true);
}

void SyncVaultPage::onExitBackupToggled(bool on)
{
    if (settingsLoading || !store)
        return;
    // This backup has to be switched on: until "1" is stored here, leaving the program makes no
    // local copy.
    if (!core->setSecret(QStringLiteral("backup_on_exit"), on ? QStringLiteral("1") : QStringLiteral("0")))
        UiKit::showToast(this, QStringLiteral("Not saved"), QStringLiteral("The exit backup setting could not be stored."),
                         true);
}

} // namespace zuvenika
