// The outbox push against a stand-in cloud: a committed sale on its way to the cloud, the body of
// a push, which entries an answer confirms, the cloud's own results on documents, entries the
// answers keep leaving unconfirmed, failed pushes and a backlog.
#include "TestRegistry.h"
#include "RecordBuilders.h"
#include "SyncFixture.h"
#include "VaultDatabaseTestAccess.h"

#include "store/documents/FinancialDocument.h"
#include "store/sales/PosCartItem.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using State = SyncEngine::State;

const QRegularExpression kPushSyncedAt(QStringLiteral("^Synced \\d\\d:\\d\\d$"));

QJsonObject jsonOf(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace

class TstSyncPush : public QObject
{
    Q_OBJECT

    std::unique_ptr<SyncFixture> f;

    // A cash sale of two loaves by a named customer with an M-Pesa reference, as the checkout
    // commits it.
    FinancialDocument sellBread()
    {
        FinancialDocument sale;
        [&] {
            const InventoryItem bread = makeItem(SyncFixture::kTenant, "bread-1", "Mkate 400g", 30, 65);
            QVERIFY(f->store().upsertInventoryItem(bread, false));
            PosCartItem line;
            QVERIFY(f->store().findInventoryItem(SyncFixture::kTenant, "bread-1", &line.item));
            line.qty = 2;
            sale.tenant_id = SyncFixture::kTenant;
            sale.payment_method = "M-Pesa";
            sale.customer_name = "Wanjiku Kamau";
            sale.customer_phone = "0712345678";
            sale.metadata = R"({"payment_reference":"QJK3H7Y2LM","cash_tendered":0})";
            QString error;
            QVERIFY2(f->store().completePosSale(sale, {line}, &error), qPrintable(error));
        }();
        return sale;
    }
    QList<SyncOutboxEntry> entriesOf(const QString& entityType)
    {
        QList<SyncOutboxEntry> out;
        for (const SyncOutboxEntry& e : f->store().getOutboxEntries(SyncFixture::kTenant, false))
            if (e.entity_type == entityType)
                out << e;
        return out;
    }
    void queue(int n, const QString& prefix, const QString& operation = "upsert")
    {
        QVERIFY(VaultDatabaseTestAccess::writeTransaction(f->store(), [&] {
            for (int i = 0; i < n; ++i)
                if (!f->store().enqueueOutboxUnlocked(SyncFixture::kTenant, "customer", prefix + QString::number(i), "",
                                                      operation, QJsonObject{{"n", i}}))
                    return false;
            return true;
        }));
    }
    // One quick push after a local write, waited for to its end.
    SyncFixture::Reported pushNow()
    {
        return f->runToEnd([&] { f->engine->pushOutboxFast(); });
    }

private slots:
    void init()
    {
        f = std::make_unique<SyncFixture>();
        QVERIFY(f->open());
    }
    void cleanup() { f.reset(); }

    // What the checkout's pushOutboxFast() sends after a committed sale.
    void committedSaleReachesThePush()
    {
        const FinancialDocument sale = sellBread();
        f->engine->pushOutboxFast();
        QVERIFY(f->cloud.waitFor(StandInCloud::kPush, 1));
        const QJsonObject body = f->cloud.server().lastRequest(StandInCloud::kPush)->json();
        QCOMPARE(body.keys(), (QStringList{"device_id", "mutations"}));
        QCOMPARE(body.value("device_id").toString(), f->store().deviceId());

        QStringList kinds;
        for (const QJsonValue& v : body.value("mutations").toArray()) {
            const QJsonObject m = v.toObject();
            QCOMPARE(m.keys(), (QStringList{"created_at", "entity_id", "entity_type", "local_uuid", "operation", "payload"}));
            QVERIFY(!m.value("created_at").toString().isEmpty());
            QVERIFY(m.value("payload").isObject());
            kinds << m.value("entity_type").toString() + ":" + m.value("operation").toString();
        }
        QCOMPARE(kinds, (QStringList{"inventory_item:update", "document:create", "customer:update", "document:update"}));
        const QJsonObject created = body.value("mutations").toArray().at(1).toObject();
        QCOMPARE(created.value("entity_id").toString(), sale.id);
        QCOMPARE(created.value("local_uuid").toString(), sale.local_uuid);
        const QJsonObject payload = created.value("payload").toObject();
        QCOMPARE(payload.value("doc_number").toString(), sale.doc_number);
        QCOMPARE(payload.value("payment_method").toString(), QStringLiteral("M-Pesa"));
        QCOMPARE(payload.value("grand_total").toDouble(), sale.grand_total);
        QCOMPARE(body.value("mutations").toArray().at(0).toObject().value("payload").toObject().value("stock_qty").toDouble(),
                 28.0);

        QVERIFY(f->waitForEnd());
        QVERIFY(kPushSyncedAt.match(f->endState().message).hasMatch());
        QCOMPARE(f->store().pendingOutboxCount(SyncFixture::kTenant), 0);
    }

    // Only what the stand-in confirmed is marked, and a confirmed record has all its entries of
    // this push marked at once (the sale's document was queued twice).
    void onlyConfirmedRecordsAreMarked()
    {
        const FinancialDocument sale = sellBread();
        f->cloud.ignored.insert("bread-1");
        const SyncFixture::Reported end = pushNow();
        QCOMPARE(end.state, State::Paused);
        QCOMPARE(end.message, QStringLiteral("Sync incomplete"));
        QCOMPARE(end.pending, 1);
        const QList<SyncOutboxEntry> documents = entriesOf("document");
        QCOMPARE(documents.size(), 2);
        for (const SyncOutboxEntry& e : documents)
            QCOMPARE(e.status, QStringLiteral("synced"));
        const SyncOutboxEntry item = entriesOf("inventory_item").value(0);
        QCOMPARE(item.status, QStringLiteral("pending"));
        QCOMPARE(item.retry_count, 1);
        QCOMPARE(entriesOf("customer").value(0).status, QStringLiteral("synced"));

        // The next push carries only what is still unconfirmed.
        f->cloud.ignored.clear();
        QVERIFY(kPushSyncedAt.match(pushNow().message).hasMatch());
        QCOMPARE(f->cloud.pushedMutations().size(), 5);
        QCOMPARE(f->cloud.pushedMutations().last().value("entity_id").toString(), QStringLiteral("bread-1"));
    }

    // What the cloud sends back about the sale is stored as its own: merged into the sale's
    // details, queued for nothing, and the sale counts as synced.
    void cloudResultsOnTheSaleAreKept()
    {
        FinancialDocument sale = sellBread();
        f->cloud.metadataFor.insert(sale.local_uuid, QJsonObject{{"cloud_receipt_url", "https://r.example/7"},
                                                                 {"fiscal_code", "KRA-0042"}});
        QVERIFY(kPushSyncedAt.match(pushNow().message).hasMatch());
        QCOMPARE(f->store().pendingOutboxCount(SyncFixture::kTenant), 0);
        QCOMPARE(f->store().getOutboxEntries(SyncFixture::kTenant, false).size(), 4); // nothing new queued
        const FinancialDocument stored = f->store().getDocuments(SyncFixture::kTenant, QString()).value(0);
        QCOMPARE(stored.id, sale.id);
        QVERIFY(stored.is_synced);
        QCOMPARE(stored.payment_method, QStringLiteral("M-Pesa"));
        const QJsonObject meta = jsonOf(stored.metadata);
        QCOMPARE(meta.value("payment_reference").toString(), QStringLiteral("QJK3H7Y2LM"));
        QCOMPARE(meta.value("fiscal_code").toString(), QStringLiteral("KRA-0042"));
        QCOMPARE(meta.value("cloud_receipt_url").toString(), QStringLiteral("https://r.example/7"));
        QVERIFY(!meta.value("customer_id").toString().isEmpty()); // the link the sale made stays
        // Another push finds nothing to send back.
        pushNow();
        QCOMPARE(f->cloud.count(StandInCloud::kPush), 1);
    }

    void operationsAsSent_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("sent");
        QTest::newRow("upsert") << "upsert" << "update";
        QTest::newRow("create") << "create" << "create";
        QTest::newRow("delete with blanks and capitals") << " DELETE " << "delete";
        QTest::newRow("update with a capital") << "Update" << "update";
        QTest::newRow("anything else") << "archive" << "update";
    }
    void operationsAsSent()
    {
        QFETCH(QString, stored);
        queue(1, "cust-", stored);
        pushNow();
        QTEST(f->cloud.pushedMutations().value(0).value("operation").toString(), "sent");
    }

    // An answer without results says how many entries, from the first sent, it accepted.
    void answerByCount_data()
    {
        QTest::addColumn<int>("synced");
        QTest::addColumn<int>("marked");
        QTest::newRow("three of five") << 3 << 3;
        QTest::newRow("more than were sent") << 9 << 5;
        QTest::newRow("none") << 0 << 0;
    }
    void answerByCount()
    {
        QFETCH(int, synced);
        QFETCH(int, marked);
        queue(5, "cust-");
        f->cloud.countOnly = synced;
        const SyncFixture::Reported end = pushNow();
        QCOMPARE(end.pending, 5 - marked);
        const QList<SyncOutboxEntry> all = f->store().getOutboxEntries(SyncFixture::kTenant, false); // newest first
        for (int i = 0; i < 5; ++i) {
            const SyncOutboxEntry& e = all[4 - i];
            QCOMPARE(e.status, i < marked ? QStringLiteral("synced") : QStringLiteral("pending"));
            QCOMPARE(e.retry_count, i < marked ? 0 : 1);
        }
    }

    void resultsConfirmOnlyByExactStatus()
    {
        queue(2, "cust-");
        f->cloud.rejected.insert("cust-0");
        pushNow();
        QCOMPARE(f->store().pendingOutboxCount(SyncFixture::kTenant), 1);
        // "Synced" is not "synced".
        f->cloud.rejected.clear();
        f->cloud.server().setReply(StandInCloud::kPush,
                                   LoopbackHttpServer::Reply::json(
                                       200, QJsonObject{{"results", QJsonArray{QJsonObject{{"local_uuid", "cust-0"},
                                                                                          {"status", "Synced"}}}}}));
        QCOMPARE(pushNow().message, QStringLiteral("Sync incomplete"));
        QCOMPARE(entriesOf("customer").value(1).retry_count, 2);
    }

    // A change the answers keep leaving unconfirmed is set aside after ten pushes; the changes
    // behind it keep going out meanwhile, and afterwards the push goes on without it.
    void changeTheCloudKeepsRefusingIsSetAside()
    {
        queue(1, "stuck-");
        f->cloud.rejected.insert("stuck-0");
        for (int push = 1; push <= VaultCore::kOutboxUnconfirmedLimit; ++push) {
            queue(1, QStringLiteral("fresh-%1-").arg(push));
            const SyncFixture::Reported end = pushNow();
            QCOMPARE(end.message, QStringLiteral("Sync incomplete"));
            const SyncOutboxEntry stuck = entriesOf("customer").last();
            QCOMPARE(stuck.entity_id, QStringLiteral("stuck-0"));
            QCOMPARE(stuck.retry_count, push);
            QCOMPARE(stuck.status, QString(push < VaultCore::kOutboxUnconfirmedLimit ? "pending" : "failed"));
        }
        QCOMPARE(f->store().failedOutboxCount(SyncFixture::kTenant), 1);
        QCOMPARE(f->store().pendingOutboxCount(SyncFixture::kTenant), 0);
        queue(1, "after-");
        QVERIFY(kPushSyncedAt.match(pushNow().message).hasMatch());
        QCOMPARE(f->cloud.pushedMutations().last().value("entity_id").toString(), QStringLiteral("after-0"));
        QSet<QString> freshSent;
        for (const QJsonObject& m : f->cloud.pushedMutations())
            if (m.value("entity_id").toString().startsWith("fresh-"))
                freshSent.insert(m.value("entity_id").toString());
        QCOMPARE(freshSent.size(), VaultCore::kOutboxUnconfirmedLimit); // each went out once
        QCOMPARE(f->cloud.pushedMutations().size(), 2 * VaultCore::kOutboxUnconfirmedLimit + 1);
    }

    // A push the cloud did not answer about counts against nothing; the pull still follows.
    void failedPushKeepsEverything()
    {
        queue(3, "cust-");
        f->cloud.setAnswer(StandInCloud::kPush, StandInCloud::Answer::Fail);
        const SyncFixture::Reported end = pushNow();
        QCOMPARE(end.message, QStringLiteral("Sync incomplete"));
        QCOMPARE(end.pending, 3);
        for (const SyncOutboxEntry& e : f->store().getOutboxEntries(SyncFixture::kTenant, false))
            QCOMPARE(e.retry_count, 0);
        QCOMPARE(f->cloud.count(StandInCloud::kPull), 1);
    }

    // A backlog goes out in batches of the 50 oldest, one after another, before the pull.
    void backlogDrainsInBatches()
    {
        queue(120, "cust-");
        QVERIFY(kPushSyncedAt.match(pushNow().message).hasMatch());
        QList<int> sizes;
        for (const LoopbackHttpServer::Request& r : f->cloud.server().requests())
            if (r.path == StandInCloud::kPush)
                sizes << int(r.json().value("mutations").toArray().size());
        QCOMPARE(sizes, (QList<int>{50, 50, 20}));
        QCOMPARE(f->cloud.pushedMutations().first().value("entity_id").toString(), QStringLiteral("cust-0"));
        QCOMPARE(f->cloud.count(StandInCloud::kPull), 1);
        QCOMPARE(f->store().pendingOutboxCount(SyncFixture::kTenant), 0);
    }

    void nothingPendingGoesStraightToThePull()
    {
        QVERIFY(kPushSyncedAt.match(pushNow().message).hasMatch());
        QCOMPARE(f->cloud.count(StandInCloud::kPush), 0);
        QCOMPARE(f->cloud.count(StandInCloud::kPull), 1);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSyncPush)
#include "tst_syncpush.moc"
