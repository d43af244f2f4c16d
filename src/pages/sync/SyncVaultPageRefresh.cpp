// The cloud and backups page: what it shows, the manual sync, the data health check and the
// recovery point.
#include "pages/sync/SyncVaultPage.h"

#include "services/ServiceOriginOverride.h"

#include "core/AccessLevel.h"
#include "core/PermissionMatrix.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultCore.h"
#include "store/outbox/SyncOutboxEntry.h"
#include "store/settings/SettingKeys.h"
#include "ui/UiKit.h"
#include "ui/tables/TableViewStack.h"
#include "ui/theme/IconFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTableWidgetItem>

#include <algorithm>
#include <initializer_list>

namespace zuvenika {

namespace {

// A stored whole number that fits in 32 bits, else the fallback.
int storedInt(const QString& value, int fallback)
{
    bool ok = false;
    // Missing, non-numeric and overflowing text all clear ok: " 15 " gives 15, while "" or
    // "3000000000" gives the fallback.
    const int n = value.trimmed().toInt(&ok);
    return ok ? n : fallback;
}

// An empty result is the signal for "no usable time": refresh() turns it into "Not synced yet",
// and the activity table shows a blank cell.
QString localMoment(const QString& iso, const QString& format)
{
    // The second parse runs only when the first finds no valid time. A stored UTC moment is then
    // moved to this computer's zone, so 22:30 UTC on a machine at UTC+3 shows as 01:30 of the next
    // day.
    const QDateTime t = QDateTime::fromString(iso, Qt::ISODateWithMs);
    const QDateTime when = t.isValid() ? t : QDateTime::fromString(iso, Qt::ISODate);
    return when.isValid() ? when.toLocalTime().toString(format) : QString();
}

} // namespace

// The match is exact and case-sensitive. A type missing from the list still gets a readable row
// through the general label at the end, so a new entity type needs an entry here only to be named
// precisely.
QString SyncVaultPage::activityLabel(const QString& entityType)
{
    // Static, so the list is built on the first call and reused; showActivity() calls this once
    // for every row.
    static const QList<QPair<QString, QString>> labels = {
        {QStringLiteral("document"), QStringLiteral("Sale / Invoice")},
        {QStringLiteral("inventory_item"), QStringLiteral("Product")},
        {QStringLiteral("inventory_category"), QStringLiteral("Product Category")},
        {QStringLiteral("customer"), QStringLiteral("Customer")},
        {QStringLiteral("staff_member"), QStringLiteral("Team Member")},
        {QStringLiteral("department"), QStringLiteral("Department")},
        {QStringLiteral("position"), QStringLiteral("Role")},
        {QStringLiteral("attendance"), QStringLiteral("Shift Clock-In / Out")},
        {QStringLiteral("z_report"), QStringLiteral("Fiscal Z-Report Closure")},
        {QStringLiteral("role"), QStringLiteral("Security Role")},
        {QStringLiteral("task"), QStringLiteral("Team Task")},
        {QStringLiteral("payroll"), QStringLiteral("Salary Payment")},
    };
    for (const auto& [type, label] : labels)
        if (type == entityType)
            return label;
    return QStringLiteral("Workspace Record");
}

QString SyncVaultPage::actionLabel(const QString& operation)
{
    if (operation == QLatin1String("create"))
        return QStringLiteral("Created");
    if (operation == QLatin1String("upsert"))
        return QStringLiteral("Updated");
    if (operation == QLatin1String("delete"))
        return QStringLiteral("Removed");
    // An operation outside the three above, or an empty one, still gives the row a neutral word.
    return QStringLiteral("Saved");
}

// The status text is compared exactly, and showActivity() keeps the same text on the chip to
// decide later whether it can stay.
QWidget* SyncVaultPage::statusChip(const QString& status, QWidget* parent)
{
    if (status == QLatin1String("synced"))
        return IconFont::makePillChip(QStringLiteral("Synced"), QStringLiteral("#059669"),
                                      QStringLiteral("rgba(16, 185, 129, 0.15)"), 0xF00C, parent);
    // Set aside after ten unconfirmed pushes: it will not go by itself, so it must not read as waiting.
    if (status == QLatin1String("failed"))
        return IconFont::makePillChip(QStringLiteral("Sync failed"), QStringLiteral("#DC2626"),
                                      QStringLiteral("rgba(239, 68, 68, 0.15)"), 0xF071, parent);
    // This is the fallback as well as the waiting state: a status that is neither "synced" nor
    // "failed" ends here, an empty one included.
    return IconFont::makePillChip(QStringLiteral("Waiting for internet"), QStringLiteral("#D97706"),
                                  QStringLiteral("rgba(245, 158, 11, 0.15)"), 0xF017, parent);
}

// A missing store counts as Locked, so callers that test for "above Locked" or for FullAccess
// refuse without a null check of their own. The store is tested before core is used.
AccessLevel SyncVaultPage::level(const char* key) const
{
    return store ? core->activePermissions().effectiveLevel(QLatin1String(key)) : AccessLevel::Locked;
}

void SyncVaultPage::refresh()
{
    if (!built) {
        ensureBuilt(); // the build ends in a refresh
        return;
    }
    // With no open store the page keeps what it last showed; none of the reads below may run then.
    if (!store || !core->isOpen())
        return;
    if (refreshSoon)
        refreshSoon->stop(); // this one shows everything a waiting one would
    // Must come before showSettings(). This call enables the automatic backup boxes by role alone,
    // and showSettings() then switches them off when there is no Safe Folder; in the other order
    // they would end up enabled without one.
    applyRights();
    // The latest check the store ran: a refresh comes with every data change and must stay cheap.
    const VaultHealthStatus health = core->lastCheckedHealth();
    // The waiting count and the activity list below are read for the same tenant, so the strip and
    // the table describe one workspace.
    const QString tenant = core->currentTenantId();
    const int pending = core->pendingOutboxCount(tenant);

    // Only two engine states have a text of their own. Every other state, and a page without an
    // engine, reads as "Offline Mode".
    if (syncEngine && syncEngine->state() == SyncEngine::State::Syncing)
        cloudSyncValue->setText(QStringLiteral("Syncing..."));
    else if (syncEngine && syncEngine->state() == SyncEngine::State::Synced)
        cloudSyncValue->setText(QStringLiteral("Up to date"));
    else
        cloudSyncValue->setText(QStringLiteral("Offline Mode"));
    autoSaveValue->setText(QStringLiteral("Active"));
    if (health.integrity_ok) {
        dataHealthValue->setText(QStringLiteral("Healthy"));
        dataHealthValue->setStyleSheet(QStringLiteral("font-size: 21px; font-weight: 800; color: #10B981;"));
    } else {
        dataHealthValue->setText(QStringLiteral("Needs Check"));
        dataHealthValue->setStyleSheet(QStringLiteral("font-size: 21px; font-weight: 800; color: #EF4444;"));
    }
    // Only exactly one takes the singular: 1 gives "1 copy", 0 gives "0 copies".
    recoveryPointsValue->setText(QStringLiteral("%1 %2").arg(health.snapshot_count).arg(
        health.snapshot_count == 1 ? QStringLiteral("copy") : QStringLiteral("copies")));

    // The text is empty without an engine, before a first sync time exists, or when that time
    // cannot be parsed; the next lines cover all three alike.
    QString lastSync = syncEngine ? localMoment(syncEngine->lastSyncIso(), QStringLiteral("dd MMM yyyy, HH:mm")) : QString();
    if (lastSync.isEmpty())
        lastSync = QStringLiteral("Not synced yet");
    // The numbers follow the argument order, not the reading order: the label is %3 though it is
    // read first. With 4 pending and no sync yet the strip ends "Last cloud sync: Not synced yet ·
    // 4 items waiting to sync". The single arg() call fills all three in one pass, so a percent
    // sign inside a value is not expanded again.
    infoStrip->setText(QStringLiteral("Your business data is AES-256 encrypted on this computer  \u00B7  %3: "
                                      "%1  \u00B7  %2 waiting to sync")
                           .arg(lastSync,
                                pending == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 items").arg(pending),
                                ServiceOriginOverride::practiceRun() ? QStringLiteral("Last sync with the practice cloud")
                                                                     : QStringLiteral("Last cloud sync")));
    showSettings();
    showActivity(core->getOutboxEntries(tenant, false));
}

// Three separate rights drive the page. For sync and restore, Locked hides the button and a level
// between Locked and FullAccess shows it disabled, so the user sees that it exists. The
// comparisons rely on AccessLevel being ordered with Locked lowest.
void SyncVaultPage::applyRights()
{
    const AccessLevel cloud = level("sync.cloud");
    const AccessLevel monitor = level("sync.monitor");
    const AccessLevel backups = level("sync.backups");
    const bool cloudShown = cloud > AccessLevel::Locked;
    const bool backupsShown = backups > AccessLevel::Locked;
    const bool backupsFull = backups == AccessLevel::FullAccess;

    syncButton->setVisible(cloudShown);
    syncButton->setEnabled(cloud == AccessLevel::FullAccess);
    pairPhoneButton->setVisible(monitor > AccessLevel::Locked);
    healthButton->setVisible(cloudShown);
    // Uses the same right and level that takeSnapshotNow() checks again, so the two must be
    // changed together.
    snapshotButton->setEnabled(cloud == AccessLevel::FullAccess);
    saveBackupButton->setVisible(backupsShown);
    restoreButton->setVisible(backupsShown);
    restoreButton->setEnabled(backupsFull);
    // These controls change how and where backups are made, so they need full access.
    for (QWidget* w : std::initializer_list<QWidget*>{chooseFolderButton, scheduleCombo, zReportBackupBox, exitBackupBox,
                                                      passphraseButton})
        w->setEnabled(backupsFull);
    // Making a backup or opening the cloud list needs only a level above Locked, unlike restoring
    // and changing the settings.
    backupNowButton->setEnabled(backupsShown);
    cloudBackupsButton->setEnabled(backupsShown);
    const QString vaultRefused = cloudVaultRefusal();
    // All three conditions must hold. The running flag matters because a refresh can arrive in the
    // middle of an upload, and without it this line would enable the button again.
    uploadButton->setEnabled(backupsShown && !cloudUploadRunning && vaultRefused.isEmpty());
    uploadButton->setToolTip(vaultRefused.isEmpty() ? QString()
                                                    : QStringLiteral("Not in this run: %1").arg(vaultRefused));
}

void SyncVaultPage::showSettings()
{
    // Filling the combo and the boxes can emit the same Qt change signals as a user's click; the
    // flag marks the changes made here as loading. It is cleared after the last box, so an early
    // return in between would leave it set.
    settingsLoading = true;
    // Trimmed, so a stored value of spaces counts as no folder in every test below.
    const QString folder = core->getSecret(SettingKeys::backupSafeDir, QString()).trimmed();
    safeFolderLine->setText(folder.isEmpty() ? QStringLiteral("Not set yet \u2014 click 'Choose Folder...' (USB drive, "
                                                              "D:\\Backups, OneDrive, or Documents)")
                                             : folder);
    safeFolderLine->setToolTip(folder);
    openFolderButton->setEnabled(!folder.isEmpty());
    const int schedule = storedInt(core->getSecret(SettingKeys::backupScheduleSeconds, QStringLiteral("0")), 0);
    // The stored seconds are looked up in the item data. A value that no entry carries gives -1,
    // and the first entry is shown instead; the stored value is not rewritten here.
    const int entry = scheduleCombo->findData(schedule);
    scheduleCombo->setCurrentIndex(entry >= 0 ? entry : 0);
    // An automatic backup goes to the Safe Folder: without one its choices show off and wait for
    // it (the shop's stored choice is kept for when a folder is chosen).
    const bool hasFolder = !folder.isEmpty();
    const QString noFolder = QStringLiteral("Choose the Safe Folder first: an automatic backup needs a folder to go to.");
    for (QCheckBox* box : {zReportBackupBox, exitBackupBox}) {
        // Only ever disables. Enabling the box when a folder exists would undo applyRights() for a
        // role without full backup access.
        if (!hasFolder)
            box->setEnabled(false);
        box->setToolTip(hasFolder ? QString() : noFolder);
    }
    // The two defaults differ: with nothing stored, the Z-report backup is on and the exit backup
    // is off. Any stored text other than "1" reads as off.
    zReportBackupBox->setChecked(
        hasFolder && core->getSecret(SettingKeys::backupOnZReport, QStringLiteral("1")) == QLatin1String("1"));
    exitBackupBox->setChecked(hasFolder
                              && core->getSecret(SettingKeys::backupOnExit, QStringLiteral("0")) == QLatin1String("1"));
    // No upload can happen from a run that may not reach the vault: the box says so, and the
    // shop's own choice stays stored for a run that can.
    const QString vaultRefused = cloudVaultRefusal();
    cloudAutoUploadBox->setEnabled(vaultRefused.isEmpty());
    cloudAutoUploadBox->setToolTip(vaultRefused.isEmpty() ? QString()
                                                          : QStringLiteral("Not in this run: %1").arg(vaultRefused));
    // On unless the shop stored something other than "1", but shown unchecked while the vault is
    // refused.
    cloudAutoUploadBox->setChecked(vaultRefused.isEmpty()
                                   && core->getSecret(SettingKeys::cloudBackupAutoUpload, QStringLiteral("1"))
                                       == QLatin1String("1"));
    settingsLoading = false;

    // Only whether a passphrase exists is used; its text is not put on the page.
    if (!core->getSecret(SettingKeys::backupPassphrase, QString()).isEmpty()) {
        passphraseStatus->setText(
            QStringLiteral("\u2713 Portable Recovery Password Set (AES-256-GCM \u2014 Restorable on ANY PC)"));
        passphraseStatus->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 700; color: #059669;"));
    } else {
        passphraseStatus->setText(
            QStringLiteral("\u26A0 Local-PC Encryption Key Active (Set a Backup Password to restore on other PCs)"));
        passphraseStatus->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 700; color: #D97706;"));
    }

    // There are two fallbacks and a floor: nothing stored gives 30, unreadable text gives 3, and a
    // smaller number is raised to 3. So "45" shows 45, while "1" and "abc" both show 3.
    const int keep =
        std::max(3, storedInt(core->getSecret(SettingKeys::backupLocalRetention, QStringLiteral("30")), 3));
    bool epochOk = false;
    // Seconds since 1970, read as 64 bits. Zero, a negative number and unreadable text all count
    // as no backup yet, so the page does not show a 1970 date for them.
    const qint64 last = core->getSecret(SettingKeys::backupLastLocalEpoch, QStringLiteral("0")).toLongLong(&epochOk);
    if (!epochOk || last < 1)
        lastBackupLine->setText(
            QStringLiteral("No automated safe-folder backup run yet  \u00B7  Keeps latest %1 encrypted .bkp files.").arg(keep));
    else
        lastBackupLine->setText(
            QStringLiteral("Last safe-folder backup: %1  \u00B7  Keeps latest %2 encrypted .bkp files automatically.")
                .arg(QDateTime::fromSecsSinceEpoch(last).toLocalTime().toString(QStringLiteral("dd MMM yyyy, HH:mm")))
                .arg(keep));
}

void SyncVaultPage::showActivity(const QList<SyncOutboxEntry>& entries)
{
    // The columns that fit their contents are measured once, after the fill: measured while it
    // runs, every cell set would measure the whole column again.
    QHeaderView* header = activityTable->horizontalHeader();
    // Columns 2 and 3 hold the chip and the time; the loop after the fill must name the same two.
    for (int column : {2, 3})
        header->setSectionResizeMode(column, QHeaderView::Interactive);
    // Shrinking deletes the surplus rows with their items and chips. Growing adds empty rows,
    // whose missing chip is what makes the loop build one.
    activityTable->setRowCount(int(entries.size()));
    QFont itemFont = activityTable->font();
    itemFont.setWeight(QFont::DemiBold);
    for (int row = 0; row < entries.size(); ++row) {
        const SyncOutboxEntry& e = entries.at(row);
        auto* item = new QTableWidgetItem(activityLabel(e.entity_type));
        item->setFont(itemFont);
        // The table takes ownership and deletes the item that was in the cell, so replacing the
        // items on each refresh does not leak.
        activityTable->setItem(row, 0, item);
        activityTable->setItem(row, 1, new QTableWidgetItem(actionLabel(e.operation)));
        // A chip is a few styled widgets: one whose status is unchanged stays, so a refresh after
        // one new entry builds a chip or two, not two hundred.
        QWidget* chip = activityTable->cellWidget(row, 2);
        // Reuse goes by row position, not by entry. When a new entry shifts the list, a row's old
        // chip still fits if the entry now in that row has the same status, since a chip shows
        // nothing else.
        if (!chip || chip->property("status").toString() != e.status) {
            chip = statusChip(e.status, activityTable);
            // The next refresh compares against this property; without it every chip would look
            // changed and be rebuilt.
            chip->setProperty("status", e.status);
            // Deletes the chip that was in the cell and takes ownership of the new one.
            activityTable->setCellWidget(row, 2, chip);
        }
        activityTable->setItem(row, 3, new QTableWidgetItem(localMoment(e.created_at, QStringLiteral("dd MMM, HH:mm"))));
    }
    for (int column : {2, 3})
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    activityStack->syncState();
}

void SyncVaultPage::runManualSync()
{
    // Read at the moment of the click, so a role changed since the last refresh counts. A missing
    // store gives Locked and ends in the same message.
    if (level("sync.cloud") != AccessLevel::FullAccess) {
        UiKit::showToast(this, QStringLiteral("View-only access"),
                         QStringLiteral("Your current role cannot trigger manual cloud sync."), true);
        return;
    }
    if (syncEngine)
        syncEngine->synchronizeNow();
    UiKit::showToast(this, QStringLiteral("Sync started"), QStringLiteral("Syncing your workspace with Zuvenika Rovez Cloud..."));
}

void SyncVaultPage::verifyVaultIntegrity()
{
    if (!store)
        return;
    QString findings;
    const bool passed = core->runIntegrityCheck(&findings);
    // Runs after the check, because the page shows the latest check the store ran, and before any
    // message, because the warning box blocks until it is closed and the page behind it should
    // already agree.
    refresh();
    if (passed) {
        UiKit::showToast(this, QStringLiteral("Data health check passed"),
                         QStringLiteral("All sales, products, and records are healthy."));
        return;
    }
    // A check can fail without details; the box then still has something to say.
    if (findings.isEmpty())
        findings = QStringLiteral("The store could not be checked.");
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Data Health Check"), findings, QMessageBox::Ok, this);
    box.exec();
}

// A missing store or a missing right ends the call without a message; only a failed write and a
// saved copy are announced.
void SyncVaultPage::takeSnapshotNow()
{
    // The card clicks the hidden button; the role is read again here, not trusted from the button.
    if (!store || level("sync.cloud") != AccessLevel::FullAccess)
        return;
    // A failed write leaves the page as it was; the refresh below runs only once a copy was made.
    if (!core->createHotSnapshot()) {
        UiKit::showToast(this, QStringLiteral("Recovery point not saved"),
                         QStringLiteral("The local recovery copy could not be written."), true);
        return;
    }
    refresh();
    UiKit::showToast(this, QStringLiteral("Recovery point saved"), QStringLiteral("Created a fresh local recovery copy."));
}

} // namespace zuvenika
