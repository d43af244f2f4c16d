// Z reports: numbering by the store, the grand-total chain, sealing refused on an unreadable
// predecessor or a repeated id, tenants kept apart, the open period, and a repeated sequence in an
// older file that neither blocks the open nor can be added to.
#include "TestRegistry.h"
#include "RawSqlite.h"
#include "StoreFixture.h"

#include "core/Clock.h"
#include "store/counter/ZReportRecord.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kReportTenant = QStringLiteral("t1");

// Leaves id, z_seq, z_number, period_end, created_at and both grand totals unset, since
// saveZReport fills them in. Sales split 60 to 40 between cash and mpesa: a gross of 1000 gives
// 600 and 400.
ZReportRecord closure(double gross, const QString& tenant = kReportTenant)
{
    ZReportRecord r;
    r.tenant_id = tenant;
    r.period_start = QStringLiteral("2026-12-14T05:00:00.000Z");
    r.closed_by = QStringLiteral("Amina");
    r.gross_sales = gross;
    r.cash_sales = gross * 0.6;
    r.mpesa_sales = gross * 0.4;
    r.tx_count = 12;
    r.counted_cash = 1500;
    r.expected_cash = 1520;
    // Counted less expected: 1500 - 1520 = -20, a short till.
    r.variance_cash = -20;
    r.first_doc_no = QStringLiteral("RCP-202612-0001");
    r.last_doc_no = QStringLiteral("RCP-202612-0012");
    r.notes = QStringLiteral("Till 1");
    return r;
}

} // namespace

// The tests seal reports through the store and then look at the result twice: through the store's
// own calls, and through separate raw connections that see or change the rows as they lie in the
// file.
class TstZReports : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;

    VaultCore& db() { return t->store(); }
    // Runs SQL on a connection of its own. A QVERIFY2 that fails in a helper returns from the
    // helper alone, so the failure is recorded but the calling test goes on.
    void raw(const QString& sql)
    {
        RawSqlite r(t->dbPath());
        QVERIFY2(r.exec(sql), qPrintable(r.lastError()));
    }
    // Counts the rows of all tenants, so a row written under the wrong tenant would show as well.
    int rowCount()
    {
        RawSqlite r(t->dbPath(), true);
        return r.scalar("SELECT COUNT(*) FROM z_reports").toInt();
    }
    // A report written by hand with a plain (unencrypted) payload, as a peer or an old build might.
    void insertRaw(const QString& id, int seq, const QString& payload, const QString& periodEnd = "2026-12-13T18:00:00Z")
    {
        RawSqlite r(t->dbPath());
        // Each arg() call fills the lowest markers left: first the id and tenant, then the
        // sequence, then the period end and payload. The payload goes in with the last call, so a
        // percent sign in it is not taken for a marker.
        QVERIFY2(
            r.exec(QStringLiteral("INSERT INTO z_reports(id, tenant_id, z_seq, z_number, period_start, period_end, "
                                  "closed_by, currency, payload_enc, created_at) VALUES('%1', '%2', %3, 'Z-old', '', "
                                  "'%4', 'x', 'KES', '%5', '2026-12-13T18:00:00.000Z');")
                       .arg(id, kReportTenant)
                       .arg(seq)
                       .arg(periodEnd, payload)),
            qPrintable(r.lastError()));
    }

private slots:
    void init()
    {
        // 10:00 in Nairobi (UTC+3, as every test runs).
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 12, 14), QTime(7, 0), Qt::UTC));
        QVERIFY(t->open());
    }
    void cleanup()
    {
        t.reset();
    }

    void closuresAreNumberedAndChained()
    {
        // Connected after the store is open, so the counts below come from the three saves alone.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QSignalSpy committed(&db(), &VaultCore::vaultCommitted);
        // The zero closure matters: it must still take a number and carry the total on unchanged.
        // The totals run 1000, 1250.5, 1250.5.
        const double gross[] = {1000, 250.5, 0};
        double grand = 0;
        for (int i = 0; i < 3; ++i) {
            ZReportRecord r = closure(gross[i]);
            QString error;
            QVERIFY2(db().saveZReport(r, true, &error), qPrintable(error));
            QCOMPARE(r.z_seq, i + 1);
            QCOMPARE(r.z_number, QStringLiteral("Z-000%1").arg(i + 1));
            // grand still holds the total before this closure; it is moved on in the next step, so
            // the order of these lines matters.
            QCOMPARE(r.prev_grand_total, grand);
            grand += gross[i];
            QCOMPARE(r.new_grand_total, grand);
            QCOMPARE(r.id.size(), 36);
            QCOMPARE(r.created_at, QStringLiteral("2026-12-14T07:00:00.000Z"));
            QCOMPARE(r.period_end, r.created_at); // none given
        }
        QCOMPARE(changed.size(), 3);
        QCOMPARE(committed.size(), 3);
        QCOMPARE(committed.at(2).at(0).toString(), QStringLiteral("Fiscal Z-0003 closed & sealed"));

        // Reports are listed newest first, so front() is Z-0003 and at(1) is the second closure,
        // with 1000 carried in and 1250.5 carried out.
        const std::vector<ZReportRecord> all = db().getZReports(kReportTenant);
        QCOMPARE(int(all.size()), 3);
        QCOMPARE(all.front().z_number, QStringLiteral("Z-0003"));
        const ZReportRecord& second = all.at(1);
        QCOMPARE(second.prev_grand_total, 1000.0);
        QCOMPARE(second.new_grand_total, 1250.5);
        QCOMPARE(second.cash_sales, 250.5 * 0.6);
        QCOMPARE(second.tx_count, 12);
        QCOMPARE(second.variance_cash, -20.0);
        QCOMPARE(second.last_doc_no, QStringLiteral("RCP-202612-0012"));
        QCOMPARE(second.notes, QStringLiteral("Till 1"));
        QCOMPARE(second.closed_by, QStringLiteral("Amina"));

        // The figures are sealed encrypted; the outbox carries them in the clear for the cloud.
        RawSqlite r(t->dbPath(), true);
        // Read from the file directly, because getZReports hands back the figures already
        // decrypted.
        const QString stored = r.scalar("SELECT payload_enc FROM z_reports WHERE z_seq = 2").toString();
        QVERIFY(stored.startsWith("ENC1:"));
        QVERIFY(!stored.contains("gross_sales"));
        // The outbox starts with the oldest entry, the other way round from the report list, so
        // first() belongs to Z-0001.
        const QList<SyncOutboxEntry> outbox = db().getOutboxEntries(kReportTenant, true);
        QCOMPARE(outbox.size(), 3);
        QCOMPARE(outbox.first().entity_type, QStringLiteral("z_report"));
        QCOMPARE(outbox.first().operation, QStringLiteral("create"));
        const QJsonObject payload = QJsonDocument::fromJson(outbox.first().payload.toUtf8()).object();
        // Pins the number of members in the synced payload: adding or dropping one changes what
        // the receiving side gets and must be reflected here.
        QCOMPARE(payload.size(), 25);
        QCOMPARE(payload.value("z_number").toString(), QStringLiteral("Z-0001"));
        QCOMPARE(payload.value("new_grand_total").toDouble(), 1000.0);
    }

    void theSequenceIsTheStores_data()
    {
        QTest::addColumn<int>("givenSeq");
        QTest::addColumn<QString>("givenNumber");
        QTest::newRow("caller's own number") << 5 << "Z-0099";
        QTest::newRow("zero sequence with a number") << 0 << "Z-0042";
        QTest::newRow("sequence without a number") << 3 << "";
        // Here the caller's number happens to match the store's, so this row tests that the totals
        // are still replaced.
        QTest::newRow("the number the store would give") << 2 << "Z-0002";
    }
    void theSequenceIsTheStores()
    {
        QFETCH(int, givenSeq);
        QFETCH(QString, givenNumber);
        ZReportRecord first = closure(400);
        // Sealing 400 first gives the second report a predecessor, so its right answers are
        // sequence 2 and a carried total of 400.
        QVERIFY(db().saveZReport(first, false));
        ZReportRecord r = closure(100);
        r.z_seq = givenSeq;
        r.z_number = givenNumber;
        r.prev_grand_total = 9999; // never trusted either
        // saveZReport works on the caller's record, so these wrong values must be overwritten in r
        // itself: the total becomes 400 + 100 = 500.
        r.new_grand_total = -1;
        QVERIFY(db().saveZReport(r, false));
        QCOMPARE(r.z_seq, 2);
        QCOMPARE(r.z_number, QStringLiteral("Z-0002"));
        QCOMPARE(r.prev_grand_total, 400.0);
        QCOMPARE(r.new_grand_total, 500.0);
        QCOMPARE(db().getZReports(kReportTenant).front().z_number, QStringLiteral("Z-0002"));
        QCOMPARE(db().pendingOutboxCount(kReportTenant), 0); // queueSync false
    }

    void nextNumberFollowsTheHighestStoredSequence_data()
    {
        QTest::addColumn<int>("storedSeq");
        QTest::addColumn<QString>("expected");
        // The file holds one report with sequence 41. The next is 42, so numbering goes by the
        // highest sequence and not by how many rows there are.
        QTest::newRow("gap in the chain") << 41 << "Z-0042";
        // Four digits is a least width and not a limit, so 9999 is followed by 10000 without
        // wrapping.
        QTest::newRow("past four digits") << 9999 << "Z-10000";
        QTest::newRow("five digits") << 12344 << "Z-12345";
    }
    void nextNumberFollowsTheHighestStoredSequence()
    {
        QFETCH(int, storedSeq);
        QFETCH(QString, expected);
        // A plain JSON payload is accepted as a predecessor as long as its grand total can be
        // read: 75.25 + 10 = 85.25.
        insertRaw("older", storedSeq, R"({"new_grand_total":75.25,"gross_sales":75.25})");
        ZReportRecord r = closure(10);
        QVERIFY(db().saveZReport(r, false));
        QCOMPARE(r.z_number, expected);
        QCOMPARE(r.z_seq, storedSeq + 1);
        QCOMPARE(r.prev_grand_total, 75.25);
        QCOMPARE(r.new_grand_total, 85.25);
    }

    void anUnreadablePredecessorBlocksSealing_data()
    {
        QTest::addColumn<QString>("damage");
        // 'ENC1:' is five characters long and substr starts at the seventh, so the prefix stays
        // right while the first character after it is lost and two are added at the end.
        QTest::newRow("ciphertext altered")
            << "UPDATE z_reports SET payload_enc = 'ENC1:' || substr(payload_enc, 7) || 'AA' WHERE z_seq = 2";
        QTest::newRow("not JSON") << "UPDATE z_reports SET payload_enc = 'garbage{' WHERE z_seq = 2";
        // This payload parses, but the total to carry forward is missing. Reading it as 0 would
        // restart the chain unnoticed, so it has to block sealing like the other two.
        QTest::newRow("no grand total") << "UPDATE z_reports SET payload_enc = '{\"gross_sales\":5}' WHERE z_seq = 2";
    }
    void anUnreadablePredecessorBlocksSealing()
    {
        QFETCH(QString, damage);
        // Two closures make Z-0002 the newest, and the damage goes to that row because the next
        // closure takes its total from there.
        for (double gross : {100.0, 200.0}) {
            ZReportRecord r = closure(gross);
            QVERIFY(db().saveZReport(r, true));
        }
        raw(damage);
        // Set up after the two good saves, so the zero counts below show that the refused save
        // announced nothing.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QSignalSpy committed(&db(), &VaultCore::vaultCommitted);

        ZReportRecord r = closure(50);
        QString error;
        QVERIFY(!db().saveZReport(r, true, &error));
        QVERIFY2(error.contains("Z-0002") && error.contains("cannot be read"), qPrintable(error));
        QCOMPARE(rowCount(), 2);
        // The two entries belong to the good saves; the refused one must not leave a third to be
        // synced.
        QCOMPARE(db().pendingOutboxCount(kReportTenant), 2);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(committed.size(), 0);

        // Still listed with its columns, so the damage can be seen.
        const std::vector<ZReportRecord> all = db().getZReports(kReportTenant);
        QCOMPARE(int(all.size()), 2);
        QCOMPARE(all.front().z_number, QStringLiteral("Z-0002"));
        // The total comes from the payload and reads as 0 once that is damaged, while the number
        // and closed_by are still there because they have columns of their own.
        QCOMPARE(all.front().new_grand_total, 0.0);
        QCOMPARE(all.front().closed_by, QStringLiteral("Amina"));
    }

    void sealingTheSameReportTwiceFails()
    {
        ZReportRecord r = closure(300);
        QVERIFY(db().saveZReport(r, true));
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString error;
        // The first save wrote its new id into r, so this call offers a stored id again. A fresh
        // closure(300) has no id and would be sealed as the next report.
        QVERIFY(!db().saveZReport(r, true, &error));
        QCOMPARE(error, QStringLiteral("This Z report has already been sealed."));
        QCOMPARE(rowCount(), 1);
        QCOMPARE(db().pendingOutboxCount(kReportTenant), 1);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(db().getZReports(kReportTenant).front().new_grand_total, 300.0);
    }

    void figuresThatAreNotNumbersAreRefused_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("earlierGross");
        QTest::newRow("gross sales not a number") << "gross" << qQNaN() << 0.0;
        QTest::newRow("counted cash infinite") << "counted" << qInf() << 0.0;
        // Each figure is finite, but the grand total carried forward would not be.
        QTest::newRow("grand total overflows") << "gross" << 1.7e308 << 1.7e308;
    }
    void figuresThatAreNotNumbersAreRefused()
    {
        QFETCH(QString, member);
        QFETCH(double, value);
        QFETCH(double, earlierGross);
        // Runs for the overflow row alone: the earlier closure is accepted, as its total of
        // 1.7e308 is finite, and leaves a chain that the second one cannot extend.
        if (earlierGross > 0) {
            ZReportRecord earlier = closure(earlierGross);
            QVERIFY(db().saveZReport(earlier, false));
        }
        const int before = rowCount();
        // Starts from good figures and spoils one. The conditional below yields the chosen member
        // itself, so the value is assigned to gross_sales or to counted_cash.
        ZReportRecord r = closure(100);
        (member == QLatin1String("gross") ? r.gross_sales : r.counted_cash) = value;
        QString error;
        QVERIFY(!db().saveZReport(r, true, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(rowCount(), before);
        // The chain is intact: the next closure seals and carries the last good total forward.
        ZReportRecord next = closure(50);
        // Checked where the chain was empty before: the refused report used up no number, so the
        // next is still Z-0001 and starts from 0.
        if (earlierGross == 0) {
            QVERIFY2(db().saveZReport(next, false, &error), qPrintable(error));
            QCOMPARE(next.prev_grand_total, 0.0);
            QCOMPARE(next.z_number, QStringLiteral("Z-0001"));
        }
    }

    void aFailedOutboxEntryLeavesNoReport()
    {
        // Makes the outbox insert fail while the report itself could be stored. The two belong
        // together, so the report row must not stay behind: a sealed report without its entry
        // would not reach the cloud.
        raw("CREATE TRIGGER no_outbox BEFORE INSERT ON sync_outbox BEGIN SELECT RAISE(ABORT, 'full'); END;");
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        ZReportRecord r = closure(300);
        QString error;
        QVERIFY(!db().saveZReport(r, true, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(rowCount(), 0);
        QCOMPARE(changed.size(), 0);
        // The filled-in members stay with the caller.
        QCOMPARE(r.z_number, QStringLiteral("Z-0001"));
        QCOMPARE(r.id.size(), 36);
    }

    void tenantsHaveTheirOwnChain()
    {
        for (double gross : {100.0, 200.0}) {
            ZReportRecord r = closure(gross);
            QVERIFY(db().saveZReport(r, false));
        }
        ZReportRecord other = closure(70, QStringLiteral("t2"));
        QVERIFY(db().saveZReport(other, false));
        // t1 has already reached Z-0002 with a total of 300, and none of that may show in the
        // first closure of t2.
        QCOMPARE(other.z_number, QStringLiteral("Z-0001"));
        QCOMPARE(other.prev_grand_total, 0.0);
        QCOMPARE(int(db().getZReports("t2").size()), 1);
        QCOMPARE(int(db().getZReports(kReportTenant).size()), 2);
        QVERIFY(db().getZReports(QString()).empty()); // bound as given, no tenant default

        // Saving fills a blank tenant with the current one and hands it back in the record,
        // whereas the blank list query above matched nothing.
        ZReportRecord noTenant = closure(5, QString());
        QVERIFY(db().saveZReport(noTenant, false));
        QCOMPARE(noTenant.tenant_id, db().currentTenantId());
    }

    void theOpenPeriodStartsAtTheLastClosure()
    {
        // With no closure yet, the period opens at the start of the local day. It is 10:00 on 14
        // December in Nairobi, whose midnight is 21:00 UTC on the 13th.
        QCOMPARE(db().lastZClosureIso(kReportTenant), QStringLiteral("2026-12-13T21:00:00Z")); // local midnight
        ZReportRecord r = closure(10);
        // Differs from the fixed clock, so the check below can tell period_end from created_at and
        // sees that the milliseconds are kept.
        r.period_end = QStringLiteral("2026-12-14T09:30:00.123Z");
        QVERIFY(db().saveZReport(r, false));
        QCOMPARE(db().lastZClosureIso(kReportTenant), r.period_end);
        // This row has the higher sequence but an earlier created_at than the closure above, so
        // the last closure is not picked by creation time.
        insertRaw("newer", 7, "{}", "");
        QCOMPARE(db().lastZClosureIso(kReportTenant), QString()); // as stored, even when empty
    }

    void aClosedStoreSealsNothing()
    {
        t->store().close();
        ZReportRecord r = closure(10);
        QString error;
        QVERIFY(!db().saveZReport(r, false, &error));
        QVERIFY(!error.isEmpty());
        // A closed store is refused before anything is filled in, unlike the failed outbox entry,
        // after which the record keeps its new id and number.
        QVERIFY(r.id.isEmpty() && r.created_at.isEmpty());
        QVERIFY(db().getZReports(kReportTenant).empty());
    }

    void repeatedSequencesOfAnOlderFileStayButGetNoCompany()
    {
        const QString plain = R"({"new_grand_total":10})";
        // The store is closed before the file is changed, because the checks on the index are made
        // when it is opened again.
        t->closeAndDestroy();
        // With the unique index in place the second row with sequence 1 could not be inserted.
        raw("DROP INDEX idx_z_reports_seq_unique");
        insertRaw("a", 1, plain);
        insertRaw("b", 1, plain);
        QString error;
        QVERIFY2(t->open(&error), qPrintable(error));
        {
            RawSqlite r(t->dbPath());
            QVERIFY(!r.indexes().contains("idx_z_reports_seq_unique"));
            // The index is missing, yet a third row with sequence 1 must still be refused, even on
            // a raw connection that bypasses the store.
            QVERIFY(!r.exec(QStringLiteral("INSERT INTO z_reports(id, tenant_id, z_seq, z_number, period_start, "
                                           "period_end, closed_by, payload_enc, created_at) VALUES('c', '%1', 1, "
                                           "'Z-0001', '', '', '', '{}', '');")
                                .arg(kReportTenant)));
        }
        // The repeat does not stop new closures: the highest sequence is 1, so this one is 2, and
        // the file then holds "a", "b" and the new report.
        ZReportRecord r = closure(5);
        QVERIFY(db().saveZReport(r, false));
        QCOMPARE(r.z_number, QStringLiteral("Z-0002"));
        QCOMPARE(rowCount(), 3);

        // Once the repeat is gone the index takes over at the next open.
        t->closeAndDestroy();
        raw("DELETE FROM z_reports WHERE id = 'b'");
        QVERIFY(t->open());
        RawSqlite r2(t->dbPath(), true);
        QVERIFY(r2.indexes().contains("idx_z_reports_seq_unique"));
        // The triggers do the work of the index while it cannot be built, so none may be left once
        // the index is back.
        QCOMPARE(r2.scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'trg_z_reports%'")
                     .toInt(),
                 0);
    }

    void numberFormat_data()
    {
        QTest::addColumn<int>("sequence");
        QTest::addColumn<QString>("number");
        QTest::newRow("one") << 1 << "Z-0001";
        QTest::newRow("seven") << 7 << "Z-0007";
        QTest::newRow("four digits") << 9999 << "Z-9999";
        QTest::newRow("wider") << 123456 << "Z-123456";
    }
    void numberFormat()
    {
        QFETCH(int, sequence);
        QFETCH(QString, number);
        // The sequence is padded with zeros to four digits, so 7 gives Z-0007, while 123456 is
        // written in full.
        QCOMPARE(zReportNumber(sequence), number);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstZReports)
#include "tst_zreports.moc"
