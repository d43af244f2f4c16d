// Post-dated cheques: the register's defaults and refusals, clearing (a debt-repayment receipt for
// a customer's cheque; the supplier's open bills paid first for a supplier's), bouncing (the
// clearing receipt voided, only the fee billed), what both leave in the books and on the
// statements, and that a refused or failed step changes nothing.
#include "FinanceChecks.h"
#include "LedgerBalances.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/customers/Customer.h"
#include "store/documents/DocumentBalance.h"
#include "store/families/finance/PostDatedChequeRecord.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/StatementLine.h"
#include "store/ledger/Vendor.h"
#include "store/workspace/DashboardMetrics.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Builds an unsaved cheque and leaves id, pdc_number, tenant_id and status for
// upsertPostDatedCheque to fill. The flag picks direction and party together; c1 and v1 must match
// the customer and vendor that init() creates. The maturity date, 20 March, lies five days after
// the fixture's clock, so the tests clear cheques before they mature.
PostDatedChequeRecord cheque(double amount, bool fromCustomer = true)
{
    PostDatedChequeRecord c;
    c.direction = fromCustomer ? "incoming_customer" : "outgoing_supplier";
    c.party_id = fromCustomer ? "c1" : "v1";
    c.party_name = fromCustomer ? "Amina Otieno" : "Mombasa Traders";
    c.party_phone = "0712000111";
    c.bank_name = "KCB";
    c.cheque_number = "004512";
    c.maturity_date = "2026-03-20";
    c.amount = amount;
    return c;
}

} // namespace

// Qt runs init() and cleanup() around each test function and around each row of its data table, so
// no cheque, bill or document carries over and PDC numbering starts again at 0001.
class TstCheques : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Valid only between init() and cleanup(), since it dereferences the fixture they create and
    // destroy.
    VaultCore& db() { return t->store(); }
    // Counts rows in the database file whatever their status, so a voided receipt still counts as
    // one.
    int documents() { return rowCount(t->dbPath(), "SELECT COUNT(*) FROM documents"); }
    int bills() { return rowCount(t->dbPath(), "SELECT COUNT(*) FROM expenses_bills"); }
    // Reads the register afresh, so a test sees what was stored and not its own copy. An unknown
    // id gives a default record, which makes the caller's comparison fail instead of crashing.
    PostDatedChequeRecord stored(const QString& id)
    {
        for (const PostDatedChequeRecord& c : db().getPostDatedCheques("t1"))
            if (c.id == id)
                return c;
        return {};
    }
    // The upsert writes the new id and number back into c, which is why c is returned after the
    // call. A failure can only warn here, because QVERIFY expands to a bare return and cannot be
    // used in a function that returns a value.
    PostDatedChequeRecord saved(double amount, bool fromCustomer = true)
    {
        PostDatedChequeRecord c = cheque(amount, fromCustomer);
        if (!db().upsertPostDatedCheque("", c))
            qWarning("cheque not saved");
        return c;
    }
    // The total comes back through the last pointer. Starting at -1 keeps a statement that was
    // never built from passing for a customer who owes 0.
    double statementDue()
    {
        Customer c;
        db().findCustomerById("t1", "c1", &c);
        double due = -1;
        db().buildCustomerStatement("t1", c, nullptr, nullptr, &due);
        return due;
    }
    // The same guard as in statementDue(): the test expects a closing balance of 0, so the start
    // value must be something else.
    double supplierClosing()
    {
        Vendor v;
        db().findVendor("t1", "v1", &v);
        double closing = -1;
        db().buildVendorStatement("t1", v, nullptr, nullptr, &closing);
        return closing;
    }
    // An unpaid goods bill of the supplier, received into stock (so it owes, and costs nothing yet).
    void saveBill(const QString& ref, double total, const QString& date, const QString& vendorName = "Mombasa Traders")
    {
        ExpenseBill b;
        // The id is derived from the reference so that bill() can find the row again without
        // keeping the record.
        b.id = "bill-" + ref;
        b.tenant_id = "t1";
        b.record_type = "bill";
        b.ref_number = ref;
        b.vendor_name = vendorName;
        b.expense_account_code = "1200";
        b.expense_account_name = "Inventory";
        // Unpaid, the bill is held against 2000; paying it switches this field to 1010, which
        // supplierChequeInTheBooks() checks.
        b.paid_from_account_code = "2000";
        b.status = "unpaid";
        b.subtotal = b.total_amount = total;
        b.expense_date = date;
        // QVERIFY returns from this helper alone. A failure marks the test as failed, but the
        // calling test goes on to its next line.
        QVERIFY(db().upsertExpenseBill(b, false));
    }
    ExpenseBill bill(const QString& ref)
    {
        ExpenseBill b;
        db().findExpenseBill("t1", "bill-" + ref, &b);
        return b;
    }

private slots:
    void init()
    {
        // The clock is fixed at 15 March 2026, 09:00 UTC. Expected dates are worked out from it,
        // such as the default maturity date and the date of a booked expense.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
        // The chart must exist before a test reads balances by account code.
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        Customer amina;
        amina.id = "c1";
        amina.tenant_id = "t1";
        amina.name = "Amina Otieno";
        QVERIFY(db().upsertCustomer(amina, false));
        Vendor v;
        v.id = "v1";
        v.tenant_id = "t1";
        v.name = "Mombasa Traders";
        QVERIFY(db().upsertVendor(v, false));
    }
    void cleanup() { t.reset(); }

    // Follows one cheque through creation and a second save, then adds another to check the
    // numbering and the order of the list.
    void registerFillsDefaults()
    {
        PostDatedChequeRecord c = cheque(5000);
        c.maturity_date.clear();
        QVERIFY(db().upsertPostDatedCheque("", c));
        QCOMPARE(c.pdc_number, QStringLiteral("PDC-0001"));
        // A blank maturity date becomes 14 days after the clock's date: 15 March plus 14 days is
        // 29 March.
        QCOMPARE(c.maturity_date, QStringLiteral("2026-03-29"));
        QCOMPARE(c.tenant_id, QStringLiteral("t1"));
        QCOMPARE(c.status, QStringLiteral("pending"));
        QVERIFY(!c.id.isEmpty() && c.created_at == c.updated_at && !c.created_at.isEmpty());
        c.notes = "Banked at the branch";
        // c now carries its id, so this save updates the stored cheque instead of adding one; the
        // register still holds a single entry with the new notes.
        QVERIFY(db().upsertPostDatedCheque("", c));
        QCOMPARE(db().getPostDatedCheques("").size(), std::size_t(1));
        QCOMPARE(stored(c.id).notes, c.notes);
        PostDatedChequeRecord second = cheque(10);
        QVERIFY(db().upsertPostDatedCheque("", second));
        QCOMPARE(second.pdc_number, QStringLiteral("PDC-0002"));
        // The newest cheque stands first in the list.
        QCOMPARE(db().getPostDatedCheques("").front().id, second.id);
    }

    // Each row spoils one field and keeps the other two valid, so a refusal can be traced to that
    // field. The blanks are spaces, which shows that text is trimmed before it is judged empty.
    void registerRefuses_data()
    {
        QTest::addColumn<QString>("party");
        QTest::addColumn<QString>("number");
        QTest::addColumn<double>("amount");
        QTest::newRow("no party") << "  " << "0045" << 100.0;
        QTest::newRow("no cheque number") << "Amina" << " " << 100.0;
        QTest::newRow("amount 0") << "Amina" << "0045" << 0.0;
    }
    void registerRefuses()
    {
        QFETCH(QString, party);
        QFETCH(QString, number);
        QFETCH(double, amount);
        PostDatedChequeRecord c = cheque(amount);
        c.party_name = party;
        c.cheque_number = number;
        QVERIFY(!db().upsertPostDatedCheque("", c));
        // A refusal leaves the caller's record without an id and writes no register value, not
        // even an empty list.
        QVERIFY(c.id.isEmpty());
        QVERIFY(rawValue(t->dbPath(), "post_dated_cheques_t1").isEmpty());
    }

    void clearingACustomerChequeRepaysDebt()
    {
        PostDatedChequeRecord c = saved(12000);
        FinancialDocument receipt;
        // The spy is made after the cheque is saved, so the save's own signal is not counted.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(db().clearPostDatedCheque("t1", c.id, &receipt));
        QCOMPARE(receipt.doc_type, QStringLiteral("receipt"));
        QCOMPARE(receipt.status, QStringLiteral("paid"));
        QCOMPARE(receipt.payment_method, QStringLiteral("Bank Transfer"));
        QCOMPARE(receipt.grand_total, 12000.0);
        // The receipt settles an earlier debt, so its line has tax rate 0 and the total stays at
        // the cheque's 12,000.
        QCOMPARE(receipt.tax_total, 0.0);
        QCOMPARE(receipt.line_items.size(), 1);
        QCOMPARE(receipt.line_items.front().tax_rate, 0.0);
        QCOMPARE(receipt.line_items.front().name, QStringLiteral("Post-Dated Cheque Clearance — KCB #004512"));
        QCOMPARE(receipt.notes, QStringLiteral("Cleared Cheque #004512 (KCB · PDC-0001)"));
        // The metadata ties the receipt to the cheque and the customer, and marks it as a
        // repayment of debt and not a new sale.
        const QJsonObject meta = json::parseObject(storedDoc(db(), receipt.doc_number).metadata);
        QCOMPARE(meta.value("is_debt_repayment").toBool(), true);
        QCOMPARE(meta.value("pdc_id").toString(), c.id);
        QCOMPARE(meta.value("customer_id").toString(), QStringLiteral("c1"));
        // Clearing stores a receipt and updates the register, yet listeners are told once.
        QCOMPARE(changed.count(), 1);
        const PostDatedChequeRecord after = stored(c.id);
        QCOMPARE(after.status, QStringLiteral("cleared"));
        QCOMPARE(after.linked_doc_number, receipt.doc_number);

        FinancialDocument again;
        // A cleared cheque cannot be cleared again: the call fails, the output document stays
        // empty and no second receipt is added.
        QVERIFY(!db().clearPostDatedCheque("t1", c.id, &again));
        QVERIFY(again.id.isEmpty());
        QCOMPARE(documents(), 1);
        QVERIFY(!db().clearPostDatedCheque("t1", "no-such-id", nullptr));
    }

    void clearingASupplierChequeWithoutBillsBooksAnExpense()
    {
        PostDatedChequeRecord c = saved(6000, false);
        FinancialDocument none;
        // An empty tenant argument works on the open tenant, t1, as it does in the upserts.
        QVERIFY(db().clearPostDatedCheque("", c.id, &none));
        // A supplier's cheque produces no sales document, so the output stays empty even though
        // the call succeeds.
        QVERIFY(none.id.isEmpty());
        QCOMPARE(documents(), 0);
        const QList<ExpenseBill> all = db().getExpensesAndBills("t1", QString());
        // With no open bill to pay, the whole 6,000 becomes one paid expense, charged to 5000 and
        // taken from 1010.
        QCOMPARE(all.size(), 1);
        const ExpenseBill& b = all.front();
        QCOMPARE(b.record_type, QStringLiteral("expense"));
        QCOMPARE(b.expense_account_code, QStringLiteral("5000"));
        QCOMPARE(b.paid_from_account_code, QStringLiteral("1010"));
        QCOMPARE(b.status, QStringLiteral("paid"));
        // The expense takes the day of clearing, 15 March, and not the cheque's maturity date of
        // 20 March.
        QCOMPARE(b.expense_date, QStringLiteral("2026-03-15"));
        QCOMPARE(b.tax_amount, 0.0);
        QCOMPARE(b.amount_paid, 6000.0);
        QCOMPARE(stored(c.id).linked_doc_number, b.ref_number);
        // Money leaving the bank shows as a negative balance on 1010, matched by the same amount
        // on 5000.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1010=-6000.00 5000=6000.00"));
        QVERIFY(!db().clearPostDatedCheque("", c.id, nullptr));
        QCOMPARE(bills(), 1);
    }

    // A pending or cleared customer cheque bounced with a fee: the fee alone is billed, at rate 0,
    // only when it is above 0.005; a cleared cheque's receipt is voided.
    void bouncingACustomerCheque_data()
    {
        QTest::addColumn<bool>("clearFirst");
        // The fee is what the caller passes and storedFee what the register must keep. The two
        // differ for -5, which is stored as 0 and bills nothing.
        QTest::addColumn<double>("fee");
        QTest::addColumn<double>("storedFee");
        QTest::newRow("pending, fee 2,500") << false << 2500.0 << 2500.0;
        QTest::newRow("pending, fee 0") << false << 0.0 << 0.0;
        QTest::newRow("pending, fee -5") << false << -5.0 << 0.0;
        QTest::newRow("cleared, fee 2,500") << true << 2500.0 << 2500.0;
        QTest::newRow("cleared, fee 0") << true << 0.0 << 0.0;
    }
    void bouncingACustomerCheque()
    {
        QFETCH(bool, clearFirst);
        QFETCH(double, fee);
        QFETCH(double, storedFee);
        PostDatedChequeRecord c = saved(10000);
        FinancialDocument receipt;
        if (clearFirst)
            QVERIFY(db().clearPostDatedCheque("t1", c.id, &receipt));
        // Taken after the optional clearing, so for a cleared cheque it is the receipt's number. A
        // bounce without a fee must leave this link as it was.
        const QString linkBefore = stored(c.id).linked_doc_number;
        FinancialDocument invoice;
        QVERIFY(db().bouncePostDatedCheque("t1", c.id, fee, &invoice));
        const PostDatedChequeRecord after = stored(c.id);
        QCOMPARE(after.status, QStringLiteral("bounced"));
        QCOMPARE(after.bounce_fee, storedFee);
        QCOMPARE(eventsOf(db(), "cheque_bounced"), 1);
        // The receipt is kept with status void, not deleted, so the document count below still
        // includes it.
        if (clearFirst)
            QCOMPARE(storedDoc(db(), receipt.doc_number).status, QStringLiteral("void"));
        if (storedFee > 0) {
            QCOMPARE(invoice.doc_type, QStringLiteral("invoice"));
            QCOMPARE(invoice.status, QStringLiteral("unpaid"));
            QCOMPARE(invoice.payment_method, QStringLiteral("Credit"));
            // The rows with a fee all use 2,500. The cheque's own 10,000 must not appear on this
            // invoice, since that debt returns when the receipt is voided.
            QCOMPARE(invoice.grand_total, 2500.0);
            QCOMPARE(invoice.subtotal, 2500.0);
            QCOMPARE(invoice.line_items.size(), 1);
            QCOMPARE(invoice.line_items.front().name, QStringLiteral("Bank Dishonoured Cheque / Bounce Penalty"));
            QCOMPARE(invoice.line_items.front().unit, QStringLiteral("fee"));
            QCOMPARE(invoice.line_items.front().tax_rate, 0.0);
            QCOMPARE(json::parseObject(invoice.metadata).value("bounced_pdc_number").toString(), c.pdc_number);
            // The link moves to the fee invoice, replacing the receipt's number where the cheque
            // had been cleared.
            QCOMPARE(after.linked_doc_number, invoice.doc_number);
        } else {
            QVERIFY(invoice.id.isEmpty());
            QCOMPARE(after.linked_doc_number, linkBefore);
            // Without a fee no invoice is added: the voided receipt is the one document of a
            // cleared cheque, and a pending cheque has none.
            QCOMPARE(documents(), clearFirst ? 1 : 0);
        }
        // Bounced is a final state, so a second bounce is refused and neither bills the fee again
        // nor logs another event.
        QVERIFY(!db().bouncePostDatedCheque("t1", c.id, fee, nullptr));
        QCOMPARE(eventsOf(db(), "cheque_bounced"), 1);
    }

    // A supplier's cheque can bounce while it is pending, but not once it has cleared.
    void bouncingASupplierCheque()
    {
        const PostDatedChequeRecord pending = saved(3000, false);
        QVERIFY(db().bouncePostDatedCheque("", pending.id, 2500, nullptr));
        QCOMPARE(stored(pending.id).status, QStringLiteral("bounced"));
        // The fee of 2,500 is not billed to anyone for a supplier's cheque: neither a document nor
        // a bill is made. It is kept in the audit summary checked below.
        QCOMPARE(documents() + bills(), 0);
        // This count also makes sure that the loop below has an event to compare; with none it
        // would pass without checking anything.
        QCOMPARE(eventsOf(db(), "cheque_bounced"), 1);
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog("t1", 10))
            if (e.event_type == QLatin1String("cheque_bounced"))
                QCOMPARE(e.summary, QStringLiteral("Cheque PDC-0001 (#004512 · Mombasa Traders) for KES 3000.00 "
                                                   "marked BOUNCED (Penalty: KES 2500.00)"));

        // Cleared, it stands in what it paid: refused, nothing changed.
        const PostDatedChequeRecord paid = saved(4000, false);
        QVERIFY(db().clearPostDatedCheque("", paid.id, nullptr));
        // Balances and the raw register value are taken after clearing and before the refused
        // bounce, so that both can be compared with the state they had.
        const QString balances = nonZeroBalances(db(), "t1");
        const QString value = rawValue(t->dbPath(), "post_dated_cheques_t1");
        QVERIFY(!db().bouncePostDatedCheque("", paid.id, 100, nullptr));
        QCOMPARE(stored(paid.id).status, QStringLiteral("cleared"));
        QCOMPARE(rawValue(t->dbPath(), "post_dated_cheques_t1"), value);
        QCOMPARE(nonZeroBalances(db(), "t1"), balances);
        QCOMPARE(eventsOf(db(), "cheque_bounced"), 1);
    }

    // Clearing needs a receipt and bouncing with a fee needs an invoice, so a broken documents
    // table must stop both. The register has to stay as it was, or the cheque would show a status
    // that no document backs.
    void failedPostingChangesNothing()
    {
        const PostDatedChequeRecord c = saved(12000);
        // The raw stored text is compared, which catches a change in any field and not just in the
        // status.
        const QString value = rawValue(t->dbPath(), "post_dated_cheques_t1");
        QVERIFY(breakTable(t->dbPath(), "documents"));
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(!db().clearPostDatedCheque("t1", c.id, nullptr));
        QCOMPARE(rawValue(t->dbPath(), "post_dated_cheques_t1"), value);
        QCOMPARE(stored(c.id).status, QStringLiteral("pending"));
        QVERIFY(!db().bouncePostDatedCheque("t1", c.id, 2500, nullptr));
        QCOMPARE(rawValue(t->dbPath(), "post_dated_cheques_t1"), value);
        // The audit event belongs to the same step: a bounce that failed must not be logged as one
        // that took place.
        QCOMPARE(eventsOf(db(), "cheque_bounced"), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(documents(), 0);
    }

    // What a customer's cheque leaves in the computed balances and on the statement.
    void customerChequeInTheBooks_data()
    {
        QTest::addColumn<double>("owed");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<bool>("bounce");
        QTest::addColumn<QString>("balances");
        QTest::addColumn<double>("due");
        // The invoice puts 12,000 on 1100 and 4000; the receipt moves it from 1100 to 1010.
        // Revenue on 4000 stays at 12,000 because the repayment is not a second sale.
        QTest::newRow("cleared") << 12000.0 << true << false << "1010=12000.00 4000=12000.00" << 0.0;
        // Voiding the receipt puts the 10,000 back on 1100, and the fee invoice adds 2,500 to both
        // 1100 and 4000, which gives 12,500. The cheque that bounced while pending must end with
        // the same figures.
        QTest::newRow("cleared, then bounced with a fee")
            << 10000.0 << true << true << "1100=12500.00 4000=12500.00" << 12500.0;
        QTest::newRow("bounced while pending") << 10000.0 << false << true << "1100=12500.00 4000=12500.00" << 12500.0;
    }
    void customerChequeInTheBooks()
    {
        QFETCH(double, owed);
        QFETCH(bool, clear);
        QFETCH(bool, bounce);
        QFETCH(QString, balances);
        QFETCH(double, due);
        saveDoc(db(), "INV-1", "invoice", "unpaid", owed, "2026-03-02T10:00:00.000Z", {{"customer_id", "c1"}});
        // Revenue is measured with the invoice already saved and compared after clearing, so a
        // receipt counted as income would show up as a difference.
        const double revenue = db().computeDashboardMetrics("t1").month_revenue.amountIn(QString());
        const PostDatedChequeRecord c = saved(owed);
        if (clear)
            QVERIFY(db().clearPostDatedCheque("t1", c.id, nullptr));
        QCOMPARE(db().computeDashboardMetrics("t1").month_revenue.amountIn(QString()), revenue);
        if (bounce)
            QVERIFY(db().bouncePostDatedCheque("t1", c.id, 2500, nullptr));
        QCOMPARE(nonZeroBalances(db(), "t1"), balances);
        QCOMPARE(statementDue(), due);
        // The invoice's own balance due agrees with the statement.
        const FinancialDocument invoice = storedDoc(db(), "INV-1");
        // After a bounce the invoice owes its own amount again, 10,000. The 2,500 fee has an
        // invoice of its own, so the statement shows 12,500 but this document does not.
        QCOMPARE(documentBalanceDue(invoice), bounce ? owed : 0.0);
        QCOMPARE(invoice.status, bounce ? QStringLiteral("unpaid") : QStringLiteral("paid"));
    }

    // The cheque of 8,000 meets 2,000 still owed on INV-B and 5,000 on INV-A, which leaves 1,000
    // over. INV-C is a draft and INV-D belongs to another customer, so neither may receive any of
    // it.
    void namedInvoiceIsRepaidFirst()
    {
        saveDoc(db(), "INV-A", "invoice", "unpaid", 5000, "2026-03-01T10:00:00.000Z", {{"customer_id", "c1"}});
        saveDoc(db(), "INV-B", "invoice", "partial", 3000, "2026-03-02T10:00:00.000Z",
                {{"customer_id", "c1"}, {"amount_paid", 1000}});
        saveDoc(db(), "INV-C", "invoice", "draft", 900, "2026-02-01T10:00:00.000Z", {{"customer_id", "c1"}});
        saveDoc(db(), "INV-D", "invoice", "unpaid", 700, "2026-02-01T10:00:00.000Z", {{"customer_id", "c9"}});
        PostDatedChequeRecord c = cheque(8000);
        // The invoice to be repaid first is named in the free text of the notes.
        c.notes = "Settles INV-B, rest on account";
        QVERIFY(db().upsertPostDatedCheque("", c));
        QVERIFY(db().clearPostDatedCheque("", c.id, nullptr));
        QCOMPARE(documentBalanceDue(storedDoc(db(), "INV-B")), 0.0);
        QCOMPARE(storedDoc(db(), "INV-B").status, QStringLiteral("paid"));
        QCOMPARE(documentBalanceDue(storedDoc(db(), "INV-A")), 0.0);
        QCOMPARE(documentBalanceDue(storedDoc(db(), "INV-D")), 700.0);
        QCOMPARE(storedDoc(db(), "INV-C").status, QStringLiteral("draft"));
        // 1,000 more than the invoices owed stays to the customer's credit on the statement.
        QCOMPARE(statementDue(), 0.0);
        QVERIFY(!nonZeroBalances(db(), "t1").contains("difference"));

        // Bounced with fee 0, so no invoice is added and the figures below show the reversal
        // alone.
        QVERIFY(db().bouncePostDatedCheque("", c.id, 0, nullptr));
        // INV-B goes back to partial and not to unpaid: the 1,000 paid before the cheque stays, so
        // 3,000 less 1,000 leaves 2,000 due.
        QCOMPARE(storedDoc(db(), "INV-B").status, QStringLiteral("partial"));
        QCOMPARE(documentBalanceDue(storedDoc(db(), "INV-B")), 2000.0);
        QCOMPARE(storedDoc(db(), "INV-A").status, QStringLiteral("unpaid"));
        QCOMPARE(documentBalanceDue(storedDoc(db(), "INV-A")), 5000.0);
        QCOMPARE(statementDue(), 7000.0);
        // 1100 holds 5,000 + 2,000 + 700 = 7,700 and 4000 holds 5,000 + 3,000 + 700 = 8,700. The
        // gap is the 1,000 paid earlier on INV-B, held on 1000. The draft's 900 is in none of
        // them.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1000=1000.00 1100=7700.00 4000=8700.00"));
    }

    // A supplier's cheque pays the supplier's open bills before anything is booked as an expense.
    void supplierChequeInTheBooks_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("billVendor");
        QTest::addColumn<double>("expense");
        QTest::newRow("the bill's amount") << 8000.0 << "Mombasa Traders" << 0.0;
        // The bill takes 8,000 of the 10,000 and the remaining 2,000 is booked as an expense.
        QTest::newRow("more than the bill") << 10000.0 << "Mombasa Traders" << 2000.0;
        // A bill is matched to the supplier by name with outer spaces and letter case ignored.
        QTest::newRow("supplier named in another case") << 8000.0 << "  MOMBASA traders " << 0.0;
    }
    void supplierChequeInTheBooks()
    {
        QFETCH(double, amount);
        QFETCH(QString, billVendor);
        QFETCH(double, expense);
        saveBill("BILL-1", 8000, "2026-03-01", billVendor);
        const PostDatedChequeRecord c = saved(amount, false);
        QVERIFY(db().clearPostDatedCheque("t1", c.id, nullptr));
        const ExpenseBill paid = bill("BILL-1");
        QCOMPARE(paid.status, QStringLiteral("paid"));
        QCOMPARE(paid.paid_from_account_code, QStringLiteral("1010"));
        QCOMPARE(paid.payment_method, QStringLiteral("Bank Transfer"));
        const QList<ExpenseBill> all = db().getExpensesAndBills("t1", "expense");
        QCOMPARE(all.size(), expense > 0 ? 1 : 0);
        // The cheque links to the expense when there is one, otherwise to the bill it paid. The
        // condition also keeps front() from being called on an empty list.
        QCOMPARE(stored(c.id).linked_doc_number, expense > 0 ? all.front().ref_number : QStringLiteral("BILL-1"));
        if (expense > 0) {
            QCOMPARE(all.front().total_amount, expense);
            QCOMPARE(all.front().amount_paid, expense);
            QCOMPARE(all.front().status, QStringLiteral("paid"));
        }
        const QList<LedgerAccount> accounts = db().computeChartOfAccountsWithBalances("t1");
        // The bank account falls by the whole cheque, however it is split. The bill's 8,000 clears
        // what was owed on 2000, and only the surplus reaches 5000.
        QCOMPARE(balanceOf(accounts, "1010"), -amount);
        QCOMPARE(balanceOf(accounts, "2000"), 0.0);
        QCOMPARE(balanceOf(accounts, "5000"), expense);
        QVERIFY(!nonZeroBalances(db(), "t1").contains("difference"));
        QCOMPARE(supplierClosing(), 0.0);
    }

    // The cheque of 10,000 would pay BILL-1 in full and put the remaining 2,000 towards BILL-2.
    // When the second payment fails, the first must be undone too, since one cheque clears as a
    // whole or not at all.
    void failedBillPaymentChangesNothing()
    {
        saveBill("BILL-1", 8000, "2026-03-01");
        saveBill("BILL-2", 3000, "2026-03-05");
        const PostDatedChequeRecord c = saved(10000, false);
        const QString value = rawValue(t->dbPath(), "post_dated_cheques_t1");
        const QString balances = nonZeroBalances(db(), "t1");
        // Only updates fail: the first bill's payment goes through, the second's does not.
        RawSqlite raw(t->dbPath());
        // RAISE(ABORT) undoes just the failing statement, so BILL-1's update is taken back only if
        // the store rolls back its whole transaction.
        QVERIFY(raw.exec("CREATE TRIGGER fault_second BEFORE UPDATE ON expenses_bills WHEN old.ref_number = 'BILL-2' "
                         "BEGIN SELECT RAISE(ABORT, 'fault'); END;"));
        QVERIFY(!db().clearPostDatedCheque("t1", c.id, nullptr));
        QCOMPARE(bill("BILL-1").status, QStringLiteral("unpaid"));
        QCOMPARE(bill("BILL-1").amount_paid, 0.0);
        // No expense row was left behind either; the two bills saved above are the only ones.
        QCOMPARE(bills(), 2);
        QCOMPARE(rawValue(t->dbPath(), "post_dated_cheques_t1"), value);
        QCOMPARE(nonZeroBalances(db(), "t1"), balances);
    }

    void unreadableRegisterIsLeftAlone()
    {
        const PostDatedChequeRecord c = saved(500);
        // Valid JSON of the wrong shape: the register is expected to be a list and this is an
        // object.
        QVERIFY(db().setSecret("post_dated_cheques_t1", "{\"not\":\"a list\"}"));
        const QString value = rawValue(t->dbPath(), "post_dated_cheques_t1");
        QVERIFY(db().getPostDatedCheques("t1").empty());
        PostDatedChequeRecord other = cheque(700);
        // Reading gives an empty list, but saving must not treat that as an empty register:
        // writing a list with just this cheque would wipe out the stored value.
        QVERIFY(!db().upsertPostDatedCheque("t1", other));
        QVERIFY(!db().clearPostDatedCheque("t1", c.id, nullptr));
        QCOMPARE(rawValue(t->dbPath(), "post_dated_cheques_t1"), value);
        // This call tells an unreadable register from an empty one, which the empty list above
        // cannot do.
        QVERIFY(db().familyValueUnreadable("post_dated_cheques_", "t1"));
        QCOMPARE(documents(), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCheques)
#include "tst_cheques.moc"
