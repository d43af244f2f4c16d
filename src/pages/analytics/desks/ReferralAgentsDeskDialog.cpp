/*
 * Describes the referral commission desk as constant tables and a few small calculations on a
 * payout. One action logs a new commission from the form; the other, offered on each unpaid row,
 * asks for the payment method and has the vault settle the payout as an expense bill. The gross
 * and net helpers feed the list, the payment question and the done messages, so these agree on
 * what is owed. The status text decides whether a row reads as paid, which colour it takes and
 * whether it can still be paid.
 */
#include "pages/analytics/desks/ReferralAgentsDeskDialog.h"

#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/ExpenseBill.h"
#include "ui/registers/RegisterDialog.h"

#include <algorithm>

// clang-format off
namespace zuvenika {

namespace {

using Payout = ExternalReferralPayout;

constexpr RegisterAction kReferralLog{.text = "  Log Referral Commission (AGT)", .glyph = 0xF067};
// Qt takes a single ampersand in button text as a shortcut mark, so it is doubled to show one.
constexpr RegisterAction kReferralPay{.text = " Pay Net && Post Expense"};

// The values are positions in kReferralFields. Gap stands for the stretch entry, which holds no
// value but still takes a place, and so keeps Log at 7.
enum class ReferralField : int { Agent, Specialty, Client, Sale, Commission, Tax, Gap, Log };
// The four entries at row 2, column 1 share one grid cell, which the first of them spans over
// three columns: commission, tax, an elastic gap, then the button.
constexpr RegisterField kReferralFields[] = {
    {.kind = FieldKind::Text, .text = "External Agent / Referrer Name", .label = "Agent:", .column = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .value = "Architect / Project Broker", .label = "Specialty:", .column = 3},
    {.kind = FieldKind::Text, .text = "Referred Client / Invoice #", .label = "Invoice / Client:", .row = 1, .column = 1,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Money, .label = "Sale Value:", .row = 1, .column = 3, .minimum = 1, .maximum = 999999999, .start = 150000},
    {.kind = FieldKind::Number, .label = "Rates:", .row = 2, .column = 1, .columnSpan = 3, .minimum = 0.1, .maximum = 50,
     .start = 5, .decimals = 1, .suffix = " % comm"},
    {.kind = FieldKind::Number, .row = 2, .column = 1, .maximum = 30, .start = 5, .decimals = 1, .suffix = " % WHT", .caption = "Withholding Tax"},
    {.kind = FieldKind::Stretch, .row = 2, .column = 1, .stretch = 1},
    {.kind = FieldKind::Action, .row = 2, .column = 1, .action = &kReferralLog}};
constexpr int kReferralStretch[] = {1, 1, 3, 1};
// Gap and Log are left out because they carry no value. The payout's currency comes from the
// register, not from a field.
constexpr RecordBinding<Payout> kReferralBindings[] = {
    {ReferralField::Agent, &Payout::agent_name}, {ReferralField::Specialty, &Payout::category_or_specialty},
    {ReferralField::Client, &Payout::client_or_invoice_ref}, {ReferralField::Sale, &Payout::referred_sale_amount},
    {ReferralField::Commission, &Payout::commission_percent}, {ReferralField::Tax, &Payout::withholding_tax_percent},
    {RecordSource::Currency, &Payout::currency}};
// Required fields are given as plain positions, so this too relies on the enum matching the field
// table. Only the agent's name must be filled in.
constexpr int kReferralRequired[] = {int(ReferralField::Agent)};

QString referralFigure(double value, int decimals)
{
    return moneyText(value, {.decimals = decimals});
}

// Any status other than exactly "paid" counts as unpaid, an empty one included. The row's colour,
// its text and the offer to pay all rest on this one test.
bool paid(const Payout& p)
{
    return p.status == QLatin1String("paid");
}

// The gross commission, the tax withheld from it, and what is paid out (never below 0).
double grossCommission(const Payout& p)
{
    // The rate is a percentage, not a fraction: a sale of 150,000 at 5 gives 7,500.
    return p.referred_sale_amount * p.commission_percent / 100;
}

double netPayout(const Payout& p)
{
    const double gross = grossCommission(p);
    // The tax is a share of the commission, not of the sale. With 7,500 gross and 5 % withheld,
    // 375 comes off and 7,125 is left; a tax above 100 % in a record gives 0 and not a negative
    // payout.
    return std::max(0.0, gross - gross * p.withholding_tax_percent / 100);
}

constexpr RecordColumn<Payout> kReferralColumns[] = {
    {{"Ref #"}, {.member = &Payout::referral_number, .look = CellLook::Number}},
    {{"External Agent & Client", ColumnFit::Stretch}, {.text = [](const Payout& p) {
        // The second line appears only when a client or invoice was entered.
        return p.agent_name + QStringLiteral(" (") + p.category_or_specialty + u')'
            + (p.client_or_invoice_ref.isEmpty() ? QString() : QStringLiteral("\nRef: ") + p.client_or_invoice_ref); }}},
    {{"Referred Sale"}, {.text = [](const Payout& p) { return p.currency + u' ' + referralFigure(p.referred_sale_amount, 2); }}},
    {{"Gross Comm & WHT"}, {.text = [](const Payout& p) {
        // Both figures in this cell are rounded to whole units, while the net payout beside it
        // keeps two decimals, so with fractions the three may not add up to the last digit on
        // screen.
        const double withheld = p.referred_sale_amount * (p.commission_percent / 100) * (p.withholding_tax_percent / 100);
        return QStringLiteral("Gross %1\nWHT -%2").arg(referralFigure(grossCommission(p), 0), referralFigure(withheld, 0)); }}},
    {{"Net Payout Due"}, {.text = [](const Payout& p) {
        // A paid row names the expense it was posted under, so the payout can be traced to its
        // bill from the list.
        return p.currency + u' ' + referralFigure(netPayout(p), 2)
            + (paid(p) ? QStringLiteral("\nPAID \u00b7 ") + p.expense_ref_number : QStringLiteral("\nUNPAID")); },
                          .look = CellLook::Status, .colourOf = [](const Payout& p) { return paid(p) ? "#059669" : "#D97706"; }}},
    {{"Actions", ColumnFit::Painted}}};

// The payout goes the way asked at the click, opening on the record's own.
constexpr RecordPrompt<Payout> kReferralPaidBy[] = {
    {.kind = RecordPrompt<Payout>::Kind::Choice, .title = {"Pay Agent \u2014 %1", &Payout::referral_number},
     .startText = &Payout::payment_method,
     .labelOf = [](const RegisterDialog& d, const Payout& p) {
         return QStringLiteral("Net payout %1 %2 to %3, paid by:").arg(d.currency(), referralFigure(netPayout(p), 2),
                                                                        p.agent_name); },
     .choices = kRegisterPaymentMethods}};

// Logging works from the form and stops with a message if the agent is missing. Paying works on a
// row: its column 5 is the painted "Actions" column, counted from 0, so a column inserted before
// that one means changing the number. Once paid, the row shows "Settled" in place of the button.
constexpr RecordAction<Payout> kReferralActions[] = {
    {.button = &kReferralLog, .required = kReferralRequired, .missing = "Enter the external broker or referrer name.",
     .missingTitle = "Missing Agent Name", .save = &VaultCore::logExternalReferralCommission,
     .doneTitle = {"Referral Logged \u2014 %1", &Payout::referral_number},
     .doneDetail = {.make = [](const RegisterDialog& d, const Payout& p) {
         return QStringLiteral("Net Payout: ") + d.currency() + u' ' + referralFigure(netPayout(p), 2); }}},
    {.button = &kReferralPay, .column = 5, .offered = [](const Payout& p) { return !paid(p); }, .doneText = "Settled",
     .doneTitle = {"Agent Paid \u2014 %1", &Payout::referral_number},
     .doneDetail = {.make = [](const RegisterDialog& d, const Payout& p) {
         return QStringLiteral("Posted Expense ") + p.expense_ref_number + QStringLiteral(" (") + d.currency() + u' '
             + referralFigure(netPayout(p), 2) + u')'; }},
     .prompts = kReferralPaidBy,
     .answered = [](RegisterDialog& d, Payout& p, std::span<const RecordSteps::Answer> given, QString*, QString*) {
         // given[0] is the answer to the single prompt in kReferralPaidBy, so a prompt placed
         // ahead of it would shift the index.
         ExpenseBill bill;
         const bool settled = d.face<VaultCore>().settleExternalReferralPayout(d.tenant(), p.id, given[0].text, &bill);
         // The store is given only the payout's id and cannot change p itself. The reference is
         // copied over by hand because the done message reads it from p; without this the message
         // would print whatever the row held before.
         p.expense_ref_number = bill.ref_number;
         return settled; }}};

} // namespace

// Several cells write two lines, which the row height has to leave room for. As the header
// declares the name extern, other files can refer to this constant.
constexpr RecordRegister<Payout> kReferralAgentsDesk{
    .frame = {.title = "Commissioned External Agents, Referral Brokers & WHT Payouts (AGT)", .minimum = {940, 640},
              .open = {1180, 680}, // wider where the screen allows, so agents and clients keep to their lines
              .opening = RegisterFrame::Opening::Resize, .margins = {.top = 22},
              .headerText = "External Referral Brokers, Architects, Tour Guides & Clinicians \u2014 Commission & WHT Ledger",
              .form = {.panel = RegisterForm::Panel::CardGrid, .fields = kReferralFields, .spacing = 8,
                       .columnStretch = kReferralStretch, .keepWhole = true},
              .formFirst = true, .rowHeight = 46, .writeKey = "analytics.fx", .family = &FamilyRegistry::externalReferralPayouts,
              // A list that cannot be read is said so; the store still refuses to write over it.
              .unreadable = RegisterFrame::Unreadable::Warn},
    .columns = kReferralColumns, .form = kReferralBindings, .actions = kReferralActions,
    .records = &VaultCore::getExternalReferralPayouts};

} // namespace zuvenika
