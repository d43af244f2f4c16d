/*
 * Describes the appointments desk as constant tables and supplies the few functions those tables
 * point to. The form's fields are bound to members of a booking, which the Book action completes
 * and hands to upsertServiceAppointment; the list is read through getServiceAppointments. Two row
 * buttons work on a stored booking: one sends a confirmation through the sale's gateway, the other
 * puts the balance into the cart and closes the desk. The hooks keep no state here and reach the
 * sale through deskSale each time they run.
 */
#include "pages/pos/desks/PosAppointmentsDesk.h"

#include "core/MoneyText.h"
#include "pages/pos/desks/PosDesk.h"
#include "services/integrations/IntegrationGateway.h"
#include "store/VaultCore.h"
#include "store/frame/FamilyRegistry.h"
#include "store/sales/CartLine.h"
#include "ui/StatusWords.h"

#include <QComboBox>

// clang-format off
namespace zuvenika {

namespace {

using Booking = ServiceAppointment;

constexpr RegisterChoice kBookingAnySpecialist[] = {{"Any Available Specialist", ""}};
constexpr RegisterAction kBookingBook{.text = "  + Book Slot", .glyph = 0xF274, .glyphSize = 13};
constexpr RegisterAction kBookingWhatsApp{.text = "WhatsApp", .look = RegisterAction::Look::TableAction, .writes = false,
                                          .height = -1};
// Fitted to the row as every row button: at a fixed height of its own its text was cut.
constexpr RegisterAction kBookingCheckout{.text = "Checkout POS"};
// The values run from 0 to 9 in the order of the ten entries of kBookingFields, and
// kBookingRequired uses them as plain ints. A field added or moved in one place needs the same
// change in the other.
enum class BookingField : int { Client, Phone, Service, Specialist, Date, Start, Duration, Fee, Deposit, Book };
constexpr RegisterField kBookingFields[] = {
    {.kind = FieldKind::Text, .text = "Client Name *", .row = 0, .stretch = 1},
    {.kind = FieldKind::Text, .text = "Client Phone", .row = 0, .stretch = 1},
    {.kind = FieldKind::Text, .text = "Service / Treatment / Consultation *", .row = 0, .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Choice, .label = "Specialist:", .row = 0, .stretch = 1, .choices = kBookingAnySpecialist},
    {.kind = FieldKind::Date, .row = 1, .caption = "Appointment Date"},
    {.kind = FieldKind::Choice, .label = "Time Slot:", .row = 1},
    {.kind = FieldKind::Whole, .text = "Duration", .row = 1, .minimum = 15, .maximum = 480, .start = 45, .step = 15, .suffix = " min"},
    {.kind = FieldKind::Money, .text = "Service Fee ", .row = 1, .maximum = 9999999, .start = 1500},
    {.kind = FieldKind::Money, .text = "Deposit ", .row = 1, .maximum = 9999999},
    {.kind = FieldKind::Action, .row = 1, .action = &kBookingBook}};
// Specialist is bound twice: the choice's stored value goes to staff_id and, through
// RecordRead::Shown, its visible text to staff_name. The currency comes from no field but from
// RecordSource::Currency.
constexpr RecordBinding<Booking> kBookingBindings[] = {
    {BookingField::Client, &Booking::customer_name}, {BookingField::Phone, &Booking::customer_phone},
    {BookingField::Service, &Booking::service_title}, {BookingField::Specialist, &Booking::staff_id},
    {BookingField::Specialist, &Booking::staff_name, RecordRead::Shown}, {BookingField::Date, &Booking::appointment_date},
    {BookingField::Start, &Booking::start_time}, {BookingField::Duration, &Booking::duration_minutes},
    {BookingField::Fee, &Booking::service_price}, {BookingField::Deposit, &Booking::deposit_paid},
    {RecordSource::Currency, &Booking::currency}};
constexpr int kBookingRequired[] = {int(BookingField::Client), int(BookingField::Service)};

// Actions is the seventh column, index 6, and the row buttons in kBookingActions name that index.
// A column inserted before it means changing their .column as well.
constexpr RecordColumn<Booking> kBookingColumns[] = {
    {{"Booking #"}, {.member = &Booking::appointment_number}},
    {{"Date & Time"}, {.text = [](const auto& a) { return QStringLiteral("%1 %2 (%3m)").arg(a.appointment_date, a.start_time).arg(a.duration_minutes); }}},
    {{"Client"}, {.member = &Booking::customer_name}},
    {{"Service & Specialist", ColumnFit::Stretch}, {.member = &Booking::service_title, .joined = &Booking::staff_name}},
    {{"Balance Due"}, {.text = [](const auto& a) { return moneyText(a.balanceDue(), {.currency = a.currency}); }}},
    {{"Status"}, {.text = [](const auto& a) { return StatusWords::of(a.status).toUpper(); }}},
    {{"Actions", ColumnFit::Actions}, {}, RecordSteps::Buttons::Shared}};

// Builds a single untaxed service line that is not tied to stock. The appointment number in
// brackets after the title tells apart two bookings of the same service in the cart.
PosCartItem bookingCartLine(const Booking& a)
{
    PosCartItem line;
    line.item = unstockedCartItem(a.cartItemId(), a.service_title + QStringLiteral(" [") + a.appointment_number + u']',
                                  QStringLiteral("service"));
    line.item.unit_price = a.balanceDue();
    line.item.is_taxable = false;
    line.qty = 1;
    return line;
}

void confirmByWhatsApp(RegisterDialog& d, const Booking& a)
{
    // All six values go into one arg call, which replaces the markers in a single pass: a "%2"
    // typed into a customer's name stays as typed instead of being filled with the next value.
    const QString text = QStringLiteral("Hello %1, your appointment (%2 — %3) with %4 is confirmed for %5 at %6.")
                             .arg(a.customer_name, a.appointment_number, a.service_title, d.businessName(),
                                  a.appointment_date, a.start_time);
    // The gateway reports opened links and refusals itself; the booking does not change either way.
    deskSale(d).gateway()->sendWhatsApp(a.customer_phone, text, true, {});
}

// Loads the booking as read again now: the line carries only the balance, and the sale that
// carries it completes the booking.
void loadToCart(RegisterDialog& d, const Booking& a)
{
    // The check comes before anything is touched, so a refusal leaves the cart as it was and the
    // desk open. deskHandsOver comes last because it closes the desk.
    PosSaleAccess sale = deskSale(d);
    if (sale.refusedWhileCheckingOut())
        return;
    sale.addFor(bookingCartLine(a), a.customer_name, a.customer_phone, a.staff_id);
    deskCountersChanged(d);
    deskHandsOver(d, QStringLiteral("Appointment Loaded to POS"), a.customer_name + QStringLiteral(" · ") + a.service_title);
}

constexpr RecordAction<Booking> kBookingActions[] = {
    {.button = &kBookingBook, .required = kBookingRequired, .missing = "Enter client name and service description.",
     .prepare = [](RegisterDialog&, Booking& a) {
         // The first choice stores an empty id but shows a text, so without this step the booking
         // would carry "Any Available Specialist" as the name of a staff member.
         if (a.staff_id.isEmpty()) // "Any Available Specialist" names nobody
             a.staff_name.clear();
         return true; },
     .saveWithError = &VaultCore::upsertServiceAppointment, .refusedTitle = "Double-Booking Conflict",
     .fallback = "Unable to save appointment.", .doneTitle = {"Appointment Booked — %1", &Booking::appointment_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Booking& a) { return a.appointment_date + u' ' + a.start_time; }},
     .pageChanges = true},
    {.button = &kBookingWhatsApp, .column = 6, .shownBy = [](const RegisterDialog& d, const Booking& a) {
         // The gateway pointer is tested here because confirmByWhatsApp uses it without a test of
         // its own; a phone of blanks only hides the button too.
         return !a.customer_phone.trimmed().isEmpty() && deskSale(d).gateway(); }, .own = confirmByWhatsApp},
    {.button = &kBookingCheckout, .column = 6, .offered = [](const Booking& a) { return a.live(); },
     .own = loadToCart}};

// The sale's customer, where there is one, is the one booked; the active staff are the specialists.
constexpr RecordEntries kBookingEntries[] = {{.field = BookingField::Specialist, .source = EntrySource::ActiveStaff}};

bool prepareBooking(RegisterDialog& d)
{
    deskCustomerInto(d, BookingField::Client, BookingField::Phone);
    QComboBox* start = d.fields().list(BookingField::Start);
    // Fills 28 half-hour slots from 07:00 to 20:30. The hour is padded to two digits, so 7 gives
    // "07:00", and the text selected below has to match one of these entries exactly.
    for (int h = 7; h <= 20; ++h)
        for (const char* m : {":00", ":30"})
            start->addItem(QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')) + QLatin1String(m));
    start->setCurrentText(QStringLiteral("10:00"));
    return true;
}

} // namespace

// A constexpr object at namespace scope would be visible in this source file only; the extern
// declaration in the included header gives it external linkage, so the page can name it.
constexpr RecordRegister<Booking> kPosAppointmentsDesk{
    .frame = deskBookingFrame({.minimum = {900, 580},
                               .open = {1080, 680}, .headerText = "Client Appointments & Specialist Booking Schedule",
                               .family = &FamilyRegistry::serviceAppointments}, kBookingFields),
    .columns = kBookingColumns, .form = kBookingBindings, .actions = kBookingActions, .entries = kBookingEntries,
    .records = &VaultCore::getServiceAppointments, .opens = RecordSteps::storeOpen, .prepare = prepareBooking,
    .changed = deskCountersChanged};
// clang-format on

} // namespace zuvenika
