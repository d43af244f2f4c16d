// Receipts on queues of a real printing system of the test's own (cupsd on loopback, a listener
// standing in for the printer): what the confirmation says, what reaches the printer, how the job
// ends, and that a drawer reported not opened never opens later. The sale is saved in every case.
// Also the prints outside the sale (a reprint, the test print), which never open the drawer, and
// the hardware settings' printer address against the system's queues.
#include "TestRegistry.h"
#include "../documents/DocumentsFixture.h"
#include "../settings/SettingsFixture.h"
#include "ModalDriver.h"
#include "PosFixture.h"
#include "PrintTargetStandIns.h"
#include "PrivateCups.h"
#include "RawPrinterListener.h"
#include "RefusingPort.h"
#include "SenderHearsResets.h"
#include "ShotsOut.h"
#include "TenderDriver.h"

#include "services/hardware/HardwareManager.h"
#include "services/hardware/HardwareRoleConfig.h"
#include "services/hardware/SpooledJob.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QByteArray kEscP("\x1B\x70", 2);
// The printing system's keywords and doubled punctuation never reach the cashier's words.
const char* const kSystemWords[] = {"job hold until specified", "processing to stop point", "job printing",
                                    "job-printing", ".).", "..", "none"};

bool isPulseJob(const QByteArray& job)
{
    return job == HardwareManager::buildEscPosDrawerKickPayload();
}

// What a listener received: "pulse" for a drawer kick alone, "receipt" for anything else (never
// with ESC p inside), in order.
QStringList kinds(const QList<QByteArray>& jobs)
{
    QStringList out;
    for (const QByteArray& job : jobs)
        out << (isPulseJob(job) ? "pulse" : job.contains(kEscP) ? "receipt with ESC p" : "receipt");
    return out;
}

// What a queue on a loopback printer that keeps its connections is named with (the backend's
// question to the printer off too on a queue whose backend asks it first: one address for both).
QString heldRemedy(const QString& queue, quint16 port, bool asks)
{
    return QStringLiteral("%1 keeps each job open until the printer closes its connection, so the drawer cannot open "
                          "with the sale and the next receipt waits. Give the queue the address "
                          "socket://127.0.0.1:%2/?%3waiteof=false, or use the printer's own address tcp://127.0.0.1:%2.")
        .arg(queue)
        .arg(port)
        .arg(asks ? "snmp=false&" : "");
}

// What a queue on the plain address of a loopback printer is named with once its backend's
// question to the printer made a job late (with the wait for the close off too, when it holds).
QString askingRemedy(const QString& queue, quint16 port, bool holds)
{
    return QStringLiteral("%1 asks the printer for its status before each job, so receipts come late. Give the queue "
                          "the address socket://127.0.0.1:%2/?snmp=false%3")
        .arg(queue)
        .arg(port)
        .arg(holds ? "&waiteof=false" : "");
}

// The socket:// addresses a text names, as printed (up to the comma or space after each).
QStringList namedAddresses(const QString& text)
{
    static const QRegularExpression address(QStringLiteral("socket://[^\\s,]+"));
    QStringList out;
    for (const QRegularExpressionMatch& m : address.globalMatch(text))
        out << m.captured();
    return out;
}

QFrame* newestToast(QWidget* window)
{
    const QList<QFrame*> cards = window->findChildren<QFrame*>(QStringLiteral("FloatingToastCard"));
    return cards.isEmpty() ? nullptr : cards.last();
}

// The main window's default size, and a laptop's screen.
const QSize kDefaultSize(1360, 860);
const QSize kLaptop(1366, 768);

QString sizeTag(const QSize& size)
{
    return size == kLaptop ? QStringLiteral("1366x768") : QStringLiteral("default");
}

// One till: a store, its hardware settings with the drawer on the receipt printer, and the page,
// selling a torch for cash.
class Till
{
public:
    bool open(const QString& printer, const QSize& size = kLaptop)
    {
        if (!f.open())
            return false;
        hardware = std::make_unique<HardwareManager>(&f.store());
        HardwareRoleConfig config;
        config.receipt_printer_uri = printer;
        config.cash_drawer_mode = "printer_rj11";
        config.auto_open_on_cash = true;
        hardware->saveConfig(config);
        f.useServices({nullptr, hardware.get(), nullptr, nullptr});
        torch = f.item("Torch", 250, [](InventoryItem& i) { i.is_taxable = false; });
        f.page().resize(size);
        f.page().show();
        return QTest::qWaitForWindowExposed(&f.page());
    }
    // A cash sale, the receipt asked for: the sale's number. took: how long the window's input was
    // held (the confirmation shows when the call returns).
    QString sell(qint64* took = nullptr)
    {
        f.clearToasts();
        if (!f.page().addProductToCart(torch, nullptr, QString()))
            return QString();
        f.page().setPaymentMethod("Cash");
        const TenderWatch cash = TenderDriver::payCash(0);
        QElapsedTimer clock;
        clock.start();
        f.page().completeCheckout(true);
        if (took)
            *took = clock.elapsed();
        // The number the confirmation gives (sales of one minute list in no set order).
        static const QRegularExpression number(QStringLiteral("Sale completed — ([^|\\s]+)"));
        return number.match(toast()).captured(1);
    }
    QString toast() { return f.toasts().join(u'|'); }
    QWidget* window() { return f.page().window(); }

    PosFixture f;
    std::unique_ptr<HardwareManager> hardware;
    InventoryItem torch;
};

} // namespace

class TstPosReceiptQueues : public QObject
{
    Q_OBJECT

    // One printing system for the process: its clients keep the server they first reached. Each
    // row makes its queue afresh and removes it at the end.
    std::unique_ptr<PrivateCups> cups;

    // The driver queue "Office" on the plain socket:// address of a listener: its backend asks the
    // printer over SNMP before each job.
    bool officeOnThePlainAddress(RawPrinterListener& listener)
    {
        const QString ppd = cups->thermalDriverPpd();
        return listener.listenOn() && !ppd.isEmpty() && cups->addQueue("Office", listener.serverPort(), ppd, QString());
    }

    // The window as the outcome left it: nothing cut short; its picture kept when asked for.
    static void shot(QWidget* window, const QString& name)
    {
        settleShown(window, 1000); // the outcome's notice moves the layout
        const QString cut = firstCutControl(window);
        if (!qEnvironmentVariableIsEmpty("ZUVENIKA_SHOTS_OUT")) {
            QTest::qWait(400); // the toast faded in and the window repainted before the grab
            QVERIFY(saveShotIfAsked(grabAsShown(window), name + ".png"));
        }
        QVERIFY2(cut.isEmpty(), qPrintable(name + ": " + cut));
    }
    // The sizes a row is shown at: the window's own and the laptop's.
    static QList<QSize> sizes() { return {kDefaultSize, kLaptop}; }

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
        // Only the queues the system has (all of the names when it does not say): a row makes one
        // or two, and a removal program for each name was most of the programs a run started.
        const std::optional<QStringList> present = cups->queues();
        for (const char* queue : {"Receipt80", "Office", "XP-80C", "Counter80", "BackOffice", "Backroom"})
            if (!present || present->contains(QLatin1String(queue)))
                cups->command("lpadmin", {"-x", queue});
    }

    void queueStates_data()
    {
        QTest::addColumn<QString>("setup");     // what is done to the queue or the printer before the sale
        QTest::addColumn<QString>("printer");   // receipt_printer_uri
        QTest::addColumn<QString>("words");     // the receipt's note in the confirmation
        QTest::addColumn<QString>("drawer");    // the drawer's note
        QTest::addColumn<QString>("explained"); // told before the print dialog opens (none: no dialog)
        QTest::addColumn<QString>("said");      // the printing system's own words, in the tooltip only
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("receipt"); // at the listener: "escpos", "page", "later" (once back), "none"
        QTest::addColumn<QString>("jobEnd");  // the queue's last job
        const QString opened = "Cashbox opened";
        const QString back = "; it prints when the printer is back";
        QTest::newRow("working raw queue") << "working" << "spool://Receipt80" << "Receipt printed on Receipt80"
                                           << opened << "" << "" << false << "escpos" << "completed";
        QTest::newRow("working driver queue") << "driver" << "spool://Office" << "Receipt printed on Office" << opened
                                              << "" << "" << false << "page" << "completed";
        QTest::newRow("printer off")
            << "off" << "spool://Receipt80"
            << "Receipt waiting in Receipt80: the printer is switched off or cannot be reached" + back
            << "Cash drawer NOT opened: the printer is switched off or cannot be reached; the pulse was withdrawn" << ""
            << "The printer may not exist or is unavailable at this time." << true << "later" << "completed";
        QTest::newRow("not accepting") << "rejecting" << "spool://Receipt80"
                                       << "Receipt NOT printed on Receipt80: the queue does not accept jobs"
                                       << "Cash drawer NOT opened: the queue does not accept jobs"
                                       << "Receipt80 is not accepting jobs" << "" << true << "none" << "";
        QTest::newRow("paused") << "paused" << "spool://Receipt80"
                                << "Receipt waiting in Receipt80: the queue is paused" + back
                                << "Cash drawer NOT opened: the queue is paused; the pulse was withdrawn" << ""
                                << "Paused" << true << "later" << "completed";
        QTest::newRow("held") << "held" << "spool://Receipt80" << "Receipt waiting in Receipt80: the job is held on the queue"
                              << "Cash drawer NOT opened: the job is held on the queue; the pulse was withdrawn" << ""
                              << "job hold until specified" << true << "none" << "held";
        QTest::newRow("job cancelled") << "cancelled" << "spool://Receipt80"
                                       << "Receipt NOT printed on Receipt80: the job was cancelled"
                                       << "Cash drawer NOT opened: the job was cancelled" << "the job was cancelled" << ""
                                       << true << "none" << "canceled";
        QTest::newRow("queue deleted")
            << "deleted" << "spool://Receipt80" << "Receipt NOT printed: the job was cancelled (the queue Receipt80 was removed)"
            << "Cash drawer NOT opened: the job was cancelled (the queue Receipt80 was removed)"
            << "the job was cancelled (the queue Receipt80 was removed)" << "" << true << "none" << "";
        QTest::newRow("missing") << "working" << "spool://Receipt58" << "Receipt NOT printed: No printer queue named Receipt58"
                                 << "Cash drawer NOT opened: No printer queue named Receipt58"
                                 << "No printer queue named Receipt58" << "" << true << "none" << "";
        QTest::newRow("auto, a thermal raw queue") << "thermal" << "auto" << "Receipt printed on XP-80C" << opened << ""
                                                   << "" << false << "escpos" << "completed";
    }
    void queueStates()
    {
        QFETCH(QString, setup);
        QFETCH(QString, printer);
        QFETCH(QString, words);
        QFETCH(QString, drawer);
        QFETCH(QString, explained);
        QFETCH(QString, said);
        QFETCH(bool, warning);
        QFETCH(QString, receipt);
        QFETCH(QString, jobEnd);
        // A printer that is off, or whose jobs go before they reach it, refuses on a port held for
        // it: one let go could be taken by a test beside this one, which would take the receipt.
        const bool refused = setup == "off" || setup == "cancelled" || setup == "deleted";
        RefusingPort off;
        RawPrinterListener listener;
        QVERIFY(refused ? off.port() != 0 : listener.listenOn());
        const quint16 port = refused ? off.port() : listener.serverPort();
        const QString queue = setup == "thermal" ? "XP-80C" : setup == "driver" ? "Office" : "Receipt80";
        const QString model = setup == "driver" ? cups->thermalDriverPpd() : QString();
        QVERIFY(setup != "driver" || !model.isEmpty());
        QVERIFY(cups->addQueue(queue, port, model, "snmp=false",
                               setup == "held" ? QStringList{"job-hold-until-default=indefinite"} : QStringList{}));
        if (setup == "rejecting")
            QVERIFY(cups->command("cupsreject", {queue}));
        if (setup == "paused")
            QVERIFY(cups->command("cupsdisable", {queue}));

        // A switched-off printer is known only once the printing system has run the job's filters
        // and its backend found nobody there, and a cancelled or removed job once the printing
        // system has taken the cancel: on a loaded machine either outlasts the till's wait, and the
        // receipt would honestly read "still printing" (once seen after 15 s, in a whole suite run
        // in parallel). So can a working queue's jobs, on a slowed machine ("Cash drawer being
        // opened", seen in a traced run). A job that ends, however it ends, ends the wait as soon
        // as it does; a switched-off printer keeps the till waiting to the end of it, as it may
        // come back meanwhile.
        struct FollowWindow
        {
            explicit FollowWindow(bool longer)
            {
                if (longer)
                    SpooledJob::setFollowMs(40000);
            }
            ~FollowWindow() { SpooledJob::setFollowMs(std::nullopt); }
        } follow(refused || setup == "working" || setup == "driver" || setup == "thermal");

        Till till;
        QTemporaryDir out;
        ScopedPrintTargets targets(std::make_shared<StandInPrintTargets>(out.path(), false)); // the dialog cancelled
        QVERIFY(till.open(printer));
        const int documentsBefore = int(till.f.store().getDocuments(PosFixture::kTenant, QString()).size());
        const int lastJobBefore = cups->lastJobId(queue);
        // While the sale's jobs are followed: every job cancelled, or the queue deleted, once the
        // receipt and the pulse are both on the queue (before that, the pulse would find no queue,
        // which a loaded machine showed when this came at a fixed time).
        QTimer whenBothQueued;
        if (setup == "cancelled" || setup == "deleted") {
            whenBothQueued.setInterval(50);
            connect(&whenBothQueued, &QTimer::timeout, this, [&] {
                if (cups->jobs(queue, lastJobBefore).size() < 2)
                    return;
                whenBothQueued.stop();
                if (setup == "cancelled")
                    cups->command("cancel", {"-a", queue});
                else
                    cups->command("lpadmin", {"-x", queue});
            });
            whenBothQueued.start();
        }
        const QString number = till.sell();
        QVERIFY2(!whenBothQueued.isActive(), "the sale ended before its receipt and pulse were both queued");

        // The sale stands whatever the printer did.
        QCOMPARE(int(till.f.store().getDocuments(PosFixture::kTenant, QString()).size()), documentsBefore + 1);
        double stock = -1;
        for (const InventoryItem& i : till.f.store().getInventoryItems(PosFixture::kTenant, false))
            if (i.id == till.torch.id)
                stock = i.stock_qty;
        QCOMPARE(stock, 49.0);
        const QString toast = till.toast();
        QVERIFY2(toast.contains(number), qPrintable(toast));
        QVERIFY2(toast.contains(words), qPrintable(toast));
        QVERIFY2(toast.contains(drawer), qPrintable(toast)); // the drawer is always accounted for
        QCOMPARE(toast.contains("it prints when the printer is back"), words.endsWith("back"));
        for (const char* systemWord : kSystemWords)
            QVERIFY2(!toast.contains(QLatin1String(systemWord)), qPrintable(toast));
        QFrame* card = newestToast(till.window());
        QCOMPARE(card->property("warning").toBool(), warning);
        QVERIFY2(card->toolTip().contains(said), qPrintable(card->toolTip()));
        // A waiting receipt opens no dialog: it would print twice. One not printed says why first.
        QCOMPARE(targets->explanations, explained.isEmpty() ? QStringList{} : QStringList{explained});
        const QString name = setup == "working" && printer.endsWith("80") ? "printed"
                             : setup == "paused"                         ? "waiting"
                             : setup == "rejecting"                      ? "not-printed"
                                                                         : QString();
        if (!name.isEmpty())
            shot(till.window(), "pos-receipt-" + name + "-1366x768");

        if (receipt == "later") {
            // The printer comes back: the receipt prints, the drawer stays shut.
            if (setup == "off") {
                off.release();
                QVERIFY(listener.listenOn(QHostAddress(QHostAddress::LocalHost), port));
            }
            else
                QVERIFY(cups->command("cupsenable", {queue}));
            QVERIFY(listener.waitForJobs(1, 45000));
            QTest::qWait(1500);
        } else if (receipt != "none") {
            QVERIFY(listener.waitForJobs(drawer == "Cashbox opened" ? 2 : 1, 15000));
        } else {
            QTest::qWait(1000);
        }
        const QStringList received = kinds(listener.jobs());
        QCOMPARE(received.count("pulse"), drawer == "Cashbox opened" ? 1 : 0);
        QCOMPARE(received.count("receipt"), receipt == "none" ? 0 : 1);
        QVERIFY2(!received.contains("receipt with ESC p"), qPrintable(received.join(u','))); // never inside the receipt
        QByteArray receiptJob;
        for (const QByteArray& job : listener.jobs())
            if (!isPulseJob(job))
                receiptJob = job;
        if (receipt == "escpos" || receipt == "later") {
            QVERIFY2(receiptJob.startsWith("\x1B\x40\x1B\x74"), receiptJob.left(8).toHex().constData()); // ESC @, code page
            QVERIFY(receiptJob.contains(QByteArray::fromHex("1d564200"))); // cut
            QVERIFY(receiptJob.contains(number.toLatin1()));
            QVERIFY(receiptJob.contains("Torch"));
        }
        if (receipt == "page") {
            QVERIFY2(receiptJob.startsWith("%!PS"), receiptJob.left(16).constData());
            // The driver knows 80 mm paper: the receipt is on it, not on the queue's Letter page.
            QVERIFY2(receiptJob.contains("%%DocumentMedia: 80x239mm 227 680"), receiptJob.left(600).constData());
        }
        // The receipt's job first, the pulse's right after it.
        if (!jobEnd.isEmpty()) {
            QString state;
            for (int i = 0; i < 50 && (state = cups->jobs(queue, lastJobBefore).value(0).state) != jobEnd; ++i)
                QTest::qWait(100);
            QCOMPARE(state, jobEnd);
        }
        // A pulse reported not opened was withdrawn: it is not left in the queue to open later.
        if (drawer != "Cashbox opened" && setup != "deleted" && setup != "rejecting" && !printer.endsWith("58")) {
            const QList<PrivateCups::Job> jobs = cups->jobs(queue, lastJobBefore);
            QCOMPARE(jobs.size(), setup == "paused" ? 1 : 2); // a paused queue is never given the pulse
            if (setup != "paused")
                QCOMPARE(jobs.last().state, QStringLiteral("canceled"));
        }
    }

    // A driver queue on the plain socket:// address: the backend asks the printer over SNMP first
    // and each job takes some 4 s. The receipt goes first, the pulse right behind it, and the two are
    // followed side by side; the confirmation comes when the follow time is up, saying the receipt
    // is under way and the pulse waits behind it (not as under way: the system has not started it),
    // and a second notice says what became of each, naming the queue with the address that stops
    // the question. The printer gets the receipt, then the pulse.
    void driverQueueOnThePlainAddress()
    {
        RawPrinterListener listener;
        QVERIFY(officeOnThePlainAddress(listener));
        for (const QSize& size : sizes()) {
            Till till;
            QVERIFY(till.open("spool://Office", size));
            const int before = int(listener.jobs().size());
            qint64 took = 0;
            const QString number = till.sell(&took);
            // The confirmation came while the receipt's job was still at work: both were followed
            // at once, not one after the other.
            const QList<PrivateCups::Job> jobs = cups->jobs("Office");
            QVERIFY(jobs.size() >= 2);
            const PrivateCups::Job receiptJob = jobs.at(jobs.size() - 2);
            const PrivateCups::Job pulseJob = jobs.last();
            QCOMPARE(receiptJob.state, QStringLiteral("processing"));
            QCOMPARE(pulseJob.state, QStringLiteral("pending"));
            // Handed over after the receipt, while it is still at work (its state above): during the
            // receipt's follow, whatever the machine's speed.
            QVERIFY(pulseJob.created >= receiptJob.created);
            qInfo().noquote() << "input held for" << took << "ms (the receipt and the pulse followed side by side)";
            const QString toast = till.toast();
            QVERIFY2(toast.contains("Receipt still printing on Office"), qPrintable(toast));
            QVERIFY2(toast.contains("Cash drawer waiting behind an earlier job on Office"), qPrintable(toast));
            QVERIFY2(!toast.contains("NOT") && !toast.contains("being opened"), qPrintable(toast));
            QVERIFY(newestToast(till.window())->property("warning").toBool());
            shot(till.window(), "pos-receipt-still-printing-" + sizeTag(size));

            QTRY_VERIFY_WITH_TIMEOUT(till.toast().contains("Printer update — " + number), 16000);
            const QString update = till.toast();
            QVERIFY2(update.contains("Receipt printed on Office") && update.contains("Cashbox opened"), qPrintable(update));
            // Late because the backend asked the printer first: named, with what to change.
            const QString remedy = askingRemedy("Office", listener.serverPort(), false);
            QVERIFY2(update.contains(remedy), qPrintable(update));
            QVERIFY(newestToast(till.window())->property("warning").toBool());
            shot(till.window(), "pos-receipt-printing-finished-" + sizeTag(size));
            QVERIFY(listener.waitForJobs(before + 2, 5000));
            const QList<QByteArray> got = listener.jobs().mid(before);
            QCOMPARE(kinds(got), (QStringList{"receipt", "pulse"}));
            QVERIFY(got.at(0).contains("%%DocumentMedia: 80x239mm 227 680"));
        }
    }

    // A driver queue on the plain address whose printer is switched off: the backend asks the
    // printer over SNMP first, so the sale's answer comes while the receipt is still at work. The
    // pulse behind it is never said to be under way (no green "being opened" while it waits its
    // turn), and the drawer is said not to have opened, the pulse withdrawn, once the printer is
    // found gone.
    void driverQueuePrinterOff()
    {
        RefusingPort off;
        const QString ppd = cups->thermalDriverPpd();
        QVERIFY(off.port() != 0 && !ppd.isEmpty() && cups->addQueue("Office", off.port(), ppd, QString()));
        Till till;
        QVERIFY(till.open("spool://Office"));
        const int lastBefore = cups->lastJobId("Office");
        const QString number = till.sell();
        const QString first = till.toast();
        qInfo().noquote() << "the sale's answer:" << first;
        QVERIFY2(!first.contains("being opened") && !first.contains("Cashbox opened"), qPrintable(first));
        QVERIFY(newestToast(till.window())->property("warning").toBool());
        const QString notOpened = "Cash drawer NOT opened: the printer is switched off or cannot be reached";
        if (!first.contains(notOpened)) {
            QVERIFY2(first.contains("Cash drawer waiting behind an earlier job on Office"), qPrintable(first));
            QTRY_VERIFY_WITH_TIMEOUT(till.toast().contains("Printer update — " + number), 17000);
            QVERIFY2(till.toast().contains(notOpened), qPrintable(till.toast()));
        }
        const QList<PrivateCups::Job> jobs = cups->jobs("Office", lastBefore);
        QCOMPARE(jobs.size(), 2);
        QCOMPARE(jobs.last().state, QStringLiteral("canceled")); // the pulse never opens the drawer later
    }

    // The printer's own address (tcp://) and a printer that reads every byte and keeps the
    // connection open: the sale says printed and opened, shows no box and no dialog, and the
    // printer gets one pulse, then no other. One that reads half the job and resets: the receipt is
    // not printed, said before the print dialog (closed here without printing), the drawer is not
    // confirmed, as its pulse went out first, and no second pulse follows.
    void saleOnThePrintersOwnAddress_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("keeps its connection") << int(RawPrinterListener::Mode::KeepsOpen);
        QTest::newRow("resets part way") << int(RawPrinterListener::Mode::ResetsMidway);
    }
    void saleOnThePrintersOwnAddress()
    {
        QFETCH(int, mode);
        const bool keeps = mode == int(RawPrinterListener::Mode::KeepsOpen);
        const QByteArray kick = HardwareManager::buildEscPosDrawerKickPayload();
        const auto pulses = [&kick](const QList<QByteArray>& got) {
            int n = 0;
            for (const QByteArray& job : got)
                n += int(job.count(kick));
            return n;
        };
        std::optional<SenderHearsResets> hears;
        if (!keeps)
            hears.emplace();
        for (const QSize& size : sizes()) {
            RawPrinterListener listener{RawPrinterListener::Mode(mode)};
            QVERIFY(listener.listenOn());
            const QString uri = listener.uri();
            QTemporaryDir out;
            ScopedPrintTargets targets(std::make_shared<StandInPrintTargets>(out.path(), false));
            Till till;
            QVERIFY(till.open(uri, size));
            qint64 took = 0;
            const QString number = till.sell(&took);
            QVERIFY(!number.isEmpty());
            qInfo().noquote() << "the confirmation after" << took << "ms";
            const QString toast = till.toast();
            const bool warned = newestToast(till.window())->property("warning").toBool();
            shot(till.window(), QStringLiteral("pos-tcp-%1-%2").arg(keeps ? "keeps-open" : "resets", sizeTag(size)));
            if (keeps) {
                QVERIFY2(toast.contains("Receipt printed on " + uri) && toast.contains("Cashbox opened"),
                         qPrintable(toast));
                QVERIFY2(!toast.contains("NOT") && !toast.contains("did not take"), qPrintable(toast));
                QVERIFY(!warned);
                QVERIFY(targets->explanations.isEmpty());
                QVERIFY(targets->dialogTitles.isEmpty());
                QVERIFY(listener.waitForJobs(1));
                QVERIFY(listener.jobs().first().contains(number.toLatin1()));
            } else {
                const QString target = uri.mid(6);
                const QString why = "Network printer " + target
                                    + " dropped the connection before taking all the data: Connection reset by peer";
                QVERIFY2(toast.contains("Receipt NOT printed on " + uri + ": " + why), qPrintable(toast));
                QVERIFY2(toast.contains("Cash drawer not confirmed: ") && !toast.contains("Cashbox opened"),
                         qPrintable(toast));
                QVERIFY(warned);
                QCOMPARE(targets->explanations, QStringList{"The receipt printer did not answer: " + why});
                QCOMPARE(targets->dialogTitles.size(), 1);
                QCOMPARE(listener.cutJobs().size(), 1);
            }
            // No second pulse, then or later (a cancelled dialog once sent one at once).
            QTest::qWait(500);
            QCOMPARE(listener.connectionCount(), 1);
            QCOMPARE(pulses(keeps ? listener.jobs() : listener.cutJobs()), 1);
        }
    }

    // What the notices name to change is an address the system's queue tool takes as printed, and on
    // it the queue neither holds nor asks: a raw queue whose printer keeps its connection, a driver
    // queue whose backend asks the printer first, and one that does both, on the plain address a shop
    // types. Settings → Hardware, shown before the sale found it out and shown again after, names it;
    // "Test Print" names an asking queue too; once the queue has the address, the test print is
    // delivered in time and nothing is named any more.
    void remediesAreAddressesTheQueueToolTakes_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<bool>("keepsOpen");
        // Queues of their own: what was seen of a queue of the same name in an earlier test stays known.
        QTest::newRow("holds its connection") << "Counter80" << true;
        QTest::newRow("asks the printer first") << "BackOffice" << false;
        QTest::newRow("both") << "Backroom" << true;
    }
    void remediesAreAddressesTheQueueToolTakes()
    {
        QFETCH(QString, queue);
        QFETCH(bool, keepsOpen);
        const bool driver = queue != "Counter80";
        RawPrinterListener listener(keepsOpen ? RawPrinterListener::Mode::KeepsOpen : RawPrinterListener::Mode::ReadsAll);
        QVERIFY(listener.listenOn());
        const quint16 port = listener.serverPort();
        const QString model = driver ? cups->thermalDriverPpd() : QString();
        QVERIFY(!driver || !model.isEmpty());
        QVERIFY(cups->addQueue(queue, port, model, QString()));
        QStringList expected;
        if (keepsOpen)
            expected << heldRemedy(queue, port, driver);
        if (driver)
            expected << askingRemedy(queue, port, keepsOpen);

        SettingsFixture s;
        QVERIFY(s.open());
        HardwareRoleConfig config;
        config.receipt_printer_uri = "spool://" + queue;
        config.cash_drawer_mode = "printer_rj11";
        config.auto_open_on_cash = true;
        s.hardware->saveConfig(config);
        s.page().resize(kLaptop);
        s.page().show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.page()));
        s.page().openHardwareSection();
        auto* note = s.find<QLabel>("HardwareHeldQueue");
        QVERIFY(note && !note->isVisible());
        s.page().hide(); // off to the till

        Till till;
        QVERIFY(till.open("spool://" + queue));
        const QString number = till.sell();
        QTRY_VERIFY_WITH_TIMEOUT(till.toast().contains("Printer update — " + number), 20000);
        const QString update = till.toast();
        for (const QString& remedy : std::as_const(expected))
            QVERIFY2(update.count(remedy) == 1, qPrintable(update)); // each named once

        // Back on Settings → Hardware: what the sale found is said as it shows.
        till.f.page().hide();
        s.page().show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.page()));
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), expected.join(u'\n'));
        QCOMPARE(firstCutControl(s.page().window()), QString());
        shot(s.page().window(), "settings-queue-remedies-" + QString(QTest::currentDataTag()).replace(' ', '-'));
        if (driver && !keepsOpen) {
            // The test print names the asking queue too: at once, as it is known now, and when it ends.
            s.clearToasts();
            s.page().testPrint();
            QVERIFY2(s.toasts().join(u'|').contains(expected.last()), qPrintable(s.toasts().join(u'|')));
            QTRY_VERIFY_WITH_TIMEOUT(s.toasts().join(u'|').contains("Test receipt printed on " + queue), 16000);
            QVERIFY2(s.toasts().join(u'|').contains(expected.last()), qPrintable(s.toasts().join(u'|')));
        }

        // Each address as printed is one the queue tool takes; the last fixes all.
        QStringList addresses;
        for (const QString& remedy : std::as_const(expected))
            addresses << namedAddresses(remedy);
        QCOMPARE(addresses.size(), int(expected.size()));
        // One queue, one address, however many texts name it.
        QCOMPARE(QSet<QString>(addresses.begin(), addresses.end()).size(), 1);
        for (const QString& address : std::as_const(addresses)) {
            QString said;
            QVERIFY2(cups->command("lpadmin", {"-p", queue, "-v", address}, &said), qPrintable(address + ": " + said));
            QVERIFY(cups->command("lpstat", {"-v", queue}, &said));
            QVERIFY2(said.contains(address), qPrintable(said));
        }
        QVERIFY(cups->command("cancel", {"-a", queue})); // the sale's jobs on the old address
        s.clearToasts();
        s.page().testPrint();
        const QString printed = s.toasts().join(u'|');
        QVERIFY2(printed.contains("Test receipt printed on " + queue), qPrintable(printed));
        QVERIFY2(!printed.contains("keeps each job open") && !printed.contains("asks the printer"), qPrintable(printed));
        QVERIFY(!newestToast(s.page().window())->property("warning").toBool());
        QVERIFY(!note->isVisible());
        QCOMPARE(cups->lastJobState(queue), QStringLiteral("completed"));
    }

    // A printer that reads every byte and keeps its connection open, on a raw and on a driver queue.
    // On the plain address a shop types, the system's socket backend holds each job until the
    // printer hangs up: the receipt goes first and reaches the printer, the pulse waits behind it
    // (said so, never as under way) and is withdrawn at the end of its follow, and the notices and
    // Settings → Hardware name the queue with what to change. The next sale's receipt and pulse wait
    // behind the held job, said so too. With waiteof=false every job ends once its bytes are out:
    // the receipt, then the pulse, both delivered and said so. On a driver queue whose address lets
    // the backend ask the printer over SNMP first, each job waits for that question (some 4 s on a
    // printer that does not answer it) before its bytes go: the receipt then comes after the till's
    // wait, and the notice that follows says what became of it.
    void listenerThatKeepsItsConnection_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("addressOptions");
        QTest::newRow("raw queue, plain address") << "Receipt80" << "";
        QTest::newRow("driver queue, plain address") << "Office" << "";
        QTest::newRow("raw queue, waiteof=false") << "Receipt80" << "waiteof=false";
        QTest::newRow("driver queue, waiteof=false") << "Office" << "waiteof=false";
        QTest::newRow("driver queue, as the README says") << "Office" << "waiteof=false&snmp=false";
    }
    void listenerThatKeepsItsConnection()
    {
        QFETCH(QString, queue);
        QFETCH(QString, addressOptions);
        const bool holds = !addressOptions.contains("waiteof=false");
        const QString model = queue == "Office" ? cups->thermalDriverPpd() : QString();
        const bool asksSnmp = !model.isEmpty() && !addressOptions.contains("snmp=false");
        RawPrinterListener listener(RawPrinterListener::Mode::KeepsOpen);
        QVERIFY(listener.listenOn());
        const quint16 port = listener.serverPort();
        QVERIFY(cups->addQueue(queue, port, model, addressOptions));
        const QString remedy = heldRemedy(queue, port, asksSnmp);
        const QString behind = "waiting behind an earlier job on " + queue;
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(", ", "-").replace(' ', '-');
        Till till;
        QVERIFY(till.open("spool://" + queue));
        const int lastBefore = cups->lastJobId(queue);
        const auto rowJobs = [&] { return cups->jobs(queue, lastBefore); };

        const qint64 soldAt = QDateTime::currentMSecsSinceEpoch();
        qint64 took = 0;
        const QString first = till.sell(&took);
        const qint64 confirmedAt = QDateTime::currentMSecsSinceEpoch();
        const QString firstToast = till.toast();
        const bool firstWarned = newestToast(till.window())->property("warning").toBool();
        shot(till.window(), "pos-held-connection-" + tag);
        // The receipt went first: before the confirmation, unless the backend's SNMP question held it.
        QVERIFY(asksSnmp || !listener.jobs().isEmpty());
        QVERIFY(listener.waitForJobs(1, 10000));
        const QByteArray receiptJob = listener.jobs().first();
        QVERIFY2(model.isEmpty() ? receiptJob.contains(first.toLatin1()) : receiptJob.startsWith("%!PS"),
                 qPrintable(kinds(listener.jobs()).join(u',')));
        const qint64 receiptAfter = listener.jobTimes().first() - soldAt;
        qInfo().noquote() << QStringLiteral("the receipt at the printer %1 ms after the sale; the confirmation after %2 ms")
                                 .arg(receiptAfter)
                                 .arg(took);
        // At the printer before the confirmation came, however long either took.
        if (!asksSnmp)
            QVERIFY2(listener.jobTimes().first() <= confirmedAt, qPrintable(QString::number(receiptAfter)));
        // With waiteof=false a slowed machine may end the till's wait while the queue still has the
        // receipt (its driver's filters running): said so, and the update that follows tells the end.
        const auto late = [&](const QString& toast) { return !holds && toast.contains("Receipt still printing on " + queue); };
        const bool firstLate = late(firstToast);
        QVERIFY2(firstToast.contains(asksSnmp || firstLate ? "Receipt still printing on " + queue : "Receipt printed on " + queue),
                 qPrintable(firstToast));
        if (!firstLate) // never under way while it waits its turn
            QVERIFY2(!firstToast.contains("being opened"), qPrintable(firstToast));
        // In the system's queue: the receipt first, the pulse behind it.
        QList<PrivateCups::Job> jobs = rowJobs();
        QCOMPARE(jobs.size(), 2);
        QVERIFY(jobs.at(0).state == "processing" || jobs.at(0).state == "completed");
        if (!holds) {
            if (asksSnmp)
                QVERIFY2(firstToast.contains("Cash drawer " + behind), qPrintable(firstToast));
            if (asksSnmp || firstLate)
                QTRY_VERIFY_WITH_TIMEOUT(till.toast().contains("Printer update — " + first), 16000);
            QVERIFY2(till.toast().contains("Receipt printed on " + queue) && till.toast().contains("Cashbox opened"),
                     qPrintable(till.toast()));
            QVERIFY(!till.toast().contains("NOT") && !till.toast().contains("keeps each job open"));
            // Late for the backend's question to the printer: named, the address's waiteof=false kept.
            QCOMPARE(till.toast().contains(askingRemedy(queue, port, true)), asksSnmp);
            QCOMPARE(newestToast(till.window())->property("warning").toBool(), asksSnmp);
            QVERIFY(listener.waitForJobs(2, 5000));
            QCOMPARE(kinds(listener.jobs()), (QStringList{"receipt", "pulse"}));
            QVERIFY(listener.jobTimes().at(0) <= listener.jobTimes().at(1));
            if (!asksSnmp) {
                // Sale after sale.
                const QString second = till.sell();
                if (late(till.toast()))
                    QTRY_VERIFY_WITH_TIMEOUT(till.toast().contains("Printer update — " + second), 16000);
                QVERIFY2(till.toast().contains("Receipt printed on " + queue) && till.toast().contains("Cashbox opened"),
                         qPrintable(till.toast()));
                QVERIFY(listener.waitForJobs(4, 5000));
                QCOMPARE(kinds(listener.jobs()), (QStringList{"receipt", "pulse", "receipt", "pulse"}));
                QVERIFY(!model.isEmpty() || listener.jobs().at(2).contains(second.toLatin1()));
            }
            QTRY_VERIFY(rowJobs().last().state == "completed");
            for (const PrivateCups::Job& job : rowJobs())
                QCOMPARE(job.state, QStringLiteral("completed"));
            return;
        }
        QVERIFY2(firstToast.contains("Cash drawer " + behind), qPrintable(firstToast));
        // Known at the confirmation once the receipt's bytes are out; after the SNMP question, later.
        QCOMPARE(firstToast.contains(remedy), !asksSnmp);
        QVERIFY(firstWarned);
        QCOMPARE(jobs.at(1).state, QStringLiteral("pending"));

        // The next sale while the first receipt holds the queue: both of its jobs wait, and say so.
        const QString second = till.sell();
        const QString secondToast = till.toast();
        QVERIFY2(secondToast.contains("Receipt " + behind) && secondToast.contains("Cash drawer " + behind),
                 qPrintable(secondToast));
        QVERIFY2(!secondToast.contains("being opened") && !secondToast.contains("printed on"), qPrintable(secondToast));
        QVERIFY2(secondToast.contains(remedy), qPrintable(secondToast));
        QVERIFY(newestToast(till.window())->property("warning").toBool());

        // Each pulse withdrawn at the end of its follow, saying why and what to change.
        QTRY_VERIFY_WITH_TIMEOUT(till.toast().contains("Printer update — " + first), 17000);
        QVERIFY2(till.toast().contains("Receipt printed on " + queue), qPrintable(till.toast()));
        QVERIFY2(till.toast().contains("Cash drawer NOT opened: " + remedy), qPrintable(till.toast()));
        QTRY_VERIFY_WITH_TIMEOUT(till.toast().contains("Printer update — " + second), 17000);
        const QString secondUpdate = till.toast();
        QVERIFY2(secondUpdate.contains("Cash drawer NOT opened: " + remedy), qPrintable(secondUpdate));
        QVERIFY2(secondUpdate.contains("Receipt waiting in " + queue + ": it is behind an earlier job"),
                 qPrintable(secondUpdate));
        QVERIFY(newestToast(till.window())->property("warning").toBool());
        shot(till.window(), "pos-held-connection-update-" + tag);
        QTest::qWait(300);
        QCOMPARE(kinds(listener.jobs()), QStringList{"receipt"}); // no drawer opens later
        jobs = rowJobs();
        QCOMPARE(jobs.size(), 4);
        QCOMPARE(jobs.at(1).state, QStringLiteral("canceled"));
        QCOMPARE(jobs.at(3).state, QStringLiteral("canceled"));
        QCOMPARE(jobs.at(2).state, QStringLiteral("pending")); // the second receipt prints once the first job ends

        // Settings → Hardware names the queue with what to change.
        SettingsFixture s;
        QVERIFY(s.open());
        s.hardware->saveConfig(till.hardware->loadConfig());
        s.page().resize(kLaptop);
        s.page().show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.page()));
        s.page().openHardwareSection();
        auto* note = s.find<QLabel>("HardwareHeldQueue");
        QVERIFY(note && note->isVisible());
        // A driver queue's receipt came late for the backend's question to the printer: named too.
        QCOMPARE(note->text(), asksSnmp ? remedy + u'\n' + askingRemedy(queue, port, true) : remedy);
        QCOMPARE(firstCutControl(s.page().window()), QString());
        shot(s.page().window(), "settings-held-connection-" + tag);
    }

    // "Test Print" and "Test Drawer" on a queue whose printer keeps the connection (the plain
    // address): the test is delivered, and its notice and the hardware section name the queue with
    // what to change.
    void testsOnAQueueThatHoldsItsConnection_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("received");
        QTest::newRow("test print") << "print" << "Test Receipt Sent" << "Test receipt printed on Receipt80" << "receipt";
        QTest::newRow("test drawer") << "drawer" << "Money Box Triggered"
                                     << "Cash drawer RJ11 pulse sent to printer queue Receipt80" << "pulse";
    }
    void testsOnAQueueThatHoldsItsConnection()
    {
        QFETCH(QString, what);
        QFETCH(QString, title);
        QFETCH(QString, words);
        QFETCH(QString, received);
        RawPrinterListener listener(RawPrinterListener::Mode::KeepsOpen);
        QVERIFY(listener.listenOn());
        QVERIFY(cups->addQueue("Receipt80", listener.serverPort(), QString(), QString()));
        SettingsFixture s;
        QVERIFY(s.open());
        HardwareRoleConfig config;
        config.receipt_printer_uri = "spool://Receipt80";
        config.cash_drawer_mode = "printer_rj11";
        s.hardware->saveConfig(config);
        s.page().resize(kLaptop);
        s.page().show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.page()));
        s.page().openHardwareSection();
        if (what == "print")
            s.page().testPrint();
        else
            s.page().testDrawer();
        const QString remedy = heldRemedy("Receipt80", listener.serverPort(), false);
        const QString toasts = s.toasts().join(u'|');
        QVERIFY2(s.toasts().contains(title), qPrintable(toasts));
        QVERIFY2(toasts.contains(words + "  ·  " + remedy), qPrintable(toasts));
        QVERIFY(newestToast(s.page().window())->property("warning").toBool());
        auto* note = s.find<QLabel>("HardwareHeldQueue");
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), remedy);
        QCOMPARE(kinds(listener.jobs()), QStringList{received});
        shot(s.page().window(), "settings-held-connection-test-" + what);
    }

    // A reprint from the documents page and the test print of the settings page, on a working queue,
    // on a paused one and on a raw network printer: the outcome is said, no ESC p reaches the
    // printer (a cash receipt's reprint included), and a second press while the first copy still
    // waits asks first: one copy unless the second is confirmed.
    void printsOutsideTheSale_data()
    {
        QTest::addColumn<QString>("what");    // "reprint" or "test print"
        QTest::addColumn<QString>("printer"); // "queue", "paused queue" or "network"
        QTest::addColumn<int>("answer");      // to the second press's question (none asked: 0)
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("copies");
        const QString waits = "waiting in Receipt80: the queue is paused; it prints when the printer is back";
        const int no = int(QMessageBox::No), yes = int(QMessageBox::Yes);
        QTest::newRow("reprint, working queue") << "reprint" << "queue" << 0 << "Document Printed"
                                                << "RCP-0018 printed on Receipt80" << 2;
        QTest::newRow("reprint, paused queue, second copy declined")
            << "reprint" << "paused queue" << no << "Document Waiting" << "RCP-0018 " + waits << 1;
        QTest::newRow("reprint, paused queue, second copy confirmed")
            << "reprint" << "paused queue" << yes << "Document Waiting" << "RCP-0018 " + waits << 2;
        QTest::newRow("reprint, network printer") << "reprint" << "network" << 0 << "Document Printed"
                                                  << "RCP-0018 printed on tcp://" << 2;
        QTest::newRow("test print, working queue") << "test print" << "queue" << 0 << "Test Receipt Sent"
                                                   << "Test receipt printed on Receipt80" << 2;
        QTest::newRow("test print, paused queue, second copy declined")
            << "test print" << "paused queue" << no << "Test Print Waiting" << "Test receipt " + waits << 1;
        QTest::newRow("test print, paused queue, second copy confirmed")
            << "test print" << "paused queue" << yes << "Test Print Waiting" << "Test receipt " + waits << 2;
        QTest::newRow("test print, network printer") << "test print" << "network" << 0 << "Test Receipt Sent"
                                                     << "Test receipt printed on tcp://" << 2;
    }
    void printsOutsideTheSale()
    {
        QFETCH(QString, what);
        QFETCH(QString, printer);
        QFETCH(int, answer);
        QFETCH(QString, title);
        QFETCH(QString, words);
        QFETCH(int, copies);
        RawPrinterListener listener;
        QVERIFY(listener.listenOn());
        QString uri = listener.uri();
        if (printer != "network") {
            QVERIFY(cups->addQueue("Receipt80", listener.serverPort()));
            uri = "spool://Receipt80";
        }
        if (printer == "paused queue")
            QVERIFY(cups->command("cupsdisable", {"Receipt80"}));
        const auto configure = [&](HardwareManager& hw) {
            HardwareRoleConfig config;
            config.receipt_printer_uri = uri;
            config.cash_drawer_mode = "printer_rj11";
            config.auto_open_on_cash = true;
            hw.saveConfig(config);
        };
        QStringList asked;
        QStringList toasts;
        QFrame* card = nullptr;
        // Two presses, the question (if any) answered; what the first press said.
        const auto pressTwice = [&](QWidget* over, const std::function<void()>& press,
                                    const std::function<QStringList()> shown) {
            press();
            toasts = shown();
            card = newestToast(over->window());
            QVERIFY(card);
            QCOMPARE(card->property("warning").toBool(), printer == "paused queue");
            shot(over->window(), QStringLiteral("%1-%2-%3").arg(what, printer, sizeTag(over->window()->size()))
                                     .replace(u' ', u'-'));
            if (answer)
                answerMessageBox(over, "SecondCopyQuestion", QMessageBox::StandardButton(answer),
                                 [&](QMessageBox* box) { asked << box->text(); });
            press();
        };
        if (what == "reprint") {
            DocumentsFixture d;
            QVERIFY(d.open());
            HardwareManager hw(&d.store());
            configure(hw);
            d.useHardware(&hw);
            // A receipt of a sale that took cash: its reprint still opens no drawer.
            FinancialDocument receipt = d.doc("RCP-0018", "receipt", "paid", 250, 1, R"({"cash_tendered":500,"change_due":250})");
            receipt.payment_method = "Cash";
            d.page().resize(kLaptop);
            QVERIFY(d.show());
            pressTwice(&d.page(), [&] { d.page().printDoc(receipt); }, [&] { return d.toasts(); });
        } else {
            SettingsFixture s;
            QVERIFY(s.open());
            configure(*s.hardware);
            s.page().resize(kLaptop);
            s.page().show();
            QVERIFY(QTest::qWaitForWindowExposed(&s.page()));
            pressTwice(&s.page(), [&] { s.page().testPrint(); }, [&] { return s.toasts(); });
        }
        QVERIFY2(toasts.contains(title), qPrintable(toasts.join(u'|')));
        QVERIFY2(toasts.join(u'|').contains(words), qPrintable(toasts.join(u'|')));
        QVERIFY(!toasts.join(u'|').contains("Failed")); // a job that waits has not failed
        QCOMPARE(asked.size(), answer ? 1 : 0);
        if (answer)
            QVERIFY2(asked.first().contains("still waiting in Receipt80"), qPrintable(asked.first()));
        if (printer == "paused queue")
            QVERIFY(cups->command("cupsenable", {"Receipt80"}));
        QVERIFY(listener.waitForJobs(copies, 15000));
        QTest::qWait(1500); // no further copy comes
        QCOMPARE(kinds(listener.jobs()), QStringList(copies, "receipt")); // never a pulse, never ESC p inside
    }

    // The outcome of a reprint and of the test print, on a working and on a paused queue, at both
    // sizes: nothing cut short, and kept as shots when they are asked for.
    void printOutcomeShots()
    {
        RawPrinterListener listener;
        QVERIFY(listener.listenOn());
        QVERIFY(cups->addQueue("Receipt80", listener.serverPort()));
        for (const bool paused : {false, true}) {
            QVERIFY(cups->command(paused ? "cupsdisable" : "cupsenable", {"Receipt80"}));
            const QString state = paused ? "paused" : "working";
            for (const QSize& size : {kDefaultSize, kLaptop}) {
                DocumentsFixture d;
                QVERIFY(d.open());
                HardwareManager hw(&d.store());
                HardwareRoleConfig config;
                config.receipt_printer_uri = "spool://Receipt80";
                hw.saveConfig(config);
                d.useHardware(&hw);
                const FinancialDocument receipt = d.doc("RCP-0018", "receipt", "paid", 250, 1);
                d.page().resize(size);
                QVERIFY(d.show());
                d.page().printDoc(receipt);
                shot(d.page().window(), QStringLiteral("documents-reprint-%1-%2").arg(state, sizeTag(size)));

                SettingsFixture s;
                QVERIFY(s.open());
                s.hardware->saveConfig(config);
                s.page().resize(size);
                s.page().show();
                QVERIFY(QTest::qWaitForWindowExposed(&s.page()));
                s.page().openHardwareSection();
                s.page().testPrint();
                shot(s.page().window(), QStringLiteral("settings-test-print-%1-%2").arg(state, sizeTag(size)));
            }
        }
    }

    // The printer address of the hardware settings against the system's queues: a bare name is a
    // queue only when the system has it; another is refused, naming it; a spool:// queue the system
    // does not list is saved only after a warning that names it.
    void printerAddressField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer"); // to the warning (none shown: 0)
        QTest::addColumn<QString>("saved"); // empty: not saved
        QTest::addColumn<QString>("toast");
        const int save = int(QMessageBox::Save), cancel = int(QMessageBox::Cancel);
        QTest::newRow("bare name of a queue") << "Receipt80" << 0 << "spool://Receipt80" << "Settings saved";
        QTest::newRow("bare name of no queue") << "Receipt58" << 0 << ""
                                               << "Receipt printer: No printer queue named Receipt58; a network "
                                                  "printer is written tcp://<address>:<port>";
        QTest::newRow("address without its scheme") << "192.168.1.50" << 0 << "tcp://192.168.1.50:9100"
                                                    << "Settings saved";
        QTest::newRow("listed spool queue") << "spool://Receipt80" << 0 << "spool://Receipt80" << "Settings saved";
        QTest::newRow("unlisted spool queue, saved after the warning") << "spool://Receipt58" << save
                                                                       << "spool://Receipt58" << "Settings saved";
        QTest::newRow("unlisted spool queue, warning declined") << "spool://Receipt58" << cancel << ""
                                                                << "No printer queue named Receipt58";
    }
    void printerAddressField()
    {
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QString, saved);
        QFETCH(QString, toast);
        QVERIFY(cups->addQueue("Receipt80", 9));
        SettingsFixture s;
        QVERIFY(s.open());
        s.page().resize(kLaptop);
        s.page().show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.page()));
        s.page().openHardwareSection();
        const QString before = s.hardware->loadConfig().receipt_printer_uri;
        s.find<QComboBox>("HardwareReceiptPrinter")->setEditText(typed);
        QString warned;
        if (answer)
            answerMessageBox(&s.page(), "UnlistedQueueWarning", QMessageBox::StandardButton(answer),
                             [&](QMessageBox* box) { warned = box->text(); });
        QCOMPARE(s.page().saveHardwareSettings(), !saved.isEmpty());
        QVERIFY2(s.toasts().contains(toast), qPrintable(s.toasts().join(u'|')));
        QCOMPARE(s.hardware->loadConfig().receipt_printer_uri, saved.isEmpty() ? before : saved);
        if (answer)
            QVERIFY2(warned.contains("No printer queue named Receipt58") && warned.contains("spool://Receipt58"),
                     qPrintable(warned));
        if (typed == "Receipt58")
            shot(s.page().window(), "settings-printer-address-refused-1366x768");
    }
};

ZUVENIKA_TEST_MAIN(TstPosReceiptQueues)
#include "tst_posreceiptqueues.moc"
