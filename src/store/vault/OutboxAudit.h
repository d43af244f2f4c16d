// VaultDatabase members: the sync outbox and the security audit log.
// Included inside the class by store/VaultDatabase.h (in its public part); not a header of its own.

    bool enqueueOutboxUnlocked(const QString& tenantId, const QString& entityType, const QString& entityId,
                               const QString& localUuid, const QString& operation, const QJsonObject& payload);
    QList<SyncOutboxEntry> getOutboxEntries(const QString& tenantId, bool pendingOnly) const;
    int pendingOutboxCount(const QString& tenantId) const;
    bool markOutboxSynced(qint64 id);

    bool appendSecurityAuditEvent(const QString& tenantId, const QString& eventType, const QString& severity,
                                  const QString& summary, const QString& actorName = QString());
    QList<SecurityAuditEvent> getSecurityAuditLog(const QString& tenantId, int limit) const;
    // brokenAt (optional) names the first event that fails, for the audit view.
    bool verifySecurityAuditChain(const QString& tenantId, int* verifiedCount = nullptr,
                                  QString* brokenAt = nullptr) const;
    static QString auditGenesisHash();
