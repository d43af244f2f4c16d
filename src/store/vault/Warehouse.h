// VaultCore members: the warehouse families kept on the family frame (store/families/warehouse/):
// stock locations and the stock per location, landed cost shipments, supplier quality control lots,
// outgrower produce deliveries and customer trade-ins. Each operation commits whole or changes
// nothing; a stored value that cannot be read is never written over.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    // Locations, oldest first. An empty tenant id means the current tenant, in every member below.
    std::vector<WarehouseLocation> getWarehouseLocations(const QString& tenantId) const;
    // Seeds the shop counter (the default) and the backroom store when the tenant has no location.
    void ensureDefaultWarehouseLocations(const QString& tenantId);
    // Appends a new location (id, code and time filled in) or replaces the one with its id; false,
    // with nothing changed, for a blank name. The location is completed in place when stored.
    bool upsertWarehouseLocation(const QString& tenantId, WarehouseLocation& location);
    // What the location holds of the item: its own entry, else for the default location the
    // catalogue stock that no other location holds; never below 0.
    double getLocationStockQty(const QString& tenantId, const QString& locationId, const QString& itemId) const;
    void setLocationStockQty(const QString& tenantId, const QString& locationId, const QString& itemId,
                             double quantity);
    // Moves the quantity between two locations (both quantity writes or neither) and hands back the
    // transfer, numbered from a counter of its own; the catalogue stock and the branch transfers
    // are left alone.
    bool transferBetweenLocations(const QString& tenantId, const QString& fromLocationId,
                                  const QString& toLocationId, const QString& itemId, double quantity,
                                  const QString& notes, StockTransferRecord* outTransfer, QString* error);

    // Received import shipments, newest first.
    std::vector<LandedCostShipment> getLandedCostShipments(const QString& tenantId) const;
    // The same records shared with the store's cache, for a register that only shows them.
    SharedRecords<LandedCostShipment> sharedLandedCostShipments(const QString& tenantId) const;
    // Spreads the overheads over the lines, raises each stored item's stock at the weighted average
    // of its cost and the landed cost, journals the landed value (1200 against 2000) and stores the
    // shipment first; an item named on two lines takes both. Completed in place when stored.
    bool receiveLandedCostShipment(const QString& tenantId, LandedCostShipment& shipment, QString* error);

    // Supplier lots held in quarantine until inspected, newest first.
    std::vector<SupplierQcInspectionLot> getSupplierQcLots(const QString& tenantId) const;
    // The same records shared with the store's cache, for a register that only shows them.
    SharedRecords<SupplierQcInspectionLot> sharedSupplierQcLots(const QString& tenantId) const;
    // Logs a received lot (number, item name, unit and cost filled in); false, with nothing stored,
    // without a positive quantity or an item. Changes no stock and posts nothing.
    bool logQuarantineQcLot(const QString& tenantId, SupplierQcInspectionLot& lot);
    // Settles a lot once: the passed units into stock, the rejected ones returned to the supplier
    // (a supplier return with its payables debit), the audit event, all or nothing.
    bool completeSupplierQcInspection(const QString& tenantId, const QString& lotId, double passedQty,
                                      double rejectedQty, const QString& notes, SupplierQcInspectionLot* outLot,
                                      QString* error);

    // Weighed produce deliveries from contract farmers, newest first.
    std::vector<OutgrowerProduceDelivery> getOutgrowerProduceDeliveries(const QString& tenantId) const;
    // The same records shared with the store's cache, for a register that only shows them.
    SharedRecords<OutgrowerProduceDelivery> sharedOutgrowerProduceDeliveries(const QString& tenantId) const;
    // Takes the payable weight into the commodity's item (made in kilograms when none matches) at
    // the weighted cost, pays the farmer by a paid bill (copied to outBill) less the advance, and
    // stores the delivery first, all or nothing.
    bool recordOutgrowerProduceIntake(const QString& tenantId, OutgrowerProduceDelivery& delivery,
                                      ExpenseBill* outBill, QString* error);

    // Customer trade-ins, newest first.
    std::vector<CustomerTradeInRecord> getCustomerTradeIns(const QString& tenantId) const;
    // The same records shared with the store's cache, for a register that only shows them.
    SharedRecords<CustomerTradeInRecord> sharedCustomerTradeIns(const QString& tenantId) const;
    // Takes the traded item into stock as an item of its own (its serial in the register, a unit
    // sold earlier taken back), receipts the net top-up on the new purchase (copied to
    // outDocument), audits and stores the record first, all or nothing. A serial already in stock
    // is refused.
    bool recordCustomerTradeInExchange(const QString& tenantId, CustomerTradeInRecord& record,
                                       const QString& purchaseDescription, FinancialDocument* outDocument,
                                       QString* error);
