// VaultCore members: the sync outbox and the security audit log.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    bool enqueueOutboxUnlocked(const QString& tenantId, const QString& entityType, const QString& entityId,
                               const QString& localUuid, const QString& operation, const QJsonObject& payload);
    // pendingOnly: the 50 oldest pending entries, oldest first; otherwise the newest 200 of any status.
    QList<SyncOutboxEntry> getOutboxEntries(const QString& tenantId, bool pendingOnly) const;
    int pendingOutboxCount(const QString& tenantId) const;
    bool markOutboxSynced(qint64 id);
    // An entry that this many answered pushes left unconfirmed is set aside as "failed", so the
    // entries behind it keep flowing; it stays in the outbox for the backups page to show.
    static constexpr int kOutboxUnconfirmedLimit = 10;
    // The outcome of one answered push, in one transaction: confirmed entries become "synced";
    // each unconfirmed one counts a retry and is set aside at the limit. Only pending entries
    // change. setAside (optional) receives how many were set aside now.
    bool settleOutboxPush(const QList<qint64>& confirmedIds, const QList<qint64>& unconfirmedIds,
                          int* setAside = nullptr);
    int failedOutboxCount(const QString& tenantId) const;
    // The records of the tenant that still have local changes waiting to be sent: entity ids by
    // entity type, read in one pass over the pending entries.
    QHash<QString, QSet<QString>> pendingOutboxRecords(const QString& tenantId) const;

    bool appendSecurityAuditEvent(const QString& tenantId, const QString& eventType, const QString& severity,
                                  const QString& summary, const QString& actorName = QString());
    QList<SecurityAuditEvent> getSecurityAuditLog(const QString& tenantId, int limit) const;
    // brokenAt (optional) names the first event that fails, for the audit view.
    bool verifySecurityAuditChain(const QString& tenantId, int* verifiedCount = nullptr,
                                  QString* brokenAt = nullptr) const;
    static QString auditGenesisHash();
