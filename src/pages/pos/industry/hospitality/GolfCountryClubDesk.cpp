/*
 * Describes the golf club's tee check-in as a register with one action, which bills the booking
 * and receipts it. The form fills a GolfCountryClubTeeBooking through kBindings, and gatedPost
 * passes it to the store's checkInAndBillGolfTeeTime. There are no row actions, so a listed ticket
 * is for reading. Field names come from gated_row rather than from an enum of this desk.
 */
#include "pages/pos/industry/hospitality/GolfCountryClubDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

namespace zuvenika {

namespace golf_desk {

using Booking = GolfCountryClubTeeBooking;
using namespace gated_row;

// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Check-In && Bill Tee");
constexpr RegisterChoice kHandicap[] = {{"Handicap Card Verified \u2713"}, {"No Handicap (Block)"}};
// kBindings reaches these inputs by the names in gated_row, so their order must keep to that
// enum's. The two payment inputs have no binding, as the method is not a member filled from the
// form.
constexpr RegisterField kInputs[] = {
    {.text = "Member / Fourball Group Name", .stretch = 2, .clearedAfterWrite = true},
    // Wide enough to show the sample tee slot whole.
    {.value = "07:40 AM \u00B7 18-Hole Championship", .stretch = 1, .minimumWidth = 280},
    {.kind = FieldKind::Number, .text = "Players", .minimum = 1, .maximum = 8, .start = 4, .decimals = 0, .suffix = " plyr"},
    {.kind = FieldKind::SignOff, .choices = kHandicap},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kBill}};
constexpr RecordBinding<Booking> kBindings[] = {
    {Client, &Booking::member_or_guest_name}, {Described, &Booking::tee_slot_and_course},
    {Count, &Booking::players_count}, {Verified, &Booking::handicap_card_verified},
    {RecordSource::Currency, &Booking::currency}};
constexpr RecordColumn<Booking> kColumns[] = {
    {{"Ticket #"}, {.member = &Booking::tee_ticket_number}},
    {{"Member / Group & Tee Slot", ColumnFit::Stretch},
     {.member = &Booking::member_or_guest_name, .joined = &Booking::tee_slot_and_course}},
    {{"Players"}, {.text = [](const Booking& b) { return QString::number(b.players_count) + QStringLiteral(" players"); }}},
    {{"Green + Caddie/Buggy"}, {.text = &industry::amountCell<Booking, industry::kGolfTeePolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Booking, &Booking::receipt_doc_number>}}};
// gatedPost is instantiated with the store method to call and with kMPesa, the same value given to
// the payment field above.
constexpr RecordAction<Booking> kActions[] = {
    {.button = &kBill, .post = &industry::gatedPost<&HospitalityVault::checkInAndBillGolfTeeTime, industry::kMPesa>,
     .refusedTitle = "Golf Handicap Gate Blocked",
     .doneTitle = {"Tee Checked-In \u2014 %1", &Booking::tee_ticket_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace golf_desk

// compactFrame receives the inputs and the record family as arguments, so no form is set up here.
constinit const RecordRegister<GolfCountryClubTeeBooking> kGolfCountryClubDesk{
    .frame = desk_kit::compactFrame({1040, 600}, golf_desk::kInputs, &FamilyRegistry::golfClubTeeBookings),
    .columns = golf_desk::kColumns,
    .form = golf_desk::kBindings,
    .actions = golf_desk::kActions,
    .records = &HospitalityVault::getGolfClubTeeBookings,
    .opens = &industry::storePresent};

ZUVENIKA_DESK_RUN(kGolfCountryClubDesk);

} // namespace zuvenika
