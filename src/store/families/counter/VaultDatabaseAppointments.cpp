// Service appointments: bookings of a client with a specialist, refused when they overlap a live
// booking of the same specialist on the same day; billing is left to the sale that carries them.
#include "store/VaultDatabase.h"

#include "core/Clock.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"
#include "store/families/FamilyStock.h"
#include "store/families/counter/ServiceAppointment.h"

#include <algorithm>

namespace zuvenika {

namespace {

const FamilyCodec<ServiceAppointment> kAppointmentCodec{serviceAppointmentFromJson, serviceAppointmentToJson,
                                                        &ServiceAppointment::id,
                                                        &ServiceAppointment::appointment_number};
using Appointments = FamilyList<ServiceAppointment>;

bool sameSpecialist(const ServiceAppointment& a, const ServiceAppointment& stored)
{
    if (!a.staff_id.isEmpty() && a.staff_id == stored.staff_id)
        return true;
    return !a.staff_name.isEmpty() && a.staff_name.compare(stored.staff_name, Qt::CaseInsensitive) == 0;
}

// The first live booking of the same specialist whose slot overlaps; slots that only touch do not.
const ServiceAppointment* appointmentClash(const std::vector<ServiceAppointment>& stored, const ServiceAppointment& a)
{
    if (a.staff_id.trimmed().isEmpty() && a.staff_name.trimmed().isEmpty())
        return nullptr;
    const int start = appointmentClockMinutes(a.start_time);
    const int length = std::max(a.duration_minutes, 10);
    for (const ServiceAppointment& s : stored) {
        if ((!a.id.isEmpty() && a.id == s.id) || s.status == QLatin1String("cancelled")
            || s.status == QLatin1String("completed") || s.appointment_date != a.appointment_date
            || !sameSpecialist(a, s))
            continue;
        const int otherStart = appointmentClockMinutes(s.start_time);
        const int otherLength = std::max(s.duration_minutes, 10);
        if (!(start >= otherStart + otherLength || otherStart >= start + length))
            return &s;
    }
    return nullptr;
}

QString clashText(const ServiceAppointment& s)
{
    return QStringLiteral("%1 is already booked with %2 at %3 (%4)")
        .arg(s.staff_name.isEmpty() ? QStringLiteral("Selected specialist") : s.staff_name, s.customer_name,
             s.start_time, s.appointment_number);
}

} // namespace

std::vector<ServiceAppointment> VaultDatabase::getServiceAppointments(const QString& tenantId) const
{
    return Appointments::get(*this, FamilyRegistry::serviceAppointments, kAppointmentCodec, tenantId);
}

bool VaultDatabase::hasAppointmentConflict(const QString& tenantId, const ServiceAppointment& appointment,
                                           QString* error) const
{
    const Appointments list(*this, FamilyRegistry::serviceAppointments, kAppointmentCodec, tenantId);
    const ServiceAppointment* clash = appointmentClash(list.records(), appointment);
    if (clash && error)
        *error = clashText(*clash);
    return clash != nullptr;
}

bool VaultDatabase::upsertServiceAppointment(const QString& tenantId, ServiceAppointment& appointment, QString* error)
{
    if (appointment.customer_name.trimmed().isEmpty() || appointment.service_title.trimmed().isEmpty())
        return false;
    ServiceAppointment a = appointment;
    if (a.appointment_date.isEmpty())
        a.appointment_date = Clock::today().toString(QStringLiteral("yyyy-MM-dd"));
    if (a.start_time.isEmpty())
        a.start_time = QStringLiteral("09:00");
    const bool saved = writeAndAnnounce(
        [&] {
            Appointments list(*this, FamilyRegistry::serviceAppointments, kAppointmentCodec, tenantId);
            if (list.unreadable())
                return list.refuseUnreadable(error);
            // Checked inside the writer, on the list it replaces, so no other booking can slip in between.
            if (const ServiceAppointment* clash = appointmentClash(list.records(), a)) {
                if (error)
                    *error = clashText(*clash);
                return false;
            }
            list.stamp(a, QStringLiteral("APT"));
            a.tenant_id = list.tenant();
            a.currency = FamilyStock::currency(*this, a.currency);
            if (a.created_at.isEmpty())
                a.created_at = nowIsoUtc();
            const int at = list.indexOf(a.id);
            if (at >= 0)
                list.edit(std::size_t(at)) = a;
            else
                list.insertFront(a);
            return list.save(*this, error);
        },
        DataChanged);
    if (saved)
        appointment = a;
    return saved;
}

bool VaultDatabase::markAppointmentStatus(const QString& tenantId, const QString& appointmentId, const QString& status)
{
    return writeAndAnnounce(
        [&] {
            Appointments list(*this, FamilyRegistry::serviceAppointments, kAppointmentCodec, tenantId);
            const int at = list.indexOf(appointmentId);
            if (list.unreadable() || at < 0)
                return false;
            list.edit(std::size_t(at)).status = status;
            return list.save(*this);
        },
        DataChanged);
}

} // namespace zuvenika
