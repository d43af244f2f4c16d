// The cloud and backups page: its backup operations. Until the local backups, the cloud backup
// requests and the cloud backups browser are built, each one only records its call, so the main
// window's wiring can be checked; the change handlers stay quiet while refresh() loads the
// stored settings into their controls.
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

// Asked 400 ms after the page is built and by the cloud card's refresh button; not recorded, so
// that a test's list of calls does not depend on how long the window took to build.
void SyncVaultPage::refreshCloudBackupStatus() {}

void SyncVaultPage::uploadCloudBackupNow(const QString& trigger, bool silent)
{
    recordCall(QStringLiteral("uploadCloudBackupNow(%1, %2)").arg(trigger, PlaceholderCalls::flag(silent)));
}

bool SyncVaultPage::ensurePassphraseConfiguredForCloud(QWidget*)
{
    recordCall(QStringLiteral("ensurePassphraseConfiguredForCloud()"));
    return false;
}

QString SyncVaultPage::effectiveBusinessEmail() const
{
    recordCall(QStringLiteral("effectiveBusinessEmail()"));
    return QString();
}

QString SyncVaultPage::effectiveMachineId() const
{
    recordCall(QStringLiteral("effectiveMachineId()"));
    return QString();
}

void SyncVaultPage::openCloudBackupsBrowserDialog()
{
    recordCall(QStringLiteral("openCloudBackupsBrowserDialog()"));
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

void SyncVaultPage::onCloudAutoUploadToggled(bool on)
{
    if (!settingsLoading)
        recordCall(QStringLiteral("onCloudAutoUploadToggled(%1)").arg(PlaceholderCalls::flag(on)));
}

} // namespace zuvenika
