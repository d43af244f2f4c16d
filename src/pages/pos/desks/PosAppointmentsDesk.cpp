#include "pages/pos/desks/PosAppointmentsDesk.h"

#include "core/MoneyText.h"
#include "pages/pos/PosPage.h"
#include "services/integrations/IntegrationGateway.h"
#include "store/VaultDatabase.h"
#include "store/frame/FamilyRegistry.h"
#include "store/families/counter/ServiceAppointment.h"
#include "store/settings/TenantConfig.h"
#include "store/staff/StaffMember.h"
#include "ui/UiKit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace zuvenika {

namespace {

constexpr RegisterChoice kBookingAnySpecialist[] = {{"Any Available Specialist", ""}};
constexpr RegisterAction kBookingBook{.text = "  + Book Slot", .glyph = 0xF274, .glyphSize = 13};
constexpr RegisterAction kBookingWhatsApp{
    .text = "WhatsApp", .look = RegisterAction::Look::TableAction, .writes = false, .height = -1};
constexpr RegisterAction kBookingCheckout{.text = "Checkout POS", .height = 28};

enum class BookingField : int { Client, Phone, Service, Specialist, Date, Start, Duration, Fee, Deposit, Book };
using BookingKind = RegisterField::Kind;
constexpr RegisterField kBookingFields[] = {
    {.kind = BookingKind::Text, .text = "Client Name *", .row = 0, .stretch = 1},
    {.kind = BookingKind::Text, .text = "Client Phone", .row = 0, .stretch = 1},
    {.kind = BookingKind::Text, .text = "Service / Treatment / Consultation *", .row = 0, .stretch = 2},
    {.kind = BookingKind::Choice, .row = 0, .stretch = 1, .choices = kBookingAnySpecialist},
    {.kind = BookingKind::Date, .row = 1},
    {.kind = BookingKind::Choice, .row = 1},
    {.kind = BookingKind::Whole, .row = 1, .minimum = 15, .maximum = 480, .start = 45, .step = 15, .suffix = " min"},
    {.kind = BookingKind::Money, .text = "Fee ", .row = 1, .maximum = 9999999, .start = 1500},
    {.kind = BookingKind::Money, .text = "Deposit ", .row = 1, .maximum = 9999999},
    {.kind = BookingKind::Action, .row = 1, .action = &kBookingBook},
};

constexpr RegisterColumn kBookingColumns[] = {
    {"Booking #"},
    {"Date & Time"},
    {"Client"},
    {"Service & Specialist", RegisterColumn::Fit::Stretch},
    {"Balance Due"},
    {"Status"},
    {"Actions", RegisterColumn::Fit::Actions},
};

constexpr RegisterFrame kBookingFrame{
    .title = "Appointments — Salon, Clinic, Spa, Car Wash & Service Bookings",
    .minimum = {900, 580},
    .open = {1080, 620},
    .opening = RegisterFrame::Opening::Screen,
    .minimumFitsContents = true,
    .header = RegisterFrame::Header::TitleRow,
    .headerText = "Client Appointments & Specialist Booking Schedule",
    .headerStyle = "font-size: 16px; font-weight: 800;",
    .form = {.fields = kBookingFields, .left = 14, .right = 14, .rowSpacing = 8},
    .formFirst = true,
    .columns = kBookingColumns,
    .horizontalScroll = true,
    .writeKey = "pos.checkout",
    .family = &FamilyRegistry::serviceAppointments,
    .unreadable = RegisterFrame::Unreadable::Warn,
};

PosCartItem bookingCartLine(const ServiceAppointment& a)
{
    PosCartItem line;
    line.item.id = a.cartItemId();
    line.item.name = a.service_title + QStringLiteral(" [") + a.appointment_number + u']';
    line.item.unit = QStringLiteral("service");
    line.item.unit_price = a.balanceDue();
    line.item.is_taxable = false;
    line.item.track_inventory = false;
    line.qty = 1;
    return line;
}

} // namespace

void PosAppointmentsDesk::open(PosPage& page)
{
    PosAppointmentsDesk desk(page);
    desk.shell.run();
}

PosAppointmentsDesk::PosAppointmentsDesk(PosPage& page)
    : PosDesk(page, kBookingFrame)
{
    const RegisterFormFields& form = shell.fields();
    client = form.edit(BookingField::Client);
    client->setText(sale.customerName());
    phone = form.edit(BookingField::Phone);
    phone->setText(sale.customerPhone());
    service = form.edit(BookingField::Service);
    specialist = form.list(BookingField::Specialist);
    for (const StaffMember& s : shell.store().getStaffMembers(shell.tenant()))
        if (s.status == QLatin1String("active"))
            specialist->addItem(s.name, s.id);
    date = form.date(BookingField::Date);
    start = form.list(BookingField::Start);
    for (int h = 7; h <= 20; ++h)
        for (const char* m : {":00", ":30"})
            start->addItem(QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')) + QLatin1String(m));
    start->setCurrentText(QStringLiteral("10:00"));
    duration = form.whole(BookingField::Duration);
    fee = form.number(BookingField::Fee);
    deposit = form.number(BookingField::Deposit);
    QObject::connect(form.button(BookingField::Book), &QPushButton::clicked, &shell, [this] { book(); });
    shell.setOnChanged([&page] { page.updateLayawayAndJobBadges(); });
    shell.setRefill([this] { fill(); });
}

void PosAppointmentsDesk::fill()
{
    shell.setRecords(
        shell.store().getServiceAppointments(shell.tenant()), [this](const ServiceAppointment& a, RegisterRow& row) {
            row.setCell(0, a.appointment_number);
            row.setCell(1, QStringLiteral("%1 %2 (%3m)").arg(a.appointment_date, a.start_time).arg(a.duration_minutes));
            row.setCell(2, a.customer_name);
            row.setCell(3,
                        a.service_title + (a.staff_name.isEmpty() ? QString() : QStringLiteral(" · ") + a.staff_name));
            row.setCell(4, moneyText(a.balanceDue(), {.currency = a.currency}));
            row.setCell(5, a.status.toUpper());
            row.setWidget(6, [this, a] { return actions(a); });
        });
}

QWidget* PosAppointmentsDesk::actions(const ServiceAppointment& a)
{
    QHBoxLayout* cell = RegisterDialog::actionCell(false);
    if (!a.customer_phone.trimmed().isEmpty() && sale.gateway())
        shell.addRowButton(cell, kBookingWhatsApp, [this, a] { confirmByWhatsApp(a); });
    if (a.live())
        shell.addRowButton(cell, kBookingCheckout, [this, id = a.id] { loadToCart(id); });
    return cell->parentWidget();
}

void PosAppointmentsDesk::book()
{
    if (!shell.mayWrite())
        return;
    ServiceAppointment a;
    a.customer_name = client->text().trimmed();
    a.customer_phone = phone->text().trimmed();
    a.service_title = service->text().trimmed();
    if (a.customer_name.isEmpty() || a.service_title.isEmpty()) {
        shell.warn(QStringLiteral("Missing Details"), QStringLiteral("Enter client name and service description."));
        return;
    }
    a.staff_id = specialist->currentData().toString();
    if (!a.staff_id.isEmpty())
        a.staff_name = specialist->currentText();
    a.appointment_date = date->date().toString(QStringLiteral("yyyy-MM-dd"));
    a.start_time = start->currentText();
    a.duration_minutes = duration->value();
    a.service_price = fee->value();
    a.deposit_paid = deposit->value();
    a.currency = shell.currency();
    QString error;
    if (!shell.store().upsertServiceAppointment(shell.tenant(), a, &error)) {
        shell.warn(QStringLiteral("Double-Booking Conflict"),
                   error.isEmpty() ? QStringLiteral("Unable to save appointment.") : error);
        return;
    }
    service->clear();
    shell.changed(QStringLiteral("Appointment Booked — ") + a.appointment_number,
                  a.appointment_date + u' ' + a.start_time);
}

void PosAppointmentsDesk::confirmByWhatsApp(const ServiceAppointment& a)
{
    const QString text = QStringLiteral("Hello %1, your appointment (%2 — %3) with %4 is confirmed for %5 at %6.")
                             .arg(a.customer_name, a.appointment_number, a.service_title,
                                  shell.store().tenantConfig().name, a.appointment_date, a.start_time);
    // The gateway reports opened links and refusals itself; the booking does not change either way.
    sale.gateway()->sendWhatsApp(a.customer_phone, text, true, {});
}

// Loads the booking as read again now: the line carries only the balance, and the sale that
// carries it completes the booking.
void PosAppointmentsDesk::loadToCart(const QString& id)
{
    ServiceAppointment a;
    bool found = false;
    for (const ServiceAppointment& s : shell.store().getServiceAppointments(shell.tenant()))
        if (s.id == id) {
            a = s;
            found = s.live();
        }
    if (!shell.mayWrite() || sale.refusedWhileCheckingOut())
        return;
    if (!found)
        return shell.staleRecord();
    sale.addFor(bookingCartLine(a), a.customer_name, a.customer_phone, a.staff_id);
    PosPage& page = sale.page();
    page.updateLayawayAndJobBadges();
    page.rebuildCartTable();
    page.persistCartDraftNow();
    shell.accept();
    UiKit::showToast(&page, QStringLiteral("Appointment Loaded to POS"),
                     a.customer_name + QStringLiteral(" · ") + a.service_title, false);
}

} // namespace zuvenika
