#include "pages/pos/industry/agro/PaygoSolarTokenDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/agro/AgroVault.h"

#include <algorithm>

namespace zuvenika {

namespace paygo_desk {

using Account = PaygoAssetTokenAccount;
enum Field { Customer, Serial, Contract, Down, Room, Mode, Enrol };
enum Column { Number, CustomerDevice, PaidContract, Unlocked, Token, TopUp };

double balance(const Account& a)
{
    return std::max(a.total_contract_price - std::max(a.amount_paid_to_date, 0.0), 0.0);
}

bool owing(const Account& a)
{
    return balance(a) > 0.01;
}

// Every kit unlocks a day per 100 paid; the form has no field for it.
bool enrol(RegisterDialog& d, Account& a, QString* error)
{
    a.daily_rate_for_unlock = 100;
    return d.face<AgroVault>().enrollPaygoAssetAccount(d.tenant(), a, industry::chosenMethod(d, industry::kMPesa), nullptr, error);
}

// The example serial is the only hint of the form a serial takes: shown whole.
bool serialHintWhole(RegisterDialog& d)
{
    RegisterFormFields::keepPlaceholderWhole(d.fields().edit(Serial));
    return true;
}

// The toast names the token just minted, so the row's copy takes it; the installment is paid the
// way asked after it.
bool topUp(RegisterDialog& d, Account& a, std::span<const RecordSteps::Answer> given, QString* posted, QString* error)
{
    QString token;
    FinancialDocument receipt;
    const bool stored = d.face<AgroVault>().topUpPaygoInstallmentAndMintToken(d.tenant(), a.id, given[0].number,
                                                                    given[1].text, &token, &receipt, error);
    if (stored)
        a.last_generated_unlock_token = token;
    *posted = receipt.doc_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kEnrol{.text = "  Enroll PAYGO Kit"};
constexpr RegisterAction kMint{.text = "Pay && Mint Token"};
constexpr RegisterField kInputs[] = {
    {.text = "Customer Name", .stretch = 2, .clearedAfterWrite = true},
    {.text = "Solar / Pump Serial (e.g. SOL-200W-4419)", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Contract: ", .minimum = 1000, .maximum = 9999999, .start = 36000, .decimals = 0},
    {.kind = FieldKind::Number, .text = "Down Payment: ", .maximum = 9999999, .start = 6000, .decimals = 0},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kEnrol}};
constexpr RecordBinding<Account> kBindings[] = {
    {Customer, &Account::customer_name}, {Serial, &Account::device_serial_number},
    {Contract, &Account::total_contract_price}, {Down, &Account::amount_paid_to_date},
    {RecordSource::Currency, &Account::currency}};
constexpr RecordColumn<Account> kColumns[] = {
    {{"Account #"}, {.member = &Account::account_number, .look = CellLook::Number}},
    {{"Customer & Device", ColumnFit::Stretch}, {.text = [](const Account& a) {
         return QStringLiteral("%1 (%2)").arg(a.customer_name, a.device_serial_number); }}},
    {{"Paid / Contract"}, {.text = [](const Account& a) {
         return QStringLiteral("%1 / %2").arg(industry::money(a.amount_paid_to_date, a.currency),
                                               moneyText(a.total_contract_price, {.decimals = 0})); }}},
    {{"Unlocked Until"}, {.text = [](const Account& a) {
         return owing(a) ? a.unlocked_until_date : QStringLiteral("OWNED FOREVER \u2713"); }}},
    {{"Latest Token"}, {.member = &Account::last_generated_unlock_token}},
    {{"Top-Up"}, {}}};
// Nothing above what is still owed, which the store refuses; below 50 owed, the prompt takes what is
// owed and no other amount.
constexpr RecordPrompt<Account> kInstallment[] = {
    {.kind = RecordPrompt<Account>::Kind::Decimal, .title = {"PAYGO Installment \u2014 %1", &Account::account_number},
     .label = "Installment received (KES 100/day unlock):", .minimum = 50, .decimals = 0, .start = 1000,
     .maximumOf = &balance},
    industry::payPrompt<Account>({"PAYGO Installment \u2014 %1", &Account::account_number}, nullptr, nullptr)};
constexpr RecordAction<Account> kActions[] = {
    {.button = &kEnrol, .store = &enrol, .refusedTitle = "PAYGO Blocked",
     .doneTitle = {"PAYGO Enrolled \u2014 %1", &Account::account_number},
     .doneDetail = {"%1", &Account::last_generated_unlock_token}},
    {.button = &kMint, .column = TopUp, .offered = &owing, .doneText = "\u2713 Paid Off", .keepRows = true,
     .fallback = "The change could not be stored.",
     .doneTitle = {"Unlock Token Minted \u2014 %1", &Account::last_generated_unlock_token},
     .doneDetail = {.format = "Receipt %1", .posted = true}, .prompts = kInstallment, .answered = &topUp}};
// clang-format on

} // namespace paygo_desk

constinit const RecordRegister<PaygoAssetTokenAccount> kPaygoSolarTokenDesk{
    .frame = industry::cardFrame(
        {.minimum = {1020, 640},
         .headerText = "PAYGO Solar & Irrigation Device Financing, Unlock Extension Tokens & Ownership Payoff",
         .form = {.panel = RegisterForm::Panel::CardRow, .fields = paygo_desk::kInputs, .left = 14, .right = 14,
                  .spacing = 8},
         .rowHeight = 44,
         .family = &FamilyRegistry::paygoAssetAccounts}),
    .columns = paygo_desk::kColumns,
    .form = paygo_desk::kBindings,
    .actions = paygo_desk::kActions,
    .records = &AgroVault::getPaygoAssetAccounts,
    .prepare = &paygo_desk::serialHintWhole};

ZUVENIKA_DESK_RUN(kPaygoSolarTokenDesk);

} // namespace zuvenika
