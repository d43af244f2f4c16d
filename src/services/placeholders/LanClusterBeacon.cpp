/*
 * Leaves one log entry for construction and for each listen, start or stop call. No running state
 * is kept, so repeated or unpaired calls are accepted and each is logged.
 */
#include "services/placeholders/LanClusterBeacon.h"

#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

LanClusterBeacon::LanClusterBeacon(VaultDatabase* store, quint16 port, QObject* parent)
    : QObject(parent)
    , store(store)
    , port(port)
{
    // The port is part of the entry: 8945 gives "LanClusterBeacon::LanClusterBeacon(8945)".
    PlaceholderCalls::record(QStringLiteral("LanClusterBeacon::LanClusterBeacon(%1)").arg(port));
}

void LanClusterBeacon::startDiscoveryListening()
{
    PlaceholderCalls::record(QStringLiteral("LanClusterBeacon::startDiscoveryListening()"));
}

void LanClusterBeacon::startBroadcasting()
{
    PlaceholderCalls::record(QStringLiteral("LanClusterBeacon::startBroadcasting()"));
}

void LanClusterBeacon::stopBroadcasting()
{
    PlaceholderCalls::record(QStringLiteral("LanClusterBeacon::stopBroadcasting()"));
}

} // namespace zuvenika
