// How desktops of one shop find their host: the announcement a real UDP socket of the test
// receives on 127.0.0.1 (six keys, compact), the timer that follows host-server mode, the network
// gate that keeps the broadcast itself from ever being sent in loopback-only mode, and the
// listener that turns datagrams sent to it into reported hosts (defaults for missing or bad
// fields, foreign payloads dropped, a bounded list of heard hosts).
#include "FreeLoopbackPorts.h"
#include "LoopbackUdpPeer.h"
#include "StoreFixture.h"
#include "TestInterfaces.h"
#include "TestRegistry.h"

#include "core/AppConstants.h"
#include "core/Clock.h"
#include "services/edge/EdgeEcosystemStore.h"
#include "services/lan/LanClusterBeacon.h"
#include "services/lan/LanInterfaces.h"
#include "store/VaultCore.h"
#include "store/settings/TenantConfig.h"

#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The store's clock stands at this moment, which is why lastSeen can be compared exactly.
const QDateTime kBeaconMorning(QDate(2026, 3, 15), QTime(7, 30), Qt::UTC);

// Builds the same six keys the beacon sends. The company name and version are fixed, and
// datagramsBecomeHosts() expects to read exactly these back.
QJsonObject announcement(const QString& ip, int port, const QString& hostName = QStringLiteral("till-2"))
{
    return {{"magic", "ZUVENIKA_SERVER_V1"}, {"host_name", hostName}, {"company_name", "Duka Bora"},
            {"ip", ip},                      {"port", port},          {"version", "1.7.8"}};
}

// Serves two purposes: it makes the payloads sent to the listener, and it rebuilds a received
// announcement to prove that it had no extra blanks.
QByteArray compact(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace

// Two separate paths are tested. Announcements go from the beacon to peer, a socket of the test;
// datagrams go from sendToListener() to listenPort, where the beacon turns them into
// hostDiscovered signals collected in heard. Endpoints and interfaces are process-wide, so init()
// sets them before a beacon exists and cleanup() puts them back.
class TstLanBeacon : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> f;
    std::unique_ptr<LoopbackUdpPeer> peer;
    // Chosen in init(), before there is a beacon, because the endpoints must name it by the time
    // the beacon starts listening.
    quint16 listenPort = 0;
    std::unique_ptr<LanClusterBeacon> beacon;
    // One entry for each signal, repeats included, unlike the beacon's own discoveredHosts(),
    // which keeps one entry per host.
    QList<DiscoveredLanHost> heard;

    // The port given here is the one announced to others, not one the beacon binds. Tests that
    // need other endpoints or interfaces set them before calling this.
    void makeBeacon(quint16 port = 8950)
    {
        beacon = std::make_unique<LanClusterBeacon>(&f->store(), port);
        connect(beacon.get(), &LanClusterBeacon::hostDiscovered, this,
                [this](const DiscoveredLanHost& h) { heard.append(h); });
    }

    // Sends a payload from a socket of its own to the beacon's listener.
    void sendToListener(const QByteArray& payload)
    {
        // A failing QVERIFY in a helper leaves just the helper: the test is marked as failed but
        // its next lines still run.
        QVERIFY(LoopbackUdpPeer::sendTo(listenPort, payload));
    }

    // Reaches into the beacon's children, which lets tests shorten the interval instead of waiting
    // for real ticks. It returns null if the beacon has no QTimer among its children, and would
    // need care if a second one were added.
    QTimer* announceTimer() const { return beacon->findChild<QTimer*>(); }

private slots:
    void init()
    {
        // Checked first, because every expectation about the network gate below rests on this
        // mode.
        QCOMPARE(qgetenv("ZUVENIKA_LOOPBACK_ONLY"), QByteArray("1"));
        f = std::make_unique<StoreFixture>(kBeaconMorning);
        QVERIFY(f->openAs("t1"));
        TenantConfig config = f->store().tenantConfig();
        config.name = QStringLiteral("Mama Mboga & Sons");
        QVERIFY(f->store().saveTenantConfig(config));
        peer = std::make_unique<LoopbackUdpPeer>();
        QVERIFY(peer->isBound());
        listenPort = LoopbackUdpPeer::freePort();
        // Destination and listening port differ, so a beacon does not hear its own announcements
        // unless a test points both at the same port.
        LanClusterBeacon::setEndpoints(
            LanClusterBeacon::Endpoints{QHostAddress(QHostAddress::LocalHost), peer->port(), listenPort});
        LanInterfaces::setStandIn(std::vector<LanInterface>{});
        // Qt Test runs all tests on one object, so members keep their contents from the test
        // before.
        heard.clear();
    }
    void cleanup()
    {
        // The beacon goes first: it holds a plain pointer to the store and sends to the peer's
        // port, so both must outlive it.
        beacon.reset();
        LanClusterBeacon::setEndpoints(std::nullopt);
        useTestMachineInterfaces();
        peer.reset();
        f.reset();
    }

    void buildDefaultsAreTheBroadcastPort()
    {
        // The values are just compared here; nothing is sent to them.
        const LanClusterBeacon::Endpoints e = LanClusterBeacon::defaultEndpoints();
        QCOMPARE(e.destination, QHostAddress(QStringLiteral("255.255.255.255")));
        QCOMPARE(e.destinationPort, quint16(8946));
        QCOMPARE(e.listenPort, quint16(8946));
    }

    void announcementIsSixCompactKeys_data()
    {
        // The flag field is read for "loopback" alone; "up" leaves the other members of
        // LanInterface at their defaults.
        QTest::addColumn<QStringList>("interfaces"); // "name|flags|address,address"
        QTest::addColumn<QString>("ip");
        QTest::newRow("only loopback") << QStringList{"lo|loopback|127.0.0.1"} << "127.0.0.1";
        QTest::newRow("no interface") << QStringList{} << "127.0.0.1";
        // The 192.168 address is announced although the 10 address is listed first, so the choice
        // follows rank and not the order of the interfaces.
        QTest::newRow("wired and wi-fi") << QStringList{"eth0|up|10.0.0.5", "wlan0|up|192.168.1.20"}
                                         << "192.168.1.20";
    }
    void announcementIsSixCompactKeys()
    {
        QFETCH(QStringList, interfaces);
        QFETCH(QString, ip);
        std::vector<LanInterface> list;
        for (const QString& spec : interfaces) {
            const QStringList p = spec.split(u'|');
            LanInterface i;
            i.name = p[0];
            i.loopback = p[1] == QLatin1String("loopback");
            for (const QString& a : p[2].split(u','))
                i.addresses.append(QHostAddress(a));
            list.push_back(i);
        }
        LanInterfaces::setStandIn(list);
        makeBeacon(8948);
        beacon->startBroadcasting();
        // Delivery needs the event loop, so the test keeps trying instead of reading the peer
        // right after the send.
        QTRY_COMPARE(peer->received().size(), 1);
        const QByteArray data = peer->received().first();
        const QJsonObject o = QJsonDocument::fromJson(data).object();
        // Parsing the datagram and writing it again compactly must give the same bytes, which
        // rules out indentation and line breaks.
        QCOMPARE(data, compact(o));
        // QJsonObject returns its keys sorted, hence the alphabetical list; a seventh key or a
        // missing one fails here.
        QCOMPARE(o.keys(), (QStringList{"company_name", "host_name", "ip", "magic", "port", "version"}));
        QCOMPARE(o.value("magic"), QJsonValue("ZUVENIKA_SERVER_V1"));
        QCOMPARE(o.value("host_name").toString(), QHostInfo::localHostName());
        QCOMPARE(o.value("company_name").toString(), QStringLiteral("Mama Mboga & Sons"));
        QCOMPARE(o.value("ip").toString(), ip);
        QCOMPARE(o.value("port"), QJsonValue(8948));
        QCOMPARE(o.value("version").toString(), QString::fromLatin1(AppConstants::kAppVersion));
    }

    void timerFollowsHostMode_data()
    {
        QTest::addColumn<QString>("setting"); // empty: never set
        QTest::addColumn<bool>("announces");
        QTest::newRow("host mode by default") << "" << true;
        QTest::newRow("host mode on") << "true" << true;
        QTest::newRow("host mode off") << "false" << false;
    }
    void timerFollowsHostMode()
    {
        QFETCH(QString, setting);
        QFETCH(bool, announces);
        // With an empty setting nothing is stored, so that the row tests the default and not a
        // stored "true".
        if (!setting.isEmpty())
            EdgeEcosystemStore::setHostServerEnabled(&f->store(), setting == "true");
        makeBeacon();
        QVERIFY(announceTimer());
        // The timer runs in every mode, the silent one included; the mode decides at a tick
        // whether anything is sent.
        QVERIFY(announceTimer()->isActive());
        QCOMPARE(announceTimer()->interval(), 8000);
        QCOMPARE(peer->received().size(), 0); // nothing before the first tick
        // Setting the interval of an active timer starts it anew, so the next tick comes after 20
        // ms and not after the 8 seconds.
        announceTimer()->setInterval(20);
        if (announces) {
            // Two arrivals and not one, to show that the timer repeats.
            QTRY_VERIFY(peer->received().size() >= 2);
        } else {
            // Long enough for about seven ticks of 20 ms, each of which must stay silent.
            QTest::qWait(150);
            QCOMPARE(peer->received().size(), 0);
            // An explicit start announces whatever the mode.
            beacon->startBroadcasting();
            // Exactly one datagram: the explicit start sends at once, and the five or so ticks in
            // the following 100 ms add none, so the start has not switched host mode on.
            QTRY_COMPARE(peer->received().size(), 1);
            QTest::qWait(100);
            QCOMPARE(peer->received().size(), 1);
        }
    }

    void nothingIsSentWithoutAnOpenStore()
    {
        makeBeacon();
        // Closed after the beacon was made, with its timer already running; both the direct call
        // and the ticks have to notice.
        f->store().close();
        QVERIFY(!beacon->broadcastNow());
        announceTimer()->setInterval(20);
        QTest::qWait(120);
        QCOMPARE(peer->received().size(), 0);
    }

    // In loopback-only mode the broadcast address is refused by the network gate before any
    // datagram is written, on the port the test listens on as well as on the real one.
    void loopbackOnlyNeverBroadcasts_data()
    {
        QTest::addColumn<bool>("buildDefaults");
        QTest::newRow("the build's destination") << true;
        QTest::newRow("broadcast to the test's port") << false;
    }
    void loopbackOnlyNeverBroadcasts()
    {
        QFETCH(bool, buildDefaults);
        // No value brings back the build's own endpoints. The other row aims at the port the peer
        // listens on, where a broadcast let out by mistake could be received.
        LanClusterBeacon::setEndpoints(
            buildDefaults ? std::nullopt
                          : std::optional(LanClusterBeacon::Endpoints{QHostAddress(QHostAddress::Broadcast),
                                                                      peer->port(), listenPort}));
        makeBeacon();
        // All three ways of announcing are tried in turn: the direct call, the explicit start and
        // the timer.
        QVERIFY(!beacon->broadcastNow());
        beacon->startBroadcasting();
        announceTimer()->setInterval(20);
        QTest::qWait(120);
        QCOMPARE(peer->received().size(), 0);
    }

    void datagramsBecomeHosts_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("reported");
        QTest::addColumn<QString>("hostName");
        QTest::addColumn<QString>("ip");
        // The host name, address and port are not looked at in rows where "reported" is false.
        QTest::addColumn<int>("port");
        const QJsonObject full = announcement("192.168.1.30", 8947);
        QTest::newRow("full announcement") << compact(full) << true << "till-2" << "192.168.1.30" << 8947;
        QJsonObject o = full;
        // A host without a usable port is still worth reporting, so it gets 8945 instead of being
        // dropped.
        o.remove("port");
        QTest::newRow("no port") << compact(o) << true << "till-2" << "192.168.1.30" << 8945;
        o = full;
        // Too large for the 16-bit port of a host; simply cut down it would become 70000 - 65536 =
        // 4464, a wrong port that looks right.
        o.insert("port", 70000);
        QTest::newRow("port 70000") << compact(o) << true << "till-2" << "192.168.1.30" << 8945;
        // insert() replaces the value already there, so these rows differ from the full
        // announcement in the port alone.
        o.insert("port", 0);
        QTest::newRow("port 0") << compact(o) << true << "till-2" << "192.168.1.30" << 8945;
        o.insert("port", 8950.5);
        QTest::newRow("port not whole") << compact(o) << true << "till-2" << "192.168.1.30" << 8945;
        o.insert("port", "8950");
        QTest::newRow("port as text") << compact(o) << true << "till-2" << "192.168.1.30" << 8945;
        // The upper edge: the largest port there is must be kept and not replaced by the default.
        o.insert("port", 65535);
        QTest::newRow("port 65535") << compact(o) << true << "till-2" << "192.168.1.30" << 65535;
        o = full;
        o.remove("ip");
        QTest::newRow("no ip: the sender") << compact(o) << true << "till-2" << "127.0.0.1" << 8947;
        o.insert("ip", 42);
        QTest::newRow("ip not text: the sender") << compact(o) << true << "till-2" << "127.0.0.1" << 8947;
        o = full;
        // A missing name gives an empty one and the host is still reported.
        o.remove("host_name");
        QTest::newRow("no host name") << compact(o) << true << "" << "192.168.1.30" << 8947;
        o = full;
        o.insert("magic", "zuvenika_server_v1");
        QTest::newRow("magic in other case") << compact(o) << false << "" << "" << 0;
        // The array holds a perfectly good announcement, which must not be picked out of it: the
        // datagram itself has to be an object.
        QTest::newRow("json array") << QJsonDocument(QJsonArray{full}).toJson() << false << "" << "" << 0;
        QTest::newRow("not json") << QByteArray("ZUVENIKA_SERVER_V1") << false << "" << "" << 0;
        o = full;
        o.remove("magic");
        QTest::newRow("no magic") << compact(o) << false << "" << "" << 0;
    }
    void datagramsBecomeHosts()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, reported);
        QFETCH(QString, hostName);
        QFETCH(QString, ip);
        QFETCH(int, port);
        makeBeacon();
        beacon->startDiscoveryListening();
        QVERIFY(beacon->isListening());
        sendToListener(payload);
        // A valid announcement after it shows that the first one was handled, whatever it was.
        sendToListener(compact(announcement("10.9.9.9", 9000, "marker")));
        // Waiting for the marker replaces a fixed wait in the rows where nothing is reported, as
        // there is no other sign that the payload was read.
        QTRY_VERIFY(!heard.isEmpty() && heard.last().hostName == QLatin1String("marker"));
        // The marker always counts for one; a reported payload before it makes two.
        QCOMPARE(heard.size(), reported ? 2 : 1);
        if (!reported)
            return;
        const DiscoveredLanHost h = heard.first();
        QCOMPARE(h.hostName, hostName);
        QCOMPARE(h.companyName, QStringLiteral("Duka Bora"));
        QCOMPARE(h.ipAddress, ip);
        QCOMPARE(int(h.port), port);
        QCOMPARE(h.version, QStringLiteral("1.7.8"));
        // The time is taken from the program's clock on arrival, since an announcement carries
        // none, and is kept as local time to the second.
        QCOMPARE(h.lastSeen, kBeaconMorning.toLocalTime().toString("yyyy-MM-ddTHH:mm:ss"));
    }

    void ownAnnouncementIsReported()
    {
        // Sending and listening share one port here, so the beacon hears itself. It does not
        // filter itself out; whoever uses the signal has to expect the own host among the others.
        LanClusterBeacon::setEndpoints(
            LanClusterBeacon::Endpoints{QHostAddress(QHostAddress::LocalHost), listenPort, listenPort});
        makeBeacon(8949);
        beacon->startDiscoveryListening();
        beacon->startBroadcasting();
        QTRY_COMPARE(heard.size(), 1);
        QCOMPARE(heard.first().hostName, QHostInfo::localHostName());
        QCOMPARE(heard.first().companyName, QStringLiteral("Mama Mboga & Sons"));
        QCOMPARE(heard.first().ipAddress, QStringLiteral("127.0.0.1"));
        QCOMPARE(heard.first().port, quint16(8949));
    }

    void hearingAgainGivesALaterSignal()
    {
        makeBeacon();
        beacon->startDiscoveryListening();
        sendToListener(compact(announcement("192.168.1.30", 8945)));
        QTRY_COMPARE(heard.size(), 1);
        // Moves the clock by one announcement interval, as if the host's next regular announcement
        // had come in.
        Clock::setFixedNow(kBeaconMorning.addSecs(8));
        sendToListener(compact(announcement("192.168.1.30", 8945, "till-2 renamed")));
        QTRY_COMPARE(heard.size(), 2);
        // lastSeen is text, and comparing it works because the form yyyy-MM-ddTHH:mm:ss sorts in
        // order of time.
        QVERIFY(heard[1].lastSeen > heard[0].lastSeen);
        QCOMPARE(heard[1].lastSeen, kBeaconMorning.addSecs(8).toLocalTime().toString("yyyy-MM-ddTHH:mm:ss"));
        // One entry for the host, as last heard.
        const QList<DiscoveredLanHost> hosts = beacon->discoveredHosts();
        // The name changed but the address and port did not, so it is the same host: its entry
        // takes over the new name and time.
        QCOMPARE(hosts.size(), 1);
        QCOMPARE(hosts.first().hostName, QStringLiteral("till-2 renamed"));
        QCOMPARE(hosts.first().lastSeen, heard[1].lastSeen);
    }

    // Stopping closes the listener for the beacon's life; announcing goes on with host mode.
    void stopEndsListeningForGood()
    {
        makeBeacon();
        beacon->startDiscoveryListening();
        sendToListener(compact(announcement("192.168.1.30", 8945)));
        QTRY_COMPARE(heard.size(), 1);
        beacon->stopBroadcasting();
        QVERIFY(!beacon->isListening());
        // A second start after the stop is ignored, so a program that wants to listen again needs
        // a new beacon.
        beacon->startDiscoveryListening();
        QVERIFY(!beacon->isListening());
        announceTimer()->setInterval(20);
        sendToListener(compact(announcement("192.168.1.31", 8945)));
        // Two further announcements prove that the timer survived the stop, and the time they take
        // also gives the last datagram a chance to be heard by mistake.
        QTRY_VERIFY(peer->received().size() >= 2);
        QTest::qWait(50);
        QCOMPARE(heard.size(), 1);
    }

    void listeningTwiceBindsOnce()
    {
        makeBeacon();
        beacon->startDiscoveryListening();
        beacon->startDiscoveryListening();
        QCOMPARE(beacon->findChildren<QUdpSocket*>().size(), 2); // the sender and one listener
        sendToListener(compact(announcement("192.168.1.30", 8945)));
        sendToListener(compact(announcement("10.9.9.9", 9000, "marker")));
        QTRY_COMPARE(heard.size(), 2);
        // A datagram handled twice would show up as a third signal; the wait gives it time to
        // arrive.
        QTest::qWait(50);
        QCOMPARE(heard.size(), 2);
    }

    void aTakenPortLeavesTheBeaconDeaf()
    {
        QUdpSocket holder; // bound without sharing: no other socket may take the port
        // Port 0 lets the system pick a free one, which is then read back for the endpoints.
        QVERIFY(holder.bind(QHostAddress(QHostAddress::LocalHost), 0));
        LanClusterBeacon::setEndpoints(
            LanClusterBeacon::Endpoints{QHostAddress(QHostAddress::LocalHost), peer->port(), holder.localPort()});
        makeBeacon();
        beacon->startDiscoveryListening();
        QVERIFY(!beacon->isListening());
        beacon->startBroadcasting(); // announcing does not depend on listening
        QTRY_COMPARE(peer->received().size(), 1);
    }

    // A proxy set for the program carries no beacon datagram: through a SOCKS proxy the listener
    // would bind nothing and the announcement would never reach this network.
    void aProxyCarriesNoBeaconDatagram()
    {
        const bool systemProxies = QNetworkProxyFactory::usesSystemConfiguration();
        // A guard and not plain lines at the end, because a failing QVERIFY returns early and
        // would leave the dead proxy set for the tests that follow.
        const auto restore = qScopeGuard([systemProxies] {
            QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
            // Comes after the proxy is reset, since setting an application proxy drops the factory
            // that the system configuration relies on.
            QNetworkProxyFactory::setUseSystemConfiguration(systemProxies);
        });
        const quint16 deadProxyPort = FreeLoopbackPorts::tcpRun(1); // nothing listens there
        QVERIFY(deadProxyPort);
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), deadProxyPort));
        // One port for both directions lets a single round trip prove that neither the listener
        // nor the sender went through the proxy.
        LanClusterBeacon::setEndpoints(
            LanClusterBeacon::Endpoints{QHostAddress(QHostAddress::LocalHost), listenPort, listenPort});
        makeBeacon(8949);
        beacon->startDiscoveryListening();
        QVERIFY(beacon->isListening());
        QVERIFY(beacon->broadcastNow());
        QTRY_COMPARE(heard.size(), 1);
        QCOMPARE(heard.first().port, quint16(8949));
    }

    void heardHostsAreBounded()
    {
        makeBeacon();
        beacon->startDiscoveryListening();
        // Two ports of one address are two hosts; a repeat updates its entry in place.
        sendToListener(compact(announcement("192.168.1.30", 8945, "a")));
        // Same address as "a" but another port, as with two programs on one machine.
        sendToListener(compact(announcement("192.168.1.30", 8946, "b")));
        sendToListener(compact(announcement("192.168.1.31", 8945, "c")));
        sendToListener(compact(announcement("192.168.1.30", 8945, "a again")));
        // Four datagrams give four signals but three hosts: "a again" has the address and port of
        // "a".
        QTRY_COMPARE(heard.size(), 4);
        QList<DiscoveredLanHost> hosts = beacon->discoveredHosts();
        QCOMPARE(hosts.size(), 3);
        // The updated entry keeps its first place although it was heard last, so the order of the
        // list is that of first hearing.
        QCOMPARE(hosts[0].hostName, QStringLiteral("a again"));
        QCOMPARE(hosts[1].hostName, QStringLiteral("b"));
        QCOMPARE(hosts[2].hostName, QStringLiteral("c"));
        // Fill to 64; "b" is now the one heard least recently, so the 65th host takes its place.
        for (int i = 0; i < 61; ++i)
            sendToListener(compact(announcement(QStringLiteral("10.0.1.%1").arg(i + 1), 8945, QString::number(i))));
        // 4 signals so far and 61 new ones make 65, while 3 hosts and 61 new ones make exactly the
        // limit of 64.
        QTRY_COMPARE(heard.size(), 65);
        QCOMPARE(beacon->discoveredHosts().size(), 64);
        sendToListener(compact(announcement("10.0.2.1", 8945, "newcomer")));
        QTRY_COMPARE(heard.size(), 66);
        hosts = beacon->discoveredHosts();
        QCOMPARE(hosts.size(), 64);
        // The first entry survives because it was heard again after "b". The clock stands still
        // here, so lastSeen is equal for all hosts and cannot be what picks the one to drop.
        QCOMPARE(hosts.first().hostName, QStringLiteral("a again"));
        QCOMPARE(hosts[1].hostName, QStringLiteral("c"));
        // The new host is added at the end and not put into the place of the one that left, so "c"
        // moves up to second.
        QCOMPARE(hosts.last().hostName, QStringLiteral("newcomer"));
        for (const DiscoveredLanHost& h : hosts)
            QVERIFY(h.hostName != QLatin1String("b"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstLanBeacon)
#include "tst_lanbeacon.moc"
