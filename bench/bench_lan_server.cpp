// The LAN server under a phone-and-display load on loopback: 16 clients keep 16 requests in
// flight, one request per connection, each a GET of the queue with the pairing key. Against a bare
// responder in the same run (reads to the blank line, answers a fixed reply of the same size,
// closes), both served on this thread's event loop, the server's own work (the head parse, the key
// read from the store and compared, the queue read and its JSON) must cost at most a few bare
// round trips.
#include "LoopbackHttpLoad.h"
#include "TempStore.h"

#include "services/edge/EdgeEcosystemStore.h"
#include "services/lan/LanSyncServer.h"
#include "store/VaultDatabase.h"
#include "store/settings/TenantConfig.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

using namespace zuvenika;
using namespace zuvenika::bench;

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
        EdgeEcosystemStore::issueQueueTicket(&t.whole(), i % 2 ? QStringLiteral("Pharmacy") : QStringLiteral("General"),
                                             QStringLiteral("Customer %1").arg(i));
    LanSyncServer server(&t.whole());
    if (!server.start(18945) && !server.start(28945)) {
        std::printf("the LAN server did not start\n");
        return 1;
    }
    const QByteArray request = "GET /api/lan/queue HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Monitor-Key: " + key.toUtf8()
        + "\r\n\r\n";

    // The bare reply is as long as the server's queue reply.
    const QByteArray queueReply = servedRequest(server.port(), request);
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
        (void)EdgeEcosystemStore::queueStateToJson(&t.whole());
    const double queueUs = double(parts.nsecsElapsed()) / 1000.0 / 200;
    std::printf("per request: pairing key read %.1f us, queue state %.1f us\n", keyUs, queueUs);

    // Two rounds each, in the order bare, server, server, bare; the better round of each counts.
    LoadResult base;
    LoadResult real;
    runInTurn(responder.port(), server.port(), request, &base, &real);
    printLoad("bare responder", base);
    printLoad("LAN server", real);
    const bool goal = real.requestsPerSecond >= 5000 && real.p99Ms < 5 && real.errors == 0;
    std::printf("goal (server >= 5000 requests/s, p99 < 5 ms, no errors): %s\n", goal ? "met" : "not met");
    if (base.errors || real.errors)
        std::printf("errors seen: bare %ld, server %ld\n", base.errors, real.errors);
    const double ratio = real.requestsPerSecond > 0 ? base.requestsPerSecond / real.requestsPerSecond : 999;
    std::printf("ratio lan_server = %.2f (target <= 3)\n", ratio);
    return 0;
}
