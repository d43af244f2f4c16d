// Printer choice: the address receipts and invoices go to, from the settings, the device list and a
// stand-in printing system, and the queues that only make files.
#include "TestRegistry.h"
#include "HardwareStandIns.h"
#include "TempStore.h"

#include "services/hardware/HardwareManager.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Queue = StandInPrintingSystem::Queue;

// Makes a queue the system lists by name but gives no details for: its info is emptied after
// construction, which is what the "Ghost" row needs.
Queue unknownQueue(const QString& name)
{
    Queue q{name};
    q.info.reset();
    return q;
}

} // namespace

// All rows share one store, so every row saves both printer settings before it resolves an address
// and takes nothing from the row before.
class TstPrinterChoice : public QObject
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
    // Runs before each data row. A raw printer added by one row would otherwise win the receipts
    // of later "auto" rows. The removal must also succeed when nothing is stored.
    void init() { QVERIFY(t->store().removeSecret("pos_manual_devices")); }

    void bestPrinter_data()
    {
        QTest::addColumn<QString>("receiptSetting");
        QTest::addColumn<QString>("invoiceSetting");
        QTest::addColumn<QList<Queue>>("queues");
        QTest::addColumn<QString>("defaultQueue");
        QTest::addColumn<bool>("rawPrinterFound"); // a raw thermal printer listed after the scanned queues
        QTest::addColumn<QString>("receipt");
        QTest::addColumn<QString>("invoice");
        // The file printer stands first and the thermal one last, so taking the first queue in the
        // list would give a wrong answer for both roles.
        const QList<Queue> mixed{{"Microsoft Print to PDF"}, {"Office Laser"}, {"XP-80C"}};
        QTest::newRow("chosen, blanks trimmed")
            << "  tcp://10.0.0.7:9100 " << " spool://Office Laser" << mixed << "" << false << "tcp://10.0.0.7:9100"
            << "spool://Office Laser";
        // Only lower-case "auto" asks for a choice. Other spellings come back unchanged, as any
        // chosen address does.
        QTest::newRow("Auto is an address") << "Auto" << "AUTO" << mixed << "" << false << "Auto" << "AUTO";
        // "disabled" gives an empty address even though a default queue and a raw printer are both
        // there to be picked.
        QTest::newRow("disabled") << "disabled" << "disabled" << mixed << "Office Laser" << true << "" << "";
        // A chosen address is not checked against the queues, while "auto" with no queues finds
        // nothing.
        QTest::newRow("a queue chosen though the system lacks it")
            << "spool://Gone" << "auto" << QList<Queue>{} << "" << false << "spool://Gone" << "";
        // Receipts: a raw thermal printer before a spooled one, wherever they stand in the list.
        QTest::newRow("raw thermal wins for receipts only")
            << "auto" << "auto" << QList<Queue>{{"Star Receipt"}, {"Office Laser"}} << "Office Laser" << true
            << "tcp://10.0.0.7:9100" << "spool://Office Laser";
        // The thermal queue is neither first nor the default, so receipts find it by its kind;
        // invoices keep to the default queue.
        QTest::newRow("scanned thermal queue")
            << "auto" << "auto" << QList<Queue>{{"Office Laser"}, {"Star Receipt"}} << "Office Laser" << false
            << "spool://Star Receipt" << "spool://Office Laser";
        // An empty invoice setting works like "auto": it resolves to the default queue.
        QTest::newRow("thermal queue among virtual ones")
            << "auto" << "" << mixed << "Office Laser" << false << "spool://XP-80C" << "spool://Office Laser";
        // The name "Counter" does not tell that the queue is thermal; the texts in its info do.
        // With no default queue, invoices take the office printer.
        QTest::newRow("thermal by description only")
            << "auto" << "auto"
            << QList<Queue>{{"Office Laser"}, {"Counter", PrintQueueInfo{"Till", "GOOJPRT PT-210", false}}} << "" << false
            << "spool://Counter" << "spool://Office Laser";
        // "Back Office" stands first, so the result shows that the default goes before list order.
        QTest::newRow("no thermal: the default queue")
            << "auto" << "auto" << QList<Queue>{{"Back Office"}, {"Office Laser"}} << "Office Laser" << false
            << "spool://Office Laser" << "spool://Office Laser";
        // Both "My Fax" and "Save as PDF" count as file-making queues, which leaves the third one
        // for both roles.
        QTest::newRow("a fax default is passed over")
            << "auto" << "auto" << QList<Queue>{{"My Fax"}, {"Save as PDF"}, {"Office Laser"}} << "My Fax" << false
            << "spool://Office Laser" << "spool://Office Laser";
        QTest::newRow("default the system does not describe")
            << "auto" << "auto" << QList<Queue>{unknownQueue("Ghost"), {"Office Laser"}} << "Ghost" << false
            << "spool://Office Laser" << "spool://Office Laser";
        // With nothing but file-making queues the address stays empty, even though one of them is
        // the default.
        QTest::newRow("only file printers") << "auto" << "auto"
                                            << QList<Queue>{{"Microsoft Print to PDF"}, {"CUPS-PDF"}, {"pdf"}}
                                            << "CUPS-PDF" << false << "" << "";
        QTest::newRow("no printing system queues") << "auto" << "auto" << QList<Queue>{} << "" << false << "" << "";
    }
    void bestPrinter()
    {
        QFETCH(QString, receiptSetting);
        QFETCH(QString, invoiceSetting);
        QFETCH(QList<Queue>, queues);
        QFETCH(QString, defaultQueue);
        QFETCH(bool, rawPrinterFound);
        QFETCH(QString, receipt);
        QFETCH(QString, invoice);
        // The device folder does not exist, so ports of the machine running the test cannot add
        // devices to the list.
        ScopedHardwarePlatform platform(std::make_shared<StandInPrintingSystem>(queues, defaultQueue),
                                        DeviceFolder("/nonexistent"));
        HardwareManager hw(&t->store());
        HardwareRoleConfig c;
        c.receipt_printer_uri = receiptSetting;
        c.invoice_printer_uri = invoiceSetting;
        hw.saveConfig(c);
        hw.scanLocalDevicesNow();
        if (rawPrinterFound)
            hw.addManualNetworkDevice("10.0.0.7", "thermal_printer", "Counter printer");
        // The flag picks the role: true for receipts, false for invoices.
        QCOMPARE(hw.resolveBestPrinterUri(true), receipt);
        QCOMPARE(hw.resolveBestPrinterUri(false), invoice);
    }

    void virtualPrinters_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<bool>("isVirtual");
        QTest::newRow("microsoft pdf") << "Microsoft Print to PDF" << true;
        QTest::newRow("cups-pdf") << "CUPS-PDF" << true;
        QTest::newRow("xps") << "Microsoft XPS Document Writer" << true;
        QTest::newRow("fax inside a name") << "My Fax" << true;
        QTest::newRow("onenote") << "Send To OneNote 2016" << true;
        // Blanks around the name are trimmed and case does not matter, so this equals "pdf".
        QTest::newRow("plain pdf") << " PDF " << true;
        QTest::newRow("ends in _pdf") << "office_pdf" << true;
        QTest::newRow("ends in -pdf") << "office-pdf" << true;
        QTest::newRow("ends in pdf word") << "Office pdf" << true;
        // A name of blanks alone counts as virtual.
        QTest::newRow("blank") << "   " << true;
        // "pdf" counts as the whole name or as a separate last word, not as the start of a longer
        // word.
        QTest::newRow("pdf inside a word") << "PDFWriter Laser" << false;
        QTest::newRow("office laser") << "Office Laser" << false;
        QTest::newRow("thermal") << "XP-80C" << false;
    }
    void virtualPrinters()
    {
        QFETCH(QString, queue);
        QFETCH(bool, isVirtual);
        QCOMPARE(HardwareManager::isVirtualPrinterName(queue), isVirtual);
    }
};

ZUVENIKA_TEST_MAIN(TstPrinterChoice)
#include "tst_printerchoice.moc"
