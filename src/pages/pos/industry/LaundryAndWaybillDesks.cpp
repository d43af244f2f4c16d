/*
 * Defines two counter desks as constant tables: laundry tags and cargo waybills. In both, the
 * form's button writes a record and posts a receipt, and row buttons then move the record through
 * its statuses one step at a time. Laundry goes from received to ready_on_rack to collected,
 * taking the balance on the last step; cargo goes from dispatched to arrived_hub to collected,
 * with no money after dispatch. The record's status is the shared state: small tests on it choose
 * which button a row offers, and the step functions choose the next status from it, so the two
 * must agree.
 */
#include "pages/pos/industry/LaundryAndWaybillDesks.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "store/VaultDatabase.h"

#include <algorithm>

namespace zuvenika {

namespace {

// Takes the status text and not a record because both desks use it and their record types differ.
// It marks the end of either chain.
bool collected(const QString& status)
{
    return status == QLatin1String("collected");
}

// Figures for weights: no thousands grouping, so 1250 at one decimal reads 1250.0.
QString plain(double value, int decimals)
{
    return moneyText(value, {.decimals = decimals, .grouped = false});
}

} // namespace

namespace laundry_desk {

using Ticket = LaundryGarmentTicket;
// Positions in kInputs, label and button included. Mode and Balance have no record member behind
// them, but still need their places here so that the entries after them keep the right numbers.
enum Field { Customer, Garments, Pieces, Rack, Total, Deposit, Mode, Balance, Issue };
// Positions in kColumns. Both row buttons sit in Action, the last one.
enum Column { Number, CustomerGarments, RackSlot, TotalDeposit, PickupBalance, Action };

// What is left to pay at pickup, never below zero: 1800 less a deposit of 500 leaves 1300, and a
// deposit above the total leaves 0.
double balance(const Ticket& t)
{
    return std::max(t.total_charge - t.deposit_paid, 0.0);
}

bool received(const Ticket& t)
{
    return t.status == QLatin1String("received");
}

// Covers every status other than received and collected, not just ready_on_rack. With received it
// divides the open tickets in two, so a row offers either Hang Ready or Collect, not both.
bool onTheRack(const Ticket& t)
{
    return !received(t) && !collected(t.status);
}

// The same sum as balance, but taken from the form's current figures, since no ticket exists yet
// while the clerk is typing.
QString balanceDue(const RegisterDialog& d, const RegisterFormFields& f)
{
    return QStringLiteral("Balance Due on Pickup: ")
        + industry::money(std::max(f.value(Total) - f.value(Deposit), 0.0), d.currency());
}

// The deposit taken in the way chosen on the form, receipted when there is one.
bool intake(RegisterDialog& d, Ticket& t, QString* posted, QString* error)
{
    // Filled by the store during intake. Its number stays empty when no deposit was receipted, and
    // the toast relies on that to leave the receipt out.
    FinancialDocument receipt;
    const bool stored = d.store().intakeLaundryGarmentTicket(d.tenant(), t, d.fields().text(Mode, true), &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// One step on: a received tag hangs on its rack; any other is collected, its balance paid in the
// way the form shows at the click.
bool advance(RegisterDialog& d, Ticket& t, QString* posted, QString* error)
{
    // Only received leads to the rack; anything else goes to collected. The row buttons' tests
    // therefore matter, because this line would also send an already collected ticket to collected
    // again.
    const QString next = received(t) ? QStringLiteral("ready_on_rack") : QStringLiteral("collected");
    FinancialDocument receipt;
    // The payment mode is read from the form and passed on both steps, so the clerk must set the
    // mode there before pressing Collect, even though the button is on the row.
    if (!d.store().advanceLaundryTicketStatus(d.tenant(), t.id, next, t.conveyor_rack_slot, d.fields().text(Mode, true),
                                              &receipt, error))
        return false;
    // Set only after the store has accepted the step. Done earlier, a refusal would leave the
    // ticket in hand with a status that was not stored; the toast also reads the new status from
    // here.
    t.status = next;
    *posted = receipt.doc_number;
    return true;
}

// clang-format off
constexpr RegisterChoice kModes[] = {{"M-Pesa"}, {"Cash"}, {"Card"}};
constexpr RegisterAction kIssue{.text = "  Issue Garment Tag", .glyph = 0xF067};
constexpr RegisterAction kHang{.text = "Hang Ready", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
constexpr RegisterAction kCollect{.text = "Collect && Pay", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
// Cells are given by row and column, both zero when left out. Pieces and Rack share row 0, column
// 5, under one label. The rack has a starting value as well as a hint, so a tag can be issued
// without typing a slot.
constexpr RegisterField kInputs[] = {
    {.text = "Customer Full Name", .label = "Customer Name *:", .column = 1, .clearedAfterWrite = true},
    {.text = "e.g. 2pc Suit, 3 Shirts & Silk Dress", .label = "Garments *:", .column = 3, .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .label = "Pieces / Rack:", .column = 5, .minimum = 1, .maximum = 500, .start = 3,
     .suffix = " pcs"},
    {.text = "e.g. RACK-A12", .value = "RACK-A12", .column = 5},
    {.kind = FieldKind::Money, .text = "", .label = "Total Charge:", .row = 1, .column = 1, .minimum = 1,
     .maximum = 9999999, .start = 1800, .decimals = 0},
    {.kind = FieldKind::Money, .text = "", .label = "Deposit Paid:", .row = 1, .column = 3, .maximum = 9999999,
     .start = 500, .decimals = 0},
    {.kind = FieldKind::Choice, .label = "Payment Mode:", .row = 1, .column = 5, .choices = kModes},
    {.kind = FieldKind::Label, .row = 2, .column = 0, .columnSpan = 4,
     .style = "font-size: 12px; font-weight: 800; color: #9333EA; background: transparent;"},
    {.kind = FieldKind::Action, .row = 2, .column = 4, .columnSpan = 2, .alignRight = true, .action = &kIssue}};
// The inputs whose changes refresh the balance line. They are exactly the two that balanceDue
// reads; if it comes to read another, that one must be added here or the line goes stale.
constexpr int kWatched[] = {Total, Deposit};
constexpr RecordSteps::Live kLive[] = {{Balance, kWatched, &balanceDue}};
// The payment mode is missing on purpose of the call: intake hands it to the store as a separate
// argument, and the balance is derived from the two amounts and not kept.
constexpr RecordBinding<Ticket> kBindings[] = {
    {Customer, &Ticket::customer_name}, {Garments, &Ticket::garment_summary}, {Pieces, &Ticket::piece_count},
    {Rack, &Ticket::conveyor_rack_slot}, {Total, &Ticket::total_charge}, {Deposit, &Ticket::deposit_paid},
    {RecordSource::Currency, &Ticket::currency}};
constexpr RecordColumn<Ticket> kColumns[] = {
    {{"Tag #"}, {.member = &Ticket::tag_number, .look = CellLook::Number}},
    {{"Customer & Garments", ColumnFit::Stretch}, {.text = [](const Ticket& t) {
         return QStringLiteral("%1\n%2 pcs: %3").arg(t.customer_name).arg(t.piece_count).arg(t.garment_summary); }}},
    {{"Conveyor Rack"}, {.member = &Ticket::conveyor_rack_slot, .empty = "\u2014"}},
    {{"Total & Deposit"}, {.text = [](const Ticket& t) {
         // The deposit goes on a second line of the cell, which the register's row height of 48
         // leaves room for.
         return QStringLiteral("%1\nDep: %2").arg(industry::money(t.total_charge, t.currency),
                                                   industry::money(t.deposit_paid, t.currency)); }}},
    {{"Pickup Balance"}, {.text = [](const Ticket& t) { return industry::money(balance(t), t.currency, 2); }}},
    {{"Status / Action"}, {.text = [](const Ticket& t) {
         // Blank until pickup, so the cell is free for whichever of the two buttons the ticket's
         // status calls for.
         return collected(t.status) ? QStringLiteral("\u2713 Collected") : QString(); }}}};
// Shows the status as stored, so hanging a garment ends in "ready_on_rack" and not in a friendlier
// wording.
constexpr RecordText<Ticket> kAdvanced{.make = [](const RegisterDialog&, const Ticket& t) {
    return QStringLiteral("Laundry Tag %1 \u2192 %2").arg(t.tag_number, t.status); }};
// One detail text serves both steps: hanging posts no receipt number and names the rack slot,
// while a pickup that posted one names the receipt.
constexpr RecordText<Ticket> kAdvancedDetail{
    .madePosted = [](const RegisterDialog&, const Ticket& t, const QString& receipt) {
        return receipt.isEmpty() ? t.conveyor_rack_slot : QStringLiteral("Receipt ") + receipt; }};
// Hang and Collect share the same post function; what differs is the caption and the test that
// offers them, since advance works out the step from the ticket.
constexpr RecordAction<Ticket> kActions[] = {
    {.button = &kIssue, .post = &intake, .refusedTitle = "Laundry Intake Blocked",
     .doneTitle = {"Garment Tag Issued \u2014 %1", &Ticket::tag_number},
     .doneDetail = {.madePosted = [](const RegisterDialog&, const Ticket& t, const QString& receipt) {
         // The parentheses around the choice are needed: plus binds tighter than the question
         // mark, and without them the joined text would become the condition.
         return QStringLiteral("Rack ") + t.conveyor_rack_slot
             + (receipt.isEmpty() ? QString() : QStringLiteral(" \u00B7 ") + receipt); }}},
    {.button = &kHang, .column = Action, .offered = &received, .keepRows = true, .post = &advance,
     .refusedTitle = "Laundry Error", .doneTitle = kAdvanced, .doneDetail = kAdvancedDetail},
    {.button = &kCollect, .column = Action, .offered = &onTheRack, .keepRows = true, .post = &advance,
     .refusedTitle = "Laundry Error", .doneTitle = kAdvanced, .doneDetail = kAdvancedDetail}};
constexpr int kStretch[] = {1, 1, 3, 2};
// clang-format on

} // namespace laundry_desk

namespace waybill_desk {

using Waybill = CargoParcelWaybill;
// Positions in kInputs. Cube is a single input although a parcel has three dimensions.
enum Field { Sender, Receiver, Hub, Weight, Cube, Rate, Dispatch };
enum Column { Number, Route, Weights, Chargeable, Freight, Action };

// True only for the first stage, before the parcel reaches its hub.
bool dispatched(const Waybill& w)
{
    return w.status == QLatin1String("dispatched");
}

// Any waybill not yet collected, which includes those still dispatched; a caller wanting only
// arrived parcels must exclude these itself.
bool onTheWay(const Waybill& w)
{
    return !collected(w.status);
}

// Stores the waybill and receipts the freight in one call. The mode is fixed as M-Pesa because
// this form has no payment choice.
bool dispatch(RegisterDialog& d, Waybill& w, QString* posted, QString* error)
{
    FinancialDocument receipt;
    const bool stored = d.store().dispatchCargoParcelWaybill(d.tenant(), w, QStringLiteral("M-Pesa"), &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// A dispatched parcel arrives at its hub; an arrived one is collected.
bool moveOn(RegisterDialog& d, Waybill& w, QString* error)
{
    // Depends on the row's present status: dispatched becomes arrived_hub, and every other status
    // becomes collected. A parcel thus needs two presses to reach the end.
    const QString next = dispatched(w) ? QStringLiteral("arrived_hub") : QStringLiteral("collected");
    if (!d.store().updateCargoWaybillStatus(d.tenant(), w.id, next, error))
        return false;
    // Follows the stored change, so the toast, which prints w.status, names the stage just
    // reached.
    w.status = next;
    return true;
}

// clang-format off
constexpr RegisterAction kDispatch{.text = "  Dispatch Waybill (WB)", .glyph = 0xF067};
constexpr RegisterAction kArrived{.text = "Mark Arrived", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
constexpr RegisterAction kCollected{.text = "Mark Collected", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
// Only the two names are marked to be cleared after a write; the hub, weight, cube and rate are
// not, which suits several parcels for one destination.
constexpr RegisterField kInputs[] = {
    {.text = "Sender Name *", .stretch = 1, .clearedAfterWrite = true},
    {.text = "Receiver Name *", .stretch = 1, .clearedAfterWrite = true},
    {.text = "Destination Hub", .value = "Mombasa Hub", .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 0.1, .maximum = 50000, .start = 5, .suffix = " kg"},
    {.kind = FieldKind::Number, .text = "Cube ", .minimum = 5, .maximum = 500, .start = 40, .suffix = "cm"},
    {.kind = FieldKind::Money, .text = "", .minimum = 1, .maximum = 100000, .start = 120, .suffix = "/kg"},
    {.kind = FieldKind::Action, .action = &kDispatch}};
// The one cube figure fills length, width and height. By the formula in the desk's header text, 40
// cm gives 40 x 40 x 40 / 5000 = 12.8 kg, so a 5 kg parcel is charged as 12.8 kg, and at 120 per
// kg the freight is 1536.
constexpr RecordBinding<Waybill> kBindings[] = {
    {Sender, &Waybill::sender_name}, {Receiver, &Waybill::receiver_name}, {Hub, &Waybill::destination_hub},
    {Weight, &Waybill::actual_weight_kg}, {Cube, &Waybill::length_cm}, {Cube, &Waybill::width_cm},
    {Cube, &Waybill::height_cm}, {Rate, &Waybill::rate_per_chargeable_kg}, {RecordSource::Currency, &Waybill::currency}};
constexpr RecordColumn<Waybill> kColumns[] = {
    {{"Waybill #"}, {.member = &Waybill::waybill_number, .look = CellLook::Number}},
    {{"Sender \u2192 Receiver (Hub)", ColumnFit::Stretch}, {.text = [](const Waybill& w) {
         // The origin hub comes from the record alone; no input on the form is bound to it. All
         // four texts go in through one arg call, so a name holding a percent sign and a digit
         // cannot disturb the others.
         return QStringLiteral("%1 \u2192 %2\n(%3 \u2192 %4)").arg(w.sender_name, w.receiver_name, w.origin_hub,
                                                                   w.destination_hub); }}},
    {{"Actual vs Volumetric"}, {.text = [](const Waybill& w) {
         // Both weights are rounded to one decimal here, while the chargeable column uses two, so
         // 12.84 shows as 12.8 in this cell and 12.84 in the next.
         return QStringLiteral("Act %1 kg \u00B7 Vol %2 kg").arg(plain(std::max(w.actual_weight_kg, 0.0), 1),
                                                                 plain(cargoVolumetricWeight(w), 1)); }}},
    {{"Chargeable kg"}, {.text = [](const Waybill& w) { return plain(cargoChargeableWeight(w), 2) + QStringLiteral(" kg"); }}},
    {{"Freight Paid"}, {.text = [](const Waybill& w) { return industry::money(cargoFreightAmount(w), w.currency, 2); }}},
    {{"Status / Action"}, {.text = [](const Waybill& w) {
         return collected(w.status) ? QStringLiteral("\u2713 Collected") : QString(); }}}};
constexpr RecordText<Waybill> kMoved{.make = [](const RegisterDialog&, const Waybill& w) {
    return QStringLiteral("%1 \u2192 %2").arg(w.waybill_number, w.status); }};
// The row steps use store and not post because moveOn produces no document. Mark Collected adds
// the test against dispatched, since onTheWay alone would put both buttons on a parcel that has
// not arrived.
constexpr RecordAction<Waybill> kActions[] = {
    {.button = &kDispatch, .post = &dispatch, .refusedTitle = "Waybill Blocked",
     .doneTitle = {"Waybill Dispatched \u2014 %1", &Waybill::waybill_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}},
    {.button = &kArrived, .column = Action, .offered = &dispatched, .keepRows = true, .store = &moveOn,
     .fallback = "The change could not be stored.", .doneTitle = kMoved,
     .doneDetail = {"%1", &Waybill::receiver_name}},
    {.button = &kCollected, .column = Action, .offered = [](const Waybill& w) { return onTheWay(w) && !dispatched(w); },
     .keepRows = true, .store = &moveOn, .fallback = "The change could not be stored.", .doneTitle = kMoved,
     .doneDetail = {"%1", &Waybill::receiver_name}}};
// clang-format on

} // namespace waybill_desk

// The only desk of the two with live fields: without the live entry the balance label would not
// follow the amounts being typed. Its form is a grid, so it also passes the column stretches.
const RecordRegister<LaundryGarmentTicket> kLaundryGarmentTicketsDesk{
    .frame = industry::cardFrame(
        {.title = "Laundry, Dry-Cleaning & Garment Alteration Tag & Rack Tracker (LND-TAG)",
         .minimum = {960, 640},
         .header = RegisterFrame::Header::Guide,
         .headerText = "Laundry, Dry-Cleaning & Garment Rack Tracker",
         .captionText = "Issue drop-off garment tags, assign hanging rack slots, accept advance deposits, and collect "
                        "the remaining balance at pickup.",
         .guideSteps = "Tag garments at drop-off \u2192 click 'Hang Ready' when ironed \u2192 click 'Collect & Pay' "
                       "when the client picks up to issue the balance receipt.",
         .badgeGlyph = 0xF02B,
         .accent = "#9333EA",
         .form = {.panel = RegisterForm::Panel::CardGrid, .fields = laundry_desk::kInputs, .top = 14, .bottom = 14,
                  .gridHorizontal = 12, .gridVertical = 8, .columnStretch = laundry_desk::kStretch},
         .rowHeight = 48,
         .family = &FamilyRegistry::laundryGarmentTickets}),
    .columns = laundry_desk::kColumns,
    .form = laundry_desk::kBindings,
    .actions = laundry_desk::kActions,
    .records = &VaultDatabase::getLaundryGarmentTickets,
    .live = laundry_desk::kLive};

// The inputs sit in one row here, so order in kInputs is also order on screen. The row height of
// 48 gives the two-line route cell its space.
const RecordRegister<CargoParcelWaybill> kCargoParcelWaybillsDesk{
    .frame = industry::cardFrame(
        {.title = "Courier & Inter-Town Cargo Parcel Waybills & Volumetric Weight (WB-CGO)",
         .minimum = {960, 630},
         .headerText = "Cargo Parcel Waybill Manifest \u2014 Chargeable Weight = max(Actual kg, L\u00D7W\u00D7H / 5000)",
         .form = {.panel = RegisterForm::Panel::CardRow, .fields = waybill_desk::kInputs, .spacing = 8},
         .rowHeight = 48,
         .family = &FamilyRegistry::cargoParcelWaybills}),
    .columns = waybill_desk::kColumns,
    .form = waybill_desk::kBindings,
    .actions = waybill_desk::kActions,
    .records = &VaultDatabase::getCargoParcelWaybills};

} // namespace zuvenika
