// VaultCore members: the payment references of documents and their keyed-hash index.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    // A payment reference as it is stored and compared: trimmed, upper case, white space and
    // dashes removed.
    static QString paymentReferenceForm(const QString& reference);
    // The references a document's metadata names: its "payment_reference" and the "reference" of
    // each of its "split_tenders" legs, each in stored form, without blanks or repeats.
    static QStringList paymentReferencesOfMetadata(const QString& metadataJson);

    // The newest document of the tenant that names this reference (its own or a split leg's), both
    // in stored form; its number goes to docNumber. Candidates come from a keyed-hash table and are
    // checked on their decrypted metadata, so the cost does not grow with the documents and a hash
    // collision never gives a wrong document. False when none does or the store is closed.
    // Fills the index first when an earlier open could not (so it is not const).
    bool findDocumentByPaymentReference(const QString& tenantId, const QString& reference,
                                        QString* docNumber = nullptr);

    // Called by the document writers inside their transaction, after the row is written: the
    // document's index entries become the references its metadata names now.
    bool indexPaymentReferencesUnlocked(const QString& tenantId, const QString& docId, const QString& metadataJson);
    // Run by initSchema: makes the table and, once per store, fills it from the documents already
    // stored (in one transaction; when that fails the next open or look-up tries again). False only
    // when the table itself could not be made.
    bool ensurePaymentReferenceIndex(QString* error = nullptr);
