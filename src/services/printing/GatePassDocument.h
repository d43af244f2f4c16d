#pragma once

#include <QString>

namespace zuvenika {

struct DeliveryDispatchOrder;

// The A5 gate pass a rider carries with a delivery dispatch: the business, recipient,
// destination, rider and the cash to collect, with the recipient's signature line.
class GatePassDocument
{
public:
    GatePassDocument() = delete;

    // True only when this call wrote the file.
    static bool write(const DeliveryDispatchOrder& order, const QString& businessName, const QString& path);
};

} // namespace zuvenika
