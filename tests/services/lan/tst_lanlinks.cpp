// How phones, displays and the cloud reach this desktop: the machine's LAN addresses ranked from
// a list of interfaces as shops' machines have them (the shop's router ranges first, virtual
// interfaces last, link-local never), read again when the network changes or after a minute, the
// base URL with its loopback fallback, and the three links, whose pairing key stands after "#"
// and never in the query, with every query value escaped so that none can end its item. The links
// name where the server listens: the LAN addresses as on a shop's machine listening on all of
// them, 127.0.0.1 alone in this run's loopback-only mode.
#include "StoreFixture.h"
#include "TestInterfaces.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "services/ApiClient.h"
#include "services/lan/LanInterfaces.h"
#include "services/lan/LanSyncServer.h"
#include "store/settings/TenantConfig.h"

#include <QRegularExpression>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The tests that move the clock count from this moment.
const QDateTime kLinksMorning(QDate(2026, 3, 15), QTime(7, 0), Qt::UTC);
// Blanks, the characters that end a query item, a fragment and a path, and non-ASCII letters.
const QString kAwkwardKey = QStringLiteral("k3y with&blank=s#/?+%-ÄÖ-0123456789abcdef0123456789");

// Interfaces as "name|human-readable name|flags|address,address" (flags: up, down, loopback).
std::vector<LanInterface> interfacesOf(const QStringList& specs)
{
    // Turns the short specs into what the system would report, so a row can describe a whole
    // machine in one line.
    std::vector<LanInterface> out;
    for (const QString& spec : specs) {
        const QStringList p = spec.split(u'|');
        // Empty parts are kept when splitting at "|", so an interface without addresses still
        // needs its last "|" to reach four fields.
        Q_ASSERT(p.size() == 4);
        LanInterface i;
        i.name = p[0];
        i.humanReadableName = p[1];
        // A loopback interface counts as up, so that leaving it out has to come from the loopback
        // flag and not from its state.
        i.upAndRunning = p[2] != QLatin1String("down");
        i.loopback = p[2] == QLatin1String("loopback");
        // An empty address field gives an empty list this way, and not one null address.
        for (const QString& a : p[3].split(u',', Qt::SkipEmptyParts))
            i.addresses.append(QHostAddress(a));
        out.push_back(std::move(i));
    }
    return out;
}

// The query items of a link, decoded.
QList<QPair<QString, QString>> queryItemsOf(const QString& link)
{
    // In strict mode a badly escaped link is invalid and yields no items, where the tolerant mode
    // would repair it and hide the mistake.
    return QUrlQuery(QUrl(link, QUrl::StrictMode)).queryItems(QUrl::FullyDecoded);
}

} // namespace

class TstLanLinks : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> f;
    // Points into the store owned by f, so it is valid between init() and cleanup() and is cleared
    // before f goes.
    VaultCore* db = nullptr;

    void useInterfaces(const QStringList& specs) { LanInterfaces::setStandIn(interfacesOf(specs)); }

private slots:
    void init()
    {
        f = std::make_unique<StoreFixture>(kLinksMorning);
        QVERIFY(f->openAs("t1"));
        db = &f->store();
        TenantConfig config = db->tenantConfig();
        // The "&", "#", blanks and "é" would each break or cut the shop item of the pairing link
        // if left unescaped.
        config.name = QStringLiteral("Mama Ngina & Sons #1 Café");
        QVERIFY(db->saveTenantConfig(config));
        useInterfaces({"eth0|Ethernet|up|10.0.0.5", "wlan0|Wi-Fi|up|192.168.1.20"});
        // Makes links behave as if the server listened on every address, although the test process
        // runs in loopback-only mode.
        LanSyncServer::setLinkListenAddress(QHostAddress(QHostAddress::AnyIPv4));
    }
    void cleanup()
    {
        LanSyncServer::setLinkListenAddress(std::nullopt);
        useTestMachineInterfaces();
        db = nullptr;
        f.reset();
    }

    void addresses_data()
    {
        QTest::addColumn<QStringList>("interfaces");
        QTest::addColumn<QStringList>("addresses");
        QTest::newRow("Wi-Fi's 192.168 before Ethernet's 10")
            << QStringList{"eth0|Ethernet|up|10.0.0.5", "wlan0|Wi-Fi|up|192.168.1.20"}
            << QStringList{"192.168.1.20", "10.0.0.5"};
        QTest::newRow("172.16 to 172.31 below 10, above the other 172")
            << QStringList{"eth0|Ethernet|up|172.40.0.3,172.20.0.3,10.0.0.5"}
            << QStringList{"10.0.0.5", "172.20.0.3", "172.40.0.3"};
        // Being virtual weighs more than the range: even a public address on a real interface goes
        // ahead of docker0's private one.
        QTest::newRow("docker0 after every ordinary address")
            << QStringList{"docker0|docker0|up|172.17.0.1", "eth0|Ethernet|up|8.8.4.4"}
            << QStringList{"8.8.4.4", "172.17.0.1"};
        // The name has to begin like a listed tunnel, not merely contain it: "utun3" includes
        // "tun" and yet ranks as ordinary, so its 10 address beats the 192.168 one on tun0.
        QTest::newRow("utun3 is no tunnel of the list")
            << QStringList{"utun3|utun3|up|10.8.0.2", "tun0|tun0|up|192.168.99.1"}
            << QStringList{"10.8.0.2", "192.168.99.1"};
        // On Windows the system name is an identifier that tells nothing, so the readable name has
        // to be checked as well.
        QTest::newRow("virtual by its human-readable name")
            << QStringList{"{4d36e972}|vEthernet (WSL)|up|192.168.80.1", "{8a1f}|Ethernet|up|10.0.0.5"}
            << QStringList{"10.0.0.5", "192.168.80.1"};
        // Such an address is dropped and not just ranked last, so the list can be empty on a
        // machine that is up.
        QTest::newRow("a link-local address alone gives nothing")
            << QStringList{"eth0|Ethernet|up|169.254.10.2"} << QStringList{};
        // The address appears first on docker0 with a poor rank and again on wlan0 with a good
        // one; the better rank has to win whatever the order.
        QTest::newRow("one address on two interfaces, once at its better place")
            << QStringList{"docker0|docker0|up|192.168.1.20", "eth0|Ethernet|up|10.0.0.5",
                           "wlan0|Wi-Fi|up|192.168.1.20"}
            << QStringList{"192.168.1.20", "10.0.0.5"};
        QTest::newRow("equal scores in text order")
            << QStringList{"eth0|Ethernet|up|10.0.0.5", "eth1|Ethernet 2|up|10.0.0.12"}
            << QStringList{"10.0.0.12", "10.0.0.5"};
        QTest::newRow("down, loopback and IPv6 left out")
            << QStringList{"eth0|Ethernet|down|192.168.1.5", "lo|Loopback|loopback|127.0.0.1",
                           "eth1|Ethernet 2|up|fe80::1,::1,127.0.0.2,2001:db8::5,10.1.1.1"}
            << QStringList{"10.1.1.1"};
        QTest::newRow("no interface") << QStringList{} << QStringList{};
    }
    void addresses()
    {
        QFETCH(QStringList, interfaces);
        QFETCH(QStringList, addresses);
        useInterfaces(interfaces);
        QCOMPARE(LanSyncServer::localLanAddresses(), addresses);
        // The base URL is never empty: with no address left it names 127.0.0.1.
        QCOMPARE(LanSyncServer::primaryLanBaseUrl(8946),
                 QStringLiteral("http://%1:8946").arg(addresses.isEmpty() ? "127.0.0.1" : addresses.first()));
    }

    void pairingLinkPath_data()
    {
        // A null string and an empty one differ here: null means that the secret is not stored at
        // all.
        QTest::addColumn<QString>("stored"); // null: never set
        QTest::addColumn<QString>("monitor");
        // Blanks and the closing slash go first, then "/api", and "/monitor" is added to what
        // remains, here ".../zuvenika".
        QTest::newRow("a path ending in /api/") << " https://cloud.example.com/zuvenika/api/ "
                                                << "https://cloud.example.com/zuvenika/monitor";
        QTest::newRow("several slashes") << "https://cloud.example.com/api//"
                                         << "https://cloud.example.com/monitor";
        QTest::newRow("API in capitals stays") << "https://cloud.example.com/API"
                                               << "https://cloud.example.com/API/monitor";
        // The ending is removed once and not in a loop, so ".../api/api" keeps its first "/api".
        QTest::newRow("only one /api goes") << "https://cloud.example.com/api/api"
                                            << "https://cloud.example.com/api/monitor";
        // The expected address is worked out from the client's own default, so this row still
        // holds when that default changes.
        QString builtIn = ApiClient::defaultBaseUrl();
        if (builtIn.endsWith(QLatin1String("/api")))
            builtIn.chop(4);
        QTest::newRow("not set: the cloud client's own address") << QString() << builtIn + "/monitor";
    }
    void pairingLinkPath()
    {
        QFETCH(QString, stored);
        QFETCH(QString, monitor);
        if (!stored.isNull())
            QVERIFY(db->setSecret("api_base_url", stored));
        const QString link = LanSyncServer::buildPairingUrl(db, 8945);
        QCOMPARE(link.section(u'?', 0, 0), monitor);
    }

    // The items in their order, each whole whatever the shop's name holds; the key only after "#".
    void pairingLinkItems_data()
    {
        QTest::addColumn<QStringList>("interfaces");
        QTest::addColumn<QString>("darkMode"); // null: never set
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("theme");
        // The names are listed in the order they must have in the link, with "lan2" straight after
        // "lan".
        QTest::newRow("two addresses, dark") << QStringList{"eth0|Ethernet|up|10.0.0.5", "wlan0|Wi-Fi|up|192.168.1.20"}
                                             << "true" << QStringList{"pair", "lan", "lan2", "shop", "theme"} << "dark";
        QTest::newRow("one address: no lan2") << QStringList{"wlan0|Wi-Fi|up|192.168.1.20"} << QString()
                                              << QStringList{"pair", "lan", "shop", "theme"} << "light";
        // Without interfaces "lan" is still present and holds the loopback fallback. The setting
        // has to be exactly "true" to mean dark.
        QTest::newRow("TRUE is light") << QStringList{} << "TRUE" << QStringList{"pair", "lan", "shop", "theme"}
                                       << "light";
    }
    void pairingLinkItems()
    {
        QFETCH(QStringList, interfaces);
        QFETCH(QString, darkMode);
        QFETCH(QStringList, names);
        QFETCH(QString, theme);
        useInterfaces(interfaces);
        if (!darkMode.isNull())
            QVERIFY(db->setSecret("dark_mode", darkMode));
        // The secret's name ends in "t1", the name under which init() opened the store; under
        // another ending the link would not carry this key.
        QVERIFY(db->setSecret("monitor_pairing_token_t1", kAwkwardKey));
        const QString link = LanSyncServer::buildPairingUrl(db, 8945);
        QVERIFY2(QUrl(link, QUrl::StrictMode).isValid(), qPrintable(link));
        QStringList got;
        QHash<QString, QString> values;
        // The list keeps the order of the items and shows a repeated one, which the hash would
        // swallow; the hash is for looking up values.
        for (const auto& [name, value] : queryItemsOf(link)) {
            got << name;
            values.insert(name, value);
        }
        QCOMPARE(got, names);
        const QStringList addresses = LanSyncServer::localLanAddresses();
        // The link's query identifies the pairing by an id derived from the key, so the key itself
        // need not stand there.
        QCOMPARE(values.value("pair"), LanSyncServer::pairIdForToken(kAwkwardKey));
        QCOMPARE(values.value("lan"), LanSyncServer::primaryLanBaseUrl(8945));
        if (names.contains("lan2"))
            QCOMPARE(values.value("lan2"), QStringLiteral("http://%1:8945").arg(addresses.at(1)));
        QCOMPARE(values.value("shop"), QStringLiteral("Mama Ngina & Sons #1 Café"));
        QCOMPARE(values.value("theme"), theme);
        // The key contains "#", "?" and "%" of its own, so it comes back whole only if these were
        // escaped inside the fragment.
        QCOMPARE(QUrl(link).fragment(QUrl::FullyDecoded), QStringLiteral("key=") + kAwkwardKey);
        // "k3y" is how the awkward key starts, so finding it would betray even a part of the key.
        QVERIFY(!QUrl(link).query(QUrl::FullyDecoded).contains(QLatin1String("k3y")));
        QVERIFY(!link.contains(u' '));
    }

    void lanLinks_data()
    {
        QTest::addColumn<QString>("mode"); // null: the companion link
        QTest::addColumn<QString>("path");
        QTest::newRow("companion") << QString() << "/companion";
        // The mode is trimmed and put in lower case before it becomes part of the path.
        QTest::newRow("Kiosk with blanks") << " Kiosk "
                                           << "/display/kiosk";
        // An empty mode means the queue display. It is not null, so lanLinks() still builds a
        // display link for it.
        QTest::newRow("no mode") << ""
                                 << "/display/queue";
        QTest::newRow("board") << "board"
                               << "/display/board";
    }
    void lanLinks()
    {
        QFETCH(QString, mode);
        QFETCH(QString, path);
        QVERIFY(db->setSecret("monitor_pairing_token_t1", kAwkwardKey));
        const QString link =
            mode.isNull() ? LanSyncServer::buildCompanionUrl(db, 8945) : LanSyncServer::buildDisplayUrl(db, mode, 8945);
        const QUrl url(link, QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(link));
        QCOMPARE(url.scheme() + "://" + url.host() + ":" + QString::number(url.port()),
                 QStringLiteral("http://192.168.1.20:8945"));
        QCOMPARE(url.path(), path);
        // Neither of these links has a query at all; the key after "#" is all they carry, and
        // browsers do not send that part to a server.
        QVERIFY(!url.hasQuery());
        QCOMPARE(url.fragment(QUrl::FullyDecoded), QStringLiteral("key=") + kAwkwardKey);
        QVERIFY(!link.contains(u' '));
    }

    // The companion link of a role without the network's right: the page's path and address, with
    // the capture key after "#", and no trace of the pairing key.
    void captureCompanionLinkCarriesTheCaptureKeyOnly()
    {
        QVERIFY(db->setSecret("monitor_pairing_token_t1", kAwkwardKey));
        const QString link = LanSyncServer::buildCaptureCompanionUrl(db, 8945);
        const QUrl url(link, QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(link));
        QCOMPARE(url.toString(QUrl::RemoveFragment), QStringLiteral("http://192.168.1.20:8945/companion"));
        // The capture key is derived from the pairing key, so the page gets a working key without
        // learning the one it came from.
        QCOMPARE(url.fragment(QUrl::FullyDecoded),
                 QStringLiteral("key=") + LanSyncServer::captureKeyForToken(kAwkwardKey));
        // Looked for in escaped form, as it would stand in a link; the plain first letters are
        // checked next in case the key were escaped differently.
        QVERIFY(!link.contains(QString::fromLatin1(QUrl::toPercentEncoding(kAwkwardKey.trimmed()))));
        QVERIFY(!link.contains(QStringLiteral("k3y")));
        QVERIFY(LanSyncServer::buildCaptureCompanionUrl(nullptr, 8945).isEmpty());
    }

    // Listening on loopback only, as every test runs (ZUVENIKA_LOOPBACK_ONLY=1), every link and
    // address names 127.0.0.1, whatever LAN addresses the machine has: no phone could reach those.
    void loopbackOnlyLinksNameLoopback()
    {
        // Takes back what init() set, so the address is decided by the process's own mode.
        LanSyncServer::setLinkListenAddress(std::nullopt);
        QCOMPARE(qgetenv("ZUVENIKA_LOOPBACK_ONLY"), QByteArray("1"));
        // The list of the machine's addresses is not affected by the mode; what changes is the
        // choice made for links in linkAddresses().
        QCOMPARE(LanSyncServer::localLanAddresses(), (QStringList{"192.168.1.20", "10.0.0.5"}));
        QCOMPARE(LanSyncServer::linkAddresses(), QStringList{"127.0.0.1"});
        QCOMPARE(LanSyncServer::primaryLanBaseUrl(8947), QStringLiteral("http://127.0.0.1:8947"));
        for (const QString& link : {LanSyncServer::buildCompanionUrl(db, 8947),
                                    LanSyncServer::buildDisplayUrl(db, "board", 8947)})
            QCOMPARE(QUrl(link).authority(), QStringLiteral("127.0.0.1:8947"));
        const QList<QPair<QString, QString>> items = queryItemsOf(LanSyncServer::buildPairingUrl(db, 8947));
        // The item before this one is "pair". With a single link address there is no "lan2", so
        // "shop" follows directly.
        QCOMPARE(items.at(1), (QPair<QString, QString>("lan", "http://127.0.0.1:8947")));
        QCOMPARE(items.at(2).first, QStringLiteral("shop")); // no second address
    }

    // The interfaces are read once and then again only when the system says the network changed
    // or a minute has passed, not for every link and every request.
    void addressesReadOnChangeOrOnceAMinute()
    {
        const QDateTime start = kLinksMorning;
        (void)LanSyncServer::localLanAddresses();
        // Taken after a first call has filled the cache, so that this first read is not counted.
        const quint64 before = LanInterfaces::readCount();
        // The clock runs from 0 to 49 seconds, which stays inside the minute, so all 50 links must
        // come from the cached list.
        for (int i = 0; i < 50; ++i) {
            Clock::setFixedNow(start.addSecs(i));
            QCOMPARE(LanSyncServer::primaryLanBaseUrl(8945), QStringLiteral("http://192.168.1.20:8945"));
        }
        QCOMPARE(LanInterfaces::readCount(), before);
        // Exactly at the limit the list already counts as old.
        Clock::setFixedNow(start.addSecs(LanSyncServer::kAddressesRereadSeconds));
        (void)LanSyncServer::localLanAddresses();
        QCOMPARE(LanInterfaces::readCount(), before + 1);
        // The Wi-Fi goes and another network comes: the system says so, and the next link has it.
        LanInterfaces::setStandIn(interfacesOf({"eth0|Ethernet|up|10.0.0.5"}));
        // The clock has not moved since the last read, so it is the change of interfaces alone
        // that makes the cached list invalid.
        QCOMPARE(LanSyncServer::primaryLanBaseUrl(8945), QStringLiteral("http://10.0.0.5:8945"));
        QCOMPARE(LanInterfaces::readCount(), before + 2);
        // A notice leads to a new read even though the interfaces are the same as before.
        LanInterfaces::noteNetworkChanged();
        (void)LanSyncServer::localLanAddresses();
        QCOMPARE(LanInterfaces::readCount(), before + 3);
    }

    // A store without a key gets one on the first link, and every link after carries that one.
    void keyMadeOnFirstUse()
    {
        // The link is built before the key is asked for, so that building it is what creates the
        // key.
        const QString companion = LanSyncServer::buildCompanionUrl(db, 8945);
        const QString key = db->monitorPairingToken();
        QCOMPARE(key.size(), 48);
        QCOMPARE(QUrl(companion).fragment(), QStringLiteral("key=") + key);
        // The display link carries the same key: a new one for each link would shut out devices
        // paired earlier.
        QCOMPARE(QUrl(LanSyncServer::buildDisplayUrl(db, "queue", 8945)).fragment(), QStringLiteral("key=") + key);
    }

    void withoutAStore()
    {
        // Without a store there is no key to put in, and an empty link is returned instead of one
        // that cannot work.
        QVERIFY(LanSyncServer::buildPairingUrl(nullptr, 8945).isEmpty());
        QVERIFY(LanSyncServer::buildCompanionUrl(nullptr, 8945).isEmpty());
        QVERIFY(LanSyncServer::buildDisplayUrl(nullptr, "queue", 8945).isEmpty());
    }

    void proofs_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("plain") << "0123456789abcdef0123456789abcdef";
        // A key copied with blanks or a line break around it must give the same proofs as the bare
        // one, or pairing would fail for no visible reason.
        QTest::newRow("with blanks around") << "  0123456789abcdef0123456789abcdef \n";
        QTest::newRow("awkward") << kAwkwardKey;
    }
    void proofs()
    {
        QFETCH(QString, key);
        // Anchored at both ends, so the length is checked as well as the characters: 24 hex digits
        // are 12 bytes and 64 are 32 bytes.
        const QRegularExpression hex24("^[0-9a-f]{24}$");
        const QRegularExpression hex64("^[0-9a-f]{64}$");
        QVERIFY(hex24.match(LanSyncServer::pairIdForToken(key)).hasMatch());
        QVERIFY(hex64.match(LanSyncServer::authHashForToken(key)).hasMatch());
        // For the plain row both sides are the same call; the rows with blanks are where trimming
        // is really tested.
        QCOMPARE(LanSyncServer::pairIdForToken(key), LanSyncServer::pairIdForToken(key.trimmed()));
        QCOMPARE(LanSyncServer::authHashForToken(key), LanSyncServer::authHashForToken(key.trimmed()));
        // The pair id stands readable in the pairing link's query, so it must not be the beginning
        // of the authentication hash.
        QVERIFY(!LanSyncServer::authHashForToken(key).startsWith(LanSyncServer::pairIdForToken(key)));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstLanLinks)
#include "tst_lanlinks.moc"
