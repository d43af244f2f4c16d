// A broadcast of 2,000 SMS through the integrations gateway to a loopback stand-in of the SMS
// service, against one of 20 in the same run: the cost per message must not grow with the backlog
// of messages waiting for one of the open requests.
#include "LoopbackHttpServer.h"
#include "TempStore.h"

#include "services/integrations/IntegrationGateway.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonObject>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Sends bursts of SMS through one gateway to an HTTP server in the same process and times each
// burst until its last callback. broadcast() runs one burst and returns its figures in a
// BroadcastRun; the main function configures the gateway, runs an untimed burst, then five small
// ones and a large one. The exit code depends on failed messages and on the open-request limit,
// while the ratio is only printed.
struct BroadcastRun
{
    double ms = 0;
    int ok = 0;
    int failed = 0;
    int maxOpen = 0; // requests the stand-in held whose callback had not come yet
};

BroadcastRun broadcast(IntegrationGateway& gateway, LoopbackHttpServer& server, int n)
{
    BroadcastRun run;
    int done = 0;
    int received = 0;
    QEventLoop loop;
    const auto conn = QObject::connect(&server, &LoopbackHttpServer::requestReceived, [&]() {
        ++received;
        // Requests that have arrived less callbacks that have come: 12 received and 4 done means 8
        // are open. The peak is kept, since the count falls again as replies come in.
        run.maxOpen = std::max(run.maxOpen, received - done);
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(600000);

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < n; ++i) {
        // Each message has its own recipient: 0710000000 for i = 0, 0710000001 for i = 1.
        gateway.sendSms(QStringLiteral("07%1").arg(10000000 + i), QStringLiteral("Weekend offer: 10% off at Duka."),
                        [&](bool ok, const QString&, const QString&) {
                            ++(ok ? run.ok : run.failed);
                            if (++done == n)
                                loop.quit();
                        });
    }
    // Callbacks that came during the sending loop have already called quit(), which does nothing
    // before exec(); entering the loop with all n done would wait for the guard's ten minutes.
    if (done < n)
        loop.exec();
    run.ms = double(timer.nsecsElapsed()) / 1e6;
    // The server outlives this call, but the lambda holds references to its locals, so a later
    // burst must not reach it.
    QObject::disconnect(conn);
    server.clearRequests();
    return run;
}

} // namespace

int zuvenika_bench_sms_broadcast_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TempStore store;
    if (!store.open()) {
        std::printf("store did not open\n");
        return 1;
    }
    LoopbackHttpServer server;
    if (!server.listen())
        return 1;
    server.setReply(QStringLiteral("/smsapi/v2/sendtext"),
                    LoopbackHttpServer::Reply::json(200, QJsonObject{{QStringLiteral("messageId"), QStringLiteral("m-1")}}));
    store->setSecret(QStringLiteral("mspace_sms_base_url"), server.baseUrl());
    IntegrationGateway gateway(&store.store(), nullptr);
    MSpaceSmsConfig sms;
    sms.username = QStringLiteral("duka_user");
    sms.senderId = QStringLiteral("DUKA");
    sms.apiKey = QStringLiteral("bench-key");
    gateway.saveMSpaceConfig(sms);

    const int small = 20;
    const int large = 2000;
    broadcast(gateway, server, small); // warm-up: first connections, first store reads

    std::vector<double> baselines;
    int maxOpen = 0;
    int failed = 0;
    for (int i = 0; i < 5; ++i) {
        const BroadcastRun r = broadcast(gateway, server, small);
        baselines.push_back(r.ms);
        maxOpen = std::max(maxOpen, r.maxOpen);
        failed += r.failed;
    }
    std::sort(baselines.begin(), baselines.end());
    // The middle of the five sorted times is index 2, so one slow burst does not shift the
    // baseline.
    const double baseline = baselines[baselines.size() / 2];
    const BroadcastRun big = broadcast(gateway, server, large);
    maxOpen = std::max(maxOpen, big.maxOpen);
    failed += big.failed;

    std::printf("%d SMS: %.1f ms (median of 5); %d SMS: %.1f ms (%.3f ms per message, %d sent, %d failed)\n", small,
                baseline, large, big.ms, big.ms / large, big.ok, big.failed);
    std::printf("most requests open at once: %d (limit %d)\n", maxOpen, IntegrationGateway::kMaxMessagesInFlight);
    const bool sound = failed == 0 && maxOpen <= IntegrationGateway::kMaxMessagesInFlight;
    if (!sound)
        std::printf("FAILED: %d messages failed or the open-request limit was exceeded\n", failed);
    // The large burst has 100 times the messages, so a constant cost per message gives about 100;
    // 150 leaves room for half as much again.
    std::printf("ratio sms_broadcast = %.2f (target <= 150)\n", big.ms / baseline);
    return sound ? 0 : 1;
}
