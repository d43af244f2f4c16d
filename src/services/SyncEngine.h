#pragma once

#include <QObject>
#include <QString>

class QTimer;

namespace zuvenika {

class ApiClient;
class VaultDatabase;

// Stand-in for the sync engine (handshake, outbox push, pull, heartbeat) until it is built: it has
// the constructor and the two timers the start-up and the main window rely on, and does no
// synchronisation at all. Nothing here talks to the network.
class SyncEngine : public QObject
{
    Q_OBJECT
public:
    SyncEngine(VaultDatabase* store, ApiClient* apiClient, QObject* parent = nullptr);
    ~SyncEngine() override;

    // Periodic sync every 30 s and a heartbeat debounced by 1 s; created stopped.
    QTimer* periodicTimer() const { return periodic; }
    QTimer* heartbeatDebounceTimer() const { return heartbeatDebounce; }

signals:
    void syncStateChanged(const QString& state);

private:
    VaultDatabase* store = nullptr;
    ApiClient* api = nullptr;
    QTimer* periodic = nullptr;
    QTimer* heartbeatDebounce = nullptr;
};

} // namespace zuvenika
