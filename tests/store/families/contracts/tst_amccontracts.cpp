// Annual maintenance contracts: the schedule set at enrolment, the annual fee invoice, the due date
// moved on by each visit, and the visit beyond the year's allowance refused without a trace.
#include "../StockFamilyChecks.h"
#include "LedgerBalances.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/contracts/AmcServiceContract.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Builds a contract holding only what a caller would type in. The number, status, dates and visit
// count are left for enrolment to fill, so a test can tell set values from its own input.
AmcServiceContract amc(int visits, double fee = 120000)
{
    AmcServiceContract c;
    c.client_name = "Lakeview Hotel";
    c.client_phone = "0733000222";
    c.covered_equipment = "Generator 100kVA";
    c.annual_fee = fee;
    c.sla_response_hours = 4;
    c.preventive_visits_per_year = visits;
    return c;
}

// Moves the fixed clock while the fixture and its store stay open. The hour is the 9:00 UTC that
// init starts from, so only the date changes.
void setToday(const QDate& date)
{
    Clock::setFixedNow(QDateTime(date, QTime(9, 0), Qt::UTC));
}

} // namespace

// Qt Test runs init and cleanup around each test function and each data row, so every case starts
// on an empty set of contracts. That is why the first enrolment can be expected to be AMC-0001
// each time.
class TstAmcContracts : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // Counts rows of every document type straight from the table, so a stray document of another
    // kind would show up too.
    int documents() { return RawSqlite(t->dbPath(), true).scalar("SELECT COUNT(*) FROM documents").toInt(); }

private slots:
    void init()
    {
        // The expected dates in the data tables are counted from this day; changing it means
        // recomputing them all.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 1, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    // Without this reset, init would construct the next fixture before the assignment destroyed
    // the old one, and the two would overlap.
    void cleanup() { t.reset(); }

    void schedule_data()
    {
        QTest::addColumn<int>("visits");
        QTest::addColumn<int>("storedVisits");
        QTest::addColumn<QString>("due");
        // The interval is 365 days divided by the visits, fraction dropped: 365 / 4 gives 91 days,
        // and 10 January plus 91 is 11 April. For 12 visits it is 30 days, giving 9 February.
        QTest::newRow("4 a year") << 4 << 4 << "2025-04-11";
        QTest::newRow("12 a year") << 12 << 12 << "2025-02-09";
        QTest::newRow("11 a year: 33 days") << 11 << 11 << "2025-02-12";
        // Zero visits is stored as one, which also keeps the division defined; the single visit
        // falls 365 days on, the day the contract ends.
        QTest::newRow("0 is one a year") << 0 << 1 << "2026-01-10";
    }
    void schedule()
    {
        QFETCH(int, visits);
        AmcServiceContract c = amc(visits);
        // Enrolment must correct these two inputs: a negative response time is raised to 1 hour,
        // and a new contract is active whatever status was passed.
        c.sla_response_hours = -2;
        c.status = "lapsed";
        QVERIFY(db().enrollAmcServiceContract("", c, false, nullptr));
        QTEST(c.preventive_visits_per_year, "storedVisits");
        QTEST(c.next_service_due_date, "due");
        QCOMPARE(c.contract_end_date, QStringLiteral("2026-01-10"));
        QCOMPARE(c.sla_response_hours, 1);
        QCOMPARE(c.status, QStringLiteral("active"));
        QCOMPARE(c.contract_number, QStringLiteral("AMC-0001"));
        QVERIFY(c.invoice_doc_number.isEmpty());
        QCOMPARE(documents(), 0);
        // The caller's record is filled in by enrolment, so the stored one is read back to show
        // both carry the same date.
        QCOMPARE(db().getAmcServiceContracts("").front().next_service_due_date, c.next_service_due_date);
    }

    void annualInvoice()
    {
        AmcServiceContract c = amc(4);
        FinancialDocument inv;
        QVERIFY(db().enrollAmcServiceContract("", c, true, &inv));
        QCOMPARE(inv.doc_type, QStringLiteral("invoice"));
        QCOMPARE(inv.status, QStringLiteral("unpaid"));
        QCOMPARE(inv.customer_name, QStringLiteral("Lakeview Hotel"));
        QCOMPARE(inv.customer_phone, QStringLiteral("0733000222"));
        QCOMPARE(inv.notes, QString::fromUtf8("Annual SLA Maintenance Contract AMC-0001 (4h SLA · 4 Preventive Visits/Yr)"));
        QCOMPARE(inv.line_items.size(), 1);
        QCOMPARE(inv.line_items[0].name, QString::fromUtf8("AMC Preventive Maintenance — Generator 100kVA"));
        QCOMPARE(inv.line_items[0].unit, QStringLiteral("yr"));
        QCOMPARE(inv.line_items[0].quantity, 1.0);
        QCOMPARE(inv.line_items[0].unit_price, 120000.0);
        QCOMPARE(inv.line_items[0].tax_rate, 0.0);
        QCOMPARE(inv.subtotal, 120000.0);
        QCOMPARE(inv.grand_total, 120000.0);
        QCOMPARE(inv.tax_total, 0.0);
        QCOMPARE(c.invoice_doc_number, inv.doc_number);
        // The whole fee lands on two accounts in equal amounts; a tax posting would add a third to
        // this list.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1100=120000.00 4000=120000.00"));

        // A fee of 0.005 raises none; a contract without equipment is refused.
        AmcServiceContract small = amc(4, 0.005);
        // The contract is still enrolled when its fee is too small to bill; only the invoice is
        // left out.
        QVERIFY(db().enrollAmcServiceContract("", small, true, nullptr));
        QVERIFY(small.invoice_doc_number.isEmpty());
        AmcServiceContract bare = amc(4);
        bare.covered_equipment = "  ";
        QVERIFY(!db().enrollAmcServiceContract("", bare, true, nullptr));
        // Three enrolments asked for an invoice, but only the first made one. Two contracts remain
        // because the one whose equipment was just spaces was refused.
        QCOMPARE(documents(), 1);
        QCOMPARE(db().getAmcServiceContracts("").size(), std::size_t(2));
    }

    void visitMovesDueDate_data()
    {
        QTest::addColumn<QDate>("visitDay");
        QTest::addColumn<QString>("due");
        // The next date is 91 days after the later of the due date and the visit day. A visit on 1
        // March counts from 11 April and gives 11 July; one on 1 May counts from itself and gives
        // 31 July.
        QTest::newRow("before the due date") << QDate(2025, 3, 1) << "2025-07-11";
        QTest::newRow("after the due date") << QDate(2025, 5, 1) << "2025-07-31";
        QTest::newRow("on the due date") << QDate(2025, 4, 11) << "2025-07-11";
    }
    void visitMovesDueDate()
    {
        QFETCH(QDate, visitDay);
        AmcServiceContract c = amc(4);
        QVERIFY(db().enrollAmcServiceContract("", c, false, nullptr));
        // The clock moves only after enrolment, so the first due date stays 11 April in every row.
        setToday(visitDay);
        AmcServiceContract after;
        QVERIFY(db().completeAmcPreventiveVisit("", c.id, "  Filters cleaned  ", &after));
        QTEST(after.next_service_due_date, "due");
        QCOMPARE(after.visits_completed, 1);
        QCOMPARE(db().getAmcServiceContracts("").front().next_service_due_date, after.next_service_due_date);
        bool audited = false;
        // The summary must match in full, including the 1/4 count and the notes with their outer
        // spaces trimmed.
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog("t1", 20))
            audited = audited
                || (e.event_type == QLatin1String("amc_preventive_visit")
                    && e.summary
                        == QString::fromUtf8("Completed AMC Preventive Visit 1/4 on AMC-0001 (Lakeview Hotel) — Filters cleaned"));
        QVERIFY(audited);
    }

    void fifthVisitOfFourRefused()
    {
        AmcServiceContract c = amc(4);
        QVERIFY(db().enrollAmcServiceContract("", c, false, nullptr));
        for (int i = 0; i < 4; ++i)
            QVERIFY(db().completeAmcPreventiveVisit("", c.id, "", nullptr));
        // Kept as the state before the refused visit, to compare the due date against afterwards.
        const AmcServiceContract used = db().getAmcServiceContracts("").front();
        QCOMPARE(used.visits_completed, 4);
        AmcServiceContract untouched;
        QVERIFY(!db().completeAmcPreventiveVisit("", c.id, "late", &untouched));
        // A refusal leaves the output record as it was, here default-constructed with no id.
        QVERIFY(untouched.id.isEmpty());
        QCOMPARE(eventsOf(db(), "amc_preventive_visit"), 4);
        QCOMPARE(db().getAmcServiceContracts("").front().next_service_due_date, used.next_service_due_date);
        QVERIFY(!db().completeAmcPreventiveVisit("", "no-such", "", nullptr));
        // Notes of spaces end the summary at the client.
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog("t1", 20))
            if (e.event_type == QLatin1String("amc_preventive_visit"))
                QVERIFY(e.summary.endsWith("(Lakeview Hotel)"));
    }

    // An invoice that cannot be saved enrols nothing.
    void failedInvoiceChangesNothing()
    {
        // Enrolment itself is valid here; only writes to documents fail, so the refusal can come
        // from nothing but the invoice.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        AmcServiceContract c = amc(4);
        QVERIFY(!db().enrollAmcServiceContract("", c, true, nullptr));
        // Contract and invoice stand or fall together: no contract row is kept, and the caller's
        // record does not carry a number that was never stored.
        QVERIFY(c.contract_number.isEmpty());
        QVERIFY(db().getAmcServiceContracts("").empty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstAmcContracts)
#include "tst_amccontracts.moc"
