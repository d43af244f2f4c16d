// Customer debt from the documents: what a document has paid and still owes, the statement and
// its running balance, repayments (opening debt first, then the oldest documents, the remainder
// reported), payments on one document, drafts and other customers' documents kept out.
#include "TestRegistry.h"
#include "RawSqlite.h"
#include "StoreFixture.h"

#include "core/Clock.h"
#include "store/customers/Customer.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/finance/PostDatedChequeRecord.h"
#include "store/ledger/StatementLine.h"
#include "store/sales/PosReturnItem.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Tenant that owns the customers and documents of this suite. The refusal test passes "t2" with an
// id that exists here, to show that a payment can't cross tenants.
const QString kDebtTenant = QStringLiteral("t1");

// Builds a document in memory and sets no customer name, phone or id, so it belongs to nobody
// until the caller adds one of them. The id "inv-1" also yields the number "INV-1" and the local
// uuid "local-inv-1", which invoicePayment uses as a second way to address the document.
FinancialDocument doc(const QString& id, const QString& type, const QString& status, double total,
                      const QString& created, const QString& metadata = QString())
{
    FinancialDocument d;
    d.id = id;
    d.local_uuid = "local-" + id;
    d.tenant_id = kDebtTenant;
    d.doc_type = type;
    d.doc_number = id.toUpper();
    d.status = status;
    d.grand_total = total;
    d.created_at = created;
    d.metadata = metadata;
    return d;
}

// Document metadata is a string column, so the object is flattened to compact JSON here and parsed
// again by the tests that check it.
QString meta(const QJsonObject& obj)
{
    return QString::fromUtf8(QJsonDocument(obj).toJson(QJsonDocument::Compact));
}

} // namespace

// Checks debt in two layers. The pure functions documentAmountPaid, documentBalanceDue and
// documentTypeBanner are fed documents built in memory, while the statement, balance and payment
// tests seed a real store and read it back. The tests share one customer, wanjiku, and a fixture
// that init rebuilds before each test and each data row, so no test depends on what another saved.
// Several tests compare the statement's due with the separately called balance functions, which
// have to agree.
class TstCustomerDebt : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Seeded by init with an opening debt of 1000. Some tests change this copy, and a change
    // reaches the store only where the test calls upsertCustomer again.
    Customer wanjiku;

    VaultCore& db() { return t->store(); }
    // The false keeps seed documents out of the sync outbox; the failing repayment test relies on
    // this when it expects zero pending entries. QVERIFY returns from this helper alone, so a
    // failed save is recorded while the calling test runs on.
    void save(const FinancialDocument& d) { QVERIFY(db().saveDocument(d, false)); }
    // Fetches a document afresh so that a test sees what was stored and not its own copy. The
    // empty type lets invoices and receipts alike be found by id.
    FinancialDocument read(const QString& id)
    {
        for (const FinancialDocument& d : db().getDocuments(kDebtTenant, QString()))
            if (d.id == id)
                return d;
        // An unknown id gives a default-built document and not a failure, so callers still have to
        // check a field that proves the document was found.
        return {};
    }
    // Builds an invoice tied to wanjiku by customer_id, the link that wins over phone and name. A
    // paid above 0 gives status "partial" and an amount_paid member; with 0 the status is "unpaid"
    // and the member is left out altogether.
    FinancialDocument ownInvoice(const QString& id, double total, const QString& created, double paid = 0)
    {
        QJsonObject m{{"customer_id", wanjiku.id}};
        if (paid > 0)
            m.insert("amount_paid", paid);
        FinancialDocument d = doc(id, "invoice", paid > 0 ? "partial" : "unpaid", total, created, meta(m));
        d.customer_name = wanjiku.name;
        return d;
    }

private slots:
    void init()
    {
        // The fixture's clock starts at 2026-12-16 09:00 UTC. invoicePayment expects exactly this
        // moment in last_payment_at, so changing it here means changing that text too.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
        QVERIFY(t->open());
        // One test object serves the whole run, so the customer is reset first. Otherwise an
        // opening debt set to 0 by one test would leak into the next.
        wanjiku = Customer{};
        wanjiku.id = "cust-w";
        wanjiku.tenant_id = kDebtTenant;
        wanjiku.name = "Wanjiku Kamau";
        // Kept in the international form on purpose: the statement test matches it against a
        // receipt that carries 0712345678.
        wanjiku.phone = "+254 712 345 678";
        wanjiku.opening_debt = 1000;
        QVERIFY(db().upsertCustomer(wanjiku, false));
    }
    // Destroys the fixture after each test or row, before init builds the next one.
    void cleanup()
    {
        t.reset();
    }

    // The total is 1000 in every row, so paid and due can be read against it. The rows also fix
    // which rule wins when type, status and metadata disagree.
    void paidAndDue_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<double>("paid");
        QTest::addColumn<double>("due");
        // The status outranks the metadata: an amount_paid of 10 is ignored and the full 1000
        // counts as paid.
        QTest::newRow("paid status") << "invoice" << "paid" << R"({"amount_paid":10})" << 1000.0 << 0.0;
        // A receipt counts as paid in full whatever its status, so this rule has to be applied
        // before the one that zeroes void documents.
        QTest::newRow("receipt") << "receipt" << "void" << "" << 1000.0 << 0.0;
        QTest::newRow("void") << "invoice" << "void" << R"({"amount_paid":300})" << 0.0 << 0.0;
        // A quote is no claim on the customer, so even a recorded amount_paid of 300 counts for
        // nothing.
        QTest::newRow("quote") << "quote" << "sent" << R"({"amount_paid":300})" << 0.0 << 0.0;
        QTest::newRow("delivery note") << "delivery_note" << "sent" << R"({"amount_paid":300})" << 0.0 << 0.0;
        QTest::newRow("no metadata") << "invoice" << "unpaid" << "" << 0.0 << 1000.0;
        QTest::newRow("part paid") << "invoice" << "partial" << R"({"amount_paid":300})" << 300.0 << 700.0;
        // The paid amount is held between 0 and the total: -50 becomes 0 here, and 5000 becomes
        // 1000 in the next row. The balance therefore stays between 0 and 1000 as well.
        QTest::newRow("negative paid") << "invoice" << "partial" << R"({"amount_paid":-50})" << 0.0 << 1000.0;
        QTest::newRow("overpaid") << "invoice" << "partial" << R"({"amount_paid":5000})" << 1000.0 << 0.0;
        // A number written as JSON text is not converted, so "300" counts as nothing paid.
        QTest::newRow("text amount") << "invoice" << "partial" << R"({"amount_paid":"300"})" << 0.0 << 1000.0;
        // Valid JSON that is an array and text that is not JSON at all are both treated as empty
        // metadata, which leaves the full total due.
        QTest::newRow("not an object") << "invoice" << "unpaid" << "[300]" << 0.0 << 1000.0;
        QTest::newRow("case matters") << "invoice" << "Paid" << "" << 0.0 << 1000.0;
        // For a draft the two results do not add up to the total: the 300 is still reported as
        // paid, but nothing is due because a draft is not yet a debt.
        QTest::newRow("draft is not debt") << "invoice" << "draft" << R"({"amount_paid":300})" << 300.0 << 0.0;
        QTest::newRow("draft receipt") << "receipt" << "draft" << R"({"amount_paid":5})" << 1000.0 << 0.0;
        // The paid status is applied before the quote rule, so this quote reports 1000 paid where
        // the sent quote above reports 0.
        QTest::newRow("paid quote") << "quote" << "paid" << "" << 1000.0 << 0.0;
        QTest::newRow("metadata not JSON") << "invoice" << "unpaid" << "amount_paid=400" << 0.0 << 1000.0;
        // A credit is counted once, by its credit note: what it offset is neither paid nor due.
        QTest::newRow("credit applied is not due")
            << "invoice" << "partial" << R"({"amount_paid":300,"credit_applied":200})" << 300.0 << 500.0;
        // The credit lowers what is due without raising what was paid: 1000 - 0 - 400 = 600 due, 0
        // paid.
        QTest::newRow("credit applied is not paid")
            << "invoice" << "unpaid" << R"({"credit_applied":400})" << 0.0 << 600.0;
        // 1000 - 900 - 400 would be -300, so the balance stops at 0 while the paid amount stays at
        // 900.
        QTest::newRow("credit applied never makes a balance negative")
            << "invoice" << "partial" << R"({"amount_paid":900,"credit_applied":400})" << 900.0 << 0.0;
        // A negative credit must not raise the debt: without the floor at 0 the balance would be
        // 1050.
        QTest::newRow("negative credit applied counts as none")
            << "invoice" << "unpaid" << R"({"credit_applied":-50})" << 0.0 << 1000.0;
    }
    void paidAndDue()
    {
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(QString, metadata);
        QFETCH(double, paid);
        QFETCH(double, due);
        // No store call is involved; the balance rules depend on the document's own fields alone.
        const FinancialDocument d = doc("d", type, status, 1000, "", metadata);
        QCOMPARE(documentAmountPaid(d), paid);
        QCOMPARE(documentBalanceDue(d), due);
    }

    // Known types have a fixed word. Any other key falls back to upper case with underscores
    // turned into spaces, so a new type still gets a readable banner.
    void typeBanners_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("banner");
        QTest::newRow("invoice") << "invoice" << "INVOICE";
        // The fixed word shares nothing with the key, so this row can pass only through the list
        // of known types.
        QTest::newRow("order") << "purchase_order" << "LPO";
        QTest::newRow("quote") << "quote" << "QUOTATION";
        QTest::newRow("statement") << "financial_statement" << "STATEMENT";
        QTest::newRow("unlisted key") << "stock_return" << "STOCK RETURN";
        QTest::newRow("unlisted, two underscores") << "job_card" << "JOB CARD";
        QTest::newRow("empty key") << "" << "";
        // Both routes give INVOICE, so this row can't tell them apart. The Purchase_Order row can:
        // the list would give LPO and the fallback gives PURCHASE ORDER.
        QTest::newRow("case matters: through the fallback") << "Invoice" << "INVOICE";
        QTest::newRow("case matters: not the order's word") << "Purchase_Order" << "PURCHASE ORDER";
    }
    void typeBanners()
    {
        QFETCH(QString, type);
        QFETCH(QString, banner);
        QCOMPARE(documentTypeBanner(type), banner);
    }

    // Traces one statement by hand: 1000 opening, +500 - 100 = 1400, +200 - 200 = 1400, -300 =
    // 1100, +1200 = 2300. The customer is matched by id, by phone and by name in turn, and the
    // documents that must stay out are saved beside the ones that count.
    void statementRunsOverTheCustomersDocuments()
    {
        FinancialDocument credit = ownInvoice("inv-1", 500, "2026-12-01T08:00:00.000Z", 100);
        credit.payment_method = "On Credit";
        // Two empty items are enough, since the description of a credit sale shows their count and
        // not their content.
        credit.line_items = {DocumentLineItem{}, DocumentLineItem{}};
        save(credit);
        FinancialDocument cash = doc("rcp-1", "receipt", "paid", 200, "2026-12-02T08:00:00.000Z");
        cash.customer_phone = "0712345678"; // no id: matched by phone
        cash.payment_method = "M-Pesa";
        save(cash);
        FinancialDocument note = doc("crn-1", "credit_note", "paid", 300, "2026-12-03T08:00:00.000Z");
        // With neither id nor phone, the name has to match after trimming and without regard to
        // case.
        note.customer_name = "  wanjiku KAMAU ";
        save(note);
        FinancialDocument invoice = ownInvoice("inv-2", 1200, "2026-12-04T08:00:00.000Z");
        save(invoice);
        // Left out: a draft, a void invoice, a quote, and a document of another customer that
        // happens to carry the same name.
        FinancialDocument draft = ownInvoice("draft-1", 900, "2026-12-05T08:00:00.000Z");
        draft.status = "draft";
        save(draft);
        FinancialDocument voided = ownInvoice("void-1", 700, "2026-12-05T09:00:00.000Z");
        voided.status = "void";
        save(voided);
        FinancialDocument quote = ownInvoice("quo-1", 800, "2026-12-05T10:00:00.000Z");
        quote.doc_type = "quote";
        save(quote);
        FinancialDocument theirs = doc("inv-x", "invoice", "unpaid", 650, "2026-12-06T08:00:00.000Z",
                                       meta({{"customer_id", "cust-other"}}));
        // The name alone would match wanjiku, but the document carries another customer_id, and
        // that excludes it.
        theirs.customer_name = wanjiku.name;
        save(theirs);
        // A credit held in the wallet is counted once, by the wallet: it offsets nothing here.
        save(doc("crn-w", "credit_note", "paid", 250, "2026-12-06T09:00:00.000Z",
                 meta({{"customer_id", wanjiku.id}, {"settlement_mode", "credit_wallet"}})));

        double billed = 0, paid = 0, due = 0;
        const QList<StatementLine> lines = db().buildCustomerStatement(kDebtTenant, wanjiku, &billed, &paid, &due);
        // The opening balance takes the first line, followed by the four documents that count,
        // oldest first.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(0).date, QStringLiteral("Opening"));
        QCOMPARE(lines.at(0).reference, QStringLiteral("BAL-B/F"));
        QCOMPARE(lines.at(0).description, QStringLiteral("Brought-Forward Credit Balance (Opening Debt)"));
        QCOMPARE(lines.at(0).balance, 1000.0);
        QCOMPARE(lines.at(1).date, QStringLiteral("2026-12-01"));
        QCOMPARE(lines.at(1).description, QStringLiteral("POS Credit ('Deni') Sale (2 item(s))"));
        QCOMPARE(lines.at(1).debit, 500.0);
        QCOMPARE(lines.at(1).credit, 100.0);
        QCOMPARE(lines.at(1).balance, 1400.0);
        QCOMPARE(lines.at(1).kind, QStringLiteral("PARTIAL"));
        QCOMPARE(lines.at(2).description, QStringLiteral("POS Cash/Mobile Sale (M-Pesa)"));
        // A sale paid on the spot is shown as both debit and credit, so it appears in the totals
        // yet leaves the running balance at 1400.
        QCOMPARE(lines.at(2).debit, 200.0);
        QCOMPARE(lines.at(2).credit, 200.0);
        QCOMPARE(lines.at(2).balance, 1400.0);
        QCOMPARE(lines.at(3).description, QStringLiteral("Credit Note / Return Adjustment"));
        QCOMPARE(lines.at(3).kind, QStringLiteral("CREDIT"));
        QCOMPARE(lines.at(3).balance, 1100.0);
        QCOMPARE(lines.at(4).description, QStringLiteral("Invoice (UNPAID)"));
        QCOMPARE(lines.at(4).balance, 2300.0);
        // Billed includes the opening debt and comes to 2900. Paid includes the credit note and
        // comes to 600, and the difference is the 2300 due.
        QCOMPARE(billed, 1000.0 + 500 + 200 + 1200);
        QCOMPARE(paid, 100.0 + 200 + 300);
        QCOMPARE(due, 2300.0);
        QCOMPARE(db().computeCustomerDebtBalance(kDebtTenant, wanjiku), 2300.0);
    }

    // A refund paid back in cash settled its credit note: what the customer owes on credit stays
    // owed. Refunded to the account, the credit note takes its total off the debt.
    void aRefundPaidInMoneyLeavesTheDebt_data()
    {
        QTest::addColumn<QString>("refundMethod");
        // The opening debt is 0 in this test and gets no line, so the invoice and the cash receipt
        // make two. The credit note adds a third only when it reduced the account.
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("owed");
        QTest::newRow("cash refund") << "Cash" << 2 << 1000.0;
        QTest::newRow("refund by M-Pesa") << "M-Pesa" << 2 << 1000.0;
        // The returned goods are worth 232, so 1000 - 232 = 768 stays owed.
        QTest::newRow("refund to the account") << "Credit Account ('Deni' Offset)" << 3 << 768.0;
    }
    void aRefundPaidInMoneyLeavesTheDebt()
    {
        QFETCH(QString, refundMethod);
        QFETCH(int, lines);
        QFETCH(double, owed);
        wanjiku.opening_debt = 0;
        // The customer is saved again so that the stored row and the copy passed to the statement
        // both have no opening debt.
        QVERIFY(db().upsertCustomer(wanjiku, false));
        FinancialDocument credit = ownInvoice("inv-1", 1000, "2026-12-01T08:00:00.000Z");
        credit.payment_method = "On Credit";
        save(credit);
        // Five at 100 with 16% tax make the receipt's 580, so the two returned below are worth 2 x
        // 100 x 1.16 = 232.
        DocumentLineItem soap;
        soap.name = "Soap";
        soap.quantity = 5;
        soap.unit_price = 100;
        soap.tax_rate = 16;
        FinancialDocument cash = doc("rcp-1", "receipt", "paid", 580, "2026-12-02T08:00:00.000Z",
                                     meta({{"customer_id", wanjiku.id}}));
        cash.payment_method = "Cash";
        cash.line_items = {soap};
        save(cash);
        PosReturnItem back;
        back.name = "Soap";
        back.quantity = 2;
        FinancialDocument note;
        // The return runs against the paid cash receipt and not the open invoice. This is what
        // lets the rows show whether the refund touches the unrelated debt of 1000.
        QVERIFY(db().processPosReturn(kDebtTenant, cash, {back}, refundMethod, QString(), &note));
        QCOMPARE(note.grand_total, 232.0);

        // Starts at a value no row expects, so a call that leaves the output unwritten can't pass.
        double due = -1;
        QCOMPARE(db().buildCustomerStatement(kDebtTenant, wanjiku, nullptr, nullptr, &due).size(), lines);
        QCOMPARE(due, owed);
        // The batch and the single balance are both held to the statement's figure, since each is
        // a separate entry point that must treat the refund alike.
        QCOMPARE(db().computeCustomerDebtBalances(kDebtTenant, {wanjiku}), std::vector<double>{owed});
        QCOMPARE(db().computeCustomerDebtBalance(kDebtTenant, wanjiku), owed);
    }

    void creditLargerThanTheDebtShowsZeroButCarriesForward()
    {
        // Changed in this copy only, while the stored row still has 1000. The zero balances below
        // hold because the statement uses the opening debt of the customer it is given.
        wanjiku.opening_debt = 0;
        FinancialDocument note = ownInvoice("crn-1", 500, "2026-12-01T08:00:00.000Z");
        note.doc_type = "credit_note";
        save(note);
        save(ownInvoice("inv-1", 200, "2026-12-02T08:00:00.000Z"));
        const QList<StatementLine> lines = db().buildCustomerStatement(kDebtTenant, wanjiku, nullptr, nullptr, nullptr);
        QCOMPARE(lines.size(), 2);
        // The balance shown stops at 0, but the running sum behind it stays at -500. If the
        // stopped value were carried on, the next line would show 200 instead of 0.
        QCOMPARE(lines.at(0).balance, 0.0);
        QCOMPARE(lines.at(1).balance, 0.0); // -500 + 200 is still in the customer's favour
        QCOMPARE(db().computeCustomerDebtBalance(kDebtTenant, wanjiku), 0.0);
    }

    void repaymentSettlesOpeningDebtThenOldestDocuments()
    {
        // The newer invoice is saved first, so settling in the order of saving would give a
        // different result from settling by created_at.
        save(ownInvoice("inv-new", 300, "2026-12-10T08:00:00.000Z"));
        save(ownInvoice("inv-old", 800, "2026-11-01T08:00:00.000Z"));
        double unapplied = -1;
        // The 1500 is split into 1000 for the opening debt and 500 for inv-old, which keeps 300
        // due. Nothing reaches inv-new.
        QVERIFY(db().recordCustomerDebtPayment(kDebtTenant, wanjiku.id, 1500, "M-Pesa", "QK12AB34", &unapplied));
        QCOMPARE(unapplied, 0.0);

        const QList<FinancialDocument> receipts = db().getDocuments(kDebtTenant, "receipt");
        QCOMPARE(receipts.size(), 1);
        const FinancialDocument receipt = receipts.first();
        // The receipt covers only the opening debt part. The 500 put on the invoice is recorded on
        // that invoice; a receipt for the full 1500 would count it twice.
        QCOMPARE(receipt.grand_total, 1000.0);
        QCOMPARE(receipt.status, QStringLiteral("paid"));
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.customer_name, wanjiku.name);
        QCOMPARE(receipt.notes, QStringLiteral("Opening Debt ('Deni') Repayment"));
        QCOMPARE(receipt.line_items.size(), 1);
        QCOMPARE(receipt.line_items.first().name, QStringLiteral("Customer Account Opening Debt Settlement"));
        const QJsonObject m = QJsonDocument::fromJson(receipt.metadata.toUtf8()).object();
        // This flag marks the receipt as money against the debt. A receipt without it is an
        // ordinary sale, which adds and removes its total at once.
        QVERIFY(m.value("is_debt_repayment").toBool());
        QCOMPARE(m.value("customer_id").toString(), wanjiku.id);
        QCOMPARE(m.value("payment_reference").toString(), QStringLiteral("QK12AB34"));

        const FinancialDocument old = read("inv-old");
        QCOMPARE(old.status, QStringLiteral("partial"));
        QCOMPARE(documentAmountPaid(old), 500.0);
        QCOMPARE(QJsonDocument::fromJson(old.metadata.toUtf8()).object().value("payment_reference").toString(),
                 QStringLiteral("QK12AB34"));
        QCOMPARE(read("inv-new").status, QStringLiteral("unpaid"));
        Customer after;
        QVERIFY(db().findCustomerById(kDebtTenant, wanjiku.id, &after));
        QCOMPARE(after.loyalty_points, 15);
        QCOMPARE(after.opening_debt, 1000.0); // repaid through receipts, never lowered

        // Opening debt is settled: a second repayment goes to documents only, and what is left over
        // after all of them is reported.
        QVERIFY(db().recordCustomerDebtPayment(kDebtTenant, wanjiku.id, 1000, "Cash", "", &unapplied));
        // No second receipt is written, which shows that the opening debt was recognised as
        // settled although the customer row still says 1000.
        QCOMPARE(db().getDocuments(kDebtTenant, "receipt").size(), 1);
        QCOMPARE(read("inv-old").status, QStringLiteral("paid"));
        QCOMPARE(read("inv-new").status, QStringLiteral("paid"));
        // inv-old takes its last 300 and inv-new its whole 300, so 400 of the 1000 is handed back.
        QCOMPARE(unapplied, 1000.0 - 300 - 300);
        QCOMPARE(db().computeCustomerDebtBalance(kDebtTenant, wanjiku), 0.0);

        // With nothing left to pay, the call returns false and reports the full amount as
        // unapplied, so a caller can tell this from a partly used payment.
        QVERIFY(!db().recordCustomerDebtPayment(kDebtTenant, wanjiku.id, 50, "Cash", "", &unapplied));
        QCOMPARE(unapplied, 50.0);
    }

    // A cleared cheque pays invoices through what it offsets on them: only the rest of it, if any,
    // paid the opening debt, so a later repayment still finds the opening debt it left.
    void repaymentAfterAClearedCheque_data()
    {
        QTest::addColumn<double>("cheque");
        QTest::addColumn<double>("cash");
        QTest::addColumn<double>("unapplied");
        QTest::addColumn<double>("invoiceDue");
        QTest::addColumn<double>("due"); // the statement's, after the cash
        // The invoice is 800 and the opening debt 1,000 in every row.
        QTest::newRow("cheque pays the invoice, cash the opening debt") << 800.0 << 1000.0 << 0.0 << 0.0 << 0.0;
        // The cheque covers the 800 invoice first and its other 400 goes to the opening debt,
        // leaving 600 for the cash to settle.
        QTest::newRow("cheque beyond the invoice") << 1200.0 << 600.0 << 0.0 << 0.0 << 0.0;
        // The cheque leaves 300 on the invoice. The cash then pays the opening debt first, 1000 of
        // 1100, and the last 100 brings the invoice down to 200.
        QTest::newRow("cheque short of the invoice") << 500.0 << 1100.0 << 0.0 << 200.0 << 200.0;
        // The cheque has paid the invoice, so the cash finds 1000 to settle and 500 is left over.
        QTest::newRow("cash beyond what is owed") << 800.0 << 1500.0 << 500.0 << 0.0 << 0.0;
        // The 400 goes to the opening debt, so the invoice stays at 0 while the statement still
        // shows 600.
        QTest::newRow("cash short of the opening debt") << 800.0 << 400.0 << 0.0 << 0.0 << 600.0;
    }
    void repaymentAfterAClearedCheque()
    {
        QFETCH(double, cheque);
        QFETCH(double, cash);
        QFETCH(double, unapplied);
        QFETCH(double, invoiceDue);
        QFETCH(double, due);
        save(ownInvoice("inv-1", 800, "2026-12-01T08:00:00.000Z"));
        PostDatedChequeRecord c;
        c.direction = "incoming_customer";
        c.party_id = wanjiku.id;
        c.party_name = wanjiku.name;
        c.bank_name = "KCB";
        c.cheque_number = "004512";
        c.amount = cheque;
        // The cheque has to be stored before it is cleared, because clearing looks it up by c.id.
        QVERIFY(db().upsertPostDatedCheque(kDebtTenant, c));
        // Clearing has to come before the cash payment: what the cheque settles decides how much
        // opening debt the cash still finds.
        QVERIFY(db().clearPostDatedCheque(kDebtTenant, c.id, nullptr));
        double left = -1;
        QVERIFY(db().recordCustomerDebtPayment(kDebtTenant, wanjiku.id, cash, "Cash", "", &left));
        QCOMPARE(left, unapplied);
        // The invoice and the statement are checked apart, since a wrong split between invoice and
        // opening debt could still give the right total.
        QCOMPARE(documentBalanceDue(read("inv-1")), invoiceDue);
        double statementDue = -1;
        db().buildCustomerStatement(kDebtTenant, wanjiku, nullptr, nullptr, &statementDue);
        QCOMPARE(statementDue, due);
        QCOMPARE(db().computeCustomerDebtBalance(kDebtTenant, wanjiku), due);
    }

    void repaymentLeavesDraftsAndOtherCustomersAlone()
    {
        wanjiku.opening_debt = 0;
        // Without the opening debt nothing is left that the repayment may settle, so touching the
        // draft or the other customer's invoice would be the only way to use the money.
        QVERIFY(db().upsertCustomer(wanjiku, false));
        FinancialDocument draft = ownInvoice("draft-1", 400, "2026-12-01T08:00:00.000Z");
        draft.status = "draft";
        save(draft);
        FinancialDocument theirs = doc("inv-x", "invoice", "unpaid", 650, "2026-12-02T08:00:00.000Z",
                                       meta({{"customer_id", "cust-other"}}));
        // Name and phone both point to wanjiku, yet the customer_id of another customer decides.
        theirs.customer_name = wanjiku.name;
        theirs.customer_phone = wanjiku.phone;
        save(theirs);
        double unapplied = 0;
        QVERIFY(!db().recordCustomerDebtPayment(kDebtTenant, wanjiku.id, 300, "Cash", "", &unapplied));
        QCOMPARE(unapplied, 300.0);
        QCOMPARE(read("draft-1").status, QStringLiteral("draft"));
        QCOMPARE(read("inv-x").status, QStringLiteral("unpaid"));
        QVERIFY(!db().recordCustomerDebtPayment(kDebtTenant, "nobody", 300, "Cash", ""));
        // An amount below one cent is refused even though the customer exists.
        QVERIFY(!db().recordCustomerDebtPayment(kDebtTenant, wanjiku.id, 0.005, "Cash", ""));
    }

    // A repayment is all or nothing: the receipt, the invoice change, the customer update and the
    // sync entries are kept together or not at all.
    void repaymentFailingOnTheCustomerChangesNothing()
    {
        save(ownInvoice("inv-1", 800, "2026-11-01T08:00:00.000Z"));
        {
            RawSqlite raw(t->dbPath());
            // The trigger aborts any update of the customers table. The repayment has to write
            // there too, so it fails after being asked to settle 1000 of opening debt and 500 of
            // the invoice. The inner block closes this second connection before the store writes
            // again.
            QVERIFY(raw.exec("CREATE TRIGGER no_customer BEFORE UPDATE ON customers BEGIN SELECT RAISE(ABORT, 'x'); END;"));
        }
        double unapplied = 0;
        QVERIFY(!db().recordCustomerDebtPayment(kDebtTenant, wanjiku.id, 1500, "Cash", "", &unapplied));
        // The full amount is reported as unapplied, as none of it was kept.
        QCOMPARE(unapplied, 1500.0);
        QVERIFY(db().getDocuments(kDebtTenant, "receipt").isEmpty());
        QCOMPARE(read("inv-1").status, QStringLiteral("unpaid"));
        QCOMPARE(db().pendingOutboxCount(kDebtTenant), 0);
    }

    void invoicePayment_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("paid");
        // Short by 0.005, less than a cent, so the invoice is closed and the stored paid amount is
        // rounded up to the full 800.
        QTest::newRow("within a cent settles") << 799.995 << "paid" << 800.0;
        // Short by 0.02, which is more than the tolerance, so the status stays partial and the
        // amount is stored as given.
        QTest::newRow("two cents short") << 799.98 << "partial" << 799.98;
        // A payment on a single invoice is capped at its total; the extra 4200 is not recorded as
        // paid on it.
        QTest::newRow("overpayment capped") << 5000.0 << "paid" << 800.0;
    }
    void invoicePayment()
    {
        QFETCH(double, amount);
        QFETCH(QString, status);
        QFETCH(double, paid);
        save(ownInvoice("inv-1", 800, "2026-11-01T08:00:00.000Z"));
        // The invoice is addressed by its local uuid here and by its id in the trimming test; both
        // have to work.
        QVERIFY(db().recordInvoicePayment(kDebtTenant, "local-inv-1", amount, " ", "REF-9"));
        const FinancialDocument d = read("inv-1");
        QCOMPARE(d.status, status);
        QCOMPARE(documentAmountPaid(d), paid);
        QCOMPARE(d.payment_method, QStringLiteral("Cash")); // a blank method keeps the old one
        const QJsonObject m = QJsonDocument::fromJson(d.metadata.toUtf8()).object();
        QCOMPARE(m.value("customer_id").toString(), wanjiku.id); // other members stay
        // The time comes from the fixture's clock, which makes an exact comparison possible.
        QCOMPARE(m.value("last_payment_at").toString(), QStringLiteral("2026-12-16T09:00:00.000Z"));
    }

    // The method and the reference are stored without the spaces around them.
    void invoicePaymentTrimsItsTexts_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("storedMethod");
        QTest::addColumn<QString>("storedReference"); // empty: no reference stored
        QTest::newRow("both padded") << " M-Pesa " << "  QK12AB34 " << "M-Pesa" << "QK12AB34";
        QTest::newRow("a tab and a line break") << "\tBank Transfer" << "CHQ-0045\n" << "Bank Transfer" << "CHQ-0045";
        // A reference of spaces is empty once trimmed, and an empty reference is not stored at
        // all.
        QTest::newRow("padded method, blank reference") << "Card  " << "   " << "Card" << "";
    }
    void invoicePaymentTrimsItsTexts()
    {
        QFETCH(QString, method);
        QFETCH(QString, reference);
        QFETCH(QString, storedMethod);
        QFETCH(QString, storedReference);
        save(ownInvoice("inv-1", 800, "2026-11-01T08:00:00.000Z"));
        QVERIFY(db().recordInvoicePayment(kDebtTenant, "inv-1", 300, method, reference));
        const FinancialDocument d = read("inv-1");
        QCOMPARE(d.payment_method, storedMethod);
        const QJsonObject m = QJsonDocument::fromJson(d.metadata.toUtf8()).object();
        // Presence is checked on its own, because reading a missing member also gives an empty
        // string and would hide one stored empty.
        QCOMPARE(m.contains("payment_reference"), !storedReference.isEmpty());
        QCOMPARE(m.value("payment_reference").toString(), storedReference);
    }

    // Each refusal has a different cause: a void document, an unknown id, a zero amount and a
    // foreign tenant. inv-1 is read at the end to show that the last two left it unpaid.
    void invoicePaymentRefusals()
    {
        FinancialDocument voided = ownInvoice("void-1", 800, "2026-11-01T08:00:00.000Z");
        voided.status = "void";
        save(voided);
        QVERIFY(!db().recordInvoicePayment(kDebtTenant, "void-1", 100, "Cash", ""));
        QVERIFY(!db().recordInvoicePayment(kDebtTenant, "nope", 100, "Cash", ""));
        save(ownInvoice("inv-1", 800, "2026-11-01T08:00:00.000Z"));
        QVERIFY(!db().recordInvoicePayment(kDebtTenant, "inv-1", 0, "Cash", ""));
        QVERIFY(!db().recordInvoicePayment("t2", "inv-1", 100, "Cash", ""));
        QCOMPARE(read("inv-1").status, QStringLiteral("unpaid"));
    }

    // The whole directory's debts from one read of the documents are each customer's statement
    // balance, however a document names its customer (id, phone in another form, name in another
    // case).
    void everyCustomersDebtInOnePass()
    {
        // The lambda sets the tenant and the fields that decide matching and debt, so each row
        // below shows at a glance how its customer can be found.
        const auto person = [](const QString& id, const QString& name, const QString& phone, double opening) {
            Customer c;
            c.id = id;
            c.tenant_id = kDebtTenant;
            c.name = name;
            c.phone = phone;
            c.opening_debt = opening;
            return c;
        };
        // wanjiku (from init) and five more; two share a number, one has a number too short to match.
        const QList<Customer> others{person("cust-b", "Baraka", "0733 111 222", 0),
                                     person("cust-c", "Chebet Rono", "", 250),
                                     person("cust-d", "Duka One", "0700 000 001", 0),
                                     person("cust-e", "Duka Two", "+254 700 000 001", 0),
                                     person("cust-f", "Fupi", "12345", 0)};
        for (const Customer& c : others)
            QVERIFY(db().upsertCustomer(c, false));

        FinancialDocument part = ownInvoice("inv-w1", 500, "2026-12-01T08:00:00.000Z", 120);
        // The padded id replaces the metadata built above, so amount_paid has to be given again.
        // The invoice still counts for wanjiku with 500 - 120 = 380.
        part.metadata = meta({{"customer_id", " cust-w "}, {"amount_paid", 120}}); // an id with spaces
        save(part);
        FinancialDocument note = doc("crn-w", "credit_note", "paid", 80, "2026-12-02T08:00:00.000Z",
                                     meta({{"customer_id", "cust-w"}}));
        save(note);
        save(doc("rep-w", "receipt", "paid", 300, "2026-12-03T08:00:00.000Z",
                 meta({{"customer_id", "cust-w"}, {"is_debt_repayment", true}})));
        // No customer_id here: +254733111222 and Baraka's 0733 111 222 meet in their last nine
        // digits.
        FinancialDocument byPhone = doc("inv-b", "invoice", "unpaid", 640.5, "2026-12-04T08:00:00.000Z");
        byPhone.customer_phone = "+254733111222";
        save(byPhone);
        // Carries neither id nor phone, so the padded name in another case is its only link to
        // Chebet.
        FinancialDocument byName = doc("inv-c", "invoice", "partial", 1000, "2026-12-05T08:00:00.000Z",
                                       meta({{"amount_paid", 400}}));
        byName.customer_name = "  CHEBET rono ";
        save(byName);
        FinancialDocument theirs = doc("inv-x", "invoice", "unpaid", 999, "2026-12-05T09:00:00.000Z",
                                       meta({{"customer_id", "cust-gone"}}));
        theirs.customer_name = "Chebet Rono"; // another customer's id wins over the name
        save(theirs);
        // Two customers hold this number, and the invoice is counted for both of them, 75 each,
        // just as each one's own statement shows it.
        FinancialDocument shared = doc("inv-d", "invoice", "unpaid", 75, "2026-12-06T08:00:00.000Z");
        shared.customer_phone = "0700000001";
        save(shared);
        // The digits are identical to Fupi's, but five are too few for a phone match, so his
        // balance stays 0.
        FinancialDocument shortPhone = doc("inv-f", "invoice", "unpaid", 60, "2026-12-06T09:00:00.000Z");
        shortPhone.customer_phone = "12345";
        save(shortPhone);
        FinancialDocument draft = doc("inv-dr", "invoice", "draft", 5000, "2026-12-07T08:00:00.000Z",
                                      meta({{"customer_id", "cust-b"}}));
        save(draft);
        // Counted once, by the wallet: a credit note whose credit went into the wallet owes nothing here.
        save(doc("crn-wb", "credit_note", "paid", 40, "2026-12-07T09:00:00.000Z",
                 meta({{"customer_id", "cust-b"}, {"settlement_mode", "credit_wallet"}})));
        // A plain sale receipt without the repayment flag: it adds 220 and pays 220, so Baraka
        // still owes 640.5.
        FinancialDocument cash = doc("rcp-b", "receipt", "paid", 220, "2026-12-07T09:00:00.000Z",
                                     meta({{"customer_id", "cust-b"}}));
        save(cash);

        const QList<Customer> all = db().getCustomers(kDebtTenant);
        QCOMPARE(all.size(), 6);
        const std::vector<double> debts = db().computeCustomerDebtBalances(kDebtTenant, all);
        QCOMPARE(debts.size(), size_t(all.size()));
        QHash<QString, double> byId;
        for (int i = 0; i < all.size(); ++i) {
            double statementDue = -1;
            db().buildCustomerStatement(kDebtTenant, all.at(i), nullptr, nullptr, &statementDue);
            // Results come back in the order of the list passed in, so index i in both belongs to
            // the same customer.
            QCOMPARE(debts[size_t(i)], statementDue);
            QCOMPARE(db().computeCustomerDebtBalance(kDebtTenant, all.at(i)), statementDue);
            byId.insert(all.at(i).id, debts[size_t(i)]);
        }
        // Opening 1000, plus 380 left on the invoice, minus the credit note of 80 and the
        // repayment of 300.
        QCOMPARE(byId.value("cust-w"), 1000.0 + 380 - 80 - 300);
        QCOMPARE(byId.value("cust-b"), 640.5);
        QCOMPARE(byId.value("cust-c"), 250.0 + 600);
        QCOMPARE(byId.value("cust-d"), 75.0);
        QCOMPARE(byId.value("cust-e"), 75.0);
        QCOMPARE(byId.value("cust-f"), 0.0);
        // An empty directory gives an empty result and not an error.
        QVERIFY(db().computeCustomerDebtBalances(kDebtTenant, {}).empty());
    }
};

// The class with Q_OBJECT lives in a .cpp file, so its generated moc code is included right after
// this line, where the class is complete.
ZUVENIKA_TEST_GUILESS_MAIN(TstCustomerDebt)
#include "tst_customerdebt.moc"
