/*
 * Runs a register of pledge tickets: an advance is paid out against collateral, and a ticket still
 * in custody can then be redeemed or forfeited. Disbursing goes from the form through the
 * bindings, then appraise, then disburse; redeem and forfeit start from a row's buttons and send
 * the ticket's id to one shared vault method with a different word. The ticket's status decides
 * whether those two buttons are offered and what the last column says.
 */
#include "pages/inventory/industry/warehouse/CollateralPledgeRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
#include "store/ledger/JournalEntry.h"
#include "ui/StatusWords.h"

#include <algorithm>

namespace zuvenika {

namespace pledge {

using Ticket = CollateralPledgeTicket;
// Positions in kInputs, in the same order. Mode has no binding to the ticket: the way of paying is
// read separately when the advance is disbursed.
enum Field { Pledgor, IdNumber, Collateral, Serial, Advance, Fee, Mode, Disburse };
// Positions in kColumns. Action places the Redeem and Forfeit buttons, so a column inserted before
// the last one needs its entry here too.
enum Column { Number, PledgorId, Pledged, Principal, Status, Action };

// The one condition under which Redeem and Forfeit are offered; once the status moves on, neither
// is.
bool inCustody(const Ticket& t)
{
    return t.status == QLatin1String(kCollateralPledgeTicketInVaultCustody);
}

// The appraisal the counter offers against: the advance with its margin.
bool appraise(RegisterDialog&, Ticket& t)
{
    // Derived from the advance because the form has no input for it: the starting advance of 25000
    // gives 36250. It has to be set before the ticket is stored.
    t.appraised_market_value = t.principal_disbursed * 1.45;
    return true;
}

// Stores the ticket with the payment method chosen on the form, cash being the fallback passed
// along. The journal lives only for this call; its entry number leaves through posted and ends up
// in the "Booked GL 1350 (%1)" message.
bool disburse(RegisterDialog& d, Ticket& t, QString* posted, QString* error)
{
    JournalEntry journal;
    const bool stored =
        d.face<WarehouseVault>().issueCollateralPledgeTicket(d.tenant(), t, industry::chosenMethod(d, industry::kCash), &journal, error);
    *posted = journal.entry_number;
    return stored;
}

// The principal and the fee come back the way asked at the click.
bool redeem(RegisterDialog& d, Ticket& t, std::span<const RecordSteps::Answer> given, QString* posted, QString* error)
{
    FinancialDocument receipt;
    const bool stored = d.face<WarehouseVault>().redeemOrForfeitPledgeTicket(d.tenant(), t.id, QStringLiteral("redeem"),
                                                              given[0].text, &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// A forfeit moves no money (the collateral becomes stock), so no way of paying is given.
bool forfeit(RegisterDialog& d, Ticket& t, QString* error)
{
    return d.face<WarehouseVault>().redeemOrForfeitPledgeTicket(d.tenant(), t.id, QStringLiteral("forfeit"), QString(), nullptr,
                                                 error);
}

// clang-format off
constexpr RegisterAction kDisburse = industry::primaryAction("  Disburse Pledge");
constexpr RegisterAction kRedeem{.text = "Redeem"};
constexpr RegisterAction kForfeit{.text = "Forfeit to Stock", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
constexpr RegisterField kInputs[] = {
    {.text = "Pledgor Full Name", .stretch = 2, .minimumWidth = 160, .clearedAfterWrite = true},
    {.text = "National ID / Passport", .stretch = 1, .minimumWidth = 160, .clearedAfterWrite = true},
    {.text = "Collateral Item (e.g. ThinkPad T14 / 18K Gold Chain)", .stretch = 2, .minimumWidth = 220,
     .clearedAfterWrite = true},
    {.text = "Serial / IMEI / Hallmark", .stretch = 1, .minimumWidth = 170, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Advance: ", .minimum = 100, .maximum = 99999999, .start = 25000, .decimals = 0},
    {.kind = FieldKind::Number, .text = "Storage Fee: ", .maximum = 9999999, .start = 3500, .decimals = 0},
    // The advance is paid out the way chosen beside the action; the row takes a second line where
    // a laptop's window is too narrow for it.
    industry::payModeField(industry::kCash, industry::kPaidBy), {.kind = FieldKind::Action, .action = &kDisburse}};
// The appraised value is missing here on purpose of order: appraise fills it from the advance
// after these bindings have been read.
constexpr RecordBinding<Ticket> kBindings[] = {
    {Pledgor, &Ticket::pledgor_name}, {IdNumber, &Ticket::pledgor_id_number},
    {Collateral, &Ticket::collateral_description}, {Serial, &Ticket::serial_or_hallmark},
    {Advance, &Ticket::principal_disbursed}, {Fee, &Ticket::storage_fee_amount},
    {RecordSource::Currency, &Ticket::currency}};
constexpr RecordColumn<Ticket> kColumns[] = {
    {{"Ticket #"}, {.member = &Ticket::ticket_number, .look = CellLook::Number}},
    {{"Pledgor & ID"}, {.text = [](const Ticket& t) {
         // The brackets appear only when there is an ID, so a ticket without one shows the bare
         // name instead of an empty pair. The collateral column treats the serial the same way.
         return t.pledgor_id_number.isEmpty() ? t.pledgor_name
                                              : QStringLiteral("%1 (%2)").arg(t.pledgor_name, t.pledgor_id_number); }}},
    {{"Pledged Collateral", ColumnFit::Stretch}, {.text = [](const Ticket& t) {
         return t.serial_or_hallmark.isEmpty()
             ? t.collateral_description
             : QStringLiteral("%1 [%2]").arg(t.collateral_description, t.serial_or_hallmark); }}},
    {{"Principal + Custody Fee"}, {.text = [](const Ticket& t) {
         // The sum counts a negative fee as zero, while the fee itself is printed as stored. An
         // advance of 25000 with a fee of 3500 sums to 28500.
         return QStringLiteral("%1 %2 + %3 = %4").arg(t.currency, inventory_register::wholeAmount(t.principal_disbursed),
             inventory_register::wholeAmount(t.storage_fee_amount),
             inventory_register::wholeAmount(t.principal_disbursed + std::max(t.storage_fee_amount, 0.0))); }}},
    {{"Status"}, {.text = [](const Ticket& t) { return StatusWords::of(t.status); }}},
    {{"Vault Action", ColumnFit::Painted}, {.text = [](const Ticket& t) {
         // Empty while in custody, when the row has its buttons instead. Every status other than
         // custody and redeemed reads as retail stock, so a further status would need its own case
         // here.
         return inCustody(t) ? QString()
             : t.status == QLatin1String(kCollateralPledgeTicketRedeemed) ? QStringLiteral("\u2713 Redeemed")
                                                     : QStringLiteral("\u2713 In Retail Stock"); }},
     RecordSteps::Buttons::Packed}};
// Asks for the same amount the principal column totals, the fee floored at zero. Keep the two
// formulas alike, or the prompt would ask for a sum the row does not show.
constexpr RecordPrompt<Ticket> kRepaidBy[] = {industry::payPrompt<Ticket>(
    {"Redeem \u2014 %1", &Ticket::ticket_number},
    [](const RegisterDialog&, const Ticket& t) {
        return QStringLiteral("Principal and custody fee %1 %2 (%3), paid by:")
            .arg(t.currency, inventory_register::wholeAmount(t.principal_disbursed + std::max(t.storage_fee_amount, 0.0)),
                 t.pledgor_name); },
    nullptr)};
// Redeem and Forfeit are marked as changing the page behind the dialog; Disburse is not. Redeem is
// the one action with a prompt, so it uses the handler that receives answers, whereas Forfeit uses
// the plain store handler.
constexpr RecordAction<Ticket> kActions[] = {
    {.button = &kDisburse, .prepare = &appraise, .post = &disburse, .refusedTitle = "Pledge Blocked",
     .doneTitle = {"Pledge Issued \u2014 %1", &Ticket::ticket_number},
     .doneDetail = {.format = "Booked GL 1350 (%1)", .posted = true}},
    {.button = &kRedeem, .column = Action, .offered = &inCustody, .keepRows = true,
     .refusedTitle = "Pledge Blocked", .fallback = inventory_register::kNothingChanged,
     .doneTitle = {"Pledge Redeemed \u2014 %1", &Ticket::ticket_number},
     .doneDetail = {.madePosted = [](const RegisterDialog&, const Ticket&, const QString& receipt) {
         // Without a receipt number the message stops after the principal, so it does not announce
         // a fee receipt that has no number.
         return receipt.isEmpty() ? QStringLiteral("Principal recovered")
                                  : QStringLiteral("Principal recovered \u00B7 Fee Receipt ") + receipt; }},
     .pageChanges = true, .prompts = kRepaidBy, .answered = &redeem},
    {.button = &kForfeit, .column = Action, .offered = &inCustody, .keepRows = true, .store = &forfeit,
     .refusedTitle = "Pledge Blocked", .fallback = inventory_register::kNothingChanged,
     .doneTitle = {"Forfeited to Stock \u2014 %1", &Ticket::ticket_number},
     .doneDetail = {"Added sellable catalog unit + serial record."}, .pageChanges = true}};

// The table lists tickets straight from the vault's getter, and refreshPage names the inventory
// page's refresh for the actions that change it.
constinit const industry::DialogSpec<Ticket> kSpec{.reg = {
    .frame = industry::cardFrame({
        .minimum = {1020, 660},
        .headerText = "Collateralized Micro-Pledge Advances (GL 1350), Custody Fees & Forfeiture to Retail Stock",
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .left = 14, .right = 14, .spacing = 8},
        .rowHeight = 44,
        .family = &FamilyRegistry::collateralPledgeTickets}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &WarehouseVault::getCollateralPledgeTickets},
    .refreshPage = &inventory_register::refreshInventoryPage};
// clang-format on

} // namespace pledge

const industry::DialogSpec<CollateralPledgeTicket>& kCollateralPledgeRegister = pledge::kSpec;

ZUVENIKA_REGISTER_RUN(kCollateralPledgeRegister);

} // namespace zuvenika
