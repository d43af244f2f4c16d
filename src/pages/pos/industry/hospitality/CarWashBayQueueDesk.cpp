/*
 * Runs a wash in two presses. The first reads the form into a ticket and stores it through
 * intakeCarWashBayTicket; the second, offered on a ticket still in its bay, goes through
 * completeCarWashBayCheckout, which takes places for a receipt and the crew's commission bill. The
 * form shows the split before the vehicle is queued, worked out by payout from the fields, while
 * the list takes it from the stored ticket with carWashCommission.
 */
#include "pages/pos/industry/hospitality/CarWashBayQueueDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/ledger/ExpenseBill.h"
#include "ui/StatusWords.h"

namespace zuvenika {

namespace car_wash_desk {

using Ticket = CarWashBayQueueTicket;
// These follow the nine entries of kInputs one for one, and calls such as f.value(Fee) pick an
// input by this number, so both lists have to change together.
enum Field { Plate, Bay, Package, Washer, Fee, Split, Mode, Payout, Queue };
// Checkout puts the "Complete & Pay" button in the last of the six entries of kColumns; a column
// added before it needs a name here too.
enum Column { Number, PlateBay, PackageCrew, PriceSplit, Status, Checkout };

bool inBay(const Ticket& t)
{
    // Any other status counts as out of the bay: the button is no longer offered and the Checkout
    // cell shows the receipt number instead.
    return t.status == QLatin1String(kCarWashBayQueueTicketInBay);
}

// Works from what the form holds now, not from a stored ticket, so the line can be shown before
// anything is queued.
QString payout(const RegisterDialog& d, const RegisterFormFields& f)
{
    // A fee of 600 at 25 percent gives 600 * 25 / 100 = 150 for the crew and 600 - 150 = 450 for
    // the shop. The shop's part is taken as the rest, so the two make up the fee before they are
    // rounded for display.
    const double crew = f.value(Fee) * f.value(Split) / 100;
    return QStringLiteral("Crew Payout: %1  \u00B7  Shop Net: %2")
        .arg(industry::money(crew, d.currency()), industry::money(f.value(Fee) - crew, d.currency()));
}

// Paid the way the form shows at the click; the crew's commission is the store's to post.
bool checkout(RegisterDialog& d, Ticket& t, QString* posted, QString* error)
{
    // Both are handed over by address for the vault to fill; only the receipt's number is passed
    // on from here.
    FinancialDocument receipt;
    ExpenseBill commission;
    const bool stored = d.face<HospitalityVault>().completeCarWashBayCheckout(d.tenant(), t.id, d.fields().text(Mode, true), &receipt,
                                                             &commission, error);
    *posted = receipt.doc_number;
    // The posted text is written whatever the outcome, so this result alone tells whether the
    // checkout was stored.
    return stored;
}

// clang-format off
constexpr RegisterChoice kBays[] = {{"Bay 1"}, {"Bay 2"}, {"Bay 3"}, {"Detailing Bay"}};
constexpr RegisterChoice kModes[] = {{"M-Pesa"}, {"Cash"}, {"Card"}, {"Bank Transfer"}};
constexpr RegisterAction kQueue{.text = "  Queue Vehicle in Bay", .glyph = 0xF067};
// Qt takes a single ampersand in a button's text as the mark of a shortcut key, so it is doubled
// to show one.
constexpr RegisterAction kComplete{.text = "Complete && Pay"};
// The order is that of Field, whatever row and column an input is placed in. Split and Mode share
// the cell at row 1, column 5. The split stops at 80 percent, which leaves the shop at least a
// fifth of the fee.
constexpr RegisterField kInputs[] = {
    {.text = "e.g. KDA 482P", .label = "Vehicle Plate *:", .column = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Choice, .label = "Wash Bay:", .column = 3, .choices = kBays},
    {.text = "e.g. Full Body + Vacuum + Engine", .value = "Executive Full Wash & Vacuum", .label = "Wash Package *:",
     .column = 5},
    {.text = "Assigned Washer Name", .label = "Washer Staff:", .row = 1, .column = 1},
    {.kind = FieldKind::Money, .text = "", .label = "Wash Fee:", .row = 1, .column = 3, .minimum = 50, .maximum = 999999,
     .start = 600, .decimals = 0},
    {.kind = FieldKind::Number, .label = "Crew Split %:", .row = 1, .column = 5, .maximum = 80, .start = 25,
     .decimals = 0, .suffix = " %", .spacing = 8},
    {.kind = FieldKind::Choice, .row = 1, .column = 5, .choices = kModes, .caption = "Paid by"},
    {.kind = FieldKind::Label, .row = 2, .column = 0, .columnSpan = 4,
     .style = "font-size: 12px; font-weight: 700; color: #059669; background: transparent;"},
    {.kind = FieldKind::Action, .row = 2, .column = 4, .columnSpan = 2, .alignRight = true, .action = &kQueue}};
// The two fields payout reads; if it comes to read another, that field belongs here too, or the
// line would not follow its changes.
constexpr int kWatched[] = {Fee, Split};
constexpr RecordSteps::Live kLive[] = {{Payout, kWatched, &payout}};
// Mode and Payout have no binding: the way of paying is read at checkout, and the payout line is
// worked out from Fee and Split.
constexpr RecordBinding<Ticket> kBindings[] = {
    {Plate, &Ticket::vehicle_plate_number}, {Bay, &Ticket::bay_label, RecordRead::Shown},
    {Package, &Ticket::package_title}, {Washer, &Ticket::washer_staff_name}, {Fee, &Ticket::package_price},
    {Split, &Ticket::washer_commission_percent}, {RecordSource::Currency, &Ticket::currency}};
constexpr RecordColumn<Ticket> kColumns[] = {
    {{"Ticket #"}, {.member = &Ticket::ticket_number, .look = CellLook::Number}},
    {{"Plate & Bay"}, {.text = [](const Ticket& t) {
         // Both texts go in through one arg call, so a typed plate that holds "%2" is not taken
         // for the place of the bay.
         return QStringLiteral("%1 (%2)").arg(t.vehicle_plate_number, t.bay_label); }}},
    {{"Wash Package & Crew", ColumnFit::Stretch}, {.member = &Ticket::package_title,
                                                   .joined = &Ticket::washer_staff_name}},
    {{"Price / Crew Split"}, {.text = [](const Ticket& t) {
         return QStringLiteral("%1 (Crew: %2)").arg(industry::money(t.package_price, t.currency),
                                                     moneyText(carWashCommission(t), {.decimals = 0})); }}},
    {{"Status"}, {.text = [](const Ticket& t) { return StatusWords::of(t.status); }}},
    {{"Checkout"}, {.text = [](const Ticket& t) {
         return inBay(t) ? QString() : QStringLiteral("\u2713 ") + t.receipt_doc_number; }}}};
// Queueing acts on the form's ticket, while completing acts on the ticket of its row. That is why
// only the second names a column and a test of when it is offered.
constexpr RecordAction<Ticket> kActions[] = {
    {.button = &kQueue, .saveWithError = &HospitalityVault::intakeCarWashBayTicket, .refusedTitle = "Bay Intake Blocked",
     .doneTitle = {"Vehicle Queued \u2014 %1", &Ticket::ticket_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Ticket& t) {
         return t.vehicle_plate_number + QStringLiteral(" -> ") + t.bay_label; }}},
    {.button = &kComplete, .column = Checkout, .offered = &inBay, .keepRows = true, .post = &checkout,
     .fallback = "The change could not be stored.", .doneTitle = {"Wash Completed \u2014 %1", &Ticket::ticket_number},
     .doneDetail = {.madePosted = [](const RegisterDialog&, const Ticket& t, const QString& receipt) {
         return QStringLiteral("Receipt %1 (%2)").arg(receipt, t.vehicle_plate_number); }}}};
constexpr int kStretch[] = {1, 1, 5, 2};
// clang-format on

} // namespace car_wash_desk

constinit const RecordRegister<CarWashBayQueueTicket> kCarWashBayQueueDesk{
    .frame = industry::cardFrame(
        {.minimum = {1000, 640},
         .open = {1000, 720},
         .header = RegisterFrame::Header::Guide,
         .headerText = "Car Wash Bay Queue & Crew Commission Split",
         .captionText = "Check vehicles into wash bays, price standard or executive detailing packages, and "
                        "automatically split crew commissions when the customer pays.",
         .guideSteps = "Queue a vehicle below \u2192 click 'Complete & Pay' once washed to generate a POS receipt and "
                       "automatically post the washer's commission expense.",
         .badgeGlyph = 0xF043,
         .accent = "#EA580C",
         .form = {.panel = RegisterForm::Panel::CardGrid, .fields = car_wash_desk::kInputs, .top = 14, .bottom = 14,
                  .gridHorizontal = 12, .gridVertical = 8, .columnStretch = car_wash_desk::kStretch},
         .rowHeight = 44,
         .family = &FamilyRegistry::carWashBayTickets}),
    .columns = car_wash_desk::kColumns,
    .form = car_wash_desk::kBindings,
    .actions = car_wash_desk::kActions,
    .records = &HospitalityVault::getCarWashBayTickets,
    .live = car_wash_desk::kLive};

ZUVENIKA_DESK_RUN(kCarWashBayQueueDesk);

} // namespace zuvenika
