// VaultDatabase members: what the encrypted backup needs beyond the ordinary readers and writers.
// Included inside the class by store/VaultDatabase.h (in its public part); not a header of its own.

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
    // Every key of the key-value table, in key order (values are not read).
    QStringList keyValueKeys() const;
    // The tenant's documents, newest first as getDocuments gives them, read in the order they were
    // stored: a file of a million documents is then read front to back rather than page by page
    // from its end.
    QList<FinancialDocument> getDocumentsForBackup(const QString& tenantId) const;
