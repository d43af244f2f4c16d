#include "services/lan/LanSyncServer.h"

#include "core/Clock.h"
#include "core/NetworkGate.h"
#include "services/ApiClient.h"
#include "services/lan/LanInterfaces.h"
#include "store/VaultCore.h"

#include <QMutex>
#include <QUrl>

#include <algorithm>

namespace zuvenika {

namespace {

// Interfaces of virtual machines, containers and tunnels: their addresses do not reach a phone on
// the shop's network, so they come after every ordinary one.
bool isVirtualInterfaceName(const QString& name)
{
    static const char* const prefixes[] = {"docker",  "br-",       "veth", "virbr", "vmnet",
                                           "vboxnet", "tailscale", "tun",  "tap",   "wg"};
    // The prefixes are lower case, so "Docker0" matches only once lowered. A prefix catches every
    // numbered interface of its kind: "tun" matches "tun0" and "tun1".
    const QString lower = name.toLower();
    return std::any_of(std::begin(prefixes), std::end(prefixes),
                       [&](const char* p) { return lower.startsWith(QLatin1String(p)); });
}

// The private ranges a shop's router hands out, best first; any other address scores none.
int addressScore(const QString& address)
{
    if (address.startsWith(QLatin1String("192.168.")))
        return 50;
    if (address.startsWith(QLatin1String("10.")))
        return 40;
    if (address.startsWith(QLatin1String("172."))) {
        bool ok = false;
        const int second = address.section(u'.', 1, 1).toInt(&ok);
        if (ok && second >= 16 && second <= 31)
            return 35;
    }
    return 0;
}

// Escapes "&", "=", "#" and "/" too, so a shop named "A&B" becomes "A%26B" and cannot start
// another query item or end the query.
QString urlEscaped(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// The pairing key goes after "#": a fragment stays in the browser and is sent to no server, so the
// key reaches no log of a proxy or of the cloud. The page reads it from there.
QString keyFragment(const QString& key)
{
    return QStringLiteral("#key=") + urlEscaped(key);
}

// Uses the store unchecked; callers return early on a null one.
QString keyFragment(VaultCore* store)
{
    return keyFragment(store->monitorPairingToken());
}

// The ranked addresses as last read, and when: reading the interfaces costs a system call per
// interface, too much for every request and every link.
struct AddressCache
{
    QMutex mutex;
    bool read = false;
    QStringList addresses;
    QDateTime readAt;
    // LanInterfaces::changeCount() as it stood at the last read; any other value makes the list
    // stale.
    quint64 changesSeen = 0;
};

AddressCache& addressCache()
{
    static AddressCache cache;
    return cache;
}

std::optional<QHostAddress>& linkListenStandIn()
{
    static std::optional<QHostAddress> standIn;
    return standIn;
}

QStringList rankedLanAddresses(const std::vector<LanInterface>& interfaces)
{
    struct Candidate
    {
        QString address;
        int score = 0;
    };
    std::vector<Candidate> candidates;
    for (const LanInterface& iface : interfaces) {
        if (!iface.upAndRunning || iface.loopback)
            continue;
        const bool isVirtual = isVirtualInterfaceName(iface.name) || isVirtualInterfaceName(iface.humanReadableName);
        // The base of 100 exceeds the highest range score of 50, so an ordinary interface with an
        // unranked address (100) still precedes a virtual one on 192.168 (50).
        const int base = isVirtual ? 0 : 100;
        for (const QHostAddress& ip : iface.addresses) {
            if (ip.protocol() != QAbstractSocket::IPv4Protocol || ip.isLoopback())
                continue;
            const QString text = ip.toString();
            if (text.startsWith(QLatin1String("169.254.")))
                continue;
            candidates.push_back({text, base + addressScore(text)});
        }
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.score != b.score ? a.score > b.score : a.address < b.address;
    });
    QStringList out;
    // Runs after the sort, so an address found on two interfaces keeps its better place.
    for (const Candidate& c : candidates)
        if (!out.contains(c.address))
            out << c.address;
    return out;
}

} // namespace

QStringList LanSyncServer::localLanAddresses()
{
    AddressCache& cache = addressCache();
    const QMutexLocker lock(&cache.mutex);
    // Taken before the interfaces are read: a change counted during the read leaves changesSeen
    // behind, and the next call reads again.
    const quint64 changes = LanInterfaces::changeCount();
    const QDateTime now = Clock::nowUtc();
    // The absolute difference also covers a clock set back by a minute or more, which would
    // otherwise keep the old list until time caught up.
    if (!cache.read || cache.changesSeen != changes
        || qAbs(cache.readAt.secsTo(now)) >= kAddressesRereadSeconds) {
        cache.addresses = rankedLanAddresses(LanInterfaces::current());
        cache.readAt = now;
        cache.changesSeen = changes;
        cache.read = true;
    }
    return cache.addresses;
}

QStringList LanSyncServer::linkAddresses()
{
    const QHostAddress listen = linkListenStandIn().value_or(NetworkGate::listenAddress());
    if (listen.isLoopback())
        return {QStringLiteral("127.0.0.1")};
    return localLanAddresses();
}

void LanSyncServer::setLinkListenAddress(std::optional<QHostAddress> standIn)
{
    linkListenStandIn() = standIn;
}

QString LanSyncServer::primaryLanBaseUrl(quint16 port)
{
    const QStringList addresses = linkAddresses();
    return QStringLiteral("http://%1:%2")
        .arg(addresses.isEmpty() ? QStringLiteral("127.0.0.1") : addresses.first())
        .arg(port);
}

QString LanSyncServer::buildPairingUrl(VaultCore* store, quint16 port)
{
    if (!store)
        return QString();
    const QString key = store->monitorPairingToken();
    QString base = store->getSecret(QStringLiteral("api_base_url")).trimmed();
    if (base.isEmpty())
        base = ApiClient::defaultBaseUrl();
    // Slashes go first so that "host/api/" is recognised as ending in "/api" and becomes "host",
    // ready for "/monitor".
    while (base.endsWith(u'/'))
        base.chop(1);
    if (base.endsWith(QLatin1String("/api")))
        base.chop(4);
    const QStringList addresses = linkAddresses();
    // The query reaches the cloud, so it names the pairing by its hash; the key itself is added
    // only in the fragment.
    QStringList items{QStringLiteral("pair=") + urlEscaped(pairIdForToken(key)),
                      QStringLiteral("lan=") + urlEscaped(primaryLanBaseUrl(port))};
    if (addresses.size() >= 2)
        items << QStringLiteral("lan2=") + urlEscaped(QStringLiteral("http://%1:%2").arg(addresses.at(1)).arg(port));
    items << QStringLiteral("shop=") + urlEscaped(store->tenantConfig().name);
    const bool dark = store->getSecret(QStringLiteral("dark_mode"), QStringLiteral("false")) == QLatin1String("true");
    items << QStringLiteral("theme=") + (dark ? QStringLiteral("dark") : QStringLiteral("light"));
    return QString::fromLatin1(QUrl(base).toEncoded()) + QStringLiteral("/monitor?") + items.join(u'&')
        + keyFragment(store);
}

QString LanSyncServer::buildCompanionUrl(VaultCore* store, quint16 port)
{
    if (!store)
        return QString();
    return primaryLanBaseUrl(port) + QStringLiteral("/companion") + keyFragment(store);
}

QString LanSyncServer::buildCaptureCompanionUrl(VaultCore* store, quint16 port)
{
    if (!store)
        return QString();
    return primaryLanBaseUrl(port) + QStringLiteral("/companion")
        + keyFragment(captureKeyForToken(store->monitorPairingToken()));
}

QString LanSyncServer::buildDisplayUrl(VaultCore* store, const QString& mode, quint16 port)
{
    if (!store)
        return QString();
    // " Kiosk " gives "/display/kiosk", and a blank mode gives "/display/queue".
    const QString m = mode.trimmed().toLower();
    return primaryLanBaseUrl(port) + QStringLiteral("/display/") + urlEscaped(m.isEmpty() ? QStringLiteral("queue") : m)
        + keyFragment(store);
}

} // namespace zuvenika
