// The devices page's multi-terminal tab: host mode and what it shows (the switch starts and stops
// the server, and the tab says where it listens or why it does not), the terminals with their
// approve and revoke, the hosts the beacon heard, and registering this desk with a host: the
// program's own LAN server on 127.0.0.1 over a second store, and stand-ins that record the request
// or never answer.
#include "DevicesPageFixture.h"
#include "LoopbackHttpServer.h"
#include "TestRegistry.h"
#include "ToastReader.h"

#include "store/settings/TenantConfig.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHostInfo>
#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QTest>

#include <unistd.h>

using namespace zuvenika;
using namespace zuvenika::test;

// Needed for the LanTerminalRecord column of terminalRows_data(), as QTest keeps column values in
// QVariant.
Q_DECLARE_METATYPE(zuvenika::LanTerminalRecord)

namespace {

// A desktop in host mode for the desk under test: its own store and LAN server on 127.0.0.1.
struct HostDesk
{
    // Declared before the server, which is given a pointer into it: members are destroyed in
    // reverse order, so the server goes first and never outlives its store. The fixed time keeps
    // the host's store independent of the real clock.
    StoreFixture files{QDateTime(QDate(2026, 3, 10), QTime(6, 0), Qt::UTC)};
    std::unique_ptr<LanSyncServer> server;

    // Prepares the store completely before the server starts: company name, pairing key, host
    // mode. Returns false at the first of the checked steps that fails, so a test can wrap the
    // call in QVERIFY. hostMode false still starts the server, which is how a test gets a host
    // that answers with a refusal.
    bool start(const QString& company, const QString& key, bool hostMode)
    {
        if (!files.openAs(QStringLiteral("tenant-host")))
            return false;
        TenantConfig config = files.store().tenantConfig();
        config.name = company;
        // The key's name ends in the tenant id that openAs() was given; the two have to match for
        // the host to find the key.
        if (!files.store().saveTenantConfig(config)
            || !files.store().setSecret(QStringLiteral("monitor_pairing_token_tenant-host"), key))
            return false;
        EdgeEcosystemStore::setHostServerEnabled(&files.store(), hostMode);
        server = std::make_unique<LanSyncServer>(&files.whole());
        // The host gets a free run of ports of its own, apart from the range init() set for the
        // desk under test.
        return server->start(FreeLoopbackPorts::tcpRun(LanSyncServer::kPortsTried));
    }
    // Usable only after start() has succeeded: before that there is no server, and the port is the
    // one it actually took.
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(server->port()); }
};

// Whether this process holds a UDP socket bound to the port, as the system's socket table says
// (ss -ulp): a socket of /proc/net/udp or udp6 at that local port whose inode is one of this
// process's open descriptors.
bool ownUdpSocketBoundTo(quint16 port)
{
    // The inode is the link between the two halves: the socket tables give the inodes for the
    // port, and the descriptor links then tell whether one of them belongs to this process. A port
    // bound by some other program is in the tables but not among these descriptors.
    QSet<QString> inodes;
    // A socket is listed in the table of its own address family, so both are read. One that cannot
    // be opened, as on a system without IPv6, is skipped.
    for (const char* table : {"/proc/net/udp", "/proc/net/udp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.readLine(); // the column names
        // An empty result means the end of the table, since a line that was read still carries its
        // newline.
        for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine()) {
            // The columns are padded with spaces; simplified() reduces each gap to one, so the
            // split yields stable positions. The local address is hex, such as "0100007F:22F1",
            // and its port part 22F1 read in base 16 is 8945.
            const QList<QByteArray> fields = line.simplified().split(' ');
            // sl local_address rem_address st tx:rx tr:when retrnsmt uid timeout inode
            if (fields.size() > 9 && fields.at(1).split(':').value(1).toUInt(nullptr, 16) == port)
                inodes << QString::fromLatin1(fields.at(9));
        }
    }
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    // The links point to names like "socket:[123]" that are no real paths. QDir::System is what
    // makes entryList() include such entries.
    for (const QString& fd : descriptors.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        char link[64] = {};
        // readlink() does not terminate the string, so one byte of the zeroed buffer is held back.
        // It returns -1 for a descriptor closed since the listing, such as the one used for the
        // listing itself; the target is then empty and matches nothing.
        const ssize_t n = ::readlink(QFile::encodeName(descriptors.filePath(fd)).constData(), link, sizeof link - 1);
        const QString target = QString::fromLatin1(link, n > 0 ? int(n) : 0); // "socket:[inode]"
        // mid(8) drops "socket:[" and chopped(1) the closing bracket: "socket:[48213]" becomes
        // "48213", the form in which the table gives it.
        if (target.startsWith(QLatin1String("socket:[")) && inodes.contains(target.mid(8).chopped(1)))
            return true;
    }
    return false;
}

} // namespace

// The desk under test lives in the fixture, with its page, store, server and beacon; a host to
// register with is added by the test that needs one. Servers, sockets and page share one thread,
// so waits must keep the event loop running, as the QTRY macros and qWaitFor() do.
class TstDevicesNetwork : public QObject
{
    Q_OBJECT

    std::unique_ptr<DevicesPageFixture> f;

    // Reads the toasts afresh at each call, which lets QTRY macros poll it. Title and text are
    // separate entries, so one toast gives a list of two.
    QStringList toasts() { return toastTextsOn(&f->page()); }

private slots:
    void init()
    {
        QCOMPARE(qgetenv("ZUVENIKA_LOOPBACK_ONLY"), QByteArray("1"));
        // The host switch starts the server on a free run of loopback ports, not on 8945.
        LanSyncServer::setFirstPort(FreeLoopbackPorts::tcpRun(LanSyncServer::kPortsTried));
        // Built after the first port has been moved, so that the page and server work with the
        // moved range from the start.
        f = std::make_unique<DevicesPageFixture>();
        QVERIFY(f->open());
    }
    void cleanup()
    {
        // The fixture goes first, while the moved range is still in force. The first port is
        // static and would outlast this test, so it is then put back to its default.
        f.reset();
        LanSyncServer::setFirstPort(std::nullopt);
    }

    // A fresh installation is a host, and the main window starts its server: the tab names the
    // port, on this computer only as this run listens on loopback alone.
    void aFreshInstallation()
    {
        f->page().show();
        // The page is already visible when the server starts, and no refresh is called: the texts
        // below show that the tab follows the server by itself.
        QVERIFY(f->server->start(LanSyncServer::firstPort()));
        const quint16 port = f->server->port();
        QVERIFY(f->a().hostToggle()->isChecked());
        QCOMPARE(f->a().hostStatus()->text(),
                 QStringLiteral("ONLINE · Listening on port %1 on this computer only (127.0.0.1) · Accepting Atomic "
                                "Commits")
                     .arg(port));
        QCOMPARE(f->a().sequenceBadge()->text(), QStringLiteral("Atomic WAL Sequence: #0"));
        QCOMPARE(f->a().hostEndpoint()->text(), QStringLiteral("http://127.0.0.1:%1").arg(port));
        // isHidden() asks whether the notice itself was hidden. isVisible() would also be false
        // merely because a parent or the tab is not shown.
        QVERIFY(f->a().lanNotice()->isHidden());
        QCOMPARE(f->a().lanServicePoint()->text(), QStringLiteral("Counter 1 (Main)"));
        // Being a host says nothing about being a client: no remote host has been stored, so that
        // field starts empty.
        QCOMPARE(f->a().hostUrl()->text(), QString());
        clearToastsOn(&f->page());
        for (QPushButton* b : f->page().findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("  Copy Host URL"))
                b->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("http://127.0.0.1:%1").arg(port));
        // value(0) yields an empty string when there is no toast, so a missing one fails the
        // comparison and does not read past the list.
        QCOMPARE(toasts().value(0), QStringLiteral("Host URL Copied"));
    }

    // The switch starts and stops the server itself: switched off nothing listens on its port,
    // switched on it listens there again (the port it kept), and the tab and toast say which.
    void theHostSwitchStartsAndStopsTheServer()
    {
        // Each state is checked from several sides: the stored setting, the server object, a real
        // connection to the port and the texts. A switch that changed just its setting or label
        // would fail on the connection.
        f->page().show();
        QVERIFY(f->server->start(LanSyncServer::firstPort()));
        // Read while the server runs and kept, so the later checks ask for the same port and not
        // for whichever one is current.
        const quint16 port = f->server->port();
        // A ping to the port, answered on this thread's event loop.
        auto answers = [port] {
            // The two outcomes end the same way, with the socket unconnected. A served ping leaves
            // a reply beginning with status 200; a refused connection leaves the reply empty, so
            // the second condition tells them apart. Socket and buffer are local, so each call
            // starts anew.
            QTcpSocket s;
            QByteArray reply;
            QObject::connect(&s, &QTcpSocket::connected, &s, [&] { s.write("GET /ping HTTP/1.1\r\n\r\n"); });
            QObject::connect(&s, &QTcpSocket::readyRead, &s, [&] { reply += s.readAll(); });
            s.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
            // Closed by the server once it answered; a ping left hanging is no answer.
            return QTest::qWaitFor([&] { return s.state() == QAbstractSocket::UnconnectedState; }, 5000)
                && reply.startsWith("HTTP/1.1 200 ");
        };
        QVERIFY(answers());
        clearToastsOn(&f->page());
        // The effects are checked right after the click with no waiting, so stopping the server
        // has to be complete when click() returns.
        f->a().hostToggle()->click();
        QVERIFY(!EdgeEcosystemStore::isHostServerEnabled(&f->store()));
        QVERIFY(!f->server->isListening());
        QVERIFY(!answers());
        QCOMPARE(f->a().hostStatus()->text(), QStringLiteral("OFFLINE · Standalone Mode · Not listening: switched off"));
        QCOMPARE(toasts(), (QStringList{"LAN Host Server Disabled",
                                        "Nothing listens for phones, displays or client terminals now; their links "
                                        "answer again once it is switched on."}));
        QVERIFY(f->beacon->isListening()); // a desk that is no host still hears the hosts
        QVERIFY(!f->a().lanNotice()->isHidden());
        QVERIFY(f->a().lanNotice()->text().startsWith("The LAN server is switched off (Multi-Terminal LAN)"));
        // The links still name the port it will take again.
        QCOMPARE(f->a().hostEndpoint()->text(), QStringLiteral("http://127.0.0.1:%1").arg(port));
        clearToastsOn(&f->page());
        f->a().hostToggle()->click();
        QVERIFY(EdgeEcosystemStore::isHostServerEnabled(&f->store()));
        QVERIFY(f->server->isListening());
        // The same port as before matters because links already handed out contain it.
        QCOMPARE(f->server->port(), port);
        QVERIFY(answers());
        QCOMPARE(f->a().hostStatus()->text(),
                 QStringLiteral("ONLINE · Listening on port %1 on this computer only (127.0.0.1) · Accepting Atomic "
                                "Commits")
                     .arg(port));
        QCOMPARE(toasts(), (QStringList{"LAN Host Server Enabled",
                                        QStringLiteral("Listening on port %1 on this computer only (127.0.0.1).")
                                            .arg(port)}));
        QVERIFY(f->a().lanNotice()->isHidden());
    }

    // The beacon's listener lives with the program, not with the host switch: switched off (a desk
    // turned into a client terminal, which must hear the hosts) and on again, this process still
    // holds a UDP socket bound to the beacon's port, and an announcement sent there is heard.
    void theBeaconListensWhateverTheHostSwitch()
    {
        f->page().show();
        QVERIFY(f->server->start(LanSyncServer::firstPort()));
        // The port is asked from the beacon's own endpoints, so the test follows wherever this run
        // has put the listener.
        const quint16 port = LanClusterBeacon::endpoints().listenPort;
        QVERIFY(ownUdpSocketBoundTo(port));
        int announced = 0;
        // The switch starts on, so the first click turns it off; the order false, true has to
        // match that.
        for (const bool on : {false, true}) {
            f->a().hostToggle()->click();
            QCOMPARE(EdgeEcosystemStore::isHostServerEnabled(&f->store()), on);
            QVERIFY(f->beacon->isListening());
            // Asked of the system as well as of the beacon object, whose own flag would not prove
            // that a socket is still bound. The message names the pass that failed.
            QVERIFY2(ownUdpSocketBoundTo(port), on ? "after switching on again" : "after switching off");
            const QByteArray datagram = QStringLiteral(R"({"magic":"ZUVENIKA_SERVER_V1","host_name":"front-desk",)"
                                                       R"("company_name":"Duka","ip":"192.168.1.%1","port":8945})")
                                            .arg(20 + announced++)
                                            .toUtf8();
            QVERIFY(LoopbackUdpPeer::sendTo(port, datagram));
            // The datagram is delivered through the event loop, so the row appears some time after
            // sendTo() has returned.
            QTRY_COMPARE(f->a().hosts()->rowCount(), announced);
        }
    }

    // Switched on while other programs hold every port of its range: nothing listens, and the
    // tab, the toast and the line over the tabs say why, until a port is free again.
    void everyPortTakenIsSaid()
    {
        // Stored as off before show(), so that the single click further down switches it on.
        EdgeEcosystemStore::setHostServerEnabled(&f->store(), false);
        f->page().show();
        const quint16 first = LanSyncServer::firstPort();
        // Each listener holds its port for as long as it lives. Owning them singly lets the test
        // free one port later while the rest stay taken.
        std::vector<std::unique_ptr<QTcpServer>> taken;
        // Takes the whole run the server would try, one listener per port. The message expected
        // below ends at first + 11, so the run has twelve ports.
        for (int i = 0; i < LanSyncServer::kPortsTried; ++i) {
            taken.push_back(std::make_unique<QTcpServer>());
            QVERIFY(taken.back()->listen(QHostAddress(QHostAddress::LocalHost), quint16(first + i)));
        }
        clearToastsOn(&f->page());
        f->a().hostToggle()->click();
        // The setting and the listening are separate facts: the desk stays a host by choice even
        // though the start failed, which is why the tab reads "NOT LISTENING" and not "OFFLINE".
        QVERIFY(EdgeEcosystemStore::isHostServerEnabled(&f->store()));
        QVERIFY(!f->server->isListening());
        const QString why =
            QStringLiteral("Every port from %1 to %2 is in use by another program.").arg(first).arg(first + 11);
        QCOMPARE(f->a().hostStatus()->text(), QStringLiteral("NOT LISTENING · ") + why);
        QVERIFY(f->a().hostStatus()->styleSheet().contains("#DC2626"));
        QCOMPARE(toasts(), (QStringList{"LAN Host Server Not Listening",
                                        why + " Close the program that holds them, then switch the server off and on."}));
        QCOMPARE(f->a().lanNotice()->text(), "The LAN server does not listen. " + why
                                                 + " The links and codes below answer only once it listens.");
        // Frees the fourth port of the run. With a first port of 40000, the ports 40000 to 40002
        // are still held and the server has to settle on 40003.
        taken[3].reset();
        // The switch still stands at on after the failed start, so the first click turns it off
        // and the second tries the ports again.
        f->a().hostToggle()->click();
        f->a().hostToggle()->click();
        QVERIFY(f->server->isListening());
        QCOMPARE(f->server->port(), quint16(first + 3));
        QVERIFY(f->a().hostStatus()->text().startsWith(QStringLiteral("ONLINE · Listening on port %1").arg(first + 3)));
    }

    // The port the links were handed out with is taken by another program: the server moves, and
    // the page says so over every tab, with the new links.
    void aMovedPortIsSaid()
    {
        f->page().show();
        QVERIFY(f->server->start(LanSyncServer::firstPort()));
        // This is the port the links carry up to now, and the notice later has to name it as the
        // old one.
        const quint16 kept = f->server->port();
        f->a().hostToggle()->click(); // off
        // The port can be taken just while the server is off, hence the listener's place between
        // the two clicks. As a local it holds the port to the end of the test.
        QTcpServer squatter;
        QVERIFY(squatter.listen(QHostAddress(QHostAddress::LocalHost), kept));
        f->a().hostToggle()->click(); // on again: the kept port is taken
        QVERIFY(f->server->isListening());
        const quint16 now = f->server->port();
        // Any other free port will do, so the test reads the new one from the server and does not
        // predict it.
        QVERIFY(now != kept);
        // arg() replaces every occurrence of the lowest marker at once: the first call fills both
        // %1 with the old port, the second fills %2 with the new one.
        QCOMPARE(f->a().lanNotice()->text(),
                 QStringLiteral("The LAN server moved from port %1 to port %2, as port %1 is taken by another program. "
                                "Links and QR codes handed out before lead nowhere now: hand out the new ones below.")
                     .arg(kept)
                     .arg(now));
        QVERIFY(!f->a().lanNotice()->isHidden());
        // The companion link is compared by port alone; it has to move together with the host
        // address, or a phone given the new link would still reach the other program.
        QCOMPARE(QUrl(f->a().companionLink()->text()).port(), int(now));
        QCOMPARE(f->a().hostEndpoint()->text(), QStringLiteral("http://127.0.0.1:%1").arg(now));
    }

    void aStoredModeMovesTheSwitchSilently()
    {
        f->page().show();
        QVERIFY(f->a().hostToggle()->isChecked());
        // Written straight to the store, so the switch on the page does not know of it until the
        // signal below.
        EdgeEcosystemStore::setHostServerEnabled(&f->store(), false);
        // Set up after the page is shown and the switch is checked, so it counts only what the
        // redraw causes.
        QSignalSpy toggled(f->a().hostToggle(), &ModernToggle::toggled);
        clearToastsOn(&f->page());
        // Emitted by hand to make the page read the stored state again, with no server or terminal
        // involved.
        emit f->server->clusterUpdated();
        QVERIFY(!f->a().hostToggle()->isChecked());
        // A toggled signal here would look to the page like a click by the user, with a toast and
        // a write to the store as the result. The switch has to move without it.
        QCOMPARE(toggled.count(), 0);
        QCOMPARE(toasts(), QStringList());
        QCOMPARE(f->store().getSecret(QStringLiteral("lan_host_server_enabled")), QStringLiteral("false"));
    }

    void terminalRows_data()
    {
        QTest::addColumn<LanTerminalRecord>("terminal");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("after");
        // The values are given by position, so the order of the struct's fields matters here. The
        // last one is the count shown as "(12 ops)".
        LanTerminalRecord approved{"desk-2",       "Till Two", "Counter 2", "Till Two", "cashier",
                                   "192.168.1.31", "approved", "",          12};
        LanTerminalRecord revoked{"desk-3",       "Till Three", "Counter 3", "Wanjiku", "manager",
                                  "192.168.1.32", "revoked",    "",          0};
        // The caption is put in capitals, so "Approved" also reads APPROVED. Colour and button go
        // by the exact word "approved", so this row is red and offers Approve, and a click stores
        // the plain lower-case form.
        LanTerminalRecord capital{"desk-4",       "Till Four", "Counter 4", "Otieno", "cashier",
                                  "192.168.1.33", "Approved",  "",          3};
        QTest::newRow("approved") << approved << "APPROVED (12 ops)"
                                  << "#059669"
                                  << "Revoke"
                                  << "revoked";
        QTest::newRow("revoked") << revoked << "REVOKED (0 ops)"
                                 << "#dc2626"
                                 << "Approve"
                                 << "approved";
        QTest::newRow("other letter case") << capital << "APPROVED (3 ops)"
                                           << "#dc2626"
                                           << "Approve"
                                           << "approved";
    }
    void terminalRows()
    {
        QFETCH(LanTerminalRecord, terminal);
        QFETCH(QString, status);
        QFETCH(QString, colour);
        QFETCH(QString, button);
        QFETCH(QString, after);
        f->storeTerminals({terminal});
        f->page().show();
        QTableWidget* t = f->a().terminals();
        QCOMPARE(t->rowCount(), 1);
        QCOMPARE(t->item(0, 0)->text(), terminal.terminal_name);
        QCOMPARE(t->item(0, 2)->text(), terminal.operator_name + " (" + terminal.role_slug + ")");
        QCOMPARE(t->item(0, 3)->text(), terminal.ip_address);
        QCOMPARE(t->item(0, 4)->text(), status);
        // Compared as colours and not as text, so "#dc2626" and "#DC2626" count as equal.
        QCOMPARE(t->item(0, 4)->foreground().color(), QColor(colour));
        QPushButton* b = DevicesEcosystemPageTestAccess::cellButton(t, 0, 5, button);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
        // Read back from the store, as the click has to change the saved record and not just the
        // row. There is one terminal, so front() is the one clicked.
        QCOMPARE(EdgeEcosystemStore::getTerminals(&f->store()).front().status, after);
        // The item is fetched again because the click redraws the table. The first word is enough:
        // "REVOKED (12 ops)" gives "REVOKED".
        QCOMPARE(t->item(0, 4)->text().section(' ', 0, 0), after.toUpper());
    }

    // A kept "Revoke" acts on the terminal its row shows after a redraw that moved the rows.
    void aKeptActionActsOnTheRowsTerminal()
    {
        // Neither seen yet.
        const LanTerminalRecord two{"desk-2",  "Till Two",     "Counter 2", "Till Two",
                                    "cashier", "192.168.1.31", "approved", QString()};
        const LanTerminalRecord three{"desk-3",  "Till Three",   "Counter 3", "Wanjiku",
                                      "manager", "192.168.1.32", "approved", QString()};
        f->storeTerminals({two, three});
        f->page().show();
        // QPointer turns null when the widget is deleted. With a plain pointer a rebuilt cell that
        // happened to get the same address would pass as the kept one.
        QPointer<QWidget> cell = f->a().terminals()->cellWidget(0, 5);
        // The same two terminals in the other order: the rows keep their count while each now
        // shows a different terminal.
        f->storeTerminals({three, two});
        emit f->server->clusterUpdated();
        QCOMPARE(f->a().terminals()->item(0, 0)->text(), QStringLiteral("Till Three"));
        QCOMPARE(f->a().terminals()->cellWidget(0, 5), cell.data()); // kept, not built again
        // This button was made while row 0 showed desk-2. It must now revoke desk-3, so its action
        // cannot rest on the id it was first built with.
        QTest::mouseClick(DevicesEcosystemPageTestAccess::cellButton(f->a().terminals(), 0, 5, "Revoke"),
                          Qt::LeftButton);
        // Collected by id, so the check does not depend on the order in which the store returns
        // the terminals.
        QMap<QString, QString> status;
        for (const LanTerminalRecord& t : EdgeEcosystemStore::getTerminals(&f->store()))
            status.insert(t.terminal_id, t.status);
        QCOMPARE(status, (QMap<QString, QString>{{"desk-2", "approved"}, {"desk-3", "revoked"}}));
        QVERIFY(DevicesEcosystemPageTestAccess::cellButton(f->a().terminals(), 0, 5, "Approve"));
    }

    void viewOnlyStillTakesAnAnnouncedHost()
    {
        f->storeTerminals(
            {LanTerminalRecord{"desk-2", "Till Two", "Counter 2", "Till Two", "cashier", "192.168.1.31", "approved", QString()}});
        // The right on the network tab is lowered to viewing before the page is shown, so actions
        // on terminals, host switch and registration are already closed when it opens.
        QVERIFY(ShopOperators::operateAs(f->store(), DevicesPageFixture::kTenant,
                                         {{"devices.network", AccessLevel::ViewOnly}}));
        f->page().show();
        QCOMPARE(f->a().terminals()->rowCount(), 1);
        QVERIFY(f->a().terminals()->cellWidget(0, 5)->findChildren<QPushButton*>().isEmpty());
        QVERIFY(!f->a().hostToggle()->isEnabled());
        QVERIFY(!f->a().registerButton()->isEnabled());
        // An announcement heard on the beacon's loopback listener.
        QVERIFY(f->beacon->isListening());
        const QByteArray datagram =
            R"({"magic":"ZUVENIKA_SERVER_V1","host_name":"front-desk","company_name":"<b>x</b>",)"
            R"("ip":"192.168.1.20","port":8945,"version":"3.1.0"})";
        // Sent to the listener as a real datagram, so the parsing and the way from beacon to table
        // are part of the test.
        QVERIFY(LoopbackUdpPeer::sendTo(LanClusterBeacon::endpoints().listenPort, datagram));
        QTRY_COMPARE(f->a().hosts()->rowCount(), 1);
        // The company name comes from the network; its markup has to show as typed, followed by
        // the host name in brackets.
        QCOMPARE(f->a().hosts()->item(0, 0)->text(), QStringLiteral("<b>x</b> (front-desk)"));
        QCOMPARE(f->a().hosts()->item(0, 1)->text(), QStringLiteral("192.168.1.20:8945"));
        QCOMPARE(f->a().hosts()->item(0, 2)->text(), QStringLiteral("3.1.0"));
        QPushButton* use = DevicesEcosystemPageTestAccess::cellButton(f->a().hosts(), 0, 3, "Use Host");
        // Taking a host over fills the address field and stops there, which is why it remains open
        // to a view-only operator. Registering would be the step that stores and sends.
        QTest::mouseClick(use, Qt::LeftButton);
        QCOMPARE(f->a().hostUrl()->text(), QStringLiteral("http://192.168.1.20:8945"));
        QCOMPARE(EdgeEcosystemStore::clientHostUrl(&f->store()), QString()); // nothing stored, nothing sent
    }

    void registeringWithTheHost_data()
    {
        QTest::addColumn<QString>("hostKey"); // empty: the desk's own
        QTest::addColumn<bool>("hostMode");
        QTest::addColumn<QString>("slashes"); // typed after the address
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("toast"); // %SEQ% the host's sequence
        QTest::newRow("same key") << "" << true << ""
                                  << " Bay 1 "
                                  << QStringList{"Connected to LAN Host Server!",
                                                 "Registered with <b>x</b> (Cluster Seq #0)"};
        // The slashes must not spoil the request path, and a label of blanks counts as none, so
        // the desk registers as "Counter 2".
        QTest::newRow("trailing slashes, empty label")
            << "" << true << "///"
            << "  " << QStringList{"Connected to LAN Host Server!", "Registered with <b>x</b> (Cluster Seq #0)"};
        // The host's own words for the refusal have to reach the toast, here for a key that
        // differs from the one the desk sends.
        QTest::newRow("another key")
            << "a-different-pairing-key-0123456789" << true << ""
            << "Bay 1"
            << QStringList{"Host Registration Failed",
                           "Invalid or expired pairing key. Re-scan the QR code in Zuvenika Rovez Desktop."};
        // The key is the right one here, so the refusal can only come from the host's mode. Its
        // server runs all the same and answers.
        QTest::newRow("host mode off") << "" << false << "/"
                                       << "Bay 1"
                                       << QStringList{
                                              "Host Registration Failed",
                                              "Host Server Mode is currently disabled on this computer. Enable it in "
                                              "Devices -> Multi-Terminal Server."};
    }
    void registeringWithTheHost()
    {
        QFETCH(QString, hostKey);
        QFETCH(bool, hostMode);
        QFETCH(QString, slashes);
        QFETCH(QString, label);
        QFETCH(QStringList, toast);
        f->page().show();
        // A local of the test, so the host's server and store are taken down on every way out,
        // including the early return below.
        HostDesk host;
        // The host holds the desk's own key unless the row names another: a match is the normal
        // case, a difference the refusal.
        QVERIFY(host.start(QStringLiteral("<b>x</b>"), hostKey.isEmpty() ? f->store().monitorPairingToken() : hostKey,
                           hostMode));
        // The blanks put around the address are dropped when it is stored, but the slashes stay as
        // typed: "///" is still in the setting afterwards, though the request gets through.
        const QString typed = host.url() + slashes;
        f->a().hostUrl()->setText("  " + typed + " ");
        f->a().lanServicePoint()->setText(label);
        clearToastsOn(&f->page());
        QTest::mouseClick(f->a().registerButton(), Qt::LeftButton);
        const QString storedLabel = label.trimmed().isEmpty() ? QStringLiteral("Counter 2") : label.trimmed();
        // Stored before the answer, whatever it will be.
        QCOMPARE(EdgeEcosystemStore::clientHostUrl(&f->store()), typed);
        QCOMPARE(EdgeEcosystemStore::localServicePointLabel(&f->store()), storedLabel);
        // The answer travels through the event loop, so the toast cannot be there yet when the
        // click returns.
        QTRY_VERIFY(!toasts().isEmpty());
        QCOMPARE(toasts(), toast);
        QCOMPARE(newestToastIsWarningOn(&f->page()), toast.first() == QStringLiteral("Host Registration Failed"));
        // The host's store is asked, not the desk's: registration is a record on the other side.
        const auto terminals = EdgeEcosystemStore::getTerminals(&host.files.store());
        // A refused desk must leave no record behind, not even one waiting for approval. There is
        // then no terminal to look at, so the test ends here.
        if (toast.first() == QStringLiteral("Host Registration Failed")) {
            QVERIFY(terminals.empty());
            return;
        }
        QCOMPARE(terminals.size(), size_t(1));
        // The id joins computer name and label: a machine called "till" with the label "Bay 1"
        // gives "till-Bay 1". Two labels on one computer are therefore two terminals.
        QCOMPARE(terminals.front().terminal_id, QHostInfo::localHostName() + "-" + storedLabel);
        QCOMPARE(terminals.front().service_point, storedLabel);
        QCOMPARE(terminals.front().terminal_name, QHostInfo::localHostName());
    }

    void theRequestCarriesTheKeyInAHeaderOnly()
    {
        f->page().show();
        LoopbackHttpServer standIn;
        QVERIFY(standIn.listen());
        // The answer is fixed in advance, so the toast can be traced to it: "Duka" from
        // company_name and 41 from cluster_seq.
        standIn.setReply(
            QStringLiteral("/api/lan/cluster/register"),
            LoopbackHttpServer::Reply::json(200, {{"ok", true}, {"company_name", "Duka"}, {"cluster_seq", 41}}));
        // The trailing slash must not be doubled when the path is appended; the exact path is
        // compared below.
        f->a().hostUrl()->setText(standIn.baseUrl() + "/");
        f->a().lanServicePoint()->setText(QString());
        clearToastsOn(&f->page());
        f->a().registerButton()->click();
        QVERIFY(standIn.waitForRequests(1));
        // From here on the recorded request is searched in each place a key could end up: query,
        // header and body. It belongs in X-Monitor-Key alone, as addresses and bodies are more
        // easily logged or copied on.
        const LoopbackHttpServer::Request& r = standIn.requests().front();
        const QString key = f->store().monitorPairingToken();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, QStringLiteral("/api/lan/cluster/register"));
        QCOMPARE(r.query, QString());
        QCOMPARE(r.header("X-Monitor-Key"), key.toUtf8());
        QVERIFY(!r.hasHeader("Authorization"));
        QVERIFY(!r.body.contains(key.toUtf8()));
        const QJsonObject body = r.json();
        // The label was left empty, so the id and the service point both carry the fallback
        // "Counter 2".
        QCOMPARE(body.value("terminal_id").toString(), QHostInfo::localHostName() + "-Counter 2");
        QCOMPARE(body.value("service_point").toString(), QStringLiteral("Counter 2"));
        QCOMPARE(body.value("role_slug").toString(), f->store().activeRoleSlug());
        QCOMPARE(body.value("operator_name").toString(), f->store().activeOperatorDisplayName());
        QTRY_COMPARE(toasts(),
                     (QStringList{"Connected to LAN Host Server!", "Registered with Duka (Cluster Seq #41)"}));
    }

    void aSilentHostTimesOut()
    {
        f->page().show();
        QTcpServer silent; // accepts and never says a word
        // No port is named, so the system picks a free one, and serverPort() tells which.
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        f->a().hostUrl()->setText(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
        clearToastsOn(&f->page());
        f->a().registerButton()->click();
        // Lower bound of the time limit: after 3 s there must be no toast yet, so a limit cut to 2
        // s would fail on the next line.
        QTest::qWait(3000); // still waiting: silence ends the request only after 5 s
        QCOMPARE(toasts(), QStringList());
        // Upper bound: 6 s more, so the failure has to show within about 9 s of the click, well
        // clear of the 5 s limit on a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(!toasts().isEmpty(), 6000);
        // "Operation canceled" is Qt's text for a request that was aborted, which is how the time
        // limit ends it.
        QCOMPARE(toasts(), (QStringList{"Host Registration Failed", "Operation canceled"}));
        QVERIFY(newestToastIsWarningOn(&f->page()));
    }

    void anEmptyUrlIsStandalone()
    {
        // Stored before show(), so the desk begins as a client of a host. Nothing is sent to that
        // address, as the field is emptied before the click.
        QVERIFY(f->store().setSecret(QStringLiteral("lan_client_host_url"), QStringLiteral("http://127.0.0.1:9")));
        f->page().show();
        QCOMPARE(f->a().hostUrl()->text(), QStringLiteral("http://127.0.0.1:9"));
        // Blanks count as empty. The stored host is then cleared and no registration is attempted.
        f->a().hostUrl()->setText(QStringLiteral("   "));
        clearToastsOn(&f->page());
        f->a().registerButton()->click();
        QCOMPARE(EdgeEcosystemStore::clientHostUrl(&f->store()), QString());
        // Compared right after the click: with no request there is no answer to wait for. Going
        // standalone is the user's choice, so the toast is no warning.
        QCOMPARE(toasts(), (QStringList{"Standalone Mode", "Disconnected from remote LAN host."}));
        QVERIFY(!newestToastIsWarningOn(&f->page()));
    }

    void aPublicHostIsRefusedByTheGate()
    {
        f->page().show();
        f->a().hostUrl()->setText(QStringLiteral("http://8.8.8.8:8945"));
        clearToastsOn(&f->page());
        f->a().registerButton()->click();
        // Read without waiting, so the refusal is made before a connection is tried and no packet
        // needs to leave the machine.
        QCOMPARE(toasts().value(0), QStringLiteral("Host Registration Failed"));
        // The toast has to give the reason, so this failure can be told apart from a host that did
        // not answer.
        QVERIFY(toasts().value(1).contains(QStringLiteral("loopback-only")));
    }
};

ZUVENIKA_TEST_MAIN(TstDevicesNetwork)
#include "tst_devicesnetwork.moc"
