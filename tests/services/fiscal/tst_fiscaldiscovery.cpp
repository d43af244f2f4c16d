// Fiscal device discovery: the fixed table of loopback ports, a run against stand-in listeners on
// ports the test owns (the rows pointed at them), the serial ETR entries taken from the hardware
// device list, one run at a time, a port that never answers, and a manager destroyed mid-run.
#include "TestRegistry.h"
#include "FiscalDeviceManagerTestAccess.h"
#include "HardwareStandIns.h"
#include "RefusingPort.h"
#include "TempStore.h"

#include "services/fiscal/FiscalDeviceManager.h"
#include "services/hardware/HardwareManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <list>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kDetected = QStringLiteral("Local Middleware (Detected)");
const QString kSerialPrefix = QStringLiteral("Serial / USB Fiscal ETR Port — ");

// A port on 127.0.0.1 where nothing listens, a new one each call, held to the end of the run:
// connections to it are refused at once.
quint16 closedLoopbackPort()
{
    static std::list<RefusingPort> held;
    return held.emplace_back().port();
}

// A listener on 127.0.0.1 whose queue of waiting connections is full and never accepted, so the
// system drops new connection attempts: they are neither accepted nor refused.
class SilentLoopbackPort
{
public:
    SilentLoopbackPort()
    {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(listener, 0) != 0
            || ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        port = ntohs(a.sin_port);
        // Fill the queue: these connections complete and wait to be accepted, which never happens.
        for (int i = 0; i < 2; ++i) {
            const int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
            fillers.push_back(c);
        }
        QTest::qWait(50);
    }
    ~SilentLoopbackPort()
    {
        for (int c : fillers)
            ::close(c);
        if (listener >= 0)
            ::close(listener);
    }
    // True when a fresh connection attempt gets no answer within the time.
    bool staysSilent(int ms) const
    {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, port);
        const bool answered = s.waitForConnected(ms) || s.error() != QAbstractSocket::SocketTimeoutError;
        s.abort();
        return !answered;
    }

    quint16 port = 0;

private:
    int listener = -1;
    std::vector<int> fillers;
};

// Stand-in middleware on a port of its own, counting the connections it was offered.
class CountingListener
{
public:
    CountingListener()
    {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                ++connections;
                s->deleteLater();
            }
        });
    }
    quint16 port() const { return server.serverPort(); }

    QTcpServer server;
    int connections = 0;
};

QStringList endpointFields(const DiscoveredFiscalEndpoint& e)
{
    return {e.profileKey, e.displayName, e.connectionKind, e.address,
            e.available ? QStringLiteral("available") : QStringLiteral("unavailable")};
}

QStringList directServiceFields()
{
    const QString online = FiscalDeviceManager::profileByKey("kra_oscu").defaultEndpoint;
    const QUrl url(online);
    return {"kra_oscu", "KRA eTIMS OSCU Portal (Merchant's Own Direct KRA Credentials)", "Merchant Direct API",
            url.scheme() + "://" + url.authority() + "/api/v1", "available"};
}

QStringList serialEntryFields(const QString& name, const QString& address)
{
    return {"kra_etr_tremol", kSerialPrefix + name, "USB / Serial ETR", address, "available"};
}

QStringList probeRowFields(size_t row)
{
    const FiscalDeviceManager::LocalMiddlewareProbe& p = FiscalDeviceManager::localMiddlewareProbes().at(row);
    return {p.profileKey, p.displayName, kDetected, p.address, "available"};
}

// Runs one discovery to its end; the number it announced, or -1 when it did not finish in time.
int runDiscovery(FiscalDeviceManager& m, bool announce = false, int waitMs = 5000)
{
    QSignalSpy done(&m, &FiscalDeviceManager::discoveryFinished);
    m.discoverDevicesAsync(announce);
    if (!done.wait(waitMs))
        return -1;
    return done.first().first().toInt();
}

QJsonObject manualDevice(const QString& name, const QString& transport, const QString& address)
{
    return QJsonObject{{"id", QStringLiteral("manual://") + address}, {"name", name}, {"category", "cash_drawer"},
                       {"transport", transport}, {"address", address}};
}

} // namespace

class TstFiscalDiscovery : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

    // Every probe row pointed at a closed port of its own.
    static QList<quint16> closedPorts()
    {
        QList<quint16> ports;
        for (size_t i = 0; i < FiscalDeviceManager::localMiddlewareProbes().size(); ++i)
            ports << closedLoopbackPort();
        return ports;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(qgetenv("ZUVENIKA_LOOPBACK_ONLY"), QByteArray("1"));
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    void cleanupTestCase() { t.reset(); }
    void init() { QVERIFY(t->store().removeSecret("pos_manual_devices")); }

    void probeTableHoldsTheSevenLoopbackPorts_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::newRow("8088") << 0 << 8088 << "kra_vscu" << "Local KRA eTIMS VSCU Middleware (Port 8088)"
                              << "http://127.0.0.1:8088/etims-api/saveTrnsSalesOsdc";
        QTest::newRow("8080, VSCU path") << 1 << 8080 << "kra_vscu" << "Local KRA eTIMS / Daisy ETR Service (Port 8080)"
                                         << "http://127.0.0.1:8080/etims-api/saveTrnsSalesOsdc";
        QTest::newRow("8085") << 2 << 8085 << "kra_etr_incotex" << "Local KRA OSCU / Incotex ETR Bridge (Port 8085)"
                              << "http://127.0.0.1:8085/etr/sign";
        QTest::newRow("4444") << 3 << 4444 << "kra_etr_tremol" << "Tremol ZFPLab KRA ETR Server (Port 4444)"
                              << "http://127.0.0.1:4444";
        QTest::newRow("4999") << 4 << 4999 << "kra_etr_datecs" << "Datecs Fiscal ETR Local Bridge (Port 4999)"
                              << "http://127.0.0.1:4999/fiscal";
        QTest::newRow("9090") << 5 << 9090 << "kra_etr_aclas" << "Aclas KRA ETR Service (Port 9090)"
                              << "http://127.0.0.1:9090/aclas/sign";
        QTest::newRow("8086, Rwanda endpoint") << 6 << 8086 << "rw_rra_ebm"
                                               << "RRA EBM v2.1 / ZRA Smart Invoice VSDC (Port 8086)"
                                               << "http://127.0.0.1:8086/ebm-vsdc/sign";
    }
    void probeTableHoldsTheSevenLoopbackPorts()
    {
        QFETCH(int, row);
        QFETCH(QString, key);
        const auto& table = FiscalDeviceManager::localMiddlewareProbes();
        QCOMPARE(int(table.size()), 7);
        const FiscalDeviceManager::LocalMiddlewareProbe& p = table.at(size_t(row));
        QTEST(int(p.port), "port");
        QCOMPARE(p.profileKey, key);
        QTEST(p.displayName, "name");
        QTEST(p.address, "address");
        QCOMPARE(FiscalDeviceManager::profileByKey(key).key, key); // a profile of the table, not the fallback
    }

    void nothingAnsweringListsOnlyTheDirectService_data()
    {
        QTest::addColumn<bool>("withHardware");
        QTest::newRow("no hardware manager") << false;
        QTest::newRow("hardware list without ETR") << true;
    }
    void nothingAnsweringListsOnlyTheDirectService()
    {
        QFETCH(bool, withHardware);
        HardwareManager hw(&t->store());
        FiscalDeviceManager m(&t->store(), nullptr, withHardware ? &hw : nullptr);
        FiscalDeviceManagerTestAccess a(m);
        a.setProbePorts(closedPorts());
        // Far longer than any test waits: the round can only end because every probe was refused.
        a.setProbeRoundMs(600000);
        QSignalSpy started(&m, &FiscalDeviceManager::discoveryStarted);
        QCOMPARE(runDiscovery(m), 1);
        QCOMPARE(started.size(), 1);
        QCOMPARE(m.discoveredEndpoints().size(), 1);
        QCOMPARE(endpointFields(m.discoveredEndpoints().first()), directServiceFields());
    }

    void answeringMiddlewareComesFirst_data()
    {
        QTest::addColumn<QList<int>>("listening"); // rows of the table with a stand-in listening
        QTest::newRow("8088 and 4444") << QList<int>{0, 3};
        QTest::newRow("only 8086") << QList<int>{6};
        QTest::newRow("all seven") << QList<int>{0, 1, 2, 3, 4, 5, 6};
    }
    void answeringMiddlewareComesFirst()
    {
        QFETCH(QList<int>, listening);
        std::vector<std::unique_ptr<CountingListener>> listeners(7);
        QList<quint16> ports = closedPorts();
        for (int row : std::as_const(listening)) {
            listeners[size_t(row)] = std::make_unique<CountingListener>();
            ports[row] = listeners[size_t(row)]->port();
        }
        FiscalDeviceManager m(&t->store(), nullptr, nullptr);
        FiscalDeviceManagerTestAccess(m).setProbePorts(ports);
        QCOMPARE(runDiscovery(m), int(listening.size()) + 1);

        const QList<DiscoveredFiscalEndpoint>& list = m.discoveredEndpoints();
        // Detected middleware first (the latest to connect first, which the test cannot order), then the
        // direct service.
        QList<QStringList> detected;
        for (qsizetype i = 0; i < listening.size(); ++i)
            detected << endpointFields(list.at(i));
        QList<QStringList> expected;
        for (int row : std::as_const(listening))
            expected << probeRowFields(size_t(row));
        std::sort(detected.begin(), detected.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(detected, expected);
        QCOMPARE(endpointFields(list.last()), directServiceFields());
        // Each stand-in was probed exactly once.
        for (int row : std::as_const(listening))
            QTRY_COMPARE(listeners[size_t(row)]->connections, 1);
    }

    void serialEtrDevicesOfTheHardwareList_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("transport");
        QTest::addColumn<bool>("listed");
        QTest::newRow("serial and named ETR, listed once") << "Tremol ETR (COM3)" << "Serial (RS-232)" << true;
        QTest::newRow("serial line") << "Money Box (/dev/ttyUSB0)" << "Serial (RS-232)" << true;
        QTest::newRow("named etr in lower case") << "Datecs etr bridge" << "Network / Wi-Fi" << true;
        QTest::newRow("the three letters inside a word") << "Metro Till" << "USB" << true;
        QTest::newRow("bluetooth") << "Bluetooth POS Printer / Scanner (/dev/rfcomm0)" << "Bluetooth" << false;
        QTest::newRow("serial in lower case") << "Money Box" << "serial port" << false;
        QTest::newRow("letters apart") << "E-T-R Bridge" << "USB" << false;
    }
    void serialEtrDevicesOfTheHardwareList()
    {
        QFETCH(QString, name);
        QFETCH(QString, transport);
        QFETCH(bool, listed);
        const QJsonArray stored{manualDevice(name, transport, "/dev/ttyX9")};
        QVERIFY(t->store().setSecret("pos_manual_devices", QString::fromUtf8(QJsonDocument(stored).toJson())));
        HardwareManager hw(&t->store());
        QCOMPARE(hw.devices().size(), 3); // the two base channels and the stored device
        FiscalDeviceManager m(&t->store(), nullptr, &hw);
        FiscalDeviceManagerTestAccess(m).setProbePorts(closedPorts());
        QCOMPARE(runDiscovery(m), listed ? 2 : 1);
        QList<QStringList> got;
        for (const DiscoveredFiscalEndpoint& e : m.discoveredEndpoints())
            got << endpointFields(e);
        QList<QStringList> expected{directServiceFields()};
        if (listed)
            expected << serialEntryFields(name, "/dev/ttyX9");
        QCOMPARE(got, expected);
    }

    // The list of a real scan, in its order; the run works on a copy, so the hardware manager may go.
    void serialEntriesFollowTheScannedOrder()
    {
        QTemporaryDir dev;
        for (const char* node : {"ttyUSB0", "rfcomm0"})
            QVERIFY(::mkfifo(QFile::encodeName(dev.filePath(node)).constData(), 0600) == 0);
        ScopedHardwarePlatform platform(std::make_shared<StandInPrintingSystem>(), DeviceFolder(dev.path()));
        const QJsonArray stored{manualDevice("Datecs ETR bridge", "Network / Wi-Fi", "127.0.0.1:4999")};
        QVERIFY(t->store().setSecret("pos_manual_devices", QString::fromUtf8(QJsonDocument(stored).toJson())));
        auto hw = std::make_unique<HardwareManager>(&t->store());
        const PeripheralList scanned = hw->scanLocalDevicesNow();
        QCOMPARE(scanned.size(), 5); // two base channels, the stored device, the serial and the Bluetooth node

        FiscalDeviceManager m(&t->store(), nullptr, hw.get());
        FiscalDeviceManagerTestAccess(m).setProbePorts(closedPorts());
        QSignalSpy done(&m, &FiscalDeviceManager::discoveryFinished);
        m.discoverDevicesAsync(false);
        hw.reset();
        QVERIFY(done.wait(5000));
        QCOMPARE(done.first().first().toInt(), 3);
        QList<QStringList> got;
        for (const DiscoveredFiscalEndpoint& e : m.discoveredEndpoints())
            got << endpointFields(e);
        const auto serial = *std::find_if(scanned.cbegin(), scanned.cend(), [](const DiscoveredPeripheral& p) {
            return p.transport.contains("Serial");
        });
        QCOMPARE(got, (QList<QStringList>{directServiceFields(), serialEntryFields("Datecs ETR bridge", "127.0.0.1:4999"),
                                          serialEntryFields(serial.name, serial.address)}));

        // With the hardware manager gone, the next run finds no device list rather than freed memory.
        done.clear();
        m.discoverDevicesAsync(false);
        QVERIFY(done.wait(5000));
        QCOMPARE(done.first().first().toInt(), 1);
    }

    void oneRunAtATime_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::addColumn<bool>("announced");
        QTest::newRow("quiet, then asked to announce") << false << true << true;
        QTest::newRow("announcing, then quiet") << true << false << true;
        QTest::newRow("quiet twice") << false << false << false;
    }
    void oneRunAtATime()
    {
        QFETCH(bool, first);
        QFETCH(bool, second);
        FiscalDeviceManager m(&t->store(), nullptr, nullptr);
        FiscalDeviceManagerTestAccess(m).setProbePorts(closedPorts());
        QSignalSpy started(&m, &FiscalDeviceManager::discoveryStarted);
        QSignalSpy done(&m, &FiscalDeviceManager::discoveryFinished);
        QList<bool> announceAtFinish;
        connect(&m, &FiscalDeviceManager::discoveryFinished, this,
                [&m, &announceAtFinish] { announceAtFinish << m.discoveryAnnounce(); });
        m.discoverDevicesAsync(first);
        m.discoverDevicesAsync(second);
        QCOMPARE(started.size(), 1);
        QVERIFY(done.wait(5000));
        QTest::qWait(300); // a second run, had one started, would end by now
        QCOMPARE(started.size(), 1);
        QCOMPARE(done.size(), 1);
        QCOMPARE(announceAtFinish.size(), 1);
        QTEST(announceAtFinish.first(), "announced");
    }

    // A later run starts afresh and its list replaces the earlier one as a whole.
    void aLaterRunReplacesTheList()
    {
        auto listener = std::make_unique<CountingListener>();
        QList<quint16> ports = closedPorts();
        ports[3] = listener->port();
        FiscalDeviceManager m(&t->store(), nullptr, nullptr);
        FiscalDeviceManagerTestAccess(m).setProbePorts(ports);
        QSignalSpy started(&m, &FiscalDeviceManager::discoveryStarted);
        QCOMPARE(runDiscovery(m, true), 2);
        QCOMPARE(endpointFields(m.discoveredEndpoints().first()), probeRowFields(3));

        ports[3] = closedLoopbackPort();
        listener.reset();
        FiscalDeviceManagerTestAccess(m).setProbePorts(ports);
        QCOMPARE(runDiscovery(m, false), 1);
        QCOMPARE(started.size(), 2);
        QCOMPARE(m.discoveryAnnounce(), false);
        QCOMPARE(m.discoveredEndpoints().size(), 1);
        QCOMPARE(endpointFields(m.discoveredEndpoints().first()), directServiceFields());
    }

    // A port that neither accepts nor refuses: the round's own time ends it, and the port is left out.
    void aSilentPortIsEndedByTheRoundsTime()
    {
        SilentLoopbackPort silent;
        QVERIFY(silent.port != 0);
        QVERIFY2(silent.staysSilent(300), "the stand-in port answered a connection attempt");
        auto listener = std::make_unique<CountingListener>();
        QList<quint16> ports = closedPorts();
        ports[0] = silent.port;
        ports[5] = listener->port();
        FiscalDeviceManager m(&t->store(), nullptr, nullptr);
        FiscalDeviceManagerTestAccess(m).setProbePorts(ports);
        // Without the round's time the silent probe would wait for the system's connect time-out (minutes).
        QCOMPARE(runDiscovery(m, false, 5000), 2);
        QCOMPARE(endpointFields(m.discoveredEndpoints().at(0)), probeRowFields(5));
        QCOMPARE(endpointFields(m.discoveredEndpoints().at(1)), directServiceFields());
    }

    void destroyedDuringARunEmitsNothing()
    {
        SilentLoopbackPort silent; // keeps the worker in its round while the manager goes
        QVERIFY(silent.port != 0);
        HardwareManager hw(&t->store());
        auto m = std::make_unique<FiscalDeviceManager>(&t->store(), nullptr, &hw);
        QList<quint16> ports = closedPorts();
        ports[2] = silent.port;
        FiscalDeviceManagerTestAccess(*m).setProbePorts(ports);
        int finished = 0;
        connect(m.get(), &FiscalDeviceManager::discoveryFinished, this, [&finished] { ++finished; });
        m->discoverDevicesAsync(true);
        QTest::qWait(20);
        m.reset(); // waits for the worker, which then posts nothing
        QTest::qWait(400);
        QCOMPARE(finished, 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstFiscalDiscovery)
#include "tst_fiscaldiscovery.moc"
