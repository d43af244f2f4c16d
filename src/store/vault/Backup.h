// VaultCore members: what the encrypted backup needs beyond the ordinary readers and writers.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    // Runs body as one operation: every writer it calls joins one transaction, which commits when
    // body returns true and otherwise rolls back whole. After the commit dataChanged() and
    // permissionsChanged() (when a writer asked for them) go out once, and vaultCommitted once with
    // summary in place of the writers' own; nothing after a rollback. error receives the store's
    // text when the transaction cannot be begun or committed.
    bool runAsOneOperation(const QString& summary, const std::function<bool()>& body, QString* error = nullptr);
    // How many rows of the table its list reader reads for the tenant (every row for fx_rates,
    // which all tenants share); 0 while the store is closed; -1 for a table not counted here, or
    // when the count fails.
    qint64 countRowsForBackup(const QString& table, const QString& tenantId) const;
    // Puts a sealed Z report back as it was sealed, by id: sequence, number, period, totals and
    // payload. Refused (false, error) when the id belongs to another tenant or another report of
    // the tenant holds the sequence. Nothing is queued for sync.
    bool restoreZReport(const ZReportRecord& report, QString* error = nullptr);
    // A record-family store of the tenant as one text, as a backup carries it (a family kept one
    // entry a key is gathered into one map), and the restore that puts such a text back whole.
    QString familyStoreText(const QString& prefix, const QString& tenantId) const;
    bool restoreFamilyStoreText(const QString& prefix, const QString& tenantId, const QString& text);
    // Every key of the key-value table, in key order (values are not read).
    QStringList keyValueKeys() const;
    // The tenant's documents in getDocuments' order (newest first), in small batches numbered
    // from 0: a file of a million documents is read front to back while workers (at least one)
    // decrypt and parse the rows and hand each batch to sink, several at once and in any order,
    // with no more than a few batches waiting. sink runs on the workers and must not call the
    // store. Returns how many rows were read.
    qint64 readDocumentsForBackup(const QString& tenantId, int workers,
                                  const std::function<void(qsizetype, QList<FinancialDocument>&&)>& sink) const;
    // The lists of a backup that grow with the business, one record at a time, in the order of
    // their ordinary readers (getInventoryItems and the rest, which gather these), so that a backup
    // never holds a list whole. visit runs under the store's lock and must not call the store.
    void visitInventoryItems(const QString& tenantId, bool activeOnly,
                             const std::function<void(InventoryItem&&)>& visit) const;
    void visitSerialUnits(const QString& tenantId, const QString& itemId, const QString& status,
                          const std::function<void(SerialUnitRecord&&)>& visit) const;
    void visitCustomers(const QString& tenantId, const std::function<void(Customer&&)>& visit) const;
    void visitStaffMembers(const QString& tenantId, const std::function<void(StaffMember&&)>& visit) const;
    void visitVendors(const QString& tenantId, const std::function<void(Vendor&&)>& visit) const;
    void visitExpensesAndBills(const QString& tenantId, const QString& recordType,
                               const std::function<void(ExpenseBill&&)>& visit) const;
    void visitJournalEntries(const QString& tenantId, const std::function<void(JournalEntry&&)>& visit) const;
    void visitZReports(const QString& tenantId, const std::function<void(ZReportRecord&&)>& visit) const;
    void visitAttendances(const QString& tenantId, const std::function<void(AttendanceRecord&&)>& visit) const;
    void visitPayrollRecords(const QString& tenantId, const std::function<void(PayrollRecord&&)>& visit) const;
    void visitTasks(const QString& tenantId, const std::function<void(TaskItem&&)>& visit) const;
    void visitLeaveRequests(const QString& tenantId, const std::function<void(LeaveRequest&&)>& visit) const;
    void visitCampaigns(const QString& tenantId, int limit, const std::function<void(CampaignRecord&&)>& visit) const;
    void visitCustomerFeedback(const QString& tenantId, int limit,
                               const std::function<void(CustomerFeedback&&)>& visit) const;
