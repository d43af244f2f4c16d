// What the printed forms of the family documents show: a kit's receipt prints its line at the
// bundle price like the total, and an invoice settled by a credit note prints as paid with nothing due.
#include "LedgerBalances.h"
#include "ReceiptFixture.h"
#include "RecordBuilders.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "services/printing/PdfReceiptPrinter.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/CustomerCreditNoteRecord.h"
#include "store/families/stock/ProductKitBundle.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Works on a real store, so the documents printed are those the sale and credit note code
// produced, not ones filled in by hand.
class TstFamilyReceipts : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Valid only between init() and cleanup(); outside them t is null.
    VaultCore& db() { return t->store(); }
    QString html(const FinancialDocument& d, const QString& paper)
    {
        return PdfReceiptPrinter::buildHtml(d, fixtureTenant(), QString(), false, true, paper);
    }

private slots:
    void init()
    {
        // A new store with a fixed clock for each test, so numbers given out in sequence start
        // again and no record carries over.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // The kit has to be stored before it is sold, and both components before that, so each step is
    // verified and a failure shows where it began.
    void kitReceiptLineAtTheBundlePrice()
    {
        QVERIFY(db().upsertInventoryItem(makeItem("t1", "juice", "Juice 1L", 10, 150), false));
        QVERIFY(db().upsertInventoryItem(makeItem("t1", "biscuits", "Biscuits", 10, 300), false));
        ProductKitBundle kit;
        kit.kit_name = "Festive Hamper";
        kit.bundle_price = 2500;
        ProductKitComponent juice, biscuits;
        juice.item_id = "juice";
        juice.qty_per_kit = 2;
        biscuits.item_id = "biscuits";
        kit.components = {juice, biscuits};
        QVERIFY(db().upsertProductKitBundle("", kit));
        FinancialDocument receipt;
        QString error;
        QVERIFY2(db().sellProductKitBundle("", kit.id, 1, "", "", &receipt, &error), qPrintable(error));
        const QString printed = html(receipt, "80mm");
        // The store is new, so its first kit gets number 0001.
        QVERIFY(printed.contains("Festive Hamper [KIT-0001]"));
        QVERIFY(printed.count("2,500.00") >= 2); // the line and the total
        QVERIFY(!printed.contains("2,900.00"));
        // Were the line taxed at the default 16 while the total charges none, it would not add up.
        receipt.line_items[0].tax_rate = 16;
        // 2,500 x 1.16 is 2,900. Finding it here proves that the check above would notice a taxed
        // line; only the local copy is changed, not the stored receipt.
        QVERIFY(html(receipt, "80mm").contains("2,900.00"));
    }

    void invoiceSettledByCreditPrintsPaid()
    {
        Customer c;
        c.id = "c1";
        c.tenant_id = "t1";
        c.name = "Amina Otieno";
        QVERIFY(db().upsertCustomer(c, false));
        FinancialDocument inv;
        inv.id = "inv-1";
        inv.tenant_id = "t1";
        inv.doc_type = "invoice";
        inv.doc_number = "INV-0001";
        inv.status = "unpaid";
        // The credit below is also 200, so it covers the invoice exactly and nothing partial
        // remains.
        inv.subtotal = inv.grand_total = 200;
        inv.customer_name = c.name;
        // This id is the link between the two: the note names customer c1 and no invoice.
        inv.metadata = R"({"customer_id":"c1"})";
        QVERIFY(db().saveDocument(inv, false));
        // Shows that the label does print while money is owed, which gives its absence further
        // down a meaning.
        QVERIFY(html(inv, "a4").contains("BALANCE DUE:"));
        CustomerCreditNoteRecord note;
        note.customer_id = "c1";
        note.total_credit_amount = 200;
        QString error;
        QVERIFY2(db().issueCustomerCreditNote("", note, &error), qPrintable(error));
        // The note changes the stored invoice and not this copy, so it has to be read again before
        // printing.
        QVERIFY(db().findDocument("t1", "inv-1", &inv));
        const QString printed = html(inv, "a4");
        QVERIFY(printed.contains("Status: <b>PAID</b>"));
        QVERIFY(!printed.contains("PARTIAL"));
        QVERIFY(!printed.contains("BALANCE DUE"));
    }
};

ZUVENIKA_TEST_MAIN(TstFamilyReceipts)
#include "tst_familyreceipts.moc"
