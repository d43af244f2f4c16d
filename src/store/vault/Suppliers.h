// VaultCore members: the supplier, fleet and sales families kept on the family frame
// (store/families/suppliers/). Each operation commits whole or changes nothing; a stored value that
// cannot be read is never written over. An empty tenant id means the current tenant in every member.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    // Supplier bills in a foreign currency, newest first.
    std::vector<ForeignVendorBillSettlement> getForeignVendorBills(const QString& tenantId) const;
    // Books the bill at its booking rate: its base amount on purchases (5000) against the foreign
    // payable (2000). The record is completed in place.
    bool bookForeignVendorBill(const QString& tenantId, ForeignVendorBillSettlement& record,
                               QString* error = nullptr);
    // Clears the payable at the settlement rate through the bank (1010); the difference from the
    // booking rate is the realised gain (4900) or loss (6800). Once per bill.
    bool settleForeignVendorBillWithRealizedFx(const QString& tenantId, const QString& billId,
                                               double settlementSpotRate,
                                               ForeignVendorBillSettlement* outRecord = nullptr,
                                               QString* error = nullptr);

    // Requests for quotation with their bids, newest first.
    std::vector<SupplierRfqSheet> getSupplierRfqs(const QString& tenantId) const;
    // The same records shared with the store's cache, for a register that only shows them.
    SharedRecords<SupplierRfqSheet> sharedSupplierRfqs(const QString& tenantId) const;
    // New at the front, or over the stored sheet with the same id. False when refused.
    bool upsertSupplierRfq(const QString& tenantId, SupplierRfqSheet& sheet);
    // Raises a "sent" purchase order for the bid at bidIndex (negative: the cheapest bid above
    // 0.0005, the earlier on a tie) and marks the sheet awarded.
    bool awardSupplierRfqToLpo(const QString& tenantId, const QString& rfqId, int bidIndex,
                               FinancialDocument* out = nullptr, QString* error = nullptr);

    // Work sent to outside specialists, newest first.
    std::vector<ExternalOutworkOrder> getExternalOutworkOrders(const QString& tenantId) const;
    // New at the front (due back in three days unless a date is given), or over the stored order
    // with the same id. False when refused.
    bool upsertExternalOutworkOrder(const QString& tenantId, ExternalOutworkOrder& order);
    // Marks a "sent_out" order ready for collection and bills the specialist's cost, unpaid and due
    // in 14 days (copied to out); no bill for a cost of 0.005 or less.
    bool receiveOutworkAndPostVendorBill(const QString& tenantId, const QString& outworkId,
                                         ExpenseBill* out = nullptr);

    // Vehicle costs, newest first.
    std::vector<FleetVehicleLogEntry> getFleetVehicleLogs(const QString& tenantId) const;
    // Logs the entry (the previous reading taken from the vehicle's history when not given) and
    // expenses its cost as paid on 6300, copied to outBill.
    bool recordFleetVehicleLog(const QString& tenantId, FleetVehicleLogEntry& entry, ExpenseBill* outBill = nullptr,
                               QString* error = nullptr);

    // Sales referred by outside agents, newest first.
    std::vector<ExternalReferralPayout> getExternalReferralPayouts(const QString& tenantId) const;
    // Logs the commission as "unpaid"; nothing is posted yet. False when refused.
    bool logExternalReferralCommission(const QString& tenantId, ExternalReferralPayout& payout);
    // Pays the commission less the withholding tax as a paid expense on 6200 (copied to outBill).
    // False when no unpaid payout has the id.
    bool settleExternalReferralPayout(const QString& tenantId, const QString& payoutId, const QString& paymentMethod,
                                      ExpenseBill* outBill = nullptr);

    // Monthly sales targets: the target (not below 0) and the accelerator bonus percentage (0 to 50)
    // paid on the sales above it. Nothing is stored for a blank staff id or month; true when the
    // quota was stored.
    bool setStaffMonthlyQuota(const QString& tenantId, const QString& staffId, const QString& month,
                              double targetRevenue, double acceleratorBonusPct);
    // The target; outBonusPct receives the accelerator percentage. 0 and 0 without a quota.
    double getStaffMonthlyQuota(const QString& tenantId, const QString& staffId, const QString& month,
                                double* outBonusPct = nullptr) const;
    // One row per staff member with the month's target, sales, commission and bonus, most sales
    // first; the documents are read once for all members.
    std::vector<StaffQuotaLeaderboardEntry> computeStaffQuotaLeaderboard(const QString& tenantId,
                                                                         const QString& month) const;

    // Loan facilities, newest first, as the loan operations store them; empty when nothing is
    // stored or it cannot be read.
    std::vector<BusinessLoanFacility> getBusinessLoanFacilities(const QString& tenantId) const;
    // The same facilities shared with the store's cache, for a register that only shows them.
    SharedRecords<BusinessLoanFacility> sharedBusinessLoanFacilities(const QString& tenantId) const;
    // Registers a disbursed loan, completing the facility in place (id, number "FIN-LOAN-", start
    // date, currency, "active"): the money account named by its disbursement method against the
    // loan payable (2500), copied to journalOut, and the audit event "business_loan_disbursed",
    // all in one commit. False with the reason in error.
    bool registerBusinessLoanDisbursement(const QString& tenantId, BusinessLoanFacility& facility,
                                          JournalEntry* journalOut = nullptr, QString* error = nullptr);
    // Repays the facility's next instalment from the payment method's money account: the principal
    // part as a journal off the loan payable (copied to journalOut), the interest as a paid expense
    // bill on 6900 (copied to billOut), the facility's counts and the audit event
    // "loan_installment_repaid", all in one commit; the loan is "repaid" once 0.05 or less is owed.
    // False with the reason in error.
    bool recordLoanInstallmentRepayment(const QString& tenantId, const QString& facilityId,
                                        const QString& paymentMethod, JournalEntry* journalOut = nullptr,
                                        ExpenseBill* billOut = nullptr, QString* error = nullptr);
