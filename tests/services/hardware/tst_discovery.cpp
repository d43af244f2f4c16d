// Device discovery: serial and Bluetooth nodes under a device folder the test makes, print queues of
// a stand-in printing system, the USB classification, the order and merging of a scan, the scan on
// its worker thread, and the port-9100 probe (its target list and a probe of loopback listeners).
#include "TestRegistry.h"
#include "FreeLoopbackPorts.h"
#include "HardwareManagerTestAccess.h"
#include "HardwareStandIns.h"
#include "TempStore.h"

#include "services/hardware/HardwareManager.h"
#include "services/hardware/LanPrinterProbe.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/stat.h>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Queue = StandInPrintingSystem::Queue;

// Makes a named pipe to stand for a device node. It needs no root rights, as a real device node
// would, and it is neither a plain file nor a folder, the two kinds the scan must leave out. False
// when the path already exists or its folder does not.
bool makeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A printing system whose descriptions take a while, counting how many were asked for.
class SlowPrintingSystem : public StandInPrintingSystem
{
public:
    // Three queues, so the count of descriptions tells how far a walk over them got: 1 means it
    // stopped after the first, 3 that it went through to the end.
    SlowPrintingSystem()
        : StandInPrintingSystem({{"Alpha"}, {"Beta"}, {"Gamma"}})
    {
    }
    std::optional<PrintQueueInfo> describe(const QString& queue) const override
    {
        // Counted before the sleep, so a test sees the number while the call is still running and
        // can act in the middle of it.
        ++described;
        // Long enough for the test thread to notice the first call and destroy the manager before
        // the worker comes to the second queue.
        QThread::msleep(800);
        return StandInPrintingSystem::describe(queue);
    }
    // Mutable because describe() is const, atomic because the worker thread raises it while the
    // test thread polls it.
    mutable std::atomic_int described{0};
};

// The defaults describe an interface in use (up, running, not loopback), so a row writes out flags
// only where they matter. The addresses come second here but last in the entry, so the return
// statement reorders them.
NetworkInterfaceEntry iface(const QString& name, QStringList addresses, bool up = true, bool running = true,
                            bool loopback = false)
{
    return {name, up, running, loopback, std::move(addresses)};
}

} // namespace

class TstDiscovery : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

private slots:
    void initTestCase()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    void cleanupTestCase() { t.reset(); }
    // Runs before every case and every data row. The scan order case stores two hand-added
    // devices; left in place they would show up in the later cases that expect the two base
    // channels alone.
    void init() { QVERIFY(t->store().removeSecret("pos_manual_devices")); }

    void serialAndBluetoothNodes()
    {
        QTemporaryDir dev;
        // Five of these names are to be listed. ttyS0 and console are pipes too, so only their
        // names can keep them out.
        for (const char* name : {"ttyUSB0", "ttyACM1", "rfcomm0", "cu.usbserial-1410", "cu.Bluetooth-Incoming-Port",
                                 "ttyS0", "console"})
            QVERIFY(makeFifo(dev.filePath(name)));
        QFile plain(dev.filePath("ttyUSB9")); // a plain file is no device
        QVERIFY(plain.open(QIODevice::WriteOnly));
        // The name fits and the entry exists, but it is a folder, so it must not be listed.
        QVERIFY(QDir(dev.path()).mkdir("ttyUSB5"));
        // Points the enumeration at the temporary folder while this object lives, so ports of the
        // machine running the test cannot slip into the result.
        ScopedHardwarePlatform platform(std::make_shared<StandInPrintingSystem>(), DeviceFolder(dev.path()));

        const PeripheralList found = HardwareManager::enumerateSerialAndBluetoothPorts();
        QStringList seen = peripheralIds(found);
        seen.sort();
        const QString root = dev.path();
        QCOMPARE(seen, (QStringList{"bt://" + root + "/cu.Bluetooth-Incoming-Port:9600", "bt://" + root + "/rfcomm0:9600",
                                    "serial://" + root + "/cu.usbserial-1410:9600", "serial://" + root + "/ttyACM1:9600",
                                    "serial://" + root + "/ttyUSB0:9600"}));
        // The address is the bare path, without scheme or the :9600 ending. Building the expected
        // id and name from it also checks that the three agree within one record.
        for (const DiscoveredPeripheral& p : found) {
            const QString path = p.address;
            if (p.id.startsWith("bt://"))
                QCOMPARE(peripheralFields(p), (QStringList{"bt://" + path + ":9600", "Bluetooth POS Printer / Scanner (" + path + ")",
                                                 "thermal_printer", "Bluetooth", "Bluetooth SPP Thermal / Scanner", path,
                                                 "generic", "online"}));
            else
                QCOMPARE(peripheralFields(p),
                         (QStringList{"serial://" + path + ":9600", "Serial POS Device / Money Box / ETR (" + path + ")",
                                      "cash_drawer", "Serial (RS-232)", "RS-232 / USB-Serial POS Port", path, "generic",
                                      "online"}));
        }
    }

    void printQueues_data()
    {
        QTest::addColumn<QString>("queue");
        // False stands for a queue the printing system lists but cannot describe; the two text
        // columns and the flag are then unused.
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("makeAndModel");
        QTest::addColumn<bool>("flaggedDefault");
        QTest::addColumn<QString>("defaultQueue");
        QTest::addColumn<QStringList>("expected"); // name, category, transport, brand, generic
        // Description and model are empty, so category and brand can come only from the queue
        // name.
        QTest::newRow("epson receipt queue")
            << "EPSON TM-T20II Receipt" << true << "" << "" << false << ""
            << QStringList{"EPSON TM-T20II Receipt", "thermal_printer", "OS Printer", "Epson", "named"};
        // The transport follows the description, the only text here that mentions a network
        // protocol, while the brand is the make and model as given.
        QTest::newRow("described over IPP")
            << "Office" << true << "Office laser via IPP Everywhere" << "HP LaserJet M404" << false << ""
            << QStringList{"Office", "office_printer", "Network / Wi-Fi", "HP LaserJet M404", "named"};
        // The system does not flag this queue, but its name equals the default queue's name, and
        // that is enough for the suffix.
        QTest::newRow("generic thermal, the default")
            << "XP-80C" << true << "" << "Xprinter XP-80" << false << "XP-80C"
            << QStringList{"XP-80C (System Default)", "thermal_printer", "OS Printer", "Generic POS / Thermal", "generic"};
        // The opposite case: another queue is named as the default, yet the flag alone adds the
        // suffix. The brand comes from the description, as the queue name says nothing and the
        // model is empty.
        QTest::newRow("flagged default by the system")
            << "Front" << true << "Star TSP100" << "" << true << "Other"
            << QStringList{"Front (System Default)", "thermal_printer", "OS Printer", "Star Micronics", "named"};
        // The description changes the transport only. The word printer does not make a queue
        // thermal, and without a model the brand falls back to System Spooler.
        QTest::newRow("bluetooth")
            << "Mobile" << true << "Bluetooth printer" << "" << false << ""
            << QStringList{"Mobile", "office_printer", "Bluetooth", "System Spooler", "named"};
        // A queue without a description is still listed, with the fallback category, transport and
        // brand.
        QTest::newRow("not described")
            << "Back Office" << false << "" << "" << false << ""
            << QStringList{"Back Office", "office_printer", "OS Printer", "System Spooler", "named"};
        QTest::newRow("not described, name says it")
            << "Rongta Receipt" << false << "" << "" << false << ""
            << QStringList{"Rongta Receipt", "thermal_printer", "OS Printer", "Generic POS / Thermal", "generic"};
    }
    void printQueues()
    {
        QFETCH(QString, queue);
        QFETCH(bool, known);
        QFETCH(QString, description);
        QFETCH(QString, makeAndModel);
        QFETCH(bool, flaggedDefault);
        QFETCH(QString, defaultQueue);
        QFETCH(QStringList, expected);
        Queue q{queue};
        // Both branches set info, so the row alone decides whether the queue is described,
        // whatever a new Queue starts with.
        if (known)
            q.info = PrintQueueInfo{description, makeAndModel, flaggedDefault};
        else
            q.info.reset();
        // The blank queue stands first on purpose: a walk that ended at it, instead of skipping
        // it, would return nothing.
        ScopedHardwarePlatform platform(std::make_shared<StandInPrintingSystem>(QList<Queue>{{"  "}, q}, defaultQueue));
        const PeripheralList found = HardwareManager::enumerateOsPrinters(nullptr);
        QCOMPARE(found.size(), 1); // the blank name is skipped
        const DiscoveredPeripheral& p = found.first();
        // Id and address keep the raw queue name. The default suffix goes into the display name
        // only, so an id stays the same when the default printer changes.
        QCOMPARE(p.id, "spool://" + queue);
        QCOMPARE(p.address, queue);
        QCOMPARE((QStringList{p.name, p.category, p.transport, p.brand, p.generic ? "generic" : "named"}), expected);
        QVERIFY(p.online);
    }

    void stoppedFlagEndsTheQueueList()
    {
        ScopedHardwarePlatform platform(std::make_shared<StandInPrintingSystem>(QList<Queue>{{"A"}, {"B"}}));
        // The flag means keep going: true lets the walk reach both queues. The null flag in
        // printQueues() also walks to the end.
        QCOMPARE(HardwareManager::enumerateOsPrinters(std::make_shared<std::atomic_bool>(true)).size(), 2);
        // The flag is already false at the start, so not even the first queue is reported.
        QVERIFY(HardwareManager::enumerateOsPrinters(std::make_shared<std::atomic_bool>(false)).isEmpty());
    }

    void usbClassification_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("productName");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("expected"); // id, name, category, brand, address, generic
        // Vendor and product match together. With no product name the display name is the brand
        // followed by the ids in brackets.
        QTest::newRow("xprinter by product")
            << 0x0416 << 0x5011 << "" << ""
            << QStringList{"usb://0416:5011", "Winbond / Xprinter POS-58/80 (0416:5011)", "thermal_printer",
                           "Winbond / Xprinter POS-58/80", "USB 0416:5011", "generic"};
        // The same vendor with another product falls to the vendor's general entry. The path
        // replaces the ids in both id and address, and the product name is trimmed and joined to
        // the brand by a dash.
        QTest::newRow("vendor catch-all") << 0x0416 << 0x1234 << " POS Printer " << "/dev/usb/lp0"
                                          << QStringList{"usb:///dev/usb/lp0", "POS Printer — Generic POS Thermal Printer",
                                                         "thermal_printer", "Generic POS Thermal Printer", "/dev/usb/lp0",
                                                         "generic"};
        // A maker known by name makes the record named instead of generic. The ids are written in
        // upper case and padded to four digits, so 0x0E15 reads 0E15.
        QTest::newRow("epson, named maker") << 0x04B8 << 0x0E15 << "" << ""
                                            << QStringList{"usb://04B8:0E15", "Epson (TM Series) (04B8:0E15)",
                                                           "thermal_printer", "Epson (TM Series)", "USB 04B8:0E15", "named"};
        // With an unknown vendor the product name alone decides the category, here a scanner and
        // in the next row a printer.
        QTest::newRow("unknown scanner by name") << 0x1234 << 0xABCD << "USB Barcode Reader" << ""
                                                 << QStringList{"usb://1234:ABCD", "USB Barcode Reader (1234:ABCD)",
                                                                "barcode_scanner", "USB HID 2D/Barcode Scanner",
                                                                "USB 1234:ABCD", "generic"};
        QTest::newRow("unknown printer by name") << 0x1234 << 0x0001 << "Thermal 58" << ""
                                                 << QStringList{"usb://1234:0001", "Thermal 58 (1234:0001)",
                                                                "thermal_printer", "Generic USB POS Printer",
                                                                "USB 1234:0001", "generic"};
        // Nothing matches, so name, category and brand stay empty, while id, address and transport
        // are filled in all the same. An empty category marks a device that is of no use here.
        QTest::newRow("a keyboard") << 0x1234 << 0x0002 << "Keyboard" << ""
                                    << QStringList{"usb://1234:0002", "", "", "", "USB 1234:0002", "named"};
    }
    void usbClassification()
    {
        QFETCH(int, vendor);
        QFETCH(int, product);
        QFETCH(QString, productName);
        QFETCH(QString, path);
        QFETCH(QStringList, expected);
        const DiscoveredPeripheral p = HardwareManager::classifyUsbIds(quint16(vendor), quint16(product), productName, path);
        QCOMPARE((QStringList{p.id, p.name, p.category, p.brand, p.address, p.generic ? "generic" : "named"}), expected);
        QCOMPARE(p.transport, QStringLiteral("USB"));
    }

    void scanListsEverythingInOrder()
    {
        QTemporaryDir dev;
        QVERIFY(makeFifo(dev.filePath("ttyUSB0")));
        ScopedHardwarePlatform platform(
            std::make_shared<StandInPrintingSystem>(QList<Queue>{{"XP-80C"}, {"Office"}}, "Office"), DeviceFolder(dev.path()));
        // The second device has the id the Office queue will get, so the scan meets that id twice.
        const QString manual = "[{\"id\":\"tcp://192.168.1.200:9100\",\"name\":\"Till printer\"},"
                               "{\"id\":\"spool://Office\",\"name\":\"Office, by hand\"}]";
        // Stored before either manager is made, as a manager takes up the hand-added devices when
        // it starts.
        QVERIFY(t->store().setSecret("pos_manual_devices", manual));
        // Base channels first, then hand-added devices, device nodes and print queues. Office
        // appears once, at its hand-added place, so XP-80C is the only queue left at the end.
        const QStringList expected = {"hid://global",       "rj11://receipt_printer",
                                      "tcp://192.168.1.200:9100", "spool://Office",
                                      "serial://" + dev.path() + "/ttyUSB0:9600", "spool://XP-80C"};

        HardwareManager hw(&t->store());
        QSignalSpy finished(&hw, &HardwareManager::discoveryFinished);
        // Runs on the calling thread: it returns the list and also makes it the manager's own,
        // without sending discoveryFinished.
        const PeripheralList now = hw.scanLocalDevicesNow();
        QCOMPARE(peripheralIds(now), expected);
        QCOMPARE(now.at(3).name, QStringLiteral("Office, by hand")); // the first record of an id wins
        QCOMPARE(peripheralIds(hw.devices()), expected);
        QCOMPARE(finished.count(), 0);

        // A second manager, so its list cannot be left over from the direct scan above.
        HardwareManager background(&t->store());
        QSignalSpy started(&background, &HardwareManager::discoveryStarted);
        QSignalSpy done(&background, &HardwareManager::discoveryFinished);
        background.scanAllAsync(false);
        QThread* thread = HardwareManagerTestAccess(background).scanThread();
        QVERIFY(thread);
        background.scanAllAsync(false); // already scanning: nothing more
        QCOMPARE(HardwareManagerTestAccess(background).scanThread(), thread);
        QCOMPARE(started.count(), 1);
        QVERIFY(background.isScanning());
        // Runs this thread's event loop until the signal comes, 10 seconds at most. wait() counts
        // only signals sent after it begins, so the case relies on the result arriving through
        // this loop and not earlier.
        QVERIFY(done.wait(10000));
        QCOMPARE(done.count(), 1);
        // The signal carries the size of the whole list, 6 here: two base channels, two hand-added
        // devices, one serial node and one queue.
        QCOMPARE(done.at(0).at(0).toInt(), expected.size());
        QCOMPARE(peripheralIds(background.devices()), expected);
        QVERIFY(!background.isScanning());
    }

    void loopbackOnlyScanProbesNothing()
    {
        // Checked first, so a run without the variable fails here and does not go on to contact
        // hosts of a real network.
        QCOMPARE(qgetenv("ZUVENIKA_LOOPBACK_ONLY"), QByteArray("1"));
        // A private address on a running interface would normally give 253 targets, so an empty
        // result can come only from the loopback mode.
        auto interfaces = std::make_shared<StandInNetworkInterfaces>(
            QList<NetworkInterfaceEntry>{iface("eth0", {"192.168.1.37"})});
        // A device folder that does not exist gives no nodes and no failure.
        ScopedHardwarePlatform platform(std::make_shared<StandInPrintingSystem>(), DeviceFolder("/nonexistent"),
                                        interfaces);
        HardwareManager hw(&t->store());
        QSignalSpy done(&hw, &HardwareManager::discoveryFinished);
        // True asks for the network probe as well; the other scans in these cases pass false.
        hw.scanAllAsync(true);
        QVERIFY(done.wait(10000));
        QCOMPARE(interfaces->asked.load(), 0); // not even the interfaces were looked at
        QCOMPARE(peripheralIds(hw.devices()), (QStringList{"hid://global", "rj11://receipt_printer"}));
    }

    void probeTargets_data()
    {
        QTest::addColumn<QList<NetworkInterfaceEntry>>("interfaces");
        QTest::addColumn<QString>("prefix"); // empty: nothing probed
        QTest::addColumn<int>("ownHost");
        using L = QList<NetworkInterfaceEntry>;
        QTest::newRow("home network") << L{iface("wlan0", {"192.168.1.37"})} << "192.168.1." << 37;
        QTest::newRow("ten net") << L{iface("eth0", {"10.1.2.3"})} << "10.1.2." << 3;
        // This row and the four after it try both edges of the private 172 block: a second number
        // of 16 or 31 is inside, while 15, 32 and 217 are outside.
        QTest::newRow("172.16 is private") << L{iface("eth0", {"172.16.5.9"})} << "172.16.5." << 9;
        QTest::newRow("172.31 is private") << L{iface("eth0", {"172.31.200.254"})} << "172.31.200." << 254;
        QTest::newRow("172.217 is public") << L{iface("eth0", {"172.217.3.4"})} << "" << 0;
        QTest::newRow("172.32 is public") << L{iface("eth0", {"172.32.0.2"})} << "" << 0;
        QTest::newRow("172.15 is public") << L{iface("eth0", {"172.15.1.1"})} << "" << 0;
        QTest::newRow("link-local only") << L{iface("eth0", {"169.254.10.5"})} << "" << 0;
        QTest::newRow("shared address space") << L{iface("eth0", {"100.64.0.1"})} << "" << 0;
        // Addresses that a careless text comparison would take for 10., 192.168. or another
        // private start.
        QTest::newRow("look-alikes") << L{iface("eth0", {"11.0.0.1", "192.169.1.1", "1.10.0.1"})} << "" << 0;
        // The first three interfaces carry private addresses, so only their flags can exclude
        // them: loopback, not up, and up but not running. That leaves eth3.
        QTest::newRow("loopback, down and idle interfaces")
            << L{iface("lo", {"127.0.0.1", "192.168.9.9"}, true, true, true), iface("eth1", {"10.9.9.9"}, false),
                 iface("eth2", {"10.8.8.8"}, true, false), iface("eth3", {"192.168.0.10"})}
            << "192.168.0." << 10;
        // The search goes past a public address on one interface and an IPv6 address on the next
        // before it finds a private IPv4 one.
        QTest::newRow("public first, private second")
            << L{iface("eth0", {"8.8.8.8"}), iface("wlan0", {"fe80::1", "10.0.0.5"})} << "10.0.0." << 5;
        // The first private address in list order wins, even over a second one on the same
        // interface. A scan therefore covers one block of addresses, 253 hosts at most.
        QTest::newRow("two private networks: the first only")
            << L{iface("eth0", {"192.168.1.37", "10.0.0.5"}), iface("wlan0", {"172.20.1.1"})} << "192.168.1." << 37;
        QTest::newRow("no interfaces") << L{} << "" << 0;
    }
    void probeTargets()
    {
        QFETCH(QList<NetworkInterfaceEntry>, interfaces);
        QFETCH(QString, prefix);
        QFETCH(int, ownHost);
        const QStringList targets = LanPrinterProbe::targetsFor(interfaces);
        // Without this return the loop below would expect the bare numbers 1 to 254 for a row that
        // must give nothing.
        if (prefix.isEmpty()) {
            QVERIFY(targets.isEmpty());
            return;
        }
        QStringList expected;
        // 0 and 255 are left out as the network and broadcast addresses, and the machine does not
        // probe itself. The comparison after the loop also fixes the ascending order.
        for (int n = 1; n <= 254; ++n)
            if (n != ownHost)
                expected << prefix + QString::number(n);
        QCOMPARE(targets, expected);
    }

    void probeFindsALoopbackListener()
    {
        // Loopback hosts of this test process's own, so tests run beside it never share an address
        // on the raw port, nor listen on the silent one.
        QTcpServer printer;
        const QString host = FreeLoopbackPorts::ownHost(0).toString();
        const QString silent = FreeLoopbackPorts::ownHost(1).toString();
        // The probe has a fixed port, so the listener must take exactly that one. The system
        // completes connections to a listening socket by itself, so nothing here has to accept
        // them.
        QVERIFY2(printer.listen(QHostAddress(host), LanPrinterProbe::kRawPort), qPrintable(printer.errorString()));
        // A LAN host is refused by the gate in loopback-only mode: it is never contacted.
        const PeripheralList found = LanPrinterProbe::probe({silent, host, "192.168.1.1"},
                                                            std::make_shared<std::atomic_bool>(true));
        // The silent host comes first in the list, so this also shows that a host without a
        // listener does not end the probe.
        QCOMPARE(found.size(), 1);
        QCOMPARE(peripheralFields(found.first()),
                 (QStringList{"tcp://" + host + ":9100", "LAN / Wi-Fi Receipt Printer (" + host + ":9100)",
                              "thermal_printer", "Network / Wi-Fi", "JetDirect / ESC-POS Port 9100", host + ":9100",
                              "generic", "online"}));
        // The listener is still up, so only the lowered flag can explain the empty result.
        QVERIFY(LanPrinterProbe::probe({host}, std::make_shared<std::atomic_bool>(false)).isEmpty());
    }

    void destroyedManagerStopsItsScan()
    {
        // Kept in a shared pointer of its own, so the count can still be read after the manager is
        // gone.
        auto printing = std::make_shared<SlowPrintingSystem>();
        ScopedHardwarePlatform platform(printing, DeviceFolder("/nonexistent"));
        auto hw = std::make_unique<HardwareManager>(&t->store());
        int finished = 0;
        connect(hw.get(), &HardwareManager::discoveryFinished, this, [&finished] { ++finished; });
        hw->scanAllAsync(false);
        // Polls with the event loop running. The manager must not be destroyed before the worker
        // is inside the first description, or the case would not test stopping a scan midway.
        QTRY_COMPARE(printing->described.load(), 1); // the worker is describing the first queue
        hw.reset(); // waits for the worker, which stops at its next check
        // A worker that ignored the stop would have gone on to Beta and Gamma, for a count of 3.
        QCOMPARE(printing->described.load(), 1);
        // Gives a signal still waiting in the event queue time to arrive before the count is
        // checked to be zero.
        QTest::qWait(100);
        QCOMPARE(finished, 0);
    }
};

ZUVENIKA_TEST_MAIN(TstDiscovery)
#include "tst_discovery.moc"
