// VaultDatabase members: the business record families kept on the family frame
// (store/families/): promotion and voucher rules, customer wallets and their ledger.
// Included inside the class by store/VaultDatabase.h (in its public part); not a header of its own.

    // Whether the tenant's value of the family with this key prefix is stored but cannot be read
    // (damaged, not JSON, or of the wrong kind): its getter then answers empty and every write is
    // refused, and a desk listing it warns. False for an unknown prefix.
    bool familyValueUnreadable(const QString& keyPrefix, const QString& tenantId) const;

    // Promotion and voucher rules, newest first. An empty tenant id means the current tenant, in
    // every member below.
    std::vector<PromoVoucherRule> getPromoVoucherRules(const QString& tenantId) const;
    // New at the front, or over the stored rule with the same id or code (taking its id); the code
    // is stored trimmed and in upper case, a new gift voucher starts full. False when refused.
    bool upsertPromoVoucherRule(const QString& tenantId, PromoVoucherRule& rule);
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
    std::vector<CustomerWalletLedgerEntry> getCustomerWalletLedger(const QString& tenantId,
                                                                   const QString& customerId) const;
    // A deposit with its paid receipt and ledger entry, all or nothing.
    bool topUpCustomerWallet(const QString& tenantId, const QString& customerId, double amount,
                             const QString& paymentMethod, const QString& notes, FinancialDocument* receiptOut);
    // Draws a sale's amount from the wallet (a shortfall up to 0.01 is accepted); inside the sale's
    // transaction it stands or falls with the sale.
    bool deductCustomerWalletForSale(const QString& tenantId, const QString& customerId, double amount,
                                     const QString& saleDocNumber, QString* error);
