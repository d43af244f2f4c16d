/*
 * Describes the wallet register as constant tables (form fields, bindings, columns, selector
 * entries, actions) that kCustomerWalletsRegister gathers for the shared register dialog. A
 * deposit goes from the form through the bindings into a Wallet entry, past the prepare check and
 * into the vault, and the receipt number comes back in that same entry for the closing message.
 * Fields, bindings and selector meet through the WalletField numbers, while a button and its
 * action meet through the address of one RegisterAction object.
 */
#include "pages/customers/registers/CustomerWalletsDialog.h"

#include "core/MoneyText.h"
#include "pages/customers/registers/AcademyFeesHeader.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/registers/RegisterDialog.h"

// clang-format off
namespace zuvenika {

namespace {

using Wallet = CustomerWalletLedgerEntry;

// The enumerators follow the order of kWalletFields, from Customer at 0 to Deposit at 4, and the
// bindings and selector entries name a field by them. A field added in the middle of that array
// needs its enumerator at the same place.
enum class WalletField : int { Customer, Amount, Method, Reference, Deposit };
constexpr RegisterChoice kWalletMethods[] = {{"M-Pesa"}, {"Cash"}, {"Bank Transfer"}, {"Card"}};
constexpr RegisterAction kWalletDeposit{.text = "  Record Wallet Deposit", .glyph = 0xF067, .glyphSize = 13};
// The least amount is 1, so a deposit of zero cannot be entered. Of the inputs, the reference
// alone is marked to be cleared after a write.
constexpr RegisterField kWalletFields[] = {
    {.kind = FieldKind::Records, .label = "Customer:", .name = "WalletCustomer", .stretch = 1, .minimumContents = 30},
    {.kind = FieldKind::Money, .text = "Deposit ", .name = "WalletAmount", .minimum = 1, .maximum = 100000000,
     .start = 5000, .groupDigits = true},
    {.kind = FieldKind::Choice, .label = "Paid by:", .name = "WalletMethod", .choices = kWalletMethods},
    {.kind = FieldKind::Text, .text = "Project / site / deposit reference (optional)...", .name = "WalletReference",
     .row = 1, .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Action, .row = 1, .action = &kWalletDeposit}};
constexpr RecordBinding<Wallet> kWalletBindings[] = {
    {WalletField::Customer, &Wallet::customer_id}, {WalletField::Amount, &Wallet::amount},
    {WalletField::Method, &Wallet::payment_method}, {WalletField::Reference, &Wallet::notes}};

// One test decides the word, the colour and the sign of a row, so the three cannot disagree. An
// entry type other than "topup" counts as money going out.
bool walletIn(const Wallet& e)
{
    return e.entry_type == QLatin1String("topup");
}

constexpr RecordColumn<Wallet> kWalletColumns[] = {
    {{"Ref #"}, {.member = &Wallet::ref_number, .look = CellLook::Number}},
    {{"Customer"}, {.member = &Wallet::customer_name}},
    {{"Entry Type"}, {.text = [](const auto& e) { return walletIn(e) ? QStringLiteral("DEPOSIT (+)") : QStringLiteral("POS DRAWDOWN (-)"); },
                      .look = CellLook::Status, .colourOf = [](const auto& e) { return walletIn(e) ? "#059669" : "#D97706"; }}},
    {{"Amount"}, {.text = [](const auto& e) {
        // The sign comes from the entry type, not from the amount. All three values go in with one
        // arg call, so a percent sign inside one of them is not taken for a place marker.
        return QStringLiteral("%1 %2 %3").arg(walletIn(e) ? QStringLiteral("+") : QStringLiteral("-"), e.currency, moneyText(e.amount)); }}},
    {{"Running Wallet Balance"}, {.money = &Wallet::balance_after}},
    {{"Receipt / Notes", ColumnFit::Stretch}, {.text = [](const auto& e) {
        // With number R-1 and notes "Site A" the cell reads "R-1 · Site A (day)", without notes
        // "R-1 (day)"; the day is the first ten characters of the stored time.
        return e.doc_number + (e.notes.isEmpty() ? QString() : QStringLiteral(" \u00B7 ") + e.notes) + QStringLiteral(" (")
            + e.created_at.left(10) + u')'; }}}};

// The selector, one entry a customer with its wallet balance, filled anew after a deposit (the
// customer chosen stays chosen); without a saved customer the register does not open.
constexpr RecordEntries kWalletEntries[] = {
    {.field = WalletField::Customer, .source = EntrySource::Customers, .shown = EntryShown::Wallet,
     .emptyTitle = "No Saved Customers Yet",
     .emptyDetail = "Add a customer first before recording an upfront prepayment deposit or store credit.", .refills = true}};

constexpr RecordAction<Wallet> kWalletActions[] = {
    {.button = &kAcademyFeesHeader[0], .own = openAcademyFeesOnTop<Wallet>},
    {.button = &kWalletDeposit, .prepare = [](RegisterDialog&, Wallet& e) { return !e.customer_id.isEmpty(); },
     .store = [](RegisterDialog& d, Wallet& e, QString*) {
         // The vault hands the receipt back through the last argument. Its number is copied into
         // the entry because the closing title reads Wallet::doc_number, and the receipt itself
         // ends with this lambda.
         FinancialDocument receipt;
         if (!d.face<VaultCore>().topUpCustomerWallet(d.tenant(), e.customer_id, e.amount, e.payment_method, e.notes, &receipt))
             return false;
         e.doc_number = receipt.doc_number;
         return true; },
     .doneTitle = {"Wallet Topped Up \u2014 %1", &Wallet::doc_number},
     .doneDetail = {.make = [](const RegisterDialog& d, const Wallet& e) {
         // The balance is asked from the vault again for the message, not added up from the form.
         return QStringLiteral("New Wallet Balance: %1 %2").arg(d.currency(), moneyText(d.face<VaultCore>().getCustomerWalletBalance(d.tenant(), e.customer_id))); }},
     .pageChanges = true}};

} // namespace

// The extern declaration in the header gives this constant external linkage; without that include
// a constexpr object would be local to this file. The list is a lambda because the ledger call
// takes a customer argument besides the tenant.
constexpr RecordRegister<Wallet> kCustomerWalletsRegister{
    .frame = {.title = "Customer Prepayment Wallets, Hardware Project Deposits & Store Credit (WAL-XXXX)",
              .minimum = {900, 580},
              .open = {1340, 700}, // as wide as the screen allows, so the receipt notes keep to a line
              .opening = RegisterFrame::Opening::Screen, .spacing = 14, .header = RegisterFrame::Header::Badge,
              .headerText = "Customer Prepayment Wallets & Store Credit",
              .captionText = "Accept upfront project deposits (e.g. hardware/timber material drawdowns, school canteen "
                             "accounts or store credit) and let customers spend down at POS via the 1-click Wallet tender.",
              .badgeGlyph = 0xF555, .accent = "#0D9488", .headerActions = kAcademyFeesHeader,
              .form = {.panel = RegisterForm::Panel::SubtlePanel, .fields = kWalletFields, .rowSpacing = 8, .spacing = 8,
                       .keepWhole = true},
              .rowHeight = 44, .writeKey = "customers.directory", .family = &FamilyRegistry::customerWalletLedger,
              .alsoFamily = &FamilyRegistry::customerWallets},
    .columns = kWalletColumns, .form = kWalletBindings, .actions = kWalletActions, .entries = kWalletEntries,
    .list = [](RegisterDialog& d) -> RecordList<Wallet> { return d.face<VaultCore>().getCustomerWalletLedger(d.tenant(), QString()); }};

} // namespace zuvenika
