// The cash drawer by mode: disabled, a direct port, through the receipt printer (raw, through the
// spooler, then standalone drawers) with the messages it gives; drawers and printers are loopback
// listeners, the spooler a stand-in program that records how it was called.
#include "TestRegistry.h"
#include "HardwareStandIns.h"
#include "RawPrinterListener.h"
#include "SenderHearsResets.h"
#include "TempStore.h"

#include "services/hardware/HardwareManager.h"
#include "services/hardware/SpoolerCommand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Queue = StandInPrintingSystem::Queue;

// These bytes are written out by hand rather than taken from the manager, so kickBytes can check
// the manager's builder against them and the other tests can compare what a listener or the
// spooler received.
const QByteArray kKick = QByteArray::fromHex("1b401b700019fa1b700119fa");
// A drawer box with its own address gets one more byte in front, 13 in all against 12 for a
// receipt printer. It is built from kKick, so it must stay below it: globals in one file are
// initialised from top to bottom.
const QByteArray kStandalone = QByteArray::fromHex("07") + kKick;
const QString kReady = QStringLiteral("Drawer pulse ready (connect a USB, Serial, Bluetooth, LAN, or CUPS/Windows POS "
                                      "thermal printer to trigger RJ11 Pin 2/5).");

// A stand-in for the spooler's command: records its arguments (one per line), the job file's bytes
// and mode, and its process id; exits with the code in the file "exit" (0 when there is none), or
// hangs when the file "hang" exists.
class SpoolerStandIn
{
public:
    // The script must exist before a test hands program() to the manager. The folder is a member,
    // so it is ready before this body runs.
    SpoolerStandIn()
    {
        // Only %1 is filled in by arg(); the %s and %a further on stay as they are for the shell.
        // The loop leaves the last argument in job, so "-d XP-80C -o raw /tmp/x.bin" copies
        // /tmp/x.bin, and it does so before exiting because the caller deletes the file
        // afterwards. The process id is written first, and exec keeps that id for the sleep, so
        // the recorded id still names the hanging process.
        const QString script = QStringLiteral("#!/bin/sh\n"
                                              "d='%1'\n"
                                              "echo $$ > \"$d/pid\"\n"
                                              "printf '%s\\n' \"$@\" > \"$d/args\"\n"
                                              "for a; do job=$a; done\n"
                                              "cp \"$job\" \"$d/job.bin\"\n"
                                              "stat -c %a \"$job\" > \"$d/mode\"\n"
                                              "[ -e \"$d/hang\" ] && exec sleep 30\n"
                                              "exit $(cat \"$d/exit\" 2>/dev/null || echo 0)\n")
                                   .arg(dir.path());
        QFile f(program());
        if (f.open(QIODevice::WriteOnly)) {
            f.write(script.toUtf8());
            // Closing flushes the script and gives up the write handle; Linux refuses to execute a
            // file that is still open for writing.
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    QString program() const { return dir.filePath("lp"); }
    QString path(const char* name) const { return dir.filePath(name); }
    // The script writes "args" on each run, so the file's presence is the proof that the spooler
    // was called, even when it then fails or hangs.
    bool ran() const { return QFileInfo::exists(path("args")); }
    // Skipping empty parts drops the one after the last newline. An empty argument would vanish
    // too, so a count taken from this list covers non-empty arguments.
    QStringList arguments() const { return read("args").split('\n', Qt::SkipEmptyParts); }
    // A missing file reads as an empty string, the same as an empty file; callers that need the
    // difference have to check the content, as the hang test does with its process id.
    QString read(const char* name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The job is returned as raw bytes and does not go through read(), because the pulse holds
    // bytes such as fa that are not valid UTF-8 and would be replaced in a QString.
    QByteArray job() const
    {
        QFile f(path("job.bin"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Takes effect on the next run, when the script reads the number back: exitWith(1) stores "1"
    // and the script ends with code 1.
    void exitWith(int code) const
    {
        QFile f(path("exit"));
        if (f.open(QIODevice::WriteOnly))
            f.write(QByteArray::number(code));
    }
    // Opening for writing creates the file, and the script tests for nothing but its existence, so
    // it stays empty.
    void hang() const
    {
        QFile f(path("hang"));
        (void)f.open(QIODevice::WriteOnly);
    }

private:
    QTemporaryDir dir;
};

// Tests fill this with braces, so the order of the fields matters: mode, drawer address, receipt
// printer. All three are strings, and a swap would compile without complaint.
struct DrawerSetup
{
    QString mode = QStringLiteral("printer_rj11");
    QString drawerUri;
    QString receiptPrinter = QStringLiteral("auto");
};

} // namespace

class TstCashDrawer : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;
    std::unique_ptr<SpoolerStandIn> spooler;

    // Starts from a default HardwareRoleConfig, so roles other than these three keep their
    // defaults whatever an earlier test saved. It has to run before openCashDrawerNow, which takes
    // no settings of its own.
    void configure(HardwareManager& hw, const DrawerSetup& s)
    {
        HardwareRoleConfig c;
        c.cash_drawer_mode = s.mode;
        c.cash_drawer_uri = s.drawerUri;
        c.receipt_printer_uri = s.receiptPrinter;
        hw.saveConfig(c);
    }

private slots:
    void initTestCase()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    void cleanupTestCase() { t.reset(); }
    void init()
    {
        // The store outlives the single test, so what an earlier row left under this key is
        // cleared first. Tests that expect no drawer or printer to be found depend on it.
        QVERIFY(t->store().removeSecret("pos_manual_devices"));
        spooler = std::make_unique<SpoolerStandIn>();
        QVERIFY(t->store().setSecret("print_spooler_path", spooler->program()));
    }
    void cleanup() { spooler.reset(); }

    void kickBytes()
    {
        QCOMPARE(HardwareManager::buildEscPosDrawerKickPayload(), kKick);
    }

    void drawerNotSetUp_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("drawerUri");
        QTest::addColumn<QString>("message");
        // A drawer address is filled in here on purpose: the mode has to win over it.
        QTest::newRow("disabled") << "disabled" << "tcp://127.0.0.1:9" << "Cash drawer trigger is disabled in Settings.";
        // Three blanks count as no target, so the address is trimmed before it is tested for being
        // empty.
        QTest::newRow("direct port without a target")
            << "direct_port" << "   " << "Select a Serial/USB/Network target for your Money Box in Settings.";
        QTest::newRow("network port without a target")
            << "network_escpos" << "" << "Select a Serial/USB/Network target for your Money Box in Settings.";
        // Only the exact word disables it; here the printer path finds nothing to kick.
        QTest::newRow("Disabled in capitals") << "Disabled" << "" << kReady;
    }
    void drawerNotSetUp()
    {
        QFETCH(QString, mode);
        QFETCH(QString, drawerUri);
        QFETCH(QString, message);
        ScopedHardwarePlatform platform(std::make_shared<StandInPrintingSystem>());
        HardwareManager hw(&t->store());
        configure(hw, {mode, drawerUri, "auto"});
        QString text;
        QVERIFY(!hw.openCashDrawerNow(&text));
        QCOMPARE(text, message);
        QVERIFY(!spooler->ran());
    }

    void directPortGetsTheStandalonePulse_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("direct port") << "direct_port";
        QTest::newRow("network port") << "network_escpos";
    }
    void directPortGetsTheStandalonePulse()
    {
        QFETCH(QString, mode);
        ScopedHardwarePlatform platform(std::make_shared<StandInPrintingSystem>());
        RawPrinterListener drawer;
        QVERIFY(drawer.listenOn());
        HardwareManager hw(&t->store());
        // The blanks around the address must be gone by the time it is used: the message below is
        // compared with the bare address.
        configure(hw, {mode, "  " + drawer.uri() + " ", "auto"});
        QString text;
        QVERIFY2(hw.openCashDrawerNow(&text), qPrintable(text));
        QCOMPARE(text, "Cash drawer opened via " + drawer.uri());
        QVERIFY(drawer.waitForJobs(1));
        QCOMPARE(drawer.jobs(), QList<QByteArray>{kStandalone});

        // Without a message to fill, the drawer opens all the same.
        QVERIFY(hw.openCashDrawerNow(nullptr));
        // The listener's count runs on from the first pulse, so two jobs means that the second
        // call really sent one.
        QVERIFY(drawer.waitForJobs(2));
    }

    // The drawer's own box resets the connection, or is gone: not opened, with the send's words.
    void directPortThatFails_data()
    {
        QTest::addColumn<bool>("gone");
        QTest::addColumn<QString>("error"); // %1: the box's host and port
        QTest::newRow("resets") << false
                                << "Network printer %1 dropped the connection before taking all the data: Connection "
                                   "reset by peer";
        QTest::newRow("nothing listens") << true << "Could not connect to network printer %1: Connection refused";
    }
    void directPortThatFails()
    {
        QFETCH(bool, gone);
        QFETCH(QString, error);
        ScopedHardwarePlatform platform(std::make_shared<StandInPrintingSystem>());
        const SenderHearsResets hears;
        RawPrinterListener drawer(RawPrinterListener::Mode::Resets);
        QVERIFY(drawer.listenOn());
        // The listener runs in both rows; the "gone" row merely aims at a port where nobody
        // listens.
        const QString uri = gone ? RawPrinterListener::closedPortUri() : drawer.uri();
        HardwareManager hw(&t->store());
        configure(hw, {"direct_port", uri, "auto"});
        QString text;
        QVERIFY(!hw.openCashDrawerNow(&text));
        QCOMPARE(text, error.arg(uri.mid(6)));
    }

    void throughARawReceiptPrinter_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("chosenByUser"); // else found as a discovered thermal printer
        QTest::newRow("printer port") << "printer_rj11" << true;
        // Unlike "disabled", this mode does not depend on its capitals, and the next row shows
        // why: a mode that is not recognised also ends up at the receipt printer.
        QTest::newRow("mode in other letters") << "Printer_RJ11" << true;
        QTest::newRow("unknown mode") << "kick_it" << true;
        QTest::newRow("automatic printer choice") << "printer_rj11" << false;
    }
    void throughARawReceiptPrinter()
    {
        QFETCH(QString, mode);
        QFETCH(bool, chosenByUser);
        // A thermal queue is on offer in every row, and is the default one. The check that the
        // spooler never ran thus shows that the network printer goes first, also when the printer
        // is picked automatically.
        ScopedHardwarePlatform platform(std::make_shared<StandInPrintingSystem>(QList<Queue>{{"XP-80C"}}, "XP-80C"));
        RawPrinterListener printer;
        QVERIFY(printer.listenOn());
        HardwareManager hw(&t->store());
        if (!chosenByUser)
            hw.addManualNetworkDevice(printer.uri().mid(6), "thermal_printer", "Counter printer");
        configure(hw, {mode, QString(), chosenByUser ? printer.uri() : "auto"});
        QString text;
        QVERIFY2(hw.openCashDrawerNow(&text), qPrintable(text));
        QCOMPARE(text, "Cash drawer pulse sent via " + printer.uri());
        QVERIFY(printer.waitForJobs(1));
        // A receipt printer gets the plain pulse, without the extra leading byte of a standalone
        // drawer.
        QCOMPARE(printer.jobs(), QList<QByteArray>{kKick});
        QVERIFY(!spooler->ran());
    }

    // A network receipt printer chosen by the user that cannot be reached ends the attempt with
    // its own error, although a standalone drawer is registered and listening. Compare
    // spoolerFailuresFallBackToStandaloneDrawers, where a failing queue does lead on to the
    // drawers.
    void receiptPrinterOffTriesNothingElse()
    {
        ScopedHardwarePlatform platform(std::make_shared<StandInPrintingSystem>());
        const QString off = RawPrinterListener::closedPortUri();
        RawPrinterListener standalone;
        QVERIFY(standalone.listenOn());
        HardwareManager hw(&t->store());
        hw.addManualNetworkDevice(standalone.uri().mid(6), "cash_drawer", "Drawer box");
        configure(hw, {"printer_rj11", QString(), off});
        QString text;
        QVERIFY(!hw.openCashDrawerNow(&text));
        QCOMPARE(text, "Could not connect to network printer " + off.mid(6) + ": Connection refused");
        // Connections are counted rather than jobs, so even a connection that sent nothing would
        // fail the test.
        QCOMPARE(standalone.connectionCount(), 0);
    }

    void throughTheSpooler_data()
    {
        QTest::addColumn<QList<Queue>>("queues");
        QTest::addColumn<QString>("defaultQueue");
        QTest::addColumn<QString>("receiptPrinter");
        QTest::addColumn<QString>("queue"); // the queue the job goes to; empty: no spooler job
        const QList<Queue> laserOnly{{"Office Laser", PrintQueueInfo{"HP LaserJet", "HP LaserJet M404", true}}};
        // The default queue is the office laser, yet the job must go to XP-80C: being the default
        // does not make a queue a candidate for the automatic choice.
        QTest::newRow("automatic, a thermal queue")
            << QList<Queue>{{"Office Laser"}, {"XP-80C"}} << "Office Laser" << "auto" << "XP-80C";
        // The name "Counter" gives no hint, so the match has to come from the queue's other
        // details.
        QTest::newRow("automatic, thermal by description")
            << QList<Queue>{{"Counter", PrintQueueInfo{"Till printer", "Rongta RP80", false}}} << "" << "auto" << "Counter";
        // An office queue takes a job only when the user chose it.
        QTest::newRow("automatic, an office laser only") << laserOnly << "Office Laser" << "auto" << "";
        QTest::newRow("chosen office laser") << laserOnly << "Office Laser" << "spool://Office Laser" << "Office Laser";
        // The job is neither sent to the unknown name nor passed on to the laser that does exist.
        QTest::newRow("chosen queue the system does not list") << laserOnly << "Office Laser" << "spool://Ghost" << "";
        // The name is full of shell syntax. Run through a shell it would create the files "pwned"
        // and "pwned2", which the end of the test looks for.
        QTest::newRow("chosen queue with shell words")
            << QList<Queue>{{"Till; touch pwned $(touch pwned2)"}} << "" << "spool://Till; touch pwned $(touch pwned2)"
            << "Till; touch pwned $(touch pwned2)";
    }
    void throughTheSpooler()
    {
        QFETCH(QList<Queue>, queues);
        QFETCH(QString, defaultQueue);
        QFETCH(QString, receiptPrinter);
        QFETCH(QString, queue);
        ScopedHardwarePlatform platform(std::make_shared<StandInPrintingSystem>(queues, defaultQueue));
        HardwareManager hw(&t->store());
        configure(hw, {"printer_rj11", QString(), receiptPrinter});
        // A temporary folder of this test's own: tests running beside it spool drawer pulses too.
        QTemporaryDir ownTemp;
        QVERIFY(ownTemp.isValid());
        // Asked separately because qgetenv gives an empty value both for a variable that is unset
        // and for one set to nothing.
        const bool tmpWasSet = qEnvironmentVariableIsSet("TMPDIR");
        const QByteArray tmpBefore = qgetenv("TMPDIR");
        qputenv("TMPDIR", ownTemp.path().toLocal8Bit());
        // A failing QVERIFY or QCOMPARE returns from the function at once, so the variable is
        // restored by a guard rather than by a last line. The guard is declared after ownTemp and
        // so runs before that folder is deleted.
        const auto restoreTmp = qScopeGuard([&] {
            if (tmpWasSet)
                qputenv("TMPDIR", tmpBefore);
            else
                qunsetenv("TMPDIR");
        });
        const QStringList tempBefore = QDir::temp().entryList({"zuvenika_drawer_*"}, QDir::Files);
        QString text;
        const bool opened = hw.openCashDrawerNow(&text);
        if (queue.isEmpty()) {
            QVERIFY(!opened);
            QCOMPARE(text, kReady);
            QVERIFY(!spooler->ran());
            return;
        }
        QVERIFY2(opened, qPrintable(text));
        QCOMPARE(text, "Cash drawer RJ11 pulse sent to printer queue " + queue);
        const QStringList args = spooler->arguments();
        QCOMPARE(args.size(), 5); // one argument each, never split or run by a shell
        // For the queue with shell words the list is "-d", the whole name with its blanks and
        // semicolon, "-o", "raw" and the job file: five entries. A name split at its blanks would
        // give more.
        QCOMPARE(args.mid(0, 4), (QStringList{"-d", queue, "-o", "raw"}));
        const QFileInfo job(args.at(4));
        QCOMPARE(job.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        QVERIFY2(QRegularExpression("^zuvenika_drawer_\\w{6}\\.bin$").match(job.fileName()).hasMatch(),
                 qPrintable(job.fileName()));
        QCOMPARE(spooler->job(), kKick);
        QCOMPARE(spooler->read("mode").trimmed(), QStringLiteral("600")); // private to this user
        QVERIFY(!job.exists()); // removed once the spooler has it
        // Compares the whole listing, so a second file left under another random name would show
        // up as well.
        QCOMPARE(QDir::temp().entryList({"zuvenika_drawer_*"}, QDir::Files), tempBefore);
        QVERIFY(!QFileInfo::exists("pwned") && !QFileInfo::exists("pwned2"));
    }

    void spoolerFailuresFallBackToStandaloneDrawers_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("spooler exits 1") << "exit";
        QTest::newRow("spooler missing") << "missing";
        QTest::newRow("spooler not a program") << "not executable";
        QTest::newRow("queue stopped on an error") << "queue error";
    }
    void spoolerFailuresFallBackToStandaloneDrawers()
    {
        QFETCH(QString, failure);
        Queue receipt{"XP-80C"};
        // The queue still has its thermal name, so its state alone has to turn the job away.
        if (failure == "queue error")
            receipt.state = PrintQueueState::Error;
        ScopedHardwarePlatform platform(std::make_shared<StandInPrintingSystem>(QList<Queue>{receipt}));
        if (failure == "exit")
            spooler->exitWith(1);
        else if (failure == "missing")
            QVERIFY(t->store().setSecret("print_spooler_path", spooler->path("no-such-lp")));
        else if (failure == "not executable")
            QVERIFY(t->store().setSecret("print_spooler_path", spooler->path("args")));

        // Host and port without the scheme, the form in which addManualNetworkDevice is given
        // addresses throughout these tests.
        const QString off = RawPrinterListener::closedPortUri().mid(6);
        RawPrinterListener drawer;
        QVERIFY(drawer.listenOn());
        HardwareManager hw(&t->store());
        hw.addManualNetworkDevice(off, "cash_drawer", "Unplugged box"); // fails silently, the next one is tried
        hw.addManualNetworkDevice(drawer.uri().mid(6), "cash_drawer", "Drawer box");
        configure(hw, {"printer_rj11", QString(), "auto"});
        QString text;
        QVERIFY2(hw.openCashDrawerNow(&text), qPrintable(text));
        // The message names the drawer that answered, not the unplugged one added before it, and
        // nothing of the earlier failures remains in it.
        QCOMPARE(text, "Cash drawer opened via standalone trigger " + drawer.uri());
        QVERIFY(drawer.waitForJobs(1));
        QCOMPARE(drawer.jobs(), QList<QByteArray>{kStandalone});
    }

    void noPrinterAndNoDrawer()
    {
        ScopedHardwarePlatform platform(std::make_shared<StandInPrintingSystem>());
        HardwareManager hw(&t->store());
        configure(hw, {"printer_rj11", QString(), "disabled"});
        QString text;
        QVERIFY(!hw.openCashDrawerNow(&text));
        QCOMPARE(text, kReady); // the base drawer channel is no raw transport: nothing is sent to it
    }

    void spoolerThatHangsIsStopped()
    {
        spooler->hang();
        QString error;
        // Calls the command directly, with a limit of 300 ms that the message gives as 0.3
        // seconds. The script itself serves as the job file, so that its copy step has a real file
        // to work on.
        QVERIFY(!SpoolerCommand::run(spooler->program(), {"-d", "XP-80C", "-o", "raw", spooler->program()}, 300, &error));
        QCOMPARE(error, QStringLiteral("The print spooler %1 did not finish within 0.3 seconds.").arg(spooler->program()));
        const pid_t pid = spooler->read("pid").trimmed().toInt();
        // A missing record converts to 0, and kill(0, 0) would ask about the test's own process
        // group and succeed, so 0 has to be ruled out first.
        QVERIFY(pid > 0);
        QTRY_VERIFY(::kill(pid, 0) != 0); // the stand-in was ended, not left running
    }
};

ZUVENIKA_TEST_MAIN(TstCashDrawer)
#include "tst_cashdrawer.moc"
