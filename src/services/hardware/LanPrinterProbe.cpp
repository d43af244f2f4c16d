#include "services/hardware/LanPrinterProbe.h"

#include "core/NetworkGate.h"
#include "services/hardware/TcpConnectRound.h"

#include <QHostAddress>

#include <map>

namespace zuvenika {

namespace {

bool isPrivateIPv4(quint32 a)
{
    return (a >> 24) == 10                      // 10.0.0.0/8
           || (a >> 20) == ((172u << 4) | 1u)   // 172.16.0.0/12
           || (a >> 16) == ((192u << 8) | 168u); // 192.168.0.0/16
}

DiscoveredPeripheral probedPrinter(const QString& host, quint16 port)
{
    const QString where = host + u':' + QString::number(port);
    DiscoveredPeripheral p;
    p.id = QStringLiteral("tcp://") + where;
    p.name = QStringLiteral("LAN / Wi-Fi Receipt Printer (%1)").arg(where);
    p.category = QStringLiteral("thermal_printer");
    p.transport = QStringLiteral("Network / Wi-Fi");
    p.brand = QStringLiteral("JetDirect / ESC-POS Port 9100");
    p.address = where;
    p.generic = true;
    p.online = true;
    return p;
}

// One batch: every host connects at once; the batch ends when all have answered or the time is up.
void probeBatch(const QStringList& batch, quint16 port, std::map<int, DiscoveredPeripheral>& found, int firstIndex)
{
    QList<TcpConnectRound::Target> targets;
    for (const QString& host : batch)
        targets << TcpConnectRound::Target{host, port};
    TcpConnectRound::run(targets, LanPrinterProbe::kBatchTimeoutMs, [&found, &batch, port, firstIndex](int i) {
        found.emplace(firstIndex + i, probedPrinter(batch.at(i), port));
    });
}

} // namespace

QStringList LanPrinterProbe::targetsFor(const QList<NetworkInterfaceEntry>& interfaces)
{
    for (const NetworkInterfaceEntry& iface : interfaces) {
        if (!iface.up || !iface.running || iface.loopback)
            continue;
        for (const QString& text : iface.addresses) {
            QHostAddress address;
            if (!address.setAddress(text) || address.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            const quint32 a = address.toIPv4Address();
            if (!isPrivateIPv4(a))
                continue;
            const quint32 own = a & 0xFF;
            const QString prefix = QStringLiteral("%1.%2.%3.").arg(a >> 24).arg((a >> 16) & 0xFF).arg((a >> 8) & 0xFF);
            QStringList hosts;
            for (quint32 n = 1; n <= 254; ++n)
                if (n != own)
                    hosts << prefix + QString::number(n);
            return hosts;
        }
    }
    return {};
}

PeripheralList LanPrinterProbe::probe(const QStringList& hosts, const std::shared_ptr<std::atomic_bool>& keepRunning,
                                      quint16 port)
{
    QStringList allowed;
    for (const QString& h : hosts)
        if (NetworkGate::allowLanPeer(h))
            allowed << h;
    std::map<int, DiscoveredPeripheral> found;
    for (int start = 0; start < allowed.size(); start += kBatchSize) {
        if (keepRunning && !keepRunning->load(std::memory_order_acquire))
            break;
        probeBatch(allowed.mid(start, kBatchSize), port, found, start);
    }
    PeripheralList out;
    for (auto& [index, p] : found)
        out << p;
    return out;
}

} // namespace zuvenika
