#pragma once

#include "services/hardware/DiscoveredPeripheral.h"
#include "services/hardware/NetworkInterfaces.h"

#include <QStringList>

#include <atomic>
#include <memory>

namespace zuvenika {

// The search for raw network printers: hosts that accept TCP connections on port 9100.
class LanPrinterProbe
{
public:
    static constexpr quint16 kRawPort = 9100;
    static constexpr int kBatchSize = 64;
    static constexpr int kBatchTimeoutMs = 180;

    // The hosts to probe for these interfaces: the /24 of the first private (RFC 1918: 10/8,
    // 172.16/12, 192.168/16) IPv4 address of the first interface that is up, running, not loopback
    // and has one; every host 1 to 254 of it but the machine's own. Empty when none qualifies.
    static QStringList targetsFor(const QList<NetworkInterfaceEntry>& interfaces);

    // Probes the hosts on the port, at most 64 at once and 180 ms per batch, on the calling thread
    // (it runs its own event loop per batch). Hosts the network gate refuses are skipped; the flag
    // stops it before the next batch. Returns a record per host that accepted, in host order.
    static PeripheralList probe(const QStringList& hosts, const std::shared_ptr<std::atomic_bool>& keepRunning,
                                quint16 port = kRawPort);
};

} // namespace zuvenika
