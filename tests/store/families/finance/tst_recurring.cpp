// Recurring invoice schedules: the register's defaults, which schedules are due, the invoice each
// issues and the date it moves to, and that a failed invoice leaves its schedule as it was while
// the others go on.
#include "FinanceChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/families/finance/RecurringInvoiceSchedule.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The defaults come to 1,160 with 16% tax (1 × 1,000, plus 160). The fault test further down
// relies on that total lying outside its trigger's range, so a change to the price or rate here
// must keep clear of it.
DocumentLineItem rentLine(double qty = 1, double price = 1000, double discount = 0, double rate = 16)
{
    DocumentLineItem l;
    l.name = "Shop rent";
    l.unit = "month";
    l.quantity = qty;
    l.unit_price = price;
    l.discount_percent = discount;
    l.tax_rate = rate;
    return l;
}

// Leaves the id, schedule number and tenant unset, because the upsert fills what it needs into the
// object it is given. An empty date is passed on purpose by the defaults test.
RecurringInvoiceSchedule schedule(const QString& next, const QString& frequency = "monthly")
{
    RecurringInvoiceSchedule s;
    s.customer_name = "Baraka Stores";
    s.customer_email = "accounts@baraka.example";
    s.frequency = frequency;
    s.next_run_date = next;
    s.items = {rentLine()};
    return s;
}

} // namespace

// Qt Test runs the private slots as tests, apart from init, cleanup and the _data slots. The
// members above them are helpers, and moving one under the slots would make it run as a test.
class TstRecurring : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // Counts rows in the database file by its path rather than through the store, so the check
    // does not rest on the code under test.
    int invoices() { return rowCount(t->dbPath(), "SELECT COUNT(*) FROM documents WHERE doc_type = 'invoice'"); }
    // Reads the register afresh on each call, since the copies held by a test do not follow what a
    // run changes. An unknown id gives a default schedule with empty fields, which then fails the
    // caller's comparison. It asks for "t1" where the runs pass an empty tenant; after
    // openAs("t1") both reach the same records.
    RecurringInvoiceSchedule stored(const QString& id)
    {
        for (const RecurringInvoiceSchedule& s : db().getRecurringSchedules("t1"))
            if (s.id == id)
                return s;
        return {};
    }
    // Takes its argument by value and returns it after the upsert has filled in the id and number,
    // so callers must go on with the returned copy. A refusal only warns here; the test fails
    // later, at its own checks.
    RecurringInvoiceSchedule saved(RecurringInvoiceSchedule s)
    {
        if (!db().upsertRecurringSchedule("", s))
            qWarning("schedule not saved");
        return s;
    }

private slots:
    // Runs before each test and each data row, so every row has a new store and numbering starts
    // at 0001. The clock stands at 31 January of a leap year: the last day of a month whose
    // successor has 29 days.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2024, 1, 31), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void registerFillsDefaultsAndRemoves()
    {
        RecurringInvoiceSchedule s = schedule(QString());
        s.currency.clear();
        // The empty run date becomes the store's current day, here the fixture's 2024-01-31, and
        // the cleared currency becomes KES. Both are written back into s, which is why s itself is
        // compared.
        QVERIFY(db().upsertRecurringSchedule("", s));
        QCOMPARE(s.schedule_number, QStringLiteral("REC-SCH-0001"));
        QCOMPARE(s.next_run_date, QStringLiteral("2024-01-31"));
        QCOMPARE(s.currency, QStringLiteral("KES"));
        QCOMPARE(stored(s.id).items.size(), 1);
        RecurringInvoiceSchedule noLines = schedule("2024-02-01");
        noLines.items.clear();
        QVERIFY(!db().upsertRecurringSchedule("", noLines));
        RecurringInvoiceSchedule noName = schedule("2024-02-01");
        // Two spaces rather than an empty string, so a name of nothing but blanks has to be
        // refused as well.
        noName.customer_name = "  ";
        QVERIFY(!db().upsertRecurringSchedule("", noName));
        QVERIFY(db().deleteRecurringSchedule("", s.id));
        // Removing the same id again reports false, as there is nothing left to remove.
        QVERIFY(!db().deleteRecurringSchedule("", s.id));
        QVERIFY(db().getRecurringSchedules("").empty());
    }

    // Each step counts from the stored date, not from the day the schedule began on. 31 January is
    // held to 29 February, and a month from there is 29 March, so the 31st does not come back.
    void monthlyKeepsToTheMonthEnd()
    {
        const RecurringInvoiceSchedule s = saved(schedule("2024-01-31"));
        QList<QString> numbers;
        // The run date equals the schedule's date, so a schedule is due on the day itself and not
        // only after it.
        QCOMPARE(db().runDueRecurringInvoices("", QDate(2024, 1, 31), &numbers), 1);
        QCOMPARE(stored(s.id).next_run_date, QStringLiteral("2024-02-29"));
        // A run two months on still issues a single invoice. The schedule moves from 29 February
        // to 29 March, which is already past on 31 March, and waits there for the next run.
        QCOMPARE(db().runDueRecurringInvoices("", QDate(2024, 3, 31), &numbers), 1);
        const RecurringInvoiceSchedule after = stored(s.id);
        QCOMPARE(after.next_run_date, QStringLiteral("2024-03-29"));
        QCOMPARE(after.generated_count, 2);
        // The same list went into both runs and holds both numbers, so a run appends and does not
        // clear what the caller passes in.
        QCOMPARE(numbers.size(), 2);
        QCOMPARE(after.last_generated_doc_number, numbers.last());
        const FinancialDocument invoice = storedDoc(db(), numbers.first());
        QCOMPARE(invoice.status, QStringLiteral("sent"));
        QCOMPARE(invoice.payment_method, QStringLiteral("On Credit"));
        QCOMPARE(invoice.customer_email, QStringLiteral("accounts@baraka.example"));
        QCOMPARE(invoice.notes, QStringLiteral("Recurring Retainer Invoice (REC-SCH-0001 • MONTHLY)"));
    }

    // The schedule is three weeks behind, and each run with the same date issues one invoice and
    // moves it seven days: 10, 17, 24, then 31 January. The null list shows that a caller may do
    // without the numbers.
    void weeklyCatchesUpOnePeriodPerRun()
    {
        const RecurringInvoiceSchedule s = saved(schedule("2024-01-10", "weekly"));
        const QStringList expected = {"2024-01-17", "2024-01-24", "2024-01-31"};
        for (const QString& next : expected) {
            QCOMPARE(db().runDueRecurringInvoices("", QDate(2024, 1, 31), nullptr), 1);
            QCOMPARE(stored(s.id).next_run_date, next);
        }
        // The schedule now stands at 31 January, so a run dated one day earlier finds nothing due.
        QCOMPARE(db().runDueRecurringInvoices("", QDate(2024, 1, 30), nullptr), 0);
    }

    // All rows start from 2024-01-31. Three months on would be 31 April, held to the 30th; a year
    // on needs no adjusting. Text that is not recognised moves by one month, so the "Monthly" row
    // would pass whether case is ignored or that fallback applies.
    void frequencies_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("next");
        QTest::newRow("quarterly") << "quarterly" << "2024-04-30";
        QTest::newRow("annual") << "annual" << "2025-01-31";
        QTest::newRow("capitalised") << "Monthly" << "2024-02-29";
        QTest::newRow("unknown text") << "fortnightly" << "2024-02-29";
    }
    void frequencies()
    {
        QFETCH(QString, frequency);
        QFETCH(QString, next);
        const RecurringInvoiceSchedule s = saved(schedule("2024-01-31", frequency));
        QCOMPARE(db().runDueRecurringInvoices("", QDate(2024, 1, 31), nullptr), 1);
        QCOMPARE(stored(s.id).next_run_date, next);
    }

    void notDueIssuesNothing_data()
    {
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("lines");
        // Each row spoils one condition only. 2024-01-01 would be due on the run date of 31
        // January, so the flag or the missing lines alone must hold the schedule back; the last
        // row is one day too late.
        QTest::newRow("inactive") << "2024-01-01" << false << true;
        QTest::newRow("no lines") << "2024-01-01" << true << false;
        QTest::newRow("no date") << "" << true << true;
        QTest::newRow("not a date") << "soon" << true << true;
        QTest::newRow("later") << "2024-02-01" << true << true;
    }
    void notDueIssuesNothing()
    {
        QFETCH(QString, next);
        QFETCH(bool, active);
        QFETCH(bool, lines);
        // Saved in a valid form first to get its id and number, then changed and written past the
        // upsert, which would refuse a schedule without lines.
        RecurringInvoiceSchedule s = saved(schedule("2024-01-01"));
        s.next_run_date = next;
        s.is_active = active;
        if (!lines)
            s.items.clear();
        // Stored as read back, so even a schedule the upsert refuses reaches the run.
        QVERIFY(storeRecords(db(), "recurring_schedules_t1", QList<RecurringInvoiceSchedule>{s}, recurringScheduleToJson));
        // The stored text is compared before and after, so even rewriting the schedule with equal
        // content could show up, not just a changed field.
        const QString value = rawValue(t->dbPath(), "recurring_schedules_t1");
        QList<QString> numbers = {"untouched"};
        // Created after the setup has written its records, so that only notices from the run are
        // counted.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QCOMPARE(db().runDueRecurringInvoices("", QDate(2024, 1, 31), &numbers), 0);
        QCOMPARE(numbers, QList<QString>{"untouched"});
        QCOMPARE(rawValue(t->dbPath(), "recurring_schedules_t1"), value);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(invoices(), 0);
    }

    void newestTakesTheLowerNumberAndTotalsAreComputed()
    {
        RecurringInvoiceSchedule older = schedule("2024-01-15");
        older.customer_name = "Older Client";
        older = saved(older);
        RecurringInvoiceSchedule newer = schedule("2024-01-20");
        // Each line is 2 × 100 less 10%, so 180 with 28.80 tax. Two of them give a subtotal of
        // 360, tax of 57.60 and a total of 417.60.
        newer.items = {rentLine(2, 100, 10, 16), rentLine(2, 100, 10, 16)};
        newer = saved(newer);
        QList<QString> numbers;
        QCOMPARE(db().runDueRecurringInvoices("", QDate(2024, 1, 31), &numbers), 2);
        // The schedule saved second is invoiced first although the other has waited longer, and
        // the list keeps the order of issue. Whoever changes the order of the register also
        // changes which client gets which number.
        QCOMPARE(stored(newer.id).last_generated_doc_number, numbers.at(0));
        QCOMPARE(stored(older.id).last_generated_doc_number, numbers.at(1));
        QVERIFY(numbers.at(0) < numbers.at(1));
        const FinancialDocument invoice = storedDoc(db(), numbers.at(0));
        QCOMPARE(invoice.subtotal, 360.0);
        QVERIFY(qAbs(invoice.tax_total - 57.6) < 1e-9);
        QVERIFY(qAbs(invoice.grand_total - 417.6) < 1e-9);
        QCOMPARE(invoice.line_items.size(), 2);
    }

    void failedInvoiceLeavesItsScheduleAndOthersGoOn()
    {
        RecurringInvoiceSchedule failing = schedule("2024-01-10");
        // 999 plus 16% is 1,158.84, inside the trigger's range of 1,158 to 1,159. The other
        // schedule's 1,160 lies outside it, so the amount alone picks which insert fails.
        failing.items = {rentLine(1, 999)};
        failing = saved(failing);
        const RecurringInvoiceSchedule fine = saved(schedule("2024-01-12"));
        // Only the failing schedule's invoice (999 with its tax) cannot be written.
        RawSqlite raw(t->dbPath());
        // The trigger is part of the database file, so it also acts on inserts made by the store's
        // own connection. ABORT undoes the insert and hands the store an error, as a real write
        // failure would.
        QVERIFY(raw.exec("CREATE TRIGGER fault_doc BEFORE INSERT ON documents WHEN new.grand_total > 1158 "
                         "AND new.grand_total < 1159 BEGIN SELECT RAISE(ABORT, 'fault'); END;"));
        QList<QString> numbers;
        // Only invoices actually written are counted and listed; the failed one leaves no number
        // in the list.
        QCOMPARE(db().runDueRecurringInvoices("", QDate(2024, 1, 31), &numbers), 1);
        QCOMPARE(numbers.size(), 1);
        QCOMPARE(invoices(), 1);
        QCOMPARE(stored(fine.id).next_run_date, QStringLiteral("2024-02-12"));
        const RecurringInvoiceSchedule kept = stored(failing.id);
        QCOMPARE(kept.next_run_date, QStringLiteral("2024-01-10"));
        QCOMPARE(kept.generated_count, 0);
        QVERIFY(kept.last_generated_doc_number.isEmpty());
        // With the fault gone, the same run date issues the invoice that was held back. The other
        // schedule already stands at 12 February, so exactly one is due, and the retried one moves
        // from its own 10 January, not from the day of the run.
        QVERIFY(raw.exec("DROP TRIGGER fault_doc;"));
        QCOMPARE(db().runDueRecurringInvoices("", QDate(2024, 1, 31), &numbers), 1);
        QCOMPARE(stored(failing.id).next_run_date, QStringLiteral("2024-02-10"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstRecurring)
#include "tst_recurring.moc"
