// Payroll payments: the figures exist only encrypted (in the row, the outbox and every store
// file) and read back exactly; what a re-save may change; the period order; payloads that do not
// open under their record's context read as zeros; tenants stay apart.
#include "TestRegistry.h"
#include "RawSqlite.h"
#include "StoreFiles.h"
#include "StoreFixture.h"

#include "core/Clock.h"
#include "store/payroll/PayrollRecord.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Saves payroll payments through the store and compares what it lists with the raw row, the files
// on disk and the outbox. payment() builds a complete record for a test to vary,
// upsertPayrollRecord() writes it, and only() fetches it again by id from the list of t1. Each
// test gets a new store from a fixture set to a fixed time, so nothing carries over between them.
// Tests that damage rows do so with a RawSqlite object that is gone before the store reads again.
PayrollRecord payment(const QString& id, const QString& period, const QString& tenant = "t1")
{
    PayrollRecord r;
    r.id = id;
    r.tenant_id = tenant;
    r.staff_member_id = "s-1";
    r.staff_name = "Wanjiru";
    r.pay_period = period;
    r.basic_salary = 50000;
    r.allowances = 5000;
    r.deductions = 8000;
    // Written out by hand as 50000 + 5000 - 8000 = 47000. A test that changes one figure has to
    // adjust this one too if the record is to add up.
    r.net_pay = 47000;
    return r;
}

// Looks in the list of t1 alone. An unknown id gives a default record and no failure, so a test
// that expects zeros should also check a field that proves the row was found.
PayrollRecord only(VaultCore& store, const QString& id)
{
    for (const PayrollRecord& r : store.getPayrollRecords("t1")) {
        if (r.id == id)
            return r;
    }
    return PayrollRecord();
}

} // namespace

class TstPayroll : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
        QVERIFY(t->open());
    }
    void cleanup()
    {
        t.reset();
    }

    void figuresAreStoredEncryptedAndReadBackExactly()
    {
        PayrollRecord r = payment("p1", "2026-12");
        // The cents show that fractions survive the trip through encryption, and the sum still
        // holds: 50123.45 + 5000 - 8000 = 47123.45.
        r.basic_salary = 50123.45;
        r.net_pay = 47123.45;
        // Both spies must exist before the save, as they record only signals sent after they were
        // made.
        QSignalSpy changed(&t->store(), &VaultCore::dataChanged);
        QSignalSpy committed(&t->store(), &VaultCore::vaultCommitted);
        QVERIFY(t->store().upsertPayrollRecord(r, true));
        QCOMPARE(changed.size(), 1);
        // A payroll save announces itself with dataChanged and does not send vaultCommitted.
        QCOMPARE(committed.size(), 0);

        const PayrollRecord got = only(t->store(), "p1");
        QCOMPARE(got.basic_salary, 50123.45);
        QCOMPARE(got.allowances, 5000.0);
        QCOMPARE(got.deductions, 8000.0);
        QCOMPARE(got.net_pay, 47123.45);
        QCOMPARE(got.status, QStringLiteral("draft"));

        // Moves what still sits in the write-ahead log into the database file before that file is
        // looked at.
        t->store().checkpointWal();
        {
            RawSqlite raw(t->dbPath(), true);
            const QList<QVariantList> rows = raw.rows("SELECT * FROM payroll_payments");
            QCOMPARE(rows.size(), 1);
            // Goes through all columns, so a column added later is covered as well. The figures
            // are searched without their cents, and the field names would give away a payload
            // stored as plain JSON.
            for (const QVariant& column : rows.first()) {
                const QString text = column.toString();
                for (const char* figure : {"50123", "5000", "8000", "47123", "salary", "net_pay"})
                    QVERIFY2(!text.contains(QLatin1String(figure)), qPrintable(text));
            }
            QVERIFY(raw.scalar("SELECT payload_enc FROM payroll_payments").toString().startsWith("ENC1:"));
            QCOMPARE(raw.scalar("SELECT paid_at FROM payroll_payments").toString(), QString());
            // A NULL would also turn into an empty string in the check above. This one tells them
            // apart: an unpaid record holds an empty text, not NULL.
            QVERIFY(!raw.scalar("SELECT paid_at FROM payroll_payments").isNull());
        }
        // Nor in the outbox, a snapshot or the log files.
        QVERIFY(t->store().createHotSnapshot());
        // Filled by the search, so that a failure message can say where the text turned up.
        QString where;
        QVERIFY2(!StoreFiles::anyFileContains(t->dataDir(), "basic_salary", &where), qPrintable(where));
        QVERIFY2(!StoreFiles::anyFileContains(t->dataDir(), "47123.45", &where), qPrintable(where));

        // After reopening, the figure has to come from the stored file and be decrypted again.
        QVERIFY(t->reopen());
        QCOMPARE(only(t->store(), "p1").net_pay, 47123.45);
    }

    void resaveReplacesFiguresStatusAndTimeOnly()
    {
        QVERIFY(t->store().upsertPayrollRecord(payment("p1", "2026-11"), false));
        // Same id with nearly everything changed. The period and the staff member must stay as
        // first saved, while figures, status and payment time are taken over.
        PayrollRecord again = payment("p1", "2026-12");
        again.staff_member_id = "s-2";
        again.staff_name = "Otieno";
        again.basic_salary = 60000;
        again.allowances = 0;
        again.deductions = 9000;
        again.net_pay = 51000;
        again.status = "paid";
        again.paid_at = "2026-12-16T09:00:00.000Z";
        QVERIFY(t->store().upsertPayrollRecord(again, false));

        const PayrollRecord got = only(t->store(), "p1");
        QCOMPARE(got.pay_period, QStringLiteral("2026-11"));
        QCOMPARE(got.staff_member_id, QStringLiteral("s-1"));
        QCOMPARE(got.staff_name, QStringLiteral("Wanjiru"));
        QCOMPARE(got.basic_salary, 60000.0);
        // The allowance falls from 5000 to 0, so a zero counts as a new value and not as a field
        // left out.
        QCOMPARE(got.allowances, 0.0);
        QCOMPARE(got.deductions, 9000.0);
        QCOMPARE(got.net_pay, 51000.0);
        QCOMPARE(got.status, QStringLiteral("paid"));
        QCOMPARE(got.paid_at, again.paid_at);
    }

    void outboxPayload_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("paidAt");
        QTest::newRow("unpaid") << "draft" << QString();
        QTest::newRow("paid") << "paid" << QStringLiteral("2026-12-16T09:00:00.000Z");
    }
    void outboxPayload()
    {
        QFETCH(QString, status);
        QFETCH(QString, paidAt);
        PayrollRecord r = payment("p1", "2026-12");
        r.status = status;
        r.paid_at = paidAt;
        QVERIFY(t->store().upsertPayrollRecord(r, true));
        const auto entries = t->store().getOutboxEntries("t1", true);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().entity_type, QStringLiteral("payroll_payment"));
        QCOMPARE(entries.first().entity_id, QStringLiteral("p1"));
        QCOMPARE(entries.first().operation, QStringLiteral("upsert"));
        const QJsonObject p = QJsonDocument::fromJson(entries.first().payload.toUtf8()).object();
        // The exact count makes this test fail when a field is added to or dropped from what is
        // sent to sync.
        QCOMPARE(p.size(), 9);
        QCOMPARE(p.value("basic_salary").toDouble(), 50000.0);
        QCOMPARE(p.value("net_pay").toDouble(), 47000.0);
        QCOMPARE(p.value("pay_period").toString(), QStringLiteral("2026-12"));
        QCOMPARE(p.value("status").toString(), status);
        // An empty payment time is sent as JSON null. The next check holds for both rows, because
        // toString() on null gives an empty string.
        QCOMPARE(p.value("paid_at").isNull(), paidAt.isEmpty());
        QCOMPARE(p.value("paid_at").toString(), paidAt);
    }

    void latestPeriodFirst()
    {
        // Saved in an order that is neither the expected one nor its reverse, so the result must
        // come from sorting. 2025-12 comes last although its month is later than 2026-11, so the
        // year counts first.
        for (const char* period : {"2026-11", "2025-12", "2026-12"})
            QVERIFY(t->store().upsertPayrollRecord(payment(QStringLiteral("p-") + QLatin1String(period), period), false));
        QStringList order;
        for (const PayrollRecord& r : t->store().getPayrollRecords("t1"))
            order << r.pay_period;
        QCOMPARE(order, QStringList({"2026-12", "2026-11", "2025-12"}));
    }

    void unreadablePayloadReadsAsZeros_data()
    {
        QTest::addColumn<QString>("sql");
        // The copied payload is intact but was encrypted for p1. If it opened under p2, the net
        // pay would read 47000 and not 0.
        QTest::newRow("another record's payload")
            << "UPDATE payroll_payments SET payload_enc = (SELECT payload_enc FROM payroll_payments WHERE id = 'p1') "
               "WHERE id = 'p2'";
        // Keeps the prefix of an encrypted value, but what follows does not open.
        QTest::newRow("damaged ciphertext") << "UPDATE payroll_payments SET payload_enc = 'ENC1:AAAAAAAA' WHERE id = 'p2'";
        // Valid JSON, but an array has no named figures to read.
        QTest::newRow("not an object") << "UPDATE payroll_payments SET payload_enc = '[1,2]' WHERE id = 'p2'";
    }
    void unreadablePayloadReadsAsZeros()
    {
        QFETCH(QString, sql);
        QVERIFY(t->store().upsertPayrollRecord(payment("p1", "2026-12"), false));
        PayrollRecord second = payment("p2", "2026-11");
        // The status lies outside the encrypted payload, so it survives the damage. It also proves
        // that only() found the row and did not return its default record.
        second.status = "paid";
        QVERIFY(t->store().upsertPayrollRecord(second, false));
        {
            RawSqlite raw(t->dbPath());
            QVERIFY2(raw.exec(sql), qPrintable(raw.lastError()));
        }
        const PayrollRecord broken = only(t->store(), "p2");
        QCOMPARE(broken.status, QStringLiteral("paid")); // still listed
        QCOMPARE(broken.basic_salary, 0.0);
        QCOMPARE(broken.allowances, 0.0);
        QCOMPARE(broken.deductions, 0.0);
        QCOMPARE(broken.net_pay, 0.0);
        // One unreadable row does not affect the others in the list.
        QCOMPARE(only(t->store(), "p1").net_pay, 47000.0);
    }

    void tenantsStayApartAndBlankIdsAreRefused()
    {
        QVERIFY(t->store().upsertPayrollRecord(payment("p1", "2026-12"), false));
        // Ids are unique across tenants, so p1 of t2 meets the row of t1 and the save is refused
        // as a whole.
        PayrollRecord theirs = payment("p1", "2026-12", "t2");
        theirs.net_pay = 1;
        theirs.status = "paid";
        QString error;
        QVERIFY(!t->store().upsertPayrollRecord(theirs, true, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(only(t->store(), "p1").net_pay, 47000.0);
        QCOMPARE(only(t->store(), "p1").status, QStringLiteral("draft"));
        QVERIFY(t->store().getPayrollRecords("t2").isEmpty());
        // The save was asked for with true, yet a refused one leaves no outbox entry behind.
        QCOMPARE(t->store().pendingOutboxCount("t2"), 0);

        // The error pointer may be left out; the return value alone tells of the refusal.
        QVERIFY(!t->store().upsertPayrollRecord(payment("", "2026-12"), true));
        QCOMPARE(t->store().getPayrollRecords("t1").size(), 1);

        // A closed store refuses writes and gives an empty list, so an empty list alone does not
        // say that a tenant has no payments.
        t->store().close();
        QVERIFY(!t->store().upsertPayrollRecord(payment("p3", "2026-12"), false));
        QVERIFY(t->store().getPayrollRecords("t1").isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstPayroll)
#include "tst_payroll.moc"
