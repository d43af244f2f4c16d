// VaultCore members: the ledger and chart of accounts, vendors and bills.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    // Seeds the 25 default accounts, in one transaction, when the tenant has no account at all.
    bool ensureDefaultChartOfAccounts(const QString& tenantId, QString* error = nullptr);
    // Those 25 accounts (code, name, type, sub type) as the seed writes them, for no tenant.
    static QList<LedgerAccount> defaultChartAccounts();
    // "JRN-0042" for journals; "<PREFIX>-yyyyMM-0007" for every other prefix, each a series of its
    // own; never a number the tenant was given before (see AccountingNumbering.h).
    QString nextAccountingNumber(const QString& tenantId, const QString& prefix) const;
    // Refused unless it has two lines or more, a debit total above 0 and debits equal to credits
    // to the cent. Totals are recomputed from the lines.
    bool upsertJournalEntry(const JournalEntry& entry, bool queueSync, QString* error = nullptr);
    // That rule alone, with the totals taken from the lines.
    static bool isPostableJournal(const JournalEntry& entry);
    // Why the rule refuses the entry, for a person to read; empty when it may be posted.
    static QString journalRefusal(const JournalEntry& entry);
    QList<JournalEntry> getJournalEntries(const QString& tenantId) const;
    // The tenant's journal entries without their memo and lines (ids, numbers, dates, totals), in
    // no order.
    QList<JournalEntry> getJournalEntryHeads(const QString& tenantId) const;
    bool findJournalEntry(const QString& tenantId, const QString& entryId, JournalEntry* out) const;
    bool deleteJournalEntry(const QString& tenantId, const QString& entryId, bool queueSync = true);
    // An account without id takes the id of the tenant's account with the same code.
    bool upsertLedgerAccount(const LedgerAccount& account, bool queueSync, QString* error = nullptr);
    QList<LedgerAccount> getLedgerAccounts(const QString& tenantId, bool activeOnly) const;
    bool findLedgerAccount(const QString& tenantId, const QString& accountId, LedgerAccount* out) const;
    bool markAccountReconciled(const QString& tenantId, const QString& accountCode, double statementBalance,
                               const QString& reconciledDate, const QList<QString>& billIds,
                               const QList<QString>& journalIds);

    // A supplier without id takes the id of the tenant's supplier with the same name (any case).
    bool upsertVendor(const Vendor& vendor, bool queueSync, QString* error = nullptr);
    QList<Vendor> getVendors(const QString& tenantId) const;
    bool findVendor(const QString& tenantId, const QString& vendorId, Vendor* out) const;
    bool deleteVendor(const QString& tenantId, const QString& vendorId, bool queueSync = true);
    // With queueSync (a change made here, not one received), money the change takes out of the
    // cash drawer's account (1000) is noted for the register: always when paidNow, else when the
    // bill is dated today.
    bool upsertExpenseBill(const ExpenseBill& bill, bool queueSync, QString* error = nullptr, bool paidNow = false);
    // Newest first; a blank record type lists expenses and bills together.
    QList<ExpenseBill> getExpensesAndBills(const QString& tenantId, const QString& recordType) const;
    // Every expense and bill of the tenant without its notes, in no order.
    QList<ExpenseBill> getExpenseBillHeads(const QString& tenantId) const;
    bool findExpenseBill(const QString& tenantId, const QString& billId, ExpenseBill* out) const;
    bool deleteExpenseBill(const QString& tenantId, const QString& billId, bool queueSync = true);
    // The cash the back office has paid out of the drawer's account after the time (ISO 8601; every
    // such payment when it does not read), and since the register's last closure.
    double computeBackOfficeCashPaidSince(const QString& tenantId, const QString& sinceIso) const;
    double computeOpenPeriodBackOfficeCashPaid(const QString& tenantId) const;
    // Adds a payment (capped at the total); within 0.01 of the total settles the bill.
    bool recordBillPayment(const QString& tenantId, const QString& billId, double amount,
                           const QString& paymentMethod, const QString& paidFromAccountCode);
    QList<StatementLine> buildVendorStatement(const QString& tenantId, const Vendor& vendor, double* totalBilled,
                                              double* totalPaid, double* closingBalance) const;
    double computeVendorPayableBalance(const QString& tenantId, const Vendor& vendor) const;
    // The active accounts in code order with balances derived from the records and journals.
    // check (optional) receives the debit and credit totals and any difference left between them,
    // with the codes that records posted to but the active chart lacks.
    QList<LedgerAccount> computeChartOfAccountsWithBalances(const QString& tenantId,
                                                            TrialBalanceCheck* check = nullptr) const;
    // The income statement of from..to (both days included, local dates) with what fell before and
    // after, read from the postings the chart is made of: the chart's earnings are the three
    // periods' net profits and the income and expense accounts' opening balances.
    ProfitPeriods computeProfitFigures(const QString& tenantId, const QDate& from, const QDate& to) const;
