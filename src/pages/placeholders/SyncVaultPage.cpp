/*
 * Records backup and restore requests with their arguments and does no backup work: no file is
 * written, read or replaced here. Callers get no result back, as each method returns void.
 */
#include "pages/placeholders/SyncVaultPage.h"

#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

SyncVaultPage::SyncVaultPage(VaultDatabase* store, SyncEngine*, QWidget* parent)
    : PlaceholderPage(0xF0EE, QStringLiteral("Cloud & Backups"), parent)
    , store(store)
{
}

void SyncVaultPage::checkAndRunScheduledBackups()
{
    PlaceholderCalls::record(QStringLiteral("SyncVaultPage::checkAndRunScheduledBackups()"));
}

void SyncVaultPage::runEventTriggeredBackups(const QString& reason, bool onZReport, bool onExit)
{
    // Reason and both flags are filled in one pass, in the order reason, Z report, exit, so
    // percent markers within the reason are left alone.
    PlaceholderCalls::record(QStringLiteral("SyncVaultPage::runEventTriggeredBackups(%1, %2, %3)").arg(reason, PlaceholderCalls::flag(onZReport), PlaceholderCalls::flag(onExit)));
}

void SyncVaultPage::exportEncryptedBackup()
{
    PlaceholderCalls::record(QStringLiteral("SyncVaultPage::exportEncryptedBackup()"));
}

void SyncVaultPage::promptRestoreBackupFromFile(const QString& path)
{
    PlaceholderCalls::record(QStringLiteral("SyncVaultPage::promptRestoreBackupFromFile(%1)").arg(path));
}

} // namespace zuvenika
