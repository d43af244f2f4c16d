#pragma once

#include <QString>

namespace zuvenika {

// Placeholder: stands in for the delivery dispatch record, which the business-operations store
// builds in full; it holds only what the point-of-sale page reads of it.
struct DeliveryDispatchOrder
{
    QString status = QStringLiteral("pending"); // "pending", "dispatched", "delivered", "cancelled"
};

} // namespace zuvenika
