// VaultDatabase members: the business operations families kept on the family frame
// (store/families/): customer memberships, product kit bundles and customer credit notes. Each
// operation commits whole or changes nothing; a stored value that cannot be read is never written over.
// Included inside the class by store/VaultDatabase.h (in its public part); not a header of its own.

    // Membership passes, newest first. An empty tenant id means the current tenant, in every member below.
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

    // Kits of stock items sold at one bundle price, newest first.
    std::vector<ProductKitBundle> getProductKitBundles(const QString& tenantId) const;
    // The same records shared with the store's cache, for a register that only shows them.
    SharedRecords<ProductKitBundle> sharedProductKitBundles(const QString& tenantId) const;
    // New at the front or over the kit with the same id; fills the components' names and units and
    // the stand-alone price from the stock items. False when refused.
    bool upsertProductKitBundle(const QString& tenantId, ProductKitBundle& kit);
    // Checks every stock-tracked component (needs of one item added up), lowers their stock and
    // saves one paid receipt, all or nothing.
    bool sellProductKitBundle(const QString& tenantId, const QString& kitId, double quantity,
                              const QString& paymentMethod, const QString& customerName,
                              FinancialDocument* outDocument, QString* error);

    // The credit-note register, newest first.
    std::vector<CustomerCreditNoteRecord> getCustomerCreditNotes(const QString& tenantId) const;
    // Restocks the goods, saves the paid credit-note document and settles the credit against the
    // customer's open invoices (oldest first) or into the customer's wallet; the record is completed
    // in place when everything was stored.
    bool issueCustomerCreditNote(const QString& tenantId, CustomerCreditNoteRecord& record, QString* error);
