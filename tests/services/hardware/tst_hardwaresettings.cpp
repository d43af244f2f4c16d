// The hardware role settings and the device records: defaults, what is stored and how wrong stored
// values read, the base channels, the hand-added network devices and their addresses.
#include "TestRegistry.h"
#include "HardwareManagerTestAccess.h"
#include "HardwareStandIns.h"
#include "TempStore.h"

#include "services/hardware/HardwareManager.h"
#include "services/hardware/HostPort.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The settings record as text, field by field, so that a whole record compares in one go.
QStringList fields(const HardwareRoleConfig& c)
{
    // The order of the list matters: kDefaults and the data rows follow it, and
    // storedValuesRead_data() changes entry 2, auto_print_pos_receipt, by its position.
    const auto b = [](bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); };
    return {c.receipt_printer_uri, c.receipt_paper_width, b(c.auto_print_pos_receipt), b(c.auto_cut_receipt),
            c.invoice_printer_uri, c.kitchen_printer_uri, c.cash_drawer_mode, c.cash_drawer_uri,
            b(c.auto_open_on_cash), c.scanner_mode, c.scanner_device_uri};
}

// Written out instead of taken from a new HardwareRoleConfig, so a changed default in the struct
// fails the cases here. The empty text is cash_drawer_uri.
const QStringList kDefaults = {"auto", "80mm", "true", "true", "auto", "disabled", "printer_rj11", "", "true",
                               "hid_auto", "hid://global"};

} // namespace

class TstHardwareSettings : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

private slots:
    // One store for the run (opening one derives a key); each case starts from no hardware settings.
    void initTestCase()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    void cleanupTestCase() { t.reset(); }
    void init()
    {
        // receipt_format is cleared too, because saveConfig() writes it next to the settings
        // record.
        for (const char* key : {"pos_hardware_config", "pos_manual_devices", "receipt_format"})
            QVERIFY(t->store().removeSecret(key));
    }

    void freshOrMissingStoreGivesTheDefaults()
    {
        HardwareManager onStore(&t->store());
        QCOMPARE(fields(onStore.loadConfig()), kDefaults);
        // A manager without a store is allowed: reading gives the defaults and an empty device
        // list, and the calls that would write must return without harm.
        HardwareManager withoutStore(nullptr);
        QCOMPARE(fields(withoutStore.loadConfig()), kDefaults);
        QVERIFY(withoutStore.loadSavedManualDevices().isEmpty());
        withoutStore.saveConfig(HardwareRoleConfig());
        withoutStore.addManualNetworkDevice("192.168.1.50", "thermal_printer", QString());
        // Only the base channels: without a store the added device does not enter the list in
        // memory either.
        QCOMPARE(withoutStore.devices().size(), 2);
    }

    void storedValuesRead_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("expected");
        QStringList noAutoPrint = kDefaults;
        // Entry 2 is auto_print_pos_receipt, the one field the marker governs.
        noAutoPrint[2] = "false";
        // This row and the next two hold no JSON object, so the whole record falls back to the
        // defaults.
        QTest::newRow("not JSON") << "{receipt_printer_uri: tcp://x" << kDefaults;
        QTest::newRow("an array") << "[\"tcp://10.0.0.7:9100\"]" << kDefaults;
        QTest::newRow("blank") << "   " << kDefaults;
        // A value of the wrong type is ignored, not converted: the number does not become the text
        // 9100. The marker alone changes nothing.
        QTest::newRow("uri is a number") << "{\"receipt_printer_uri\":9100,\"auto_print_default_v2\":true}" << kDefaults;
        // Neither the text false nor the number 0 counts as a bool, so both fields keep their
        // default of true.
        QTest::newRow("bools as texts") << "{\"auto_cut_receipt\":\"false\",\"auto_open_on_cash\":0}" << kDefaults;
        QTest::newRow("mode is null") << "{\"cash_drawer_mode\":null,\"scanner_mode\":false}" << kDefaults;
        // Settings saved before the marker come back with automatic printing on.
        QTest::newRow("printing off, no marker") << "{\"auto_print_pos_receipt\":false}" << kDefaults;
        // The presence of the marker counts, not its value: it is false here, and the stored false
        // for printing is still honoured.
        QTest::newRow("printing off, marker") << "{\"auto_print_pos_receipt\":false,\"auto_print_default_v2\":false}"
                                              << noAutoPrint;
        // The marker lets the stored value through, but a text is no bool, so the default of true
        // stays.
        QTest::newRow("marker, printing not a bool")
            << "{\"auto_print_pos_receipt\":\"no\",\"auto_print_default_v2\":true}" << kDefaults;
        // No value equals its default except the scanner device, so a field that is not read shows
        // up. Texts come back untouched: the blanks around the receipt address stay and no port is
        // added.
        QTest::newRow("every field")
            << "{\"receipt_printer_uri\":\" tcp://10.0.0.7 \",\"receipt_paper_width\":\"58mm\",\"auto_print_pos_receipt\":false,"
               "\"auto_print_default_v2\":true,\"auto_cut_receipt\":false,\"invoice_printer_uri\":\"spool://Office\","
               "\"kitchen_printer_uri\":\"tcp://10.0.0.8\",\"cash_drawer_mode\":\"direct_port\","
               "\"cash_drawer_uri\":\"serial:///dev/ttyUSB0:9600\",\"auto_open_on_cash\":false,\"scanner_mode\":\"disabled\","
               "\"scanner_device_uri\":\"hid://global\"}"
            << QStringList{" tcp://10.0.0.7 ", "58mm", "false", "false", "spool://Office", "tcp://10.0.0.8",
                           "direct_port", "serial:///dev/ttyUSB0:9600", "false", "disabled", "hid://global"};
    }
    void storedValuesRead()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, expected);
        // Stored before the manager is made, so the case holds whether the settings are read at
        // the start or on each loadConfig() call.
        QVERIFY(t->store().setSecret("pos_hardware_config", stored));
        HardwareManager hw(&t->store());
        QCOMPARE(fields(hw.loadConfig()), expected);
    }

    void saveWritesTwelveKeysInOrder_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("receiptFormat");
        QTest::newRow("58mm") << "58mm" << "thermal80";
        QTest::newRow("80mm") << "80mm" << "thermal80";
        QTest::newRow("a4") << "a4" << "a4";
        // The comparison is case sensitive: only the exact text a4 selects the a4 receipt format,
        // and the other widths give thermal80.
        QTest::newRow("A4 is not a4") << "A4" << "thermal80";
    }
    void saveWritesTwelveKeysInOrder()
    {
        QFETCH(QString, paper);
        QFETCH(QString, receiptFormat);
        HardwareManager hw(&t->store());
        // Starts from the defaults. The fields not set below must appear in the stored text with
        // their default values.
        HardwareRoleConfig c;
        c.receipt_printer_uri = "tcp://[::1]:9100";
        c.receipt_paper_width = paper;
        c.auto_print_pos_receipt = false;
        c.cash_drawer_mode = "network_escpos";
        c.cash_drawer_uri = "tcp://10.0.0.9:9100";
        c.scanner_mode = "disabled";
        hw.saveConfig(c);
        // Compared as one text, so key order and the compact form count as well. The twelve keys
        // are the eleven fields and the marker, which is written as true even though printing is
        // off; without it the false would read back as true.
        const QString expected =
            QStringLiteral("{\"receipt_printer_uri\":\"tcp://[::1]:9100\",\"receipt_paper_width\":\"%1\","
                           "\"auto_print_pos_receipt\":false,\"auto_print_default_v2\":true,\"auto_cut_receipt\":true,"
                           "\"invoice_printer_uri\":\"auto\",\"kitchen_printer_uri\":\"disabled\","
                           "\"cash_drawer_mode\":\"network_escpos\",\"cash_drawer_uri\":\"tcp://10.0.0.9:9100\","
                           "\"auto_open_on_cash\":true,\"scanner_mode\":\"disabled\",\"scanner_device_uri\":\"hid://global\"}")
                .arg(paper);
        QCOMPARE(t->store().getSecret("pos_hardware_config"), expected);
        // saveConfig() also derives this second entry from the paper width, so the two cannot
        // disagree after a save.
        QCOMPARE(t->store().getSecret("receipt_format"), receiptFormat);
        QCOMPARE(fields(hw.loadConfig()), fields(c)); // and it reads back as saved, printing off included
    }

    void baseChannelsComeFirstAndOnce()
    {
        // With nothing to add, the list is the two built-in channels, the scanner first and the
        // cash drawer second.
        const PeripheralList base = HardwareManager::buildBaseChannelList({});
        QCOMPARE(base.size(), 2);
        QCOMPARE(peripheralFields(base.at(0)),
                 (QStringList{"hid://global", "Automatic USB / Bluetooth / Wireless QR & Barcode Scanner (Plug & Play)",
                              "barcode_scanner", "USB / Bluetooth / 2.4GHz",
                              "Universal HID Wedge (All Chinese & Official Scanners)", "Auto-Intercept (<38ms burst)",
                              "generic", "online"}));
        QCOMPARE(peripheralFields(base.at(1)),
                 (QStringList{"rj11://receipt_printer",
                              "POS Money Box / Cash Drawer via Receipt Printer RJ11 Cable (Pin 2 & Pin 5)", "cash_drawer",
                              "RJ11 / ESC-POS Kick", "Universal 12V/24V POS Cash Drawer", "Counter Printer Drawer Port",
                              "generic", "online"}));
        // Takes the id of a built-in channel, to show that a stored device cannot replace one.
        DiscoveredPeripheral shadow{"hid://global", "My scanner", "barcode_scanner", "USB", "", "", false, true};
        DiscoveredPeripheral first{"tcp://10.0.0.7:9100", "First", "thermal_printer", "", "", "", true, true};
        // Same id under another name, so only the name tells which of the two records was kept.
        DiscoveredPeripheral again = first;
        again.name = "Again";
        // Two built-in records and three given ones share three ids, so three records remain, each
        // the first with its id.
        const PeripheralList merged = HardwareManager::buildBaseChannelList({shadow, first, again});
        QStringList ids, names;
        for (const DiscoveredPeripheral& p : merged) {
            ids << p.id;
            names << p.name;
        }
        QCOMPARE(ids, (QStringList{"hid://global", "rj11://receipt_printer", "tcp://10.0.0.7:9100"}));
        QCOMPARE(names.last(), QStringLiteral("First"));
        // The built-in scanner came first, so the record with its id and another name was dropped.
        QVERIFY(names.first() != QLatin1String("My scanner"));
    }

    void storedManualDevicesRead_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<QStringList>>("expected");
        // A lone object is refused even though it holds a usable id; only an array counts as a
        // device list.
        QTest::newRow("not an array") << "{\"id\":\"tcp://10.0.0.7:9100\"}" << QList<QStringList>{};
        QTest::newRow("not JSON") << "tcp://10.0.0.7" << QList<QStringList>{};
        // The id is the one member a record must have. Category, transport and brand get defaults,
        // while name and address stay empty and are not worked out from the id.
        QTest::newRow("only the id")
            << "[{\"id\":\"tcp://10.0.0.7:9100\"}]"
            << QList<QStringList>{{"tcp://10.0.0.7:9100", "", "thermal_printer", "Network / Wi-Fi", "Network ESC/POS", "",
                                   "generic", "online"}};
        // Unusable elements are passed over one by one, so the good record after them survives.
        // There is no stored member for online: a loaded device simply counts as online.
        QTest::newRow("no id, and a number, are skipped")
            << "[{\"name\":\"Nameless\"},7,{\"id\":\"tcp://10.0.0.8:9100\",\"name\":\"Bar\",\"category\":\"cash_drawer\","
               "\"transport\":\"LAN\",\"brand\":\"Box\",\"address\":\"10.0.0.8:9100\",\"generic\":false}]"
            << QList<QStringList>{{"tcp://10.0.0.8:9100", "Bar", "cash_drawer", "LAN", "Box", "10.0.0.8:9100", "named",
                                   "online"}};
    }
    void storedManualDevicesRead()
    {
        QFETCH(QString, stored);
        QFETCH(QList<QStringList>, expected);
        QVERIFY(t->store().setSecret("pos_manual_devices", stored));
        HardwareManager hw(&t->store());
        QList<QStringList> seen;
        for (const DiscoveredPeripheral& p : hw.loadSavedManualDevices())
            seen << peripheralFields(p);
        QCOMPARE(seen, expected);
        // The manager starts with the base channels and these devices.
        QCOMPARE(hw.devices().size(), 2 + expected.size());
    }

    void networkDeviceAdded_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");     // as stored, port included
        QTest::addColumn<QString>("displayName");
        // Without a port, 9100 is added, and it then appears in the address, the id and the
        // made-up name.
        QTest::newRow("no port") << "192.168.1.50" << "" << "192.168.1.50:9100"
                                 << "Network / Wi-Fi POS Device (192.168.1.50:9100)";
        QTest::newRow("own port") << "192.168.1.50:9101" << "" << "192.168.1.50:9101"
                                  << "Network / Wi-Fi POS Device (192.168.1.50:9101)";
        // Address and name are both trimmed, and a given name replaces the made-up one entirely.
        QTest::newRow("blanks and a name") << "  10.0.0.7 " << "  Kitchen  " << "10.0.0.7:9100" << "Kitchen";
        QTest::newRow("bracketed IPv6") << "[::1]" << "" << "[::1]:9100" << "Network / Wi-Fi POS Device ([::1]:9100)";
        // The brackets are added before the port. Without them fd00::7:9100 would read as one
        // longer IPv6 address.
        QTest::newRow("bare IPv6") << "fd00::7" << "" << "[fd00::7]:9100" << "Network / Wi-Fi POS Device ([fd00::7]:9100)";
        QTest::newRow("IPv6 with port") << "[::1]:9101" << "" << "[::1]:9101" << "Network / Wi-Fi POS Device ([::1]:9101)";
    }
    void networkDeviceAdded()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, displayName);
        HardwareManager hw(&t->store());
        QSignalSpy finished(&hw, &HardwareManager::discoveryFinished);
        hw.addManualNetworkDevice(typed, "thermal_printer", name);
        const QString id = "tcp://" + address;
        // The stored text is compared whole, so the member order matters to this case. Online is
        // not written; it exists only on the record in memory.
        const QString expected =
            QStringLiteral("[{\"id\":\"%1\",\"name\":\"%2\",\"category\":\"thermal_printer\",\"transport\":\"Network / Wi-Fi\","
                           "\"brand\":\"LAN / Wi-Fi Raw ESC/POS\",\"address\":\"%3\",\"generic\":true}]")
                .arg(id, displayName, address);
        QCOMPARE(t->store().getSecret("pos_manual_devices"), expected);
        QCOMPARE(peripheralFields(hw.devices().last()), (QStringList{id, displayName, "thermal_printer", "Network / Wi-Fi",
                                                           "LAN / Wi-Fi Raw ESC/POS", address, "generic", "online"}));
        // Adding a device announces itself with the signal a finished scan uses, once, with the
        // full list size: two base channels and the new device.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 3);
        // A new manager finds it among its stored devices.
        HardwareManager later(&t->store());
        // The device reached the store, not just the first manager's list.
        QCOMPARE(later.devices().size(), 3);
        QCOMPARE(later.devices().last().id, id);
    }

    void addingAgainReplacesAndMovesToTheEnd()
    {
        // The first device has the id the address typed below will turn into. The second must come
        // through the rewrite of the array.
        const QString stored0 = "[{\"id\":\"tcp://10.0.0.7:9100\",\"name\":\"Till\",\"custom\":\"kept\"},"
                                "{\"id\":\"tcp://10.0.0.8:9100\",\"name\":\"Bar\"}]";
        QVERIFY(t->store().setSecret("pos_manual_devices", stored0));
        HardwareManager hw(&t->store());
        QSignalSpy finished(&hw, &HardwareManager::discoveryFinished);
        hw.addManualNetworkDevice("10.0.0.7", "cash_drawer", "Drawer box");
        const QJsonArray stored = QJsonDocument::fromJson(t->store().getSecret("pos_manual_devices").toUtf8()).array();
        // Still two elements: the old record is taken out of the array and the new one appended,
        // which leaves Bar first and Drawer box last.
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(0).toObject().value("id").toString(), QStringLiteral("tcp://10.0.0.8:9100"));
        QCOMPARE(stored.at(1).toObject().value("name").toString(), QStringLiteral("Drawer box"));
        QCOMPARE(stored.at(1).toObject().value("category").toString(), QStringLiteral("cash_drawer"));
        QStringList ids;
        for (const DiscoveredPeripheral& p : hw.devices())
            ids << p.id;
        // The list in memory keeps its order, unlike the stored array: the changed device stays at
        // position 2, after the base channels.
        QCOMPARE(ids, (QStringList{"hid://global", "rj11://receipt_printer", "tcp://10.0.0.7:9100", "tcp://10.0.0.8:9100"}));
        QCOMPARE(hw.devices().at(2).name, QStringLiteral("Drawer box")); // replaced in place
        QCOMPARE(hw.devices().at(2).category, QStringLiteral("cash_drawer"));
        QCOMPARE(finished.count(), 1);
        // An element of another writer is copied with its own members.
        HardwareManager other(&t->store());
        // The array is written again for an unrelated device, and Bar must come through with the
        // name it was stored with.
        other.addManualNetworkDevice("10.0.0.9", "thermal_printer", QString());
        const QString bar = "\"name\":\"Bar\"";
        QVERIFY(t->store().getSecret("pos_manual_devices").contains(bar));
    }

    void blankAddressAddsNothing()
    {
        HardwareManager hw(&t->store());
        QSignalSpy finished(&hw, &HardwareManager::discoveryFinished);
        // Blanks alone trim to nothing, so the call ends before the store, the list or the signal
        // is touched, even though a name was given.
        hw.addManualNetworkDevice("   ", "thermal_printer", "Nothing");
        // A missing entry reads as an empty text, so this shows that not even an empty array was
        // written.
        QVERIFY(t->store().getSecret("pos_manual_devices").isEmpty());
        QCOMPARE(hw.devices().size(), 2);
        QCOMPARE(finished.count(), 0);
    }

    void hostAndPortSplit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("host");
        // Tells whether a port part was written at all, which the port column cannot show: 9100
        // may be typed or may be the fallback.
        QTest::addColumn<bool>("hasPort");
        QTest::addColumn<int>("port"); // with 9100 as the fallback
        QTest::newRow("bracketed IPv6 and port") << "[::1]:9100" << "::1" << true << 9100;
        QTest::newRow("bracketed IPv6, own port") << "[fd00::7]:9101" << "fd00::7" << true << 9101;
        // The brackets are removed from the host, and the colons inside them are not taken for a
        // port separator.
        QTest::newRow("bracketed IPv6 alone") << "[::1]" << "::1" << false << 9100;
        // More than one colon without brackets means an IPv6 address, so the final 1 belongs to
        // the host and is no port.
        QTest::newRow("bare IPv6") << "fe80::1" << "fe80::1" << false << 9100;
        QTest::newRow("IPv4 alone") << "10.0.0.7" << "10.0.0.7" << false << 9100;
        QTest::newRow("IPv4 and port") << "10.0.0.7:9101" << "10.0.0.7" << true << 9101;
        // Above 65535, so the fallback is used. hasPort stays true and the host is still cut at
        // the colon: a bad port is told apart from a missing one. Zero and letters behave the same
        // in the next two rows.
        QTest::newRow("port too large") << "10.0.0.7:70000" << "10.0.0.7" << true << 9100;
        QTest::newRow("port zero") << "10.0.0.7:0" << "10.0.0.7" << true << 9100;
        QTest::newRow("port not a number") << "10.0.0.7:abc" << "10.0.0.7" << true << 9100;
        QTest::newRow("host name") << "printer.local:9100" << "printer.local" << true << 9100;
        // With nothing before the colon there is no host to split off, so the whole text stays the
        // host.
        QTest::newRow("leading colon") << ":9100" << ":9100" << false << 9100;
    }
    void hostAndPortSplit()
    {
        QFETCH(QString, text);
        QFETCH(QString, host);
        QFETCH(bool, hasPort);
        QFETCH(int, port);
        const HostPort hp = HostPort::split(text);
        QCOMPARE(hp.host, host);
        QCOMPARE(hp.hasPort, hasPort);
        // Converted to int because QCOMPARE wants both sides to be of the same type.
        QCOMPARE(int(hp.portOr(9100)), port);
    }

    void thermalPrinterKeywords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("thermal");
        QTest::newRow("xprinter model") << "XP-80C" << true;
        QTest::newRow("epson receipt model") << "EPSON TM-T20II" << true;
        QTest::newRow("star") << "Star TSP143IIIU" << true;
        QTest::newRow("word receipt") << "Counter Receipt" << true;
        QTest::newRow("bixolon srp") << "SRP-350plus" << true;
        // The keywords match anywhere in the text and in either case, so the first four letters of
        // Delivery are enough. A new keyword should be checked against common words that contain
        // it.
        QTest::newRow("deli, inside a word") << "Delivery Desk" << true;
        // The words printer makers use for office models are no keywords; such a queue keeps the
        // office category.
        QTest::newRow("office laser") << "HP LaserJet Pro M404" << false;
        // An empty text matches no keyword, which matters for queues without description or model.
        QTest::newRow("empty") << "" << false;
    }
    void thermalPrinterKeywords()
    {
        QFETCH(QString, text);
        QFETCH(bool, thermal);
        // Called without a manager, through the test access class, so the keyword check is tried
        // apart from the queue list that uses it.
        QCOMPARE(HardwareManagerTestAccess::isThermalPrinterText(text), thermal);
    }
};

// The class is declared in a .cpp file, so its generated meta-object code has to be included after
// it, as the next line does; otherwise the Q_OBJECT members would have no definition.
ZUVENIKA_TEST_MAIN(TstHardwareSettings)
#include "tst_hardwaresettings.moc"
