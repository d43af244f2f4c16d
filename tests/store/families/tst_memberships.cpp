// Customer memberships: numbering and placing, validity by cycle and renewal date, the fee's
// receipt, visits of a pack, which pass is active, and that a failed or refused enrolment changes
// nothing.
#include "LedgerBalances.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "store/customers/CustomerMembershipPass.h"
#include "store/documents/FinancialDocument.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Sets just the holder, plan, cycle and fee. The id, pass number, dates, status, tenant and
// currency stay at their defaults, so a test that finds them filled knows that enrolment did it.
// With the default fee of 0 no receipt is issued, which keeps tests of dates and numbers clear of
// documents and ledger entries.
CustomerMembershipPass pass(const QString& customerId, const QString& plan, const QString& cycle = "monthly",
                            double fee = 0)
{
    CustomerMembershipPass p;
    p.customer_id = customerId;
    p.customer_name = "Holder of " + customerId;
    p.customer_phone = "0712000111";
    p.plan_name = plan;
    p.billing_cycle = cycle;
    p.fee_amount = fee;
    return p;
}

// The store takes "today" from Clock, so this must run before the call whose dates are tested.
// Noon UTC is 15:00 in Nairobi, the same calendar day in both; at 22:00 UTC the local date would
// already be the next one and the expected dates would shift.
void setToday(const QDate& date)
{
    Clock::setFixedNow(QDateTime(date, QTime(12, 0), Qt::UTC));
}

} // namespace

// QTest runs init() and cleanup() around each test function, and around each row of a _data table,
// so every row starts from a new store holding no passes. The tests act through db() and use
// RawSqlite on the same file for what must be seen or broken behind the store's back.
class TstMemberships : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Refers into the fixture, so it is valid just between init() and cleanup(); the reference
    // must not be kept beyond a test.
    VaultCore& db() { return t->store(); }
    // Reads the stored column directly instead of through getSecret(), so two readings compare
    // what the file holds, not what the store makes of it.
    QString raw(const QString& key)
    {
        return RawSqlite(t->dbPath(), true).scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {key}).toString();
    }
    // Counts the whole table without regard to tenant or document type, so 0 means that no
    // document of any kind was written.
    int documents() { return RawSqlite(t->dbPath(), true).scalar("SELECT COUNT(*) FROM documents").toInt(); }

private slots:
    void init()
    {
        // The clock starts on the last day of January, so a monthly pass enrolled without
        // setToday() meets a shorter month and ends on 28 February.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 1, 31), QTime(12, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    // Destroys the old fixture before the next init(). The assignment there builds the new object
    // first and drops the old one afterwards, so without this reset two fixtures would exist for a
    // moment.
    void cleanup() { t.reset(); }

    // Each row breaks one rule and keeps the other values valid, so a refusal can be put down to
    // that one value.
    void refusedWithoutChange_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("plan");
        QTest::addColumn<double>("fee");
        // Three spaces are not an empty string: the row holds only if the plan name is judged
        // without its blanks.
        QTest::newRow("plan of spaces") << "Amina" << "   " << 100.0;
        QTest::newRow("no customer name") << "" << "Gold" << 100.0;
        QTest::newRow("negative fee") << "Amina" << "Gold" << -1.0;
    }
    void refusedWithoutChange()
    {
        QFETCH(QString, name);
        QFETCH(QString, plan);
        QFETCH(double, fee);
        CustomerMembershipPass p = pass("c1", plan, "monthly", fee);
        p.customer_name = name;
        // enrollOrRenewMembership() fills in the pass it is given, so the refusal is checked on
        // the caller's object as well as in the store. A caller may correct the input and send the
        // same object again.
        const CustomerMembershipPass before = p;
        QVERIFY(!db().enrollOrRenewMembership("", p, "Cash", nullptr));
        QVERIFY(p.id.isEmpty() && p.expiry_date == before.expiry_date);
        QVERIFY(db().getCustomerMemberships("").empty());
        QCOMPARE(documents(), 0);
    }

    // With three passes stored, a monthly pass enrolled on 31 January is the fourth, runs to the end
    // of February and comes first; a free pass issues no receipt.
    void numberedAndPlacedFirst()
    {
        // These take SUB-0001 to SUB-0003, so the pass enrolled below must get SUB-0004.
        for (const char* c : {"c1", "c2", "c3"}) {
            CustomerMembershipPass p = pass(c, "Silver");
            QVERIFY(db().enrollOrRenewMembership("", p, "", nullptr));
        }
        CustomerMembershipPass p = pass("c4", "Gold");
        FinancialDocument receipt;
        // A marker value: a receipt object is passed in, and a free enrolment must leave it alone,
        // not clear it.
        receipt.doc_number = "untouched";
        QVERIFY(db().enrollOrRenewMembership("", p, "", &receipt));
        QCOMPARE(p.pass_number, QStringLiteral("SUB-0004"));
        QCOMPARE(p.start_date, QStringLiteral("2025-01-31"));
        // One month after 31 January would be 31 February; the day is cut back to the last one of
        // the month, the 28th in 2025.
        QCOMPARE(p.expiry_date, QStringLiteral("2025-02-28"));
        QCOMPARE(p.status, QStringLiteral("active"));
        QCOMPARE(p.tenant_id, QStringLiteral("t1"));
        QCOMPARE(p.currency, QStringLiteral("KES"));
        QVERIFY(!p.id.isEmpty() && !p.created_at.isEmpty());
        QCOMPARE(receipt.doc_number, QStringLiteral("untouched"));
        QCOMPARE(documents(), 0);
        const std::vector<CustomerMembershipPass> all = db().getCustomerMemberships("");
        QCOMPARE(all.size(), std::size_t(4));
        // The list is newest first: the pass just enrolled is at the front and SUB-0001 at the
        // back. Other tests here rely on this order when they use front() and back().
        QCOMPARE(all.front().id, p.id);
        QCOMPARE(all.back().pass_number, QStringLiteral("SUB-0001"));
    }

    // The first four columns are the state before the enrolment and the last two the result. A
    // visit count of -1 stands for unlimited visits.
    void validityByCycle_data()
    {
        QTest::addColumn<QString>("cycle");
        QTest::addColumn<QString>("storedExpiry");
        QTest::addColumn<int>("storedVisits");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("expiry");
        QTest::addColumn<int>("visits");
        // The stored expiry of 10 March is still ahead on 1 March, so the three months run from it
        // to 10 June and the holder keeps the days already paid for.
        QTest::newRow("quarterly renewed before expiry")
            << "quarterly" << "2025-03-10" << -1 << QDate(2025, 3, 1) << "2025-06-10" << -1;
        // The pass lapsed on 10 March, so the quarter runs from today, 15 March, and the gap is
        // not covered.
        QTest::newRow("quarterly renewed after expiry")
            << "quarterly" << "2025-03-10" << -1 << QDate(2025, 3, 15) << "2025-06-15" << -1;
        // 2025 has no 29 February, so a year from 29 February 2024 ends on the 28th.
        QTest::newRow("annual from 29 February") << "annual" << "" << -1 << QDate(2024, 2, 29) << "2025-02-28" << -1;
        // A pack runs six months, from 10 January to 10 July. The starting -1 is not a number of
        // visits to add to: the result is 10, not 9.
        QTest::newRow("a new pack") << "10_visit_pack" << "" << -1 << QDate(2025, 1, 10) << "2025-07-10" << 10;
        // Both parts carry over: six months from the stored 1 February give 1 August, and the 3
        // visits left plus 10 new ones give 13.
        QTest::newRow("a pack renewed with 3 left")
            << "10_visit_pack" << "2025-02-01" << 3 << QDate(2025, 1, 10) << "2025-08-01" << 13;
        QTest::newRow("an unknown cycle is monthly") << "weekly" << "" << -1 << QDate(2025, 1, 10) << "2025-02-10" << -1;
        // Text that is not a date must not block the renewal; it counts as no expiry, so the month
        // runs from 10 January.
        QTest::newRow("an unreadable expiry starts today")
            << "monthly" << "soon" << -1 << QDate(2025, 1, 10) << "2025-02-10" << -1;
    }
    void validityByCycle()
    {
        QFETCH(QString, cycle);
        QFETCH(QString, storedExpiry);
        QFETCH(int, storedVisits);
        QFETCH(QDate, today);
        // Moves the clock after the store was opened, in some rows back to before that moment; the
        // enrolment must use the date in force when it is called.
        setToday(today);
        CustomerMembershipPass p = pass("c1", "Plan", cycle);
        p.expiry_date = storedExpiry;
        p.visits_remaining = storedVisits;
        p.start_date = "2024-01-01";
        // Every row starts as expired, so the check for "active" below shows that enrolment sets
        // the status itself.
        p.status = "expired";
        QVERIFY(db().enrollOrRenewMembership("", p, "Cash", nullptr));
        // QTEST compares with the column of that name in the current row, so the names must match
        // those in validityByCycle_data().
        QTEST(p.expiry_date, "expiry");
        QTEST(p.visits_remaining, "visits");
        QCOMPARE(p.start_date, QStringLiteral("2024-01-01")); // kept by a renewal
        QCOMPARE(p.status, QStringLiteral("active"));
    }

    // A renewal of a stored pass keeps its place and number.
    void renewalKeepsItsPlace()
    {
        CustomerMembershipPass first = pass("c1", "Gold");
        QVERIFY(db().enrollOrRenewMembership("", first, "", nullptr));
        CustomerMembershipPass second = pass("c2", "Silver");
        QVERIFY(db().enrollOrRenewMembership("", second, "", nullptr));
        // With the newest first, back() is the first customer's pass. It is read from the store,
        // so the renewal carries the id, number and expiry that were saved.
        CustomerMembershipPass renewal = db().getCustomerMemberships("").back();
        QVERIFY(db().enrollOrRenewMembership("", renewal, "", nullptr));
        const std::vector<CustomerMembershipPass> all = db().getCustomerMemberships("");
        QCOMPARE(all.size(), std::size_t(2));
        // The pass is replaced where it stands, matched by its id: two entries remain and the
        // renewed one is still last. Had it been treated as a new enrolment, it would be at the
        // front.
        QCOMPARE(all.back().id, first.id);
        QCOMPARE(all.back().pass_number, QStringLiteral("SUB-0001"));
        QCOMPARE(all.back().expiry_date, QStringLiteral("2025-03-28")); // from the expiry, 28 February
    }

    // Follows one paid enrolment through everything it writes: the receipt, its single line, the
    // link from the pass to the receipt, the stored copies and the ledger. A month from 10 January
    // gives the date in the notes.
    void goldMonthlyReceipt()
    {
        setToday(QDate(2025, 1, 10));
        CustomerMembershipPass p = pass("c1", "Gold Monthly", "monthly", 2500);
        p.customer_name = "Amina Otieno";
        FinancialDocument receipt;
        QVERIFY(db().enrollOrRenewMembership("", p, "", &receipt));
        QCOMPARE(p.pass_number, QStringLiteral("SUB-0001"));
        QCOMPARE(receipt.doc_type, QStringLiteral("receipt"));
        QCOMPARE(receipt.status, QStringLiteral("paid"));
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.currency, QStringLiteral("KES"));
        QCOMPARE(receipt.customer_name, QStringLiteral("Amina Otieno"));
        QCOMPARE(receipt.customer_phone, QStringLiteral("0712000111"));
        QCOMPARE(receipt.notes,
                 QString::fromUtf8("Membership Pass SUB-0001 \u2014 Gold Monthly (Valid through 2025-02-10)"));
        // QCOMPARE leaves the test function when it fails, so the index on the next line is not
        // reached with an empty list.
        QCOMPARE(receipt.line_items.size(), 1);
        const DocumentLineItem& line = receipt.line_items[0];
        QCOMPARE(line.name, QStringLiteral("Gold Monthly (SUB-0001)"));
        QCOMPARE(line.unit, QStringLiteral("pass"));
        QCOMPARE(line.quantity, 1.0);
        QCOMPARE(line.unit_price, 2500.0);
        // The line carries no tax, so subtotal and grand total both equal the fee of 2,500.
        QCOMPARE(line.tax_rate, 0.0);
        // The line sells a pass and names no inventory item, so there is no stock item for it to
        // refer to.
        QVERIFY(line.item_id.isEmpty());
        QCOMPARE(receipt.subtotal, 2500.0);
        QCOMPARE(receipt.grand_total, 2500.0);
        QCOMPARE(receipt.tax_total, 0.0);
        QCOMPARE(p.last_receipt_number, receipt.doc_number);
        FinancialDocument stored;
        // The receipt object shows just what the caller was handed. This lookup and the next one
        // show that the document and the pass's link to it were saved too.
        QVERIFY(db().findDocument("t1", receipt.id, &stored));
        QCOMPARE(db().getCustomerMemberships("").front().last_receipt_number, receipt.doc_number);
        // The fee once, as money in and as a sale.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1020=2500.00 4000=2500.00"));

        // Enrolled after the ledger check above, because its own fee of 2,500 would otherwise be
        // part of those balances.
        CustomerMembershipPass cash = pass("c2", "Gold Monthly", "monthly", 2500);
        FinancialDocument second;
        QVERIFY(db().enrollOrRenewMembership("", cash, "Card", &second));
        QCOMPARE(second.payment_method, QStringLiteral("Card"));
    }

    // A receipt that cannot be saved leaves the pass, the list and the numbers as they were.
    void failedReceiptChangesNothing()
    {
        CustomerMembershipPass p = pass("c1", "Gold", "monthly", 2500);
        // Makes every insert into documents fail while the store is open. In SQLite, RAISE(ABORT)
        // undoes the failing statement but leaves an open transaction open, so what was written
        // before it has to be taken back by the store.
        QVERIFY(RawSqlite(t->dbPath()).exec("CREATE TRIGGER fault BEFORE INSERT ON documents BEGIN "
                                            "SELECT RAISE(ABORT, 'fault'); END;"));
        const CustomerMembershipPass before = p;
        FinancialDocument receipt;
        QVERIFY(!db().enrollOrRenewMembership("", p, "Cash", &receipt));
        // The number and expiry are worked out for the receipt's text, yet the caller's pass must
        // not show them once the receipt has failed.
        QVERIFY(p.id.isEmpty() && p.pass_number.isEmpty() && p.expiry_date.isEmpty());
        QVERIFY(receipt.id.isEmpty());
        QVERIFY(db().getCustomerMemberships("").empty());
        QVERIFY(RawSqlite(t->dbPath()).exec("DROP TRIGGER fault;"));
        QVERIFY(db().enrollOrRenewMembership("", p, "Cash", &receipt));
        // The failed attempt used up no number: the same object, sent again, still gets SUB-0001.
        QCOMPARE(p.pass_number, QStringLiteral("SUB-0001"));
    }

    // Follows a pack from ten visits to none and back. The last visit is accepted and changes the
    // status in the same step; it is the eleventh that is refused.
    void packRunsDown()
    {
        CustomerMembershipPass p = pass("c1", "Car Wash", "10_visit_pack");
        QVERIFY(db().enrollOrRenewMembership("", p, "", nullptr));
        QString error;
        // Nine check-ins leave 10 - 9 = 1 visit, and the pass must still be found as active with
        // that one.
        for (int i = 0; i < 9; ++i)
            QVERIFY(db().checkInMembershipVisit("", p.id, &error));
        QCOMPARE(db().getCustomerMemberships("").front().visits_remaining, 1);
        QVERIFY(db().findActiveCustomerMembership("", "c1", nullptr));
        QVERIFY(db().checkInMembershipVisit("", p.id, &error));
        const CustomerMembershipPass used = db().getCustomerMemberships("").front();
        // The count reaches 0 and the status becomes "expired", although the six months of the
        // pack have not passed.
        QCOMPARE(used.visits_remaining, 0);
        QCOMPARE(used.status, QStringLiteral("expired"));
        QVERIFY(!db().findActiveCustomerMembership("", "c1", nullptr));
        QVERIFY(!db().checkInMembershipVisit("", p.id, &error));
        QCOMPARE(error, QStringLiteral("Membership pass has expired or has zero visits remaining."));
        QVERIFY(!db().checkInMembershipVisit("", "no-such-pass", &error));
        QCOMPARE(error, QStringLiteral("Membership pass not found."));

        // A renewal makes it active again with ten visits.
        CustomerMembershipPass renewal = used;
        // The copy still says "expired" with 0 visits, and neither stops the renewal: 0 + 10 gives
        // 10.
        QVERIFY(db().enrollOrRenewMembership("", renewal, "", nullptr));
        QCOMPARE(renewal.visits_remaining, 10);
        QCOMPARE(renewal.status, QStringLiteral("active"));

        // Unlimited visits: a check-in only confirms the pass.
        CustomerMembershipPass gym = pass("c2", "Gym");
        QVERIFY(db().enrollOrRenewMembership("", gym, "", nullptr));
        QVERIFY(db().checkInMembershipVisit("", gym.id, &error));
        // The count stays at -1. Taking one off would give -2 and lose the mark for unlimited
        // visits. The gym pass is at the front as the newest.
        QCOMPARE(db().getCustomerMemberships("").front().visits_remaining, -1);
    }

    // The first active pass of the customer (exact id) in stored order; a cancelled, lapsed or
    // used-up one is passed over; one expiring today is active with 0 days left.
    void whichPassIsActive()
    {
        // Writes the list as JSON, past the enrolment rules, to get states and an order that
        // enrolment would not produce. Fields are left out on purpose of the check: a record
        // without a status or a visit count must still be able to be active.
        QVERIFY(db().setSecret(
            "customer_memberships_t1",
            R"([{"customer_id":"c1","plan_name":"Cancelled","expiry_date":"2025-02-28","status":"cancelled"},)"
            R"({"customer_id":"c1","plan_name":"Lapsed","expiry_date":"2025-01-30"},)"
            R"({"customer_id":"c1","plan_name":"Used up","expiry_date":"2025-03-30","visits_remaining":0},)"
            R"({"customer_id":"c1","plan_name":"Today","expiry_date":" 2025-01-31T23:00:00"},)"
            R"({"customer_id":"c1","plan_name":"Later","expiry_date":"2025-12-31"},)"
            R"({"customer_id":"C1","plan_name":"Other case","expiry_date":"2025-12-31"}])"));
        CustomerMembershipPass found;
        found.plan_name = "untouched";
        QVERIFY(db().findActiveCustomerMembership("", "c1", &found));
        // The three before it are passed over: one is cancelled, one ended the day before, and one
        // has no visits left although its date is in March. The leading blank and the time in this
        // expiry do not matter, just the date.
        QCOMPARE(found.plan_name, QStringLiteral("Today"));
        QCOMPARE(found.daysLeft(), 0);
        // One day later the pass that expired on 31 January has lapsed, so the search goes on to
        // the next one in the list.
        setToday(QDate(2025, 2, 1));
        QVERIFY(db().findActiveCustomerMembership("", "c1", &found));
        QCOMPARE(found.plan_name, QStringLiteral("Later"));
        setToday(QDate(2026, 1, 1));
        // When nothing is found, the caller's object must be left as it was, so it is marked again
        // before the refusals.
        found.plan_name = "untouched";
        QVERIFY(!db().findActiveCustomerMembership("", "c1", &found));
        QCOMPARE(found.plan_name, QStringLiteral("untouched"));
        QVERIFY(!db().findActiveCustomerMembership("", "  ", &found));
        QVERIFY(!db().findActiveCustomerMembership("", "c9", &found));
    }

    // Numbers never repeat: they follow the highest held or issued, and a number given stays.
    void numbersNeverRepeat()
    {
        // Seeds a list whose one pass already holds number 7, so numbering cannot simply count the
        // entries, which would give SUB-0002.
        QVERIFY(db().setSecret("customer_memberships_t1", R"([{"id":"p7","pass_number":"SUB-0007","plan_name":"X"}])"));
        CustomerMembershipPass given = pass("c1", "Gold");
        given.pass_number = "GYM-12";
        QVERIFY(db().enrollOrRenewMembership("", given, "", nullptr));
        QCOMPARE(given.pass_number, QStringLiteral("GYM-12"));
        CustomerMembershipPass next = pass("c2", "Gold");
        QVERIFY(db().enrollOrRenewMembership("", next, "", nullptr));
        // Follows the 7 in the list. The 12 in GYM-12 does not count, or this would be SUB-0013.
        QCOMPARE(next.pass_number, QStringLiteral("SUB-0008"));
        // With the list emptied there is no number left to read from it. The next one is still 9,
        // so the last number issued must be kept apart from the list.
        QVERIFY(db().setSecret("customer_memberships_t1", "[]"));
        CustomerMembershipPass after = pass("c3", "Gold");
        QVERIFY(db().enrollOrRenewMembership("", after, "", nullptr));
        QCOMPARE(after.pass_number, QStringLiteral("SUB-0009"));
    }

    // Unreadable is not empty: no enrolment or check-in writes over it, and the log says so once.
    void unreadableValueIsKept()
    {
        // JSON cut off in the middle, as opposed to "[]", which is a valid empty list.
        QVERIFY(db().setSecret("customer_memberships_t1", R"([{"plan_name":"Gold")"));
        const QString stored = raw("customer_memberships_t1");
        // Reading gives an empty list here too, so an empty result alone does not tell a caller
        // that there are no passes. Code that writes must tell the two apart, or saving one new
        // pass would replace the whole stored value.
        QVERIFY(db().getCustomerMemberships("").empty());
        // The fee makes a receipt due, so the check for 0 documents below also shows that none was
        // left behind by the refusal.
        CustomerMembershipPass p = pass("c1", "Gold", "monthly", 100);
        QVERIFY(!db().enrollOrRenewMembership("", p, "", nullptr));
        QString error;
        // The message must name the unreadable records; "Membership pass not found." would suggest
        // that the list had been searched.
        QVERIFY(!db().checkInMembershipVisit("", "p1", &error));
        QCOMPARE(error,
                 QStringLiteral("Stored records could not be read (customer_memberships_); nothing was changed."));
        QVERIFY(!db().findActiveCustomerMembership("", "c1", nullptr));
        QCOMPARE(raw("customer_memberships_t1"), stored);
        QCOMPARE(documents(), 0);
        int warnings = 0;
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog("t1", 50))
            if (e.event_type == QLatin1String("family_value_unreadable")) {
                ++warnings;
                QVERIFY(e.summary.contains("customer_memberships_t1"));
            }
        // Four calls above met the unreadable value, a listing, an enrolment, a check-in and a
        // search, but one event is logged for them all.
        QCOMPARE(warnings, 1);
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so the generated .moc is included after
// it; without it the class's meta-object code would be missing at link time.
ZUVENIKA_TEST_GUILESS_MAIN(TstMemberships)
#include "tst_memberships.moc"
