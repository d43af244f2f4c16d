// The credit note register driven as a user would: what each choice of customer, item and mode
// issues, the refusals before and by the store, the rows it lists, and the note's PDF, written
// whole with its texts shown literally, or not at all.
#include "CustomerRegisters.h"
#include "TestRegistry.h"

#include "OutputReaders.h"
#include "RecordBuilders.h"
#include "RecordingUrlHandler.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/CustomerCreditNoteRecord.h"
#include "store/families/counter/CustomerWalletLedgerEntry.h"
#include "store/items/InventoryItem.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The register dialog's window title, which each test passes to withCrmRegister. It must match the
// dialog's title letter for letter.
const QString kNoteTitle = QStringLiteral("Customer Tax Credit Notes & Goods-Return Store Credit Register (CRN)");

// The form as the user leaves it before the issue button.
struct NoteInput
{
    // A customer's full name picks a saved record, and other text stays a bare name. This is the
    // one member without a default, so each case has to name it.
    QString customer; // typed or chosen text
    // Empty leaves the choice of invoice to the register. In issued the credit then lands on
    // INV-0001, and in pdf, where the customer owes nothing, the note reads "Account Credit".
    QString invoice = {}; // empty: none typed
    // Entry 0 is the plain price adjustment, and stock items follow from 1. The cases name members
    // in the order declared here, since C++ designated initialisers must follow it, so a new
    // member has to fit that order.
    int item = 0; // the item box's entry
    double qty = 1;
    double price = 1000;
    int mode = 0; // 0 offset, 1 wallet
    bool restock = true;
};

// Writes every field on each call, so nothing is left over from the note before. issued relies on
// this when it issues three notes in one open dialog.
void fillNote(QDialog* d, const NoteInput& in)
{
    auto* customer = d->findChild<QComboBox*>("NoteCustomer");
    // The text is set instead of an index, because cases such as "Juma Trader" match no entry and
    // an index could not express them.
    customer->setCurrentText(in.customer);
    d->findChild<QLineEdit*>("NoteInvoice")->setText(in.invoice);
    // The item is chosen before quantity and price, so the case's own numbers are the last thing
    // written to those two boxes.
    d->findChild<QComboBox*>("NoteItem")->setCurrentIndex(in.item);
    d->findChild<QDoubleSpinBox*>("NoteQty")->setValue(in.qty);
    d->findChild<QDoubleSpinBox*>("NotePrice")->setValue(in.price);
    d->findChild<QComboBox*>("NoteMode")->setCurrentIndex(in.mode);
    d->findChild<QCheckBox*>("NoteRestock")->setChecked(in.restock);
    // The two leading spaces are part of the button text being searched for. The click issues the
    // note, so the caller can read rows and toasts as soon as this returns.
    crmButtons(d, "  Issue Official Credit Note (CRN)").value(0)->click();
}

// Stores an unpaid invoice straight through the store, without the page. The return type has to
// stay void, because QVERIFY leaves the function with a bare return when it fails.
void saveCrmInvoice(CustomersFixture& f, const QString& number, double total, const QString& customer, int hour)
{
    FinancialDocument d;
    // dueOn rebuilds this same id from the number, so the two must change together.
    d.id = "id-" + number;
    d.local_uuid = d.id;
    d.tenant_id = CustomersFixture::kTenant;
    d.doc_type = "invoice";
    d.doc_number = number;
    d.status = "unpaid";
    d.grand_total = total;
    d.subtotal = total;
    d.customer_name = customer;
    // The hour is padded to two digits, so 8 becomes "08:00:00". The timestamps then sort as text
    // in the same order as in time, which puts INV-0001 before INV-0002.
    d.created_at = QStringLiteral("2026-03-01T%1:00:00.000Z").arg(hour, 2, 10, QChar('0'));
    QVERIFY(f.store().saveDocument(d, false));
}

// Reads the document afresh from the store, so the figure includes whatever the notes have written
// to it since it was saved.
double dueOn(CustomersFixture& f, const QString& number)
{
    FinancialDocument d;
    f.store().findDocument(CustomersFixture::kTenant, "id-" + number, &d);
    return documentBalanceDue(d);
}

} // namespace

// Lets a whole NoteInput travel through a test data column, which holds its values as QVariant.
// The macro specialises a Qt template and so must stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(NoteInput)

class TstCreditNoteRegister : public QObject
{
    Q_OBJECT

private slots:
    // Issues three notes in one dialog and then checks what reached the store: the note records,
    // the stock count and what is still due on both invoices.
    void issued()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        const Customer juma = f.customer("Juma Traders");
        QVERIFY(
            f.store().upsertInventoryItem(makeItem(CustomersFixture::kTenant, "cem", "Cement (50kg)", 10, 850), false));
        // The 600 is deliberately less than the first note's 1,000, so that 400 is left over to
        // run on to the second invoice.
        saveCrmInvoice(f, "INV-0001", 600, "Juma Traders", 8);
        saveCrmInvoice(f, "INV-0002", 900, "Juma Traders", 9);
        QList<CustomerCreditNoteRecord> notes;
        QStringList settlement;
        QVERIFY(withCrmRegister(
            f, kNoteTitle, [&] { f.page().openCustomerCreditNotesDialog(); },
            [&](QDialog* d) {
                // A price adjustment restocks nothing, whatever the box says; its credit runs on to the next invoice.
                fillNote(d, {.customer = "Juma Traders", .qty = 1, .price = 1000, .restock = true});
                // A stock item keeps its whole name and goes back on the shelf; the invoice typed in any case.
                fillNote(d, {.customer = "Juma Traders", .invoice = "inv-0002", .item = 1, .qty = 2, .price = 100});
                // A name that is no entry's text carries no id.
                fillNote(d, {.customer = "Juma Trader", .qty = 1, .price = 50});
                // Read while the dialog is still open, since the table goes away with it.
                settlement = crmColumn(d, 4);
            }));
        // Prepending reverses the store's order, so notes[0] is the first note issued and notes[2]
        // the last, which the checks below rely on.
        for (const CustomerCreditNoteRecord& n : f.store().getCustomerCreditNotes(""))
            notes.prepend(n);
        QCOMPARE(notes.size(), 3);
        QCOMPARE(notes[0].item_name, QStringLiteral("Invoice Credit Adjustment"));
        QVERIFY(notes[0].item_id.isEmpty());
        QVERIFY(!notes[0].restock_inventory);
        QCOMPARE(notes[0].customer_id, juma.id);
        // No invoice was typed for this note, so the link shows the register's own choice, the
        // earlier of the two open invoices.
        QCOMPARE(notes[0].linked_invoice_number, QStringLiteral("INV-0001"));
        QCOMPARE(notes[1].item_name, QStringLiteral("Cement (50kg)"));
        InventoryItem cement;
        QVERIFY(f.store().findInventoryItem(CustomersFixture::kTenant, "cem", &cement));
        // The shelf started at 10 and the second note returned 2. The first note also had the box
        // ticked, but it names no stock item and must add nothing.
        QCOMPARE(cement.stock_qty, 12.0);
        QVERIFY(notes[2].customer_id.isEmpty());
        QCOMPARE(notes[2].customer_name, QStringLiteral("Juma Trader"));
        // The 600 is fully covered by the first note. A fuzzy comparison against zero leaves no
        // room for a rounding remainder, so the balance must come out as exactly 0.
        QCOMPARE(dueOn(f, "INV-0001"), 0.0);
        // The first note brings 1,000 - 600 = 400 here, and the second 2 x 100 = 200, which leaves
        // 300. The third note's 50 belongs to another name and must not reduce it.
        QCOMPARE(dueOn(f, "INV-0002"), 900.0 - 400 - 200);
        QCOMPARE(settlement, QStringList({"Deni Offset \u00B7 ", "Deni Offset \u00B7 ", "Deni Offset \u00B7 "}));
    }

    void refused_data()
    {
        QTest::addColumn<NoteInput>("input");
        QTest::addColumn<QStringList>("toast");
        // Quantity and price keep their defaults, worth 1,000, so the missing saved customer is
        // the one thing that can stop this note. Mode 1 needs a customer record to hold the
        // wallet.
        QTest::newRow("wallet credit for a typed name")
            << NoteInput{.customer = "Walk-in Buyer", .mode = 1}
            << QStringList({"Credit Note Blocked", "Choose a saved customer to credit a prepayment wallet."});
        // 0.01 x 0.01 is 0.0001, less than a cent, so the note is refused although neither box
        // holds zero.
        QTest::newRow("nothing to credit")
            << NoteInput{.customer = "Juma Traders", .qty = 0.01, .price = 0.01}
            << QStringList({"Credit Note Blocked", "Credit Note amount must be greater than zero."});
    }
    void refused()
    {
        QFETCH(NoteInput, input);
        QFETCH(QStringList, toast);
        CustomersFixture f;
        QVERIFY(f.open());
        // Saved for both rows: the second needs a real customer so that only its amount is at
        // fault, while "Walk-in Buyer" still matches nobody.
        f.customer("Juma Traders");
        QStringList seen;
        QVERIFY(withCrmRegister(
            f, kNoteTitle, [&] { f.page().openCustomerCreditNotesDialog(); },
            [&](QDialog* d) {
                fillNote(d, input);
                // These toasts belong to the dialog and not the page, so they are collected before
                // it closes.
                seen = toastTextsOn(d);
            }));
        QCOMPARE(seen, toast);
        // A refusal must come before anything is written, so both the notes and the wallet ledger
        // have to be empty.
        QVERIFY(f.store().getCustomerCreditNotes("").empty());
        QVERIFY(f.store().getCustomerWalletLedger("", "").empty());
    }

    // Written whole, its texts literal; a path that cannot be written is said and nothing opens.
    void pdf()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        // The name holds markup characters on purpose. If the PDF treated it as rich text, the
        // tags would vanish and the search for the literal name would fail.
        f.customer("<b>Juma</b> & Sons");
        QTemporaryDir dir;
        const QString good = dir.filePath("note.pdf");
        const QString bad = dir.filePath("taken.pdf");
        // A directory sits where the part file would go, so opening that file for writing fails.
        // taken.pdf itself is not created, which gives the final check its meaning.
        QVERIFY(QDir().mkpath(bad + QStringLiteral(".part"))); // the part file's name is taken
        // Catches file URLs that would otherwise go to the desktop's PDF viewer, and counts them.
        RecordingUrlHandler opened({QStringLiteral("file")});
        QStringList badToast;
        QVERIFY(withCrmRegister(
            f, kNoteTitle, [&] { f.page().openCustomerCreditNotesDialog(); },
            [&](QDialog* d) {
                fillNote(d, {.customer = "<b>Juma</b> & Sons", .price = 250});
                // Drops the toasts left by issuing the note, because the list read at the end is
                // compared whole.
                clearToastsOn(d);
                for (const QString& path : {good, bad}) {
                    QCoreApplication::processEvents();
                    // Armed before the click, because the file dialog is modal and the click does
                    // not return until it has been closed.
                    whenModalShowsWithin<QFileDialog>(d, [&](QFileDialog* save) {
                    chooseFile(save, path);
                    // QFileDialog narrows done() to protected, so it is reached through the base
                    // class, where it is public. The call is virtual and still runs the file
                    // dialog's own version.
                    static_cast<QDialog*>(save)->done(QDialog::Accepted);
                });
                    crmButtons(d, " PDF").value(0)->click();
                    QCoreApplication::processEvents();
                }
                badToast = toastTextsOn(d);
            }));
        const QString text = pdfText(good);
        QVERIFY2(text.contains("<b>Juma</b> & Sons"), qPrintable(text));
        QVERIFY2(text.contains("Linked Invoice: Account Credit"), qPrintable(text));
        QVERIFY2(text.contains("CRN-0001"), qPrintable(text));
        // Two saves were tried but only the good one may open its file, so a second URL would mean
        // the failed save was opened too.
        QCOMPARE(opened.urls().size(), 1);
        QCOMPARE(badToast, QStringList({"File not saved", bad}));
        QVERIFY(!QFile::exists(bad));
    }
};

ZUVENIKA_TEST_MAIN(TstCreditNoteRegister)
#include "tst_creditnoteregister.moc"
