// VaultCore members: stock movements, goods received and returns.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    // Adds delta to the stock (never below 0) and writes a "stock_adjust" audit event, in one
    // transaction. An item with variants is adjusted per variant: variantId names it. An
    // operation's own move (automatic) is told apart from a manual adjustment in the event.
    bool adjustStock(const QString& tenantId, const QString& itemId, double delta, const QString& variantId = QString(),
                     QString* error = nullptr, bool automatic = false);
    // Saves an item from the item editor against the stored record (read afresh by id): the edited
    // fields are written, its tracking and active flags kept, and every stock difference (the
    // item's own, or each variant's, also a variant added with stock or removed while holding
    // some) is moved as an adjustment with its "stock_adjust" event, all in one transaction. An id
    // not stored yet creates the item, its opening stock adjusted after it is created. created
    // says which happened. With mayMoveStock false (a role that may only view stock) a save that
    // would move any stock is refused as a whole.
    bool saveEditedInventoryItem(const InventoryItem& edited, bool* created = nullptr, QString* error = nullptr,
                                 bool mayMoveStock = true);
    // Sets the counted quantities and posts the value of the difference as one journal, all in one
    // transaction. Negative counts are refused.
    bool commitPhysicalStockTake(const QString& tenantId, const QList<StockCountLine>& lines,
                                 const QString& auditReference, JournalEntry* journalOut, QString* error = nullptr);
    // Empty when none are stored or the stored list cannot be read (familyValueUnreadable tells).
    QList<StockTransferRecord> getStockTransfers(const QString& tenantId) const;
    // Completes the record (id; a number one above every TRF- number issued or held, from TRF-0001;
    // time), moves the stock and stores the record first in the tenant's list, in one transaction;
    // the completed record is handed back. A stored list that cannot be read is never written over.
    bool createStockTransfer(const QString& tenantId, StockTransferRecord& transfer, QString* error = nullptr);
    // Turns bulkQuantity of the bulk item into bulkQuantity x unitsPerBulk of the unit item, re-costing
    // the unit item at the weighted average; both sides move as adjustments, each with its
    // "stock_adjust" event, in one transaction.
    bool breakBulkInventoryUnit(const QString& tenantId, const QString& bulkItemId, const QString& unitItemId,
                                double bulkQuantity, double unitsPerBulk, QString* summaryOut,
                                QString* error = nullptr);
    // What the goods-received notes of an order hold so far, per order line (documentLineKey of
    // item, variant and name); void notes do not count.
    QHash<QString, double> receivedForPurchaseOrder(const QString& tenantId, const QString& orderId) const;
    // Books a delivery against a purchase order in one transaction: the goods-received note, the
    // stock at the weighted-average cost, the serial units, the order's received state (judged on
    // everything received for it so far), the supplier and its unpaid bill.
    bool receivePurchaseOrderGrn(const QString& tenantId, const FinancialDocument& purchaseOrder,
                                 const QList<GrnReceiveLine>& lines, const QString& vendorId,
                                 const QString& supplierReference, FinancialDocument* grnOut, ExpenseBill* billOut,
                                 QString* error = nullptr);
    // Takes goods back against a sale in one transaction: the credit note at the price actually
    // paid, the restock, the serial units back in stock and the audit event. No sale line can be
    // returned beyond what was sold on it, earlier returns counted.
    bool processPosReturn(const QString& tenantId, const FinancialDocument& saleDocument,
                          const QList<PosReturnItem>& returnItems, const QString& refundMethod, const QString& reason,
                          FinancialDocument* creditNoteOut, QString* error = nullptr);
    // The sales a return can be taken against, newest first: receipts and invoices that are not
    // void and have a line, at most `limit`; older documents are not read.
    QList<FinancialDocument> getReturnableSales(const QString& tenantId, int limit) const;
    // Per line of the stored sale, what can still come back and at what net unit price, as
    // processPosReturn counts and credits it. Empty when the sale is not stored or takes no returns.
    QList<ReturnableSaleLine> returnableSaleLines(const QString& tenantId, const FinancialDocument& sale) const;
