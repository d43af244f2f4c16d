// Customer credit notes: amounts and refusals, the credit-note document, restocking, the offset of
// the customer's open invoices (counted once, by the credit note, so the statement, the debt, the
// invoices' balances due and the computed balances agree), the wallet credit, who is credited, and
// that a refused or failed issue changes nothing.
#include "LedgerBalances.h"
#include "RawSqlite.h"
#include "RecordBuilders.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/common/JsonFields.h"
#include "store/customers/Customer.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/CustomerCreditNoteRecord.h"
#include "store/families/counter/CustomerWalletLedgerEntry.h"
#include "store/items/ProductVariant.h"
#include "store/ledger/StatementLine.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Issues credit notes to a customer and compares the views that must agree afterwards: the
// credit-note document, the stock, the open invoices, the statement, the debt, the wallet and the
// account balances. credit() and saveInvoice() build the input; issueCustomerCreditNote() writes
// the number, prices and document id back into the record, and the checks follow those to the
// stored data. Open invoices have to be saved before the credit is issued, since the offset is
// made at that moment. Some checks read the database file through a connection of their own, past
// the store.
CustomerCreditNoteRecord credit(const QString& customerId, double total, const QString& mode = QString())
{
    CustomerCreditNoteRecord r;
    r.customer_id = customerId;
    r.total_credit_amount = total;
    // Without a mode the record keeps its own default, under which open invoices are offset;
    // offsetOldestFirst() relies on that.
    if (!mode.isEmpty())
        r.settlement_mode = mode;
    return r;
}

} // namespace

class TstCreditNotes : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    // The phone is built from the id, so c1 has 07c1, which returnedGoods() looks for on the
    // credit note's document.
    Customer saveCustomer(const QString& id, const QString& name)
    {
        Customer c;
        c.id = id;
        c.tenant_id = "t1";
        c.name = name;
        c.phone = "07" + id;
        // QVERIFY cannot be used in a function that returns a value, so a failed save is reported
        // as a warning and the checks that follow show its effect.
        if (!db().upsertCustomer(c, false))
            qWarning("customer not saved");
        return c;
    }
    // An open invoice of the customer (by id in its metadata), created at the given hour.
    void saveInvoice(const QString& number, double total, int hour, const QString& customerId,
                     const QString& name = "Amina Otieno")
    {
        FinancialDocument d;
        // Derived from the number, so that invoice() and the payment calls can find the document
        // without keeping its id.
        d.id = "id-" + number;
        d.local_uuid = d.id;
        d.tenant_id = "t1";
        d.doc_type = "invoice";
        d.doc_number = number;
        d.status = "unpaid";
        d.grand_total = total;
        // Equal to the grand total, so no tax enters and the balances of an unpaid invoice show on
        // 1100 and 4000 alone.
        d.subtotal = total;
        d.customer_name = name;
        // The hour decides which invoice is older. It is padded to two digits, so 8 gives 08:00,
        // which sorts before 10:00 as text too.
        d.created_at = QStringLiteral("2026-03-10T%1:00:00.000Z").arg(hour, 2, 10, QChar('0'));
        // With no id in its metadata an invoice can be tied to a customer by name alone, as INV-N
        // shows.
        if (!customerId.isEmpty())
            d.metadata = json::compact(QJsonObject{{"customer_id", customerId}});
        QVERIFY(db().saveDocument(d, false));
    }
    // Reads the stored invoice anew at each call, so a test that wants the earlier state has to
    // keep its own copy.
    FinancialDocument invoice(const QString& number)
    {
        FinancialDocument d;
        db().findDocument("t1", "id-" + number, &d);
        return d;
    }
    double creditApplied(const QString& number) { return documentCreditApplied(invoice(number)); }
    double statementDue(const Customer& c)
    {
        // Starts at -1, which no test expects, so a statement that sets no amount cannot pass for
        // one with nothing due.
        double due = -1;
        db().buildCustomerStatement("t1", c, nullptr, nullptr, &due);
        return due;
    }
    double stockOf(const QString& id)
    {
        InventoryItem item;
        // -1 stands for an item that was not found, to keep it apart from one whose stock is 0.
        return db().findInventoryItem("t1", id, &item) ? item.stock_qty : -1;
    }
    QString raw(const QString& key)
    {
        // Takes the column as it lies in the file, so two readings show whether the stored value
        // was written again, even with the same content.
        return RawSqlite(t->dbPath(), true).scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {key}).toString();
    }
    int count(const char* sql) { return RawSqlite(t->dbPath(), true).scalar(sql).toInt(); }

    // Set by init(). The statement and debt calls take the whole customer and not just the id.
    Customer amina;

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
        amina = saveCustomer("c1", "Amina Otieno");
        InventoryItem juice = makeItem("t1", "juice", "Juice 1L", 10, 150);
        juice.unit = "btl";
        QVERIFY(db().upsertInventoryItem(juice, false));
        // A price of 0 makes a quantity worth nothing, the case that refused() needs.
        InventoryItem free = makeItem("t1", "free", "Sample", 10, 0);
        QVERIFY(db().upsertInventoryItem(free, false));
        InventoryItem tee = makeItem("t1", "tee", "Tee", 10, 800);
        ProductVariant small;
        small.id = "tee-s";
        small.name = "S";
        small.stock_qty = 10;
        // The stock of 10 lies in a variant, so a return that names the tee alone cannot say which
        // one to restock.
        tee.variants = {small};
        QVERIFY(db().upsertInventoryItem(tee, false));
    }
    void cleanup() { t.reset(); }

    void refused_data()
    {
        QTest::addColumn<double>("qty");
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<QString>("error");
        QTest::newRow("quantity 0") << 0.0 << "juice" << "Enter a positive return / credit quantity.";
        QTest::newRow("negative quantity") << -1.0 << "juice" << "Enter a positive return / credit quantity.";
        // The quantity passes; 2 x 0 = 0 is then refused as an amount.
        QTest::newRow("an item without a price") << 2.0 << "free" << "Credit Note amount must be greater than zero.";
        QTest::newRow("an item kept by variant") << 1.0 << "tee" << "Choose which variant of 'Tee' to adjust.";
    }
    void refused()
    {
        QFETCH(double, qty);
        QFETCH(QString, itemId);
        // A total of 0 leaves the store to work out the amount from quantity and price, so the
        // rows reach those checks.
        CustomerCreditNoteRecord r = credit("c1", 0);
        r.item_id = itemId;
        r.qty_returned = qty;
        QString error;
        QVERIFY(!db().issueCustomerCreditNote("", r, &error));
        // QTEST compares with the row's "error" column directly. Fetching it with QFETCH would
        // declare a second variable of the same name.
        QTEST(error, "error");
        QCOMPARE(stockOf(itemId), 10.0);
        QVERIFY(db().getCustomerCreditNotes("").empty());
        QCOMPARE(count("SELECT COUNT(*) FROM documents"), 0);
    }

    // A returned item: priced from stock, restocked, and the document line shows it.
    void returnedGoods()
    {
        CustomerCreditNoteRecord r = credit("c1", 0);
        r.item_id = "juice";
        r.qty_returned = 2;
        QString error;
        QVERIFY2(db().issueCustomerCreditNote("", r, &error), qPrintable(error));
        QCOMPARE(r.credit_note_number, QStringLiteral("CRN-0001"));
        QCOMPARE(r.item_name, QStringLiteral("Juice 1L"));
        QCOMPARE(r.unit, QStringLiteral("btl"));
        QCOMPARE(r.unit_price, 150.0);
        // Worked out from the item, 2 x 150, and written into the caller's record in place of the
        // 0.
        QCOMPARE(r.total_credit_amount, 300.0);
        QCOMPARE(r.currency, QStringLiteral("KES"));
        QVERIFY(r.journal_number.isEmpty()); // the document alone carries the credit
        QCOMPARE(stockOf("juice"), 12.0);
        FinancialDocument d;
        QVERIFY(db().findDocument("t1", r.doc_id, &d));
        QCOMPARE(d.doc_type, QStringLiteral("credit_note"));
        QCOMPARE(d.doc_number, QStringLiteral("CRN-0001"));
        QCOMPARE(d.status, QStringLiteral("paid"));
        QCOMPARE(d.customer_name, QStringLiteral("Amina Otieno"));
        QCOMPARE(d.customer_phone, QStringLiteral("07c1"));
        QCOMPARE(d.notes, QStringLiteral("Customer Goods Return / Tax Credit Note"));
        QCOMPARE(json::parseObject(d.metadata).value("customer_id").toString(), QStringLiteral("c1"));
        QCOMPARE(d.line_items.size(), 1);
        QCOMPARE(d.line_items[0].item_id, QStringLiteral("juice"));
        QCOMPARE(d.line_items[0].quantity, 2.0);
        QCOMPARE(d.line_items[0].unit_price, 150.0);
        QCOMPARE(d.line_items[0].tax_rate, 0.0);
        QCOMPARE(d.grand_total, 300.0);
        QCOMPARE(count("SELECT COUNT(*) FROM journal_entries"), 0);
        const SecurityAuditEvent e = db().getSecurityAuditLog("t1", 1).value(0);
        QCOMPARE(e.event_type, QStringLiteral("customer_credit_note"));
        QCOMPARE(e.summary, QStringLiteral("Issued CRN-0001 to Amina Otieno (KES 300.00)"));

        // A total given keeps the record's unit price; the line shares the total over the quantity.
        CustomerCreditNoteRecord adjusted = credit("c1", 100);
        adjusted.item_id = "juice";
        adjusted.qty_returned = 3;
        // These goods do not go back on the shelf, so the stock stays at the 12 that the first
        // note left.
        adjusted.restock_inventory = false;
        QVERIFY(db().issueCustomerCreditNote("", adjusted, &error));
        QCOMPARE(adjusted.credit_note_number, QStringLiteral("CRN-0002"));
        QCOMPARE(adjusted.unit_price, 150.0);
        QVERIFY(db().findDocument("t1", adjusted.doc_id, &d));
        // The line takes 100 / 3 = 33.33... so that three of them make the 100 credited, while the
        // record keeps the item's 150. The division does not come out even, hence the tolerance.
        QVERIFY(qAbs(d.line_items[0].unit_price - 100.0 / 3) < 1e-9);
        QCOMPARE(stockOf("juice"), 12.0);
        const std::vector<CustomerCreditNoteRecord> all = db().getCustomerCreditNotes("");
        QCOMPARE(all.size(), std::size_t(2));
        // The list gives the newest note first.
        QCOMPARE(all.front().credit_note_number, QStringLiteral("CRN-0002"));
    }

    // 200 (older) and 500 open, a credit of 300: the older one is settled by credit, the rest goes
    // to the newer one, and every figure counts the credit once.
    void offsetOldestFirst()
    {
        saveInvoice("INV-A", 200, 8, "c1");
        saveInvoice("INV-B", 500, 9, "c1");
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1100=700.00 4000=700.00"));
        CustomerCreditNoteRecord r = credit("c1", 300);
        QString error;
        // Attached after the invoices are saved, so that their notices are not counted with the
        // credit note's.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY2(db().issueCustomerCreditNote("", r, &error), qPrintable(error));
        QCOMPARE(changed.count(), 1); // once, after the commit
        QCOMPARE(r.credit_note_number, QStringLiteral("CRN-0001"));
        // No invoice was named, so the record takes the one that received the first part of the
        // credit.
        QCOMPARE(r.linked_invoice_number, QStringLiteral("INV-A"));
        const FinancialDocument a = invoice("INV-A");
        QCOMPARE(a.status, QStringLiteral("paid"));
        QCOMPARE(documentBalanceDue(a), 0.0);
        QCOMPARE(creditApplied("INV-A"), 200.0);
        QVERIFY(!json::parseObject(a.metadata).contains("amount_paid")); // no money was received
        // 300 less the 200 that INV-A took leaves 100 for this one: 500 - 100 = 400.
        QCOMPARE(documentBalanceDue(invoice("INV-B")), 400.0);
        QCOMPARE(creditApplied("INV-B"), 100.0);
        QCOMPARE(statementDue(amina), 400.0);
        QCOMPARE(db().computeCustomerDebtBalance("t1", amina), 400.0);
        // The calculation for many customers must give the same 700 - 300 = 400 as the one for a
        // single customer and the statement.
        QCOMPARE(db().computeCustomerDebtBalances("t1", {amina}).front(), 400.0);
        // 4000 and 1100 fall by 300 once; no money account moves, no journal, no difference.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1100=400.00 4000=400.00"));
        QCOMPARE(count("SELECT COUNT(*) FROM journal_entries"), 0);

        // A later repayment passes the settled invoice over.
        QVERIFY(db().recordCustomerDebtPayment("t1", "c1", 100, "Cash", "", nullptr));
        // The whole 100 comes off INV-B, 400 - 100 = 300, although INV-A is older.
        QCOMPARE(documentBalanceDue(invoice("INV-B")), 300.0);
        // The whole metadata text is compared, so even an entry of a zero payment on INV-A would
        // show.
        QCOMPARE(invoice("INV-A").metadata, a.metadata);
        QCOMPARE(statementDue(amina), 300.0);
        // Paying the rest settles it: paid, with only the money received recorded as paid.
        QVERIFY(db().recordInvoicePayment("t1", "id-INV-B", 500, "Cash", ""));
        const FinancialDocument b = invoice("INV-B");
        QCOMPARE(b.status, QStringLiteral("paid"));
        // 500 was offered with 300 due, so 300 was taken: 100 + 300 = 400 in money, and the other
        // 100 of the invoice was met by credit.
        QCOMPARE(json::parseObject(b.metadata).value("amount_paid").toDouble(), 400.0);
        QCOMPARE(statementDue(amina), 0.0);
        // The two invoices made 700, less 300 of credit: 400 of sales, all of it received in cash.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1000=400.00 4000=400.00"));
    }

    // What no open invoice takes stays on the statement as the customer's credit.
    void creditLargerThanEveryInvoice()
    {
        saveInvoice("INV-A", 200, 8, "c1");
        CustomerCreditNoteRecord r = credit("c1", 500);
        QString error;
        QVERIFY(db().issueCustomerCreditNote("", r, &error));
        QCOMPARE(creditApplied("INV-A"), 200.0);
        // 200 - 500 leaves 300 in the customer's favour; the amount due reads 0 and not -300.
        QCOMPARE(statementDue(amina), 0.0);
        // Saved after the credit was issued, so nothing is written onto this invoice; the
        // statement sets the remaining credit against it.
        saveInvoice("INV-C", 250, 11, "c1");
        QCOMPARE(statementDue(amina), 0.0); // 300 of credit left covers it
        QCOMPARE(db().computeCustomerDebtBalance("t1", amina), 0.0);
    }

    void whichInvoicesAreOffset_data()
    {
        QTest::addColumn<QString>("customerId");
        QTest::addColumn<QString>("customerName");
        QTest::addColumn<QString>("named");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("applied"); // credit applied on INV-A, INV-B, INV-X (Baraka's), INV-N (no id)
        // All 300 goes to INV-B although INV-A is older: an invoice that is named comes before
        // age.
        QTest::newRow("named in other letter case, first")
            << "c1" << "" << "inv-b" << 300.0 << "0|300|0|0";
        // INV-B takes its full 500 and the other 100 moves on to INV-A.
        QTest::newRow("what the named one cannot take goes to the oldest")
            << "c1" << "" << "INV-B" << 600.0 << "100|500|0|0";
        // Naming someone else's invoice is no error. The name is passed over and the credit runs
        // oldest first, 200 and then 100.
        QTest::newRow("another customer's invoice is not offset") << "c1" << "" << "INV-X" << 300.0 << "200|100|0|0";
        // c3 has Amina's name but no invoice under its id. A match by name would have given
        // 200|100.
        QTest::newRow("by id alone, never a namesake") << "c3" << "Amina Otieno" << "" << 300.0 << "0|0|0|0";
        // Spaces around the name and letter case do not count, so both of Amina's invoices are
        // found.
        QTest::newRow("by name when no id is given") << "" << "  amina otieno " << "" << 300.0 << "200|100|0|0";
        // Without a customer even an invoice that is named stays as it was.
        QTest::newRow("no customer, nothing offset") << "" << "" << "INV-A" << 300.0 << "0|0|0|0";
    }
    void whichInvoicesAreOffset()
    {
        QFETCH(QString, customerId);
        QFETCH(QString, customerName);
        QFETCH(QString, named);
        QFETCH(double, total);
        saveCustomer("c2", "Baraka");
        saveCustomer("c3", "Amina Otieno"); // a namesake
        saveInvoice("INV-A", 200, 8, "c1");
        saveInvoice("INV-X", 400, 8, "c2", "Baraka");
        saveInvoice("INV-B", 500, 9, "c1");
        saveInvoice("INV-N", 50, 10, "", "Someone Else");
        // A copy of INV-A under its own id and number, void and dated 07:00, before any other. If
        // void invoices took part, this one would be the first to receive credit.
        FinancialDocument voided;
        db().findDocument("t1", "id-INV-A", &voided);
        voided.id = "id-INV-V";
        voided.doc_number = "INV-V";
        voided.status = "void";
        voided.created_at = "2026-03-10T07:00:00.000Z";
        QVERIFY(db().saveDocument(voided, false));
        CustomerCreditNoteRecord r = credit(customerId, total);
        r.customer_name = customerName;
        r.linked_invoice_number = named;
        QString error;
        QVERIFY2(db().issueCustomerCreditNote("", r, &error), qPrintable(error));
        // The four amounts are joined into one text, so that a mismatch shows the whole split at
        // once.
        const QString got = QStringList{QString::number(creditApplied("INV-A")), QString::number(creditApplied("INV-B")),
                                        QString::number(creditApplied("INV-X")), QString::number(creditApplied("INV-N"))}
                                .join('|');
        QTEST(got, "applied");
        QCOMPARE(creditApplied("INV-V"), 0.0);
        QCOMPARE(invoice("INV-V").status, QStringLiteral("void"));
        if (customerId.isEmpty() && customerName.trimmed().isEmpty())
            QCOMPARE(r.customer_name, QStringLiteral("Account Customer"));
        // The id that was given must stay; it is not exchanged for that of c1, who has the same
        // name.
        if (customerId == "c3")
            QCOMPARE(r.customer_id, QStringLiteral("c3"));
    }

    // Into the wallet: a stored negative balance counts as 0; the statement and the debt stay as
    // they were; the balances hold the credit on unearned revenue.
    void creditIntoTheWallet()
    {
        saveInvoice("INV-A", 200, 8, "c1");
        // From a balance of -50 the credit must lead to 100, not to 50.
        QVERIFY(db().setSecret("customer_wallets_t1", R"({"c1":-50})"));
        // Kept from before the credit, since the wallet credit must leave this figure alone; the
        // three checks on statement and debt compare with it.
        const double due = statementDue(amina);
        CustomerCreditNoteRecord r = credit("c1", 100, "credit_wallet");
        QString error;
        QVERIFY2(db().issueCustomerCreditNote("", r, &error), qPrintable(error));
        QCOMPARE(db().getCustomerWalletBalance("", "c1"), 100.0);
        const std::vector<CustomerWalletLedgerEntry> ledger = db().getCustomerWalletLedger("", "c1");
        QCOMPARE(ledger.size(), std::size_t(1));
        QCOMPARE(ledger[0].ref_number, QStringLiteral("WAL-0001"));
        QCOMPARE(ledger[0].entry_type, QStringLiteral("topup"));
        QCOMPARE(ledger[0].amount, 100.0);
        QCOMPARE(ledger[0].balance_after, 100.0);
        QCOMPARE(ledger[0].payment_method, QStringLiteral("Credit Note"));
        QCOMPARE(ledger[0].doc_number, QStringLiteral("CRN-0001"));
        QCOMPARE(ledger[0].notes, QStringLiteral("Store Credit from CRN-0001"));
        QCOMPARE(ledger[0].created_at, r.created_at);
        QCOMPARE(creditApplied("INV-A"), 0.0);
        QCOMPARE(statementDue(amina), due);
        QCOMPARE(db().computeCustomerDebtBalance("t1", amina), due);
        QCOMPARE(db().computeCustomerDebtBalances("t1", {amina}).front(), due);
        FinancialDocument d;
        QVERIFY(db().findDocument("t1", r.doc_id, &d));
        QCOMPARE(json::parseObject(d.metadata).value("settlement_mode").toString(), QStringLiteral("credit_wallet"));
        // The invoice of 200 stays open on 1100; sales fall by 100 to 100, and that 100 stands on
        // 2400.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1100=200.00 2400=100.00 4000=100.00"));

        // Another letter case is not the wallet mode: invoices are offset.
        CustomerCreditNoteRecord other = credit("c1", 50, "Credit_Wallet");
        QVERIFY(db().issueCustomerCreditNote("", other, &error));
        QCOMPARE(creditApplied("INV-A"), 50.0);
        QCOMPARE(db().getCustomerWalletBalance("", "c1"), 100.0);
    }

    // The fault column becomes the trigger's condition, so writes of one document type alone fail
    // and the message has to name that document.
    void failedWriteChangesNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("error");
        QTest::newRow("the credit note") << "NEW.doc_type = 'credit_note'"
                                         << "Could not save the credit note; nothing was changed.";
        QTest::newRow("an offset invoice") << "NEW.doc_type = 'invoice'" << "Could not save the invoice; nothing was changed.";
    }
    void failedWriteChangesNothing()
    {
        QFETCH(QString, fault);
        // Saved while the table still takes invoices; with the second row's trigger in place it
        // could not be.
        saveInvoice("INV-A", 200, 8, "c1");
        RawSqlite sql(t->dbPath());
        // A document may be stored by an insert or by an update, so each way gets its trigger.
        for (const char* when : {"INSERT", "UPDATE"})
            QVERIFY(sql.exec(QStringLiteral("CREATE TRIGGER fault_%1 BEFORE %1 ON documents WHEN %2 BEGIN "
                                            "SELECT RAISE(ABORT, 'fault'); END;")
                                 .arg(when, fault)));
        CustomerCreditNoteRecord r = credit("c1", 0);
        // One juice at 150 gives the operation a restock, a document and an offset of INV-A, so
        // each has something to leave behind when a write fails.
        r.item_id = "juice";
        r.qty_returned = 1;
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(!db().issueCustomerCreditNote("", r, &error));
        QTEST(error, "error");
        QCOMPARE(changed.count(), 0);
        // The caller's record must not be left with a number or document id that was not stored.
        QVERIFY(r.credit_note_number.isEmpty() && r.doc_id.isEmpty());
        QCOMPARE(stockOf("juice"), 10.0);
        QCOMPARE(creditApplied("INV-A"), 0.0);
        QVERIFY(db().getCustomerCreditNotes("").empty());
        QCOMPARE(count("SELECT COUNT(*) FROM documents WHERE doc_type = 'credit_note'"), 0);
    }

    // Unreadable is not empty: the register and, in the wallet mode, the wallet are never written
    // over, with the frame's text; numbers given stay, and numbers never repeat.
    void unreadableAndNumbers_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("mode");
        // The wallet's two values are reached in the wallet mode, so each damaged key is paired
        // with a mode that has to read it.
        QTest::newRow("the register") << "customer_credit_notes_t1" << "offset_deni_invoice";
        QTest::newRow("the wallet balances") << "customer_wallets_t1" << "credit_wallet";
        QTest::newRow("the wallet ledger") << "customer_wallet_ledger_t1" << "credit_wallet";
    }
    void unreadableAndNumbers()
    {
        QFETCH(QString, key);
        QFETCH(QString, mode);
        QVERIFY(db().setSecret(key, "not json"));
        const QString stored = raw(key);
        CustomerCreditNoteRecord r = credit("c1", 100, mode);
        r.item_id = "juice";
        QString error;
        QVERIFY(!db().issueCustomerCreditNote("", r, &error));
        // Cuts off the tenant's two letters: customer_credit_notes_t1 becomes
        // customer_credit_notes_, the part that the message names.
        const QString prefix = key.left(key.size() - 2);
        QCOMPARE(error, QStringLiteral("Stored records could not be read (%1); nothing was changed.").arg(prefix));
        QCOMPARE(raw(key), stored);
        QCOMPARE(stockOf("juice"), 10.0);
        QCOMPARE(count("SELECT COUNT(*) FROM documents"), 0);
        int warnings = 0;
        // Counts the warnings that name this key. The refused issue must leave exactly one, while
        // documents and stock stay untouched.
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog("t1", 50))
            warnings += e.event_type == QLatin1String("family_value_unreadable") && e.summary.contains(key) ? 1 : 0;
        QCOMPARE(warnings, 1);

        QVERIFY(db().setSecret(key, ""));
        CustomerCreditNoteRecord given = credit("c1", 100, mode);
        given.credit_note_number = "CN-77";
        QVERIFY2(db().issueCustomerCreditNote("", given, &error), qPrintable(error));
        QCOMPARE(given.credit_note_number, QStringLiteral("CN-77"));
        CustomerCreditNoteRecord next = credit("c1", 100, mode);
        QVERIFY(db().issueCustomerCreditNote("", next, &error));
        // Neither the refused attempt nor the CN-77 supplied by the caller used up a number, so
        // the store's own count begins here.
        QCOMPARE(next.credit_note_number, QStringLiteral("CRN-0001"));
        // Emptying the register must not start the count again: the next note is CRN-0002, though
        // the list no longer holds CRN-0001.
        QVERIFY(db().setSecret("customer_credit_notes_t1", "[]"));
        CustomerCreditNoteRecord after = credit("c1", 100, mode);
        QVERIFY(db().issueCustomerCreditNote("", after, &error));
        QCOMPARE(after.credit_note_number, QStringLiteral("CRN-0002"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCreditNotes)
#include "tst_creditnotes.moc"
