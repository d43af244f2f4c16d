// The sync engine: its timers, the states, the cycle with its handshake, and the chain's
// single-flight rule.
#include "services/sync/SyncEngine.h"

#include "services/ApiClient.h"
#include "services/sync/PulledRecords.h"
#include "services/sync/SyncLog.h"
#include "store/VaultCore.h"

#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace zuvenika {

Q_LOGGING_CATEGORY(lcSync, "zuvenika.sync")

SyncEngine::SyncEngine(VaultCore* store, ApiClient* apiClient, QObject* parent)
    : QObject(parent)
    , store(store)
    , api(apiClient)
    , periodic(new QTimer(this))
    , heartbeatDebounce(new QTimer(this))
    , sections(PullSections::standard(PulledRecords::mappings()))
{
    qRegisterMetaType<SyncEngine::State>();
    periodic->setInterval(kPeriodicIntervalMs);
    heartbeatDebounce->setInterval(kHeartbeatDebounceMs);
    heartbeatDebounce->setSingleShot(true);
    connect(periodic, &QTimer::timeout, this, [this] { runCycle(false); });
    connect(heartbeatDebounce, &QTimer::timeout, this, &SyncEngine::pushMonitorHeartbeat);
    if (store)
        connect(store, &VaultCore::dataChanged, this, &SyncEngine::onDataChanged);
}

SyncEngine::~SyncEngine() = default;

void SyncEngine::startPeriodicSync()
{
    periodic->start(kPeriodicIntervalMs);
    runCycle(false);
}

void SyncEngine::stopPeriodicSync()
{
    periodic->stop();
    heartbeatDebounce->stop();
}

void SyncEngine::setLanPort(quint16 port)
{
    lanServerPort = port;
}

void SyncEngine::setPullSections(const QList<PullSection>& pulled)
{
    sections = pulled;
}

QString SyncEngine::lastSyncIso() const
{
    return store ? store->getSecret(QStringLiteral("last_sync_at:") + store->currentTenantId()) : QString();
}

void SyncEngine::setState(State state, const QString& message)
{
    currentState = state;
    currentMessage = message;
    const int pending = store ? store->pendingOutboxCount(store->currentTenantId()) : 0;
    emit syncStateChanged(state, message, pending);
}

QString SyncEngine::cloudSessionToken() const
{
    if (!store || !store->isOpen())
        return QString();
    const QString token = store->authToken();
    if (token.isEmpty() || ApiClient::isLocalSessionToken(token) || token == refusedToken)
        return QString();
    return token;
}

bool SyncEngine::noteRefusedToken(const ApiResponse& response, const QString& token)
{
    if (response.statusCode != 401 || token.isEmpty())
        return false;
    // Only the session still in use needs a new sign-in; a token replaced meanwhile is history.
    if (token != refusedToken && store && store->authToken() == token) {
        refusedToken = token;
        emit signInRequired();
    }
    return true;
}

void SyncEngine::synchronizeNow()
{
    runCycle(true);
}

bool SyncEngine::waitingForCloudSignIn() const
{
    return store && store->isOpen() && store->authToken().startsWith(QLatin1String("local-owner-session-"));
}

QString SyncEngine::cloudSignInWaitText() const
{
    const int pending = store ? store->pendingOutboxCount(store->currentTenantId()) : 0;
    if (pending <= 0)
        return QStringLiteral("Signed in offline: sign in to the cloud to sync");
    return pending == 1 ? QStringLiteral("1 change waits for a cloud sign-in")
                        : QStringLiteral("%1 changes wait for a cloud sign-in").arg(pending);
}

void SyncEngine::offerCloudSignIn(bool askedByUser)
{
    setState(State::Offline, cloudSignInWaitText());
    if (cloudProbeInFlight || (!askedByUser && cloudSignInOfferedOnce))
        return;
    // Whether the cloud answers at all: the request carries no token and nothing of the session,
    // and any HTTP answer (a refusal too) shows the cloud is there.
    cloudProbeInFlight = true;
    QPointer<SyncEngine> self(this);
    api->get(QStringLiteral("/sync/handshake"), {}, [self](const ApiResponse& response) {
        if (!self)
            return;
        self->cloudProbeInFlight = false;
        if (response.statusCode == 0 || !self->waitingForCloudSignIn())
            return;
        self->cloudSignInOfferedOnce = true;
        emit self->cloudSignInOffered();
    });
}

void SyncEngine::runCycle(bool askedByUser)
{
    pushMonitorHeartbeat();
    if (!store || !api || currentState == State::Syncing)
        return;
    const QString token = cloudSessionToken();
    if (token.isEmpty()) {
        if (waitingForCloudSignIn())
            offerCloudSignIn(askedByUser);
        else
            setState(State::Offline, QStringLiteral("Working offline"));
        return;
    }
    const TenantConfig config = store->tenantConfig();
    if (config.id.isEmpty()) {
        setState(State::Ready, QStringLiteral("Ready"));
        return;
    }
    setState(State::Syncing, QStringLiteral("Syncing..."));
    QJsonObject body;
    if (!config.demo_epoch_timestamp.isEmpty())
        body.insert(QStringLiteral("demo_epoch_timestamp"), config.demo_epoch_timestamp);
    QPointer<SyncEngine> self(this);
    const QString tenantId = config.id;
    api->post(QStringLiteral("/sync/handshake"), body, [self, tenantId, token](const ApiResponse& response) {
        if (self)
            self->onHandshakeReply(response, tenantId, token);
    });
}

void SyncEngine::onHandshakeReply(const ApiResponse& response, const QString& tenantId, const QString& token)
{
    if (noteRefusedToken(response, token) || !response.ok) {
        setState(State::Offline, QStringLiteral("Working offline"));
        return;
    }
    if (response.data.value(QStringLiteral("flush_local")) == QJsonValue(true)) {
        // Starting afresh deletes the tenant's records: only on the word of the real cloud, reached
        // over https with a cloud session, and only once nothing local waits to be sent (the push
        // runs first; the store takes a snapshot before it deletes).
        if (QUrl(api->baseUrl()).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
            flushRequestedFor = tenantId;
        else
            qCWarning(lcSync) << "A request to start afresh came over plain http and was not obeyed.";
    }
    const QJsonValue handshake = response.data.value(QStringLiteral("handshake"));
    if (handshake.isObject())
        store->setSecret(QStringLiteral("tenant_config"),
                         QString::fromUtf8(QJsonDocument(handshake.toObject()).toJson(QJsonDocument::Compact)));
    runPushStep(tenantId);
}

bool SyncEngine::beginChain(const QString& tenantId)
{
    if (!store || !api)
        return false;
    if (chainRunning) {
        chainAgain = true;
        chainAgainTenant = tenantId;
        return false;
    }
    chainRunning = true;
    pushComplete = true;
    refusedInPull = 0;
    return true;
}

void SyncEngine::endChain(State state, const QString& message)
{
    chainRunning = false;
    setState(state, message);
    if (!chainAgain)
        return;
    chainAgain = false;
    if (!cloudSessionToken().isEmpty())
        runPushStep(chainAgainTenant);
}

void SyncEngine::runPushStep(const QString& tenantId)
{
    if (beginChain(tenantId))
        sendPushBatch(tenantId);
}

void SyncEngine::runPullStep(const QString& tenantId)
{
    if (beginChain(tenantId))
        sendPull(tenantId);
}

void SyncEngine::runFxStep(const QString& baseCurrency)
{
    if (beginChain(store ? store->currentTenantId() : QString()))
        sendFx(baseCurrency);
}

void SyncEngine::pushOutboxFast()
{
    if (!store || !api)
        return;
    pushMonitorHeartbeat();
    if (!cloudSessionToken().isEmpty())
        runPushStep(store->currentTenantId());
    else if (waitingForCloudSignIn())
        setState(State::Offline, cloudSignInWaitText()); // the count of what waits stays true
}

} // namespace zuvenika
