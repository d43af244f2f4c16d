// The LAN server under a phone-and-display load on loopback: 16 clients keep 16 requests in
// flight, one request per connection, each a GET of the queue with the pairing key. Against a bare
// responder in the same run (reads to the blank line, answers a fixed reply of the same size,
// closes), both served on this thread's event loop, the server's own work (the head parse, the key
// read from the store and compared, the queue read and its JSON) must cost at most a few bare
// round trips.
#include "TempStore.h"

#include "services/edge/EdgeEcosystemStore.h"
#include "services/lan/LanSyncServer.h"
#include "store/VaultDatabase.h"
#include "store/settings/TenantConfig.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace zuvenika;

namespace {

constexpr int kClients = 16;
constexpr int kWarmUpMs = 1000;
constexpr int kMeasureMs = 5000;

struct LoadResult
{
    double requestsPerSecond = 0;
    double p50Ms = 0;
    double p99Ms = 0;
    long errors = 0;
};

// One request on a new blocking connection; the milliseconds from connect to close, or -1.
double oneRequest(quint16 port, const QByteArray& request, QByteArray* replyOut)
{
    QElapsedTimer t;
    t.start();
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        ::close(fd);
        return -1;
    }
    qsizetype sent = 0;
    while (sent < request.size()) {
        const ssize_t n = ::send(fd, request.constData() + sent, size_t(request.size() - sent), 0);
        if (n <= 0) {
            ::close(fd);
            return -1;
        }
        sent += n;
    }
    QByteArray reply;
    char buf[8192];
    for (;;) {
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        reply.append(buf, n);
    }
    ::close(fd);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (!reply.startsWith("HTTP/1.1 200 "))
        return -1;
    if (replyOut)
        *replyOut = reply;
    return ms;
}

// Runs `work` on a thread of its own while this thread's event loop goes on serving.
template <typename Work>
void waitServing(Work&& work)
{
    std::atomic<bool> done{false};
    std::thread worker([&] {
        work();
        done = true;
    });
    while (!done.load())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    worker.join();
}

// Runs the load on client threads while this thread's event loop serves the port.
LoadResult runLoad(quint16 port, const QByteArray& request)
{
    std::atomic<bool> stop{false};
    std::atomic<bool> measuring{false};
    std::atomic<long> errors{0};
    std::vector<std::vector<double>> times(kClients);
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            while (!stop.load()) {
                const bool counted = measuring.load();
                const double ms = oneRequest(port, request, nullptr);
                if (!counted || stop.load())
                    continue;
                if (ms < 0)
                    ++errors;
                else
                    times[c].push_back(ms);
            }
        });
    }
    QEventLoop loop;
    QTimer::singleShot(kWarmUpMs, &loop, [&] { measuring = true; });
    QTimer::singleShot(kWarmUpMs + kMeasureMs, &loop, [&] {
        measuring = false;
        stop = true;
        loop.quit();
    });
    loop.exec();
    // The clients finish their last request while this thread still serves it.
    waitServing([&] {
        for (auto& t : clients)
            t.join();
    });
    std::vector<double> all;
    for (auto& v : times)
        all.insert(all.end(), v.begin(), v.end());
    std::sort(all.begin(), all.end());
    LoadResult r;
    r.requestsPerSecond = double(all.size()) / (kMeasureMs / 1000.0);
    r.p50Ms = all.empty() ? 0 : all[all.size() / 2];
    r.p99Ms = all.empty() ? 0 : all[std::min(all.size() - 1, all.size() * 99 / 100)];
    r.errors = errors.load();
    return r;
}

// Reads to the blank line, answers the fixed reply and closes: the least any server can do.
class BareResponder : public QObject
{
public:
    explicit BareResponder(QByteArray reply)
        : reply(std::move(reply))
    {
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    QByteArray& got = received[s];
                    got += s->readAll();
                    if (!got.contains("\r\n\r\n"))
                        return;
                    received.remove(s);
                    s->write(this->reply);
                    s->flush();
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, [this, s] {
                    received.remove(s);
                    s->deleteLater();
                });
            }
        });
    }
    bool listen() { return server.listen(QHostAddress(QHostAddress::LocalHost), 0); }
    quint16 port() const { return server.serverPort(); }

private:
    QTcpServer server;
    QByteArray reply;
    QHash<QTcpSocket*, QByteArray> received;
};

void print(const char* name, const LoadResult& r)
{
    std::printf("%-14s %9.0f requests/s  p50 %6.3f ms  p99 %6.3f ms  errors %ld\n", name, r.requestsPerSecond,
                r.p50Ms, r.p99Ms, r.errors);
}

} // namespace

int zuvenika_bench_lan_server_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    test::TempStore t;
    QString error;
    TenantConfig config;
    config.id = QStringLiteral("bench-tenant");
    config.name = QStringLiteral("Bench Shop");
    if (!t.open(&error) || !t->saveTenantConfig(config)) {
        std::printf("store failed: %s\n", qPrintable(error));
        return 1;
    }
    const QString key = t->monitorPairingToken();
    for (int i = 0; i < 20; ++i)
        EdgeEcosystemStore::issueQueueTicket(&t.store(), i % 2 ? QStringLiteral("Pharmacy") : QStringLiteral("General"),
                                             QStringLiteral("Customer %1").arg(i));
    LanSyncServer server(&t.store());
    if (!server.start(18945) && !server.start(28945)) {
        std::printf("the LAN server did not start\n");
        return 1;
    }
    const QByteArray request = "GET /api/lan/queue HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Monitor-Key: " + key.toUtf8()
        + "\r\n\r\n";

    // The bare reply is as long as the server's queue reply.
    QByteArray queueReply;
    waitServing([&] { oneRequest(server.port(), request, &queueReply); });
    if (queueReply.isEmpty()) {
        std::printf("the queue request failed\n");
        return 1;
    }
    QByteArray bare = "HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\nConnection: close\r\n"
                      "Content-Length: ";
    const qsizetype headLen = bare.size() + 4 + 4; // four digits, then the blank line
    const qsizetype bodyLen = queueReply.size() - headLen;
    bare += QByteArray::number(bodyLen).rightJustified(4, '0') + "\r\n\r\n";
    bare += "{\"ok\":true,\"pad\":\"" + QByteArray(std::max<qsizetype>(bodyLen - 20, 0), 'x') + "\"}";
    BareResponder responder(bare);
    if (!responder.listen()) {
        std::printf("the bare responder did not start\n");
        return 1;
    }
    std::printf("queue reply %lld bytes, bare reply %lld bytes\n", qlonglong(queueReply.size()), qlonglong(bare.size()));

    // The two store reads of every request, alone.
    QElapsedTimer parts;
    parts.start();
    for (int i = 0; i < 200; ++i)
        (void)t->monitorPairingToken();
    const double keyUs = double(parts.nsecsElapsed()) / 1000.0 / 200;
    parts.restart();
    for (int i = 0; i < 200; ++i)
        (void)EdgeEcosystemStore::queueStateToJson(&t.store());
    const double queueUs = double(parts.nsecsElapsed()) / 1000.0 / 200;
    std::printf("per request: pairing key read %.1f us, queue state %.1f us\n", keyUs, queueUs);

    // Two rounds each, in the order bare, server, server, bare, so neither always goes first; the
    // better round of each counts (the machine is shared), the errors of all of them.
    LoadResult base = runLoad(responder.port(), request);
    LoadResult real = runLoad(server.port(), request);
    const LoadResult real2 = runLoad(server.port(), request);
    const LoadResult base2 = runLoad(responder.port(), request);
    const long baseErrors = base.errors + base2.errors;
    const long realErrors = real.errors + real2.errors;
    if (base2.requestsPerSecond > base.requestsPerSecond)
        base = base2;
    if (real2.requestsPerSecond > real.requestsPerSecond)
        real = real2;
    base.errors = baseErrors;
    real.errors = realErrors;
    print("bare responder", base);
    print("LAN server", real);
    const bool goal = real.requestsPerSecond >= 5000 && real.p99Ms < 5 && real.errors == 0;
    std::printf("goal (server >= 5000 requests/s, p99 < 5 ms, no errors): %s\n", goal ? "met" : "not met");
    if (base.errors || real.errors)
        std::printf("errors seen: bare %ld, server %ld\n", base.errors, real.errors);
    const double ratio = real.requestsPerSecond > 0 ? base.requestsPerSecond / real.requestsPerSecond : 999;
    std::printf("ratio lan_server = %.2f (target <= 3)\n", ratio);
    return 0;
}
