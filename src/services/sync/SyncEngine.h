#pragma once

#include "services/sync/PullSection.h"

#include <QList>
#include <QObject>
#include <QString>

class QJsonArray;
class QTimer;

namespace zuvenika {

class ApiClient;
class VaultCore;
struct ApiResponse;
struct SyncOutboxEntry;

// Keeps the local store and the cloud in step for the current tenant. A cycle is a chain of cloud
// calls, each started from the reply of the one before: the handshake, the outbox push, the pull
// of changes and the exchange rates; pushOutboxFast() runs the chain from the push on. Alongside,
// the live-monitor heartbeat keeps the cloud relay supplied with the shop's snapshot.
//
// Only a cloud session reaches the cloud: signed out, demo and local sessions send nothing, and a
// token the cloud refused is not sent again (signInRequired() asks for a new sign-in). An owner
// who signed in offline is asked to sign in to the cloud once it can be reached. Push and
// pull are single-flight: asked for while the chain runs, they run once more when it ends.
//
// The class is split by area over SyncEngine.cpp (cycle, states, handshake), SyncEnginePush.cpp,
// SyncEnginePull.cpp (pull and exchange rates) and SyncEngineHeartbeat.cpp.
class SyncEngine : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kDefaultLanPort = 8945;
    static constexpr int kPeriodicIntervalMs = 30000;
    static constexpr int kHeartbeatDebounceMs = 1000;
    // After relayed edits were applied the relay gets the new snapshot this soon, and later
    // changes keep this shorter debounce.
    static constexpr int kHeartbeatQuickMs = 250;
    // Relayed edits remembered per tenant, so one the relay hands over again is not applied twice.
    static constexpr int kRememberedRelayedEdits = 500;

    enum class State { Ready = 0, Syncing = 1, Synced = 2, Offline = 3, Paused = 4 };
    Q_ENUM(State)

    SyncEngine(VaultCore* store, ApiClient* apiClient, QObject* parent = nullptr);
    ~SyncEngine() override;

    void synchronizeNow();
    void startPeriodicSync();
    void stopPeriodicSync();
    void pushMonitorHeartbeat();
    void pushOutboxFast();

    // The session is the owner's offline one: changes wait until the owner signs in to the cloud.
    bool waitingForCloudSignIn() const;

    // The cloud's time of the tenant's last successful pull; empty before the first.
    QString lastSyncIso() const;
    State state() const { return currentState; }
    QString message() const { return currentMessage; }
    // Sets the state and reports it with the tenant's pending count, also when nothing changed.
    void setState(State state, const QString& message);

    // Whether the last heartbeat reached the cloud relay, and the local time ("HH:mm:ss") of the
    // last one that did (empty before the first).
    bool relayOnline() const { return relayReachable; }
    QString relayPushedAt() const { return relayDisplayTime; }
    // The host name of the cloud the heartbeats go to.
    QString cloudHost() const;

    // The LAN server port the heartbeat reports; the main window sets it once its server listens.
    quint16 lanPort() const { return lanServerPort; }
    void setLanPort(quint16 port);

    // Periodic sync every 30 s and a heartbeat debounced by 1 s; created stopped.
    QTimer* periodicTimer() const { return periodic; }
    QTimer* heartbeatDebounceTimer() const { return heartbeatDebounce; }

    // The steps of the chain. Each is single-flight with the whole chain: asked for while the
    // chain runs, the chain runs once more (from the push) when it ends.
    void runPushStep(const QString& tenantId);
    void runPullStep(const QString& tenantId);
    void runFxStep(const QString& baseCurrency);

    // The sections the pull reads, in order (the standard table and the field mappings it has).
    const QList<PullSection>& pullSections() const { return sections; }
    void setPullSections(const QList<PullSection>& pulled);

signals:
    // pending: the tenant's outbox entries still waiting.
    void syncStateChanged(zuvenika::SyncEngine::State state, const QString& message, int pending);
    void monitorRelayUpdated(bool reachable, const QString& displayTime);
    // The cloud refused the session token; syncing waits for a new sign-in.
    void signInRequired();
    // The owner signed in offline and the cloud answers now: a cloud sign-in lets the changes go.
    void cloudSignInOffered();

private:
    // The token when it may go to the cloud: not empty, not one of this computer's own session
    // tokens, and not refused by the cloud already. Empty otherwise.
    QString cloudSessionToken() const;
    // True when the response tells that the cloud refused the token the request carried.
    bool noteRefusedToken(const ApiResponse& response, const QString& token);
    void onHandshakeReply(const ApiResponse& response, const QString& tenantId, const QString& token);
    // askedByUser: Sync Now or the status button, not the timer.
    void runCycle(bool askedByUser);
    // Says how many changes wait for the owner's cloud sign-in, and asks whether the cloud answers.
    void offerCloudSignIn(bool askedByUser);
    QString cloudSignInWaitText() const;

    // The chain (push, pull, exchange rates) and its single-flight rule.
    bool beginChain(const QString& tenantId);
    void endChain(State state, const QString& message);
    void sendPushBatch(const QString& tenantId);
    void onPushReply(const ApiResponse& response, const QString& tenantId, const QList<SyncOutboxEntry>& sent,
                     const QString& token);
    void afterPush(const QString& tenantId);
    void sendPull(const QString& tenantId);
    void applyPulledChanges(const ApiResponse& response, const QString& tenantId, const QString& token);
    void sendFx(const QString& baseCurrency);

    void onDataChanged();
    int applyRelayedEdits(const QJsonArray& mutations);

    VaultCore* store = nullptr;
    ApiClient* api = nullptr;
    QTimer* periodic = nullptr;
    QTimer* heartbeatDebounce = nullptr;
    State currentState = State::Ready;
    QString currentMessage = QStringLiteral("All changes saved");
    quint16 lanServerPort = kDefaultLanPort;
    bool relayReachable = false;
    bool heartbeatInFlight = false;
    bool applyingRelayedEdits = false;
    QString relayDisplayTime;

    QString refusedToken;
    bool cloudProbeInFlight = false;
    bool cloudSignInOfferedOnce = false; // the timer offers it once; Sync Now every time
    bool chainRunning = false;
    bool chainAgain = false;
    QString chainAgainTenant;
    bool pushComplete = true;  // every entry the chain's pushes sent was confirmed
    int refusedInPull = 0;     // records of the chain's pull set aside as never storable
    // The state message with the records the pull set aside counted after it.
    QString withRefusedCount(const QString& message) const;
    QString flushRequestedFor; // the handshake asked to start this tenant afresh
    QList<PullSection> sections;
};

} // namespace zuvenika
