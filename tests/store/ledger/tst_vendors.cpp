// Suppliers, expenses and bills: matching by name, defaults, numbering, payments and settling,
// the supplier statement and its payable balance, deletes reaching the outbox, tenant isolation.
#include "TestRegistry.h"
#include "StoreFiles.h"
#include "StoreFixture.h"

#include "core/Clock.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/StatementLine.h"
#include "store/ledger/Vendor.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Sets only the tenant and the name, so the other fields keep what a fresh Vendor holds. A test
// that must refer to the supplier later assigns an id itself before saving.
Vendor vendor(const QString& name, const QString& tenant = "t1")
{
    Vendor v;
    v.tenant_id = tenant;
    v.name = name;
    return v;
}

// The subtotal equals the total, so no tax part gets in the way of the sums. Number, dates and
// amount paid stay unset on purpose: the save fills them in, which billIsCompletedOnSave checks.
ExpenseBill bill(double total, const QString& status = "unpaid", const QString& tenant = "t1")
{
    ExpenseBill b;
    b.tenant_id = tenant;
    b.record_type = "bill";
    b.status = status;
    b.total_amount = total;
    b.subtotal = total;
    return b;
}

} // namespace

// Every test starts on a newly opened store and checks it from outside: what the lists return,
// what the commit signal says and what waits in the outbox. The last flag of a save decides
// whether an outbox entry is queued, so tests pass false for their groundwork and count only the
// entries they mean to cause.
class TstVendors : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;

    // The empty type filter returns expenses and bills alike, and first() needs at least one
    // record, so call this only after a save. With several records it gives the head of the list.
    ExpenseBill only(const QString& tenant = "t1") { return t->store().getExpensesAndBills(tenant, "").first(); }

private slots:
    void init()
    {
        // The clock is pinned because expected values are built from it: default dates are
        // 2026-12-16 and numbers carry 202612. Moving this date breaks those checks.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
        QVERIFY(t->open());
    }
    void cleanup()
    {
        t.reset();
    }

    void supplierSaveMatchesNameDefaultsAndEncrypts()
    {
        // The spy has to exist before the save, since it records only later signals. The message
        // is the first argument of the newest emission.
        QSignalSpy committed(&t->store(), &VaultCore::vaultCommitted);
        Vendor v = vendor("Bidco Distributors");
        // Both fields are emptied so that the payload can be told apart from the stored supplier:
        // the payload shows the empty terms, while the list read back gives Net 30 and 5000.
        v.payment_terms.clear();
        v.default_expense_code.clear();
        v.phone = "+254 700 111 222";
        v.tax_id = "P051234567Z";
        QVERIFY(t->store().upsertVendor(v, true));
        QCOMPARE(committed.last().first().toString(), QStringLiteral("Saved supplier Bidco Distributors"));

        // No id is given, so the match is by name, whatever the case. The save updates the first
        // supplier and its spelling wins: four saves leave three suppliers.
        Vendor again = vendor("BIDCO distributors");
        again.contact_person = "Achieng";
        QVERIFY(t->store().upsertVendor(again, false));
        QVERIFY(t->store().upsertVendor(vendor("gamma"), false));
        QVERIFY(t->store().upsertVendor(vendor("alpha"), false));

        const QList<Vendor> list = t->store().getVendors("t1");
        QCOMPARE(list.size(), 3);
        // The order ignores case. By plain character codes the capitals of BIDCO would come before
        // alpha.
        QCOMPARE(list.at(0).name, QStringLiteral("alpha"));
        QCOMPARE(list.at(1).name, QStringLiteral("BIDCO distributors"));
        QCOMPARE(list.at(1).contact_person, QStringLiteral("Achieng"));
        QCOMPARE(list.at(2).name, QStringLiteral("gamma"));
        QCOMPARE(list.at(1).payment_terms, QStringLiteral("Net 30"));
        QCOMPARE(list.at(1).default_expense_code, QStringLiteral("5000"));
        // The tax number must not stand in plain text in any file of the data folder.
        QVERIFY(!StoreFiles::anyFileContains(t->dataDir(), "P051234567Z"));

        // The payload carries what the caller passed: empty terms travel empty.
        const auto outbox = t->store().getOutboxEntries("t1", true);
        // Four saves but one entry, as only the first asked for it. That is why the payload still
        // has the first spelling of the name.
        QCOMPARE(outbox.size(), 1);
        const QJsonObject payload = QJsonDocument::fromJson(outbox.first().payload.toUtf8()).object();
        QCOMPARE(payload.value("payment_terms").toString(), QString());
        QCOMPARE(payload.value("name").toString(), QStringLiteral("Bidco Distributors"));
    }

    // An id belongs to the tenant that saved it first. A save by another tenant under the same id
    // returns false, neither changing the owner's record nor creating one for the other tenant.
    void supplierOfAnotherTenantIsNotTakenOver()
    {
        Vendor mine = vendor("Mine");
        mine.id = "v-shared";
        QVERIFY(t->store().upsertVendor(mine, false));
        Vendor theirs = vendor("Theirs", "t2");
        theirs.id = "v-shared";
        QVERIFY(!t->store().upsertVendor(theirs, true));
        QCOMPARE(t->store().getVendors("t1").first().name, QStringLiteral("Mine"));
        QVERIFY(t->store().getVendors("t2").isEmpty());

        ExpenseBill b = bill(10);
        b.id = "b-shared";
        QVERIFY(t->store().upsertExpenseBill(b, false));
        ExpenseBill other = bill(999, "unpaid", "t2");
        other.id = "b-shared";
        QVERIFY(!t->store().upsertExpenseBill(other, true));
        QCOMPARE(only().total_amount, 10.0);
        // Both refused saves asked for an outbox entry, so a zero here shows that a refusal queues
        // nothing.
        QCOMPARE(t->store().pendingOutboxCount("t2"), 0);
    }

    void billIsCompletedOnSave()
    {
        // The six expenses are dated 2025-01-01 to 2025-06-01, well before the clock's date. They
        // advance the expense series only, and the next number asked for below is EXP-202612-0007:
        // its month comes from the clock, not from the records.
        for (int i = 0; i < 6; ++i) {
            ExpenseBill e = bill(1, "paid");
            e.record_type = "expense";
            e.expense_date = QStringLiteral("2025-0%1-01").arg(i + 1);
            QVERIFY(t->store().upsertExpenseBill(e, false));
        }
        ExpenseBill b = bill(500, "paid");
        // A bill saved as paid counts as paid in full, so the 100 given here is raised to the
        // total of 500, both in the store and in the payload.
        b.amount_paid = 100;
        b.currency.clear();
        QSignalSpy committed(&t->store(), &VaultCore::vaultCommitted);
        QVERIFY(t->store().upsertExpenseBill(b, true));
        // The first bill after six expenses: the first of its own series.
        QCOMPARE(committed.last().first().toString(), QStringLiteral("Saved BILL-202612-0001"));
        // Seven records exist by now. The bill is the latest dated and the last saved, and only()
        // finds it at the head of the list.
        const ExpenseBill stored = only();
        QCOMPARE(stored.ref_number, QStringLiteral("BILL-202612-0001"));
        QCOMPARE(stored.expense_date, QStringLiteral("2026-12-16"));
        QCOMPARE(stored.due_date, QStringLiteral("2026-12-16"));
        QCOMPARE(stored.amount_paid, 500.0);
        QCOMPARE(stored.currency, QStringLiteral("KES"));
        QCOMPARE(t->store().nextAccountingNumber("t1", "EXP"), QStringLiteral("EXP-202612-0007"));
        // The type filter is trimmed before it is compared, so the blanks around the word do no
        // harm.
        QCOMPARE(t->store().getExpensesAndBills("t1", " bill ").size(), 1);
        QCOMPARE(t->store().getExpensesAndBills("t1", "expense").size(), 6);

        const QJsonObject payload =
            QJsonDocument::fromJson(t->store().getOutboxEntries("t1", true).first().payload.toUtf8()).object();
        // Unlike a supplier's payload, a bill's payload carries the completed values: the raised
        // amount and the number given by the save.
        QCOMPARE(payload.value("amount_paid").toDouble(), 500.0);
        QCOMPARE(payload.value("ref_number").toString(), QStringLiteral("BILL-202612-0001"));
    }

    // What debit notes settled is kept within the amount paid, by both reads, by a payment and in
    // the sync entry, so that no other desktop reads it as money paid.
    void creditOffsetIsKeptWithTheBill_data()
    {
        QTest::addColumn<double>("paid");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("kept");
        // The kept value is the offset held between zero and the amount paid: 400 of 600 stays
        // 400, 400 against 300 becomes 300, and -5 becomes 0.
        QTest::newRow("within the amount paid") << 600.0 << 400.0 << 400.0;
        QTest::newRow("above the amount paid") << 300.0 << 400.0 << 300.0;
        QTest::newRow("negative") << 300.0 << -5.0 << 0.0;
    }
    void creditOffsetIsKeptWithTheBill()
    {
        QFETCH(double, paid);
        QFETCH(double, offset);
        QFETCH(double, kept);
        ExpenseBill b = bill(1000, "partial");
        b.id = "b1";
        b.amount_paid = paid;
        b.credit_offset = offset;
        QVERIFY(t->store().upsertExpenseBill(b, true));
        QCOMPARE(only().credit_offset, kept);
        ExpenseBill found;
        QVERIFY(t->store().findExpenseBill("t1", "b1", &found));
        QCOMPARE(found.credit_offset, kept);
        const QJsonObject payload =
            QJsonDocument::fromJson(t->store().getOutboxEntries("t1", true).first().payload.toUtf8()).object();
        QCOMPARE(payload.value("credit_offset").toDouble(), kept);
        // The payment must leave the offset alone. In the second row the amount paid rises from
        // 300 to 400, where the 400 first asked for would fit, yet the offset stays at 300. The
        // total of 1000 leaves room for the 100 in each row, so no cap interferes.
        QVERIFY(t->store().recordBillPayment("t1", "b1", 100, "Cash", QString()));
        QCOMPARE(only().credit_offset, kept);
        QCOMPARE(only().amount_paid, paid + 100);
    }

    void payments_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QList<double>>("payments");
        QTest::addColumn<double>("paid");
        QTest::addColumn<QString>("finalStatus");
        QTest::newRow("part payment") << "unpaid" << QList<double>{400} << 400.0 << "partial";
        // 400 + 599.995 = 999.995 is half a cent short of 1000. That counts as settled, and the
        // amount paid is rounded up to the full total. In the next row 0.02 is missing, so the
        // bill stays partial and keeps 999.98.
        QTest::newRow("within a cent settles") << "unpaid" << QList<double>{400, 599.995} << 1000.0 << "paid";
        QTest::newRow("two cents short stays partial") << "unpaid" << QList<double>{999.98} << 999.98 << "partial";
        QTest::newRow("overpayment is capped") << "unpaid" << QList<double>{2000} << 1000.0 << "paid";
    }
    void payments()
    {
        QFETCH(QString, status);
        QFETCH(QList<double>, payments);
        QFETCH(double, paid);
        QFETCH(QString, finalStatus);
        ExpenseBill b = bill(1000, status);
        b.id = "b1";
        QVERIFY(t->store().upsertExpenseBill(b, false));
        for (double amount : payments)
            QVERIFY(t->store().recordBillPayment("t1", "b1", amount, "M-Pesa", "1020"));
        const ExpenseBill stored = only();
        QCOMPARE(stored.amount_paid, paid);
        QCOMPARE(stored.status, finalStatus);
        QCOMPARE(stored.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(stored.paid_from_account_code, QStringLiteral("1020"));
        // The bill itself was saved without an entry, so the count shows that each payment queues
        // one of its own.
        QCOMPARE(t->store().pendingOutboxCount("t1"), payments.size());
    }

    void refusedPaymentsChangeNothing_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("amount");
        QTest::newRow("zero") << "unpaid" << "b1" << 0.0;
        QTest::newRow("negative") << "unpaid" << "b1" << -5.0;
        QTest::newRow("void bill") << "void" << "b1" << 100.0;
        QTest::newRow("unknown id") << "unpaid" << "nope" << 100.0;
        // The values are those of a good payment; only the tenant differs. The test picks the
        // tenant from the row's name, so this name must keep its first word and no other row may
        // start with it.
        QTest::newRow("other tenant's id") << "unpaid" << "b1" << 100.0;
    }
    void refusedPaymentsChangeNothing()
    {
        QFETCH(QString, status);
        QFETCH(QString, id);
        QFETCH(double, amount);
        ExpenseBill b = bill(1000, status);
        b.id = "b1";
        QVERIFY(t->store().upsertExpenseBill(b, false));
        // Taken from the store and not from the local bill, because the save may fill in fields.
        // The update time is compared too, so a refused payment may not even touch the record.
        const ExpenseBill before = only();
        const QString tenant = QString::fromLatin1(QTest::currentDataTag()).startsWith("other") ? "t2" : "t1";
        QVERIFY(!t->store().recordBillPayment(tenant, id, amount, "Cash", "1000"));
        const ExpenseBill after = only();
        QCOMPARE(after.amount_paid, before.amount_paid);
        QCOMPARE(after.status, before.status);
        QCOMPARE(after.updated_at, before.updated_at);
    }

    // The running balance is the opening balance plus debits less credits: 1500, then 1500 + 1000
    // - 400 = 2100. The payable balance is asked for by a separate call and has to agree with the
    // closing one.
    void statementFollowsTheRunningPayable()
    {
        Vendor v = vendor("Kapa Oil");
        v.id = "v1";
        v.opening_balance = 1500;
        // The opening line is dated by the day part of this time, not by the clock.
        v.updated_at = "2026-01-05T08:00:00.000Z";
        QVERIFY(t->store().upsertVendor(v, false));

        ExpenseBill b = bill(1000, "partial");
        b.vendor_id = "v1";
        b.amount_paid = 400;
        b.expense_date = "2026-02-01";
        b.ref_number = "BILL-B";
        b.expense_account_name = "Rent & Lease";
        QVERIFY(t->store().upsertExpenseBill(b, false));

        // Starting from -1 shows whether the statement wrote each total, as no expected total is
        // negative.
        double billed = -1, paid = -1, closing = -1;
        QList<StatementLine> lines = t->store().buildVendorStatement("t1", v, &billed, &paid, &closing);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).date, QStringLiteral("2026-01-05"));
        QCOMPARE(lines.at(0).reference, QStringLiteral("BAL-B/F"));
        QCOMPARE(lines.at(0).description, QStringLiteral("Opening Supplier Payable Balance Brought Forward"));
        QCOMPARE(lines.at(0).debit, 1500.0);
        QCOMPARE(lines.at(0).balance, 1500.0);
        QCOMPARE(lines.at(0).kind, QStringLiteral("OPENING"));
        QCOMPARE(lines.at(1).description, QStringLiteral("Supplier Bill (Rent & Lease)"));
        QCOMPARE(lines.at(1).debit, 1000.0);
        QCOMPARE(lines.at(1).credit, 400.0);
        QCOMPARE(lines.at(1).balance, 2100.0);
        QCOMPARE(lines.at(1).kind, QStringLiteral("PARTIAL"));
        // The opening balance counts as billed: 1500 + 1000.
        QCOMPARE(billed, 2500.0);
        QCOMPARE(paid, 400.0);
        QCOMPARE(closing, 2100.0);
        QCOMPARE(t->store().computeVendorPayableBalance("t1", v), 2100.0);

        // By name (any case, blanks around), same date ordered by reference; void and other
        // suppliers left out.
        ExpenseBill byName = bill(300, "paid");
        // This one has no supplier id and is found by name alone. Being paid, it adds 300 on both
        // sides and leaves the balance as it was.
        byName.record_type = "expense";
        byName.vendor_name = "  kapa oil ";
        byName.payment_method = "M-Pesa";
        byName.expense_date = "2026-02-01";
        byName.ref_number = "BILL-A";
        QVERIFY(t->store().upsertExpenseBill(byName, false));
        ExpenseBill voided = bill(5000, "void");
        voided.vendor_id = "v1";
        QVERIFY(t->store().upsertExpenseBill(voided, false));
        ExpenseBill noted = bill(50, "unpaid");
        noted.vendor_id = "v1";
        noted.expense_date = "2026-03-01";
        // Notes, once trimmed, take the place of the description otherwise built from the account
        // or the payment method.
        noted.notes = "  Delivery of 20 jerricans  ";
        QVERIFY(t->store().upsertExpenseBill(noted, false));
        ExpenseBill elsewhere = bill(70, "unpaid");
        elsewhere.vendor_name = "Menengai";
        QVERIFY(t->store().upsertExpenseBill(elsewhere, false));

        lines = t->store().buildVendorStatement("t1", v, nullptr, nullptr, &closing);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(1).reference, QStringLiteral("BILL-A"));
        QCOMPARE(lines.at(1).description, QStringLiteral("Direct Supplier Purchase (M-Pesa)"));
        QCOMPARE(lines.at(1).credit, 300.0);
        QCOMPARE(lines.at(1).kind, QStringLiteral("PAID"));
        QCOMPARE(lines.at(2).reference, QStringLiteral("BILL-B"));
        QCOMPARE(lines.at(3).description, QStringLiteral("Delivery of 20 jerricans"));
        // 1500 + 300 - 300 + 1000 - 400 + 50 = 2150. The void bill's 5000 and the other supplier's
        // 70 would show here at once.
        QCOMPARE(lines.at(3).balance, 2150.0);
        QCOMPARE(closing, 2150.0);
    }

    // An opening balance of -800 is treated as zero and gets no line. The paid bill then adds and
    // takes 100, so the balance ends at 0 and not at -800. The supplier is never saved: the
    // statement works from the record passed in.
    void negativeOpeningBalanceStartsFromZero()
    {
        Vendor v = vendor("Overpaid Ltd");
        v.id = "v2";
        v.opening_balance = -800;
        ExpenseBill b = bill(100, "paid");
        b.vendor_id = "v2";
        QVERIFY(t->store().upsertExpenseBill(b, false));
        double billed = -1;
        const QList<StatementLine> lines = t->store().buildVendorStatement("t1", v, &billed, nullptr, nullptr);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().balance, 0.0);
        QCOMPARE(billed, 100.0);
        QCOMPARE(t->store().computeVendorPayableBalance("t1", v), 0.0);
    }

    void deletesReachTheOutbox()
    {
        Vendor v = vendor("Gone Supplies");
        v.id = "v-del";
        QVERIFY(t->store().upsertVendor(v, false));
        ExpenseBill b = bill(10);
        b.id = "b-del";
        b.vendor_id = "v-del";
        b.vendor_name = "Gone Supplies";
        QVERIFY(t->store().upsertExpenseBill(b, false));

        QVERIFY(t->store().deleteVendor("t1", "v-del"));
        QVERIFY(t->store().getVendors("t1").isEmpty());
        QCOMPARE(only().vendor_name, QStringLiteral("Gone Supplies")); // bills keep the supplier's name
        QVERIFY(t->store().deleteExpenseBill("t1", "b-del"));
        QVERIFY(t->store().getExpensesAndBills("t1", "").isEmpty());
        // Deleting an unknown id succeeds but queues nothing, which is why two entries follow from
        // three deletes.
        QVERIFY(t->store().deleteExpenseBill("t1", "never-there"));

        const auto outbox = t->store().getOutboxEntries("t1", true);
        QCOMPARE(outbox.size(), 2);
        // Entries come oldest first, so the supplier's delete stands before the bill's.
        QCOMPARE(outbox.at(0).entity_type, QStringLiteral("vendor"));
        QCOMPARE(outbox.at(0).operation, QStringLiteral("delete"));
        QCOMPARE(outbox.at(1).entity_type, QStringLiteral("expense_bill"));
        QCOMPARE(outbox.at(1).entity_id, QStringLiteral("b-del"));

        // A delete brought in from elsewhere is not sent back.
        QVERIFY(t->store().upsertVendor(v, false));
        QVERIFY(t->store().deleteVendor("t1", "v-del", false));
        QCOMPARE(t->store().pendingOutboxCount("t1"), 2);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstVendors)
#include "tst_vendors.moc"
