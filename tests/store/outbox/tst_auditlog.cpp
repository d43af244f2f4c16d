// The hash-chained audit log: linking, tampering of every kind, separate tenants.
#include "TestRegistry.h"
#include "RawSqlite.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Events are written through the store, then changed behind its back with plain SQL, so that
// verification is tested against the table itself. Each test opens a new store, so chains start
// from the genesis hash.
class TstAuditLog : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

    // The tampering rows pick events by these three types and rely on this order. The last event
    // has no severity and blanks around the actor, to show what the store puts in their place.
    void appendThree(const QString& tenant)
    {
        QVERIFY(t->store().appendSecurityAuditEvent(tenant, "stock_adjust", "warning", "Reduced Soap by 2", "Amina"));
        QVERIFY(t->store().appendSecurityAuditEvent(tenant, "pos_return", "warning", "Credit note | reason", "Amina"));
        QVERIFY(t->store().appendSecurityAuditEvent(tenant, "drawer_open", "", "Drawer opened", "  Baraka  "));
    }

private slots:
    void init()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    void cleanup() { t.reset(); }

    void chainLinks()
    {
        appendThree("t1");
        const auto events = t->store().getSecurityAuditLog("t1", 10);
        QCOMPARE(events.size(), 3);
        // The log is read newest first, so index 2 is the oldest event and the one that links to
        // the genesis hash.
        QCOMPARE(events[2].prev_hash, VaultCore::auditGenesisHash());
        QCOMPARE(VaultCore::auditGenesisHash().size(), 64);
        QCOMPARE(events[1].prev_hash, events[2].chain_hash);
        QCOMPARE(events[0].prev_hash, events[1].chain_hash);
        // An empty severity is stored as info, and the actor's name is trimmed.
        QCOMPARE(events[0].severity, QStringLiteral("info"));
        QCOMPARE(events[0].actor_name, QStringLiteral("Baraka"));
        QCOMPARE(events[1].summary, QStringLiteral("Credit note | reason"));
        int count = -1;
        QVERIFY(t->store().verifySecurityAuditChain("t1", &count));
        QCOMPARE(count, 3);
        QVERIFY(!StoreFiles::anyFileContains(t->dataDir(), "Reduced Soap by 2"));
        // A limit of zero still returns one event.
        QCOMPARE(t->store().getSecurityAuditLog("t1", 0).size(), 1);
    }

    // A tenant without events has a valid chain of length 0. A type of blanks only is refused and
    // leaves no event behind.
    void emptyLogAndBlankType()
    {
        int count = -1;
        QVERIFY(t->store().verifySecurityAuditChain("nobody", &count));
        QCOMPARE(count, 0);
        QVERIFY(!t->store().appendSecurityAuditEvent("t1", "   ", "info", "x"));
        QVERIFY(t->store().getSecurityAuditLog("t1", 5).isEmpty());
    }

    void tenantsHaveTheirOwnChains()
    {
        appendThree("t1");
        appendThree("t2");
        int a = 0, b = 0;
        QVERIFY(t->store().verifySecurityAuditChain("t1", &a));
        QVERIFY(t->store().verifySecurityAuditChain("t2", &b));
        QCOMPARE(a, 3);
        QCOMPARE(b, 3);
        // The first event of t2 was written after three of t1, yet it starts from the genesis hash
        // and not from the last hash of t1.
        QCOMPARE(t->store().getSecurityAuditLog("t2", 10).last().prev_hash, VaultCore::auditGenesisHash());
    }

    // Each change, and the event that verification must name as the first broken one.
    void tampering_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("brokenType");
        QTest::newRow("severity") << "UPDATE security_audit_log SET severity='info' WHERE id=(SELECT MIN(id) FROM security_audit_log)"
                                  << "stock_adjust";
        QTest::newRow("actor") << "UPDATE security_audit_log SET actor_name='Someone' WHERE event_type='pos_return'"
                               << "pos_return";
        QTest::newRow("time") << "UPDATE security_audit_log SET created_at='2020-01-01T00:00:00.000Z' WHERE event_type='pos_return'"
                              << "pos_return";
        // The expected type is the one after the change, as the test looks up the event's id once
        // the SQL has run.
        QTest::newRow("event type") << "UPDATE security_audit_log SET event_type='other' WHERE event_type='drawer_open'"
                                    << "other";
        QTest::newRow("prev hash") << "UPDATE security_audit_log SET prev_hash='" + QString(64, 'a') + "' WHERE event_type='pos_return'"
                                   << "pos_return";
        // The event whose own hash was replaced is named, not the next one that links to it.
        QTest::newRow("chain hash") << "UPDATE security_audit_log SET chain_hash='" + QString(64, 'b') + "' WHERE event_type='stock_adjust'"
                                    << "stock_adjust";
        // Taking the middle event out of t1 leaves a gap, so the fault shows at the event after
        // it, just as when it is deleted.
        QTest::newRow("moved to another tenant") << "UPDATE security_audit_log SET tenant_id='t9' WHERE event_type='pos_return'"
                                                 << "drawer_open";
        // Both encrypted summaries remain whole and merely change places. Two events are then
        // wrong, and the older one must be named.
        QTest::newRow("swap summaries")
            << "UPDATE security_audit_log SET summary_enc = CASE event_type "
               "WHEN 'stock_adjust' THEN (SELECT summary_enc FROM security_audit_log WHERE event_type='pos_return') "
               "WHEN 'pos_return' THEN (SELECT summary_enc FROM security_audit_log WHERE event_type='stock_adjust') "
               "ELSE summary_enc END"
            << "stock_adjust";
        QTest::newRow("delete middle") << "DELETE FROM security_audit_log WHERE event_type='pos_return'" << "drawer_open";
    }
    void tampering()
    {
        QFETCH(QString, sql);
        QFETCH(QString, brokenType);
        appendThree("t1");
        qint64 brokenId = 0;
        {
            // The second connection lives only in this block, so it is gone before the store
            // verifies.
            RawSqlite raw(t->dbPath());
            QVERIFY2(raw.exec(sql), qPrintable(raw.lastError()));
            brokenId = raw.scalar("SELECT id FROM security_audit_log WHERE event_type = ?", {brokenType}).toLongLong();
        }
        int count = -1;
        QString where;
        QVERIFY(!t->store().verifySecurityAuditChain("t1", &count, &where));
        // A broken chain reports 0, even where events before the break were in order.
        QCOMPARE(count, 0);
        // The colon after the id keeps event 1 from passing as event 10.
        QVERIFY2(where.startsWith(QStringLiteral("event %1:").arg(brokenId)), qPrintable(where));
    }

    // Links run backwards, so the two events left still form a whole chain from the genesis hash;
    // only the count drops, from 3 to 2.
    void deletingTheNewestStillVerifies()
    {
        appendThree("t1");
        {
            RawSqlite raw(t->dbPath());
            QVERIFY(raw.exec("DELETE FROM security_audit_log WHERE id=(SELECT MAX(id) FROM security_audit_log)"));
        }
        int count = 0;
        QVERIFY(t->store().verifySecurityAuditChain("t1", &count));
        QCOMPARE(count, 2);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstAuditLog)
#include "tst_auditlog.moc"
