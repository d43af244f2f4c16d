// The live-monitor heartbeat against a stand-in relay: the proofs derived from the pairing key,
// the body, the debounce after changes, one heartbeat at a time, edits relayed from phones applied
// once each, and what a failed or impossible heartbeat does.
#include "TestRegistry.h"
#include "RecordBuilders.h"
#include "SyncFixture.h"

#include "services/lan/LanSyncServer.h"
#include "store/engine/CryptoVault.h"
#include "store/items/InventoryItem.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Leaves out the "id" key altogether when id is empty, so the engine has only the content left to
// recognise the edit by. adjustment("", 5) therefore carries entity_type, operation and payload
// and nothing else.
QJsonObject adjustment(const QString& id, double delta)
{
    QJsonObject m{{"entity_type", "inventory_adjustment"},
                  {"operation", "upsert"},
                  {"payload", QJsonObject{{"item_id", "maziwa-1"}, {"delta", delta}}}};
    if (!id.isEmpty())
        m.insert("id", id);
    return m;
}

} // namespace

class TstHeartbeat : public QObject
{
    Q_OBJECT

    std::unique_ptr<SyncFixture> f;

    // Reads the row from the store on each call and keeps nothing, so it can be polled inside
    // qWaitFor while a reply is still being applied.
    double milkInStock()
    {
        InventoryItem item;
        f->store().findInventoryItem(SyncFixture::kTenant, "maziwa-1", &item);
        return item.stock_qty;
    }

private slots:
    void init()
    {
        f = std::make_unique<SyncFixture>();
        QVERIFY(f->open());
        // The starting stock of 10 is the base of the sums below, such as 10 + 2 + 3 + 5 = 20.
        QVERIFY(f->store().upsertInventoryItem(makeItem(SyncFixture::kTenant, "maziwa-1", "Maziwa 500ml", 10, 60), false));
        // One turn of the event loop lets a queued notification of this write arrive before the
        // timer is stopped. Arriving later, it would start the debounce again and add a heartbeat
        // to the exact counts the tests check.
        QTest::qWait(0);
        f->engine->heartbeatDebounceTimer()->stop(); // the item's own change
    }
    // Runs the fixture's destructor, which lets go of the engine before the client and the client
    // before the store, since each was built on a pointer to the ones after it.
    void cleanup() { f.reset(); }

    void proofsOfThePairingKey()
    {
        QCOMPARE(qstrlen(LanSyncServer::kPairIdPrefix), size_t(17));
        QCOMPARE(qstrlen(LanSyncServer::kAuthHashPrefix), size_t(17));
        // Both proofs hash the same key, so only the differing prefixes keep the pair id from
        // being the first 24 digits of the auth hash.
        QVERIFY(qstrcmp(LanSyncServer::kPairIdPrefix, LanSyncServer::kAuthHashPrefix) != 0);
        const QString key = QStringLiteral("3f9a1c0e5b7d2468ace13579bdf02468ace13579bdf0246a");
        const QString pairId = LanSyncServer::pairIdForToken(key);
        QCOMPARE(pairId, CryptoVault::sha256Hex(QByteArray(LanSyncServer::kPairIdPrefix) + key.toUtf8()).left(24));
        QCOMPARE(LanSyncServer::authHashForToken(key),
                 CryptoVault::sha256Hex(QByteArray(LanSyncServer::kAuthHashPrefix) + key.toUtf8()));
        QCOMPARE(LanSyncServer::authHashForToken(key).size(), 64);
        // Leading spaces and a trailing newline, as a pasted key may bring, must lead to the same
        // pair.
        QCOMPARE(LanSyncServer::pairIdForToken("  " + key + "\n"), pairId); // the key is trimmed
        QVERIFY(LanSyncServer::authHashForToken(key).toLower() == LanSyncServer::authHashForToken(key));
    }

    void bodyCarriesProofsNotTheKey()
    {
        QSignalSpy relay(f->engine.get(), &SyncEngine::monitorRelayUpdated);
        f->engine->setLanPort(8950);
        f->engine->pushMonitorHeartbeat();
        QVERIFY(relay.wait(5000));
        const LoopbackHttpServer::Request* sent = f->cloud.server().lastRequest(StandInCloud::kHeartbeat);
        QVERIFY(sent);
        const QJsonObject body = sent->json();
        const QString key = f->store().monitorPairingToken();
        // keys() comes back sorted, so the expected list is alphabetical. Comparing the whole list
        // also catches a field added to the body later.
        QCOMPARE(body.keys(), (QStringList{"auth_hash", "device_id", "pair_id", "snapshot"}));
        QCOMPARE(body.value("pair_id").toString(), LanSyncServer::pairIdForToken(key));
        QCOMPARE(body.value("auth_hash").toString(), LanSyncServer::authHashForToken(key));
        QCOMPARE(body.value("device_id").toString(), f->store().deviceId());
        QCOMPARE(body.value("snapshot").toObject().value("companion_url").toString(),
                 LanSyncServer::primaryLanBaseUrl(8950) + QStringLiteral("/companion"));
        // Searches the raw bytes rather than the parsed fields, which covers the nested snapshot
        // as well.
        QVERIFY(!sent->body.contains(key.toUtf8()));
        QCOMPARE(sent->header("authorization"), QByteArray("Bearer ") + StandInCloud::kToken.toUtf8());
        QCOMPARE(relay.count(), 1);
        QCOMPARE(relay[0][0].toBool(), true);
        QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(relay[0][1].toString()).hasMatch());
    }

    // A burst of changes sends one heartbeat, a second after the last change.
    void burstOfChangesSendsOne()
    {
        // Ten changes 40 ms apart take about 400 ms, well inside the one-second debounce. Each one
        // restarts the timer, so it is still running and nothing has been sent when the loop ends.
        for (int i = 0; i < 10; ++i) {
            QVERIFY(f->store().adjustStock(SyncFixture::kTenant, "maziwa-1", 1));
            QTest::qWait(40);
        }
        QCOMPARE(f->engine->heartbeatDebounceTimer()->interval(), SyncEngine::kHeartbeatDebounceMs);
        QVERIFY(f->engine->heartbeatDebounceTimer()->isActive());
        QCOMPARE(f->cloud.count(StandInCloud::kHeartbeat), 0);
        QVERIFY(f->cloud.waitFor(StandInCloud::kHeartbeat, 1, 5000));
        // Longer than the debounce, so a second heartbeat left over from the burst would have gone
        // out by the time of the last count.
        QTest::qWait(1300);
        QCOMPARE(f->cloud.count(StandInCloud::kHeartbeat), 1);
    }

    // One heartbeat at a time: a trigger while one is out is dropped, also the one a cycle sends.
    void oneHeartbeatAtATime()
    {
        // A silent peer keeps both requests open until the client's 1500 ms transfer timeout. That
        // is the window in which the further triggers have to be dropped.
        f->cloud.setAnswer(StandInCloud::kHeartbeat, StandInCloud::Answer::Silent);
        f->cloud.setAnswer(StandInCloud::kHandshake, StandInCloud::Answer::Silent);
        f->engine->synchronizeNow();
        f->engine->synchronizeNow();
        f->engine->pushMonitorHeartbeat();
        f->engine->pushOutboxFast();
        QVERIFY(f->cloud.waitFor(StandInCloud::kHandshake, 1));
        // Long enough for an extra request to arrive, yet far below the 1500 ms timeout, so the
        // first heartbeat is still out when the counts are taken.
        QTest::qWait(300);
        QCOMPARE(f->cloud.count(StandInCloud::kHeartbeat), 1);
        QCOMPARE(f->cloud.count(StandInCloud::kHandshake), 1);
        // Once the silent one has failed, the next trigger goes out.
        QSignalSpy relay(f->engine.get(), &SyncEngine::monitorRelayUpdated);
        QVERIFY(relay.wait(5000));
        QCOMPARE(relay.last().at(0).toBool(), false);
        f->cloud.setAnswer(StandInCloud::kHeartbeat, StandInCloud::Answer::Normal);
        f->engine->pushMonitorHeartbeat();
        QVERIFY(f->cloud.waitFor(StandInCloud::kHeartbeat, 2));
    }

    // Edits the relay hands over are applied once each, by their id (or, without one, their
    // content), however often they come; their own changes do not restart the debounce, and the
    // relay gets the new snapshot a quarter second later.
    void relayedEditsAppliedOnce()
    {
        f->cloud.heartbeatReply =
            QJsonObject{{"pending_mutations", QJsonArray{adjustment("m-1", 2), adjustment("m-2", 3), adjustment("", 5)}}};
        QSignalSpy relay(f->engine.get(), &SyncEngine::monitorRelayUpdated);
        f->engine->pushMonitorHeartbeat();
        QVERIFY(relay.wait(5000));
        QCOMPARE(milkInStock(), 20.0);
        QCOMPARE(f->engine->heartbeatDebounceTimer()->interval(), SyncEngine::kHeartbeatQuickMs);
        // The quick heartbeat brings the same edits again; nothing more is applied, and no
        // further early heartbeat follows.
        QVERIFY(f->cloud.waitFor(StandInCloud::kHeartbeat, 2, 3000));
        // The second reply may already have been handled while the request was awaited. wait()
        // only sees signals still to come, so the count is looked at first.
        QVERIFY(relay.count() >= 2 || relay.wait(3000));
        QCOMPARE(milkInStock(), 20.0);
        // More than twice the quarter-second interval, enough for another early heartbeat to show
        // up if the repeated edits had started one.
        QTest::qWait(600);
        QCOMPARE(f->cloud.count(StandInCloud::kHeartbeat), 2);
        QVERIFY(!f->engine->heartbeatDebounceTimer()->isActive());

        // One new edit among the old ones.
        f->cloud.heartbeatReply = QJsonObject{{"pending_mutations", QJsonArray{adjustment("m-1", 2), adjustment("m-3", -1)}}};
        // m-1 is known by now and m-3 is not, so the stock goes from 20 to 19. Applying m-1 again
        // would give 21.
        f->engine->pushMonitorHeartbeat();
        QVERIFY(f->cloud.waitFor(StandInCloud::kHeartbeat, 3));
        QVERIFY(QTest::qWaitFor([&] { return milkInStock() == 19.0; }, 3000));
        // Leaves time for the quick heartbeat after this edit to bring m-3 back. Applied twice, it
        // would leave 18.
        QTest::qWait(300);
        QCOMPARE(milkInStock(), 19.0);
        // A later change of the shop's own goes out after the shorter debounce now.
        QVERIFY(f->store().adjustStock(SyncFixture::kTenant, "maziwa-1", 1));
        QCOMPARE(f->engine->heartbeatDebounceTimer()->interval(), SyncEngine::kHeartbeatQuickMs);
        QVERIFY(f->engine->heartbeatDebounceTimer()->isActive());
    }

    void relayAnswersWithNothingToApply_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::newRow("empty list") << QJsonObject{{"pending_mutations", QJsonArray()}};
        QTest::newRow("not a list") << QJsonObject{{"pending_mutations", QJsonObject{{"id", "m-1"}}}};
        QTest::newRow("nothing the applier knows")
            << QJsonObject{{"pending_mutations", QJsonArray{QJsonObject{{"id", "m-9"}, {"entity_type", "queue_ticket"}}}}};
    }
    // Without an applied edit the timer must keep its one-second interval. The 500 ms wait is
    // twice the quick interval, so an early heartbeat would be counted.
    void relayAnswersWithNothingToApply()
    {
        QFETCH(QJsonObject, reply);
        f->cloud.heartbeatReply = reply;
        QSignalSpy relay(f->engine.get(), &SyncEngine::monitorRelayUpdated);
        f->engine->pushMonitorHeartbeat();
        QVERIFY(relay.wait(5000));
        QTest::qWait(500);
        QCOMPARE(f->cloud.count(StandInCloud::kHeartbeat), 1); // no early one
        QCOMPARE(f->engine->heartbeatDebounceTimer()->interval(), SyncEngine::kHeartbeatDebounceMs);
        QCOMPARE(milkInStock(), 10.0);
    }

    void failedHeartbeatKeepsTheLastGoodTime()
    {
        QSignalSpy relay(f->engine.get(), &SyncEngine::monitorRelayUpdated);
        f->engine->pushMonitorHeartbeat();
        QVERIFY(relay.wait(5000));
        const QString good = relay[0][1].toString();
        f->cloud.setAnswer(StandInCloud::kHeartbeat, StandInCloud::Answer::Fail);
        f->engine->pushMonitorHeartbeat();
        QVERIFY(relay.wait(5000));
        // The signal's first argument tells of this attempt, the second of the last success. A
        // failure changes the first and repeats the time already reported.
        QCOMPARE(relay[1][0].toBool(), false);
        QCOMPARE(relay[1][1].toString(), good);
    }

    void closedStoreSendsNothing()
    {
        QSignalSpy relay(f->engine.get(), &SyncEngine::monitorRelayUpdated);
        f->store().close();
        f->engine->pushMonitorHeartbeat();
        f->engine->synchronizeNow();
        QTest::qWait(300);
        QCOMPARE(f->cloud.count(QString()), 0);
        QCOMPARE(relay.count(), 0);
    }

    void stoppedSyncStopsTheDebounce()
    {
        f->engine->startPeriodicSync();
        // Arms the debounce, so that the last check has a running timer for stopPeriodicSync() to
        // stop.
        QVERIFY(f->store().adjustStock(SyncFixture::kTenant, "maziwa-1", 1));
        QVERIFY(f->engine->periodicTimer()->isActive());
        QCOMPARE(f->engine->periodicTimer()->interval(), SyncEngine::kPeriodicIntervalMs);
        f->engine->stopPeriodicSync();
        QVERIFY(!f->engine->periodicTimer()->isActive());
        QVERIFY(!f->engine->heartbeatDebounceTimer()->isActive());
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included here,
// after the class.
ZUVENIKA_TEST_GUILESS_MAIN(TstHeartbeat)
#include "tst_heartbeat.moc"
