// The devices page's displays and queue tab and network tab, redrawn together, over a shop with
// 2,000 queue tickets, 200 terminals and 64 hosts heard, against one with 20 tickets, 2 terminals
// and 1 host, timed in turn in every round. Both tabs redraw on every LAN change and every
// announcement, so the cost must stay linear in the rows.
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"
#include "DevicesPageTestAccess.h"

#include "core/NetworkGate.h"
#include "services/edge/EdgeEcosystemStore.h"
#include "services/edge/LanTerminalRecord.h"
#include "services/edge/QueueTicketRecord.h"
#include "services/lan/LanClusterBeacon.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUdpSocket>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using zuvenika::bench::BenchData;
using zuvenika::bench::medianOf;
using zuvenika::bench::msOf;

namespace {

// Measures how the redraw of two tabs grows with their rows, using two complete shops kept open
// side by side. Tickets and terminals reach the page as JSON stored under two secrets, while hosts
// arrive as real UDP datagrams that the shop's beacon hears on loopback. Ports come from binding
// to port 0, which lets the system choose; the socket closes on return, leaving the number for the
// beacon to bind. The beacon's endpoints are static, so each shop sets its own before making its
// beacon, and they are cleared only after both are listening.
quint16 freeUdpPort()
{
    QUdpSocket s;
    s.bind(QHostAddress::LocalHost, 0);
    return s.localPort();
}

// Each secret is written whole, as one compact JSON array. Ticket 5 becomes A-006 for Customer 5,
// calling at Counter 5 since 09:05; ticket 0 is waiting, with no name, counter or call time.
void fill(VaultDatabase& db, int tickets, int terminals)
{
    const char* statuses[] = {"waiting", "calling", "serving", "completed"};
    QJsonArray queue;
    for (int i = 0; i < tickets; ++i) {
        QueueTicketRecord t;
        t.id = VaultCore::newUuid();
        t.ticket_number = QStringLiteral("A-%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        t.customer_name = i % 3 ? QStringLiteral("Customer %1").arg(i) : QString();
        t.status = QLatin1String(statuses[i % 4]);
        // The same i % 4 picks the status, so exactly the waiting tickets lack a service point and
        // a call time.
        t.service_point = i % 4 ? QStringLiteral("Counter %1").arg(i % 6) : QString();
        t.called_at = i % 4 ? QStringLiteral("2026-03-10T09:%1:00").arg(i % 60, 2, 10, QLatin1Char('0')) : QString();
        queue.append(queueTicketToJson(t));
    }
    db.setSecret(QStringLiteral("edge_service_queue"),
                 QString::fromUtf8(QJsonDocument(queue).toJson(QJsonDocument::Compact)));
    QJsonArray desks;
    // Positional initialisation: these values must keep the order of the record's fields. Odd
    // desks are approved, even ones revoked.
    for (int i = 0; i < terminals; ++i)
        desks.append(lanTerminalToJson(LanTerminalRecord{
            QStringLiteral("desk-%1").arg(i), QStringLiteral("Desk %1").arg(i), QStringLiteral("Counter %1").arg(i),
            QStringLiteral("Operator"), QStringLiteral("cashier"), QStringLiteral("192.168.1.%1").arg(i % 250),
            i % 2 ? QStringLiteral("approved") : QStringLiteral("revoked"), QString(), i}));
    db.setSecret(QStringLiteral("edge_lan_terminals"),
                 QString::fromUtf8(QJsonDocument(desks).toJson(QJsonDocument::Compact)));
}

// Announcements of `hosts` host servers, sent to the beacon's loopback listener and heard.
bool announce(LanClusterBeacon& beacon, quint16 listenPort, int hosts)
{
    QUdpSocket out;
    for (int i = 0; i < hosts; ++i) {
        const QJsonObject o{{"magic", "ZUVENIKA_SERVER_V1"},
                            {"host_name", QStringLiteral("host-%1").arg(i)},
                            {"company_name", QStringLiteral("Branch %1").arg(i)},
                            {"ip", QStringLiteral("192.168.2.%1").arg(i + 1)},
                            {"port", 8945},
                            {"version", "3.1.0"}};
        // UDP promises no delivery, so success is judged by what the beacon heard and not by this
        // call.
        out.writeDatagram(QJsonDocument(o).toJson(QJsonDocument::Compact), QHostAddress::LocalHost, listenPort);
    }
    QElapsedTimer waited;
    waited.start();
    // The beacon's socket is served by this thread's event loop, so waiting has to pump events; a
    // plain sleep would hear nothing. Five seconds bounds the wait if a datagram is lost.
    while (beacon.discoveredHosts().size() < hosts && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return beacon.discoveredHosts().size() == hosts;
}

// The member order matters: destruction runs in reverse, so the access object and the page go
// before the beacon and the store they hold raw pointers or references to.
struct DevicesQueueNetworkRefreshShop
{
    bench::BenchStore db;
    std::unique_ptr<LanClusterBeacon> beacon;
    std::unique_ptr<DevicesEcosystemPage> page;
    std::unique_ptr<DevicesEcosystemPageTestAccess> access;

    bool open(const QString& name, int tickets, int terminals, int hosts, QString* error)
    {
        db = BenchData::openStoreWith(name, 0, 0, error);
        if (!db
            || !BenchData::signInOwner(*db, db->currentTenantId(), QStringLiteral("Duka la Mama"),
                                       QStringLiteral("Amina Wanjiru")))
            return false;
        fill(*db, tickets, terminals);
        // Kept in a variable because the announcements must be sent to the very port the beacon
        // listens on.
        const quint16 listen = freeUdpPort();
        LanClusterBeacon::setEndpoints(
            LanClusterBeacon::Endpoints{QHostAddress(QHostAddress::LocalHost), freeUdpPort(), listen});
        beacon = std::make_unique<LanClusterBeacon>(db.get(), 8945);
        beacon->startDiscoveryListening();
        page = std::make_unique<DevicesEcosystemPage>(db.get(), nullptr, beacon.get(), nullptr);
        page->resize(1366, 768);
        access = std::make_unique<DevicesEcosystemPageTestAccess>(*page);
        access->build();
        if (!announce(*beacon, listen, hosts)) {
            *error = QStringLiteral("the beacon heard %1 of %2 hosts").arg(beacon->discoveredHosts().size()).arg(hosts);
            return false;
        }
        return true;
    }
    void refresh()
    {
        access->refreshDisplaysQueueTab();
        access->refreshMultiTerminalTab();
        // Objects given to deleteLater wait for an event loop, and none runs between rounds.
        // Sending the deletions here counts their cost in the redraw and keeps old cells from
        // piling up across rounds.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the replaced cells go
    }
};

} // namespace

int zuvenika_bench_devices_queue_network_refresh_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!NetworkGate::loopbackOnly()) {
        std::printf("setup failed: run with ZUVENIKA_LOOPBACK_ONLY=1\n");
        return 1;
    }
    QString error;
    DevicesQueueNetworkRefreshShop small;
    DevicesQueueNetworkRefreshShop large;
    // The second shop is opened only if the first succeeded, so the error text belongs to the one
    // that failed.
    if (!small.open(QStringLiteral("devices-refresh-small"), 20, 2, 1, &error)
        || !large.open(QStringLiteral("devices-refresh-large"), 2000, 200, 64, &error)) {
        std::printf("setup failed: %s\n", qPrintable(error));
        return 1;
    }
    LanClusterBeacon::setEndpoints(std::nullopt);

    std::vector<double> smallMs;
    std::vector<double> largeMs;
    constexpr int kRounds = 9;
    for (int r = 0; r < kRounds; ++r) {
        // Ten redraws are averaged into one sample, as a single small one is short enough for
        // timer noise to show.
        smallMs.push_back(msOf([&] {
                              for (int i = 0; i < 10; ++i)
                                  small.refresh();
                          })
                          / 10);
        largeMs.push_back(msOf([&] { large.refresh(); }));
    }
    const double a = medianOf(smallMs);
    const double b = medianOf(largeMs);
    // The row counts are read from the large shop's tables, showing that the timed redraws really
    // had rows to draw.
    std::printf("both tabs redrawn: %.3f ms with 20 tickets, 2 terminals and 1 host; %.2f ms with 2,000 tickets, "
                "200 terminals and 64 hosts (%d ticket rows, %d terminal rows, %d host rows)\n",
                a, b, large.access->tickets()->rowCount(), large.access->terminals()->rowCount(),
                large.access->hosts()->rowCount());
    // Tickets and terminals grow 100 times and hosts 64 times, so linear cost gives a ratio of
    // about 100 at most. The target leaves room above that, while quadratic cost would head
    // towards 10,000.
    std::printf("ratio devices_queue_network_refresh = %.1f (target <= 150)\n", b / a);
    return 0;
}
