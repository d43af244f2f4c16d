#include "pages/accounting/registers/PurchaseReturnsDialog.h"

#include "core/MoneyText.h"
#include "services/printing/SupplierDebitNote.h"
#include "store/VaultDatabase.h"
#include "store/frame/FamilyRegistry.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/Vendor.h"
#include "ui/FileQuestion.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>

#include <algorithm>

// clang-format off
namespace zuvenika {

namespace {

using Return = SupplierPurchaseReturn;

enum class ReturnField : int { SupplierLabel, Supplier, Item, Settlement, Quantity, Reason, Issue };
constexpr RegisterChoice kReturnSettlements[] = {{"Offset Unpaid Supplier A/P Balance", "ap_credit_offset"},
                                                 {"Immediate Cash / Bank Refund", "cash_refund"}};
constexpr RegisterAction kReturnIssue{.text = "  + Issue Debit Note && Return Stock", .glyph = 0xF2EA, .glyphSize = 13};
// An export: every role that may open the register may print its notes.
constexpr RegisterAction kReturnPdf{.text = " PDF", .glyph = 0xF1C1, .glyphColour = "#DC2626",
                                    .look = RegisterAction::Look::TableAction, .writes = false, .height = 28};
constexpr RegisterField kReturnFields[] = {
    {.kind = FieldKind::Label, .text = "Supplier:"},
    {.kind = FieldKind::Editable, .name = "ReturnSupplier", .stretch = 1, .minimumContents = 20},
    {.kind = FieldKind::Records, .name = "ReturnItem", .stretch = 2},
    {.kind = FieldKind::Choice, .name = "ReturnSettlement", .choices = kReturnSettlements,
     .width = RegisterField::Width::Fixed, .minimumWidth = 370},
    {.kind = FieldKind::Number, .text = "Return Qty: ", .name = "ReturnQty", .row = 1, .minimum = 0.1, .maximum = 1000000,
     .start = 1},
    {.kind = FieldKind::Text, .text = "Return reason (e.g. Damaged carton on delivery, wrong specification)...",
     .name = "ReturnReason", .row = 1, .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Action, .row = 1, .action = &kReturnIssue}};
// A typed supplier's name carries no id of its own; only an entry's exact text does.
constexpr RecordBinding<Return> kReturnBindings[] = {
    {ReturnField::Supplier, &Return::vendor_id, RecordRead::Matched}, {ReturnField::Supplier, &Return::vendor_name},
    {ReturnField::Item, &Return::item_id}, {ReturnField::Quantity, &Return::qty_returned},
    {ReturnField::Settlement, &Return::settlement_mode}, {ReturnField::Reason, &Return::reason},
    {RecordSource::Currency, &Return::currency}};

constexpr RecordFile<Return> kReturnNote{
    .caption = "Export Supplier Debit Note PDF",
    .name = [](const Return& r) { return FileQuestion::safeFileName(r.return_number + QStringLiteral("_DebitNote.pdf")); },
    .write = [](RegisterDialog& d, const Return& r, const QString& path) {
        return SupplierDebitNote::write(r, d.businessName(), path); },
    .doneTitle = "Supplier Debit Note Exported"};

constexpr RecordColumn<Return> kReturnColumns[] = {
    {{"PRN #"}, {.member = &Return::return_number, .look = CellLook::Number}},
    {{"Supplier"}, {.member = &Return::vendor_name}},
    {{"Returned Item & Qty", ColumnFit::Stretch}, {.text = [](const auto& r) {
        return QStringLiteral("%1 (%2 %3)").arg(r.item_name, QString::number(r.qty_returned, 'f', 2), r.unit); }}},
    {{"Debit Value"}, {.money = &Return::total_return_amount}},
    {{"Settlement & GL"}, {.text = [](const auto& r) {
        return (r.settlement_mode == QLatin1String("cash_refund") ? QStringLiteral("Cash Refund \u00B7 ")
                                                                  : QStringLiteral("A/P Credit \u00B7 ")) + r.journal_number; }}},
    {{"Debit Note PDF", ColumnFit::Actions}}};

constexpr RecordAction<Return> kReturnActions[] = {
    {.button = &kReturnIssue, .saveWithError = &VaultDatabase::recordSupplierPurchaseReturn,
     .refusedTitle = "Purchase Return Blocked", .fallback = "Could not record return.",
     .doneTitle = {"Supplier Debit Note Issued \u2014 %1", &Return::return_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Return& r) {
         return r.vendor_name + QStringLiteral(" \u00B7 ") + RecordSteps::money(r.total_return_amount, r.currency); }},
     .pageChanges = true},
    {.button = &kReturnPdf, .column = 5, .file = &kReturnNote}};

// The suppliers and the catalogue as the register opens, each by name; without items it does not
// open.
bool fillReturnChoices(RegisterDialog& d)
{
    QList<InventoryItem> items = d.store().getInventoryItems(d.tenant(), false);
    if (items.isEmpty()) {
        UiKit::showToast(d.page(), QStringLiteral("Catalog Empty"),
                         QStringLiteral("Add products to your inventory catalog first."), true);
        return false;
    }
    QList<Vendor> vendors = d.store().getVendors(d.tenant());
    std::stable_sort(vendors.begin(), vendors.end(),
                     [](const Vendor& a, const Vendor& b) { return a.name.compare(b.name, Qt::CaseInsensitive) < 0; });
    QComboBox* supplier = d.fields().list(ReturnField::Supplier);
    if (vendors.isEmpty())
        supplier->addItem(QStringLiteral("Primary Wholesale Supplier"), QString());
    for (const Vendor& v : vendors)
        supplier->addItem(v.name, v.id);
    std::stable_sort(items.begin(), items.end(), [](const InventoryItem& a, const InventoryItem& b) { return a.name < b.name; });
    QComboBox* item = d.fields().list(ReturnField::Item);
    for (const InventoryItem& i : items)
        item->addItem(QStringLiteral("%1 (%2 %3 on hand \u00B7 Cost %4 %5)")
                          .arg(i.name, QString::number(i.stock_qty, 'f', 1), i.unit, d.currency(), moneyText(i.cost_price)),
                      i.id);
    return true;
}

} // namespace

constexpr RecordRegister<Return> kPurchaseReturnsRegister{
    .frame = {.title = "Supplier Purchase Returns & Debit Notes (PRN-XXXX)", .minimum = {940, 600},
              .open = {1200, 660}, // wider where the screen allows, so item names keep to a line
              .opening = RegisterFrame::Opening::Resize, .spacing = 14, .header = RegisterFrame::Header::Badge,
              .headerText = "Supplier Debit Notes & Purchase Returns (PRN)",
              .captionText = "Return defective, damaged, or wrong stock back to suppliers \u2014 deducts inventory, "
                             "offsets unpaid Supplier Bills (A/P) FIFO, posts balanced GL (Dr 2000 / Cr 1200) & prints "
                             "Debit Note PDFs.",
              .badgeGlyph = 0xF2EA, .accent = "#DC2626",
              .form = {.panel = RegisterForm::Panel::SubtlePanel, .fields = kReturnFields, .rowSpacing = 10,
                       .spacing = 8, .keepWhole = true},
              .rowHeight = 44, .writeKey = "accounting.vendors", .family = &FamilyRegistry::supplierPurchaseReturns},
    .columns = kReturnColumns, .form = kReturnBindings, .actions = kReturnActions,
    .records = &VaultDatabase::getSupplierPurchaseReturns, .prepare = fillReturnChoices};

} // namespace zuvenika
