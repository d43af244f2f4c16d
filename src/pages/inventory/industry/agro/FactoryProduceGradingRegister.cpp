/*
 * Grades growers' produce, pays an advance at once and settles a bonus later from the row. On
 * grading, the form is bound into a ticket, seasonBonus adds the bonus rate and paidOut posts the
 * advance through AgroVault. While the bonus is owed, the row offers a button that asks for the
 * payment method, starting from the one used for the advance. settleBonus then settles by ticket
 * id and reports the voucher.
 */
#include "pages/inventory/industry/agro/FactoryProduceGradingRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/ledger/ExpenseBill.h"

#include <algorithm>

namespace zuvenika {

namespace {

using industry::fixed;
using industry::money;

// A named array is needed because the text is a template argument of hintInTip, and C++ does not
// accept a string literal there.
constexpr char kGrowerTip[] = "Smallholder Grower / Outgrower Name";

} // namespace

namespace produce_grading {

using Ticket = FactoryProduceGradingTicket;
// These are the first five inputs in order. The payment inputs and the button follow them in
// kInputs and have no value here.
enum Field { Grower, Crop, Gross, Moisture, Advance };
// Settlement must remain the index of "Bonus Settlement" in kColumns, since the Pay Bonus button
// is placed by it.
enum Column { Number, GrowerColumn, Net, AdvanceColumn, Bonus, Settlement };

// Every ticket of this desk accrues the factory's season bonus of 18 per net kg.
bool seasonBonus(RegisterDialog&, Ticket& t)
{
    // Set before the post, so the rate is stored with the ticket. The form has no input for it and
    // cannot override it.
    t.accrued_bonus_pool_per_net_kg = 18;
    return true;
}

// Steers the Pay Bonus button and the settlement text together: a ticket shows the button until it
// is settled, then the voucher.
bool bonusOwed(const Ticket& t)
{
    return t.status != QLatin1String(kFactoryProduceGradingTicketBonusSettled);
}

// The bonus is paid the way asked at the click, which opens on the way the advance was paid.
bool settleBonus(RegisterDialog& d, Ticket& t, std::span<const RecordSteps::Answer> given, QString* posted,
                 QString* error)
{
    // The bill only carries the voucher out of the vault call. Its reference is copied into posted
    // before the result is returned, also when the settlement failed, so the returned bool alone
    // tells success.
    ExpenseBill bill;
    const bool stored = d.face<AgroVault>().settleFactoryGrowerBonus(d.tenant(), t.id, given[0].text, &bill, error);
    *posted = bill.ref_number;
    return stored;
}

QString advanceMethod(const RegisterDialog& d, const Ticket& t)
{
    // The ticket keeps only the advance's voucher reference, so the method has to be looked up in
    // the tenant's bills. The first match ends the search, which otherwise runs through the whole
    // list.
    for (const ExpenseBill& bill : d.face<VaultCore>().getExpensesAndBills(d.tenant(), QString()))
        if (bill.ref_number == t.advance_voucher_ref)
            return bill.payment_method;
    // With no matching bill the prompt gets an empty method, not an error.
    return QString();
}

// clang-format off
constexpr RecordPrompt<Ticket> kPaidBy[] = {industry::payPrompt<Ticket>(
    {"Pay Bonus \u2014 %1", &Ticket::ticket_number},
    [](const RegisterDialog&, const Ticket& t) { return t.grower_name + QStringLiteral(", bonus paid by:"); },
    &advanceMethod)};
constexpr RegisterAction kGrade = industry::primaryAction("  Grade && Pay Advance");
constexpr RegisterAction kPayBonus{.text = "Pay Bonus", .look = RegisterAction::Look::TableAction};
constexpr RegisterChoice kCrops[] = {{"Grade A Green Tea Leaf"}, {"AA Parchment Coffee"}, {"Grade 1 Macadamia Nut-in-Shell"}};
// Moisture may be 0, while the gross weight and the advance start at 1. The advance is a rate per
// net kg and not the sum paid out.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Outgrower name", .stretch = 1,
     .width = RegisterField::Width::Expanding, .clearedAfterWrite = true},
    {.kind = FieldKind::Choice, .choices = kCrops, .caption = "Crop"},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 500000, .start = 200, .suffix = " kg gross", .caption = "Gross Weight"},
    {.kind = FieldKind::Number, .minimum = 0, .maximum = 70, .start = 8, .suffix = "% moisture", .caption = "Moisture"},
    {.kind = FieldKind::Number, .text = "Advance/kg: ", .minimum = 1, .maximum = 10000, .start = 24},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kGrade}};
constexpr RecordBinding<Ticket> kBindings[] = {
    {Grower, &Ticket::grower_name}, {Crop, &Ticket::crop_grade, RecordRead::Shown},
    {Gross, &Ticket::gross_delivered_kg}, {Moisture, &Ticket::moisture_tare_pct},
    {Advance, &Ticket::initial_advance_per_net_kg}, {RecordSource::Currency, &Ticket::currency}};
constexpr RecordColumn<Ticket> kColumns[] = {
    {{"Ticket #"}, {.member = &Ticket::ticket_number}},
    {{"Grower & Grade", ColumnFit::Stretch}, {.member = &Ticket::grower_name, .joined = &Ticket::crop_grade}},
    {{"Net Graded kg"}, {.text = [](const Ticket& t) { return fixed(factoryNetKg(t), 1) + QStringLiteral(" kg"); }}},
    {{"Advance Paid"}, {.text = [](const Ticket& t) {
         // A negative rate counts as 0. With 184 net kg at 24 the cell shows 4,416; the gross
         // weight plays no part in it.
         return money(std::max(t.initial_advance_per_net_kg, 0.0) * factoryNetKg(t), t.currency); }}},
    {{"Accrued Bonus"}, {.text = [](const Ticket& t) { return money(factoryBonus(t), t.currency); }}},
    {{"Bonus Settlement", ColumnFit::Painted}, {.text = [](const Ticket& t) {
         return bonusOwed(t) ? QString() : QStringLiteral("\u2713 ") + t.bonus_voucher_ref; }}}};
// Grading needs prepare before post, because the posted ticket must already hold its bonus rate.
// Pay Bonus works on a stored row and does everything in settleBonus, after the prompt.
constexpr RecordAction<Ticket> kActions[] = {
    {.button = &kGrade, .prepare = &seasonBonus,
     .post = &inventory_register::paidOut<Ticket, &AgroVault::gradeProducePayAdvanceAndAccrueBonus>, .refusedTitle = "Grading Blocked",
     .doneTitle = {"Produce Graded \u2014 %1", &Ticket::ticket_number},
     .doneDetail = {.format = "Advance %1", .posted = true}, .pageChanges = true},
    // The bonus changes no stock: the page behind is left as it is.
    {.button = &kPayBonus, .column = Settlement, .offered = &bonusOwed, .keepRows = true,
     .refusedTitle = "Bonus Blocked", .fallback = "Nothing was changed.", .doneTitle = {"Grower Bonus Paid"},
     .doneDetail = {.format = "Voucher %1", .posted = true},
     .prompts = kPaidBy, .answered = &settleBonus}};

// The tickets come from a free function that needs the vault and the tenant, so a lambda without
// captures wraps it, where a vault method could be named directly.
constinit const industry::DialogSpec<Ticket> kSpec{.reg = {
    .frame = industry::compactFrame({.open = {980, 600}, .form = {.fields = kInputs, .spacing = 8}, .family = &FamilyRegistry::factoryGradingTickets}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .list = [](RegisterDialog& d) { return RecordList<Ticket>(sharedFactoryProduceGradingTickets(d.face<VaultCore>(), d.tenant())); }, .prepare = &inventory_register::hintInTip<Grower, kGrowerTip>}, .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace produce_grading

const industry::DialogSpec<FactoryProduceGradingTicket>& kFactoryProduceGradingRegister = produce_grading::kSpec;

ZUVENIKA_REGISTER_RUN(kFactoryProduceGradingRegister);

} // namespace zuvenika
