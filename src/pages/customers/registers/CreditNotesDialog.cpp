/*
 * Describes a register of customer credit notes through constant tables for the form, its
 * bindings, the columns and the actions. When it opens, the customer and item lists are filled
 * from the store, and choosing an item copies its price into the form. On issue, the form is read
 * into a note, prepareNote completes and checks it, and the store saves it. An existing row can be
 * written out as a PDF.
 */
#include "pages/customers/registers/CreditNotesDialog.h"

#include "core/MoneyText.h"
#include "services/printing/CustomerCreditNote.h"
#include "store/VaultCore.h"
#include "store/customers/Customer.h"
#include "store/frame/FamilyRegistry.h"
#include "store/items/InventoryItem.h"
#include "ui/FileQuestion.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>

// clang-format off
namespace zuvenika {

namespace {

using Note = CustomerCreditNoteRecord;

// Runs parallel to kNoteFields, entry for entry, with Issue standing for the button. A field added
// to one needs its place in the other.
enum class NoteField : int { Customer, Invoice, Item, Quantity, Price, Mode, Restock, Reason, Issue };
// The second string is the value kept in settlement_mode. "credit_wallet" is compared literally in
// prepareNote and in the settlement column, so changing it here alone would skip the customer
// check and mislabel the rows.
constexpr RegisterChoice kNoteModes[] = {{"Offset Open Customer Invoice / Deni", "offset_deni_invoice"},
                                         {"Credit Customer Prepayment Wallet (WAL)", "credit_wallet"}};
constexpr RegisterAction kNoteIssue{.text = "  Issue Official Credit Note (CRN)", .glyph = 0xF2EA};
constexpr RegisterField kNoteFields[] = {
    {.kind = FieldKind::Editable, .label = "Customer:", .name = "NoteCustomer", .row = 0, .column = 1, .minimumContents = 20},
    {.kind = FieldKind::Text, .text = "Optional Invoice # (e.g. INV-0001 \u2014 blank = FIFO open Deni)",
     .label = "Invoice Ref:", .name = "NoteInvoice", .row = 0, .column = 3, .stretch = 1},
    {.kind = FieldKind::Records, .label = "Item / Line:", .name = "NoteItem", .row = 1, .column = 1, .minimumContents = 24},
    {.kind = FieldKind::Number, .label = "Qty & Unit Price:", .name = "NoteQty", .row = 1, .column = 3, .minimum = 0.01,
     .maximum = 1000000, .start = 1},
    {.kind = FieldKind::Money, .text = "", .name = "NotePrice", .row = 1, .column = 3, .minimum = 0.01,
     .maximum = 999999999, .start = 1000, .groupDigits = true, .caption = "Unit Price"},
    {.kind = FieldKind::Choice, .label = "Apply Mode:", .name = "NoteMode", .row = 2, .column = 1, .choices = kNoteModes},
    {.kind = FieldKind::Check, .text = "Restock Returned Goods into Inventory", .name = "NoteRestock", .row = 2,
     .column = 2, .columnSpan = 2, .start = 1, .width = RegisterField::Width::Fixed},
    // The reason's hint shows whole on the row below, beside the button: beside the check box it ran
    // past the card, and beside both it would leave the reason no room on a laptop.
    {.kind = FieldKind::Text, .text = "Credit Note reason (e.g. Returned excess tiles / B2B volume rebate)",
     .label = "Reason:", .name = "NoteReason", .row = 3, .column = 1, .columnSpan = 2, .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Action, .row = 3, .column = 3, .alignRight = true, .action = &kNoteIssue}};
constexpr int kNoteStretch[] = {1, 1, 3, 1};
// A typed customer's name carries no id of its own; only an entry's exact text does.
constexpr RecordBinding<Note> kNoteBindings[] = {
    {NoteField::Customer, &Note::customer_id, RecordRead::Matched}, {NoteField::Customer, &Note::customer_name},
    {NoteField::Invoice, &Note::linked_invoice_number}, {NoteField::Item, &Note::item_id},
    {NoteField::Quantity, &Note::qty_returned}, {NoteField::Price, &Note::unit_price},
    {NoteField::Restock, &Note::restock_inventory}, {NoteField::Mode, &Note::settlement_mode},
    {NoteField::Reason, &Note::reason}, {RecordSource::Currency, &Note::currency}};
// Each item entry carries, beside its id, the item's own name (whatever brackets it holds) and price.
constexpr int kNoteItemName = Qt::UserRole + 1;
// Numbering starts one past Qt::UserRole because addItem keeps the entry's id in Qt::UserRole
// itself; reusing that role would overwrite the id.
constexpr int kNoteItemPrice = Qt::UserRole + 2;

// For a note numbered CRN-0007 the name handed to safeFileName is "CRN-0007_CreditNote.pdf". The
// business name comes from the dialog, since it is passed beside the note when writing.
constexpr RecordFile<Note> kNoteFile{
    .caption = "Export Official Tax Credit Note PDF",
    .name = [](const Note& n) { return FileQuestion::safeFileName(n.credit_note_number + QStringLiteral("_CreditNote.pdf")); },
    .write = [](RegisterDialog& d, const Note& n, const QString& path) { return CustomerCreditNote::write(n, d.businessName(), path); }};

// Counting from 0, the PDF column is 5, the number the file action names below; keep the two in
// step when columns change.
constexpr RecordColumn<Note> kNoteColumns[] = {
    {{"Credit Note #"}, {.member = &Note::credit_note_number, .look = CellLook::Number}},
    {{"Customer & Invoice"}, {.text = [](const auto& n) {
        // The reference line is added only when an invoice was named, so a note without one shows
        // just the customer.
        return n.linked_invoice_number.isEmpty() ? n.customer_name : n.customer_name + QStringLiteral("\nRef: ") + n.linked_invoice_number; }}},
    {{"Returned Item / Reason", ColumnFit::Stretch}, {.text = [](const auto& n) {
        // An item "Tiles" with quantity 2.5 and unit "pcs" reads "Tiles (2.5 pcs)", with the
        // reason on a second line if there is one. "Price Adjustment" covers a record stored with
        // no item name.
        return QStringLiteral("%1 (%2 %3)%4").arg(n.item_name.isEmpty() ? QStringLiteral("Price Adjustment") : n.item_name,
                                                  QString::number(n.qty_returned, 'f', 1), n.unit,
                                                  n.reason.isEmpty() ? QString() : u'\n' + n.reason); }}},
    {{"Credit Amount"}, {.money = &Note::total_credit_amount, .look = CellLook::Status, .colour = "#E11D48"}},
    {{"Settlement & GL"}, {.text = [](const auto& n) {
        // One mode is tested by name and everything else is labelled as a Deni offset, so a third
        // mode would need its own branch here.
        return (n.settlement_mode == QLatin1String("credit_wallet") ? QStringLiteral("Wallet Credit \u00B7 ")
                                                                    : QStringLiteral("Deni Offset \u00B7 ")) + n.journal_number; }}},
    {{"PDF", ColumnFit::Actions}}};

// The saved customer the note credits: the entry chosen, else the one named as typed (any case).
bool noteCustomerSaved(RegisterDialog& d, const Note& n)
{
    // Once the note has an id, the name is not consulted: an id that is no longer in the list
    // fails even if a customer of the same name exists.
    for (const Customer& c : d.face<VaultCore>().getCustomers(d.tenant()))
        if (n.customer_id.isEmpty() ? c.name.compare(n.customer_name, Qt::CaseInsensitive) == 0 : c.id == n.customer_id)
            return true;
    return false;
}

// Completes the note between reading the form and saving it: the item name and total have no field
// bound to them, so they are set here. It returns false after showing its own warning.
bool prepareNote(RegisterDialog& d, Note& n)
{
    const QComboBox* item = d.fields().list(NoteField::Item);
    // The name is taken from its own role because the entry's visible text also holds the price.
    // This relies on the list still standing on the entry whose id was read into the note.
    n.item_name = n.item_id.isEmpty() ? QStringLiteral("Invoice Credit Adjustment") : item->currentData(kNoteItemName).toString();
    // A quantity of 2.5 at 1000 gives 2500. The product is not rounded here.
    n.total_credit_amount = n.qty_returned * n.unit_price;
    // The restock box starts ticked, so without this a pure price adjustment would ask to restock
    // an item it doesn't have.
    n.restock_inventory = !n.item_id.isEmpty() && n.restock_inventory;
    // Wallet credit needs a saved customer to hold the wallet. An offset against an invoice passes
    // with a typed name that matches no one.
    if (n.settlement_mode == QLatin1String("credit_wallet") && !noteCustomerSaved(d, n)) {
        d.warn(QStringLiteral("Credit Note Blocked"), QStringLiteral("Choose a saved customer to credit a prepayment wallet."));
        return false;
    }
    return true;
}

// Issuing runs prepareNote first and then the store call. The title afterwards uses the credit
// note number, which nothing here sets before the save.
constexpr RecordAction<Note> kNoteActions[] = {
    {.button = &kNoteIssue, .prepare = prepareNote, .saveWithError = &VaultCore::issueCustomerCreditNote,
     .refusedTitle = "Credit Note Blocked", .fallback = "The change could not be stored.",
     .doneTitle = {"Official Credit Note Issued \u2014 %1", &Note::credit_note_number},
     .doneDetail = {.make = [](const RegisterDialog& d, const Note& n) {
         return n.customer_name + QStringLiteral(" \u00B7 ") + d.currency() + u' ' + moneyText(n.total_credit_amount); }},
     .pageChanges = true},
    {.button = &kRegisterRowPdf, .column = 5, .file = &kNoteFile}};

// The customers and the active items as the register opens; choosing an item takes its price.
bool fillNoteChoices(RegisterDialog& d)
{
    QComboBox* customer = d.fields().list(NoteField::Customer);
    // The id stored with the name is what the matched binding reads back, so picking or exactly
    // typing an entry yields the id as well as the name.
    for (const Customer& c : d.face<VaultCore>().getCustomers(d.tenant()))
        customer->addItem(c.name, c.id);
    QComboBox* item = d.fields().list(NoteField::Item);
    // Must stay the first entry: its missing id is what prepareNote takes as "no stock item", and
    // the price handler below skips index 0.
    item->addItem(QStringLiteral("Custom Invoice Price Adjustment (No Stock Item)"), QString());
    for (const InventoryItem& i : d.face<VaultCore>().getInventoryItems(d.tenant(), true)) {
        item->addItem(QStringLiteral("%1 (%2 %3)").arg(i.name, d.currency(), moneyText(i.unit_price)), i.id);
        // count() - 1 is the entry just appended, so these two calls have to follow its addItem
        // directly.
        item->setItemData(item->count() - 1, i.name, kNoteItemName);
        item->setItemData(item->count() - 1, i.unit_price, kNoteItemPrice);
    }
    // Connected after the list is filled, because adding the first entry to an empty combo box
    // already changes its current index. The dialog is the context object, so the connection ends
    // with it and the captured reference isn't used afterwards.
    QObject::connect(item, &QComboBox::currentIndexChanged, &d, [&d, item](int index) {
        // Choosing an item priced 850 puts 850 in the price box, replacing what was typed. The
        // adjustment entry, a cleared selection (-1) or an item without a price above zero leaves
        // the box as it is.
        if (const double price = item->itemData(index, kNoteItemPrice).toDouble(); index > 0 && price > 0)
            d.fields().number(NoteField::Price)->setValue(price);
    });
    return true;
}

} // namespace

// The prepare here fills the lists for the whole register and is separate from the action's
// prepare, which handles one note. The header's extern declaration makes this constexpr object
// visible outside the file.
constexpr RecordRegister<Note> kCreditNotesRegister{
    .frame = {.title = "Customer Tax Credit Notes & Goods-Return Store Credit Register (CRN)", .minimum = {940, 640},
              .open = {1340, 700}, // as wide as the screen allows, so the reason field has room beside the button
              .opening = RegisterFrame::Opening::Screen, .margins = {.left = 24, .top = 22, .right = 24, .bottom = 20},
              .spacing = 12, .header = RegisterFrame::Header::CardTitle,
              .headerText = "Customer Tax Credit Notes (CRN-XXXX) \u2014 Deni / Invoice Offset, Inventory Restock & Wallet Credit",
              .form = {.panel = RegisterForm::Panel::CardGrid, .fields = kNoteFields, .spacing = 10,
                       .columnStretch = kNoteStretch, .keepWhole = true},
              .rowHeight = 46, .writeKey = "customers.directory", .family = &FamilyRegistry::customerCreditNotes},
    .columns = kNoteColumns, .form = kNoteBindings, .actions = kNoteActions,
    .records = &VaultCore::getCustomerCreditNotes, .prepare = fillNoteChoices};

} // namespace zuvenika
