// VaultCore members: the finance families kept on the family frame (store/families/finance/):
// post-dated cheques, recurring invoice schedules, statutory payroll breakdowns, salary advances,
// fixed assets and monthly budgets. Each operation commits whole or changes nothing; a stored value
// that cannot be read is never written over.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    // Newest first. An empty tenant id means the current tenant, in every member below.
    std::vector<PostDatedChequeRecord> getPostDatedCheques(const QString& tenantId) const;
    // The same records shared with the store's cache, for a register that only shows them.
    SharedRecords<PostDatedChequeRecord> sharedPostDatedCheques(const QString& tenantId) const;
    // New at the front or over the cheque with the same id; numbers it and dates it 14 days on when
    // it has no maturity date. False without a party, a cheque number or an amount above 0.
    bool upsertPostDatedCheque(const QString& tenantId, PostDatedChequeRecord& cheque);
    // An incoming cheque saves a debt-repayment receipt and takes what it pays off the customer's
    // open invoices (one its notes name first, then oldest first); an outgoing one pays the
    // supplier's open bills oldest first and books only what they do not take as a paid expense.
    bool clearPostDatedCheque(const QString& tenantId, const QString& chequeId, FinancialDocument* outDocument);
    // Voids the receipt of a cleared incoming cheque (its invoices owed again) and bills the fee
    // (when above 0.005) as an unpaid invoice; a cleared outgoing cheque is refused.
    bool bouncePostDatedCheque(const QString& tenantId, const QString& chequeId, double bounceFee,
                               FinancialDocument* outDocument);

    std::vector<RecurringInvoiceSchedule> getRecurringSchedules(const QString& tenantId) const;
    // The same records shared with the store's cache, for a register that only shows them.
    SharedRecords<RecurringInvoiceSchedule> sharedRecurringSchedules(const QString& tenantId) const;
    bool upsertRecurringSchedule(const QString& tenantId, RecurringInvoiceSchedule& schedule);
    bool deleteRecurringSchedule(const QString& tenantId, const QString& scheduleId);
    // One invoice per due schedule, each saved with its schedule's advanced date or not at all;
    // returns how many were issued.
    int runDueRecurringInvoices(const QString& tenantId, const QDate& runDate, QList<QString>* createdNumbers);

    // The deductions of one pay under a regime ("KE_STATUTORY", "FLAT_10", "NONE"); reads nothing.
    static StatutoryPayrollBreakdown computeStatutoryPayroll(double basicSalary, double allowances,
                                                             double manualDeductions, const QString& regime);
    // Keeps the breakdown under the payroll record id, replacing an earlier one; false when nothing
    // was stored.
    bool savePayrollStatutoryMeta(const QString& tenantId, const QString& payrollId,
                                  const StatutoryPayrollBreakdown& breakdown);
    bool getPayrollStatutoryMeta(const QString& tenantId, const QString& payrollId,
                                 StatutoryPayrollBreakdown* out) const;
    // One pay as it was paid: the record (queued for sync), its breakdown and, above 0.005, the
    // recovery from the member's advances, all stored or none. A recovery that books nothing fails.
    bool recordPayrollPayment(const PayrollRecord& record, const StatutoryPayrollBreakdown& breakdown,
                              double recovery, QString* error = nullptr);

    std::vector<StaffSalaryAdvance> getStaffAdvances(const QString& tenantId) const;
    // Completes and stores a new advance (an instalment of 0 or above the principal recovers it in
    // one run); paid in cash, it is recorded as a payout from the till in the same transaction.
    bool issueStaffAdvance(const QString& tenantId, StaffSalaryAdvance& advance);
    // What the next payroll run recovers from the staff member's active advances.
    double computeScheduledAdvanceDeduction(const QString& tenantId, const QString& staffId) const;
    // Applies a payroll run's recovery to the active advances, oldest first, each up to its
    // instalment; returns how much was applied.
    double applyPayrollAdvanceRecovery(const QString& tenantId, const QString& staffId, double amount);

    std::vector<FixedAssetRecord> getFixedAssets(const QString& tenantId) const;
    // The same records shared with the store's cache, for a register that only shows them.
    SharedRecords<FixedAssetRecord> sharedFixedAssets(const QString& tenantId) const;
    bool upsertFixedAsset(const QString& tenantId, FixedAssetRecord& asset);
    bool deleteFixedAsset(const QString& tenantId, const QString& assetId);
    // Charges every active asset not yet charged for the month (or a later one) in one journal;
    // returns how many were charged, or -1 (with error) when nothing could be posted.
    int postMonthlyAssetDepreciation(const QString& tenantId, const QString& yearMonth, double* totalOut,
                                     JournalEntry* entryOut, QString* error = nullptr);

    // The month's own budgets over the standing defaults, by account code.
    QMap<QString, double> getMonthlyBudgets(const QString& tenantId, const QString& yearMonth) const;
    void setMonthlyAccountBudget(const QString& tenantId, const QString& yearMonth, const QString& accountCode,
                                 double amount, bool alsoAsDefault);
    // One row per active income, cost-of-sales and expense account, in code order.
    std::vector<BudgetVarianceLine> computeBudgetVsActuals(const QString& tenantId, const QString& yearMonth) const;
