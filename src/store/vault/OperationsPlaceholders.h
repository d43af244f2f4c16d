// VaultDatabase members: placeholders standing in for the business-operations record families
// (layaway, job cards, deliveries, returnable containers, appointments, automatic promotions and
// vouchers, customer wallets, memberships) until those families are built. Each answers as a tenant
// without such records; tests set store/placeholders/OperationsPlaceholderHooks.h to make one accept or refuse.
// Included inside the class by store/VaultDatabase.h (in its public part); not a header of its own.

    // The tenant's records of each family, newest first: empty lists.
    std::vector<LayawayRecord> getLayawayRecords(const QString& tenantId) const;
    std::vector<ServiceJobCard> getServiceJobCards(const QString& tenantId) const;
    std::vector<DeliveryDispatchOrder> getDeliveryDispatches(const QString& tenantId) const;
    std::vector<ReturnableContainerRecord> getReturnableContainers(const QString& tenantId) const;
    std::vector<ServiceAppointment> getServiceAppointments(const QString& tenantId) const;

    // The automatic promotions' discount on the cart and their labels joined by " + ": 0, and the
    // label emptied.
    double computeAutoCartPromotions(const QString& tenantId, const std::vector<PosCartItem>& cart,
                                     QString* labelOut) const;
    // The discount a typed code grants on `amount` (commit spends a gift voucher): no code is
    // known, so false with a discount of 0.
    bool redeemPromoOrGiftVoucher(const QString& tenantId, const QString& code, double amount, double* discountOut,
                                  PromoVoucherRule* matchedRule, bool commit);
    // A customer's prepayment wallet: no customer has one, so the balance is 0 and a drawdown is
    // refused with the reason in error.
    double getCustomerWalletBalance(const QString& tenantId, const QString& customerId) const;
    bool deductCustomerWalletForSale(const QString& tenantId, const QString& customerId, double amount,
                                     const QString& saleDocNumber, QString* error);
    // The customer's current membership pass: none, so false with outPass untouched.
    bool findActiveCustomerMembership(const QString& tenantId, const QString& customerId,
                                      CustomerMembershipPass* outPass) const;
