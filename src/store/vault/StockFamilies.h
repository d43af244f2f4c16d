// VaultCore members: the stock record families kept on the family frame (store/families/stock/):
// kit bundles, production batches, consignment loadouts, stock write-offs, supplier returns and bin locations.
// Each operation runs in one transaction: refused or failed, it changes nothing.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    // An empty tenant id means the current tenant, in every member below.

    // Kits of stock items sold at one bundle price, newest first.
    std::vector<ProductKitBundle> getProductKitBundles(const QString& tenantId) const;
    // The same records shared with the store's cache, for a register that only shows them.
    SharedRecords<ProductKitBundle> sharedProductKitBundles(const QString& tenantId) const;
    // New at the front or over the kit with the same id; fills the components' names and units and
    // the stand-alone price from the stock items. False when refused.
    bool upsertProductKitBundle(const QString& tenantId, ProductKitBundle& kit);
    // Checks every stock-tracked component (needs of one item added up), lowers their stock and
    // saves one paid receipt, all or nothing.
    bool sellProductKitBundle(const QString& tenantId, const QString& kitId, double quantity,
                              const QString& paymentMethod, const QString& customerName,
                              FinancialDocument* outDocument, QString* error);

    // Newest first.
    std::vector<ProductionBatchOrder> getProductionBatches(const QString& tenantId) const;
    // The same records shared with the store's cache, for a register that only shows them.
    SharedRecords<ProductionBatchOrder> sharedProductionBatches(const QString& tenantId) const;
    // Consumes the raw materials, adds the finished goods at the weighted cost and stores the batch.
    bool executeProductionBatch(const QString& tenantId, ProductionBatchOrder& order, QString* error,
                                bool saveRecipe, double retailPrice, double wholesalePrice);

    std::vector<ConsignmentLoadout> getConsignmentLoadouts(const QString& tenantId) const;
    // The same records shared with the store's cache, for a register that only shows them.
    SharedRecords<ConsignmentLoadout> sharedConsignmentLoadouts(const QString& tenantId) const;
    bool dispatchConsignmentLoadout(const QString& tenantId, ConsignmentLoadout& loadout, QString* error);
    // False when no loadout with that id is still open.
    bool reconcileConsignmentLoadout(const QString& tenantId, const QString& loadoutId, double returnedQty,
                                     double cashRemitted, const QString& paymentMethod,
                                     FinancialDocument* receiptOut);

    std::vector<StockWastageRecord> getStockWastageRecords(const QString& tenantId) const;
    // The same records shared with the store's cache, for a register that only shows them.
    SharedRecords<StockWastageRecord> sharedStockWastageRecords(const QString& tenantId) const;
    bool recordStockWastageWriteOff(const QString& tenantId, StockWastageRecord& record, QString* error);

    std::vector<SupplierPurchaseReturn> getSupplierPurchaseReturns(const QString& tenantId) const;
    bool recordSupplierPurchaseReturn(const QString& tenantId, SupplierPurchaseReturn& record, QString* error);

    // Sets (trimmed) or, for an empty code, clears one item's bin; an id of spaces does nothing.
    // A map that cannot be read is left as it is.
    void setItemBinLocation(const QString& tenantId, const QString& itemId, const QString& binCode);
    // Many items' bins in one write of the map (item id, code; an empty code clears). False, with
    // nothing changed, when the map cannot be read or the write fails.
    bool setItemBinLocations(const QString& tenantId, const QList<std::pair<QString, QString>>& codes,
                             QString* error = nullptr);
