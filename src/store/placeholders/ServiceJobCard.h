#pragma once

#include <QString>

namespace zuvenika {

// Placeholder: stands in for the repair and service job card record, which the business-operations
// store builds in full; it holds only what the point-of-sale page reads of it.
struct ServiceJobCard
{
    QString status = QStringLiteral("received"); // "collected" once the job is closed
};

} // namespace zuvenika
