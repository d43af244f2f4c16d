/*
 * Defines the trade-in register, where a customer's used item is credited against a new purchase.
 * The form fills a trade-in record, the action's prepare step completes the name and shortens the
 * grade, and its store step hands the record to the store together with a receipt to fill. The
 * table and the success message then work from the record alone, including the receipt number,
 * whose absence marks a plain buy-back. The top-up is computed for display from gross and credit
 * and is not a form value.
 */
#include "pages/inventory/intake/TradeInDialog.h"

#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/registers/RegisterDialog.h"

#include <algorithm>

// clang-format off
namespace zuvenika {

namespace {

using TradeIn = CustomerTradeInRecord;

// The part before " (" is what the record keeps, so each grade needs a distinct text there. A new
// grade should follow the same pattern.
constexpr RegisterChoice kTradeInGrades[] = {{"Grade A (Mint)"}, {"Grade B (Good)"}, {"Grade C (Refurb Needed)"}};
constexpr RegisterChoice kTradeInPayments[] = {{"M-Pesa"}, {"Cash"}, {"Card"}};
constexpr RegisterAction kTradeInComplete{.text = "  Complete Trade-In && Intake Stock (TRD)", .glyph = 0xF021};
// Same order as the entries of kTradeInFields, ending with the action. A field moved in one place
// only would bind a control to the wrong member.
enum class TradeInField : int { Customer, IdNumber, Asset, Serial, Grade, Credit, Resale, Gross, Payment, Complete };
// Controls side by side in one grid cell: the first takes the spare width.
constexpr RegisterField kTradeInFields[] = {
    {.kind = FieldKind::Text, .text = "Customer Full Name", .label = "Customer:", .row = 0, .column = 1},
    {.kind = FieldKind::Text, .text = "National ID / Passport # (Anti-theft KYC)", .label = "ID / KYC #:", .row = 0, .column = 3},
    {.kind = FieldKind::Text, .text = "Traded-In Device / Asset (e.g. iPhone 13 128GB)",
     .label = "Traded Asset:", .row = 1, .column = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .text = "Serial / IMEI #", .label = "IMEI / Grade:", .row = 1, .column = 3, .stretch = 1,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Choice, .row = 1, .column = 3, .choices = kTradeInGrades, .caption = "Grade"},
    {.kind = FieldKind::Money, .label = "Trade Credit / Resale:", .row = 2, .column = 1, .stretch = 1, .minimum = 1,
     .maximum = 99999999, .start = 35000},
    {.kind = FieldKind::Money, .row = 2, .column = 1, .minimum = 1, .maximum = 99999999, .start = 46000, .caption = "Resale Price"},
    {.kind = FieldKind::Money, .label = "New Gross & Pay:", .row = 2, .column = 3, .stretch = 1, .maximum = 99999999,
     .start = 85000},
    {.kind = FieldKind::Choice, .row = 2, .column = 3, .choices = kTradeInPayments, .caption = "Settlement"},
    // On a row of its own at the end: beside the amounts it would not fit the window.
    {.kind = FieldKind::Action, .row = 3, .column = 0, .columnSpan = 4, .alignRight = true, .action = &kTradeInComplete}};
constexpr int kTradeInStretch[] = {1, 1, 3, 1};
// Credit, resale price and gross are three separate amounts: the credit is what the customer is
// given, the resale price an estimate for the item taken in, and the gross the price of the new
// purchase before the credit. The trade-in and receipt numbers have no control.
constexpr RecordBinding<TradeIn> kTradeInBindings[] = {
    {TradeInField::Customer, &TradeIn::customer_name}, {TradeInField::IdNumber, &TradeIn::customer_id_number},
    {TradeInField::Asset, &TradeIn::traded_item_name}, {TradeInField::Serial, &TradeIn::serial_or_imei},
    {TradeInField::Grade, &TradeIn::condition_grade}, {TradeInField::Credit, &TradeIn::agreed_trade_in_credit},
    {TradeInField::Resale, &TradeIn::estimated_resale_price}, {TradeInField::Gross, &TradeIn::new_purchase_gross_amount},
    {TradeInField::Payment, &TradeIn::payment_method}, {RecordSource::Currency, &TradeIn::currency}};

constexpr RecordColumn<TradeIn> kTradeInColumns[] = {
    {{"Trade-In #"}, {.member = &TradeIn::trade_in_number, .look = CellLook::Number}},
    {{"Customer & KYC ID"}, {.member = &TradeIn::customer_name, .joined = &TradeIn::customer_id_number, .separator = "\nID: "}},
    {{"Traded Asset & Serial/IMEI", ColumnFit::Stretch}, {.text = [](const auto& t) {
        // The serial line appears only where a serial was entered, so the cell may have one line
        // or two.
        return t.traded_item_name + QStringLiteral(" (") + t.condition_grade + u')'
            + (t.serial_or_imei.isEmpty() ? QString() : QStringLiteral("\nSN/IMEI: ") + t.serial_or_imei); }}},
    {{"Trade Credit \u2192 Est. Resale"}, {.text = [](const auto& t) {
        // The currency marker %1 occurs twice and is replaced in both places, which is why three
        // arguments fill four positions.
        return QStringLiteral("Credit %1 %2\nResale %1 %3").arg(t.currency, moneyText(t.agreed_trade_in_credit, {.decimals = 0}),
                                                                moneyText(t.estimated_resale_price, {.decimals = 0})); }}},
    {{"Net Top-Up Paid & Receipt"}, {.text = [](const auto& t) {
        // A gross of 85000 less a credit of 35000 shows 50000. A credit equal to or above the
        // gross shows 0 and not a negative amount, so credit beyond the purchase is not visible in
        // this column.
        return moneyText(std::max(t.new_purchase_gross_amount - t.agreed_trade_in_credit, 0.0), {.currency = t.currency})
            + (t.receipt_doc_number.isEmpty() ? QStringLiteral("\nDirect Buy-Back") : u'\n' + t.receipt_doc_number); },
                                     .look = CellLook::Status, .colour = "#059669"}}};

constexpr RecordAction<TradeIn> kTradeInActions[] = {
    // A nameless customer is the walk-in client; the grade is stored without its description.
    {.button = &kTradeInComplete, .prepare = [](RegisterDialog&, TradeIn& t) {
         // Filled in before storing, so the table and the stored record carry the same name. Only
         // an empty name is replaced.
         if (t.customer_name.isEmpty())
             t.customer_name = QStringLiteral("Walk-in Trade-In Client");
         // Takes the text up to the first " (": "Grade C (Refurb Needed)" becomes "Grade C". A
         // grade without that mark would stay whole.
         t.condition_grade = t.condition_grade.section(QStringLiteral(" ("), 0, 0);
         return true; },
     .store = [](RegisterDialog& d, TradeIn& t, QString* error) {
         // The receipt is needed only for the call and is dropped when the step returns. What the
         // table and the message show later is the receipt number in the record, so the store has
         // to set it on t, which is passed on for changing.
         FinancialDocument receipt;
         return d.face<VaultCore>().recordCustomerTradeInExchange(d.tenant(), t, QStringLiteral("New Upgrade Device"), &receipt, error); },
     .refusedTitle = "Trade-In Blocked", .fallback = "The change could not be stored.",
     .doneTitle = {"Trade-In Completed \u2014 %1", &TradeIn::trade_in_number},
     .doneDetail = {.make = [](const RegisterDialog&, const TradeIn& t) {
         // The receipt part is left out for a trade-in without a receipt, the same test that makes
         // the table say "Direct Buy-Back".
         return QStringLiteral("Intook to catalog stock")
             + (t.receipt_doc_number.isEmpty() ? QString() : QStringLiteral(" \u00b7 Top-Up Receipt ") + t.receipt_doc_number); }}}};

} // namespace

// Opens wider than it must because the form puts two label and control pairs side by side, some
// with two controls in one cell; the minimum of 950 still applies on small screens.
constexpr RecordRegister<TradeIn> kTradeInRegister{
    .frame = {.minimum = {950, 640},
              .open = {1300, 680}, .opening = RegisterFrame::Opening::Resize, .margins = {.top = 22},
              .headerText = "Customer Trade-In & Part-Exchange \u2014 Intake Pre-Owned Asset to Stock & Collect Net Upgrade Top-Up",
              .form = {.panel = RegisterForm::Panel::CardGrid, .fields = kTradeInFields, .gridHorizontal = 8, .cellSpacing = 8,
                       .columnStretch = kTradeInStretch, .keepWhole = true},
              .rowHeight = 46, .family = &FamilyRegistry::customerTradeIns},
    .columns = kTradeInColumns, .form = kTradeInBindings, .actions = kTradeInActions,
    .shared = &VaultCore::sharedCustomerTradeIns, .opens = RecordSteps::storeOpen};

} // namespace zuvenika
