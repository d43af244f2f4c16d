#include "store/families/counter/ServiceAppointment.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

#include <QStringList>

#include <algorithm>

namespace zuvenika {

namespace {

using Apt = ServiceAppointment;
const json::FieldRow<Apt> kAppointmentFields[] = {
    json::text("id", &Apt::id),
    json::text("tenant_id", &Apt::tenant_id),
    json::text("appointment_number", &Apt::appointment_number),
    json::text("customer_name", &Apt::customer_name),
    json::text("customer_phone", &Apt::customer_phone),
    json::text("service_title", &Apt::service_title),
    json::text("service_item_id", &Apt::service_item_id),
    json::text("staff_id", &Apt::staff_id),
    json::text("staff_name", &Apt::staff_name),
    json::text("appointment_date", &Apt::appointment_date),
    json::text("start_time", &Apt::start_time, "09:00"),
    json::whole("duration_minutes", &Apt::duration_minutes, 45, 10),
    json::number("service_price", &Apt::service_price),
    json::number("deposit_paid", &Apt::deposit_paid),
    json::text("currency", &Apt::currency, AppConstants::kDefaultCurrency),
    json::text("status", &Apt::status, "booked"),
    json::text("notes", &Apt::notes),
    json::text("created_at", &Apt::created_at),
};

int clockPart(const QString& part, int high)
{
    return std::clamp(part.toInt(), 0, high);
}

} // namespace

ServiceAppointment::ServiceAppointment()
{
    json::setDefaults<Apt>(*this, kAppointmentFields);
}

bool ServiceAppointment::live() const
{
    return status == QLatin1String("booked") || status == QLatin1String("checked_in");
}

int appointmentClockMinutes(const QString& startTime)
{
    const QStringList parts = startTime.trimmed().split(u':');
    if (parts.size() < 2)
        return 540;
    return clockPart(parts[0], 23) * 60 + clockPart(parts[1], 59);
}

ServiceAppointment serviceAppointmentFromJson(const QJsonObject& obj)
{
    ServiceAppointment appointment;
    json::readRecord<Apt>(obj, appointment, kAppointmentFields);
    return appointment;
}

QJsonObject serviceAppointmentToJson(const ServiceAppointment& appointment)
{
    return json::writeRecord<Apt>(appointment, kAppointmentFields);
}

} // namespace zuvenika
