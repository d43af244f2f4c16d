#pragma once

#include "store/placeholders/DeliveryDispatchOrder.h"
#include "store/placeholders/ReturnableContainerRecord.h"
#include "store/placeholders/ServiceAppointment.h"

#include <QString>

#include <functional>
#include <vector>

namespace zuvenika {

// Placeholder: stands in, with the store's placeholder members, for the business-operations record
// families (deliveries, containers, appointments) until they are
// built. Without a hook set a placeholder answers as a tenant without such records; a test sets a
// hook to have it accept, or refuse, as the page's tests need. Each hook receives the tenant already resolved (never empty).
struct OperationsPlaceholderHooks
{
    std::function<std::vector<DeliveryDispatchOrder>(const QString& tenantId)> deliveryDispatches;
    std::function<std::vector<ReturnableContainerRecord>(const QString& tenantId)> returnableContainers;
    std::function<std::vector<ServiceAppointment>(const QString& tenantId)> serviceAppointments;
};

} // namespace zuvenika
