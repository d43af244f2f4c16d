// The sync cycle against a stand-in cloud: the states a cycle leaves behind, sessions that never
// reach the cloud, the handshake's body and answers, single-flight push and pull, starting afresh
// only when it is safe, a refused session, and where the token goes.
#include "TestRegistry.h"
#include "RawSqlite.h"
#include "RecordBuilders.h"
#include "RefusingPort.h"
#include "SyncFixture.h"
#include "TestCertificate.h"

#include "store/items/InventoryItem.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QUrlQuery>

using namespace zuvenika;
using namespace zuvenika::test;

Q_DECLARE_METATYPE(zuvenika::test::StandInCloud::Answer)

namespace {

using State = SyncEngine::State;
using Answer = StandInCloud::Answer;

const QRegularExpression kSyncedAt(QStringLiteral("^Synced \\d\\d:\\d\\d$"));

// The paths the engine asked for, the heartbeat left out (it has its own debounce).
QStringList chainPaths(const StandInCloud& cloud)
{
    QStringList out;
    for (const QString& p : cloud.paths())
        if (p != StandInCloud::kHeartbeat)
            out << p;
    return out;
}

} // namespace

class TstSyncCycle : public QObject
{
    Q_OBJECT

    std::unique_ptr<SyncFixture> f;
    TestCertificate certificate;

    // An item with a change waiting to be sent.
    void queueOneChange(const QString& id = QStringLiteral("item-1"))
    {
        QVERIFY(f->store().upsertInventoryItem(makeItem(SyncFixture::kTenant, id, "Unga 2kg", 5, 180), true));
    }

private slots:
    void initTestCase()
    {
        QString error;
        certificate = TestCertificate::makeForLoopback(&error);
        QVERIFY2(!certificate.isNull(), qPrintable(error));
    }
    void init()
    {
        f = std::make_unique<SyncFixture>();
        QVERIFY(f->open());
    }
    void cleanup() { f.reset(); }

    void fullCycleEndsSynced()
    {
        queueOneChange();
        f->engine->synchronizeNow();
        QVERIFY(f->waitForEnd());
        QCOMPARE(f->reported.size(), 2);
        QCOMPARE(f->reported[0].state, State::Syncing);
        QCOMPARE(f->reported[0].message, QStringLiteral("Syncing..."));
        QCOMPARE(f->reported[0].pending, 1);
        QCOMPARE(f->reported[1].state, State::Synced);
        QVERIFY2(kSyncedAt.match(f->reported[1].message).hasMatch(), qPrintable(f->reported[1].message));
        QCOMPARE(f->reported[1].pending, 0);
        QCOMPARE(chainPaths(f->cloud), (QStringList{StandInCloud::kHandshake, StandInCloud::kPush, StandInCloud::kPull,
                                                    StandInCloud::kFx}));
        QCOMPARE(f->engine->lastSyncIso(), QStringLiteral("2026-03-01T09:30:00Z"));
        QCOMPARE(f->engine->state(), State::Synced);
    }

    void chainOutcomes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("message"); // "Synced": the time follows
        QTest::addColumn<int>("pending");
        QTest::addColumn<QStringList>("asked");
        const QStringList all{StandInCloud::kHandshake, StandInCloud::kPush, StandInCloud::kPull, StandInCloud::kFx};
        QTest::newRow("push fails") << StandInCloud::kPush << Answer::Fail << State::Paused << "Sync incomplete" << 1
                                    << all;
        QTest::newRow("push leaves the change unconfirmed")
            << "ignore" << Answer::Normal << State::Paused << "Sync incomplete" << 1 << all;
        QTest::newRow("pull fails") << StandInCloud::kPull << Answer::Fail << State::Paused << "Sync paused" << 0
                                    << all.mid(0, 3);
        QTest::newRow("pull never answers") << StandInCloud::kPull << Answer::Silent << State::Paused << "Sync paused"
                                            << 0 << all.mid(0, 3);
        QTest::newRow("exchange rates fail alone") << StandInCloud::kFx << Answer::Fail << State::Synced << "Synced" << 0
                                                   << all;
        QTest::newRow("handshake fails") << StandInCloud::kHandshake << Answer::Fail << State::Offline
                                         << "Working offline" << 1 << all.mid(0, 1);
        QTest::newRow("handshake never answers") << StandInCloud::kHandshake << Answer::Silent << State::Offline
                                                 << "Working offline" << 1 << all.mid(0, 1);
    }
    void chainOutcomes()
    {
        QFETCH(QString, path);
        QFETCH(Answer, answer);
        QFETCH(QString, message);
        queueOneChange();
        if (path == "ignore")
            f->cloud.ignored.insert("item-1");
        else
            f->cloud.setAnswer(path, answer);
        f->engine->synchronizeNow();
        QVERIFY(f->waitForEnd());
        const SyncFixture::Reported end = f->endState();
        QTEST(end.state, "state");
        if (message == "Synced")
            QVERIFY2(kSyncedAt.match(end.message).hasMatch(), qPrintable(end.message));
        else
            QCOMPARE(end.message, message);
        QTEST(end.pending, "pending");
        QTEST(chainPaths(f->cloud), "asked");
        QCOMPARE(f->reported.size(), 2); // "Syncing..." and the end, nothing after
    }

    void nobodyAnswersAtTheAddress()
    {
        RefusingPort closed; // the connection is refused
        const quint16 port = closed.port();
        QVERIFY(port != 0);
        f->api->setBaseUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
        f->engine->synchronizeNow();
        QVERIFY(f->waitForEnd());
        QCOMPARE(f->endState().state, State::Offline);
        QCOMPARE(f->endState().message, QStringLiteral("Working offline"));
        // The next attempt, as the periodic timer makes it, is a cycle of its own.
        f->engine->synchronizeNow();
        QVERIFY(f->waitForEnd(2));
        QCOMPARE(f->reported.size(), 4);
    }

    // Signed out, demo and staff sessions send nothing at all, the heartbeat included; each
    // cycle says so with the waiting changes. (The owner's offline session: below.)
    void sessionsThatStayLocal_data()
    {
        QTest::addColumn<QString>("token");
        QTest::newRow("signed out") << "";
        QTest::newRow("demo") << "offline-demo-session-41b2";
        QTest::newRow("staff at the till") << "staff-local-session-41b2";
    }
    void sessionsThatStayLocal()
    {
        QFETCH(QString, token);
        QVERIFY(f->store().setAuthToken(token));
        // The debounce's length is not what this shows: a short one fires within the test.
        f->engine->heartbeatDebounceTimer()->setInterval(50);
        queueOneChange(); // also a data change: the heartbeat's debounce runs
        f->engine->startPeriodicSync();
        f->engine->pushOutboxFast();
        f->engine->pushMonitorHeartbeat();
        QTRY_VERIFY_WITH_TIMEOUT(!f->engine->heartbeatDebounceTimer()->isActive(), 5000); // it has fired
        QTest::qWait(300); // time for anything it sent to reach the stand-in
        QCOMPARE(f->cloud.count(QString()), 0);
        QCOMPARE(f->reported.size(), 1);
        QCOMPARE(f->reported[0].state, State::Offline);
        QCOMPARE(f->reported[0].message, QStringLiteral("Working offline"));
        QCOMPARE(f->reported[0].pending, 1);
        f->engine->stopPeriodicSync();
    }

    // An owner who signed in offline is not left offline for good: each cycle counts what waits for
    // a cloud sign-in, and once the cloud answers (asked without any token) the sign-in is offered,
    // by the timer once and by Sync Now every time. Nothing of the session goes out.
    void ownerSignedInOfflineIsOfferedTheCloud()
    {
        QVERIFY(f->store().setAuthToken("local-owner-session-41b2"));
        queueOneChange();
        QSignalSpy offered(f->engine.get(), &SyncEngine::cloudSignInOffered);
        f->engine->startPeriodicSync();
        QVERIFY(offered.wait(5000));
        QCOMPARE(f->reported.last().state, State::Offline);
        QCOMPARE(f->reported.last().message, QStringLiteral("1 change waits for a cloud sign-in"));
        QVERIFY(f->engine->waitingForCloudSignIn());
        queueOneChange("item-2");
        f->engine->pushOutboxFast(); // after a sale: the count stays true, nothing is sent
        QCOMPARE(f->reported.last().message, QStringLiteral("2 changes wait for a cloud sign-in"));

        f->engine->periodicTimer()->start(60); // several ticks: the timer offers it only once
        QTest::qWait(400);
        f->engine->periodicTimer()->stop();
        QTest::qWait(150);
        QCOMPARE(offered.count(), 1);
        f->engine->synchronizeNow(); // asked for: offered again
        QVERIFY(offered.wait(5000));
        f->engine->stopPeriodicSync();

        QVERIFY(f->cloud.count(QString()) >= 2);
        QCOMPARE(f->cloud.count(StandInCloud::kHandshake), f->cloud.count(QString()));
        for (const LoopbackHttpServer::Request& r : f->cloud.server().requests()) {
            QCOMPARE(r.method, QByteArray("GET"));
            QVERIFY(!r.hasHeader("Authorization"));
            QVERIFY(r.body.isEmpty());
        }
        QCOMPARE(f->store().pendingOutboxCount(SyncFixture::kTenant), 2);
    }

    void ownerSignedInOfflineIsNotOfferedAnUnreachableCloud()
    {
        QVERIFY(f->store().setAuthToken("local-owner-session-41b2"));
        RefusingPort probe; // a port where nothing listens
        const quint16 dead = probe.port();
        QVERIFY(dead != 0);
        QVERIFY(f->store().setSecret("api_base_url", QStringLiteral("http://127.0.0.1:%1").arg(dead)));
        QSignalSpy offered(f->engine.get(), &SyncEngine::cloudSignInOffered);
        f->engine->synchronizeNow();
        QTest::qWait(300); // a refused loopback connection fails at once; no offer follows it
        QCOMPARE(offered.count(), 0);
        QCOMPARE(f->reported.last().message, QStringLiteral("Signed in offline: sign in to the cloud to sync"));
    }

    void businessWithoutIdIsReady()
    {
        QVERIFY(f->store().saveTenantConfig(TenantConfig()));
        f->engine->synchronizeNow();
        QCOMPARE(f->reported.size(), 1);
        QCOMPARE(f->reported[0].state, State::Ready);
        QCOMPARE(f->reported[0].message, QStringLiteral("Ready"));
        QVERIFY(f->cloud.waitFor(StandInCloud::kHeartbeat, 1));
        QTest::qWait(100);
        QCOMPARE(chainPaths(f->cloud), QStringList());
    }

    void handshakeBodyAndAnswer_data()
    {
        QTest::addColumn<QString>("epoch");
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("businessAfter"); // the tenant configuration's name afterwards
        const QJsonObject server{{"tenant", QJsonObject{{"id", "t-sync"}, {"name", "Duka la Wingu"}}}};
        QTest::newRow("plain") << "" << QJsonObject() << QJsonObject() << "Duka la Sync";
        QTest::newRow("demo epoch") << "2026-02-01T00:00:00Z" << QJsonObject()
                                    << QJsonObject{{"demo_epoch_timestamp", "2026-02-01T00:00:00Z"}} << "Duka la Sync";
        QTest::newRow("configuration from the cloud") << "" << QJsonObject{{"handshake", server}} << QJsonObject()
                                                      << "Duka la Wingu";
        QTest::newRow("configuration not an object") << "" << QJsonObject{{"handshake", "Duka la Wingu"}}
                                                     << QJsonObject() << "Duka la Sync";
    }
    void handshakeBodyAndAnswer()
    {
        QFETCH(QString, epoch);
        QFETCH(QJsonObject, reply);
        QFETCH(QJsonObject, body);
        TenantConfig config = f->store().tenantConfig();
        config.demo_epoch_timestamp = epoch;
        QVERIFY(f->store().saveTenantConfig(config));
        const QString before = f->store().getSecret("tenant_config");
        f->cloud.handshakeReply = reply;
        f->engine->synchronizeNow();
        QVERIFY(f->waitForEnd());
        const LoopbackHttpServer::Request* sent = f->cloud.server().lastRequest(StandInCloud::kHandshake);
        QVERIFY(sent);
        QCOMPARE(sent->body, QJsonDocument(body).toJson(QJsonDocument::Compact));
        QTEST(f->store().tenantConfig().name, "businessAfter");
        if (reply.value("handshake").isObject())
            QCOMPARE(f->store().getSecret("tenant_config"),
                     QString::fromUtf8(QJsonDocument(reply.value("handshake").toObject()).toJson(QJsonDocument::Compact)));
        else
            QCOMPARE(f->store().getSecret("tenant_config"), before);
    }

    // A push or pull asked for while the chain runs starts nothing new; the chain runs once more
    // when it ends, however often it was asked for.
    void pushAndPullAreSingleFlight_data()
    {
        QTest::addColumn<QString>("held"); // the step the stand-in holds up
        QTest::newRow("push running") << StandInCloud::kPush;
        QTest::newRow("pull running") << StandInCloud::kPull;
    }
    void pushAndPullAreSingleFlight()
    {
        QFETCH(QString, held);
        queueOneChange();
        f->cloud.setAnswer(held, Answer::Silent);
        f->engine->pushOutboxFast();
        QVERIFY(f->cloud.waitFor(held, 1));
        f->engine->pushOutboxFast();
        f->engine->runPushStep(SyncFixture::kTenant);
        f->engine->runPullStep(SyncFixture::kTenant);
        QTest::qWait(200);
        QCOMPARE(f->cloud.count(StandInCloud::kPush), 1);
        QCOMPARE(f->cloud.count(StandInCloud::kPull), held == StandInCloud::kPull ? 1 : 0);
        f->cloud.setAnswer(held, Answer::Normal);
        // The held request times out, its chain ends, and the one rerun follows.
        QVERIFY(f->waitForEnd());
        QVERIFY(QTest::qWaitFor([&] { return f->reported.size() >= 2; }, 8000));
        QTest::qWait(300);
        QCOMPARE(f->reported.size(), 2);
        QCOMPARE(f->reported[0].message, QString(held == StandInCloud::kPush ? "Sync incomplete" : "Sync paused"));
        QVERIFY2(kSyncedAt.match(f->reported[1].message).hasMatch(), qPrintable(f->reported[1].message));
        QCOMPARE(f->reported[1].pending, 0);
        // The rerun pushes only what still waits: after a held push the change, after a held pull nothing.
        QCOMPARE(f->cloud.count(StandInCloud::kPush), held == StandInCloud::kPush ? 2 : 1);
        QCOMPARE(f->cloud.count(StandInCloud::kPull), 2);
        QCOMPARE(f->cloud.count(StandInCloud::kFx), held == StandInCloud::kPush ? 2 : 1);
    }

    // "Start afresh" deletes the business's records on this computer: obeyed only over https,
    // once nothing waits to be sent, and after a snapshot; the next pull then asks for everything.
    void startingAfresh_data()
    {
        QTest::addColumn<bool>("https");
        QTest::addColumn<bool>("pendingChange");
        QTest::addColumn<bool>("cloudConfirms");
        QTest::addColumn<bool>("flushed");
        QTest::newRow("plain http") << false << false << true << false;
        QTest::newRow("https, a change the cloud leaves unconfirmed") << true << true << false << false;
        QTest::newRow("https, a change the push delivers first") << true << true << true << true;
        QTest::newRow("https, nothing waiting") << true << false << true << true;
    }
    void startingAfresh()
    {
        QFETCH(bool, https);
        QFETCH(bool, pendingChange);
        QFETCH(bool, cloudConfirms);
        QFETCH(bool, flushed);
        std::unique_ptr<TrustOnlyCertificate> trust;
        if (https) {
            f = std::make_unique<SyncFixture>();
            QVERIFY(f->open(&certificate));
            trust = std::make_unique<TrustOnlyCertificate>(certificate.certificate());
            QVERIFY(f->cloud.baseUrl().startsWith("https://127.0.0.1:"));
        }
        QVERIFY(f->store().upsertInventoryItem(makeItem(SyncFixture::kTenant, "kept-1", "Sukari 1kg", 9, 150),
                                               pendingChange));
        if (!cloudConfirms)
            f->cloud.ignored.insert("kept-1");
        QVERIFY(f->store().setSecret("last_sync_at:t-sync", "2026-02-27T08:00:00Z"));
        f->cloud.handshakeReply = QJsonObject{{"flush_local", true}};
        f->engine->synchronizeNow();
        QVERIFY(f->waitForEnd());
        QVERIFY2(f->endState().state != State::Offline, "the cloud was reached");

        InventoryItem item;
        QCOMPARE(!f->store().findInventoryItem(SyncFixture::kTenant, "kept-1", &item), flushed);
        const LoopbackHttpServer::Request* pull = f->cloud.server().lastRequest(StandInCloud::kPull);
        QVERIFY(pull);
        if (flushed) {
            // Taken before the deletion, the snapshot still holds the record.
            RawSqlite snapshot(f->files().snapshotPath(1), true);
            QCOMPARE(snapshot.scalar("SELECT COUNT(*) FROM inventory_items WHERE id = 'kept-1'").toInt(), 1);
            QCOMPARE(pull->query, QString());
        } else {
            QCOMPARE(QUrlQuery(pull->query).queryItemValue("last_synced_at"), QStringLiteral("2026-02-27T08:00:00Z"));
        }
    }

    // The cloud refusing the session asks once for a new sign-in; until then nothing more is sent.
    void refusedSessionAsksForSignIn_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("handshake") << StandInCloud::kHandshake;
        QTest::newRow("push") << StandInCloud::kPush;
        QTest::newRow("pull") << StandInCloud::kPull;
        QTest::newRow("heartbeat") << StandInCloud::kHeartbeat;
    }
    void refusedSessionAsksForSignIn()
    {
        QFETCH(QString, path);
        queueOneChange();
        f->cloud.setAnswer(path, Answer::Unauthorized);
        QSignalSpy signIn(f->engine.get(), &SyncEngine::signInRequired);
        if (path == StandInCloud::kHeartbeat)
            f->engine->pushMonitorHeartbeat();
        else
            f->engine->synchronizeNow();
        QVERIFY(signIn.wait(8000) || signIn.count() == 1);
        QTest::qWait(200);
        QCOMPARE(signIn.count(), 1);
        const int sent = f->cloud.count(QString());

        f->engine->synchronizeNow();
        f->engine->pushOutboxFast();
        f->engine->pushMonitorHeartbeat();
        QTest::qWait(300);
        QCOMPARE(f->cloud.count(QString()), sent);
        QCOMPARE(f->reported.last().state, State::Offline);
        QCOMPARE(signIn.count(), 1);

        // A new sign-in brings the cloud back.
        f->cloud.setAnswer(path, Answer::Normal);
        QVERIFY(f->cloud.signIn(f->store(), "cloud-session-renewed-93"));
        const int before = f->reported.size();
        f->engine->synchronizeNow();
        QVERIFY(f->waitForEnd(before));
        QVERIFY2(kSyncedAt.match(f->endState(before).message).hasMatch(), qPrintable(f->endState(before).message));
    }

    // The token goes only in the Authorization header of requests to the cloud's own address;
    // neither the token nor the pairing key appear in a query, a body or a state text.
    void tokenStaysWithTheCloud()
    {
        queueOneChange();
        f->engine->synchronizeNow();
        QVERIFY(f->waitForEnd());
        QVERIFY(f->cloud.waitFor(StandInCloud::kHeartbeat, 1));
        const QString key = f->store().monitorPairingToken();
        for (const LoopbackHttpServer::Request& r : f->cloud.server().requests()) {
            QCOMPARE(r.header("authorization"), QByteArray("Bearer ") + StandInCloud::kToken.toUtf8());
            QVERIFY(!r.query.contains(StandInCloud::kToken) && !r.body.contains(StandInCloud::kToken.toUtf8()));
            QVERIFY(!r.query.contains(key) && !r.body.contains(key.toUtf8()));
        }
        for (const QString& m : f->messages())
            QVERIFY(!m.contains(StandInCloud::kToken) && !m.contains(key));
    }

    void addressesOutsideThisComputerAreRefused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("plain http elsewhere") << "http://cloud.example.test/zuvenika/api";
        QTest::newRow("https elsewhere") << "https://cloud.example.test/zuvenika/api";
    }
    void addressesOutsideThisComputerAreRefused()
    {
        QFETCH(QString, address);
        f->api->setBaseUrl(address);
        f->engine->synchronizeNow();
        QVERIFY(f->waitForEnd());
        QCOMPARE(f->endState().state, State::Offline);
        QCOMPARE(f->cloud.count(QString()), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSyncCycle)
#include "tst_synccycle.moc"
