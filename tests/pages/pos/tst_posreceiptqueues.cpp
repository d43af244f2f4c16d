// Receipts on queues of a real printing system of the test's own (cupsd on loopback, a listener
// standing in for the printer): what the confirmation says, what reaches the printer, how the job
// ends, and that a drawer reported not opened never opens later. The sale is saved in every case.
#include "TestRegistry.h"
#include "PosFixture.h"
#include "PrintTargetStandIns.h"
#include "PrivateCups.h"
#include "RawPrinterListener.h"
#include "ShotsOut.h"
#include "TenderDriver.h"

#include "services/hardware/HardwareManager.h"
#include "services/hardware/HardwareRoleConfig.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"

#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QByteArray kPulse("\x1B\x70\x00", 3);

bool isPulseJob(const QByteArray& job)
{
    return job == HardwareManager::buildEscPosDrawerKickPayload();
}

} // namespace

class TstPosReceiptQueues : public QObject
{
    Q_OBJECT

    // One printing system for the process: its clients keep the server they first reached. Each
    // row makes its queue afresh and removes it at the end.
    std::unique_ptr<PrivateCups> cups;

private slots:
    void initTestCase()
    {
        cups = std::make_unique<PrivateCups>();
        QString why;
        QVERIFY2(cups->start(&why), qPrintable("cupsd could not start: " + why));
    }
    void cleanupTestCase() { cups.reset(); }
    void cleanup()
    {
        for (const char* queue : {"Receipt80", "Office", "XP-80C"})
            cups->command("lpadmin", {"-x", queue});
    }

    void queueStates_data()
    {
        QTest::addColumn<QString>("setup");   // what is done to the queue or the printer before the sale
        QTest::addColumn<QString>("printer"); // receipt_printer_uri
        QTest::addColumn<QString>("words");   // in the confirmation
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("receipt"); // at the listener: "escpos", "page", "later" (once back), "none"
        QTest::addColumn<QString>("jobEnd");  // the queue's last job
        QTest::addColumn<bool>("drawer");     // "Cashbox opened"
        QTest::newRow("working raw queue") << "working" << "spool://Receipt80" << "Receipt printed on Receipt80" << false
                                           << "escpos" << "completed" << true;
        QTest::newRow("working driver queue") << "driver" << "spool://Office" << "Receipt printed on Office" << false
                                              << "page" << "completed" << true;
        QTest::newRow("printer off") << "off" << "spool://Receipt80"
                                     << "Receipt waiting in Receipt80: " << true << "later" << "completed" << false;
        QTest::newRow("not accepting") << "rejecting" << "spool://Receipt80"
                                       << "Receipt NOT printed: Receipt80 is not accepting jobs" << true << "none" << ""
                                       << false;
        QTest::newRow("paused") << "paused" << "spool://Receipt80" << "Receipt waiting in Receipt80: " << true << "later"
                                << "completed" << false;
        QTest::newRow("missing") << "working" << "spool://Receipt58" << "Receipt NOT printed: No printer queue named Receipt58"
                                 << true << "none" << "" << false;
        QTest::newRow("auto, a thermal raw queue") << "thermal" << "auto" << "Receipt printed on XP-80C" << false
                                                   << "escpos" << "completed" << true;
    }
    void queueStates()
    {
        QFETCH(QString, setup);
        QFETCH(QString, printer);
        QFETCH(QString, words);
        QFETCH(bool, warning);
        QFETCH(QString, receipt);
        QFETCH(QString, jobEnd);
        QFETCH(bool, drawer);
        RawPrinterListener listener;
        QVERIFY(listener.listenOn());
        const quint16 port = listener.serverPort();
        const QString queue = setup == "thermal" ? "XP-80C" : setup == "driver" ? "Office" : "Receipt80";
        QVERIFY(cups->addQueue(queue, port, setup == "driver" ? "drv:///sample.drv/generic.ppd" : QString()));
        if (setup == "off")
            listener.close();
        if (setup == "rejecting")
            QVERIFY(cups->command("cupsreject", {queue}));
        if (setup == "paused")
            QVERIFY(cups->command("cupsdisable", {queue}));

        PosFixture f;
        QVERIFY(f.open());
        HardwareManager hardware(&f.store());
        HardwareRoleConfig config;
        config.receipt_printer_uri = printer;
        config.cash_drawer_mode = "printer_rj11";
        config.auto_open_on_cash = true;
        hardware.saveConfig(config);
        QTemporaryDir out;
        ScopedPrintTargets targets(std::make_shared<StandInPrintTargets>(out.path(), false)); // the dialog cancelled
        f.useServices({nullptr, &hardware, nullptr, nullptr});
        const InventoryItem item = f.item("Torch", 250, [](InventoryItem& i) { i.is_taxable = false; });
        const int documentsBefore = int(f.store().getDocuments(PosFixture::kTenant, QString()).size());
        PosPage& page = f.page();
        page.resize(1366, 768);
        page.show();
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        page.setPaymentMethod("Cash");
        const TenderWatch cash = TenderDriver::payCash(0);
        page.completeCheckout(true);

        // The sale stands whatever the printer did.
        const QList<FinancialDocument> documents = f.store().getDocuments(PosFixture::kTenant, QString());
        QCOMPARE(int(documents.size()), documentsBefore + 1);
        double stock = -1;
        for (const InventoryItem& i : f.store().getInventoryItems(PosFixture::kTenant, false))
            if (i.id == item.id)
                stock = i.stock_qty;
        QCOMPARE(stock, 49.0);
        const QString toast = f.toasts().join(u'|');
        QVERIFY2(toast.contains(words), qPrintable(toast));
        QCOMPARE(toast.contains("Cashbox opened"), drawer);
        QCOMPARE(f.page().window()->findChildren<QFrame*>("FloatingToastCard").last()->property("warning").toBool(),
                 warning);
        if (words.startsWith("Receipt waiting"))
            QVERIFY(targets->dialogTitles.isEmpty()); // a waiting receipt opens no dialog: it would print twice
        if (words.startsWith("Receipt NOT printed"))
            QCOMPARE(targets->explanations, QStringList{words.mid(21)}); // the reason before the dialog
        const QString shot = setup == "working" && printer.endsWith("80") ? "printed"
                             : setup == "paused"                         ? "waiting"
                             : setup == "rejecting"                      ? "not-printed"
                                                                         : QString();
        if (!shot.isEmpty() && !qEnvironmentVariableIsEmpty("ZUVENIKA_SHOTS_OUT")) {
            QTest::qWait(600); // the page repainted and the toast shown before the grab
            QVERIFY(saveShotIfAsked(grabAsShown(page.window()), "pos-receipt-" + shot + "-1366x768.png"));
        }

        if (receipt == "later") {
            // The printer comes back: the receipt prints, the drawer stays shut.
            if (setup == "off")
                QVERIFY(listener.listenOn(QHostAddress(QHostAddress::LocalHost), port));
            else
                QVERIFY(cups->command("cupsenable", {queue}));
            QVERIFY(listener.waitForJobs(1, 45000));
            QTest::qWait(1500);
        } else if (receipt != "none") {
            QVERIFY(listener.waitForJobs(drawer ? 2 : 1, 15000));
        }
        QByteArray receiptJob;
        int pulses = 0;
        for (const QByteArray& job : listener.jobs()) {
            if (isPulseJob(job))
                ++pulses;
            else
                receiptJob = job;
            QVERIFY(!job.contains(kPulse) || isPulseJob(job)); // never inside the receipt's bytes
        }
        QCOMPARE(pulses, drawer ? 1 : 0);
        if (receipt == "none")
            QVERIFY(receiptJob.isEmpty());
        if (receipt == "escpos" || receipt == "later") {
            QVERIFY2(receiptJob.startsWith("\x1B\x40\x1B\x74"), receiptJob.left(8).toHex().constData()); // ESC @, code page
            QVERIFY(receiptJob.contains(QByteArray::fromHex("1d564200"))); // cut
            QVERIFY(receiptJob.contains(documents.first().doc_number.toLatin1()));
            QVERIFY(receiptJob.contains("Torch"));
        }
        if (receipt == "page")
            QVERIFY2(receiptJob.startsWith("%!PS"), receiptJob.left(16).constData());
        if (!jobEnd.isEmpty()) {
            QString state;
            for (int i = 0; i < 50 && (state = cups->lastJobState(queue)) != jobEnd; ++i)
                QTest::qWait(100);
            QCOMPARE(state, jobEnd);
        }
    }
};

ZUVENIKA_TEST_MAIN(TstPosReceiptQueues)
#include "tst_posreceiptqueues.moc"
