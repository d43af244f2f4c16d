// VaultCore members: documents and their numbers.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    // The number the next document of that type would get (nothing is reserved; the count advances
    // when a document is saved, and numbers already taken are skipped).
    QString nextDocumentNumber(const QString& tenantId, const QString& docType) const;
    bool saveDocument(const FinancialDocument& doc, bool queueSync, QString* error = nullptr);
    // Conversions, each in one transaction with the source's new status "paid". The source is read
    // again inside it: one that is gone, settled, void (or an order with a goods-received note) is
    // refused with recordChangedText() and nothing is written.
    bool convertPurchaseOrderToBill(const QString& tenantId, const QString& orderId, const ExpenseBill& bill,
                                    QString* error = nullptr);
    bool convertQuotationToInvoice(const QString& tenantId, const QString& quoteId, const FinancialDocument& invoice,
                                   QString* error = nullptr);
    static QString recordChangedText();
    QList<FinancialDocument> getDocuments(const QString& tenantId, const QString& docType) const;
    // The tenant's documents of every type in getDocuments' order (newest first), each with its
    // columns and metadata only: lines, customer details and notes are neither read nor decrypted,
    // so a walk over the whole history pays for what it adds up and nothing else.
    QList<FinancialDocument> getDocumentTotals(const QString& tenantId) const;
    // The sums of every settled sale of the tenant (a receipt, or a paid invoice; neither void nor
    // money on account). Only the totals, type, status and, where it decides, the metadata are read.
    SettledSaleTotals settledSaleTotals(const QString& tenantId) const;
    // The tenant's newest documents of every type, newest first, at most limit of them (none for a
    // limit below 1): only those rows are read and decrypted.
    QList<FinancialDocument> getNewestDocuments(const QString& tenantId, int limit) const;
    // The tenant's documents as an import matches them, in no order: id, type, number, status,
    // totals, customer name and creation time only (lines, notes and metadata are not read).
    QList<FinancialDocument> getDocumentHeads(const QString& tenantId) const;
    // The tenant's documents created after the time (ISO 8601, with or without milliseconds, any
    // offset), newest first, with those whose own time does not read; every document when the time
    // does not read. Only the documents of the period are read and decrypted.
    QList<FinancialDocument> getDocumentsCreatedAfter(const QString& tenantId, const QString& sinceIso) const;
    // The same with the older invoices saved after the time (where a payment of the day is found).
    QList<FinancialDocument> getDocumentsCreatedOrPaidAfter(const QString& tenantId, const QString& sinceIso) const;
    // The one document of the tenant whose local uuid or id is the key (an empty key finds none).
    bool findDocument(const QString& tenantId, const QString& localUuidOrId, FinancialDocument* out) const;
    // The tenant's document of that type with exactly that number (an empty number finds none).
    bool findDocumentByNumber(const QString& tenantId, const QString& docType, const QString& docNumber,
                              FinancialDocument* out) const;
    // Addresses the document by local uuid, else by id; queues an "update" outbox entry.
    bool updateDocumentMetadata(const QString& localUuid, const QString& metadataJson);
    // What the cloud sent back about a document of the tenant (local uuid, else id): its keys are
    // merged into the stored metadata, keys it does not carry keep their local values. Nothing is
    // queued, since it is the cloud's own; the document counts as synced once none of its changes
    // wait to be sent. False when no document of the tenant matches or the write fails.
    bool storeCloudDocumentMetadata(const QString& tenantId, const QString& localUuidOrId, const QJsonObject& metadata,
                                    QString* error = nullptr);
