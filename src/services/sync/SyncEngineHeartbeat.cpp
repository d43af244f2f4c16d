// The live-monitor heartbeat: the shop's snapshot to the cloud relay, debounced after changes, and
// the edits phones made through the relay applied once each.
#include "services/sync/SyncEngine.h"

#include "core/Clock.h"
#include "services/ApiClient.h"
#include "services/lan/LanSyncServer.h"
#include "store/engine/CryptoVault.h"
#include "store/VaultCore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QUrl>

namespace zuvenika {

namespace {

QString relayedEditsKey(const QString& tenantId)
{
    return QStringLiteral("relayed_mutation_ids_") + tenantId;
}

// The relay names each edit by its "id"; an edit without one is named by its content, so the same
// edit handed over again is still recognised.
QString relayedEditId(const QJsonObject& mutation)
{
    const QString id = mutation.value(QStringLiteral("id")).toString().trimmed();
    if (!id.isEmpty())
        return id;
    return QStringLiteral("sha256:")
        + CryptoVault::sha256Hex(QJsonDocument(mutation).toJson(QJsonDocument::Compact));
}

} // namespace

void SyncEngine::onDataChanged()
{
    if (!applyingRelayedEdits)
        heartbeatDebounce->start();
}

QString SyncEngine::cloudHost() const
{
    return QUrl(api ? api->baseUrl() : ApiClient::defaultBaseUrl()).host();
}

void SyncEngine::pushMonitorHeartbeat()
{
    if (!store || !store->isOpen() || !api || heartbeatInFlight)
        return;
    const QString token = cloudSessionToken();
    if (token.isEmpty())
        return;
    const QString pairingKey = store->monitorPairingToken();
    if (pairingKey.isEmpty())
        return;
    heartbeatInFlight = true;
    // Only values derived from the key travel; the key itself never does.
    const QJsonObject body{{QStringLiteral("pair_id"), LanSyncServer::pairIdForToken(pairingKey)},
                           {QStringLiteral("auth_hash"), LanSyncServer::authHashForToken(pairingKey)},
                           {QStringLiteral("device_id"), store->deviceId()},
                           {QStringLiteral("snapshot"), LanSyncServer::buildLiveMonitorSnapshot(store, lanServerPort)}};
    QPointer<SyncEngine> self(this);
    api->post(QStringLiteral("/monitor/heartbeat"), body, [self, token](const ApiResponse& response) {
        if (!self)
            return;
        self->heartbeatInFlight = false;
        self->noteRefusedToken(response, token);
        self->relayReachable = response.ok;
        if (response.ok) {
            self->relayDisplayTime = Clock::nowUtc().toLocalTime().toString(QStringLiteral("HH:mm:ss"));
            const QJsonValue pending = response.data.value(QStringLiteral("pending_mutations"));
            if (pending.isArray() && !pending.toArray().isEmpty() && self->applyRelayedEdits(pending.toArray()) > 0) {
                self->heartbeatDebounce->setInterval(kHeartbeatQuickMs);
                self->heartbeatDebounce->start();
            }
        }
        emit self->monitorRelayUpdated(self->relayReachable, self->relayDisplayTime);
    });
}

int SyncEngine::applyRelayedEdits(const QJsonArray& mutations)
{
    const QString key = relayedEditsKey(store->currentTenantId());
    QJsonArray seen = QJsonDocument::fromJson(store->getSecret(key).toUtf8()).array();
    QSet<QString> seenIds;
    for (const QJsonValue& v : std::as_const(seen))
        seenIds.insert(v.toString());
    int applied = 0;
    // The writes below announce their changes at once; they must not restart the debounce.
    applyingRelayedEdits = true;
    for (const QJsonValue& value : mutations) {
        const QJsonObject mutation = value.toObject();
        const QString id = relayedEditId(mutation);
        if (seenIds.contains(id))
            continue;
        const int n = LanSyncServer::applyMobileMutations(store, QJsonArray{mutation});
        if (n > 0) {
            applied += n;
            seenIds.insert(id);
            seen.append(id);
        }
    }
    applyingRelayedEdits = false;
    if (applied > 0) {
        while (seen.size() > kRememberedRelayedEdits)
            seen.removeFirst();
        store->setSecret(key, QString::fromUtf8(QJsonDocument(seen).toJson(QJsonDocument::Compact)));
    }
    return applied;
}

} // namespace zuvenika
