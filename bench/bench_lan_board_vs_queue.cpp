// The workshop board's poll against the queue display's, both through the LAN server on loopback:
// GET /api/lan/board with 10,000 job cards and 10,000 car-wash tickets stored, against GET
// /api/lan/queue with an empty queue. The board takes 18 of each from the families' cached lists,
// so its poll must cost no more than a few queue polls however long the lists grow.
#include "TempStore.h"

#include "services/lan/LanSyncServer.h"
#include "store/VaultDatabase.h"
#include "store/families/counter/ServiceJobCard.h"
#include "store/families/industry/hospitality/CarWashBayQueueTicket.h"
#include "store/settings/TenantConfig.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zuvenika;

namespace {

constexpr int kStored = 10000;
constexpr int kLanBoardVsQueueRounds = 5;
constexpr int kRequestsPerRound = 200;

// One GET on a new connection, served by this thread's event loop while it waits; the
// microseconds from connect to close, or -1 when the reply is not a 200.
double timedGet(quint16 port, const QByteArray& request, QByteArray* replyOut = nullptr)
{
    QElapsedTimer t;
    t.start();
    QTcpSocket s;
    QByteArray reply;
    QEventLoop loop;
    QObject::connect(&s, &QTcpSocket::connected, &s, [&] { s.write(request); });
    QObject::connect(&s, &QTcpSocket::readyRead, &s, [&] { reply += s.readAll(); });
    QObject::connect(&s, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(&s, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    s.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    loop.exec();
    reply += s.readAll();
    const double us = double(t.nsecsElapsed()) / 1000.0;
    if (!reply.startsWith("HTTP/1.1 200 "))
        return -1;
    if (replyOut)
        *replyOut = reply;
    return us;
}

// The mean microseconds of one request over a round, or -1 when any failed.
double round(quint16 port, const QByteArray& request)
{
    double total = 0;
    for (int i = 0; i < kRequestsPerRound; ++i) {
        const double us = timedGet(port, request);
        if (us < 0)
            return -1;
        total += us;
    }
    return total / kRequestsPerRound;
}

double medianLanBoardVsQueue(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool storeLists(VaultDatabase& db)
{
    const QString tenant = db.currentTenantId();
    QJsonArray cards;
    QJsonArray tickets;
    for (int i = kStored; i >= 1; --i) {
        ServiceJobCard c;
        c.job_number = QStringLiteral("JOB-%1").arg(i, 5, 10, QLatin1Char('0'));
        c.customer_name = QStringLiteral("Customer %1").arg(i);
        c.asset_description = QStringLiteral("Toyota Probox");
        c.serial_or_plate = QStringLiteral("KDA %1A").arg(i % 1000, 3, 10, QLatin1Char('0'));
        c.technician_name = QStringLiteral("Otieno");
        c.status = i % 5 == 0 ? QStringLiteral("collected") : QStringLiteral("in_progress");
        cards.append(serviceJobCardToJson(c));
        CarWashBayQueueTicket w;
        w.ticket_number = QStringLiteral("CAR-WSH-%1").arg(i, 5, 10, QLatin1Char('0'));
        w.vehicle_plate_number = QStringLiteral("KCB %1Z").arg(i % 1000, 3, 10, QLatin1Char('0'));
        w.washer_staff_name = QStringLiteral("Juma");
        w.package_price = 800;
        w.status = i % 3 == 0 ? QStringLiteral("completed") : QStringLiteral("in_bay");
        tickets.append(carWashBayQueueTicketToJson(w));
    }
    return db.setSecret(QStringLiteral("service_job_cards_") + tenant,
                        QString::fromUtf8(QJsonDocument(cards).toJson(QJsonDocument::Compact)))
        && db.setSecret(QStringLiteral("car_wash_bay_tickets_") + tenant,
                        QString::fromUtf8(QJsonDocument(tickets).toJson(QJsonDocument::Compact)));
}

QByteArray getRequest(const char* path, const QString& key)
{
    return QByteArray("GET ") + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Monitor-Key: " + key.toUtf8() + "\r\n\r\n";
}

} // namespace

int zuvenika_bench_lan_board_vs_queue_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    test::TempStore t;
    QString error;
    TenantConfig config;
    config.id = QStringLiteral("bench-tenant");
    config.name = QStringLiteral("Bench Garage");
    if (!t.open(&error) || !t->saveTenantConfig(config) || !storeLists(t.whole())) {
        std::printf("store failed: %s\n", qPrintable(error));
        return 1;
    }
    LanSyncServer server(&t.whole());
    if (!server.start(18965) && !server.start(28965)) {
        std::printf("the LAN server did not start\n");
        return 1;
    }
    const QString key = t->monitorPairingToken();
    const QByteArray board = getRequest("/api/lan/board", key);
    const QByteArray queue = getRequest("/api/lan/queue", key);

    // The first board poll reads the lists into the store's cache; every later one finds them there.
    QByteArray boardReply;
    const double firstBoardUs = timedGet(server.port(), board, &boardReply);
    const QJsonObject snapshot = QJsonDocument::fromJson(boardReply.mid(boardReply.indexOf("\r\n\r\n") + 4)).object();
    const auto jobs = snapshot.value("job_cards").toArray().size();
    const auto wash = snapshot.value("car_wash").toArray().size();
    if (firstBoardUs < 0 || jobs != 18 || wash != 18) {
        std::printf("the board poll failed (%lld job cards, %lld car-wash tickets)\n", qlonglong(jobs),
                    qlonglong(wash));
        return 1;
    }
    std::printf("stored %d job cards and %d car-wash tickets; first board poll %.0f us (the lists read once)\n",
                kStored, kStored, firstBoardUs);
    (void)round(server.port(), queue);

    // Rounds in turn, queue first then board, then the other way round; the median round counts.
    std::vector<double> queueUs;
    std::vector<double> boardUs;
    for (int r = 0; r < kLanBoardVsQueueRounds; ++r) {
        const bool queueFirst = r % 2 == 0;
        const double a = round(server.port(), queueFirst ? queue : board);
        const double b = round(server.port(), queueFirst ? board : queue);
        if (a < 0 || b < 0) {
            std::printf("a request failed in round %d\n", r + 1);
            return 1;
        }
        queueUs.push_back(queueFirst ? a : b);
        boardUs.push_back(queueFirst ? b : a);
    }
    const double q = medianLanBoardVsQueue(queueUs);
    const double b = medianLanBoardVsQueue(boardUs);
    std::printf("GET /api/lan/queue (empty queue): %.1f us a request (median of %d rounds of %d)\n", q, kLanBoardVsQueueRounds,
                kRequestsPerRound);
    std::printf("GET /api/lan/board (10,000 + 10,000 stored): %.1f us a request\n", b);
    std::printf("ratio lan_board_vs_queue = %.2f (target <= 3)\n", b / q);
    return 0;
}
