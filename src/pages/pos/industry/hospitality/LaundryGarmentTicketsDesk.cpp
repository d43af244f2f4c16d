/*
 * Follows a laundry tag from drop-off to the rack and on to pickup. intake stores the form's
 * record with its deposit; after that hang and collect both go through moveTo, which picks the
 * next status from the present one. What is owed is total less deposit, worked out live from the
 * form before the tag exists and from the record afterwards. The buttons depend on status, so a
 * row offers one step at a time and none once collected.
 */
#include "pages/pos/industry/hospitality/LaundryGarmentTicketsDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "ui/StatusWords.h"

#include <algorithm>

namespace zuvenika {

namespace laundry_desk {

using Ticket = LaundryGarmentTicket;
// Same order as kInputs, label and button included. Mode and Balance are not bound to the record:
// intake reads the first, and kLive writes the second.
enum Field { Customer, Garments, Pieces, Rack, Total, Deposit, Mode, Balance, Issue };
// Positions in kColumns; the last column holds both the row buttons and the collected mark.
enum Column { Number, CustomerGarments, RackSlot, TotalDeposit, PickupBalance, Action };

double balance(const Ticket& t)
{
    // A total of 1800 with 500 paid leaves 1300; a deposit above the total leaves 0, not a
    // negative balance.
    return std::max(t.total_charge - t.deposit_paid, 0.0);
}

bool received(const Ticket& t)
{
    return t.status == QLatin1String(kLaundryGarmentTicketReceived);
}

bool onTheRack(const Ticket& t)
{
    // Defined by exclusion, so a status that is neither received nor collected counts as on the
    // rack and can be collected. It cannot hold together with received, which keeps the two row
    // buttons apart.
    return !received(t) && !desk_kit::collected(t.status);
}

QString balanceDue(const RegisterDialog& d, const RegisterFormFields& f)
{
    // The same sum as balance, taken from the inputs because no ticket exists yet; for that reason
    // the currency comes from the dialog. Typing a deposit of 2000 against 1800 shows 0.
    return QStringLiteral("Balance Due on Pickup: ")
        + industry::money(std::max(f.value(Total) - f.value(Deposit), 0.0), d.currency());
}

// The deposit taken in the way chosen on the form, receipted when there is one.
bool intake(RegisterDialog& d, Ticket& t, QString* posted, QString* error)
{
    FinancialDocument receipt;
    // The method is read from the form's list at the click, since the ticket has no bound member
    // for it.
    const bool stored = d.face<HospitalityVault>().intakeLaundryGarmentTicket(d.tenant(), t, d.fields().text(Mode, true), &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// One step on: a received tag hangs on its rack (no money moves); any other is collected, its
// balance paid in the way asked at the click.
bool moveTo(RegisterDialog& d, Ticket& t, const QString& method, QString* posted, QString* error)
{
    // The step depends on the ticket's status and not on the button pressed. hang is therefore
    // right only for a received tag: run on one already racked, it would ask for collection with
    // an empty payment method. The offered tests in kActions keep to this.
    const QString next = received(t) ? QString::fromLatin1(kLaundryGarmentTicketReadyOnRack)
                                     : QString::fromLatin1(kLaundryGarmentTicketCollected);
    FinancialDocument receipt;
    // On failure this returns before the ticket or the posted number is touched, so the row keeps
    // its old status and the error text tells why.
    if (!d.face<HospitalityVault>().advanceLaundryTicketStatus(d.tenant(), t.id, next, t.conveyor_rack_slot, method, &receipt, error))
        return false;
    // The toast's title reads the status from this ticket, so it has to be brought up to date here
    // or it would name the step just left.
    t.status = next;
    *posted = receipt.doc_number;
    return true;
}

bool hang(RegisterDialog& d, Ticket& t, QString* posted, QString* error)
{
    // Hanging involves no payment, hence the empty method.
    return moveTo(d, t, QString(), posted, error);
}

bool collect(RegisterDialog& d, Ticket& t, std::span<const RecordSteps::Answer> given, QString* posted, QString* error)
{
    // given[0] is the payment method answered in kPaidBy.
    return moveTo(d, t, given[0].text, posted, error);
}

// clang-format off
constexpr RegisterChoice kModes[] = {{"M-Pesa"}, {"Cash"}, {"Card"}};
constexpr RegisterAction kIssue{.text = "  Issue Garment Tag", .glyph = 0xF067};
constexpr RegisterAction kHang{.text = "Hang Ready", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
// The doubled ampersand shows as one on a Qt button; the prompt's title further down is not button
// text and has a single one.
constexpr RegisterAction kCollect{.text = "Collect && Pay", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
// Pieces and rack share row 0, column 5 under one label, which is why the rack input has none. The
// label in row 2 has no text here, as balanceDue fills it. Total must be at least 1, while the
// deposit has no minimum set.
constexpr RegisterField kInputs[] = {
    {.text = "Customer Full Name", .label = "Customer Name *:", .column = 1, .clearedAfterWrite = true},
    {.text = "e.g. 2pc Suit, 3 Shirts & Silk Dress", .label = "Garments *:", .column = 3, .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .label = "Pieces / Rack:", .column = 5, .minimum = 1, .maximum = 500, .start = 3,
     .suffix = " pcs"},
    {.text = "Rack / Shelf (e.g. RACK-A12)", .value = "RACK-A12", .column = 5},
    {.kind = FieldKind::Money, .text = "", .label = "Total Charge:", .row = 1, .column = 1, .minimum = 1,
     .maximum = 9999999, .start = 1800, .decimals = 0},
    {.kind = FieldKind::Money, .text = "", .label = "Deposit Paid:", .row = 1, .column = 3, .maximum = 9999999,
     .start = 500, .decimals = 0},
    {.kind = FieldKind::Choice, .label = "Payment Mode:", .row = 1, .column = 5, .choices = kModes},
    {.kind = FieldKind::Label, .row = 2, .column = 0, .columnSpan = 4,
     .style = "font-size: 12px; font-weight: 800; color: #9333EA; background: transparent;"},
    {.kind = FieldKind::Action, .row = 2, .column = 4, .columnSpan = 2, .alignRight = true, .action = &kIssue}};
// Every input that balanceDue reads must be listed, or a change to it would leave the shown
// balance stale.
constexpr int kWatched[] = {Total, Deposit};
// Ties the Balance label to its two sources and to the function that makes its text.
constexpr RecordSteps::Live kLive[] = {{Balance, kWatched, &balanceDue}};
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
         return QStringLiteral("%1\nDep: %2").arg(industry::money(t.total_charge, t.currency),
                                                   industry::money(t.deposit_paid, t.currency)); }}},
    {{"Pickup Balance"}, {.text = [](const Ticket& t) { return industry::money(balance(t), t.currency, 2); }}},
    {{"Status / Action"}, {.text = [](const Ticket& t) {
         return desk_kit::collected(t.status) ? QStringLiteral("\u2713 Collected") : QString(); }}}};
// Shared by both row steps: as moveTo has already set the new status, one text serves for the rack
// and for collection.
constexpr RecordText<Ticket> kAdvanced{.make = [](const RegisterDialog&, const Ticket& t) {
    return QStringLiteral("Laundry Tag %1 \u2192 %2").arg(t.tag_number, StatusWords::of(t.status)); }};
constexpr RecordText<Ticket> kAdvancedDetail{
    .madePosted = [](const RegisterDialog&, const Ticket& t, const QString& receipt) {
        // Hanging posts no receipt, so the toast tells where the garments are; a collection that
        // was receipted names the receipt instead.
        return receipt.isEmpty() ? t.conveyor_rack_slot : QStringLiteral("Receipt ") + receipt; }};
// Asked when more than 0.005 is due, so a ticket paid in full at drop-off needs no payment method.
// The method offered first is looked up from the receipt taken at intake.
constexpr RecordPrompt<Ticket> kPaidBy[] = {industry::payPrompt<Ticket>(
    {"Collect & Pay \u2014 %1", &Ticket::tag_number},
    [](const RegisterDialog&, const Ticket& t) {
        return QStringLiteral("Balance due on pickup %1 (%2), paid by:")
            .arg(industry::money(balance(t), t.currency, 2), t.customer_name); },
    &industry::documentMethodOf<Ticket, &Ticket::receipt_doc_number, industry::kReceiptType>,
    [](const Ticket& t) { return balance(t) > 0.005; })};
// Issue works on the form; the other two act on a row. Collect goes through prompts and answered
// because it needs a payment method, whereas hang posts directly.
constexpr RecordAction<Ticket> kActions[] = {
    {.button = &kIssue, .post = &intake, .refusedTitle = "Laundry Intake Blocked",
     .doneTitle = {"Garment Tag Issued \u2014 %1", &Ticket::tag_number},
     .doneDetail = {.madePosted = [](const RegisterDialog&, const Ticket& t, const QString& receipt) {
         // With no deposit there is no receipt number, and the separator is dropped along with it.
         return QStringLiteral("Rack ") + t.conveyor_rack_slot
             + (receipt.isEmpty() ? QString() : QStringLiteral(" \u00B7 ") + receipt); }}},
    {.button = &kHang, .column = Action, .offered = &received, .keepRows = true, .post = &hang,
     .refusedTitle = "Laundry Error", .doneTitle = kAdvanced, .doneDetail = kAdvancedDetail},
    {.button = &kCollect, .column = Action, .offered = &onTheRack, .keepRows = true, .refusedTitle = "Laundry Error",
     .doneTitle = kAdvanced, .doneDetail = kAdvancedDetail, .prompts = kPaidBy, .answered = &collect}};
constexpr int kStretch[] = {1, 1, 3, 2};
// clang-format on

} // namespace laundry_desk

constinit const RecordRegister<LaundryGarmentTicket> kLaundryGarmentTicketsDesk{
    .frame = industry::cardFrame(
        {.minimum = {960, 640},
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
    .records = &HospitalityVault::getLaundryGarmentTickets,
    .live = laundry_desk::kLive};

ZUVENIKA_DESK_RUN(kLaundryGarmentTicketsDesk);

} // namespace zuvenika
