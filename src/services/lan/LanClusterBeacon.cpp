#include "services/lan/LanClusterBeacon.h"

#include "BuildConfig.h"
#include "core/AppConstants.h"
#include "core/Clock.h"
#include "core/NetworkGate.h"
#include "services/edge/EdgeEcosystemStore.h"
#include "services/lan/LanSyncServer.h"
#include "store/VaultCore.h"
#include "store/settings/TenantConfig.h"

#include <QHostInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

constexpr char kBeaconMagic[] = "ZUVENIKA_SERVER_V1";

std::optional<LanClusterBeacon::Endpoints>& beaconStandInEndpoints()
{
    static std::optional<LanClusterBeacon::Endpoints> standIn;
    return standIn;
}

// A port from the datagram: a whole number from 1 to 65535, anything else counts as none.
quint16 announcedPort(const QJsonValue& v)
{
    if (!v.isDouble())
        return LanSyncServer::kDefaultPort;
    const double d = v.toDouble();
    if (d < 1 || d > 65535 || std::floor(d) != d)
        return LanSyncServer::kDefaultPort;
    return static_cast<quint16>(d);
}

// The sender as an IPv4 address where it is one (a dual-stack socket reports it v4-mapped).
QString senderText(const QHostAddress& sender)
{
    bool isV4 = false;
    const quint32 v4 = sender.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : sender.toString();
}

} // namespace

LanClusterBeacon::Endpoints LanClusterBeacon::defaultEndpoints()
{
    return {QHostAddress(QString::fromLatin1(build::lan::beaconAddress)), build::lan::beaconPort,
            build::lan::beaconListenPort};
}

LanClusterBeacon::Endpoints LanClusterBeacon::endpoints()
{
    return beaconStandInEndpoints().value_or(defaultEndpoints());
}

void LanClusterBeacon::setEndpoints(std::optional<Endpoints> standIn)
{
    beaconStandInEndpoints() = std::move(standIn);
}

LanClusterBeacon::LanClusterBeacon(VaultCore* store, quint16 port, QObject* parent)
    : QObject(parent)
    , store(store)
    , port(port)
    , sendSocket(new QUdpSocket(this))
    , timer(new QTimer(this))
{
    // The announcements are for this network alone: a proxy never carries them, and the socket
    // does not ask the computer's proxy settings (a lookup on a thread of its own that the
    // caller waits for) before its first send.
    sendSocket->setProxy(QNetworkProxy::NoProxy);
    timer->setInterval(kAnnounceIntervalMs);
    connect(timer, &QTimer::timeout, this, &LanClusterBeacon::onTimerTick);
    timer->start();
}

LanClusterBeacon::~LanClusterBeacon()
{
    if (listenSocket)
        listenSocket->close();
}

void LanClusterBeacon::onTimerTick()
{
    // A host whose server listens nowhere is not announced: no terminal is sent to a dead port.
    if (store && serverListening && EdgeEcosystemStore::isHostServerEnabled(store))
        broadcastNow();
}

void LanClusterBeacon::startBroadcasting()
{
    broadcastNow();
}

void LanClusterBeacon::stopBroadcasting()
{
    if (listenSocket)
        listenSocket->close();
}

QByteArray LanClusterBeacon::announcement() const
{
    const QStringList addresses = LanSyncServer::localLanAddresses();
    QJsonObject o;
    o.insert(QStringLiteral("magic"), QLatin1String(kBeaconMagic));
    o.insert(QStringLiteral("host_name"), QHostInfo::localHostName());
    o.insert(QStringLiteral("company_name"), store->tenantConfig().name);
    o.insert(QStringLiteral("ip"), addresses.isEmpty() ? QStringLiteral("127.0.0.1") : addresses.first());
    o.insert(QStringLiteral("port"), int(port));
    o.insert(QStringLiteral("version"), QLatin1String(AppConstants::kAppVersion));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

bool LanClusterBeacon::broadcastNow()
{
    if (!store || !store->isOpen() || !sendSocket)
        return false;
    // In loopback-only mode the gate refuses the broadcast address: nothing leaves the machine.
    const Endpoints to = endpoints();
    if (!NetworkGate::allowDatagram(to.destination))
        return false;
    // A failed send is not retried: the next tick announces again.
    return sendSocket->writeDatagram(announcement(), to.destination, to.destinationPort) >= 0;
}

void LanClusterBeacon::startDiscoveryListening()
{
    if (listenSocket)
        return;
    listenSocket = new QUdpSocket(this);
    listenSocket->setProxy(QNetworkProxy::NoProxy); // it hears this network, never through a proxy
    QHostAddress address = NetworkGate::listenAddress();
    if (address == QHostAddress(QHostAddress::Any))
        address = QHostAddress(QHostAddress::AnyIPv4);
    // Other programs and desktops on this machine may listen on the same port.
    if (!listenSocket->bind(address, endpoints().listenPort,
                            QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint))
        return;
    connect(listenSocket, &QUdpSocket::readyRead, this, &LanClusterBeacon::onDatagramReady);
}

bool LanClusterBeacon::isListening() const
{
    return listenSocket && listenSocket->state() == QAbstractSocket::BoundState;
}

void LanClusterBeacon::onDatagramReady()
{
    while (listenSocket && listenSocket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = listenSocket->receiveDatagram();
        const QJsonObject o = QJsonDocument::fromJson(datagram.data()).object();
        if (o.value(QStringLiteral("magic")).toString() != QLatin1String(kBeaconMagic))
            continue;
        DiscoveredLanHost host;
        host.hostName = o.value(QStringLiteral("host_name")).toString();
        host.companyName = o.value(QStringLiteral("company_name")).toString();
        const QJsonValue ip = o.value(QStringLiteral("ip"));
        host.ipAddress = ip.isString() ? ip.toString() : senderText(datagram.senderAddress());
        host.port = announcedPort(o.value(QStringLiteral("port")));
        host.version = o.value(QStringLiteral("version")).toString();
        host.lastSeen = Clock::nowUtc().toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        remember(host);
        emit hostDiscovered(host);
    }
}

void LanClusterBeacon::remember(const DiscoveredLanHost& host)
{
    const quint64 order = ++heardCounter;
    auto same = std::find_if(heard.begin(), heard.end(), [&](const HeardHost& h) {
        return h.host.ipAddress == host.ipAddress && h.host.port == host.port;
    });
    if (same != heard.end()) {
        *same = {host, order};
        return;
    }
    if (heard.size() >= kMaxDiscoveredHosts) {
        auto oldest = std::min_element(heard.begin(), heard.end(), [](const HeardHost& a, const HeardHost& b) {
            return a.heardOrder < b.heardOrder;
        });
        heard.erase(oldest);
    }
    heard.push_back({host, order});
}

QList<DiscoveredLanHost> LanClusterBeacon::discoveredHosts() const
{
    QList<DiscoveredLanHost> out;
    out.reserve(int(heard.size()));
    for (const HeardHost& h : heard)
        out.append(h.host);
    return out;
}

} // namespace zuvenika
