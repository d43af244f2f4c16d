// Placeholder: stands in for the business-operations record families (delivery dispatches,
// returnable containers, appointments), which later work
// builds as stored families. Until then each member answers as for a tenant that keeps no such
// records, unless a test has set its hook (store/placeholders/OperationsPlaceholderHooks.h) to
// accept or refuse.
#include "store/VaultDatabase.h"

#include "store/placeholders/OperationsPlaceholderHooks.h"

namespace zuvenika {

std::vector<DeliveryDispatchOrder> VaultDatabase::getDeliveryDispatches(const QString& tenantId) const
{
    const auto* hooks = operationsPlaceholderHooks.get();
    return hooks && hooks->deliveryDispatches ? hooks->deliveryDispatches(tenantOr(tenantId))
                                              : std::vector<DeliveryDispatchOrder>();
}

std::vector<ReturnableContainerRecord> VaultDatabase::getReturnableContainers(const QString& tenantId) const
{
    const auto* hooks = operationsPlaceholderHooks.get();
    return hooks && hooks->returnableContainers ? hooks->returnableContainers(tenantOr(tenantId))
                                                : std::vector<ReturnableContainerRecord>();
}

std::vector<ServiceAppointment> VaultDatabase::getServiceAppointments(const QString& tenantId) const
{
    const auto* hooks = operationsPlaceholderHooks.get();
    return hooks && hooks->serviceAppointments ? hooks->serviceAppointments(tenantOr(tenantId))
                                               : std::vector<ServiceAppointment>();
}

} // namespace zuvenika
