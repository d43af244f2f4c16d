#pragma once

#include <QObject>
#include <QString>

class QTimer;

namespace zuvenika {

class ApiClient;
class VaultDatabase;

// Stand-in for the sync engine (handshake, outbox push, pull, heartbeat) until it is built: it has
// the constructor, the states, the signal and the calls the main window and the pages rely on, and
// does no synchronisation and no network work at all. The calls are recorded in PlaceholderCalls;
// the periodic timers start and stop but their time-outs do nothing.
class SyncEngine : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kDefaultLanPort = 8945;

    enum class State { Ready = 0, Syncing = 1, Synced = 2, Offline = 3, Paused = 4 };
    Q_ENUM(State)

    SyncEngine(VaultDatabase* store, ApiClient* apiClient, QObject* parent = nullptr);
    ~SyncEngine() override;

    void synchronizeNow();
    void startPeriodicSync();
    void stopPeriodicSync();
    void pushMonitorHeartbeat();
    void pushOutboxFast();

    // The LAN server port the heartbeat reports; the main window sets it once its server listens.
    quint16 lanPort() const { return lanServerPort; }
    void setLanPort(quint16 port);

    // Periodic sync every 30 s and a heartbeat debounced by 1 s; created stopped.
    QTimer* periodicTimer() const { return periodic; }
    QTimer* heartbeatDebounceTimer() const { return heartbeatDebounce; }

signals:
    // pending: the tenant's outbox entries still waiting.
    void syncStateChanged(zuvenika::SyncEngine::State state, const QString& message, int pending);

private:
    VaultDatabase* store = nullptr;
    ApiClient* api = nullptr;
    QTimer* periodic = nullptr;
    QTimer* heartbeatDebounce = nullptr;
    quint16 lanServerPort = kDefaultLanPort;
};

} // namespace zuvenika
