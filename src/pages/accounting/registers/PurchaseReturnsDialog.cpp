/*
 * Describes the purchase returns register in constant tables: the form, its bindings, the list,
 * the issue action and the PDF export. The supplier and item fields take their entries from the
 * store's vendors and items, and the bindings turn the choices into a SupplierPurchaseReturn.
 * VaultCore records it and reports any refusal as text. Each recorded return can later be written
 * out as a debit note from its row, which uses the stored record and the business name and not the
 * form.
 */
#include "pages/accounting/registers/PurchaseReturnsDialog.h"

#include "services/printing/SupplierDebitNote.h"
#include "store/VaultCore.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/FileQuestion.h"
#include "ui/registers/RegisterDialog.h"

// clang-format off
namespace zuvenika {

namespace {

using Return = SupplierPurchaseReturn;

// Positions in kReturnFields, in the same order. SupplierLabel holds place 0 for the caption in
// front of the supplier box, so Supplier is 1; leaving it out would shift the bindings and the
// entry lists by one field.
enum class ReturnField : int { SupplierLabel, Supplier, Item, Settlement, Quantity, Reason, Issue };
constexpr RegisterChoice kReturnSettlements[] = {{"Offset Unpaid Supplier A/P Balance", "ap_credit_offset"},
                                                 {"Immediate Cash / Bank Refund", "cash_refund"}};
// The double ampersand is Qt's escape: a single one in a button's text would mark a shortcut
// letter and not be shown.
constexpr RegisterAction kReturnIssue{.text = "  + Issue Debit Note && Return Stock", .glyph = 0xF2EA, .glyphSize = 13};
// The order here is that of ReturnField, not of the screen. Settlement comes after the item but
// names no row, like the supplier, so it shares the supplier's row while the item has row 1 to
// itself.
constexpr RegisterField kReturnFields[] = {
    {.kind = FieldKind::Label, .text = "Supplier:"},
    {.kind = FieldKind::Editable, .label = "Supplier:", .name = "ReturnSupplier", .stretch = 1, .minimumContents = 20},
    // The item on a row of its own: its name, stock and cost show whole.
    {.kind = FieldKind::Records, .label = "Item:", .name = "ReturnItem", .row = 1, .stretch = 2},
    {.kind = FieldKind::Choice, .label = "Settlement:", .name = "ReturnSettlement", .choices = kReturnSettlements,
     .width = RegisterField::Width::Fixed, .minimumWidth = 370},
    {.kind = FieldKind::Number, .text = "Return Qty: ", .name = "ReturnQty", .row = 2, .minimum = 0.1, .maximum = 1000000,
     .start = 1},
    {.kind = FieldKind::Text, .text = "Return reason (e.g. Damaged carton on delivery, wrong specification)...",
     .name = "ReturnReason", .row = 2, .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Action, .row = 2, .action = &kReturnIssue}};
// A typed supplier's name carries no id of its own; only an entry's exact text does.
constexpr RecordBinding<Return> kReturnBindings[] = {
    {ReturnField::Supplier, &Return::vendor_id, RecordRead::Matched}, {ReturnField::Supplier, &Return::vendor_name},
    {ReturnField::Item, &Return::item_id}, {ReturnField::Quantity, &Return::qty_returned},
    {ReturnField::Settlement, &Return::settlement_mode}, {ReturnField::Reason, &Return::reason},
    {RecordSource::Currency, &Return::currency}};

// The suggested name is built from the return number, so a return PRN-0007 is offered as
// PRN-0007_DebitNote.pdf. It passes through safeFileName because the number becomes part of a
// path.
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
        // The three values go in through one arg call, so a percent sign followed by a digit in an
        // item's name is not taken for a place to fill. The quantity is rounded to two decimals
        // for display: 2.5 reads as 2.50.
        return QStringLiteral("%1 (%2 %3)").arg(r.item_name, QString::number(r.qty_returned, 'f', 2), r.unit); }}},
    {{"Debit Value"}, {.money = &Return::total_return_amount}},
    {{"Settlement & GL"}, {.text = [](const auto& r) {
        // Any settlement mode other than cash_refund reads as A/P Credit, so a third mode added to
        // kReturnSettlements would need a case of its own here.
        return (r.settlement_mode == QLatin1String("cash_refund") ? QStringLiteral("Cash Refund \u00B7 ")
                                                                  : QStringLiteral("A/P Credit \u00B7 ")) + r.journal_number; }}},
    {{"Debit Note PDF", ColumnFit::Actions}}};

// The issue action passes the record to a store member that can explain a refusal; the fallback
// text is there for a refusal without an explanation. The PDF button sits in column 5, counted
// from zero: the last column, which has a heading but no cell text. A column inserted before it
// means raising that number.
constexpr RecordAction<Return> kReturnActions[] = {
    {.button = &kReturnIssue, .saveWithError = &VaultCore::recordSupplierPurchaseReturn,
     .refusedTitle = "Purchase Return Blocked", .fallback = "Could not record return.",
     .doneTitle = {"Supplier Debit Note Issued \u2014 %1", &Return::return_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Return& r) {
         // The value and currency are read from the record after the store call; the form has no
         // field for the total.
         return r.vendor_name + QStringLiteral(" \u00B7 ") + RecordSteps::money(r.total_return_amount, r.currency); }},
     .pageChanges = true},
    {.button = &kRegisterRowPdf, .column = 5, .file = &kReturnNote}};

// The suppliers and the catalogue as the register opens, each by name; without items it does not
// open.
constexpr RecordEntries kReturnEntries[] = {
    {.field = ReturnField::Supplier, .source = EntrySource::Vendors, .none = "Primary Wholesale Supplier"},
    {.field = ReturnField::Item, .source = EntrySource::Items, .shown = EntryShown::OnHand, .byName = true,
     .emptyTitle = "Catalog Empty", .emptyDetail = "Add products to your inventory catalog first."}};

} // namespace

// Defined here and declared extern in the included header, which gives it external linkage despite
// constexpr. The tables above are held by reference, so they have to stay at namespace scope and
// outlive each dialog opened from them.
constexpr RecordRegister<Return> kPurchaseReturnsRegister{
    .frame = {.title = "Supplier Purchase Returns & Debit Notes (PRN-XXXX)", .minimum = {940, 600},
              .open = {1200, 660}, // wider where the screen allows, so item names keep to a line
              .opening = RegisterFrame::Opening::Resize,
              // The quantity, the reason's whole hint and the button share a row.
              .minimumFitsContents = true, .spacing = 14, .header = RegisterFrame::Header::Badge,
              .headerText = "Supplier Debit Notes & Purchase Returns (PRN)",
              .captionText = "Return defective, damaged, or wrong stock back to suppliers \u2014 deducts inventory, "
                             "offsets unpaid Supplier Bills (A/P) FIFO, posts balanced GL (Dr 2000 / Cr 1200) & prints "
                             "Debit Note PDFs.",
              .badgeGlyph = 0xF2EA, .accent = "#DC2626",
              .form = {.panel = RegisterForm::Panel::SubtlePanel, .fields = kReturnFields, .rowSpacing = 10,
                       .spacing = 8, .keepWhole = true},
              .rowHeight = 44, .writeKey = "accounting.vendors", .family = &FamilyRegistry::supplierPurchaseReturns},
    .columns = kReturnColumns, .form = kReturnBindings, .actions = kReturnActions, .entries = kReturnEntries,
    .records = &VaultCore::getSupplierPurchaseReturns};

} // namespace zuvenika
