// VaultCore members: the file, connection and schema; integrity, snapshots and recovery.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    bool open(const QString& dataDir, QString* error = nullptr);
    // Unwraps the key file of dataDir ahead of open(), whose slowest step it is. Reads the key file
    // only and touches no database, so it may run before the process knows it may open the store.
    void unwrapKeyAhead(const QString& dataDir);
    void close();
    bool isOpen() const;
    static QString newUuid();
    static QString nowIsoUtc();
    QString currentTenantId() const;
    bool initSchema(QString* error);
    QString dataDirectory() const { return dataDir; }
    // Grows with every writer run, open and close: a reader that keeps something it built from the
    // store builds it again when this has moved on.
    quint64 writeGeneration() const { return writeCount.load(std::memory_order_acquire); }
    QString databasePath() const { return dbPath; }

    // The last open found the file damaged and set it aside; recoveryNotice() says what happened
    // (restored from which snapshot, or started empty) and where the damaged file now lies.
    bool recoveredOnLastOpen() const { return lastOpenRecovered; }
    QString recoveryNotice() const { return lastRecoveryNotice; }

    // Runs SQLite's integrity check; error receives the findings ("ok", or the problems joined with
    // "; "). The result is kept for lastCheckedHealth().
    bool runIntegrityCheck(QString* error = nullptr);
    bool recoverFromLatestSnapshot(QString* error);
    bool createHotSnapshot(QString* snapshotPath = nullptr);
    void checkpointWal();
    // Checkpoints only when no other store operation is running; for the crash hook.
    bool tryCheckpointWal();
    // Runs the integrity check (keeping its result), then reads the file sizes and recovery points.
    VaultHealthStatus healthStatus();
    // The same without a new check: integrity_ok and integrity_findings are those of the latest
    // check the store ran (when it opened, or runIntegrityCheck since); false while closed.
    VaultHealthStatus lastCheckedHealth() const;
