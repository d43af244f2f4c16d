// The cloud and backups page: its local backup operations. Until the local backups are built,
// each one only records its call, so the main window's wiring can be checked; the change handlers
// stay quiet while refresh() loads the stored settings into their controls.
#include "pages/sync/SyncVaultPage.h"

#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

namespace {

void recordCall(const QString& call)
{
    PlaceholderCalls::record(QStringLiteral("SyncVaultPage::") + call);
}

} // namespace

void SyncVaultPage::checkAndRunScheduledBackups()
{
    recordCall(QStringLiteral("checkAndRunScheduledBackups()"));
}

void SyncVaultPage::runEventTriggeredBackups(const QString& trigger, bool afterZReport, bool onExit)
{
    recordCall(QStringLiteral("runEventTriggeredBackups(%1, %2, %3)")
                   .arg(trigger, PlaceholderCalls::flag(afterZReport), PlaceholderCalls::flag(onExit)));
}

void SyncVaultPage::promptRestoreBackupFromFile(const QString& path)
{
    recordCall(QStringLiteral("promptRestoreBackupFromFile(%1)").arg(path));
}

void SyncVaultPage::exportEncryptedBackup()
{
    recordCall(QStringLiteral("exportEncryptedBackup()"));
}

void SyncVaultPage::restoreEncryptedBackup()
{
    recordCall(QStringLiteral("restoreEncryptedBackup()"));
}

void SyncVaultPage::chooseSafeBackupFolder()
{
    recordCall(QStringLiteral("chooseSafeBackupFolder()"));
}

void SyncVaultPage::openSafeBackupFolder()
{
    recordCall(QStringLiteral("openSafeBackupFolder()"));
}

void SyncVaultPage::configureBackupPassphrase()
{
    recordCall(QStringLiteral("configureBackupPassphrase()"));
}

void SyncVaultPage::backupToSafeFolderNow()
{
    recordCall(QStringLiteral("backupToSafeFolderNow()"));
}

void SyncVaultPage::onScheduleChanged(int index)
{
    if (!settingsLoading)
        recordCall(QStringLiteral("onScheduleChanged(%1)").arg(index));
}

void SyncVaultPage::onZReportBackupToggled(bool on)
{
    if (!settingsLoading)
        recordCall(QStringLiteral("onZReportBackupToggled(%1)").arg(PlaceholderCalls::flag(on)));
}

void SyncVaultPage::onExitBackupToggled(bool on)
{
    if (!settingsLoading)
        recordCall(QStringLiteral("onExitBackupToggled(%1)").arg(PlaceholderCalls::flag(on)));
}

} // namespace zuvenika
