/*
 * Takes a car out at the barrier: one press reads the form into a ticket, puts the plate in upper
 * case and settles the exit through HospitalityVault, then shows the ticket and receipt numbers.
 * All else is constant tables that kCarParkBarrierDesk joins, so a change of wording, range or
 * column is a change of data. Inputs and ticket members meet by position, through Field and
 * kBindings.
 */
#include "pages/pos/industry/hospitality/CarParkBarrierDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "ui/StatusWords.h"

namespace zuvenika {

namespace car_park_desk {

using Ticket = CarParkBarrierTicket;
// Plate to Rate are the positions of the first four entries of kInputs, so an input put before or
// among them has to be named here at the same place.
enum Field { Plate, Mode, Hours, Rate, Settle };

// The plate is kept as the barrier camera reads it: upper case, whatever was typed.
bool upperPlate(RegisterDialog&, Ticket& t)
{
    // Only the case changes: "kdn 882l" becomes "KDN 882L", with the space and digits as typed.
    t.vehicle_plate_number = t.vehicle_plate_number.toUpper();
    return true;
}

// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Open Barrier && Receipt");
// The first text is what the operator picks, the second the code kept in ticket_mode, which the
// list turns back into words through StatusWords.
constexpr RegisterChoice kModes[] = {{"Hourly Visitor Tariff", "hourly_visitor"},
                                     {"Lost Ticket Penalty", "lost_ticket_penalty"},
                                     {"Monthly Season Pass", "monthly_season_pass"}};
constexpr RegisterField kInputs[] = {
    {.text = "Vehicle Plate (e.g. KDN 882L)", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Choice, .label = "Tariff:", .choices = kModes},
    {.kind = FieldKind::Number, .text = "Hours", .minimum = 0.5, .maximum = 240, .start = 3.5, .suffix = " hrs"},
    {.kind = FieldKind::Number, .text = "Hourly Rate: ", .minimum = 10, .maximum = 5000, .start = 100},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kSettle}};
constexpr RecordBinding<Ticket> kBindings[] = {
    {Plate, &Ticket::vehicle_plate_number}, {Mode, &Ticket::ticket_mode}, {Hours, &Ticket::hours_parked},
    {Rate, &Ticket::hourly_rate}, {RecordSource::Currency, &Ticket::currency}};
constexpr RecordColumn<Ticket> kColumns[] = {
    {{"Ticket #"}, {.member = &Ticket::ticket_number}},
    {{"Vehicle Plate & Mode", ColumnFit::Stretch},
     {.text = [](const Ticket& t) {
         return t.vehicle_plate_number + QStringLiteral(" \u00B7 ") + StatusWords::of(t.ticket_mode); }}},
    {{"Duration"}, {.text = [](const Ticket& t) {
         // One decimal keeps a half hour in sight: 3.5 shows as "3.5 hrs".
         return moneyText(t.hours_parked, {.decimals = 1, .grouped = false}) + QStringLiteral(" hrs"); }}},
    {{"Barrier Fee"}, {.text = [](const Ticket& t) { return industry::money(carParkBarrierFee(t), t.currency); }}},
    {{"Receipt"}, {.text = [](const Ticket& t) { return QStringLiteral("\u2713 ") + t.receipt_doc_number; }}}};
constexpr RecordAction<Ticket> kActions[] = {
    {.button = &kSettle, .prepare = &upperPlate, .post = &industry::paidPost<&HospitalityVault::settleCarParkBarrierExit>, .refusedTitle = "Barrier Blocked",
     .doneTitle = {"Barrier Opened \u2014 %1", &Ticket::ticket_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace car_park_desk

// The extern declaration in the included header gives this const object external linkage; without
// it the name would stay private to this source.
constinit const RecordRegister<CarParkBarrierTicket> kCarParkBarrierDesk{
    .frame = industry::compactFrame({.open = {980, 600},
                                     .form = {.fields = car_park_desk::kInputs},
                                     .family = &FamilyRegistry::carParkBarrierTickets}),
    .columns = car_park_desk::kColumns,
    .form = car_park_desk::kBindings,
    .actions = car_park_desk::kActions,
    .records = &HospitalityVault::getCarParkBarrierTickets,
    .opens = &industry::storePresent};

ZUVENIKA_DESK_RUN(kCarParkBarrierDesk);

} // namespace zuvenika
