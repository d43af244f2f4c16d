// VaultDatabase members: the counter's record families kept on the family frame
// (store/families/counter/): cash drawer movements, delivery dispatches, returnable containers and
// service appointments. Each operation commits whole or changes nothing.
// Included inside the class by store/VaultDatabase.h (in its public part); not a header of its own.

    // Cash moved into or out of the till drawer outside a sale, newest first. An empty tenant id
    // means the current tenant, in every member below.
    std::vector<CashDrawerMovement> getCashDrawerMovements(const QString& tenantId) const;
    // Every writer that moves drawer cash (the drawer desk, deposits and refunds, advances,
    // reimbursements, bank deposits) records it here, inside its own transaction when it has one.
    // Fills the id, tenant, currency, operator and, when empty, the slip number (one counter for
    // every type); the time is always now. The audit event, of the movement's type, follows the
    // list write in the same transaction. False, with nothing stored, for an amount of 0.005 or
    // less, a list that cannot be read or a failed write; the movement is completed only on success.
    bool recordCashDrawerMovement(const QString& tenantId, CashDrawerMovement& movement);
    // The drawer effect (+ cash in, - cash out) of the movements after the last Z closure (today's
    // local midnight when there was none); a movement whose time does not read counts too.
    double computeOpenPeriodCashMovementNet(const QString& tenantId) const;

    // Delivery dispatches, newest first.
    std::vector<DeliveryDispatchOrder> getDeliveryDispatches(const QString& tenantId) const;
    // New at the front, or in place of the stored dispatch with the same id. Fills the id, tenant,
    // number, delivery code, currency and creation time into the caller's record. False (nothing
    // stored) without a recipient name and an address, or when the list cannot be read or written.
    bool upsertDeliveryDispatch(const QString& tenantId, DeliveryDispatchOrder& order);
    // Marks the dispatch delivered (every call re-stamps it) and settles its COD amount once: as a
    // payment on its linked document, else as a paid receipt it is then linked to. The document paid
    // or posted goes to settlementDocument. False, with nothing changed, when no dispatch has the id
    // or the settlement cannot be posted.
    bool markDeliveryDeliveredAndSettleCod(const QString& tenantId, const QString& dispatchId,
                                           const QString& paymentMethod, const QString& paymentReference,
                                           FinancialDocument* settlementDocument);

    // Returnable container hand-outs, newest first.
    std::vector<ReturnableContainerRecord> getReturnableContainers(const QString& tenantId) const;
    // Always a new record at the front; a deposit above 0.005 goes into the drawer as cash in, in the
    // same transaction. The caller's record is completed on success.
    bool issueReturnableContainer(const QString& tenantId, ReturnableContainerRecord& record);
    // Takes back up to quantity empties and, when refundDeposit, their share of the deposit still
    // held: in cash as a drawer payout, by any other method as an audit event. False, with nothing
    // changed, when nothing can be taken back.
    bool returnEmptyContainers(const QString& tenantId, const QString& recordId, int quantity, bool refundDeposit,
                               const QString& paymentMethod);

    // Service appointments (bookings), newest first.
    std::vector<ServiceAppointment> getServiceAppointments(const QString& tenantId) const;
    // Whether the slot overlaps a live booking of the same specialist on the same day; the clash is
    // described in error. Reads only.
    bool hasAppointmentConflict(const QString& tenantId, const ServiceAppointment& appointment, QString* error) const;
    // Fills the defaults into the caller's record, refuses a clash (with its text) and stores the
    // booking new at the front or in place of the one with the same id.
    bool upsertServiceAppointment(const QString& tenantId, ServiceAppointment& appointment, QString* error);
    // Sets the status text of the booking with the id, as given. False when there is none.
    bool markAppointmentStatus(const QString& tenantId, const QString& appointmentId, const QString& status);

