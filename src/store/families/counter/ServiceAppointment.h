#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// A booked slot of a client with a specialist (salon chair, consultation, treatment, wash bay).
struct ServiceAppointment
{
    ServiceAppointment();

    QString id;
    QString tenant_id;
    QString appointment_number; // "APT-0001"
    QString customer_name;
    QString customer_phone;
    QString service_title;
    QString service_item_id;
    QString staff_id; // empty: any available specialist
    QString staff_name;
    QString appointment_date; // "yyyy-MM-dd"
    QString start_time;       // "HH:mm"
    int duration_minutes;     // at least 10 when read
    double service_price;
    double deposit_paid;
    QString currency;
    QString status; // "booked", "checked_in", "completed", "cancelled"
    QString notes;
    QString created_at;

    // Booked or checked in: counted on the desk button and offered for checkout.
    bool live() const;
    double balanceDue() const { return service_price > deposit_paid ? service_price - deposit_paid : 0; }
    // The cart line id of the booking: "apt_" and the booking id.
    QString cartItemId() const { return QStringLiteral("apt_") + id; }
};

// Minutes since midnight of an "HH:mm" text, each part held to its clock range; 540 (09:00) when
// there is no colon.
int appointmentClockMinutes(const QString& startTime);

ServiceAppointment serviceAppointmentFromJson(const QJsonObject& obj);
QJsonObject serviceAppointmentToJson(const ServiceAppointment& appointment);

} // namespace zuvenika
