#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// A booked slot of a client with a specialist (salon chair, consultation, treatment, wash bay).
#define ZUVENIKA_SERVICE_APPOINTMENT(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, appointment_number) /* "APT-0001" */ \
    F(Text, customer_name) \
    F(Text, customer_phone) \
    F(Text, service_title) \
    F(Text, service_item_id) \
    F(Text, staff_id) /* empty: any available specialist */ \
    F(Text, staff_name) \
    F(Text, appointment_date) /* "yyyy-MM-dd" */ \
    F(Text, start_time, "09:00") /* "HH:mm" */ \
    F(Whole, duration_minutes, 45, 10) /* at least 10 when read */ \
    F(Number, service_price) \
    F(Number, deposit_paid) \
    F(Text, status, "booked") /* "booked", "checked_in", "completed", "cancelled" */ \
    F(Text, notes) \
    ZUVENIKA_FAMILY_STAMPS(F)
struct ServiceAppointment
{
    ZUVENIKA_RECORD(ServiceAppointment, ZUVENIKA_SERVICE_APPOINTMENT);

    // Booked or checked in: counted on the desk button and offered for checkout.
    bool live() const;
    double balanceDue() const { return service_price > deposit_paid ? service_price - deposit_paid : 0; }
    // The cart line id of the booking: "apt_" and the booking id.
    QString cartItemId() const { return QStringLiteral("apt_") + id; }
};
ZUVENIKA_FAMILY_CODEC(ServiceAppointment, serviceAppointmentFromJson, serviceAppointmentToJson, kServiceAppointments);

// Minutes since midnight of an "HH:mm" text, each part held to its clock range; 540 (09:00) when
// there is no colon.
int appointmentClockMinutes(const QString& startTime);

} // namespace zuvenika
