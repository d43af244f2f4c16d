// VaultCore members: customers, customer debt, campaigns and feedback.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    QList<Customer> getCustomers(const QString& tenantId) const;
    bool findCustomerById(const QString& tenantId, const QString& customerId, Customer* out) const;
    // By phone (at least 7 digits of match key) first, then by name; looked up through keyed-hash
    // columns, so the cost does not grow with the directory.
    bool findCustomerMatch(const QString& tenantId, const QString& phone, const QString& name, Customer* out) const;
    bool upsertCustomer(const Customer& customer, bool queueSync, QString* error = nullptr);
    bool deleteCustomer(const QString& tenantId, const QString& customerId);

    // The customer's account, derived from the documents: opening debt, then every non-draft,
    // non-void document of the customer oldest first with a running balance.
    QList<StatementLine> buildCustomerStatement(const QString& tenantId, const Customer& customer, double* totalBilled,
                                                double* totalPaid, double* balanceDue) const;
    double computeCustomerDebtBalance(const QString& tenantId, const Customer& customer) const;
    // computeCustomerDebtBalance of every customer given, in their order, from one read of the
    // documents (for lists of customers: the cost does not multiply customers by documents).
    std::vector<double> computeCustomerDebtBalances(const QString& tenantId, const QList<Customer>& customers) const;
    // Settles the opening debt first, then the unpaid documents oldest first. True when more than
    // 0.005 was applied; unapplied receives what was left over (more than the debt).
    bool recordCustomerDebtPayment(const QString& tenantId, const QString& customerId, double amount,
                                   const QString& paymentMethod, const QString& reference, double* unapplied = nullptr);
    // Adds a payment to one document found by id or local id (capped at its total). A payer's
    // phone that is not empty replaces the document's customer phone in the same save.
    bool recordInvoicePayment(const QString& tenantId, const QString& documentRef, double amount,
                              const QString& paymentMethod, const QString& reference,
                              const QString& payerPhone = QString(), QString* error = nullptr);

    // Newest first, at most 150 campaigns and 250 feedback entries (a limit of 0 or less: all of
    // them, as a backup reads them). The writers fill in a blank id
    // and creation time and hand the id back through savedId; an existing row keeps its tenant and
    // creation time. Feedback ratings are stored within 1..5.
    QList<CampaignRecord> getCampaigns(const QString& tenantId, int limit = 150) const;
    bool upsertCampaign(const CampaignRecord& campaign, QString* savedId = nullptr, QString* error = nullptr);
    QList<CustomerFeedback> getCustomerFeedback(const QString& tenantId, int limit = 250) const;
    // One entry of the tenant by exact id, however old.
    bool findCustomerFeedback(const QString& tenantId, const QString& feedbackId, CustomerFeedback* out) const;
    bool upsertCustomerFeedback(const CustomerFeedback& feedback, QString* savedId = nullptr,
                                QString* error = nullptr);
