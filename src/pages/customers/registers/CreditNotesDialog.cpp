#include "pages/customers/registers/CreditNotesDialog.h"

#include "core/MoneyText.h"
#include "services/printing/PdfFileWriter.h"
#include "services/printing/WrittenFileOpener.h"
#include "store/VaultDatabase.h"
#include "store/customers/Customer.h"
#include "store/families/counter/CustomerCreditNoteRecord.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/FileQuestion.h"
#include "ui/registers/RegisterDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

namespace zuvenika {

namespace {

enum class NoteField : int { Customer, Invoice, Item, Quantity, Price, Mode, Restock, Reason, Issue };

constexpr RegisterChoice kNoteModes[] = {{"Offset Open Customer Invoice / Deni", "offset_deni_invoice"},
                                         {"Credit Customer Prepayment Wallet (WAL)", "credit_wallet"}};
constexpr RegisterAction kNoteIssue{.text = "  Issue Official Credit Note (CRN)", .glyph = 0xF2EA};
using NoteKind = RegisterField::Kind;
constexpr RegisterField kNoteFields[] = {
    {.kind = NoteKind::Editable,
     .label = "Customer:",
     .name = "NoteCustomer",
     .row = 0,
     .column = 1,
     .minimumContents = 20},
    {.kind = NoteKind::Text,
     .text = "Optional Invoice # (e.g. INV-0001 \u2014 blank = FIFO open Deni)",
     .label = "Invoice Ref:",
     .name = "NoteInvoice",
     .row = 0,
     .column = 3,
     .stretch = 1},
    {.kind = NoteKind::Records,
     .label = "Item / Line:",
     .name = "NoteItem",
     .row = 1,
     .column = 1,
     .minimumContents = 24},
    {.kind = NoteKind::Number,
     .label = "Qty & Unit Price:",
     .name = "NoteQty",
     .row = 1,
     .column = 3,
     .minimum = 0.01,
     .maximum = 1000000,
     .start = 1},
    {.kind = NoteKind::Money,
     .text = "",
     .name = "NotePrice",
     .row = 1,
     .column = 3,
     .minimum = 0.01,
     .maximum = 999999999,
     .start = 1000,
     .groupDigits = true},
    {.kind = NoteKind::Choice,
     .label = "Apply Mode:",
     .name = "NoteMode",
     .row = 2,
     .column = 1,
     .choices = kNoteModes},
    {.kind = NoteKind::Check,
     .text = "Restock Returned Goods into Inventory",
     .name = "NoteRestock",
     .row = 2,
     .column = 2,
     .columnSpan = 2,
     .start = 1,
     .width = RegisterField::Width::Fixed},
    {.kind = NoteKind::Text,
     .text = "Credit Note reason (e.g. Returned excess tiles / B2B volume rebate)",
     .name = "NoteReason",
     .row = 2,
     .column = 2,
     .columnSpan = 2,
     .stretch = 1},
    // Beside the check box and the reason the button would leave the reason no room on a laptop:
    // it takes the row below them, at the right.
    {.kind = NoteKind::Action, .row = 3, .column = 3, .alignRight = true, .action = &kNoteIssue},
};
constexpr int kNoteStretch[] = {1, 1, 3, 1};

using NoteFit = RegisterColumn::Fit;
constexpr RegisterColumn kNoteColumns[] = {
    {"Credit Note #"}, {"Customer & Invoice"}, {"Returned Item / Reason", NoteFit::Stretch},
    {"Credit Amount"}, {"Settlement & GL"},    {"PDF", NoteFit::Actions},
};

constexpr RegisterFrame kNoteFrame{
    .title = "Customer Tax Credit Notes & Goods-Return Store Credit Register (CRN)",
    .minimum = {940, 640},
    .open = {1340, 700}, // as wide as the screen allows, so the reason field has room beside the button
    .opening = RegisterFrame::Opening::Screen,
    .margins = {.left = 24, .top = 22, .right = 24, .bottom = 20},
    .spacing = 12,
    .header = RegisterFrame::Header::CardTitle,
    .headerText = "Customer Tax Credit Notes (CRN-XXXX) \u2014 Deni / Invoice Offset, Inventory Restock & Wallet "
                  "Credit",
    .form = {.panel = RegisterForm::Panel::CardGrid,
             .fields = kNoteFields,
             .spacing = 10,
             .columnStretch = kNoteStretch,
             .keepWhole = true},
    .columns = kNoteColumns,
    .rowHeight = 46,
    .writeKey = "customers.directory",
    .family = &FamilyRegistry::customerCreditNotes,
};

// An export: every role that may open the register may print its notes.
constexpr RegisterAction kNotePdf{.text = " PDF",
                                  .glyph = 0xF1C1,
                                  .glyphColour = "#DC2626",
                                  .look = RegisterAction::Look::TableAction,
                                  .writes = false,
                                  .height = 28};

QString businessName(const VaultDatabase& db)
{
    const QString name = db.tenantConfig().name;
    return name.isEmpty() ? QStringLiteral("Zuvenika Rovez Business") : name;
}

} // namespace

CreditNotesDialog::CreditNotesDialog(RegisterDialog& dialog, std::function<void()> changed)
    : dialog(dialog)
    , changed(std::move(changed))
{
}

void CreditNotesDialog::run(VaultDatabase& db, QWidget* page, const std::function<void()>& changed)
{
    if (!RegisterDialog::mayOpen(&db, kNoteFrame, page))
        return;
    RegisterDialog dialog(kNoteFrame, db, page);
    CreditNotesDialog reg(dialog, changed);
    reg.fillChoices();
    QObject::connect(dialog.fields().button(NoteField::Issue), &QPushButton::clicked, &dialog, [&reg] { reg.issue(); });
    dialog.setRefill([&reg] { reg.fill(); });
    dialog.run();
}

void CreditNotesDialog::fillChoices()
{
    VaultDatabase& db = dialog.store();
    customers = db.getCustomers(dialog.tenant());
    QComboBox* customer = dialog.fields().list(NoteField::Customer);
    for (const Customer& c : customers)
        customer->addItem(c.name, c.id);
    items = db.getInventoryItems(dialog.tenant(), true);
    QComboBox* item = dialog.fields().list(NoteField::Item);
    item->addItem(QStringLiteral("Custom Invoice Price Adjustment (No Stock Item)"), QString());
    for (const InventoryItem& i : items)
        item->addItem(QStringLiteral("%1 (%2 %3)").arg(i.name, dialog.currency(), moneyText(i.unit_price)), i.id);
    QObject::connect(item, &QComboBox::currentIndexChanged, &dialog, [this](int index) {
        if (index <= 0 || index > items.size())
            return;
        const InventoryItem& chosen = items.at(index - 1);
        if (chosen.unit_price > 0)
            dialog.fields().number(NoteField::Price)->setValue(chosen.unit_price);
    });
}

void CreditNotesDialog::fill()
{
    dialog.setRecords(
        dialog.store().getCustomerCreditNotes(dialog.tenant()),
        [this](const CustomerCreditNoteRecord& n, RegisterRow& row) {
            row.setRecordNumber(n.credit_note_number);
            row.setCell(1,
                        n.linked_invoice_number.isEmpty()
                            ? n.customer_name
                            : n.customer_name + QStringLiteral("\nRef: ") + n.linked_invoice_number);
            row.setCell(2,
                        QStringLiteral("%1 (%2 %3)%4")
                            .arg(n.item_name.isEmpty() ? QStringLiteral("Price Adjustment") : n.item_name,
                                 QString::number(n.qty_returned, 'f', 1), n.unit,
                                 n.reason.isEmpty() ? QString() : u'\n' + n.reason));
            row.setStatusCell(3, n.currency + u' ' + moneyText(n.total_credit_amount), QStringLiteral("#E11D48"));
            row.setCell(4,
                        (n.settlement_mode == QLatin1String("credit_wallet") ? QStringLiteral("Wallet Credit \u00B7 ")
                                                                             : QStringLiteral("Deni Offset \u00B7 "))
                            + n.journal_number);
            row.setWidget(5, [this, n] { return dialog.rowButton(kNotePdf, [this, n] { exportCreditNotePdf(n); }); });
        });
}

bool CreditNotesDialog::savedCustomerMatched(const QString& id, const QString& name) const
{
    for (const Customer& c : customers)
        if (id.isEmpty() ? c.name.compare(name, Qt::CaseInsensitive) == 0 : c.id == id)
            return true;
    return false;
}

void CreditNotesDialog::issue()
{
    if (!dialog.mayWrite())
        return;
    const RegisterFormFields& form = dialog.fields();
    CustomerCreditNoteRecord note;
    // A typed name carries no id of its own; only an entry's exact text does.
    note.customer_id = RegisterDialog::matchedId(form.list(NoteField::Customer));
    note.customer_name = form.list(NoteField::Customer)->currentText().trimmed();
    note.linked_invoice_number = form.edit(NoteField::Invoice)->text().trimmed();
    note.item_id = form.list(NoteField::Item)->currentData().toString();
    note.item_name = QStringLiteral("Invoice Credit Adjustment");
    if (!note.item_id.isEmpty())
        for (const InventoryItem& i : items)
            if (i.id == note.item_id) {
                note.item_name = i.name; // the item's own name, whatever brackets it holds
                break;
            }
    note.qty_returned = form.number(NoteField::Quantity)->value();
    note.unit_price = form.number(NoteField::Price)->value();
    note.total_credit_amount = note.qty_returned * note.unit_price;
    note.restock_inventory = !note.item_id.isEmpty() && form.check(NoteField::Restock)->isChecked();
    note.settlement_mode = form.list(NoteField::Mode)->currentData().toString();
    note.reason = form.edit(NoteField::Reason)->text().trimmed();
    note.currency = dialog.currency();
    if (note.settlement_mode == QLatin1String("credit_wallet")
        && !savedCustomerMatched(note.customer_id, note.customer_name)) {
        dialog.warn(QStringLiteral("Credit Note Blocked"),
                    QStringLiteral("Choose a saved customer to credit a prepayment wallet."));
        return;
    }
    QString error;
    if (!dialog.store().issueCustomerCreditNote(dialog.tenant(), note, &error)) {
        dialog.refused(QStringLiteral("Credit Note Blocked"), error);
        return;
    }
    form.edit(NoteField::Reason)->clear();
    dialog.refill();
    if (changed)
        changed();
    dialog.notify(QStringLiteral("Official Credit Note Issued \u2014 ") + note.credit_note_number,
                  note.customer_name + QStringLiteral(" \u00B7 ") + dialog.currency() + u' '
                      + moneyText(note.total_credit_amount));
}

QString CreditNotesDialog::proposedFileName(const CustomerCreditNoteRecord& note)
{
    return FileQuestion::safeFileName(note.credit_note_number + QStringLiteral("_CreditNote.pdf"));
}

QString CreditNotesDialog::creditNoteHtml(const CustomerCreditNoteRecord& n, const QString& business)
{
    const auto e = [](const QString& text) { return text.toHtmlEscaped(); };
    const QString linked =
        n.linked_invoice_number.isEmpty() ? QStringLiteral("Account Credit") : n.linked_invoice_number;
    const QString item = n.item_name.isEmpty() ? QStringLiteral("Invoice Credit Adjustment") : n.item_name;
    // One replacement for all twelve places, so "%1" never takes the start of "%10".
    return QStringLiteral(
               "<html><body style='font-family:sans-serif; padding:24px;'><h2 style='color:#E11D48;'>%1 \u2014 "
               "OFFICIAL TAX CREDIT NOTE (%2)</h2><p>Customer: <b>%3</b> \u00B7 Linked Invoice: <b>%4</b> \u00B7 GL "
               "Journal: <b>%5</b></p><table width='100%' border='1' cellspacing='0' cellpadding='8' "
               "style='border-collapse:collapse; border-color:#CBD5E1;'><tr style='background:#F1F5F9;'><th "
               "align='left'>Item / Description</th><th>Qty</th><th>Unit Price</th><th>Total Credit</th></tr><tr><td>"
               "%6</td><td align='right'>%7 %8</td><td align='right'>%9 %10</td><td align='right'><b>%9 "
               "%11</b></td></tr></table><p>Reason: %12</p></body></html>")
        .arg(e(business), e(n.credit_note_number), e(n.customer_name), e(linked), e(n.journal_number), e(item),
             QString::number(n.qty_returned, 'f', 2), e(n.unit), e(n.currency), moneyText(n.unit_price),
             moneyText(n.total_credit_amount), e(n.reason));
}

bool CreditNotesDialog::writeCreditNotePdf(const CustomerCreditNoteRecord& note, const QString& business,
                                           const QString& path)
{
    if (path.trimmed().isEmpty())
        return false;
    PdfFileWriter::PageSetup page;
    page.size = QPageSize(QPageSize::A4);
    page.title = QStringLiteral("Credit Note ") + note.credit_note_number;
    return PdfFileWriter::writeHtml(path, creditNoteHtml(note, business), page, QFont(QStringLiteral("Inter"), 10),
                                    false);
}

void CreditNotesDialog::exportCreditNotePdf(const CustomerCreditNoteRecord& note)
{
    const QString path = RegisterDialog::askSavePath(&dialog, QStringLiteral("Export Official Tax Credit Note PDF"),
                                                     proposedFileName(note), QStringLiteral("PDF Document (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!writeCreditNotePdf(note, businessName(dialog.store()), path)) {
        dialog.warn(QStringLiteral("File not saved"), path);
        return;
    }
    WrittenFileOpener::open(path);
}

} // namespace zuvenika
