// The sync outbox: queueing inside a writer's transaction, the queue head and history, marking.
#include "TestRegistry.h"
#include "RawSqlite.h"
#include "StoreFiles.h"
#include "TempStore.h"
#include "VaultDatabaseTestAccess.h"

#include <QJsonDocument>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Exercises the sync outbox through a real store on disk: entries are queued inside a write
// transaction, listed as pending or as history, and marked as synced. Every test gets its own
// newly opened store from init, which cleanup destroys, so counts and entry order start from
// nothing. Some tests also open the database file directly, to see what is stored or to alter a
// row behind the store's back.
class TstOutbox : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

    // Queues n entries in one transaction with entity ids such as e0, e1, e2, which later checks
    // use to tell the order. The local id is left empty, and a refused entry makes the callback
    // return false, which ends the loop.
    void queue(const QString& tenant, int n, const QString& prefix = "e")
    {
        QVERIFY(VaultDatabaseTestAccess::writeTransaction(t->store(), [&] {
            for (int i = 0; i < n; ++i)
                if (!t->store().enqueueOutboxUnlocked(tenant, "document", prefix + QString::number(i), "", "create",
                                                      QJsonObject{{"i", i}}))
                    return false;
            return true;
        }));
    }

private slots:
    void init()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    void cleanup() { t.reset(); }

    void entryIsEncryptedUnderItsLocalId()
    {
        VaultDatabase& db = t->store();
        QVERIFY(VaultDatabaseTestAccess::writeTransaction(db, [&] {
            return db.enqueueOutboxUnlocked("t1", "customer", "cust-1", "", "upsert",
                                            QJsonObject{{"name", "Zawadi Confidential"}})
                && db.enqueueOutboxUnlocked("t1", "document", "doc-1", "local-1", "create", QJsonObject{{"n", 1}});
        }));
        // With true only pending entries are returned, oldest first, so the customer queued first
        // is at index 0.
        const auto entries = db.getOutboxEntries("t1", true);
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0].local_uuid, QStringLiteral("cust-1")); // entity id stands in for the local id
        QCOMPARE(entries[0].status, QStringLiteral("pending"));
        QCOMPARE(entries[0].retry_count, 0);
        QVERIFY(entries[0].synced_at.isEmpty());
        QCOMPARE(QJsonDocument::fromJson(entries[0].payload.toUtf8()).object().value("name").toString(),
                 QStringLiteral("Zawadi Confidential"));
        QCOMPARE(entries[1].local_uuid, QStringLiteral("local-1"));
        // The name must not be readable in any file of the data directory, not just absent from
        // the table.
        QVERIFY(!StoreFiles::anyFileContains(t->dataDir(), "Zawadi Confidential"));

        RawSqlite raw(t->dbPath(), true);
        const QString enc = raw.scalar("SELECT payload_enc FROM sync_outbox WHERE entity_id='cust-1'").toString();
        QVERIFY(enc.startsWith("ENC1:"));
        bool ok = false;
        // The payload is bound to the label "outbox:" plus the local id. Another label must give
        // an empty result and clear ok; the right one, here built from cust-1, opens it.
        QVERIFY(!db.vault.decryptString(enc, "outbox:other", &ok).size());
        QVERIFY(!ok);
        QVERIFY(!db.vault.decryptString(enc, "outbox:cust-1", &ok).isEmpty());
    }

    void queueHeadAndMarking()
    {
        queue("t1", 60);
        QList<SyncOutboxEntry> head = t->store().getOutboxEntries("t1", true);
        // One call returns at most 50 pending entries, so 60 need two rounds: e0 to e49 first,
        // then, once those are marked, e50 to e59.
        QCOMPARE(head.size(), 50);
        for (int i = 1; i < head.size(); ++i)
            QVERIFY(head[i - 1].id < head[i].id);
        for (const SyncOutboxEntry& e : head)
            QVERIFY(t->store().markOutboxSynced(e.id));
        const QList<SyncOutboxEntry> rest = t->store().getOutboxEntries("t1", true);
        QCOMPARE(rest.size(), 10);
        QCOMPARE(rest.first().entity_id, QStringLiteral("e50"));
        QCOMPARE(t->store().pendingOutboxCount("t1"), 10);

        // With false the synced entries are listed too, so all 60 are still there after 50 were
        // marked.
        const auto history = t->store().getOutboxEntries("t1", false);
        QCOMPARE(history.size(), 60);
        QCOMPARE(history.first().entity_id, QStringLiteral("e59")); // newest first
        const auto synced = std::find_if(history.begin(), history.end(),
                                         [](const SyncOutboxEntry& e) { return e.entity_id == "e0"; });
        QCOMPARE(synced->status, QStringLiteral("synced"));
        QVERIFY(!synced->synced_at.isEmpty());
    }

    void historyIsCappedAt200NewestFirst()
    {
        queue("t1", 250);
        const auto history = t->store().getOutboxEntries("t1", false);
        QCOMPARE(history.size(), 200);
        QCOMPARE(history.first().entity_id, QStringLiteral("e249"));
        // The 200 newest of e0 to e249 run from e249 down to e50; the 50 oldest are cut off.
        QCOMPARE(history.last().entity_id, QStringLiteral("e50"));
    }

    void tenantsAreSeparate()
    {
        queue("t1", 3);
        queue("t2", 2);
        QCOMPARE(t->store().pendingOutboxCount("t1"), 3);
        QCOMPARE(t->store().pendingOutboxCount("t2"), 2);
        // An empty tenant id matches no entries; it does not mean all tenants.
        QCOMPARE(t->store().pendingOutboxCount(""), 0);
        QVERIFY(t->store().getOutboxEntries("", true).isEmpty());
    }

    void markingAnUnknownIdChangesNothing()
    {
        queue("t1", 1);
        // Marking succeeds even when no row has the id, so the pending count is what proves that
        // nothing changed.
        QVERIFY(t->store().markOutboxSynced(999999));
        QCOMPARE(t->store().pendingOutboxCount("t1"), 1);
    }

    void undecryptablePayloadStillListed()
    {
        queue("t1", 1);
        {
            // Changing the local id breaks the label the payload was encrypted under. The inner
            // scope destroys the raw handle before the store reads again.
            RawSqlite raw(t->dbPath());
            QVERIFY(raw.exec("UPDATE sync_outbox SET local_uuid = 'moved'"));
        }
        const auto entries = t->store().getOutboxEntries("t1", true);
        // The entry must stay in the list with an empty payload, so one unreadable row neither
        // disappears nor hides the queue.
        QCOMPARE(entries.size(), 1);
        QVERIFY(entries.first().payload.isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstOutbox)
#include "tst_outbox.moc"
