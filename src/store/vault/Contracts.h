// VaultCore members: the contract families kept on the family frame (store/families/contracts/):
// equipment rentals, project milestone contracts, insurance split claims, annual maintenance
// contracts and utility sub-meter readings. Each operation commits whole or changes nothing; a
// stored value that cannot be read is never written over.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    // Hire contracts, newest first. An empty tenant id means the current tenant, in every member below.
    std::vector<EquipmentRentalContract> getEquipmentRentals(const QString& tenantId) const;
    // The same records shared with the store's cache, for a register that only shows them.
    SharedRecords<EquipmentRentalContract> sharedEquipmentRentals(const QString& tenantId) const;
    // Hires out a stock-tracked item's quantity (it stays in stock, counted out on hire), issues one
    // paid receipt for the hire (service revenue) and the deposit (held for the customer; copied to
    // outDocument) and registers the contract, completed in place.
    bool checkoutEquipmentRental(const QString& tenantId, EquipmentRentalContract& contract,
                                 const QString& paymentMethod, FinancialDocument* outDocument = nullptr,
                                 QString* error = nullptr);
    // Takes the goods back, charges late days and damage against the deposit held and pays back the
    // rest on a credit note. returnDate "yyyy-MM-dd"; empty: today.
    bool checkinEquipmentRental(const QString& tenantId, const QString& rentalId, double damageDeduction,
                                const QString& returnDate, EquipmentRentalContract* outContract = nullptr,
                                QString* error = nullptr);

    // Project contracts, newest first.
    std::vector<ProjectMilestoneContract> getProjectContracts(const QString& tenantId) const;
    // The same records shared with the store's cache, for a register that only shows them.
    SharedRecords<ProjectMilestoneContract> sharedProjectContracts(const QString& tenantId) const;
    // New at the front, or over the stored contract with the same id (replaced whole). False when refused.
    bool upsertProjectContract(const QString& tenantId, ProjectMilestoneContract& contract);
    // Invoices a milestone's valuation net of the retention (none once the retention is released).
    bool billProjectMilestoneIpc(const QString& tenantId, const QString& contractId, const QString& milestoneTitle,
                                 double grossValuation, FinancialDocument* outDocument = nullptr,
                                 QString* error = nullptr);
    // Invoices the retention held, once.
    bool releaseProjectRetention(const QString& tenantId, const QString& contractId,
                                 FinancialDocument* outDocument = nullptr, QString* error = nullptr);

    // Split claims, newest first.
    std::vector<InsuranceSplitClaimRecord> getInsuranceSplitClaims(const QString& tenantId) const;
    // The co-pay's paid receipt and the insurer's "sent" invoice for the rest, each when above 0.
    bool recordInsuranceSplitClaim(const QString& tenantId, InsuranceSplitClaimRecord& claim,
                                   FinancialDocument* outCopayReceipt = nullptr,
                                   FinancialDocument* outPanelInvoice = nullptr, QString* error = nullptr);
    // Pays what is still due on the panel invoice and closes the claim.
    bool settleInsurancePanelClaim(const QString& tenantId, const QString& claimId, const QString& paymentMethod,
                                   const QString& settlementRef, QString* error = nullptr);

    // Annual maintenance contracts, newest first.
    std::vector<AmcServiceContract> getAmcServiceContracts(const QString& tenantId) const;
    // Schedules the contract and, when asked and the fee is above 0, invoices the year's fee.
    bool enrollAmcServiceContract(const QString& tenantId, AmcServiceContract& contract, bool issueAnnualInvoice,
                                  FinancialDocument* outDocument = nullptr);
    // Counts one preventive visit and moves the next due date on; false once all are used.
    bool completeAmcPreventiveVisit(const QString& tenantId, const QString& contractId, const QString& notes,
                                    AmcServiceContract* outContract = nullptr);

    // Sub-meter readings, newest first.
    std::vector<UtilitySubMeterReading> getUtilitySubMeterReadings(const QString& tenantId) const;
    SharedRecords<UtilitySubMeterReading> sharedUtilitySubMeterReadings(const QString& tenantId) const;
    // Records the reading (its previous one taken from the stall's last reading of that meter kind
    // when left at 0) and invoices the consumption at the tariff plus the standing charge.
    bool recordAndBillUtilitySubMeter(const QString& tenantId, UtilitySubMeterReading& reading,
                                      FinancialDocument* outDocument = nullptr, QString* error = nullptr);
