// VaultCore members: the books' own registers kept on the family frame (store/families/ledgerops/).
// Each operation commits whole or changes nothing; a stored value that cannot be read is never
// written over. An empty tenant id means the current tenant, in every member below.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    // The petty-cash box: its ceiling (20000 until set, never below 1000) and the float in it (the
    // ceiling until the first voucher). Either reads 0 when its stored value cannot be read.
    double getPettyCashImprestCeiling(const QString& tenantId) const;
    // Stores the larger of the ceiling and 1000; the float is left as it is.
    void setPettyCashImprestCeiling(const QString& tenantId, double ceiling);
    double getPettyCashCustodianBalance(const QString& tenantId) const;
    // Payouts and top-ups, newest first.
    std::vector<PettyCashVoucherEntry> getPettyCashVouchers(const QString& tenantId) const;
    // Pays out of the box against a paid expense bill (copied to outBill); refused beyond the float.
    bool issuePettyCashVoucher(const QString& tenantId, PettyCashVoucherEntry& voucher, ExpenseBill* outBill = nullptr,
                               QString* error = nullptr);
    // Tops the box up to its ceiling from "1020" (the till) or else the bank, by journal.
    bool replenishPettyCashToCeiling(const QString& tenantId, const QString& fundingAccountCode,
                                     PettyCashVoucherEntry* outVoucher = nullptr, QString* error = nullptr);

    // Staff expense claims, newest first.
    std::vector<StaffExpenseClaim> getStaffExpenseClaims(const QString& tenantId) const;
    // Numbers and stores the claim as "submitted"; false for a blank name or an amount of 0 or less.
    bool submitStaffExpenseClaim(const QString& tenantId, StaffExpenseClaim& claim);
    // Pays a claim not yet reimbursed by a paid expense bill (copied to outBill) from the account of
    // the method ("M-Pesa" when empty); cash also leaves the drawer. False when no claim qualifies.
    bool approveAndReimburseClaim(const QString& tenantId, const QString& claimId, const QString& paymentMethod,
                                  ExpenseBill* outBill = nullptr);

    // Bank deposit slips, newest first.
    std::vector<BankDepositSlipRecord> getBankDepositSlips(const QString& tenantId) const;
    // The same records shared with the store's cache, for a register that only shows them.
    SharedRecords<BankDepositSlipRecord> sharedBankDepositSlips(const QString& tenantId) const;
    // Numbers the slip and moves its cash out of the drawer account into the bank account by journal
    // (cheques already stand in the bank; they move only to another bank account); the cash also
    // leaves the open drawer as a safe drop when asked.
    bool recordBankDepositSlip(const QString& tenantId, BankDepositSlipRecord& record, bool deductCashFromDrawer,
                               QString* error = nullptr);

    // The month's statutory deductions ("yyyy-MM"; empty: every payroll record), each record's
    // stored breakdown or else its statutory computation.
    StatutoryRemittanceSummary computeMonthlyStatutoryRemittance(const QString& tenantId, const QString& yearMonth) const;
    // Remittance vouchers, newest first.
    std::vector<StatutoryRemittanceVoucher> getStatutoryRemittanceVouchers(const QString& tenantId) const;
    // Pays a month over: the employer match as a paid expense bill (copied to outBill), the withheld
    // deductions out of the payroll liabilities by journal, both from the account of the method.
    // Totals left at 0 are computed, and a month is then remitted once; supplied totals must add up.
    bool recordStatutoryRemittancePayment(const QString& tenantId, StatutoryRemittanceVoucher& voucher,
                                          ExpenseBill* outBill = nullptr, QString* error = nullptr);

    // Shift cash counts, newest first.
    std::vector<ShiftCashDenominationCount> getShiftCashCounts(const QString& tenantId) const;
    // The cash the drawer should hold now, never below 0: the opening float, the drawer movements
    // and, since the last Z closure, the cash taken on receipts (a split tender's cash legs at what
    // they applied) less the cash paid back on credit notes.
    double computeExpectedShiftDrawerCash(const QString& tenantId) const;
    // Numbers and keeps the count with the expected cash (computed when not above 0.001) and its
    // audit event; false only when it could not be saved.
    bool recordShiftCashDenominationCount(const QString& tenantId, ShiftCashDenominationCount& count);

    // Retainer schedules, newest first.
    std::vector<DeferredRevenueSchedule> getDeferredRevenueSchedules(const QString& tenantId) const;
    // Books a retainer paid upfront as unearned (a journal from the money account into 2400) and
    // issues its paid receipt (copied to outDocument), which the balances leave to the journal.
    bool recordUpfrontCustomerRetainer(const QString& tenantId, DeferredRevenueSchedule& schedule,
                                       FinancialDocument* outDocument = nullptr, QString* error = nullptr);
    // Moves one slice from 2400 to service income: the amount when above 0.005, else one month's
    // share, never more than remains.
    bool recognizeDeferredRevenueSlice(const QString& tenantId, const QString& scheduleId, double amount,
                                       JournalEntry* outJournal = nullptr, QString* error = nullptr);
