/*
 * Runs a guest's stay from check-in through night audits to checkout, with each step stored by
 * HospitalityVault. The form belongs to check-in, whereas a night's charge and the checkout
 * payment are asked for in prompts on the folio's row. balanceDue supplies the figure shown in the
 * row, the one quoted at checkout and the test for asking how it is paid, so these stay in step.
 * Row buttons appear while the folio is checked in; afterwards their cell shows the settlement
 * number.
 */
#include "pages/pos/industry/hospitality/HotelRoomFoliosDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

#include <algorithm>

namespace zuvenika {

namespace hotel_folio_desk {

using Folio = HotelGuestRoomFolio;
// Same order as kInputs. Mode has no binding in kBindings: checkIn reads it from the form by this
// position, so a shift in the inputs would make it read another field.
enum Field { Room, Guest, Passport, Rate, Deposit, Mode, CheckIn };
// Action is where the night and checkout buttons go, and must stay the position of the Folio
// Actions column.
enum Column { Number, RoomGuest, NightsTariff, RoomService, GrossDue, Action };

bool inHouse(const Folio& f)
{
    return f.status == QLatin1String(kHotelGuestRoomFolioCheckedIn);
}

QString whole(double value)
{
    // For display alone: no decimals and no currency, used where the amount stands next to one
    // that already names it.
    return moneyText(value, {.decimals = 0});
}

// Fewer than two nights bill as one, as the checkout receipt does.
double roomCharge(const Folio& f)
{
    // At a rate of 6500, a stay of 0 or 1 nights gives 6500 and one of 3 nights gives 19500.
    return f.nightly_room_rate * std::max(f.nights_stayed, 1);
}

// What the checkout receipt charges: the stay less the deposit already receipted, never below 0.
double balanceDue(const Folio& f)
{
    // With a gross of 21000 and a deposit of 3000 the guest owes 18000; a deposit of 25000 leaves
    // 0 rather than a refund. The inner max ignores a negative deposit, which would otherwise
    // raise the bill.
    return std::max(hotelFolioGross(f) - std::max(f.deposit_paid, 0.0), 0.0);
}

// Room numbers are kept as the signs on the doors read.
bool roomInCapitals(RegisterDialog&, Folio& f)
{
    // This runs as the prepare step of check-in, so the store receives the changed text: rm-104 is
    // sent as RM-104.
    f.room_number = f.room_number.toUpper();
    return true;
}

bool nightAudit(RegisterDialog& d, Folio& f, std::span<const RecordSteps::Answer> given, QString*, QString* error)
{
    // One click adds one night, the fixed 1, together with the amount typed in the prompt. No
    // document number comes back, so the posted argument is left unnamed and untouched.
    return d.face<HospitalityVault>().postHotelNightAuditOrCharge(d.tenant(), f.id, 1, given[0].number, error);
}

// The deposit is taken the way the form shows at the click, and held for the guest.
bool checkIn(RegisterDialog& d, Folio& f, QString* error)
{
    // The record carries the deposit's amount but not how it was paid, so the method travels as a
    // separate argument.
    return d.face<HospitalityVault>().checkInHotelGuestFolio(d.tenant(), f, d.fields().text(Mode, true), error);
}

// Settled the way asked at the click, which opens on the way the deposit was paid: the form's
// list belongs to the next guest's check-in.
bool checkout(RegisterDialog& d, Folio& f, std::span<const RecordSteps::Answer> given, QString* posted,
              QString* error)
{
    FinancialDocument receipt;
    // given[0] is the answer to kPaidBy, its single prompt. The receipt is filled by this call, so
    // its number can be read only afterwards.
    const bool stored = d.face<HospitalityVault>().checkoutHotelGuestFolio(d.tenant(), f.id, given[0].text, &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

QString checkedIn(const RegisterDialog&, const Folio& f)
{
    // Without a deposit receipt number the toast names the room alone, instead of ending in an
    // empty receipt label.
    return f.deposit_receipt_number.isEmpty()
        ? f.room_number
        : QStringLiteral("%1 \u00B7 Deposit Receipt %2").arg(f.room_number, f.deposit_receipt_number);
}

// clang-format off
constexpr RegisterChoice kModes[] = {{"M-Pesa"}, {"Cash"}, {"Card"}, {"Bank Transfer"}};
constexpr RegisterAction kCheckIn{.text = "  Check In Guest", .glyph = 0xF067};
constexpr RegisterAction kNight{.text = "+1 Night / Charge", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
constexpr RegisterAction kCheckout{.text = "Checkout"};
// A grid form: row and column place each input, and those with no row given stand in the first.
// The payment list and the check-in button share row 1, column 5. The rate starts at 6500 and
// cannot go under 500, while the deposit has no minimum set here.
constexpr RegisterField kInputs[] = {
    {.text = "e.g. RM-104", .label = "Room # *:", .column = 1, .clearedAfterWrite = true},
    {.text = "Guest Full Name", .label = "Guest Full Name *:", .column = 3, .clearedAfterWrite = true},
    {.text = "National ID / Passport #", .label = "ID / Passport:", .column = 5, .clearedAfterWrite = true},
    {.kind = FieldKind::Money, .text = "", .label = "Nightly Rate:", .row = 1, .column = 1, .minimum = 500,
     .maximum = 9999999, .start = 6500, .decimals = 0},
    {.kind = FieldKind::Money, .text = "", .label = "Advance Deposit:", .row = 1, .column = 3, .maximum = 9999999,
     .start = 3000, .decimals = 0},
    {.kind = FieldKind::Choice, .label = "Pay Mode:", .row = 1, .column = 5, .choices = kModes},
    {.kind = FieldKind::Action, .row = 1, .column = 5, .action = &kCheckIn}};
constexpr RecordBinding<Folio> kBindings[] = {
    {Room, &Folio::room_number}, {Guest, &Folio::guest_full_name}, {Passport, &Folio::guest_id_or_passport},
    {Rate, &Folio::nightly_room_rate}, {Deposit, &Folio::deposit_paid}, {RecordSource::Currency, &Folio::currency}};
// Room service has its own column because the tariff column covers nights alone; the gross comes
// from hotelFolioGross.
constexpr RecordColumn<Folio> kColumns[] = {
    {{"Folio #"}, {.member = &Folio::folio_number, .look = CellLook::Number}},
    {{"Room & Guest", ColumnFit::Stretch}, {.member = &Folio::room_number, .joined = &Folio::guest_full_name,
                                            .separator = " \u2014 "}},
    {{"Nights \u00D7 Tariff"}, {.text = [](const Folio& f) {
         // The count is shown as stored but the charge has its one-night floor, so a folio with no
         // night yet reads 0n beside a full night's charge.
         return QStringLiteral("%1n \u00D7 %2 = %3").arg(f.nights_stayed).arg(whole(f.nightly_room_rate),
                                                                             whole(roomCharge(f))); }}},
    {{"Room Service"}, {.text = [](const Folio& f) { return industry::money(f.room_service_charges, f.currency); }}},
    {{"Gross / Balance Due"}, {.text = [](const Folio& f) {
         // Once checked out the stay is paid: nothing is due.
         return inHouse(f) ? QStringLiteral("%1 (Due: %2)").arg(industry::money(hotelFolioGross(f), f.currency),
                                                                whole(balanceDue(f)))
                           : QStringLiteral("%1 (Paid)").arg(industry::money(hotelFolioGross(f), f.currency)); }}},
    {{"Folio Actions", ColumnFit::Painted}, {.text = [](const Folio& f) {
         // Empty while the guest is in house, leaving the cell to the buttons; after checkout the
         // buttons go and the invoice number takes their place.
         return inHouse(f) ? QString() : QStringLiteral("\u2713 ") + f.settlement_invoice_number; }},
     RecordSteps::Buttons::Packed}};
// The answer is read as given[0] in nightAudit, so a prompt placed before this one would change
// what is charged.
constexpr RecordPrompt<Folio> kCharge[] = {
    {.kind = RecordPrompt<Folio>::Kind::Decimal, .title = {"Night Audit & Room Service \u2014 %1", &Folio::room_number},
     .label = "Optional Restaurant / Laundry charge to add with +1 Night:", .maximum = 999999, .decimals = 0}};
// The last function limits the payment question to folios with something to pay: 0.004 left over
// from rounding does not count, 18000 does. The method offered first is looked up from the
// deposit's receipt number.
constexpr RecordPrompt<Folio> kPaidBy[] = {industry::payPrompt<Folio>(
    {"Checkout \u2014 %1", &Folio::folio_number},
    [](const RegisterDialog&, const Folio& f) {
        return QStringLiteral("Balance due %1 (%2 \u2014 %3), paid by:")
            .arg(industry::money(balanceDue(f), f.currency), f.room_number, f.guest_full_name); },
    &industry::documentMethodOf<Folio, &Folio::deposit_receipt_number, industry::kReceiptType>,
    [](const Folio& f) { return balanceDue(f) > 0.005; })};
// Check-in stores through the form's record, while the two row actions pass their prompts' answers
// to nightAudit and checkout. Both use inHouse, so a closed folio takes neither another night nor
// a second checkout from here.
constexpr RecordAction<Folio> kActions[] = {
    {.button = &kCheckIn, .prepare = &roomInCapitals, .store = &checkIn,
     .refusedTitle = "Check-In Blocked", .doneTitle = {"Guest Checked In \u2014 %1", &Folio::folio_number},
     .doneDetail = {.make = &checkedIn}},
    {.button = &kNight, .column = Action, .offered = &inHouse, .keepRows = true,
     .fallback = "The change could not be stored.",
     .doneTitle = {"Night Audit Posted \u2014 %1", &Folio::folio_number}, .doneDetail = {"%1", &Folio::room_number},
     .prompts = kCharge, .answered = &nightAudit},
    {.button = &kCheckout, .column = Action, .offered = &inHouse, .keepRows = true,
     .fallback = "The change could not be stored.",
     .doneTitle = {"Guest Checked Out \u2014 %1", &Folio::folio_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}, .prompts = kPaidBy, .answered = &checkout}};
constexpr int kStretch[] = {3, 2, 5, 1};
// clang-format on

} // namespace hotel_folio_desk

constinit const RecordRegister<HotelGuestRoomFolio> kHotelRoomFoliosDesk{
    .frame = industry::cardFrame(
        {.minimum = {1020, 650},
         // Tall enough that five folios show, a guest's long name taking its cell two lines more.
         .open = {1140, 720},
         .header = RegisterFrame::Header::Guide,
         .headerText = "Hotel & Guest-House Room Folios",
         .captionText = "Check guests into rooms, collect advance deposits, accrue nightly tariffs & restaurant "
                        "room-service charges, and generate a unified checkout receipt.",
         .guideSteps = "Fill in guest details below to Check In \u2192 use '+1 Night / Charge' during their stay "
                       "\u2192 click 'Checkout' when departing.",
         .badgeGlyph = 0xF236,
         .accent = "#D97706",
         .form = {.panel = RegisterForm::Panel::CardGrid, .fields = hotel_folio_desk::kInputs, .top = 14,
                  .bottom = 14, .gridHorizontal = 12, .gridVertical = 8, .cellSpacing = 8,
                  .columnStretch = hotel_folio_desk::kStretch},
         .rowHeight = 44,
         .family = &FamilyRegistry::hotelRoomFolios}),
    .columns = hotel_folio_desk::kColumns,
    .form = hotel_folio_desk::kBindings,
    .actions = hotel_folio_desk::kActions,
    .shared = &HospitalityVault::sharedHotelRoomFolios};

ZUVENIKA_DESK_RUN(kHotelRoomFoliosDesk);

} // namespace zuvenika
