// The document editor: the type it opens on, the party side, lines from the catalogue and custom
// lines, totals and numbers of the stored document, the draft (kept, restored, bound to its
// tenant, read safely when damaged), checks before closing and automatic fiscal signing.
#include "TestRegistry.h"
#include "DocumentsFixture.h"
#include "KeyboardTyping.h"
#include "LoopbackHttpServer.h"
#include "ModalDriver.h"
#include "RawSqlite.h"
#include "RecordBuilders.h"
#include "ShotsOut.h"

#include "dialogs/documents/DocumentEditorDialog.h"
#include "services/fiscal/FiscalConfig.h"
#include "services/fiscal/FiscalDeviceManager.h"
#include "store/customers/Customer.h"
#include "store/ledger/Vendor.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The editor as a user drives it.
struct Editor
{
    // The dialog is borrowed, not owned. It is valid only while the body given to withEditor runs,
    // so an Editor must not be kept beyond that.
    DocumentEditorDialog* d;
    // Widgets are looked up by object name, and findChild gives null when the name or the widget
    // class differs. The helpers below dereference the result directly, so the names used here
    // have to match those the dialog sets.
    QComboBox* box(const char* name) const { return d->findChild<QComboBox*>(QLatin1String(name)); }
    QLineEdit* edit(const char* name) const { return d->findChild<QLineEdit*>(QLatin1String(name)); }
    QTableWidget* lines() const { return d->findChild<QTableWidget*>(QStringLiteral("DocumentLines")); }
    QString type() const { return box("DocumentTypeBox")->currentData().toString(); }
    void setType(const QString& key) const
    {
        // The type is chosen by the key stored as item data, not by the shown text. An unknown key
        // makes findData return -1, which leaves the box with no entry, and type() then reads as
        // an empty string.
        box("DocumentTypeBox")->setCurrentIndex(box("DocumentTypeBox")->findData(key));
    }
    QString partyLabel() const { return d->findChild<QLabel*>(QStringLiteral("DocumentPartyLabel"))->text(); }
    QComboBox* party() const { return box("DocumentPartyBox"); }
    QStringList partyEntries() const
    {
        // Entries come in display order and include the blank one at the top, so callers compare
        // against a list that begins with an empty string.
        QStringList out;
        for (int i = 0; i < party()->count(); ++i)
            out << party()->itemText(i);
        return out;
    }
    // The text has to match an entry exactly. A name that is not listed gives index -1, which
    // deselects instead of picking.
    void pickParty(const QString& name) const { party()->setCurrentIndex(party()->findText(name)); }
    // Adds a line: the catalogue item whose entry begins with the name, or the custom entry.
    void add(const QString& itemName = QString()) const
    {
        // Index 0 is the custom entry. The picker is put back there first because an earlier call
        // may have left it on an item. A name that matches nothing therefore adds a custom line,
        // which shows up as a wrong row in the caller's comparison.
        QComboBox* picker = box("DocumentItemPicker");
        picker->setCurrentIndex(0);
        // The " (" that follows the name in an entry is part of the match, so "Sugar 1kg" finds
        // "Sugar 1kg (Sell: ..." but not an item whose name merely starts the same way.
        for (int i = 1; !itemName.isEmpty() && i < picker->count(); ++i)
            if (picker->itemText(i).startsWith(itemName + QStringLiteral(" (")))
                picker->setCurrentIndex(i);
        // The button is found by its caption, including the two leading spaces. If the caption
        // changes, nothing is clicked and no line appears.
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("  Add Line Item"))
                b->click();
    }
    QStringList rows() const
    {
        // Each row becomes one string of its first four cells, description, quantity, price and
        // tax rate, as displayed. A custom quotation line reads "Service / Item|1|1000.00|16.0",
        // so number formatting is checked along with the values.
        QStringList out;
        for (int r = 0; r < lines()->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 4; ++c)
                cells << lines()->item(r, c)->text();
            out << cells.join(u'|');
        }
        return out;
    }
    // The click is handled before this returns, so a caller can check straight away whether the
    // dialog closed and what it saved.
    void save() const { d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click(); }
};

// Opens the editor as the page does and runs body on it while it shows; the editor is cancelled
// afterwards unless the body closed it.
bool withEditor(DocumentsFixture& f, const QString& type, const std::function<void(Editor&)>& body)
{
    // Stays false when the editor never shows, so the QVERIFY around withEditor fails instead of
    // letting the body's checks go unrun. A failed QCOMPARE inside the body only returns from the
    // body: the failure is recorded, this still becomes true, and the test function goes on after
    // withEditor.
    bool ran = false;
    // The driver has to be armed before the page opens the editor, because the body must run while
    // the modal dialog is up.
    whenModalShows<DocumentEditorDialog>([&](DocumentEditorDialog* d) {
        Editor e{d};
        body(e);
        ran = true;
        // This is reached even when a check in the body returned early, so the modal dialog does
        // not stay open and hold up the run. A body that saved successfully has already hidden the
        // dialog, and then there is nothing to reject.
        if (d->isVisible())
            d->reject();
    });
    f.page().openNewDocumentDialog(type);
    return ran;
}

QJsonObject draftRow(const QString& desc, double qty, double price, double tax)
{
    // Quantity, price and tax are written as JSON numbers. The editor does not read numeric texts
    // as numbers, as damagedDraft shows.
    return {{"desc", desc}, {"qty", qty}, {"price", price}, {"tax", tax}};
}

// A draft of the fixture's tenant (with these rows).
QJsonObject ownDraft(const QJsonArray& rows = {}, const QString& type = QString())
{
    // The tenant id is what makes the editor restore this draft; without it the form opens empty,
    // as draftStaysInItsTenant checks.
    QJsonObject d{{"tenant_id", DocumentsFixture::kTenant}, {"customer", "Wanjiku Kamau"}, {"phone", "0712345678"},
                  {"email", "wanjiku@example.com"}, {"notes", "Net 30"}, {"rows", rows}};
    // With no type given the key is left out altogether, so the editor has to choose its type from
    // the argument or the page's segment.
    if (!type.isEmpty())
        d.insert("doc_type", type);
    return d;
}

// A supplier and a customer of the fixture's tenant.
void addVendor(DocumentsFixture& f, const QString& id, const QString& name, const QString& phone = QString(),
               const QString& email = QString(), const QString& terms = QStringLiteral("Net 30"))
{
    // The default terms matter: a vendor added without contacts still has "Net 30" to offer to
    // empty notes.
    Vendor v;
    v.id = id;
    v.tenant_id = DocumentsFixture::kTenant;
    v.name = name;
    v.phone = phone;
    v.email = email;
    v.payment_terms = terms;
    // A failure here returns only from this helper. It is recorded, but the calling test carries
    // on without the vendor.
    QVERIFY(f.store().upsertVendor(v, false));
}

void addCustomer(DocumentsFixture& f, const QString& name, const QString& phone = QString(),
                 const QString& email = QString())
{
    Customer c;
    // The id is derived from the name, "c-Wanjiku Kamau" for example, so two customers in one test
    // need different names to get different ids.
    c.id = QStringLiteral("c-") + name;
    c.tenant_id = DocumentsFixture::kTenant;
    c.name = name;
    c.phone = phone;
    c.email = email;
    QVERIFY(f.store().upsertCustomer(c, false));
}

} // namespace

// Each test opens its own DocumentsFixture and builds the items, parties and draft it needs before
// the editor is opened, since the editor reads the stored draft as it opens. Methods ending in
// _data supply the rows, and the method of the same name runs once for each row.
class TstDocumentEditor : public QObject
{
    Q_OBJECT

private slots:
    void workingType_data()
    {
        // The rows fix the order of precedence: a known key passed to the page wins, then the
        // draft's type, then the selected segment, and invoice when none of these gives a type.
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("segment");
        QTest::addColumn<QString>("draftType");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("title");
        const QString general = "New Financial / Commercial Document — Auto-Saved";
        // "quotation" is not a key of the type box, where the key is "quote". A non-empty unknown
        // key goes straight to invoice: the draft's "quote" is not consulted, nor is the segment
        // in the next row.
        QTest::newRow("unknown key") << "quotation" << 0 << "quote" << "invoice" << general;
        QTest::newRow("another unknown key") << "lpo" << 4 << "" << "invoice" << general;
        QTest::newRow("purchase order") << "purchase_order" << 0 << "quote" << "purchase_order"
                                        << "New Local Purchase Order (LPO) — Auto-Saved";
        QTest::newRow("given key wins over the draft") << "receipt" << 0 << "quote" << "receipt" << general;
        QTest::newRow("receipts segment") << "" << 2 << "" << "receipt" << general;
        QTest::newRow("credit segment") << "" << 6 << "" << "credit_note" << general;
        QTest::newRow("all documents") << "" << 0 << "" << "invoice" << general;
        QTest::newRow("statements") << "" << 7 << "" << "invoice" << general;
        // Segment 7 alone leads to an invoice, as the row above shows, so "quote" here can only
        // have come from the draft.
        QTest::newRow("draft type wins over the segment") << "" << 7 << "quote" << "quote" << general;
        // The type box has no "stock_return" entry, so the draft's type is passed over and segment
        // 2 decides, giving a receipt.
        QTest::newRow("draft type of no entry") << "" << 2 << "stock_return" << "receipt" << general;
    }
    void workingType()
    {
        QFETCH(QString, argument);
        QFETCH(int, segment);
        QFETCH(QString, draftType);
        QFETCH(QString, type);
        QFETCH(QString, title);
        DocumentsFixture f;
        QVERIFY(f.open());
        // A draft is stored for every row, even when draftType is empty. In that case it carries
        // no type, so the segment rows also prove that a typeless draft does not get in the way.
        QVERIFY(f.store().saveDocumentDraft(ownDraft({}, draftType)));
        // The segment must be selected before the editor opens, because the opening type is worked
        // out from it.
        f.a().segments()->setCurrentIndex(segment);
        QVERIFY(withEditor(f, argument, [&](Editor& e) {
            QCOMPARE(e.type(), type);
            QCOMPARE(e.d->windowTitle(), title);
        }));
    }

    // The party side follows the type and keeps what was typed.
    void partySideFollowsTheType()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        addVendor(f, "v-1", "Bidco Supplies");
        addCustomer(f, "Wanjiku Kamau");
        QVERIFY(withEditor(f, "quote", [&](Editor& e) {
            QCOMPARE(e.partyLabel(), QStringLiteral("Customer Name:"));
            QCOMPARE(e.partyEntries(), (QStringList{"", "Wanjiku Kamau"}));
            // This name belongs to no customer or supplier of the fixture. If it survives the
            // change of type, typed text was kept, not an entry that happens to be in both lists.
            e.party()->setEditText("Acme Traders");
            e.setType("purchase_order");
            QCOMPARE(e.partyLabel(), QStringLiteral("Supplier / Vendor:"));
            // The list is replaced, not extended: the customer is gone and only the blank entry
            // and the supplier remain.
            QCOMPARE(e.partyEntries(), (QStringList{"", "Bidco Supplies"}));
            QCOMPARE(e.party()->currentText(), QStringLiteral("Acme Traders"));
            // A payment voucher also deals with a supplier, so the label must stay as it was for
            // the order.
            e.setType("payment_voucher");
            QCOMPARE(e.partyLabel(), QStringLiteral("Supplier / Vendor:"));
        }));
    }

    // Picking a party fills its contacts; a vendor's terms go into empty notes only.
    void pickingAParty_data()
    {
        // An empty value in the last column stands for notes left as they were before the party
        // was picked.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("party");
        QTest::addColumn<QString>("notesBefore");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("notes");
        // Two spaces count as empty notes, so the vendor's terms replace them instead of being
        // held back.
        QTest::newRow("vendor, empty notes") << "purchase_order" << "Bidco Supplies" << "  " << "0722000111"
                                             << "orders@bidco.example" << "Payment Terms: Net 45";
        QTest::newRow("vendor, notes typed") << "purchase_order" << "Bidco Supplies" << "Deliver Monday"
                                             << "0722000111" << "orders@bidco.example" << "Deliver Monday";
        // The empty phone and email are real expectations: picking a vendor with no contacts
        // clears what the boxes held before.
        QTest::newRow("vendor without contacts") << "grn" << "Quiet Vendor" << "" << "" << ""
                                                 << "Payment Terms: Net 30";
        QTest::newRow("customer") << "invoice" << "Wanjiku Kamau" << "" << "0712345678" << "wanjiku@example.com" << "";
    }
    void pickingAParty()
    {
        QFETCH(QString, type);
        QFETCH(QString, party);
        QFETCH(QString, notesBefore);
        QFETCH(QString, phone);
        QFETCH(QString, email);
        QFETCH(QString, notes);
        DocumentsFixture f;
        QVERIFY(f.open());
        addVendor(f, "v-1", "Bidco Supplies", "0722000111", "orders@bidco.example", "Net 45");
        addVendor(f, "v-2", "Quiet Vendor");
        addCustomer(f, "Wanjiku Kamau", "0712345678", "wanjiku@example.com");
        QVERIFY(withEditor(f, type, [&](Editor& e) {
            // A stale phone number is put in first, so the vendor without contacts passes only if
            // picking empties the box. The notes also have to be in place before the pick, since
            // it is at that moment that the editor decides whether to insert the terms.
            e.edit("DocumentPhone")->setText("0700999999");
            e.edit("DocumentNotes")->setText(notesBefore);
            e.pickParty(party);
            QCOMPARE(e.edit("DocumentPhone")->text(), phone);
            QCOMPARE(e.edit("DocumentEmail")->text(), email);
            // For the customer row both values are empty, which checks that picking a customer
            // writes no payment terms.
            QCOMPARE(e.edit("DocumentNotes")->text(), notes.isEmpty() ? notesBefore : notes);
        }));
    }

    // Lines from the catalogue take the price the type calls for; a custom line its own wording.
    void addingLines_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("item"); // empty: the custom entry
        QTest::addColumn<QString>("row");
        QTest::newRow("custom line on a quotation") << "quote" << "" << "Service / Item|1|1000.00|16.0";
        QTest::newRow("custom line on an order") << "purchase_order" << "" << "Purchase Order Item / Supply|1|1000.00|16.0";
        QTest::newRow("order at cost") << "purchase_order" << "Maize Flour 2kg" << "Maize Flour 2kg|1|150.00|16.0";
        // The item's cost is 0, so the goods received note falls back to the retail price of 180
        // instead of offering a free line.
        QTest::newRow("order, no cost: retail") << "grn" << "Sugar 1kg" << "Sugar 1kg|1|180.00|16.0";
        // A voucher names a supplier like an order does, yet it takes the retail 210 and not the
        // cost of 150. The price rule is not the same as the party rule.
        QTest::newRow("voucher at retail") << "payment_voucher" << "Maize Flour 2kg" << "Maize Flour 2kg|1|210.00|16.0";
        QTest::newRow("invoice at retail") << "invoice" << "Maize Flour 2kg" << "Maize Flour 2kg|1|210.00|16.0";
        QTest::newRow("untaxed item") << "invoice" << "School Books" << "School Books|1|450.50|0.0";
    }
    void addingLines()
    {
        QFETCH(QString, type);
        QFETCH(QString, item);
        QFETCH(QString, row);
        DocumentsFixture f;
        QVERIFY(f.open());
        // The last two numbers are the selling and the buying price, 210 and 150 here. They differ
        // so that a row shows which of them the editor took.
        QVERIFY(f.store().upsertInventoryItem(makeItem(DocumentsFixture::kTenant, "i-1", "Maize Flour 2kg", 10, 210, 150), false));
        QVERIFY(f.store().upsertInventoryItem(makeItem(DocumentsFixture::kTenant, "i-2", "Sugar 1kg", 10, 180, 0), false));
        InventoryItem books = makeItem(DocumentsFixture::kTenant, "i-3", "School Books", 10, 450.5, 300);
        // Only this flag makes the tax rate 0.0 in the expected row; the other items keep the 16.0
        // rate.
        books.is_taxable = false;
        QVERIFY(f.store().upsertInventoryItem(books, false));
        QVERIFY(withEditor(f, type, [&](Editor& e) {
            // Editor::add depends on this layout, the name followed by " (", to find an item.
            QCOMPARE(e.box("DocumentItemPicker")->itemText(1), QStringLiteral("Maize Flour 2kg (Sell: KES 210 · Buy: KES 150)"));
            e.add(item);
            QCOMPARE(e.rows(), QStringList{row});
            // The line is in the draft at once.
            const QJsonArray rows = f.store().loadDocumentDraft().value("rows").toArray();
            // The store is read while the editor is still open, so the row must have been written
            // by adding it and not by closing.
            QCOMPARE(rows.size(), 1);
        }));
    }

    // A purchase order takes a scanner's burst (4 ms a key, then Enter) wherever the focus is: it is
    // typed into no box, its Enter saves and presses nothing, and it picks its item's line or adds it
    // from the catalogue, with the quantity the current cell; a code of no product says so in place.
    void aScanOnAnOrderPicksItsLine_data()
    {
        // Holds an object name, except for the add button, which is given by its caption.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("customFirst");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("toast");
        const QString sugar = "Sugar 1kg|1|150.00|16.0";
        const QString custom = "Purchase Order Item / Supply|1|1000.00|16.0";
        QTest::newRow("notes: a new line") << "DocumentNotes" << false << QStringList{"6161100140018"}
                                           << QStringList{sugar} << 0 << "";
        // The barcode adds the line and the SKU of the same item then finds it again. One row with
        // quantity 1 is expected: the second scan selects the line and neither duplicates it nor
        // raises its quantity.
        QTest::newRow("phone: the line already there by its SKU")
            << "DocumentPhone" << false << QStringList{"6161100140018", "SUG-1"} << QStringList{sugar} << 0 << "";
        QTest::newRow("supplier box") << "DocumentPartyBox" << false << QStringList{"6161100140018"}
                                      << QStringList{sugar} << 0 << "";
        QTest::newRow("the lines, after a custom line")
            << "DocumentLines" << true << QStringList{"6161100140018"} << QStringList{custom, sugar} << 1 << "";
        QTest::newRow("the item picker") << "DocumentItemPicker" << false << QStringList{"6161100140018"}
                                         << QStringList{sugar} << 0 << "";
        QTest::newRow("the add button") << "  Add Line Item" << true << QStringList{"6161100140018"}
                                        << QStringList{custom, sugar} << 1 << "";
        // The custom line is there beforehand to show that an unknown code leaves existing lines
        // alone. The current row stays -1, as no line was picked.
        QTest::newRow("a code of no product") << "DocumentNotes" << true << QStringList{"5012345678900"}
                                              << QStringList{custom} << -1
                                              << "No product has the code 5012345678900.";
    }
    void aScanOnAnOrderPicksItsLine()
    {
        QFETCH(QString, focus);
        QFETCH(bool, customFirst);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, rows);
        QFETCH(int, current);
        QFETCH(QString, toast);
        DocumentsFixture f;
        QVERIFY(f.open());
        InventoryItem sugar = makeItem(DocumentsFixture::kTenant, "i-2", "Sugar 1kg", 10, 180, 150);
        sugar.sku = "SUG-1";
        sugar.barcode = "6161100140018";
        QVERIFY(f.store().upsertInventoryItem(sugar, false));
        addVendor(f, "v-1", "Kapa Oil", "0722000111", "", "Net 30");
        // The page is shown because window activation and keyboard focus, which this test relies
        // on, need visible windows.
        QVERIFY(f.show());
        QVERIFY(withEditor(f, "purchase_order", [&](Editor& e) {
            // Picking the supplier fills the phone and notes, so the boxes hold text that a stray
            // key or a replaced selection would visibly change.
            e.pickParty("Kapa Oil");
            if (customFirst)
                e.add();
            e.d->activateWindow();
            // Activation is asynchronous. Without the wait the first keys of the burst could go to
            // another window.
            QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == e.d; }));
            // For the add button this finds nothing, as its caption is not an object name, and the
            // loop below supplies the target. The check after the loop catches a focus value that
            // matches neither.
            QWidget* target = e.d->findChild<QWidget*>(focus);
            for (QPushButton* b : e.d->findChildren<QPushButton*>())
                if (b->text() == focus)
                    target = b;
            QVERIFY(target);
            // Focus by Tab selects all the text of a line edit, so a single leaked key would
            // replace the whole content and be caught by the comparison with the held values.
            target->setFocus(Qt::TabFocusReason);
            QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == target; }));
            const auto fields = [&e] {
                return QStringList{e.edit("DocumentNotes")->text(), e.edit("DocumentPhone")->text(),
                                   e.party()->currentText()};
            };
            // Read after the supplier and any custom line are in place and just before the scan,
            // so a later difference comes from the scan alone.
            const QStringList held = fields();
            const QStringList before = e.rows();
            for (const QString& code : codes)
                QVERIFY(KeyboardTyping::scan(code));
            // The burst ends with Enter, which in a dialog can press the default button. A dialog
            // still open shows it did not save and close.
            QVERIFY(e.d->isVisible());
            QCOMPARE(fields(), held);
            // The draft kept as the keys came holds no part of the code either.
            QCOMPARE(f.store().loadDocumentDraft().value("notes").toString(), held.at(0));
            QCOMPARE(f.store().loadDocumentDraft().value("phone").toString(), held.at(1));
            QCOMPARE(e.rows(), rows);
            QCOMPARE(e.lines()->currentRow(), current);
            // Only a scan that added a line goes through the quantity step. The unknown code
            // leaves the rows as they were, so there is no picked cell to edit.
            if (rows != before) {
                QCOMPARE(e.lines()->currentColumn(), 1);
                QCOMPARE(QApplication::focusWidget(), e.lines());
                // From the keys: F2 opens the quantity, typed by hand and Enter keeps it.
                QVERIFY(KeyboardTyping::press(Qt::Key_F2));
                QVERIFY(KeyboardTyping::byHand("4", Qt::Key_Return));
                QCOMPARE(e.lines()->item(current, 1)->text(), QStringLiteral("4"));
                // The Enter that commits the typed quantity must end in the cell and not reach the
                // dialog's Save button.
                QVERIFY(e.d->isVisible());
            }
            // The toast's title is at 0 and its message at 1. value() gives an empty string when
            // no toast was shown, which is what the successful scans expect.
            QCOMPARE(toastTextsOn(e.d).value(1), toast);
        }));
        // Checked after the editor has gone: no Enter along the way may have stored an order, and
        // scanning onto an order must not move stock, which stays at 10.
        QVERIFY(f.store().getDocuments(DocumentsFixture::kTenant, "purchase_order").isEmpty());
        QCOMPARE(f.store().getInventoryItems(DocumentsFixture::kTenant, true).value(0).stock_qty, 10.0);
    }

    // The order after a scan picked its line, at the editor's least size and at 1366 x 768.
    void shots()
    {
        // An unset variable and an empty one are treated alike, so ordinary runs report this test
        // as skipped.
        if (qEnvironmentVariable("ZUVENIKA_SHOTS_OUT").isEmpty())
            QSKIP("shots are taken when ZUVENIKA_SHOTS_OUT names a folder");
        DocumentsFixture f;
        QVERIFY(f.open());
        InventoryItem sugar = makeItem(DocumentsFixture::kTenant, "i-2", "Sugar 1kg", 10, 180, 150);
        sugar.barcode = "6161100140018";
        QVERIFY(f.store().upsertInventoryItem(sugar, false));
        QVERIFY(f.store().upsertInventoryItem(makeItem(DocumentsFixture::kTenant, "i-3", "Salt 500g", 4, 40, 30), false));
        addVendor(f, "v-1", "Kapa Oil", "0722000111", "orders@kapa.example", "Net 30");
        QVERIFY(f.show());
        for (const QSize size : {QSize(720, 600), QSize(1366, 768)}) {
            // Cancelling keeps the draft, so without clearing it the second size would open with
            // the first one's two lines and end up with four.
            QVERIFY(f.store().clearDocumentDraft()); // each shot from a fresh order
            QVERIFY(withEditor(f, "purchase_order", [&](Editor& e) {
                e.d->resize(size);
                e.pickParty("Kapa Oil");
                // Salt goes in first so that the scanned sugar is row 1. Landing there shows that
                // the scan chose the row and did not just settle on the first.
                e.add("Salt 500g");
                e.add("Sugar 1kg");
                e.d->activateWindow();
                QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == e.d; }));
                e.edit("DocumentNotes")->setFocus(Qt::TabFocusReason);
                QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == e.edit("DocumentNotes"); }));
                const QString notes = e.edit("DocumentNotes")->text();
                QVERIFY(KeyboardTyping::scan("6161100140018"));
                QVERIFY(e.d->isVisible());
                QCOMPARE(e.edit("DocumentNotes")->text(), notes);
                QCOMPARE(e.lines()->currentRow(), 1);
                // The size is part of the file name, for example "order-scanned-720x600.png", so
                // the two shots do not overwrite each other.
                QVERIFY(saveShotIfAsked(e.d->grab().toImage(),
                                        QStringLiteral("order-scanned-%1x%2.png").arg(size.width()).arg(size.height())));
            }));
        }
    }

    // The two lines of 2 x 100 at 16 % and 1 x 50 untaxed make 250, 32 and 282; the lines take
    // the item id and unit of a catalogue name in any case; the number comes from the counter.
    void savingStoresTheDocument()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        InventoryItem widget = makeItem(DocumentsFixture::kTenant, "i-9", "Steel Widget", 10, 100, 60);
        widget.unit = "box";
        QVERIFY(f.store().upsertInventoryItem(widget, false));
        // An existing invoice gives the counter a starting point, so the next number has to be
        // 0006.
        f.doc("INV-202603-0005", "invoice", "sent", 1, 1);
        QVERIFY(f.store().saveDocumentDraft(ownDraft({draftRow("  steel WIDGET ", 2, 100, 16), draftRow("Bolts", 1, 50, 0)})));
        // Asking for the next number does not use it up: the document saved below still gets this
        // same number.
        const QString expected = f.store().nextDocumentNumber(DocumentsFixture::kTenant, "invoice");
        QCOMPARE(expected, QStringLiteral("INV-202603-0006"));
        // "quotation" is an unknown key, so the editor opens as an invoice, and the stored type
        // checked below confirms it.
        QVERIFY(withEditor(f, "quotation", [&](Editor& e) {
            // The party name is trimmed on saving, whereas the line's description is stored just
            // as typed, spaces included. Only the catalogue lookup ignores its case and outer
            // spaces.
            e.party()->setEditText("  Wanjiku Kamau ");
            e.save();
            QVERIFY(!e.d->isVisible());
        }));
        // Starts out blank, so if no stored document has the expected number, the first comparison
        // below fails.
        FinancialDocument saved;
        for (const FinancialDocument& d : f.store().getDocuments(DocumentsFixture::kTenant, QString()))
            if (d.doc_number == expected)
                saved = d;
        QCOMPARE(saved.doc_type, QStringLiteral("invoice"));
        QCOMPARE(saved.status, QStringLiteral("sent"));
        QCOMPARE(saved.currency, QStringLiteral("KES"));
        QCOMPARE(saved.customer_name, QStringLiteral("Wanjiku Kamau"));
        QCOMPARE(saved.notes, QStringLiteral("Net 30"));
        QCOMPARE(saved.subtotal, 250.0);
        QCOMPARE(saved.tax_total, 32.0);
        QCOMPARE(saved.grand_total, 282.0);
        // A mismatch returns from the test here, which keeps the at() calls below within range.
        QCOMPARE(saved.line_items.size(), 2);
        QCOMPARE(saved.line_items.at(0).name, QStringLiteral("  steel WIDGET "));
        QCOMPARE(saved.line_items.at(0).item_id, QStringLiteral("i-9"));
        QCOMPARE(saved.line_items.at(0).unit, QStringLiteral("box"));
        // "Bolts" is not in the catalogue: the line is still stored, with no item id and the
        // default unit "pcs".
        QCOMPARE(saved.line_items.at(1).item_id, QString());
        QCOMPARE(saved.line_items.at(1).unit, QStringLiteral("pcs"));
        // A successful save removes the draft, which is why the second document needs a new one.
        QVERIFY(f.store().loadDocumentDraft().isEmpty());
        QCOMPARE(f.toasts(), (QStringList{"Document created", expected + " saved to archive"}));

        // The next one takes the next number.
        QVERIFY(f.store().saveDocumentDraft(ownDraft({draftRow("Bolts", 1, 50, 0)})));
        QVERIFY(withEditor(f, "invoice", [](Editor& e) { e.save(); }));
        QStringList numbers;
        for (const FinancialDocument& d : f.store().getDocuments(DocumentsFixture::kTenant, "invoice"))
            numbers << d.doc_number;
        // Sorting makes the check independent of the order the store returns. Plain text order
        // works because the numbers are zero-padded.
        numbers.sort();
        QCOMPARE(numbers, (QStringList{"INV-202603-0005", "INV-202603-0006", "INV-202603-0007"}));
    }

    // The total under the lines follows each step a user takes, and is what the saved document
    // comes to.
    void runningTotal_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("shown");
        const QString none = QStringLiteral("Subtotal KES 0.00 \u00B7 VAT KES 0.00 \u00B7 <b>Total KES 0.00</b>");
        // 2 x 100 + 1 x 50 = 250, with 16 % of 200 = 32 as tax. The added custom line brings 1,000
        // and 160 more, giving 1,250, 192 and 1,442; a quantity of 3 gives 350, 48 and 398.
        QTest::newRow("restored draft") << "" << "Subtotal KES 250.00 \u00B7 VAT KES 32.00 \u00B7 <b>Total KES 282.00</b>";
        QTest::newRow("line added") << "add" << "Subtotal KES 1,250.00 \u00B7 VAT KES 192.00 \u00B7 <b>Total KES 1,442.00</b>";
        QTest::newRow("quantity typed") << "qty" << "Subtotal KES 350.00 \u00B7 VAT KES 48.00 \u00B7 <b>Total KES 398.00</b>";
        // A price that is not a number counts as 0, so the first line adds neither amount nor tax
        // and only the untaxed 50 remains.
        QTest::newRow("price typed as words") << "price" << "Subtotal KES 50.00 \u00B7 VAT KES 0.00 \u00B7 <b>Total KES 50.00</b>";
        QTest::newRow("draft cleared") << "clear" << none;
    }
    void runningTotal()
    {
        QFETCH(QString, step);
        QFETCH(QString, shown);
        DocumentsFixture f;
        QVERIFY(f.open());
        QVERIFY(f.store().saveDocumentDraft(ownDraft({draftRow("Steel Widget", 2, 100, 16), draftRow("Bolts", 1, 50, 0)})));
        QString total;
        QString saved;
        QVERIFY(withEditor(f, "purchase_order", [&](Editor& e) {
            if (step == QLatin1String("add"))
                e.add();
            else if (step == QLatin1String("qty"))
                e.lines()->item(0, 1)->setText(QStringLiteral("3"));
            else if (step == QLatin1String("price"))
                e.lines()->item(0, 2)->setText(QStringLiteral("a hundred"));
            // The loop runs for each step but clicks only for "clear".
            for (QPushButton* b : e.d->findChildren<QPushButton*>())
                if (step == QLatin1String("clear") && b->text() == QLatin1String("  Clear Draft"))
                    b->click();
            // The label is read before saving, so it shows what the user saw and not something the
            // save worked out.
            total = e.d->findChild<QLabel*>(QStringLiteral("DocumentRunningTotal"))->text();
            // After clearing there is nothing to save, as a document without lines is refused. The
            // saved text then stays empty and the comparison with the store is skipped.
            if (e.lines()->rowCount() > 0) {
                e.save();
                saved = QStringLiteral("%1").arg(f.store().getDocuments(DocumentsFixture::kTenant, "purchase_order").value(0).grand_total, 0, 'f', 2);
            }
        }));
        QCOMPARE(total, shown);
        // The stored total is put in the label's format first: 1442 becomes "1,442.00". The
        // capital T in "Total KES " keeps the match off the "Subtotal KES " part.
        if (!saved.isEmpty())
            QVERIFY2(shown.contains(QStringLiteral("Total KES ") + QLocale(QLocale::English).toString(saved.toDouble(), 'f', 2)),
                     qPrintable(saved));
    }

    // Cancel keeps the work: reopening brings back party, contacts, notes and lines.
    void cancelAndReopenRestores()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        QVERIFY(withEditor(f, "quote", [](Editor& e) {
            e.party()->setEditText("Baraka Hardware");
            e.edit("DocumentPhone")->setText("0733111222");
            e.edit("DocumentEmail")->setText("baraka@example.com");
            QTest::keyClicks(e.edit("DocumentNotes"), "Valid 14 days");
            e.add();
            e.add();
        }));
        // With no type passed, "quote" has to come back from the draft together with the fields.
        QVERIFY(withEditor(f, "", [](Editor& e) {
            QCOMPARE(e.type(), QStringLiteral("quote"));
            QCOMPARE(e.party()->currentText(), QStringLiteral("Baraka Hardware"));
            QCOMPARE(e.edit("DocumentPhone")->text(), QStringLiteral("0733111222"));
            QCOMPARE(e.edit("DocumentEmail")->text(), QStringLiteral("baraka@example.com"));
            QCOMPARE(e.edit("DocumentNotes")->text(), QStringLiteral("Valid 14 days"));
            QCOMPARE(e.rows(), (QStringList{"Service / Item|1|1000.00|16.0", "Service / Item|1|1000.00|16.0"}));
        }));
        // Clear Draft empties the form and the stored draft.
        QVERIFY(withEditor(f, "", [&f](Editor& e) {
            for (QPushButton* b : e.d->findChildren<QPushButton*>())
                if (b->text() == QLatin1String("  Clear Draft"))
                    b->click();
            QCOMPARE(e.rows(), QStringList());
            QVERIFY(e.party()->currentText().isEmpty());
            // Looked up while the editor is still open, so emptying the form must not have written
            // a new draft in its place.
            QVERIFY(f.store().loadDocumentDraft().isEmpty());
        }));
    }

    // Checks before closing: no lines, or a refused save, keep the editor open with its work.
    void saveThatCannotCloseTheEditor_data()
    {
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<QString>("title");
        QTest::newRow("no lines") << false << "No items added";
        QTest::newRow("the store refuses") << true << "Not saved";
    }
    void saveThatCannotCloseTheEditor()
    {
        QFETCH(bool, refuse);
        QFETCH(QString, title);
        DocumentsFixture f;
        QVERIFY(f.open());
        if (refuse) {
            QVERIFY(f.store().saveDocumentDraft(ownDraft({draftRow("Bolts", 1, 50, 0)})));
            // The trigger is created through a separate connection to the same database file. It
            // aborts inserts into the documents table only, so drafts can still be written while
            // the document is refused.
            RawSqlite raw(f.store().databasePath());
            QVERIFY(raw.exec("CREATE TRIGGER no_documents BEFORE INSERT ON documents BEGIN SELECT RAISE(ABORT, 'disk "
                             "full'); END;"));
        }
        // Empty for the row without lines, the stored draft for the refused one. Either way a
        // failed save followed by cancelling must leave it exactly the same.
        const QJsonObject before = f.store().loadDocumentDraft();
        QVERIFY(withEditor(f, "invoice", [&](Editor& e) {
            e.save();
            QVERIFY(e.d->isVisible());
            const QStringList shown = toastTextsOn(e.d);
            QCOMPARE(shown.value(0), title);
            // For the refused save just some message is required, while the wording for a document
            // without lines is fixed.
            QVERIFY(!shown.value(1).isEmpty());
            if (!refuse)
                QCOMPARE(shown.value(1), QStringLiteral("Add at least one item before saving."));
        }));
        QCOMPARE(f.store().loadDocumentDraft(), before);
        QVERIFY(f.store().getDocuments(DocumentsFixture::kTenant, QString()).isEmpty());
    }

    // The draft belongs to its tenant; another tenant's, or one that says no tenant, is not shown,
    // and the first autosave replaces it.
    void draftStaysInItsTenant_data()
    {
        // Each row gives the draft the same content and changes only whose it is, so a difference
        // in what is shown comes from the tenant id alone.
        QTest::addColumn<QString>("tenant"); // "-": no tenant id
        QTest::addColumn<bool>("shown");
        QTest::newRow("own tenant") << DocumentsFixture::kTenant << true;
        QTest::newRow("another tenant") << "tenant-other" << false;
        QTest::newRow("no tenant id") << "-" << false;
    }
    void draftStaysInItsTenant()
    {
        QFETCH(QString, tenant);
        QFETCH(bool, shown);
        DocumentsFixture f;
        QVERIFY(f.open());
        QJsonObject draft = ownDraft({draftRow("Secret line", 3, 999, 16)});
        if (tenant == "-")
            draft.remove("tenant_id");
        else
            draft.insert("tenant_id", tenant);
        QVERIFY(f.store().saveDocumentDraft(draft));
        QVERIFY(withEditor(f, "invoice", [&](Editor& e) {
            QCOMPARE(e.rows().size(), shown ? 1 : 0);
            QCOMPARE(e.party()->currentText(), shown ? QStringLiteral("Wanjiku Kamau") : QString());
            QCOMPARE(e.edit("DocumentNotes")->text(), shown ? QStringLiteral("Net 30") : QString());
            // Adding a line triggers the autosave that the checks after closing look at.
            e.add();
        }));
        const QJsonObject after = f.store().loadDocumentDraft();
        QCOMPARE(after.value("tenant_id").toString(), DocumentsFixture::kTenant);
        // The tenant's own draft keeps its restored line and gains the new one, making 2. A draft
        // that was not shown is replaced, so only the new line is left and "Secret line" is not
        // carried over under this tenant's id.
        QCOMPARE(after.value("rows").toArray().size(), shown ? 2 : 1);
    }

    // A damaged draft opens an empty editor, or reads its odd cells as 0; it never fails.
    void damagedDraft_data()
    {
        const QString t = DocumentsFixture::kTenant;
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("not JSON") << "{\"tenant_id\": \"" + t + "\", rows: [" << QStringList();
        QTest::newRow("not an object") << "[{\"desc\":\"A\"}]" << QStringList();
        // A value of the wrong type reads as 0: the text "2" is not parsed, and a null tax is 0.0
        // and not the default rate.
        QTest::newRow("texts where numbers belong")
            << "{\"tenant_id\":\"" + t + "\",\"rows\":[{\"desc\":\"A\",\"qty\":\"2\",\"price\":\"x\",\"tax\":null}]}"
            << QStringList{"A|0|0.00|0.0"};
        // An absent key is different from a wrong one: quantity defaults to 1 and tax to 16.0,
        // while the price is 0.
        QTest::newRow("missing numbers take their defaults")
            << "{\"tenant_id\":\"" + t + "\",\"rows\":[{\"desc\":\"B\"}]}" << QStringList{"B|1|0.00|16.0"};
        QTest::newRow("rows not a list") << "{\"tenant_id\":\"" + t + "\",\"rows\":\"A\"}" << QStringList();
        // The bare 7 is dropped without affecting its neighbour. In the second row the numeric
        // description becomes empty text, the quantity 2 is kept and the absent values take their
        // defaults.
        QTest::newRow("a row that is not an object")
            << "{\"tenant_id\":\"" + t + "\",\"rows\":[7,{\"desc\":5,\"qty\":2}]}" << QStringList{"|2|0.00|16.0"};
    }
    void damagedDraft()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        DocumentsFixture f;
        QVERIFY(f.open());
        // The text is written directly under the draft's key, because saveDocumentDraft takes a
        // JSON object and could not store malformed text.
        QVERIFY(f.store().setSecret("doc_editor_draft", text));
        QVERIFY(withEditor(f, "invoice", [&](Editor& e) { QCOMPARE(e.rows(), rows); }));
    }

    // Automatic signing: with "auto_eligible" the stored invoice reaches the fiscal service once;
    // with "manual_only" nothing is sent.
    void automaticSigning_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<int>("requests");
        QTest::newRow("auto eligible") << "auto_eligible" << 1;
        QTest::newRow("manual only") << "manual_only" << 0;
    }
    void automaticSigning()
    {
        QFETCH(QString, trigger);
        QFETCH(int, requests);
        DocumentsFixture f;
        QVERIFY(f.open());
        // Declared before the fiscal manager, so it is destroyed after it and is still there for
        // as long as the manager exists.
        LoopbackHttpServer service;
        QVERIFY(service.listen());
        const QString path = "/etims-api/saveTrnsSalesOsdc";
        service.setReply(path, LoopbackHttpServer::Reply::json(
                                   200, {{"resultCd", "000"},
                                         {"data", QJsonObject{{"rcptSign", "RS9F2CA1B7"}, {"curRcptNo", "0000123"}}}}));
        FiscalDeviceManager fiscal(&f.store(), nullptr, nullptr);
        FiscalConfig config;
        config.enabled = true;
        config.environment = "production";
        config.taxpayerPin = "P051234567X";
        config.deviceSerial = "KRAMW0042";
        config.signingKey = "cmc-key-0042";
        // The endpoint points to the loopback server, so the signing request can be counted there
        // even though the environment is set to production.
        config.endpointUrl = service.baseUrl() + path;
        config.triggerMode = trigger;
        QVERIFY(fiscal.saveConfig(config));
        // The page must have the manager before the editor opens, as signing starts from the save.
        f.useFiscal(&fiscal);
        QVERIFY(f.store().saveDocumentDraft(ownDraft({draftRow("Bolts", 4, 50, 16)})));
        FinancialDocument saved;
        QVERIFY(withEditor(f, "invoice", [&](Editor& e) {
            e.save();
            // The saved document is copied out while the dialog is still at hand, because the
            // checks after withEditor need it to ask about signing.
            saved = e.d->savedDocument();
        }));
        QVERIFY(!saved.id.isEmpty());
        // Signing runs in the background: it is still under way after the editor has closed with
        // "auto_eligible", and has not been started with "manual_only".
        QCOMPARE(fiscal.isSigning(saved), requests == 1);
        if (requests == 1) {
            QVERIFY(service.waitForRequests(1));
            // Waiting for the reply to be handled as well lets the signing finish before the count
            // is taken and the local objects are destroyed.
            QTRY_VERIFY(!fiscal.isSigning(saved));
        }
        // Gives events already queued a chance to run, so a request that should not have been sent
        // has an opportunity to show up in the count.
        QCoreApplication::processEvents();
        QCOMPARE(service.requestCount(path), requests);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included below for its slots
// to be found and run.
ZUVENIKA_TEST_MAIN(TstDocumentEditor)
#include "tst_documenteditor.moc"
