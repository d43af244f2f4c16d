#pragma once

#include <QString>

namespace zuvenika {

// Placeholder: stands in for the layaway (pay-by-instalment) plan record, which the business-
// operations store builds in full; it holds only what the point-of-sale page reads of it.
struct LayawayRecord
{
    QString status = QStringLiteral("active"); // "active" while open, "completed", "cancelled"
};

} // namespace zuvenika
