// External outwork orders: dispatch with its defaults and refusals, replacing in place, receiving
// with the specialist's unpaid bill in the computed balances, no bill for a cost of nothing, and
// receiving once only.
#include "LedgerBalances.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/families/suppliers/ExternalOutworkOrder.h"
#include "store/ledger/ExpenseBill.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Follows an outwork order from dispatch to its return. upsertExternalOutworkOrder creates an
// order or replaces the one with the same id, and receiveOutworkAndPostVendorBill turns a sent_out
// order into returned_ready and, when there is a cost, stores an unpaid bill for the specialist.
// The order keeps the bill's reference number, which ties the two records together. A fault
// trigger in the last slot checks that the bill and the change of status stand or fall together.
class TstOutwork : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    ExternalOutworkOrder dispatched(double vendorCost = 3500)
    {
        ExternalOutworkOrder o;
        o.customer_name = "Wanjiru";
        o.specialist_vendor_name = "Optica Lab";
        o.item_or_work_description = "Varifocal lenses";
        o.vendor_cost = vendorCost;
        o.customer_charge = 6000;
        // On failure QVERIFY leaves the function with a bare return, which does not compile where
        // a value has to be returned; the lambda returns void and can hold it. A failure is still
        // recorded, but dispatched goes on and returns the order as it is.
        [&] { QVERIFY(db().upsertExternalOutworkOrder("", o)); }();
        return o;
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 6, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void dispatch()
    {
        ExternalOutworkOrder o = dispatched();
        QCOMPARE(o.outwork_number, QStringLiteral("OUT-0001"));
        QCOMPARE(o.status, QStringLiteral("sent_out"));
        // Three days after the fixed date of 2025-06-10, since the order names no return date.
        QCOMPARE(o.expected_return_date, QStringLiteral("2025-06-13"));
        QCOMPARE(o.currency, QStringLiteral("KES"));
        QCOMPARE(o.tenant_id, QStringLiteral("t1"));
        QCOMPARE(dispatched().outwork_number, QStringLiteral("OUT-0002"));
        o.status = "billed";
        // o already has an id, so this replaces the stored order: the list stays at two, and the
        // order stays behind the newer OUT-0002 instead of moving to the front.
        QVERIFY(db().upsertExternalOutworkOrder("", o));
        const std::vector<ExternalOutworkOrder> all = db().getExternalOutworkOrders("");
        QCOMPARE(all.size(), std::size_t(2));
        QCOMPARE(all.back().status, QStringLiteral("billed"));
        QCOMPARE(all.back().id, o.id);
    }

    void dispatchRefusals_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("specialist");
        QTest::addColumn<QString>("work");
        QTest::newRow("blank customer") << "  "
                                        << "Lab"
                                        << "Lenses";
        QTest::newRow("blank specialist") << "Wanjiru"
                                          << ""
                                          << "Lenses";
        QTest::newRow("blank work") << "Wanjiru"
                                    << "Lab"
                                    << " ";
    }
    void dispatchRefusals()
    {
        QFETCH(QString, customer);
        QFETCH(QString, specialist);
        QFETCH(QString, work);
        ExternalOutworkOrder o;
        o.customer_name = customer;
        o.specialist_vendor_name = specialist;
        o.item_or_work_description = work;
        QVERIFY(!db().upsertExternalOutworkOrder("", o));
        // A refused order gets no number, so the caller's object does not look dispatched.
        QVERIFY(o.outwork_number.isEmpty());
        QVERIFY(db().getExternalOutworkOrders("").empty());
    }

    void receive_data()
    {
        QTest::addColumn<double>("cost");
        QTest::addColumn<QString>("balances");
        QTest::newRow("3,500") << 3500.0 << "2000=3500.00 5000=3500.00";
        // Half a cent still counts as no cost; this row is the limit that the branch on cost below
        // repeats.
        QTest::newRow("0.005 bills nothing") << 0.005 << "";
        QTest::newRow("0 bills nothing") << 0.0 << "";
    }
    void receive()
    {
        QFETCH(double, cost);
        const ExternalOutworkOrder o = dispatched(cost);
        ExpenseBill bill;
        QVERIFY(db().receiveOutworkAndPostVendorBill("", o.id, &bill));
        const ExternalOutworkOrder back = db().getExternalOutworkOrders("").front();
        QCOMPARE(back.status, QStringLiteral("returned_ready"));
        QVERIFY(!back.returned_at.isEmpty());
        // Only the specialist's cost reaches the books, as 3,500 on both 5000 and 2000. The
        // customer charge of 6,000 set by dispatched is not posted by receiving.
        QTEST(nonZeroBalances(db(), "t1"), "balances");
        const QList<ExpenseBill> bills = db().getExpensesAndBills("t1", "bill");
        if (cost <= 0.005) {
            QVERIFY(bills.isEmpty());
            // No bill also means no reference on the order and an unfilled out-parameter.
            QVERIFY(back.bill_ref_number.isEmpty());
            QVERIFY(bill.id.isEmpty());
        } else {
            QCOMPARE(bills.size(), 1);
            QCOMPARE(bill.ref_number, back.bill_ref_number);
            QVERIFY(bill.ref_number.startsWith("BILL-"));
            QCOMPARE(bills[0].status, QStringLiteral("unpaid"));
            QCOMPARE(bills[0].total_amount, 3500.0);
            QCOMPARE(bills[0].amount_paid, 0.0);
            QCOMPARE(bills[0].expense_account_code, QStringLiteral("5000"));
            QCOMPARE(bills[0].expense_account_name, QStringLiteral("Cost of Goods Sold (Purchases)"));
            QCOMPARE(bills[0].payment_method, QStringLiteral("M-Pesa"));
            QCOMPARE(bills[0].vendor_name, QStringLiteral("Optica Lab"));
            QCOMPARE(bills[0].expense_date, QStringLiteral("2025-06-10"));
            // The due date is the day of receipt plus fourteen days: 10 June gives 24 June.
            QCOMPARE(bills[0].due_date, QStringLiteral("2025-06-24"));
            QCOMPARE(bills[0].notes,
                     QString::fromUtf8("External Outwork OUT-0001 (Varifocal lenses — Client: Wanjiru)"));
        }
        // Received once only; a "billed" order or an unknown id is not received.
        QVERIFY(!db().receiveOutworkAndPostVendorBill("", o.id, &bill));
        // The status is no longer sent_out, so the second call is refused and the number of bills
        // stands, whether that is 1 or 0.
        QCOMPARE(db().getExpensesAndBills("t1", "bill").size(), bills.size());
        ExternalOutworkOrder billed = dispatched();
        billed.status = "billed";
        QVERIFY(db().upsertExternalOutworkOrder("", billed));
        QVERIFY(!db().receiveOutworkAndPostVendorBill("", billed.id, nullptr));
        QVERIFY(!db().receiveOutworkAndPostVendorBill("", "no-such", nullptr));
    }

    // A bill the store refuses leaves the order out with the specialist.
    void failedBillChangesNothing()
    {
        const ExternalOutworkOrder o = dispatched();
        const QString before = db().getSecret("external_outwork_orders_t1");
        QVERIFY(RawSqlite(t->dbPath())
                    .exec("CREATE TRIGGER fault BEFORE INSERT ON expenses_bills BEGIN "
                          "SELECT RAISE(ABORT, 'fault'); END;"));
        QVERIFY(!db().receiveOutworkAndPostVendorBill("", o.id, nullptr));
        // The whole stored text is compared, so neither a new status nor a return time or bill
        // reference may be left behind when the bill fails.
        QCOMPARE(db().getSecret("external_outwork_orders_t1"), before);
        QCOMPARE(db().getExternalOutworkOrders("").front().status, QStringLiteral("sent_out"));
    }

};

ZUVENIKA_TEST_GUILESS_MAIN(TstOutwork)
#include "tst_outwork.moc"
