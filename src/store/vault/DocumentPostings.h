// VaultCore members: what the documents add to each account, kept by the document writers so
// the books' figures can be read without reading every document.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    // The chart as computeChartOfAccountsWithBalances gives it, the documents' share taken from
    // the kept totals instead of from every document (the other records are read as there). When
    // the totals have not been filled yet, every document is read.
    QList<LedgerAccount> computeChartOfAccountsFromKeptTotals(const QString& tenantId) const;
    // The same with the income statement of from..to and of the days before and after, read in the
    // same pass (periods, when given): the documents' share from the kept rows by the time each was
    // made (their sales as one figure, not split by type), the other records as
    // computeProfitFigures reads them. The balance sheet's earnings are taken from it.
    QList<LedgerAccount> computeChartOfAccountsFromKeptTotals(const QString& tenantId, const QDate& from,
                                                              const QDate& to, ProfitPeriods* periods) const;
    // The income statement of from..to and the days about it as computeProfitFigures gives it,
    // read that way (the documents' share from the kept rows) where the business has its chart;
    // without one, as computeProfitFigures reads it.
    ProfitPeriods computeProfitFiguresFromKeptTotals(const QString& tenantId, const QDate& from,
                                                     const QDate& to) const;
    // The kept rows summed for the days before from, from..to (with those whose time does not read)
    // and after to, in that order, with the uncosted quantities of each; false when not filled.
    bool keptDocumentShares(const QString& tenantId, const QDate& from, const QDate& to,
                            std::array<DocumentPosting, 3>* shares,
                            std::array<QHash<QString, double>, 3>* uncostedQuantities) const;
    // The output VAT the kept rows hold (every document's, as the books count it), added to out in
    // each document's own currency; false when they have not been filled (or the store is closed).
    bool keptSalesTaxByCurrency(const QString& tenantId, CurrencyTotal* out) const;
    // How many of the tenant's posted documents and bills are in another currency without a rate
    // (stored before rates were kept, none held for their currency): their figures are added to
    // the books as written, and the statements say so (BooksCurrency::unconvertedNote).
    int unconvertedRecordCount(const QString& tenantId) const;
    // Gives every document and bill in another currency that stores no rate the rate held now for
    // its currency, in one transaction; those whose currency has none stay as written. Run at
    // opening and whenever a rate is saved.
    bool rateUnratedRecords(QString* error = nullptr);
    // The tenant's kept totals; false when they have not been filled (or the store is closed).
    // uncostedQuantities (may be null) receives, by item id, the quantities sold (less those
    // returned) on lines written before sales kept their cost, to be costed at the item's price.
    bool keptDocumentTotals(const QString& tenantId, DocumentPosting* out,
                            QHash<QString, double>* uncostedQuantities = nullptr) const;

    // Called by the document writers inside their transaction, after the row is written: the
    // document's share of the totals becomes what it posts now.
    bool keepDocumentPostingUnlocked(const FinancialDocument& doc);
    // The same for a row changed in place, read again by its id.
    bool keepDocumentPostingUnlocked(const QString& docId);
    // Run by initSchema: makes the tables and, once per store, fills them from the documents
    // already stored (in one transaction; when that fails the next open tries again). False only
    // when the tables themselves could not be made.
    bool ensureDocumentPostings(QString* error = nullptr);
