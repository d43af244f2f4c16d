#pragma once

#include <QDialog>

namespace zuvenika {

class LanSyncServer;
class SyncEngine;
class VaultDatabase;

// Stands in for the phone live-monitor pairing dialog until it is built: exec() is recorded in
// PlaceholderCalls and returns at once with the result a test set (Rejected unless set); it shows
// no pairing key.
class LiveMonitorDialog : public QDialog
{
    Q_OBJECT
public:
    LiveMonitorDialog(VaultDatabase* store, SyncEngine* syncEngine, LanSyncServer* server, QWidget* parent = nullptr);

    int exec() override;

    static int nextResult;

private:
    VaultDatabase* store = nullptr;
};

} // namespace zuvenika
