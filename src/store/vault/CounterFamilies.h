// VaultCore members: the counter's record families kept on the family frame
// (store/families/counter/): promotion and voucher rules, customer wallets and their ledger,
// memberships, credit notes, cash drawer movements, layaway plans, service job cards, delivery
// dispatches, returnable containers and service appointments. Each operation commits whole or
// changes nothing; a stored value that cannot be read is never written over.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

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
    // Completes the live bookings a sale bills, inside the sale's transaction; the first that is not
    // stored or not live, or cannot be saved, refuses them all ("Booking %1 could not be completed;
    // nothing was sold.").
    bool completeBookingsOfSale(const QString& tenantId, const QStringList& appointmentIds, QString* error);

    // Promotion and voucher rules, newest first.
    std::vector<PromoVoucherRule> getPromoVoucherRules(const QString& tenantId) const;
    // New at the front, or over the stored rule with the same id or code (taking its id); the code
    // is stored trimmed and in upper case, a new gift voucher starts full. False when refused, with
    // the reason in error where given (the right the role lacks, a code missing, the store's).
    bool upsertPromoVoucherRule(const QString& tenantId, PromoVoucherRule& rule, QString* error = nullptr);
    bool deletePromoVoucherRule(const QString& tenantId, const QString& ruleId);
    // The discount a typed code grants on `amount`; commit spends a gift voucher's balance. True when
    // a rule matched and the discount is above 0.005; matchedRule receives the deciding rule.
    bool redeemPromoOrGiftVoucher(const QString& tenantId, const QString& code, double amount, double* discountOut,
                                  PromoVoucherRule* matchedRule, bool commit);
    // The automatic promotions' discount on the cart (not capped) and their labels joined by " + ".
    double computeAutoCartPromotions(const QString& tenantId, const std::vector<PosCartItem>& cart,
                                     QString* labelOut) const;

    // Customer prepayment wallets: a balance per customer and a ledger of every movement.
    double getCustomerWalletBalance(const QString& tenantId, const QString& customerId) const;
    // Every customer's balance by customer id (none below 0), read once for a list of customers.
    QHash<QString, double> getCustomerWalletBalances(const QString& tenantId) const;
    std::vector<CustomerWalletLedgerEntry> getCustomerWalletLedger(const QString& tenantId,
                                                                   const QString& customerId) const;
    // A deposit with its paid receipt and ledger entry, all or nothing.
    bool topUpCustomerWallet(const QString& tenantId, const QString& customerId, double amount,
                             const QString& paymentMethod, const QString& notes, FinancialDocument* receiptOut);
    // Draws a sale's amount from the wallet (a shortfall up to 0.01 is accepted); inside the sale's
    // transaction it stands or falls with the sale.
    bool deductCustomerWalletForSale(const QString& tenantId, const QString& customerId, double amount,
                                     const QString& saleDocNumber, QString* error);

    // Membership passes, newest first.
    std::vector<CustomerMembershipPass> getCustomerMemberships(const QString& tenantId) const;
    // The customer's first active pass in stored order (by exact id), copied to outPass; false
    // (outPass untouched) when none. The sale screen asks at every customer match.
    bool findActiveCustomerMembership(const QString& tenantId, const QString& customerId,
                                      CustomerMembershipPass* outPass) const;
    // Enrols or renews: numbers a new pass, extends its validity by one cycle from the later of
    // today and its expiry, adds a pack's visits and, for a fee, issues a paid receipt (copied to
    // outDocument). The pass is completed in place only when everything was stored.
    bool enrollOrRenewMembership(const QString& tenantId, CustomerMembershipPass& pass, const QString& paymentMethod,
                                 FinancialDocument* outDocument);
    // Uses one visit of a pack (the last one expires it); a pass with unlimited visits is only checked.
    bool checkInMembershipVisit(const QString& tenantId, const QString& passId, QString* error);

    // The credit-note register, newest first.
    std::vector<CustomerCreditNoteRecord> getCustomerCreditNotes(const QString& tenantId) const;
    // Restocks the goods, saves the paid credit-note document and settles the credit against the
    // customer's open invoices (oldest first) or into the customer's wallet; the record is completed
    // in place when everything was stored.
    bool issueCustomerCreditNote(const QString& tenantId, CustomerCreditNoteRecord& record, QString* error);

    // Layaway plans, newest first; their operations take no error text (a refusal is false).
    std::vector<LayawayRecord> getLayawayRecords(const QString& tenantId) const;
    // Numbers the plan, prices it from its lines unless a total is given, reserves its stock-tracked
    // goods (refused when any cannot be reserved in full) and takes the deposit as a paid receipt.
    // The caller's plan is completed in place when everything was stored.
    bool createLayawayPlan(const QString& tenantId, LayawayRecord& plan, double deposit,
                           const QString& paymentMethod, const QString& reference);
    // Takes at most the balance of the active plan, as a paid receipt (copied to receipt); the
    // payment that reaches the total completes the plan.
    bool recordLayawayInstallment(const QString& tenantId, const QString& planId, double amount,
                                  const QString& paymentMethod, const QString& reference,
                                  FinancialDocument* receipt);
    // Cancels an active plan and returns its reserved goods to stock; payments stay on the plan.
    bool cancelLayawayPlan(const QString& tenantId, const QString& planId);

    // Service job cards in stored order (newest first).
    std::vector<ServiceJobCard> getServiceJobCards(const QString& tenantId) const;
    // The same cards shared with the store's cache, for a board that shows a few of them.
    SharedRecords<ServiceJobCard> sharedServiceJobCards(const QString& tenantId) const;
    // New at the front, or over the stored card with the same id; takeParts moves the parts out of
    // stock (pass it only with the upsert that first records them). The card is completed in place.
    bool upsertServiceJobCard(const QString& tenantId, ServiceJobCard& card, bool takeParts);
    // Bills the card once, as a paid receipt or (on "Credit" / "On Credit") an invoice, and marks it
    // collected; the issued document is copied to document.
    bool completeServiceJobCardInvoice(const QString& tenantId, const QString& cardId,
                                       const QString& paymentMethod, FinancialDocument* document);
