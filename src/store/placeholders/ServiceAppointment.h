#pragma once

#include <QString>

namespace zuvenika {

// Placeholder: stands in for the service appointment (booking) record, which the business-
// operations store builds in full; it holds only what the point-of-sale page reads of it.
struct ServiceAppointment
{
    QString status = QStringLiteral("booked"); // "booked", "checked_in", "completed", "cancelled"
};

} // namespace zuvenika
