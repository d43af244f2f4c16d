#include "pages/accounting/registers/PurchaseReturnsDialog.h"

#include "core/MoneyText.h"
#include "pages/accounting/AccountingPage.h"
#include "services/printing/WrittenFileOpener.h"
#include "store/VaultDatabase.h"
#include "store/families/stock/SupplierPurchaseReturn.h"
#include "store/frame/FamilyRegistry.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/Vendor.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace zuvenika {

namespace {

enum class ReturnField : int { SupplierLabel, Supplier, Item, Settlement, Quantity, Reason, Issue };

constexpr RegisterChoice kReturnSettlements[] = {{"Offset Unpaid Supplier A/P Balance", "ap_credit_offset"},
                                                 {"Immediate Cash / Bank Refund", "cash_refund"}};
constexpr RegisterAction kReturnIssue{.text = "  + Issue Debit Note && Return Stock", .glyph = 0xF2EA, .glyphSize = 13};
using ReturnKind = RegisterField::Kind;
constexpr RegisterField kReturnFields[] = {
    {.kind = ReturnKind::Label, .text = "Supplier:"},
    {.kind = ReturnKind::Editable, .name = "ReturnSupplier", .stretch = 1, .minimumContents = 20},
    {.kind = ReturnKind::Records, .name = "ReturnItem", .stretch = 2},
    {.kind = ReturnKind::Choice, .name = "ReturnSettlement", .choices = kReturnSettlements,
     .width = RegisterField::Width::Fixed, .minimumWidth = 370},
    {.kind = ReturnKind::Number,
     .text = "Return Qty: ",
     .name = "ReturnQty",
     .row = 1,
     .minimum = 0.1,
     .maximum = 1000000,
     .start = 1},
    {.kind = ReturnKind::Text,
     .text = "Return reason (e.g. Damaged carton on delivery, wrong specification)...",
     .name = "ReturnReason",
     .row = 1,
     .stretch = 1},
    {.kind = ReturnKind::Action, .row = 1, .action = &kReturnIssue},
};

using ReturnFit = RegisterColumn::Fit;
constexpr RegisterColumn kReturnColumns[] = {
    {"PRN #"},       {"Supplier"},        {"Returned Item & Qty", ReturnFit::Stretch},
    {"Debit Value"}, {"Settlement & GL"}, {"Debit Note PDF", ReturnFit::Actions},
};

constexpr RegisterFrame kReturnFrame{
    .title = "Supplier Purchase Returns & Debit Notes (PRN-XXXX)",
    .minimum = {940, 600},
    .open = {1200, 660}, // wider where the screen allows, so item names keep to a line
    .opening = RegisterFrame::Opening::Resize,
    .spacing = 14,
    .header = RegisterFrame::Header::Badge,
    .headerText = "Supplier Debit Notes & Purchase Returns (PRN)",
    .captionText = "Return defective, damaged, or wrong stock back to suppliers \u2014 deducts inventory, offsets "
                   "unpaid Supplier Bills (A/P) FIFO, posts balanced GL (Dr 2000 / Cr 1200) & prints Debit Note "
                   "PDFs.",
    .badgeGlyph = 0xF2EA,
    .accent = "#DC2626",
    .form = {.panel = RegisterForm::Panel::SubtlePanel,
             .fields = kReturnFields,
             .rowSpacing = 10,
             .spacing = 8,
             .keepWhole = true},
    .columns = kReturnColumns,
    .rowHeight = 44,
    .writeKey = "accounting.vendors",
    .family = &FamilyRegistry::supplierPurchaseReturns,
};

// An export: every role that may open the register may print its notes.
constexpr RegisterAction kReturnPdf{.text = " PDF",
                                    .glyph = 0xF1C1,
                                    .glyphColour = "#DC2626",
                                    .look = RegisterAction::Look::TableAction,
                                    .writes = false,
                                    .height = 28};

bool cashRefund(const SupplierPurchaseReturn& r)
{
    return r.settlement_mode == QLatin1String("cash_refund");
}

} // namespace

PurchaseReturnsDialog::PurchaseReturnsDialog(RegisterDialog& dialog, std::function<void()> recorded, WritePdf writePdf)
    : dialog(dialog)
    , recorded(std::move(recorded))
    , writePdf(std::move(writePdf))
{
}

void PurchaseReturnsDialog::run(VaultDatabase& db, QWidget* page, const std::function<void()>& recorded,
                                WritePdf writePdf)
{
    if (!RegisterDialog::mayOpen(&db, kReturnFrame, page))
        return;
    if (db.getInventoryItems(db.currentTenantId(), false).isEmpty()) {
        UiKit::showToast(page, QStringLiteral("Catalog Empty"),
                         QStringLiteral("Add products to your inventory catalog first."), true);
        return;
    }
    RegisterDialog dialog(kReturnFrame, db, page);
    PurchaseReturnsDialog reg(dialog, recorded, std::move(writePdf));
    reg.fillChoices();
    QObject::connect(dialog.fields().button(ReturnField::Issue), &QPushButton::clicked, &dialog,
                     [&reg] { reg.issue(); });
    dialog.setRefill([&reg] { reg.fill(); });
    dialog.run();
}

void PurchaseReturnsDialog::fillChoices()
{
    VaultDatabase& db = dialog.store();
    QList<Vendor> vendors = db.getVendors(dialog.tenant());
    std::stable_sort(vendors.begin(), vendors.end(),
                     [](const Vendor& a, const Vendor& b) { return a.name.compare(b.name, Qt::CaseInsensitive) < 0; });
    QComboBox* supplier = dialog.fields().list(ReturnField::Supplier);
    if (vendors.isEmpty())
        supplier->addItem(QStringLiteral("Primary Wholesale Supplier"), QString());
    for (const Vendor& v : vendors)
        supplier->addItem(v.name, v.id);

    QList<InventoryItem> items = db.getInventoryItems(dialog.tenant(), false);
    std::stable_sort(items.begin(), items.end(),
                     [](const InventoryItem& a, const InventoryItem& b) { return a.name < b.name; });
    QComboBox* item = dialog.fields().list(ReturnField::Item);
    const QString code = dialog.currency();
    for (const InventoryItem& i : items)
        item->addItem(QStringLiteral("%1 (%2 %3 on hand \u00B7 Cost %4 %5)")
                          .arg(i.name, QString::number(i.stock_qty, 'f', 1), i.unit, code, moneyText(i.cost_price)),
                      i.id);
}

void PurchaseReturnsDialog::fill()
{
    dialog.setRecords(
        dialog.store().getSupplierPurchaseReturns(dialog.tenant()),
        [this](const SupplierPurchaseReturn& r, RegisterRow& row) {
            row.setRecordNumber(r.return_number);
            row.setCell(1, r.vendor_name);
            row.setCell(2,
                        QStringLiteral("%1 (%2 %3)").arg(r.item_name, QString::number(r.qty_returned, 'f', 2), r.unit));
            row.setCell(3, r.currency + u' ' + moneyText(r.total_return_amount));
            row.setCell(4,
                        (cashRefund(r) ? QStringLiteral("Cash Refund \u00B7 ") : QStringLiteral("A/P Credit \u00B7 "))
                            + r.journal_number);
            row.setWidget(5, [this, r] { return dialog.rowButton(kReturnPdf, [this, r] { exportNote(r); }); });
        });
}

void PurchaseReturnsDialog::issue()
{
    if (!dialog.mayWrite())
        return;
    const RegisterFormFields& form = dialog.fields();
    const QComboBox* supplier = form.list(ReturnField::Supplier);
    SupplierPurchaseReturn ret;
    // A typed name carries no id of its own; only an entry's exact text does.
    ret.vendor_id = RegisterDialog::matchedId(supplier);
    ret.vendor_name = supplier->currentText().trimmed();
    ret.item_id = form.list(ReturnField::Item)->currentData().toString();
    ret.qty_returned = form.number(ReturnField::Quantity)->value();
    ret.settlement_mode = form.list(ReturnField::Settlement)->currentData().toString();
    ret.reason = form.edit(ReturnField::Reason)->text().trimmed();
    ret.currency = dialog.currency();
    QString error;
    if (!dialog.store().recordSupplierPurchaseReturn(dialog.tenant(), ret, &error)) {
        dialog.warn(QStringLiteral("Purchase Return Blocked"),
                    error.isEmpty() ? QStringLiteral("Could not record return.") : error);
        return;
    }
    form.edit(ReturnField::Reason)->clear();
    dialog.refill();
    if (recorded)
        recorded();
    dialog.notify(QStringLiteral("Supplier Debit Note Issued \u2014 ") + ret.return_number,
                  ret.vendor_name + QStringLiteral(" \u00B7 ") + ret.currency + u' '
                      + moneyText(ret.total_return_amount));
}

QString PurchaseReturnsDialog::proposedFileName(const SupplierPurchaseReturn& ret)
{
    return AccountingPage::fileNameSafe(ret.return_number + QStringLiteral("_DebitNote.pdf"));
}

void PurchaseReturnsDialog::exportNote(const SupplierPurchaseReturn& ret)
{
    const QString path = RegisterDialog::askSavePath(&dialog, QStringLiteral("Export Supplier Debit Note PDF"),
                                                     proposedFileName(ret), QStringLiteral("PDF Document (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!writePdf || !writePdf(ret, path)) {
        dialog.warn(QStringLiteral("File not saved"), path);
        return;
    }
    WrittenFileOpener::open(path);
    dialog.notify(QStringLiteral("Supplier Debit Note Exported"), path);
}

QString PurchaseReturnsDialog::debitNoteHtml(const SupplierPurchaseReturn& ret, const QString& business)
{
    const auto e = [](const QString& text) { return text.toHtmlEscaped(); };
    const QString issued = ret.created_at.left(16).replace(u'T', u' ');
    const QString mode =
        cashRefund(ret) ? QStringLiteral("Cash / Bank Refund") : QStringLiteral("Accounts Payable (A/P) Credit Offset");
    const QString sku = ret.sku.isEmpty() ? QString() : QStringLiteral(" [") + ret.sku + u']';
    const QString reason = ret.reason.isEmpty()
        ? QStringLiteral("Defective / damaged / short-delivered goods returned to supplier.")
        : ret.reason;
    // One replacement for all fourteen places, so "%1" never takes the start of "%10".
    return QStringLiteral(
               "<html><body style='font-family:sans-serif; color:#0F172A; padding:20px;'><h2 style='color:#1E1B4B; "
               "margin-bottom:2px;'>%1</h2><div style='font-size:13pt; font-weight:bold; color:#DC2626; "
               "margin-bottom:14px;'>OFFICIAL SUPPLIER DEBIT NOTE / PURCHASE RETURN (%2)</div><table width='100%' "
               "cellpadding='7' cellspacing='0' style='background:#F8FAFC; border:1px solid #E2E8F0; "
               "margin-bottom:16px;'><tr><td><b>Supplier / Vendor:</b> %3</td><td><b>Date Issued:</b> "
               "%4</td></tr><tr><td><b>Settlement Mode:</b> %5</td><td><b>GL Journal:</b> "
               "%6</td></tr></table><table width='100%' cellpadding='8' cellspacing='0' border='1' "
               "style='border-collapse:collapse; border-color:#CBD5E1;'><tr style='background:#F1F5F9;'><th "
               "align='left'>Returned Item &amp; SKU</th><th align='right'>Qty Returned</th><th align='right'>Unit "
               "Cost</th><th align='right'>Total Debit Credit</th></tr><tr><td><b>%7</b>%8</td><td align='right'>%9 "
               "%10</td><td align='right'>%11 %12</td><td align='right'><b>%11 %13</b></td></tr></table><p "
               "style='margin-top:14px;'><b>Return Reason:</b> %14</p></body></html>")
        .arg(e(business), e(ret.return_number), e(ret.vendor_name), e(issued), e(mode), e(ret.journal_number),
             e(ret.item_name), e(sku), QString::number(ret.qty_returned, 'f', 2), e(ret.unit), e(ret.currency),
             moneyText(ret.unit_cost), moneyText(ret.total_return_amount), e(reason));
}

} // namespace zuvenika
