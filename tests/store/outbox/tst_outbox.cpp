// The sync outbox: queueing inside a writer's transaction, the queue head and history, marking,
// the outcome of an answered push (retries, entries set aside) and the question whether a record
// still has changes waiting.
#include "TestRegistry.h"
#include "RawSqlite.h"
#include "StoreFiles.h"
#include "TempStore.h"
#include "VaultDatabaseTestAccess.h"

#include <QJsonDocument>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Checks the sync outbox on a temporary store that is opened before each test and dropped after
// it. Entries go in through enqueueOutboxUnlocked inside a write transaction and come back through
// getOutboxEntries, whose flag picks the view: true gives the pending head, oldest first and at
// most 50, false gives the history with synced and failed entries, newest first and at most 200.
// Marking and settling change the status that both views and the counts depend on. Where a test
// needs the stored form or an unusual state, it reads or edits the table with RawSqlite.
class TstOutbox : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

    // Entity ids are the prefix plus a running number from 0, so queue("t1", 3) stores e0, e1 and
    // e2 in that order, and the tests count on it. A failed QVERIFY returns from this helper
    // alone: the test is marked as failed, but its body runs on.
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

    // Row ids in queue order, which is what settleOutboxPush takes. After queue("t1", 3), ids[1]
    // is the row of e1.
    QList<qint64> headIds(const QString& tenant)
    {
        QList<qint64> ids;
        for (const SyncOutboxEntry& e : t->store().getOutboxEntries(tenant, true))
            ids << e.id;
        return ids;
    }
    // Searches the history, so synced and failed entries are found too. If an entity was queued
    // twice the newest entry wins, and an id not among the 200 newest gives a default entry.
    SyncOutboxEntry entryOf(const QString& tenant, const QString& entityId)
    {
        for (const SyncOutboxEntry& e : t->store().getOutboxEntries(tenant, false))
            if (e.entity_id == entityId)
                return e;
        return {};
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
        VaultCore& db = t->store();
        // The && stores cust-1 before doc-1, which fixes their places as entries[0] and entries[1]
        // below.
        QVERIFY(VaultDatabaseTestAccess::writeTransaction(db, [&] {
            return db.enqueueOutboxUnlocked("t1", "customer", "cust-1", "", "upsert",
                                            QJsonObject{{"name", "Zawadi Confidential"}})
                && db.enqueueOutboxUnlocked("t1", "document", "doc-1", "local-1", "create", QJsonObject{{"n", 1}});
        }));
        const auto entries = db.getOutboxEntries("t1", true);
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0].local_uuid, QStringLiteral("cust-1")); // entity id stands in for the local id
        QCOMPARE(entries[0].status, QStringLiteral("pending"));
        QCOMPARE(entries[0].retry_count, 0);
        QVERIFY(entries[0].synced_at.isEmpty());
        QCOMPARE(QJsonDocument::fromJson(entries[0].payload.toUtf8()).object().value("name").toString(),
                 QStringLiteral("Zawadi Confidential"));
        QCOMPARE(entries[1].local_uuid, QStringLiteral("local-1"));
        QVERIFY(!StoreFiles::anyFileContains(t->dataDir(), "Zawadi Confidential"));

        RawSqlite raw(t->dbPath(), true);
        // Read past the store, since getOutboxEntries would hand back the decrypted payload.
        const QString enc = raw.scalar("SELECT payload_enc FROM sync_outbox WHERE entity_id='cust-1'").toString();
        QVERIFY(enc.startsWith("ENC1:"));
        bool ok = false;
        // The ciphertext is bound to a context made of "outbox:" and the local id, here cust-1
        // because none was given. Another context yields an empty string and leaves ok false.
        QVERIFY(!db.vault.decryptString(enc, "outbox:other", &ok).size());
        QVERIFY(!ok);
        QVERIFY(!db.vault.decryptString(enc, "outbox:cust-1", &ok).isEmpty());
    }

    void queueHeadAndMarking()
    {
        // Ten more than the head holds, so one full batch leaves e50 to e59 waiting.
        queue("t1", 60);
        QList<SyncOutboxEntry> head = t->store().getOutboxEntries("t1", true);
        QCOMPARE(head.size(), 50);
        for (int i = 1; i < head.size(); ++i)
            QVERIFY(head[i - 1].id < head[i].id);
        // The head is a list already in memory, so marking rows does not disturb the loop.
        for (const SyncOutboxEntry& e : head)
            QVERIFY(t->store().markOutboxSynced(e.id));
        const QList<SyncOutboxEntry> rest = t->store().getOutboxEntries("t1", true);
        QCOMPARE(rest.size(), 10);
        // e0 to e49 were marked, so the next head starts at e50.
        QCOMPARE(rest.first().entity_id, QStringLiteral("e50"));
        QCOMPARE(t->store().pendingOutboxCount("t1"), 10);

        const auto history = t->store().getOutboxEntries("t1", false);
        QCOMPARE(history.size(), 60);
        QCOMPARE(history.first().entity_id, QStringLiteral("e59")); // newest first
        // The iterator is dereferenced below, which needs e0 to be in the list. The size check
        // above covers that: 60 entries were queued and 60 are listed.
        const auto synced = std::find_if(history.begin(), history.end(),
                                         [](const SyncOutboxEntry& e) { return e.entity_id == "e0"; });
        QCOMPARE(synced->status, QStringLiteral("synced"));
        QVERIFY(!synced->synced_at.isEmpty());
    }

    void historyIsCappedAt200NewestFirst()
    {
        // With 250 entries and room for 200, the history runs from e249 down to e50, and the
        // oldest fifty, e0 to e49, drop out.
        queue("t1", 250);
        const auto history = t->store().getOutboxEntries("t1", false);
        QCOMPARE(history.size(), 200);
        QCOMPARE(history.first().entity_id, QStringLiteral("e249"));
        QCOMPARE(history.last().entity_id, QStringLiteral("e50"));
    }

    void tenantsAreSeparate()
    {
        // Different counts per tenant make a mix-up visible: a query that ignored the tenant would
        // give 5.
        queue("t1", 3);
        queue("t2", 2);
        QCOMPARE(t->store().pendingOutboxCount("t1"), 3);
        QCOMPARE(t->store().pendingOutboxCount("t2"), 2);
        // An empty tenant matches no rows here; it does not stand for all tenants.
        QCOMPARE(t->store().pendingOutboxCount(""), 0);
        QVERIFY(t->store().getOutboxEntries("", true).isEmpty());
    }

    void markingAnUnknownIdChangesNothing()
    {
        queue("t1", 1);
        // Marking reports success even when no row has the id, so true does not prove that an
        // entry was changed.
        QVERIFY(t->store().markOutboxSynced(999999));
        QCOMPARE(t->store().pendingOutboxCount("t1"), 1);
    }

    // A refused entry counts one retry per answered push and is set aside at the limit; the
    // confirmed ones are synced in the same step, and entries that are no longer pending stay.
    void settlingAPushCountsAndSetsAside()
    {
        queue("t1", 3);
        const QList<qint64> ids = headIds("t1"); // e0, e1, e2
        // Starts at a value that no check expects, so the 0 and 1 below must come from the call.
        int aside = -1;
        // Runs one round fewer than the limit. With a limit of 3, for example, e0 would be refused
        // twice here and still be pending with a retry count of 2.
        for (int round = 1; round < VaultCore::kOutboxUnconfirmedLimit; ++round) {
            QVERIFY(t->store().settleOutboxPush({}, {ids[0]}, &aside));
            QCOMPARE(aside, 0);
        }
        SyncOutboxEntry e0 = entryOf("t1", "e0");
        QCOMPARE(e0.status, QStringLiteral("pending"));
        QCOMPARE(e0.retry_count, VaultCore::kOutboxUnconfirmedLimit - 1);

        // This refusal brings e0 to the limit. For e2 it is the first, so the number set aside is
        // 1 although two entries were refused.
        QVERIFY(t->store().settleOutboxPush({ids[1]}, {ids[0], ids[2]}, &aside));
        QCOMPARE(aside, 1);
        e0 = entryOf("t1", "e0");
        QCOMPARE(e0.status, QStringLiteral("failed"));
        QCOMPARE(e0.retry_count, VaultCore::kOutboxUnconfirmedLimit);
        QCOMPARE(entryOf("t1", "e1").status, QStringLiteral("synced"));
        QVERIFY(!entryOf("t1", "e1").synced_at.isEmpty());
        QCOMPARE(entryOf("t1", "e2").retry_count, 1);
        // Of the three entries, e2 is pending, e0 failed and e1 synced, so both counts are 1.
        QCOMPARE(t->store().pendingOutboxCount("t1"), 1);
        QCOMPARE(t->store().failedOutboxCount("t1"), 1);
        QCOMPARE(headIds("t1"), QList<qint64>{ids[2]}); // what was set aside no longer holds the queue

        // Neither a synced nor a failed entry is moved by a later answer.
        QVERIFY(t->store().settleOutboxPush({ids[0]}, {ids[1]}, &aside));
        QCOMPARE(aside, 0);
        QCOMPARE(entryOf("t1", "e0").status, QStringLiteral("failed"));
        QCOMPARE(entryOf("t1", "e1").status, QStringLiteral("synced"));
        // The refusal of the already synced e1 is not counted as a retry either.
        QCOMPARE(entryOf("t1", "e1").retry_count, 0);
        QCOMPARE(t->store().failedOutboxCount("t2"), 0);
    }

    // The records with changes waiting: pending entries only, of the tenant, by entity type.
    void recordsWithChangesWaiting()
    {
        QVERIFY(VaultDatabaseTestAccess::writeTransaction(t->store(), [&] {
            for (const char* id : {"c-1", "c-3", "c-4"})
                if (!t->store().enqueueOutboxUnlocked("t1", "customer", id, "", "upsert", QJsonObject{}))
                    return false;
            // Two changes wait for v-1, an upsert and a delete, but the answer is a set of ids, so
            // it shows up once.
            return t->store().enqueueOutboxUnlocked("t1", "vendor", "v-1", "", "upsert", QJsonObject{})
                && t->store().enqueueOutboxUnlocked("t1", "vendor", "v-1", "", "delete", QJsonObject{})
                && t->store().enqueueOutboxUnlocked("t2", "customer", "c-9", "", "upsert", QJsonObject{});
        }));
        // Sets the two other states directly, which leaves c-1 as the one pending customer of t1.
        RawSqlite raw(t->dbPath());
        QVERIFY(raw.exec("UPDATE sync_outbox SET status = 'synced' WHERE entity_id = 'c-3'"));
        QVERIFY(raw.exec("UPDATE sync_outbox SET status = 'failed' WHERE entity_id = 'c-4'"));
        const QHash<QString, QSet<QString>> waiting = t->store().pendingOutboxRecords("t1");
        // One key for customer and one for vendor.
        QCOMPARE(waiting.keys().size(), 2);
        QCOMPARE(waiting.value("customer"), QSet<QString>{"c-1"});
        QCOMPARE(waiting.value("vendor"), QSet<QString>{"v-1"});
        QCOMPARE(t->store().pendingOutboxRecords("t2").value("customer"), QSet<QString>{"c-9"});
        QVERIFY(t->store().pendingOutboxRecords("t3").isEmpty());
    }

    void undecryptablePayloadStillListed()
    {
        queue("t1", 1);
        {
            RawSqlite raw(t->dbPath());
            // The row was queued with e0 as its local id. Changing that id changes the context
            // used for decryption, so the untouched ciphertext no longer opens.
            QVERIFY(raw.exec("UPDATE sync_outbox SET local_uuid = 'moved'"));
        }
        const auto entries = t->store().getOutboxEntries("t1", true);
        // The entry stays in the queue with an empty payload, so whoever reads the head must be
        // ready for one.
        QCOMPARE(entries.size(), 1);
        QVERIFY(entries.first().payload.isEmpty());
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file and not in
// a header.
ZUVENIKA_TEST_GUILESS_MAIN(TstOutbox)
#include "tst_outbox.moc"
