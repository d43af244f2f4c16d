// Raw sends: bytes to loopback printer ports (taken in full, also by a printer that keeps the
// connection open; failing when the printer stops taking them or resets), the network gate, serial
// and Bluetooth ports (a pseudo-terminal behind a device node the test makes), device paths that are
// refused without creating anything, and the addresses that are not raw transports. Sends run while
// the GUI thread keeps serving its events.
#include "TestRegistry.h"
#include "FreeLoopbackPorts.h"
#include "HardwareStandIns.h"
#include "PseudoTerminal.h"
#include "RawPrinterListener.h"
#include "SenderHearsResets.h"

#include "services/hardware/HardwareManager.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <termios.h>

using namespace zuvenika;
using namespace zuvenika::test;

Q_DECLARE_METATYPE(zuvenika::test::RawPrinterListener::Mode)

namespace {

using Mode = RawPrinterListener::Mode;

QByteArray everyByteValue()
{
    QByteArray out;
    for (int i = 0; i < 256; ++i)
        out.append(char(i));
    return out;
}

QByteArray largeJob(qsizetype size)
{
    QByteArray out(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        out[i] = char((i * 131) & 0xFF);
    return out;
}

// A listener on the raw port 9100 of a loopback address of this test process's own (no other test
// listens there), a new one each time; empty host when it could not listen.
QString listenOnRawPort(RawPrinterListener& listener)
{
    static int used = 0;
    const QHostAddress host = FreeLoopbackPorts::ownHost(used++ % 254);
    return listener.listenOn(host, 9100) ? host.toString() : QString();
}

} // namespace

class TstRawTransports : public QObject
{
    Q_OBJECT

private slots:
    void networkPrinterTakesExactlyTheBytes_data()
    {
        QTest::addColumn<QString>("host"); // "::1" for IPv6
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("drawer kick") << "127.0.0.1" << HardwareManager::buildEscPosDrawerKickPayload();
        QTest::newRow("every byte value") << "127.0.0.1" << everyByteValue();
        QTest::newRow("a large receipt") << "127.0.0.1" << largeJob(1 << 20);
        QTest::newRow("empty job") << "127.0.0.1" << QByteArray();
        QTest::newRow("bracketed IPv6") << "::1" << QByteArray("\x1b@IPv6 receipt\n\x1dV\x00", 17);
    }
    void networkPrinterTakesExactlyTheBytes()
    {
        QFETCH(QString, host);
        QFETCH(QByteArray, bytes);
        RawPrinterListener printer;
        if (!printer.listenOn(QHostAddress(host)))
            QSKIP("no such loopback address on this machine");
        QString error = "untouched";
        QVERIFY2(HardwareManager::sendRawBytesToUri(printer.uri(), bytes, &error), qPrintable(error));
        QCOMPARE(error, QStringLiteral("untouched")); // success leaves the text alone
        QVERIFY(printer.waitForJobs(1));
        QCOMPARE(printer.jobs(), QList<QByteArray>{bytes});
    }

    void portFallsBackTo9100_data()
    {
        QTest::addColumn<QString>("portPart");
        QTest::newRow("no port") << "";
        QTest::newRow("port too large") << ":70000";
        QTest::newRow("port not a number") << ":abc";
        QTest::newRow("port zero") << ":0";
    }
    void portFallsBackTo9100()
    {
        QFETCH(QString, portPart);
        RawPrinterListener printer;
        const QString host = listenOnRawPort(printer);
        QVERIFY2(!host.isEmpty(), qPrintable(printer.errorString()));
        QString error;
        QVERIFY2(HardwareManager::sendRawBytesToUri("tcp://" + host + portPart, "ABC", &error), qPrintable(error));
        QVERIFY(printer.waitForJobs(1));
        QCOMPARE(printer.jobs().first(), QByteArray("ABC"));
    }

    // A printer that keeps the connection open once every byte is in (it reads them all, or its end
    // took them and it reads later) has taken the job: never "did not take all the data".
    void aPrinterThatKeepsTheConnectionHasTheJob_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("keeps it open, a kick") << Mode::KeepsOpen << HardwareManager::buildEscPosDrawerKickPayload();
        QTest::newRow("keeps it open, a large receipt") << Mode::KeepsOpen << largeJob(1 << 20);
        QTest::newRow("never reads, a kick") << Mode::NeverReads << HardwareManager::buildEscPosDrawerKickPayload();
    }
    void aPrinterThatKeepsTheConnectionHasTheJob()
    {
        QFETCH(Mode, mode);
        QFETCH(QByteArray, bytes);
        RawPrinterListener printer(mode);
        QVERIFY(printer.listenOn());
        QString error = "untouched";
        qsizetype handedOver = -1;
        QVERIFY2(HardwareManager::sendRawBytesToUri(printer.uri(), bytes, &error, &handedOver), qPrintable(error));
        QCOMPARE(error, QStringLiteral("untouched"));
        QCOMPARE(handedOver, bytes.size());
        QCOMPARE(printer.connectionCount(), 1);
        if (mode == Mode::KeepsOpen) {
            QVERIFY(printer.waitForJobs(1));
            QCOMPARE(printer.jobs(), QList<QByteArray>{bytes});
        }
    }

    void networkSendFails_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error"); // %1: the host and port
        QTest::addColumn<bool>("wentOut");  // every byte was written to the connection before it failed
        const QString notTaken = QStringLiteral("Network printer %1 did not take all the data within 2 seconds");
        const QString dropped =
            QStringLiteral("Network printer %1 dropped the connection before taking all the data: Connection reset by peer");
        // More than the connection's buffers hold: the write itself stalls.
        QTest::newRow("never reads, a large job") << Mode::NeverReads << largeJob(16 << 20) << notTaken << false;
        QTest::newRow("resets") << Mode::Resets << HardwareManager::buildEscPosDrawerKickPayload() << dropped << true;
        // It reads half of what came and resets: after every byte was written and taken by its end.
        QTest::newRow("resets part way, a receipt") << Mode::ResetsMidway << largeJob(1059) << dropped << true;
    }
    void networkSendFails()
    {
        QFETCH(Mode, mode);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QFETCH(bool, wentOut);
        std::optional<SenderHearsResets> hears;
        if (mode != Mode::NeverReads)
            hears.emplace();
        RawPrinterListener printer(mode);
        QVERIFY(printer.listenOn());
        const QString target = printer.uri().mid(6);
        bool sending = true;
        bool timerFiredDuringSend = false;
        QTimer::singleShot(0, this, [&] { timerFiredDuringSend = sending; });
        QString text;
        qsizetype handedOver = -1;
        QVERIFY(!HardwareManager::sendRawBytesToUri(printer.uri(), bytes, &text, &handedOver));
        sending = false;
        QCOMPARE(text, error.arg(target));
        QCOMPARE(printer.connectionCount(), 1);
        QVERIFY(timerFiredDuringSend); // the GUI thread kept serving its events
        // What may have reached the printer: all of a job it cut off, part of one it stopped taking.
        if (wentOut)
            QCOMPARE(handedOver, bytes.size());
        else
            QVERIFY2(handedOver > 0 && handedOver < bytes.size(), qPrintable(QString::number(handedOver)));
    }

    void connectionRefusedOrGated_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("error");
        const QString closed = RawPrinterListener::closedPortUri();
        const QString blocked = QStringLiteral(
            "Network access to %1 is blocked: loopback-only mode is on (ZUVENIKA_LOOPBACK_ONLY=1).");
        QTest::newRow("nothing listens")
            << closed << "Could not connect to network printer " + closed.mid(6) + ": Connection refused";
        QTest::newRow("a LAN printer")
            << "tcp://192.168.1.50:9100"
            << "Could not connect to network printer 192.168.1.50:9100: " + blocked.arg("192.168.1.50");
        QTest::newRow("a printer by name") << "tcp://printer.example:9100"
                                           << "Could not connect to network printer printer.example:9100: "
                                                  + blocked.arg("printer.example");
        QTest::newRow("an IPv6 LAN printer")
            << "tcp://[fd00::7]:9100" << "Could not connect to network printer [fd00::7]:9100: " + blocked.arg("fd00::7");
    }
    void connectionRefusedOrGated()
    {
        QCOMPARE(qgetenv("ZUVENIKA_LOOPBACK_ONLY"), QByteArray("1"));
        QFETCH(QString, uri);
        QFETCH(QString, error);
        QString text;
        qsizetype handedOver = -1;
        QVERIFY(!HardwareManager::sendRawBytesToUri(uri, HardwareManager::buildEscPosDrawerKickPayload(), &text,
                                                    &handedOver));
        QCOMPARE(text, error);
        QCOMPARE(handedOver, 0); // nothing can have reached a printer never connected to
    }

    // Past the time the caller gave, no connection is made, even to a printer that would answer at
    // once: a drawer's pulse is not sent later than its sale allows.
    void noConnectionPastTheDeadline()
    {
        RawPrinterListener printer;
        QVERIFY(printer.listenOn());
        QString text;
        qsizetype handedOver = -1;
        QVERIFY(!HardwareManager::sendRawBytesToUri(printer.uri(), HardwareManager::buildEscPosDrawerKickPayload(),
                                                    &text, &handedOver, QDeadlineTimer(0)));
        QCOMPARE(text, "Could not connect to network printer " + printer.uri().mid(6) + ": Connection timed out");
        QCOMPARE(handedOver, 0);
        QTest::qWait(100);
        QCOMPARE(printer.connectionCount(), 0);
        // Within it, the same printer takes the pulse.
        QVERIFY(HardwareManager::sendRawBytesToUri(printer.uri(), HardwareManager::buildEscPosDrawerKickPayload(),
                                                   &text, nullptr, QDeadlineTimer(5000)));
        QCOMPARE(printer.connectionCount(), 1);
    }

    void serialBytesReachTheTerminal_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("baudPart");
        QTest::addColumn<int>("speed");
        QTest::newRow("115200") << "serial" << ":115200" << int(B115200);
        QTest::newRow("19200") << "serial" << ":19200" << int(B19200);
        QTest::newRow("4800 runs at 9600") << "serial" << ":4800" << int(B9600);
        QTest::newRow("no baud") << "serial" << "" << int(B9600);
        QTest::newRow("baud not a number") << "serial" << ":fast" << int(B9600);
        QTest::newRow("bluetooth at 115200") << "bt" << ":115200" << int(B115200);
    }
    void serialBytesReachTheTerminal()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, baudPart);
        QFETCH(int, speed);
        PseudoTerminal pty;
        QVERIFY(pty.isOpen());
        pty.setSpeed(B2400);
        const QString uri = scheme + "://" + pty.terminalPath() + baudPart;
        // Line feeds and carriage returns arrive untouched only in raw mode.
        const QByteArray bytes = QByteArray("\x1b@line one\nline two\r\n\x00\xff", 22)
                                 + HardwareManager::buildEscPosDrawerKickPayload();
        QString error;
        {
            // A pseudo-terminal is no port of this machine's device folder...
            QVERIFY(!HardwareManager::sendRawBytesToUri(uri, bytes, &error));
            QVERIFY(error.endsWith(": not a serial, Bluetooth or USB printer node"));
            QVERIFY(pty.read(1, 50).isEmpty());
        }
        // ...but it is one of the device folder that stands in for it here.
        ScopedHardwarePlatform platform(std::make_shared<StandInPrintingSystem>(),
                                        DeviceFolder("/dev/pts", {QStringLiteral("[0-9]*")}));
        QVERIFY2(HardwareManager::sendRawBytesToUri(uri, bytes, &error), qPrintable(error));
        QCOMPARE(pty.read(bytes.size()), bytes);
        const termios tio = pty.attributes();
        QCOMPARE(int(cfgetospeed(&tio)), speed);
        QCOMPARE(int(cfgetispeed(&tio)), speed);
        QVERIFY(!(tio.c_oflag & OPOST));
        QVERIFY(!(tio.c_lflag & (ICANON | ECHO)));
        QCOMPARE(tio.c_cflag & (CSIZE | PARENB), tcflag_t(CS8));
    }

    void devicePathsAreRefused_data()
    {
        QTest::addColumn<QString>("uri");      // %1: a folder of the test outside /dev
        QTest::addColumn<QString>("error");    // %1 likewise
        QTest::addColumn<QString>("deviceRoot"); // empty: /dev; "%1": the test's own folder
        QTest::newRow("serial, outside /dev, missing")
            << "serial://%1/ttyUSB0:9600" << "Unable to open serial/Bluetooth node %1/ttyUSB0: no such device node" << "";
        QTest::newRow("serial, outside /dev, a file")
            << "serial://%1/ttyUSB7:9600" << "Unable to open serial/Bluetooth node %1/ttyUSB7: not a device node under /dev"
            << "";
        QTest::newRow("bluetooth, climbing out of /dev")
            << "bt:///dev/../%1/rfcomm0:9600" << "Unable to open serial/Bluetooth node /dev/../%1/rfcomm0: no such device node"
            << "";
        QTest::newRow("usb, climbing out of /dev")
            << "usb:///dev/../%1/lp0" << "Cannot open USB device /dev/../%1/lp0 (check permissions): no such device node"
            << "";
        QTest::newRow("usb, a node that is not there")
            << "usb:///dev/usb/lp97" << "Cannot open USB device /dev/usb/lp97 (check permissions): no such device node" << "";
        QTest::newRow("serial, a device that is no port")
            << "serial:///dev/null:9600"
            << "Unable to open serial/Bluetooth node /dev/null: not a serial, Bluetooth or USB printer node" << "";
        QTest::newRow("usb, a device that is no printer")
            << "usb:///dev/../dev/null" << "Cannot open USB device /dev/../dev/null (check permissions): not a serial, "
                                           "Bluetooth or USB printer node"
            << "";
        QTest::newRow("serial, a link to a device that is no port")
            << "serial://%1/ttyUSB8:9600"
            << "Unable to open serial/Bluetooth node %1/ttyUSB8: not a serial, Bluetooth or USB printer node" << "";
        QTest::newRow("serial, a pipe in the device folder")
            << "serial://%1/ttyUSB9:9600" << "Unable to open serial/Bluetooth node %1/ttyUSB9: not a character device"
            << "%1";
        QTest::newRow("serial, a file in the device folder")
            << "serial://%1/ttyUSB7" << "Unable to open serial/Bluetooth node %1/ttyUSB7: not a character device" << "%1";
    }
    void devicePathsAreRefused()
    {
        QFETCH(QString, uri);
        QFETCH(QString, error);
        QFETCH(QString, deviceRoot);
        // A folder outside /dev, which the temporary folder need not be (it may be /dev/shm).
        QTemporaryDir dir(QDir::homePath() + QStringLiteral("/devices-XXXXXX"));
        QVERIFY(dir.isValid());
        const QString folder = dir.path();
        QFile file(dir.filePath("ttyUSB7"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
        file.close();
        QVERIFY(QFile::link("/dev/null", dir.filePath("ttyUSB8")));
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("ttyUSB9")).constData(), 0600) == 0);
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        ScopedHardwarePlatform platform(std::make_shared<StandInPrintingSystem>(),
                                        DeviceFolder(deviceRoot.isEmpty() ? QStringLiteral("/dev") : folder));

        QString text;
        const QByteArray kick = HardwareManager::buildEscPosDrawerKickPayload();
        QVERIFY(!HardwareManager::sendRawBytesToUri(QString(uri).replace("%1", folder), kick, &text));
        // The folder starts with "/", so "/dev/../%1" holds "//": the texts name the path as given.
        QCOMPARE(text, QString(error).replace("%1", folder));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep me"));
        QVERIFY(!QFileInfo::exists("/dev/usb/lp97"));
    }

    void notRawTransports_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<bool>("raw");
        QTest::newRow("tcp") << "tcp://10.0.0.7" << true;
        QTest::newRow("usb node") << "usb:///dev/usb/lp0" << true;
        QTest::newRow("serial") << "serial:///dev/ttyUSB0:9600" << true;
        QTest::newRow("bluetooth") << "bt:///dev/rfcomm0:9600" << true;
        QTest::newRow("usb ids") << "usb://0416:5011" << false;
        QTest::newRow("spooled") << "spool://Office" << false;
        QTest::newRow("scanner channel") << "hid://global" << false;
        QTest::newRow("drawer channel") << "rj11://receipt_printer" << false;
        QTest::newRow("upper case") << "TCP://10.0.0.7" << false;
        QTest::newRow("blank") << "" << false;
    }
    void notRawTransports()
    {
        QFETCH(QString, uri);
        QFETCH(bool, raw);
        QCOMPARE(HardwareManager::isRawTransportUri(uri), raw);
        if (raw)
            return;
        QString text;
        QVERIFY(!HardwareManager::sendRawBytesToUri(uri, "x", &text));
        QCOMPARE(text, "Unsupported direct hardware URI: " + uri);
    }
};

ZUVENIKA_TEST_MAIN(TstRawTransports)
#include "tst_rawtransports.moc"
