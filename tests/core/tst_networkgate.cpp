/*
 * Checks which hosts, URLs, LAN peers and datagrams NetworkGate lets through, and what it answers
 * for broadcasts, scans and the listening address. The mode comes from the environment variable
 * ZUVENIKA_LOOPBACK_ONLY, which the whole process shares: "1" confines traffic to loopback and "0"
 * lifts that. Every test starts with it at "1", and those that need the other mode set it
 * themselves before asking the gate. Most tables also pin the error text, which stays empty when
 * something is allowed and is filled when it is refused.
 */
#include "TestRegistry.h"
#include "core/NetworkGate.h"

#include <QHostAddress>
#include <QTest>
#include <QUrl>

using namespace zuvenika;

class TstNetworkGate : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before each data row, not just once per function, so a row that set "0"
    // cannot leak into the next.
    void init() { qputenv("ZUVENIKA_LOOPBACK_ONLY", "1"); }
    // The last test ends with the variable at "0" and no init() follows it, so this turns the gate
    // back on for whatever runs later in the process.
    void cleanupTestCase() { qputenv("ZUVENIKA_LOOPBACK_ONLY", "1"); }

    void hosts_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("loopback");
        QTest::newRow("localhost") << "localhost" << true;
        QTest::newRow("LOCALHOST") << "LOCALHOST" << true;
        QTest::newRow("127.0.0.1") << "127.0.0.1" << true;
        QTest::newRow("127.8.9.10") << "127.8.9.10" << true;
        QTest::newRow("::1") << "::1" << true;
        // The bracketed form is how an IPv6 host is written inside a URL, and it must be judged
        // like the bare one.
        QTest::newRow("[::1]") << "[::1]" << true;
        QTest::newRow("lan") << "192.168.1.20" << false;
        QTest::newRow("public name") << "api.example.com" << false;
        // A name that merely starts like a loopback address is a name, not loopback.
        QTest::newRow("127.0.0.1.nip") << "127.0.0.1.example.com" << false;
        QTest::newRow("localhost.suffix") << "localhost.example.com" << false;
        QTest::newRow("broadcast") << "255.255.255.255" << false;
    }
    void hosts()
    {
        QFETCH(QString, host);
        QFETCH(bool, loopback);
        QCOMPARE(NetworkGate::isLoopbackHost(host), loopback);
        QString error;
        // init() has left the gate on, so allowHost() must agree with isLoopbackHost() on each
        // row.
        QCOMPARE(NetworkGate::allowHost(host, &error), loopback);
        if (!loopback)
            QVERIFY(error.contains(QStringLiteral("loopback-only")));
    }

    void urls_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("loopbackOnly");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("http loopback") << "http://127.0.0.1:8080/auth/login" << true << true;
        QTest::newRow("https remote, gate on") << "https://api.example.com/x" << true << false;
        QTest::newRow("https remote, gate off") << "https://api.example.com/x" << false << true;
        // Lifting the gate does not open plain http to remote hosts; the row above differs only in
        // its scheme and passes.
        QTest::newRow("http remote, gate off") << "http://api.example.com/x" << false << false;
        // The host is loopback and the gate is off, so the scheme alone gets this refused.
        QTest::newRow("ftp") << "ftp://127.0.0.1/x" << false << false;
        QTest::newRow("not a url") << "::::" << false << false;
    }
    void urls()
    {
        QFETCH(QString, url);
        QFETCH(bool, loopbackOnly);
        QFETCH(bool, allowed);
        qputenv("ZUVENIKA_LOOPBACK_ONLY", loopbackOnly ? "1" : "0");
        QString error;
        QCOMPARE(NetworkGate::allowUrl(QUrl(url), &error), allowed);
        QCOMPARE(error.isEmpty(), allowed);
    }

    // Peers of the shop's network, judged on the host and the mode alone (no look-up, no socket).
    void lanPeers_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("loopbackOnly");
        QTest::addColumn<bool>("allowed");
        const QList<std::pair<const char*, bool>> normal = {
            {"http://192.168.1.20:8945/x", true}, {"http://10.0.0.5/x", true},     {"http://172.16.0.1/x", true},
            {"http://169.254.3.4/x", true},       {"http://[fe80::1]:8945/x", true}, {"http://127.0.0.1:8945/x", true},
            {"http://172.32.0.1/x", false},       {"http://8.8.8.8/x", false},      {"http://dns.google/x", false},
            {"http://[::ffff:8.8.8.8]/x", false}, {"https://api.example.com/x", true},
        };
        for (const auto& [url, allowed] : normal)
            QTest::newRow(qPrintable(QStringLiteral("normal %1").arg(QLatin1String(url)))) << url << false << allowed;
        const QList<std::pair<const char*, bool>> loopback = {
            {"http://127.0.0.1:8945/x", true},     {"http://[::1]:8945/x", true}, {"http://localhost:8945/x", true},
            {"http://192.168.1.20:8945/x", false}, {"http://10.0.0.5/x", false},  {"http://[fe80::1]/x", false},
            {"https://api.example.com/x", false},
        };
        for (const auto& [url, allowed] : loopback)
            QTest::newRow(qPrintable(QStringLiteral("loopback-only %1").arg(QLatin1String(url)))) << url << true << allowed;
    }
    void lanPeers()
    {
        QFETCH(QString, url);
        QFETCH(bool, loopbackOnly);
        QFETCH(bool, allowed);
        const QUrl u(url);
        QString error;
        // lanPeerAllowed() is given no scheme, so the https rows, whose answer depends on it, are
        // left out. It takes the mode as an argument, which is why the variable is set only
        // afterwards, for allowLanPeerUrl().
        if (u.scheme() == QLatin1String("http")) {
            // Raw TCP to the same host follows the same rule.
            QCOMPARE(NetworkGate::lanPeerAllowed(u.host(), loopbackOnly, &error), allowed);
            QCOMPARE(error.isEmpty(), allowed);
        }
        qputenv("ZUVENIKA_LOOPBACK_ONLY", loopbackOnly ? "1" : "0");
        // A refusal above leaves its text in error. Without the clear, the emptiness check below
        // could pass on that old text even if allowLanPeerUrl() had written none.
        error.clear();
        QCOMPARE(NetworkGate::allowLanPeerUrl(u, &error), allowed);
        QCOMPARE(error.isEmpty(), allowed);
        // Everywhere else plain http stays loopback only.
        if (u.scheme() == QLatin1String("http") && !NetworkGate::isLoopbackHost(u.host()))
            QVERIFY(!NetworkGate::allowUrl(u));
    }

    void datagrams_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("loopbackOnly");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("loopback") << "127.0.0.1" << true << true;
        QTest::newRow("loopback v6") << "::1" << true << true;
        QTest::newRow("broadcast, gate on") << "255.255.255.255" << true << false;
        // Broadcast to the local network is the case that differs between the modes: the same
        // address is refused in the row above.
        QTest::newRow("broadcast, gate off") << "255.255.255.255" << false << true;
        QTest::newRow("lan host, gate on") << "192.168.1.20" << true << false;
        QTest::newRow("no address") << "" << false << false;
    }
    void datagrams()
    {
        QFETCH(QString, to);
        QFETCH(bool, loopbackOnly);
        QFETCH(bool, allowed);
        qputenv("ZUVENIKA_LOOPBACK_ONLY", loopbackOnly ? "1" : "0");
        QString error;
        QCOMPARE(NetworkGate::allowDatagram(QHostAddress(to), &error), allowed);
        QCOMPARE(error.isEmpty(), allowed);
    }

    // Walks through both modes in one go. The first half relies on the "1" set by init().
    void broadcastsAndScansAndListening()
    {
        QString error;
        QVERIFY(!NetworkGate::allowBroadcast(&error));
        QVERIFY(!NetworkGate::allowLanScan(&error));
        QCOMPARE(NetworkGate::listenAddress(), QHostAddress(QHostAddress::LocalHost));
        // The change must take effect on the very next calls, so the gate cannot keep the value it
        // read earlier.
        qputenv("ZUVENIKA_LOOPBACK_ONLY", "0");
        QVERIFY(NetworkGate::allowBroadcast());
        QVERIFY(NetworkGate::allowLanScan());
        // With the gate off the listener binds to all interfaces, so other machines can reach it;
        // with it on, only this machine can.
        QCOMPARE(NetworkGate::listenAddress(), QHostAddress(QHostAddress::Any));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstNetworkGate)
#include "tst_networkgate.moc"
