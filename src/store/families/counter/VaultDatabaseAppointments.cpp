// Service appointments: bookings of a client with a specialist, refused when they overlap a live
// booking of the same specialist on the same day; billing is left to the sale that carries them.
#include "store/families/FamilyOperations.h"
#include "store/families/counter/ServiceAppointment.h"

#include <QStringList>

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(ServiceAppointment, ZUVENIKA_SERVICE_APPOINTMENT);

namespace {

int clockPart(const QString& part, int high)
{
    // A part such as "ab" converts to 0 and "-3" is raised to 0, so a malformed time still yields
    // a usable minute of the day.
    return std::clamp(part.toInt(), 0, high);
}

} // namespace

bool ServiceAppointment::live() const
{
    return status == QLatin1String("booked") || status == QLatin1String("checked_in");
}

int appointmentClockMinutes(const QString& startTime)
{
    const QStringList parts = startTime.trimmed().split(u':');
    if (parts.size() < 2)
        return 540;
    // Only the first two parts count, so "10:15:30" gives 615 just as "10:15" does.
    return clockPart(parts[0], 23) * 60 + clockPart(parts[1], 59);
}

namespace {

using Appointments = FamilyList<ServiceAppointment>;

// Matching ids settle it; otherwise equal names are enough, even when the ids differ, which covers
// bookings that carry only a name. Empty values never match, or all bookings without a specialist
// would block one another.
bool sameSpecialist(const ServiceAppointment& a, const ServiceAppointment& stored)
{
    if (!a.staff_id.isEmpty() && a.staff_id == stored.staff_id)
        return true;
    return !a.staff_name.isEmpty() && a.staff_name.compare(stored.staff_name, Qt::CaseInsensitive) == 0;
}

// The first live booking of the same specialist whose slot overlaps; slots that only touch do not.
const ServiceAppointment* appointmentClash(const std::vector<ServiceAppointment>& stored, const ServiceAppointment& a)
{
    // A booking open to any specialist has nobody whose time could clash.
    if (a.staff_id.trimmed().isEmpty() && a.staff_name.trimmed().isEmpty())
        return nullptr;
    const int start = appointmentClockMinutes(a.start_time);
    // Both lengths are raised to at least 10 minutes, so a zero or negative duration still
    // occupies a slot.
    const int length = std::max(a.duration_minutes, 10);
    for (const ServiceAppointment& s : stored) {
        // Skipping the booking's own id lets it be saved again without clashing with its stored
        // self. Cancelled and completed bookings free their slot, and only bookings with the same
        // date text are compared, so a slot is not followed past midnight.
        if ((!a.id.isEmpty() && a.id == s.id) || s.status == QLatin1String("cancelled")
            || s.status == QLatin1String("completed") || s.appointment_date != a.appointment_date
            || !sameSpecialist(a, s))
            continue;
        const int otherStart = appointmentClockMinutes(s.start_time);
        const int otherLength = std::max(s.duration_minutes, 10);
        // The slots are apart when one starts at or after the end of the other. A stored booking
        // at 09:00 for 45 minutes covers 540 to 585: a new one at 09:45 starts at 585 and is
        // accepted, while one at 09:30 starts at 570 and clashes.
        if (!(start >= otherStart + otherLength || otherStart >= start + length))
            return &s;
    }
    return nullptr;
}

// Describes the stored booking that is in the way, not the one being made, so the desk can find it
// by its number.
QString clashText(const ServiceAppointment& s)
{
    return QStringLiteral("%1 is already booked with %2 at %3 (%4)")
        .arg(s.staff_name.isEmpty() ? QStringLiteral("Selected specialist") : s.staff_name, s.customer_name,
             s.start_time, s.appointment_number);
}

} // namespace

// The "09:00" given for start_time is the same time that appointmentClockMinutes falls back on.
const FamilySpec<ServiceAppointment> kServiceAppointments{
    .family = FamilyRegistry::serviceAppointments,
    .blank = {{&ServiceAppointment::start_time, "09:00", false},
              {.member = &ServiceAppointment::appointment_date, .spaces = false}},
    .require = {{.texts = {&ServiceAppointment::customer_name, &ServiceAppointment::service_title}}},
};

ZUVENIKA_FAMILY_GET(VaultCore::getServiceAppointments, kServiceAppointments);

// Answers for the list as it stands now and reserves nothing; upsertServiceAppointment repeats the
// check when it saves. The error text is written only on a clash and may be null.
bool VaultCore::hasAppointmentConflict(const QString& tenantId, const ServiceAppointment& appointment,
                                       QString* error) const
{
    const Appointments list(*this, kServiceAppointments, tenantId);
    const ServiceAppointment* clash = appointmentClash(list.records(), appointment);
    if (clash && error)
        *error = clashText(*clash);
    return clash != nullptr;
}

bool VaultCore::upsertServiceAppointment(const QString& tenantId, ServiceAppointment& appointment, QString* error)
{
    return Appointments::create(*this, kServiceAppointments, tenantId, appointment, error,
                                {.step =
                                     [&](Appointments& list, ServiceAppointment& a) {
                                         // Checked inside the writer, on the list it replaces, so no other
                                         // booking can slip in between.
                                         const ServiceAppointment* clash = appointmentClash(list.records(), a);
                                         if (clash && error)
                                             *error = clashText(*clash);
                                         // Returning false refuses the booking, so a clash stops
                                         // the save.
                                         return clash == nullptr;
                                     },
                                 .place = Appointments::Place::Put});
}

// Stores the status text as given, without looking at the current one. completeBookingsOfSale
// therefore tests that a booking is live before it calls this.
bool VaultCore::markAppointmentStatus(const QString& tenantId, const QString& appointmentId, const QString& status)
{
    return Appointments::update(*this, kServiceAppointments, tenantId, appointmentId, nullptr, nullptr,
                                {.step = [&](Appointments&, ServiceAppointment& a) {
                                    a.status = status;
                                    return true;
                                }});
}

bool VaultCore::completeBookingsOfSale(const QString& tenantId, const QStringList& appointmentIds, QString* error)
{
    // A sale that carries no bookings succeeds without reading the list.
    if (appointmentIds.isEmpty())
        return true;
    // Read once before the loop, so the live test sees each booking as it was before this call
    // marked any of them.
    const std::vector<ServiceAppointment> bookings = getServiceAppointments(tenantId);
    for (const QString& id : appointmentIds) {
        const auto it = std::find_if(bookings.begin(), bookings.end(),
                                     [&](const ServiceAppointment& b) { return b.id == id; });
        // The order matters: the missing case is tested before the iterator is used, and the live
        // test comes before the status is written, so a cancelled or already completed booking is
        // turned down unchanged. The message shows the booking's number, or the bare id when no
        // booking was found.
        if (it == bookings.end() || !it->live() || !markAppointmentStatus(tenantId, id, QStringLiteral("completed")))
            return failWith(error, QStringLiteral("Booking %1 could not be completed; nothing was sold.")
                                       .arg(it == bookings.end() ? id : it->appointment_number));
    }
    return true;
}

} // namespace zuvenika
