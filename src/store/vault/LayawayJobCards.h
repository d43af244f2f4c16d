// VaultDatabase members: layaway plans and service job cards, kept on the family frame
// (store/families/counter/). Each operation commits whole or changes nothing: stock, receipts and
// the family value together. None takes an error text; a refusal is false.
// Included inside the class by store/VaultDatabase.h (in its public part); not a header of its own.

    // Layaway plans, newest first. An empty tenant id means the current tenant, in every member below.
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
    // New at the front, or over the stored card with the same id; takeParts moves the parts out of
    // stock (pass it only with the upsert that first records them). The card is completed in place.
    bool upsertServiceJobCard(const QString& tenantId, ServiceJobCard& card, bool takeParts);
    // Bills the card once, as a paid receipt or (on "Credit" / "On Credit") an invoice, and marks it
    // collected; the issued document is copied to document.
    bool completeServiceJobCardInvoice(const QString& tenantId, const QString& cardId,
                                       const QString& paymentMethod, FinancialDocument* document);
