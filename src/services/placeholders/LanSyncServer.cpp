/*
 * Simulates the server's listening state with a flag and a port, and derives the pairing proofs
 * for real with SHA-256. start and stop move the flag, and port() depends on it. The snapshot
 * builder is static and touches no server's state.
 */
#include "services/placeholders/LanSyncServer.h"

#include "services/placeholders/PlaceholderCalls.h"

#include "core/Clock.h"
#include "store/engine/CryptoVault.h"
#include "store/VaultDatabase.h"

#include <QJsonObject>

namespace zuvenika {

bool LanSyncServer::startSucceeds = false;
quint16 LanSyncServer::startPort = 0;

LanSyncServer::LanSyncServer(VaultDatabase* store, QObject* parent)
    : QObject(parent)
    , store(store)
{
    PlaceholderCalls::record(QStringLiteral("LanSyncServer::LanSyncServer()"));
}

bool LanSyncServer::start(quint16 port)
{
    PlaceholderCalls::record(QStringLiteral("LanSyncServer::start(%1)").arg(port));
    // A second start succeeds without changing anything: the first port stays, even if another is
    // asked for.
    if (listening)
        return true;
    if (!startSucceeds)
        return false;
    listening = true;
    // With startPort 9000 and port 8945 the server reports 9000.
    listeningPort = startPort ? startPort : port;
    return true;
}

quint16 LanSyncServer::port() const
{
    // stop() leaves listeningPort as it was, but port() ignores it from then on and gives the
    // default.
    return listening ? listeningPort : kDefaultPort;
}

void LanSyncServer::stop()
{
    PlaceholderCalls::record(QStringLiteral("LanSyncServer::stop()"));
    listening = false;
}

QString LanSyncServer::pairIdForToken(const QString& token)
{
    return CryptoVault::sha256Hex((QLatin1String(kPairIdPrefix) + token.trimmed()).toUtf8()).left(24);
}

QString LanSyncServer::authHashForToken(const QString& token)
{
    // The differing prefixes matter: with the same one, the pair id would be the first 24 digits
    // of this hash and reveal part of it.
    return CryptoVault::sha256Hex((QLatin1String(kAuthHashPrefix) + token.trimmed()).toUtf8());
}

// Stands in for the live-monitor snapshot until the LAN server is built: only the frame of the
// object (the closed-store answer, who and when), none of the shop's live figures.
QJsonObject LanSyncServer::buildLiveMonitorSnapshot(VaultDatabase* store, quint16 port)
{
    // Callers get an object in both cases and tell them apart by "ok".
    if (!store || !store->isOpen())
        return QJsonObject{{"ok", false}, {"error", "Vault closed"}};
    return QJsonObject{{"ok", true},
                       {"tenant_id", store->currentTenantId()},
                       {"business_name", store->tenantConfig().name},
                       {"generated_at", Clock::nowIsoUtc()},
                       {"lan_port", int(port)}};
}

} // namespace zuvenika
