/*
 * Decides whether a booking is still live and turns its start time into minutes for comparing
 * slots.
 */
#include "store/families/counter/ServiceAppointment.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

#include <QStringList>

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(ServiceAppointment, serviceAppointment, ZUVENIKA_SERVICE_APPOINTMENT)

namespace {

int clockPart(const QString& part, int high)
{
    // Text that is not a number converts to 0, and the clamp then keeps the part within 0 and
    // high.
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
    // "14:30" gives 870; "25:10" is held to 23:10 and gives 1390.
    return clockPart(parts[0], 23) * 60 + clockPart(parts[1], 59);
}

} // namespace zuvenika
