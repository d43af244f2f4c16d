// VaultCore members: the pairing key, tenant flush, shop reset, dashboard figures and the demo workspace.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    // The current tenant's 48-character key for paired devices, made on first use and kept until
    // rotated; error says when a new key could not be stored.
    QString monitorPairingToken(QString* error = nullptr);
    // A new key in place of the old one; empty (old key still in force) when it could not be stored.
    QString rotateMonitorPairingToken(QString* error = nullptr);
    // Empties the tenant's records (id bound as given) so that a full download from the server
    // starts afresh. Refused while changes of the tenant still wait to be sent; a snapshot is taken
    // first. All or nothing.
    bool flushTenantData(const QString& tenantId, QString* error = nullptr);
    // "Start afresh": clears the tenant's sales and other transactions, held carts, tabs, drafts
    // and pairing key; scope "full" (exactly) also clears its items, customers, suppliers and staff.
    // An empty id means the current tenant. All or nothing.
    bool resetShopData(const QString& tenantId, const QString& scope, QString* error = nullptr);
    DashboardMetrics computeDashboardMetrics(const QString& tenantId) const;
    // The batches of changes phones sent, by the id the phone gave them: how many of a batch were
    // applied when it was (nothing when no batch of that id was applied, or the id is empty), and
    // the note of it, written inside the transaction that applies the batch (the newest 2,000 kept).
    std::optional<int> appliedMutationBatch(const QString& batchId) const;
    bool noteAppliedMutationBatch(const QString& tenantId, const QString& batchId, int applied);
    // Makes this store a sample business signed in offline as role ("owner", "manager", "cashier")
    // with a demo session; the sample records are written only while the demo tenant has no items.
    void seedOfflineDemoWorkspace(const QString& role);
