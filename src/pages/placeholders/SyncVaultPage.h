#pragma once

#include "pages/placeholders/PlaceholderPage.h"

namespace zuvenika {

class SyncEngine;
class VaultDatabase;

// Stands in for the cloud and backups page until it is built: an empty panel naming the section,
// with the page's constructor, signals and calls. Each call is recorded in PlaceholderCalls and
// does nothing else.
class SyncVaultPage : public PlaceholderPage
{
    Q_OBJECT
public:
    SyncVaultPage(VaultDatabase* store, SyncEngine* syncEngine, QWidget* parent = nullptr);

    void checkAndRunScheduledBackups();
    void runEventTriggeredBackups(const QString& reason, bool onZReport, bool onExit);
    void exportEncryptedBackup();
    void promptRestoreBackupFromFile(const QString& path);

signals:
    void openMobileMonitorRequested();

private:
    VaultDatabase* store = nullptr;
};

} // namespace zuvenika
