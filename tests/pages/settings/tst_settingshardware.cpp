// The hardware section: what a save stores (read back through the manager), typed addresses kept
// or refused, the manual device field, the scan, and the test print and drawer kick against
// printers on this computer.
#include "TestRegistry.h"
#include "SettingsFixture.h"
#include "HardwareStandIns.h"
#include "ModalDriver.h"
#include "PageShots.h"
#include "RawPrinterListener.h"

#include "services/hardware/PrintQueueRemedies.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTableWidget>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Drives the hardware section of a real settings page over a real store and checks what a save, a
// scan or a test button leaves behind. Input goes in through controls looked up by object name,
// the page's own methods are called, and results are read from the hardware manager, the store,
// the toasts or a listener on this computer. The slots share no fixture: each opens its own, and
// the page is built on first use, so whatever is stored beforehand is what it loads. Queue notes
// are the exception, being held for the whole process, so the slot that uses them clears them
// itself.
class TstSettingsHardware : public QObject
{
    Q_OBJECT

private slots:
    // A queue found holding its printer's connection is named on Settings -> Hardware at the end of
    // the section, so no control moves when the note comes while the page is open (Save and the
    // drawer box stay where the pointer is); after a restart (a new hardware service, nothing in
    // memory) the note is there still, until a job on the queue ends in time.
    void theQueueNoteMovesNothingAndOutlivesARestart()
    {
        // Queue notes are reached through static calls and outlive a fixture, so one left by an
        // earlier test would show the label too soon.
        PrintQueueRemedies::forgetAll();
        ScopedHardwarePlatform platform(std::make_shared<StandInPrintingSystem>(
            QList<StandInPrintingSystem::Queue>{{"Counter58"}}));
        SettingsFixture f;
        QVERIFY(f.open());
        HardwareRoleConfig config;
        config.receipt_printer_uri = "spool://Counter58";
        // Saved before the first call to page(), so the page is built with Counter58 already set
        // as its receipt printer.
        QVERIFY(f.hardware->saveConfig(config));
        // In the room the main window gives the page on a laptop's screen.
        QVERIFY(showInRoom(f.page(), QSize(1118, 690)));
        f.page().openHardwareSection();
        auto* note = f.find<QLabel>("HardwareHeldQueue");
        QVERIFY(note && !note->isVisible());
        QWidget* window = f.page().window();
        // Positions are taken in window coordinates, so a shift in any parent layout shows up too,
        // not just a move inside the direct parent.
        const auto placeOf = [&](const char* name) {
            auto* w = f.find<QWidget>(name);
            return w ? w->mapTo(window, QPoint(0, 0)) : QPoint(-1, -1);
        };
        QCOMPARE(shotOf(window, "settings-hardware-without-note.png", 100), QString());
        const QList<QPoint> before{placeOf("HardwareSave"), placeOf("HardwareOpenOnCash"), placeOf("HardwareScan")};

        // A job shows the queue's problem while the page is open.
        PrintQueueRemedies::note("Counter58", PrintQueueRemedies::Trait::HoldsConnection);
        // The section is opened again after the note is made, and the label is judged after that.
        // The same call is repeated below once the note has been cleared.
        f.page().openHardwareSection();
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().startsWith("Counter58 keeps each job open until the printer closes its connection"),
                 qPrintable(note->text()));
        QCOMPARE(shotOf(window, "settings-hardware-with-note.png", 100), QString());
        // The extra parentheses keep the commas of the braced list from being read as separate
        // macro arguments.
        QCOMPARE((QList<QPoint>{placeOf("HardwareSave"), placeOf("HardwareOpenOnCash"), placeOf("HardwareScan")}), before);
        QScrollArea* scroll = nullptr;
        // Climbs from the label through its parents and stops at the nearest scroll area, or at
        // the top of the tree with null, which the next check catches.
        for (QWidget* w = note; w && !scroll; w = w->parentWidget())
            scroll = qobject_cast<QScrollArea*>(w);
        QVERIFY(scroll);
        scroll->ensureWidgetVisible(note);
        QCOMPARE(shotOf(window, "settings-hardware-note-scrolled-to.png", 100), QString());
        const QString said = note->text();
        // The note may reach the store a little later, hence the wait. It has to be there before
        // forgetAll() below empties the memory, or nothing would be left to bring back after the
        // restart.
        QTRY_VERIFY(f.store().getSecret("print_queue_notes").contains("holds_connection"));

        // A restart: the page and the hardware service built again, nothing seen in this run.
        f.dropPage();
        // The page goes first because it was given plain pointers to both services, then the
        // fiscal manager, which was given one to the hardware manager. The rebuild below runs the
        // other way: hardware, fiscal, page.
        f.fiscal.reset();
        f.hardware.reset();
        PrintQueueRemedies::forgetAll();
        f.hardware = std::make_unique<HardwareManager>(&f.store());
        f.fiscal = std::make_unique<FiscalDeviceManager>(&f.store(), nullptr, f.hardware.get());
        QVERIFY(showInRoom(f.page(), QSize(1118, 690)));
        f.page().openHardwareSection();
        // The old label died with the dropped page, so it has to be looked up again before use.
        note = f.find<QLabel>("HardwareHeldQueue");
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), said);

        // A job on the queue that ends in time takes the note away, from the store too.
        PrintQueueRemedies::clear("Counter58", PrintQueueRemedies::Trait::HoldsConnection);
        // The stored notes end as an empty JSON object, not as a removed entry.
        QTRY_COMPARE(f.store().getSecret("print_queue_notes"), QStringLiteral("{}"));
        f.page().openHardwareSection();
        QVERIFY(!note->isVisible());
        PrintQueueRemedies::forgetAll();
    }

    void saveStoresEveryField_data()
    {
        // Paper width and receipt format are stored apart and need not match: 58mm paper goes with
        // the format thermal80, while a4 gives a4 for both.
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("format");
        QTest::newRow("58 mm") << "58mm" << "thermal80";
        QTest::newRow("a4") << "a4" << "a4";
    }
    void saveStoresEveryField()
    {
        QFETCH(QString, paper);
        QFETCH(QString, format);
        ScopedHardwarePlatform platform(std::make_shared<StandInPrintingSystem>()); // no queue named Office
        SettingsFixture f;
        QVERIFY(f.open());
        f.page();
        QString warned;
        // Arranged before the save, because the warning is modal and would otherwise hold the test
        // inside saveHardwareSettings(). The callback keeps the text for the check after the save.
        answerMessageBox(&f.page(), "UnlistedQueueWarning", QMessageBox::Save,
                         [&](QMessageBox* box) { warned = box->text(); });
        f.find<QComboBox>("HardwareReceiptPrinter")->setEditText("10.0.0.7");
        f.find<QComboBox>("HardwareInvoicePrinter")->setEditText("spool://Office");
        f.find<QComboBox>("HardwareKitchenPrinter")->setEditText("tcp://[::1]");
        SettingsFixture::pick(f.find<QComboBox>("HardwarePaperWidth"), paper);
        SettingsFixture::pick(f.find<QComboBox>("HardwareDrawerMode"), "direct_port");
        f.find<QComboBox>("HardwareDrawerAddress")->setEditText("serial:///dev/ttyUSB0:9600");
        SettingsFixture::pick(f.find<QComboBox>("HardwareScannerMode"), "disabled");
        f.find<QCheckBox>("HardwareAutoPrint")->setChecked(false);
        f.find<QCheckBox>("HardwareAutoCut")->setChecked(false);
        f.find<QCheckBox>("HardwareOpenOnCash")->setChecked(false);
        QVERIFY(f.page().saveHardwareSettings());
        QVERIFY(f.toasts().contains("Settings saved"));
        QVERIFY2(warned.contains("spool://Office"), qPrintable(warned)); // saved once the missing queue was named
        // Read through the manager, so the check covers the stored record and not what the
        // controls still show.
        const HardwareRoleConfig c = f.hardware->loadConfig();
        QCOMPARE(c.receipt_printer_uri, QStringLiteral("tcp://10.0.0.7:9100"));
        QCOMPARE(c.invoice_printer_uri, QStringLiteral("spool://Office"));
        QCOMPARE(c.kitchen_printer_uri, QStringLiteral("tcp://[::1]:9100"));
        QCOMPARE(c.receipt_paper_width, paper);
        QCOMPARE(c.cash_drawer_mode, QStringLiteral("direct_port"));
        QCOMPARE(c.cash_drawer_uri, QStringLiteral("serial:///dev/ttyUSB0:9600"));
        QCOMPARE(c.scanner_mode, QStringLiteral("disabled"));
        QCOMPARE(c.scanner_device_uri, QStringLiteral("hid://global"));
        QVERIFY(!c.auto_print_pos_receipt && !c.auto_cut_receipt && !c.auto_open_on_cash);
        // The format sits under its own key in the store, outside the record that loadConfig()
        // returns.
        QCOMPARE(f.store().getSecret("receipt_format"), format);
        // A page built afresh shows what was stored.
        f.dropPage();
        // find() goes through page(), which builds a new page after dropPage(), so this value can
        // come from the store alone.
        QCOMPARE(f.find<QComboBox>("HardwarePaperWidth")->currentData().toString(), paper);
        QVERIFY(f.find<QComboBox>("HardwareReceiptPrinter")->currentText().contains("tcp://10.0.0.7:9100"));
    }

    void badAddressesStoreNothing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        // Each row spoils one field: a scheme that is not a printer's, a port out of range, a
        // device path outside /dev, auto for the kitchen, and no drawer address where the mode
        // needs one.
        QTest::newRow("other scheme") << "HardwareReceiptPrinter" << "http://printer";
        QTest::newRow("port 0") << "HardwareInvoicePrinter" << "tcp://10.0.0.5:0";
        QTest::newRow("device outside dev") << "HardwareDrawerAddress" << "serial:///tmp/x:9600";
        QTest::newRow("kitchen auto") << "HardwareKitchenPrinter" << "auto";
        QTest::newRow("drawer missing in direct mode") << "HardwareDrawerAddress" << "";
    }
    void badAddressesStoreNothing()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        SettingsFixture f;
        QVERIFY(f.open());
        // A valid direct-port drawer is set first, so the field typed next is the reason for the
        // refusal. In the drawer rows that field then overwrites the valid address.
        SettingsFixture::pick(f.find<QComboBox>("HardwareDrawerMode"), "direct_port");
        f.find<QComboBox>("HardwareDrawerAddress")->setEditText("tcp://127.0.0.1:9100");
        f.page().findChild<QComboBox*>(field)->setEditText(typed);
        // The fallback text tells a record that was never stored from one stored empty, so a
        // refused save that writes an empty record is noticed as well.
        const QString before = f.store().getSecret("pos_hardware_config", "<none>");
        QVERIFY(!f.page().saveHardwareSettings());
        QCOMPARE(f.store().getSecret("pos_hardware_config", "<none>"), before);
        QVERIFY(f.toasts().contains("Not saved"));
        QVERIFY(!f.toasts().contains("Settings saved"));
    }

    void manualDeviceField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("added"); // empty: refused
        // The spaces around the address are dropped and port 9100 is added. The next row brings
        // its own port, 9101, which is kept.
        QTest::newRow("bare address") << " 192.168.1.50 " << "tcp://192.168.1.50:9100";
        QTest::newRow("with port") << "192.168.1.51:9101" << "tcp://192.168.1.51:9101";
        QTest::newRow("port not digits") << "host:abc" << "";
        QTest::newRow("serial path") << "serial:///dev/ttyUSB0:9600" << "";
    }
    void manualDeviceField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, added);
        SettingsFixture f;
        QVERIFY(f.open());
        f.find<QLineEdit>("HardwareManualAddress")->setText(typed);
        f.page().addManualDevice();
        QStringList ids;
        for (const DiscoveredPeripheral& d : f.hardware->devices())
            ids << d.id;
        // One comparison serves both outcomes: an accepted address must be among the ids, and in a
        // refused row no device may have an empty id.
        QCOMPARE(ids.contains(added), !added.isEmpty());
        QCOMPARE(f.toasts().contains("Network device added"), !added.isEmpty());
        if (added.isEmpty()) {
            QVERIFY(f.store().getSecret("pos_manual_devices").isEmpty());
            return;
        }
        // Listed in the table and offered as a receipt printer.
        QVERIFY(!f.find<QTableWidget>("HardwareDevices")->findItems(added.mid(6), Qt::MatchExactly).isEmpty());
        QVERIFY(f.find<QComboBox>("HardwareReceiptPrinter")->findData(added) >= 0);
    }

    // Under loopback-only nothing of the local network is probed, and the page says so.
    void scanSaysWhatItDid()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        f.page().scanHardware();
        // Read straight after the call with no event loop in between, so the scan has to announce
        // itself before its results come in.
        QCOMPARE(f.find<QLabel>("HardwareScanStatus")->text(),
                 QStringLiteral("Scanning USB, OS Spooler, Serial COM/ttyUSB, Bluetooth, and Wi-Fi/LAN subnet (port 9100)..."));
        // A scan can outlast the default wait of the QTRY macros, so it gets 15 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(f.find<QLabel>("HardwareScanStatus")->text().contains("device(s) listed"), 15000);
        QVERIFY(f.find<QLabel>("HardwareScanStatus")->text().contains("The local network was not scanned"));
        QCOMPARE(f.find<QTableWidget>("HardwareDevices")->rowCount(), int(f.hardware->devices().size()));
        QVERIFY(f.find<QTableWidget>("HardwareDevices")->rowCount() >= 2); // the two base channels
    }

    void testPrintReachesThePrinter_data()
    {
        QTest::addColumn<int>("printer"); // 0 a listener that reads, 1 a closed port
        QTest::addColumn<bool>("sent");
        QTest::newRow("listening printer") << 0 << true;
        QTest::newRow("closed port") << 1 << false;
    }
    void testPrintReachesThePrinter()
    {
        QFETCH(int, printer);
        QFETCH(bool, sent);
        SettingsFixture f;
        QVERIFY(f.open());
        RawPrinterListener listener;
        QVERIFY(listener.listenOn());
        // The listener is open in both rows; the failing one just points the page at a different
        // port where nothing answers.
        const QString uri = printer == 0 ? listener.uri() : RawPrinterListener::closedPortUri();
        f.find<QComboBox>("HardwareReceiptPrinter")->setEditText(uri);
        f.page().testPrint();
        // Holds in the failing row too: the typed address is stored before the print is tried.
        QCOMPARE(f.hardware->loadConfig().receipt_printer_uri, uri); // saved first
        const QStringList toasts = f.toasts();
        QCOMPARE(toasts.contains("Test Receipt Sent"), sent);
        if (!sent) {
            QVERIFY(toasts.contains("Test Print Failed"));
            // A toast's title and its reason are read as separate entries, so one failure toast
            // gives two.
            QCOMPARE(toasts.size(), 2); // with its reason
            return;
        }
        // The job arrives over a socket, so it is waited for before being counted; the count then
        // rules out a second copy.
        QVERIFY(listener.waitForJobs(1));
        QCOMPARE(listener.jobs().size(), 1);
        QVERIFY(listener.jobs().first().contains("TEST-001"));
    }

    // The footer and the tax PIN saved in the business section are on the next receipt.
    void businessDetailsReachTheNextReceipt()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        RawPrinterListener listener;
        QVERIFY(listener.listenOn());
        f.find<QLineEdit>("BusinessTaxPin")->setText("P051234567X");
        f.find<QLineEdit>("BusinessFooter")->setText("Karibu tena!");
        f.page().saveBusinessAndAppSettings();
        QVERIFY(f.toasts().contains("Settings saved"));
        f.find<QComboBox>("HardwareReceiptPrinter")->setEditText(listener.uri());
        // Prints to the address typed just above, since testPrint() saves the hardware section
        // first.
        f.page().testPrint();
        QVERIFY(listener.waitForJobs(1));
        const QByteArray job = listener.jobs().first();
        // The line break is part of the match, so nothing may follow the PIN on its line.
        QVERIFY(job.contains("PIN: P051234567X\n"));
        QVERIFY(job.contains("Karibu tena!\n"));
    }

    void testDrawerKicksTheDrawer()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        RawPrinterListener drawer;
        QVERIFY(drawer.listenOn());
        SettingsFixture::pick(f.find<QComboBox>("HardwareDrawerMode"), "direct_port");
        f.find<QComboBox>("HardwareDrawerAddress")->setEditText(drawer.uri());
        f.page().testDrawer();
        QVERIFY(f.toasts().contains("Money Box Triggered"));
        QVERIFY(drawer.waitForJobs(1));
        const QByteArray bytes = drawer.jobs().first();
        // One leading byte and then the kick payload: 13 bytes in all, so the payload built by the
        // manager is 12 long.
        QCOMPARE(bytes.size(), 13);
        QCOMPARE(bytes.at(0), '\x07');
        QCOMPARE(bytes.mid(1), HardwareManager::buildEscPosDrawerKickPayload());

        // The success toast of the first kick has to go, or the last check would find it and fail.
        f.clearToasts();
        f.find<QComboBox>("HardwareDrawerAddress")->setEditText(RawPrinterListener::closedPortUri());
        f.page().testDrawer();
        QVERIFY(f.toasts().contains("Money Box Status"));
        QVERIFY(!f.toasts().contains("Money Box Triggered"));
    }
};

ZUVENIKA_TEST_MAIN(TstSettingsHardware)
#include "tst_settingshardware.moc"
