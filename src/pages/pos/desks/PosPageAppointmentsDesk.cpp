// The appointments desk: clients booked into a specialist's slot, their WhatsApp confirmation,
// and a booking loaded into the cart as a service line for the sale that completes it.
#include "pages/pos/PosPage.h"

#include "core/Clock.h"
#include "dialogs/pos/PosMoneyText.h"
#include "pages/pos/desks/PosDeskFrame.h"
#include "pages/pos/desks/PosRecordDeskParts.h"
#include "services/integrations/IntegrationGateway.h"
#include "store/VaultDatabase.h"
#include "store/families/counter/ServiceAppointment.h"
#include "store/sales/PosCartItem.h"
#include "store/settings/TenantConfig.h"
#include "store/staff/StaffMember.h"
#include "ui/UiKit.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <algorithm>

namespace zuvenika {

namespace {

// The widgets of one open desk, shared by the functions that build, read and refill it.
// buildBookingEntry() sets everything but the table, which openAppointmentsDialog() adds. Handlers
// capture the view by reference, so it has to stay alive as long as they can run.
struct BookingsDeskView
{
    PosDeskFrame& desk;
    QLineEdit* client = nullptr;
    QLineEdit* phone = nullptr;
    QLineEdit* service = nullptr;
    QComboBox* specialist = nullptr;
    QDateEdit* date = nullptr;
    QComboBox* start = nullptr;
    QSpinBox* duration = nullptr;
    QDoubleSpinBox* fee = nullptr;
    QDoubleSpinBox* deposit = nullptr;
    QPushButton* book = nullptr;
    QTableWidget* table = nullptr;
};

// Name and phone are starting values taken from the sale on the page and can be changed for this
// booking. The widgets belong to the dialog, so the view never deletes them.
void buildBookingEntry(BookingsDeskView& v, const QString& name, const QString& phone)
{
    QHBoxLayout* first = nullptr;
    QHBoxLayout* second = nullptr;
    PosRecordDeskParts::entryPanel(v.desk, &first, &second);
    QWidget* parent = &v.desk.dialog();
    v.client = PosRecordDeskParts::field(parent, QStringLiteral("Client Name *"), name);
    v.phone = PosRecordDeskParts::field(parent, QStringLiteral("Client Phone"), phone);
    v.service = PosRecordDeskParts::field(parent, QStringLiteral("Service / Treatment / Consultation *"));
    v.specialist = new QComboBox(parent);
    // The first entry carries an empty id, which bookSlot() reads as no particular specialist.
    // Staff who are not active cannot be chosen.
    v.specialist->addItem(QStringLiteral("Any Available Specialist"), QString());
    for (const StaffMember& s : v.desk.store()->getStaffMembers(v.desk.tenant()))
        if (s.status == QLatin1String("active"))
            v.specialist->addItem(s.name, s.id);
    first->addWidget(v.client, 1);
    first->addWidget(v.phone, 1);
    first->addWidget(v.service, 2);
    first->addWidget(v.specialist, 1);
    v.date = new QDateEdit(Clock::today(), parent);
    v.date->setCalendarPopup(true);
    v.date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    v.start = new QComboBox(parent);
    // Half-hour starts from 07:00 to 20:30, 28 in all. The hour is padded to two digits, so 7 with
    // ":30" becomes "07:30".
    for (int h = 7; h <= 20; ++h)
        for (const char* m : {":00", ":30"})
            v.start->addItem(QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')) + QLatin1String(m));
    // Works only because "10:00" is among the entries just added; a text that is not in the list
    // would leave the first one selected.
    v.start->setCurrentText(QStringLiteral("10:00"));
    v.duration = new QSpinBox(parent);
    // The arrows move in quarter hours from 15 minutes to eight hours, but a length such as 50 can
    // still be typed.
    v.duration->setRange(15, 480);
    v.duration->setSingleStep(15);
    v.duration->setSuffix(QStringLiteral(" min"));
    v.duration->setValue(45);
    const QString money = v.desk.currency() + u' ';
    v.fee = PosRecordDeskParts::moneyBox(parent, QStringLiteral("Fee ") + money, 9999999, 1500);
    v.deposit = PosRecordDeskParts::moneyBox(parent, QStringLiteral("Deposit ") + money, 9999999, 0);
    v.book = PosRecordDeskParts::primary(parent, QStringLiteral("  + Book Slot"), 0xF274);
    v.desk.restrict(v.book);
    for (QWidget* w : std::initializer_list<QWidget*>{v.date, v.start, v.duration, v.fee, v.deposit, v.book})
        second->addWidget(w);
}

// Client and service are required, while phone and specialist may stay empty. Every refusal
// returns before the entry row is cleared, so the user can correct the details or pick another
// slot without typing them again.
void bookSlot(BookingsDeskView& v)
{
    if (!v.desk.writeAllowed())
        return;
    ServiceAppointment a;
    a.customer_name = v.client->text().trimmed();
    a.customer_phone = v.phone->text().trimmed();
    a.service_title = v.service->text().trimmed();
    if (a.customer_name.isEmpty() || a.service_title.isEmpty()) {
        UiKit::showToast(&v.desk.dialog(), QStringLiteral("Missing Details"),
                         QStringLiteral("Enter client name and service description."), true);
        return;
    }
    a.staff_id = v.specialist->currentData().toString();
    // The name is copied only with a real id; otherwise the wording of the first entry would be
    // stored as if it were a person.
    if (!a.staff_id.isEmpty())
        a.staff_name = v.specialist->currentText();
    a.appointment_date = v.date->date().toString(QStringLiteral("yyyy-MM-dd"));
    a.start_time = v.start->currentText();
    a.duration_minutes = v.duration->value();
    a.service_price = v.fee->value();
    a.deposit_paid = v.deposit->value();
    a.currency = v.desk.currency();
    QString error;
    // The store's own message is shown when it gives one, and the general text only when it leaves
    // the error empty.
    if (!v.desk.store()->upsertServiceAppointment(v.desk.tenant(), a, &error)) {
        UiKit::showToast(&v.desk.dialog(), QStringLiteral("Double-Booking Conflict"),
                         error.isEmpty() ? QStringLiteral("Unable to save appointment.") : error, true);
        return;
    }
    // Only the service is emptied, which leaves client, time and specialist ready for another
    // booking. The appointment number is read after the save, as nothing here assigns one.
    v.service->clear();
    v.desk.changed(QStringLiteral("Appointment Booked — ") + a.appointment_number,
                   a.appointment_date + u' ' + a.start_time);
}

// All six values go into one arg() call, so a percent sign with a digit in a service title is not
// taken for a placeholder.
void confirmByWhatsApp(VaultDatabase& store, IntegrationGateway& gateway, const ServiceAppointment& a)
{
    const QString text = QStringLiteral("Hello %1, your appointment (%2 — %3) with %4 is confirmed for %5 at %6.")
                             .arg(a.customer_name, a.appointment_number, a.service_title, store.tenantConfig().name,
                                  a.appointment_date, a.start_time);
    // The gateway reports opened links and refusals itself; the booking does not change either way.
    gateway.sendWhatsApp(a.customer_phone, text, true, {});
}

// The id from cartItemId() ties the line to its booking, and loading uses it to spot a line that
// is already in the cart. The quantity is one, so the line's amount is the balance itself. It is
// marked untaxed and outside stock tracking.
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

// The desk and its view are locals that the handlers refer to, so they are wired up first and
// run() comes last. The entry row must be built before the Book button is connected, and the table
// before a refresh can fill it.
void PosPage::openAppointmentsDialog()
{
    ensureBuilt();
    if (!PosDeskFrame::storeReady(db))
        return;
    const QString title = QStringLiteral("Appointments — Salon, Clinic, Spa, Car Wash & Service Bookings");
    PosDeskFrame desk(this, db, title, PosDeskFrame::checkoutKey(), &PosPage::updateLayawayAndJobBadges);
    PosRecordDeskParts::shell(desk, 900, 580, QStringLiteral("Client Appointments & Specialist Booking Schedule"));
    BookingsDeskView v{desk};
    buildBookingEntry(v, customerNameEdit ? customerNameEdit->text() : QString(),
                      customerPhoneEdit ? customerPhoneEdit->text() : QString());
    v.table = PosRecordDeskParts::table(desk, {QStringLiteral("Booking #"), QStringLiteral("Date & Time"),
                                               QStringLiteral("Client"), QStringLiteral("Service & Specialist"),
                                               QStringLiteral("Balance Due"), QStringLiteral("Status"),
                                               QStringLiteral("Actions")},
                                        44, 3);
    PosRecordDeskParts::closeRow(desk);
    // Loads the booking as read again now: the line carries only the balance, and the sale that
    // carries it completes the booking.
    const auto loadToCart = [this, &desk](const QString& id) {
        // Only the id comes from the row. A booking that has gone, or is no longer live(), since
        // the table was filled leaves found false and is reported as stale.
        ServiceAppointment a;
        bool found = false;
        for (const ServiceAppointment& s : db->getServiceAppointments(desk.tenant()))
            if (s.id == id) {
                a = s;
                found = s.live();
            }
        // Both refusals come before the first change, so a denied load leaves the cart and
        // customer as they were.
        if (!desk.writeAllowed() || refuseWhileCheckingOut())
            return;
        if (!found)
            return desk.staleRecord();
        // Raised while the line, customer and sales rep are changed one after another, and lowered
        // before persistCartDraftNow() is called on the finished cart.
        suspendDraftSaving = true;
        // Loading the same booking twice keeps a single line. The line already there is left
        // untouched, while the customer fields are still filled in.
        if (std::none_of(cartLines.begin(), cartLines.end(),
                         [&](const PosCartItem& l) { return l.item.id == a.cartItemId(); }))
            cartLines.push_back(bookingCartLine(a));
        customerNameEdit->setText(a.customer_name);
        customerPhoneEdit->setText(a.customer_phone);
        if (salesRepCombo && !a.staff_id.isEmpty()) {
            // A specialist who is not in the sales rep list gives -1, and the current choice then
            // stays.
            const int rep = salesRepCombo->findData(a.staff_id, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (rep >= 0)
                salesRepCombo->setCurrentIndex(rep);
        }
        suspendDraftSaving = false;
        refreshCustomerMatchAndLoyalty();
        updateLayawayAndJobBadges();
        rebuildCartTable();
        persistCartDraftNow();
        desk.dialog().accept();
        // Shown on the page because the desk has just been closed.
        UiKit::showToast(this, QStringLiteral("Appointment Loaded to POS"),
                         a.customer_name + QStringLiteral(" · ") + a.service_title, false);
    };
    // Reads the bookings afresh and rewrites each row, so the table follows the store after a
    // change. loadToCart is held by copy, since the row buttons need it later.
    desk.setRefresh([this, &v, loadToCart] {
        const std::vector<ServiceAppointment> list = db->getServiceAppointments(v.desk.tenant());
        v.table->setRowCount(int(list.size()));
        for (int r = 0; r < int(list.size()); ++r) {
            const ServiceAppointment& a = list[std::size_t(r)];
            PosRecordDeskParts::setText(v.table, r, 0, a.appointment_number);
            PosRecordDeskParts::setText(v.table, r, 1,
                                        QStringLiteral("%1 %2 (%3m)").arg(a.appointment_date, a.start_time)
                                            .arg(a.duration_minutes));
            PosRecordDeskParts::setText(v.table, r, 2, a.customer_name);
            PosRecordDeskParts::setText(v.table, r, 3,
                                        a.service_title
                                            + (a.staff_name.isEmpty() ? QString() : QStringLiteral(" · ") + a.staff_name));
            PosRecordDeskParts::setText(v.table, r, 4,
                                        PosMoneyText::format(a.currency, a.balanceDue()));
            PosRecordDeskParts::setText(v.table, r, 5, a.status.toUpper());
            QWidget* cell = PosRecordDeskParts::actionCell(v.table, r, 6);
            // Without a phone number or a gateway the row gets no WhatsApp button, so the handler
            // can dereference the gateway without testing it.
            if (!a.customer_phone.trimmed().isEmpty() && integrationGateway) {
                QPushButton* chat = PosRecordDeskParts::rowButton(v.desk, cell, QStringLiteral("WhatsApp"),
                                                                  "TableActionBtn", false);
                // The booking is copied into the handler because the list ends with this refresh.
                // The message therefore carries the details shown in the row.
                QObject::connect(chat, &QPushButton::clicked, cell,
                                 [this, a] { confirmByWhatsApp(*db, *integrationGateway, a); });
            }
            // Bookings that are not live() stay listed but cannot be loaded into the cart.
            if (a.live()) {
                QPushButton* load = PosRecordDeskParts::rowButton(v.desk, cell, QStringLiteral("Checkout POS"),
                                                                  "PrimaryBtn", true);
                QObject::connect(load, &QPushButton::clicked, cell, [loadToCart, id = a.id] { loadToCart(id); });
            }
        }
        // Done after the loop because rows differ: each has none, one or two buttons.
        PosRecordDeskParts::fitActions(v.table, 6);
    });
    QObject::connect(v.book, &QPushButton::clicked, &desk.dialog(), [&v] { bookSlot(v); });
    PosRecordDeskParts::warnWhenUnreadable(desk, QStringLiteral("service_appointments_"));
    desk.run();
}

} // namespace zuvenika
