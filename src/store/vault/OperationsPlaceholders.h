// VaultDatabase members: placeholders standing in for the business-operations record families
// (deliveries, returnable containers, appointments) until those
// families are built. Each answers as a tenant without such records; tests set
// store/placeholders/OperationsPlaceholderHooks.h to make one accept or refuse.
// Included inside the class by store/VaultDatabase.h (in its public part); not a header of its own.

    // The tenant's records of each family, newest first: empty lists.
    std::vector<DeliveryDispatchOrder> getDeliveryDispatches(const QString& tenantId) const;
    std::vector<ReturnableContainerRecord> getReturnableContainers(const QString& tenantId) const;
    std::vector<ServiceAppointment> getServiceAppointments(const QString& tenantId) const;
