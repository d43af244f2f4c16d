/*
 * Describes the bureau counter as constant tables: form fields, bindings to a deal's members, list
 * columns and one write action, gathered into a single register. The bindings say which field
 * supplies which member, and the action hands the resulting deal to the vault core. The list cells
 * and the done message are worked out from the deal itself, with fxBureauSpread giving the profit
 * in both places. Nothing here holds state, so the tables depend on one another through the order
 * of the fields and the address of the button.
 */
#include "pages/analytics/desks/FxBureauDeskDialog.h"

#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/registers/RegisterDialog.h"

// clang-format off
namespace zuvenika {

namespace {

using Deal = FxBureauCounterDeal;

// The form's last field and the record action both point at this object, so its address is what
// ties the button to the store call.
constexpr RegisterAction kBureauExecute{.text = "  Execute FX Deal"};
// Each pair is the text shown and the key behind it. The side column compares deal_side with
// "buy_foreign", so a changed key must be changed there too.
constexpr RegisterChoice kBureauSides[] = {{"Sell Foreign -> Client", "sell_foreign"}, {"Buy Foreign <- Client", "buy_foreign"}};
constexpr RegisterChoice kBureauCurrencies[] = {{"USD"}, {"EUR"}, {"GBP"}, {"UGX"}, {"TZS"}};

// The values are positions in kBureauFields, Client 0 to Execute 7. A field added, removed or
// moved there needs the same change here, or the bindings name the wrong field.
enum class BureauField : int { Client, Identity, Side, Currency, Amount, Counter, Mid, Execute };
// The rates start at 0.0001, so neither can be entered as zero. With the starting figures, 500 at
// a desk rate of 131.5 settles at 65,750.00 and, against a mid of 129, differs by 2.5 a unit, or
// 1,250.00.
constexpr RegisterField kBureauFields[] = {
    {.kind = FieldKind::Text, .text = "Walk-in Client Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .text = "Passport / KYC ID", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Choice, .label = "Side:", .choices = kBureauSides, .width = RegisterField::Width::Minimum},
    {.kind = FieldKind::Choice, .label = "Currency:", .choices = kBureauCurrencies, .width = RegisterField::Width::Minimum},
    {.kind = FieldKind::Number, .text = "Amount", .minimum = 1, .maximum = 99999999, .start = 500},
    {.kind = FieldKind::Number, .text = "Desk Rate: ", .minimum = 0.0001, .maximum = 999999, .start = 131.5},
    {.kind = FieldKind::Number, .text = "Mid Rate: ", .minimum = 0.0001, .maximum = 999999, .start = 129},
    {.kind = FieldKind::Action, .action = &kBureauExecute}};
// Currency is read as the text shown, since its choices carry no separate key. The base currency
// has no field of its own and comes from the register's currency source.
constexpr RecordBinding<Deal> kBureauBindings[] = {
    {BureauField::Client, &Deal::customer_name}, {BureauField::Identity, &Deal::customer_kyc_doc},
    {BureauField::Side, &Deal::deal_side}, {BureauField::Currency, &Deal::foreign_currency, RecordRead::Shown},
    {BureauField::Amount, &Deal::foreign_amount}, {BureauField::Counter, &Deal::counter_rate},
    {BureauField::Mid, &Deal::mid_reference_rate}, {RecordSource::Currency, &Deal::base_currency}};

// The row texts: client and document, side and currency ("SELL USD 500.00"), the rates ("131.50
// vs 129.00"), the settlement ("KES 65,750.00") and the spread ("+KES 1,250.00 (RCP-0001)").
constexpr RecordColumn<Deal> kBureauColumns[] = {
    {{"Deal #"}, {.member = &Deal::deal_number, .look = CellLook::Number}},
    {{"Client & KYC", ColumnFit::Stretch}, {.text = [](const Deal& d) {
        return d.customer_kyc_doc.isEmpty() ? d.customer_name : d.customer_name + QStringLiteral(" (") + d.customer_kyc_doc + u')'; }}},
    {{"Side & Currency"}, {.text = [](const Deal& d) {
        // Only "buy_foreign" reads as BUY; every other value, an empty one included, reads as
        // SELL.
        return QStringLiteral("%1 %2 %3").arg(d.deal_side == QLatin1String("buy_foreign") ? QStringLiteral("BUY") : QStringLiteral("SELL"),
                                              d.foreign_currency, moneyText(d.foreign_amount)); }}},
    {{"Counter vs Mid Rate"}, {.text = [](const Deal& d) {
        return QStringLiteral("%1 vs %2").arg(QString::number(d.counter_rate, 'f', 2), QString::number(d.mid_reference_rate, 'f', 2)); }}},
    {{"Local Settlement"}, {.text = [](const Deal& d) { return d.base_currency + u' ' + moneyText(d.foreign_amount * d.counter_rate); }}},
    {{"Realized Spread Profit"}, {.text = [](const Deal& d) {
        // The receipt number is put in brackets only when the deal has one, so a deal without it
        // shows no empty pair.
        const QString receipt = d.spread_receipt_number.isEmpty() ? QString() : QStringLiteral(" (") + d.spread_receipt_number + u')';
        return QStringLiteral("+%1 %2%3").arg(d.base_currency, moneyText(fxBureauSpread(d)), receipt); },
                                  .look = CellLook::Status, .colour = "#059669"}}};

constexpr RecordAction<Deal> kBureauActions[] = {
    {.button = &kBureauExecute, .store = [](RegisterDialog& d, Deal& deal, QString* error) {
         // The store call needs somewhere to put the receipt document, but the local ends with the
         // call. The messages afterwards are built from the deal alone.
         FinancialDocument receipt;
         return d.face<VaultCore>().executeFxBureauCounterDeal(d.tenant(), deal, &receipt, error); },
     .refusedTitle = "FX Deal Blocked",
     .doneTitle = {"FX Deal Settled \u2014 %1", &Deal::deal_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Deal& deal) {
         return QStringLiteral("Spread Margin: ") + deal.base_currency + u' ' + moneyText(fxBureauSpread(deal)); }},
     .pageChanges = true}};

} // namespace

// The included header declares this name extern, which gives the constant external linkage; a
// constexpr at namespace scope would otherwise be visible in this file only.
constexpr RecordRegister<Deal> kFxBureauDesk{
    .frame = {.title = "Multi-Currency Petty FX Bureau & Money-Changer Spread Desk (FX-BUR)", .minimum = {980, 640},
              .open = {1180, 680}, // wider where the screen allows, so the identity hint shows whole
              .opening = RegisterFrame::Opening::Resize, .margins = {.top = 22},
              .headerText = "Petty FX Counter Buy/Sell Deals (USD / EUR / GBP / UGX / TZS) & Realized Spread Margin",
              .form = {.panel = RegisterForm::Panel::CardRow, .fields = kBureauFields, .left = 14, .right = 14, .spacing = 8},
              .formFirst = true, .rowHeight = 42, .writeKey = "analytics.fx", .family = &FamilyRegistry::fxBureauCounterDeals,
              // A list that cannot be read is said so; a deal then shows the store's refusal.
              .unreadable = RegisterFrame::Unreadable::Warn},
    .columns = kBureauColumns, .form = kBureauBindings, .actions = kBureauActions,
    .records = &VaultCore::getFxBureauCounterDeals};

} // namespace zuvenika
