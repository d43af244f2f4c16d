// The check of a typed printer or drawer address: what is kept (and how it is stored) and what is
// refused with the message naming the accepted forms.
#include "TestRegistry.h"

#include "services/hardware/DeviceAddress.h"

#include <QtTest/QTest>

using namespace zuvenika;

// The tables share one convention: the "stored" column is both the expected text and the verdict,
// so an empty string there means that the address must be refused.
class TstDeviceAddress : public QObject
{
    Q_OBJECT

private slots:
    void addressesAreKeptOrRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::newRow("tcp with port") << "tcp://192.168.1.50:9100" << "tcp://192.168.1.50:9100";
        // A missing port is filled in with 9100, while a port that was typed is kept, as 9101 is
        // two rows below.
        QTest::newRow("tcp without port") << "tcp://127.0.0.1" << "tcp://127.0.0.1:9100";
        // The colons inside the brackets belong to the address and must not be taken for the start
        // of a port.
        QTest::newRow("ipv6 without port") << "tcp://[::1]" << "tcp://[::1]:9100";
        QTest::newRow("ipv6 with port") << "tcp://[::1]:9101" << "tcp://[::1]:9101";
        // Without a scheme the text is read as a network host. normalizePrinter is stricter about
        // this and refuses a lone host name.
        QTest::newRow("bare host") << "192.168.1.50" << "tcp://192.168.1.50:9100";
        QTest::newRow("host and port") << " printer.local:9200 " << "tcp://printer.local:9200";
        QTest::newRow("serial") << "serial:///dev/ttyUSB0:9600" << "serial:///dev/ttyUSB0:9600";
        QTest::newRow("bluetooth") << "bt:///dev/rfcomm0:9600" << "bt:///dev/rfcomm0:9600";
        QTest::newRow("usb node") << "usb:///dev/usb/lp0" << "usb:///dev/usb/lp0";
        QTest::newRow("usb ids") << "usb://04b8:0e15" << "usb://04b8:0e15";
        QTest::newRow("spool") << "spool://Kitchen_Printer" << "spool://Kitchen_Printer";
        QTest::newRow("auto") << "auto" << "auto";
        QTest::newRow("disabled") << "disabled" << "disabled";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("no host") << "tcp://:9100" << "";
        QTest::newRow("port 0") << "tcp://10.0.0.5:0" << "";
        // One above 65535, the highest port a 16-bit number can hold; the row before it covers the
        // other end, 0.
        QTest::newRow("port too big") << "tcp://10.0.0.5:65536" << "";
        QTest::newRow("port not digits") << "host:abc" << "";
        QTest::newRow("blank inside") << "tcp://10.0.0 .5:9100" << "";
        QTest::newRow("other scheme") << "http://printer" << "";
        QTest::newRow("serial outside dev") << "serial:///tmp/ttyUSB0:9600" << "";
        // Starts with /dev/ but leaves it again through "..", so a check of the prefix alone would
        // let it through.
        QTest::newRow("serial climbing out") << "serial:///dev/../etc/passwd" << "";
        QTest::newRow("usb not a printer node") << "usb:///dev/sda" << "";
        // Three digits on each side, where the accepted 04b8:0e15 has four: leading zeros have to
        // be typed.
        QTest::newRow("usb ids short") << "usb://4b8:e15" << "";
        QTest::newRow("serial baud not digits") << "serial:///dev/ttyS0:fast" << "";
    }
    void addressesAreKeptOrRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // A marker that no row expects as a result. Finding it again after a refusal proves that
        // the output was not written, so callers keep their earlier value.
        QString out = QStringLiteral("untouched");
        QString error;
        const bool ok = DeviceAddress::normalize(typed, &out, &error);
        QCOMPARE(ok, !stored.isEmpty());
        if (ok) {
            QCOMPARE(out, stored);
            QVERIFY(error.isEmpty());
        } else {
            QCOMPARE(out, QStringLiteral("untouched"));
            QCOMPARE(error, QStringLiteral("Use an address like tcp://192.168.1.50:9100, serial:///dev/ttyUSB0:9600, "
                                           "usb:///dev/usb/lp0 or spool://QueueName."));
        }
    }

    // A printer's address: a bare name is a queue of the system's, or refused; a network printer
    // typed without its scheme still needs an address or a port to be one.
    void printerAddressesAgainstTheQueues_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::addColumn<QString>("error");
        const QString noQueue = "No printer queue named %1; a network printer is written tcp://<address>:<port>";
        QTest::newRow("a queue's name") << "Receipt80" << "spool://Receipt80" << "";
        QTest::newRow("a queue named like an address") << "10.0.0.9" << "spool://10.0.0.9" << "";
        // The name is trimmed before it is looked up and quoted, so the message shows no blanks.
        QTest::newRow("no such queue") << " Receipt58 " << "" << noQueue.arg("Receipt58");
        QTest::newRow("a host name alone") << "printer.local" << "" << noQueue.arg("printer.local");
        QTest::newRow("an address") << "192.168.1.50" << "tcp://192.168.1.50:9100" << "";
        // Recognised as one whole address rather than as a host with port 1, then put in brackets
        // so that the added port can be told apart.
        QTest::newRow("an IPv6 address") << "fe80::1" << "tcp://[fe80::1]:9100" << "";
        QTest::newRow("a host with its port") << "printer.local:9200" << "tcp://printer.local:9200" << "";
        // Written with its scheme, a queue is accepted without being looked up, whereas the bare
        // name Receipt58 above is refused.
        QTest::newRow("a spool queue not listed") << "spool://Receipt58" << "spool://Receipt58" << "";
        QTest::newRow("a word") << "auto" << "auto" << "";
        QTest::newRow("a bad port") << "host:abc" << "" << DeviceAddress::formsHint();
    }
    void printerAddressesAgainstTheQueues()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, error);
        QString out = QStringLiteral("untouched");
        QString why;
        // Two queues are known here, one of them named like an address. The reason has to stay
        // empty on success, which the last comparison checks through the empty error column.
        QCOMPARE(DeviceAddress::normalizePrinter(typed, {"Receipt80", "10.0.0.9"}, &out, &why), !stored.isEmpty());
        QCOMPARE(out, stored.isEmpty() ? QStringLiteral("untouched") : stored);
        QCOMPARE(why, error);
    }

    // The drawer and the manual device field take no words.
    void wordsOnlyWhereAllowed()
    {
        // The last argument decides whether words such as "auto" pass. Both pointers are null, so
        // the check also has to work for a caller who wants nothing but the verdict.
        QVERIFY(!DeviceAddress::normalize(QStringLiteral("auto"), nullptr, nullptr, false));
        QVERIFY(DeviceAddress::normalize(QStringLiteral("auto"), nullptr, nullptr, true));
    }
};

ZUVENIKA_TEST_MAIN(TstDeviceAddress)
#include "tst_deviceaddress.moc"
