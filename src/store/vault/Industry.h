// VaultDatabase members: the industry ledgers kept on the family frame (store/families/industry/).
// Each operation commits whole or changes nothing; a stored value that cannot be read is never
// written over. An empty tenant id means the current tenant, in every member below.
// Included inside the class by store/VaultDatabase.h (in its public part); not a header of its own.

    // The staff welfare passbook, newest first; empty when nothing is stored or it cannot be read.
    std::vector<ChamaWelfareEntry> getChamaWelfareLedger(const QString& tenantId) const;
    // Replays the passbook from its oldest line: the cash left in the pool (never below 0) and the
    // loan balances of all members together, each written when asked for.
    void computeChamaPoolSummary(const QString& tenantId, double* poolCash, double* advancesOutstanding) const;
    // Posts a contribution, an advance (refused beyond the pool's cash) or a repayment, completing
    // the entry in place with its number and the member's shares and loan balance after it, with
    // the audit event "chama_welfare_tx" in the same commit. False with the reason in error.
    bool recordChamaWelfareTransaction(const QString& tenantId, ChamaWelfareEntry& entry, QString* error = nullptr);
    // The car-wash bay tickets, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CarWashBayQueueTicket> getCarWashBayTickets(const QString& tenantId) const;
    // The same tickets shared with the store's cache, for a board that shows a few of them.
    SharedRecords<CarWashBayQueueTicket> sharedCarWashBayTickets(const QString& tenantId) const;
    // The currency bureau's counter deals, newest first; empty when nothing is stored or it cannot be read.
    std::vector<FxBureauCounterDeal> getFxBureauCounterDeals(const QString& tenantId) const;
    // Numbers and keeps a deal (completed in place: id, number "FX-BUR-", "Walk-in FX Client" for a
    // blank name, base currency, time), with a paid receipt for a spread above 0.01 (copied to
    // receipt when given) and the audit event "fx_bureau_counter_deal", all in one commit. False
    // with the reason in error.
    bool executeFxBureauCounterDeal(const QString& tenantId, FxBureauCounterDeal& deal, FinancialDocument* receipt,
                                    QString* error = nullptr);

    // Academy term fees, newest first; empty when nothing is stored or it cannot be read.
    std::vector<AcademyFeeEnrollment> getAcademyFeeEnrollments(const QString& tenantId) const;
    // Enrols a trainee for a term, completing the enrollment in place: its number, the deposit held
    // within the net fee, and (when a net fee is owed) the "unpaid" term invoice with the deposit paid
    // on it, copied to documentOut as stored. The invoice, the payment and the audit event
    // "academy_fee_enrolled" commit with the enrollment or nothing does. False with the reason.
    bool enrollAcademyStudentTermFee(const QString& tenantId, AcademyFeeEnrollment& enrollment,
                                     const QString& paymentMethod, FinancialDocument* documentOut,
                                     QString* error = nullptr);
    // Collects an instalment (capped at the balance) on the enrollment's invoice, with the audit
    // event "academy_fee_installment", in one commit. False with the reason.
    bool recordAcademyFeeInstallment(const QString& tenantId, const QString& enrollmentId, double amount,
                                     const QString& paymentMethod, const QString& reference,
                                     QString* error = nullptr);

    // The partners' capital injections and dividend payouts, newest first; empty when nothing is
    // stored or it cannot be read.
    std::vector<PartnerEquityDistribution> getPartnerEquityDistributions(const QString& tenantId) const;
    // Posts a capital injection or a dividend, completing the entry in place: the partner's gross
    // share of the pool, its number and the journal's number. The journal (copied to journalOut)
    // and the audit event "partner_equity_dividend" commit with the entry or nothing does. False
    // with the reason in error.
    bool recordPartnerEquityOrDividend(const QString& tenantId, PartnerEquityDistribution& entry,
                                       JournalEntry* journalOut = nullptr, QString* error = nullptr);

    // Consignment-in batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<ConsignmentInBatch> getConsignmentInBatches(const QString& tenantId) const;
    // Receives a consignor's batch, completing it in place (number "CSG-IN-", selling price 1.3 ×
    // the payout when none is given, the item that took the units): the units join the item of the
    // same name (any case, blanks ignored) or the item id given through the audited adjustment,
    // else a new item numbered after the batch. An item kept by variant is refused. One commit.
    bool receiveConsignmentInStock(const QString& tenantId, ConsignmentInBatch& batch, QString* error = nullptr);
    // Pays the consignor for units sold: a paid bill on "5000" from the money account of the method
    // ("M-Pesa" when none is given), copied to billOut; the batch closes once every unit is
    // settled. False with the reason, nothing changed, when the bill cannot be saved.
    bool settleConsignmentInSoldUnits(const QString& tenantId, const QString& batchId, double soldQuantity,
                                      const QString& paymentMethod, ExpenseBill* billOut = nullptr,
                                      QString* error = nullptr);

    // Tender bonds and guarantees, newest first; empty when nothing is stored or it cannot be read.
    std::vector<TenderBondGuaranteeRecord> getTenderBondGuarantees(const QString& tenantId) const;
    // Registers a bond, completing it in place (number "TND-BND-", issue date today and expiry 120
    // days on when blank, status "active"); a commission above 0.005 is a paid bill on "6500" from
    // the bank, dated the issue date, copied to billOut; a cash margin above 0.005 is paid by the
    // method given ("Bank Transfer" when none) onto the margins the issuers hold ("1300"). One
    // commit; false with the reason.
    bool registerTenderBondGuarantee(const QString& tenantId, TenderBondGuaranteeRecord& bond, double commission,
                                     const QString& paymentMethod, ExpenseBill* billOut = nullptr,
                                     QString* error = nullptr);
    bool registerTenderBondGuarantee(const QString& tenantId, TenderBondGuaranteeRecord& bond, double commission,
                                     ExpenseBill* billOut = nullptr, QString* error = nullptr)
    {
        return registerTenderBondGuarantee(tenantId, bond, commission, QString(), billOut, error);
    }
    // Marks the bond "released" (again, when it already is) and logs the collateral freed; the
    // first release takes the cash margin back into the account it left.
    bool releaseTenderBondGuarantee(const QString& tenantId, const QString& bondId, QString* error = nullptr);

    // Cut-to-size orders, newest first; empty when nothing is stored or it cannot be read.
    std::vector<DimensionalCutOrderRecord> getDimensionalCutOrders(const QString& tenantId) const;
    // Prices a cut order (by area, or by length for "linear_meter"), draws its chargeable units
    // from the material item named (never below 0, through the audited adjustment) and receipts it
    // (copied to receipt), completing the record in place. One commit; false with the reason.
    bool recordDimensionalCutOrder(const QString& tenantId, DimensionalCutOrderRecord& record,
                                   const QString& paymentMethod, FinancialDocument* receipt = nullptr,
                                   QString* error = nullptr);

    // Pawn tickets, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CollateralPledgeTicket> getCollateralPledgeTickets(const QString& tenantId) const;
    // Issues a ticket (number "PWN-PLG-", appraisal 1.4 × the principal when not positive, maturity
    // 30 days on when blank) with its disbursement journal from the method's money account, copied
    // to journalOut. One commit; false with the reason.
    bool issueCollateralPledgeTicket(const QString& tenantId, CollateralPledgeTicket& ticket,
                                     const QString& paymentMethod, JournalEntry* journalOut = nullptr,
                                     QString* error = nullptr);
    // Closes a ticket in custody: "forfeit" exactly turns the collateral into a stock item (with its
    // serial unit when it has one); any other action redeems it, the principal journalled back and
    // a fee above 0.005 receipted (copied to documentOut). One commit; false with the reason.
    bool redeemOrForfeitPledgeTicket(const QString& tenantId, const QString& ticketId, const QString& action,
                                     const QString& paymentMethod, FinancialDocument* documentOut = nullptr,
                                     QString* error = nullptr);

    // Bakery and kitchen batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<BakeryKitchenYieldBatch> getBakeryKitchenYieldBatches(const QString& tenantId) const;
    // Logs a bake, its units taken into the item it names (else the first item of its name, else a
    // new one) through the audited adjustment, the item priced at the regular price. One commit.
    bool logBakeryKitchenYieldBatch(const QString& tenantId, BakeryKitchenYieldBatch& batch,
                                    QString* error = nullptr);
    // "day_closed" exactly writes the unsold units off the item's stock and restores its price; any
    // other action marks the price down (at most 90 %). One commit; false with the reason.
    bool applyBakeryEveningMarkdownOrClose(const QString& tenantId, const QString& batchId, const QString& action,
                                           double unsoldUnits, QString* error = nullptr);

    // Queues a vehicle in a bay (number "CAR-WSH-", plate trimmed and in upper case, "Motorist
    // (PLATE)" for a blank customer, status "in_bay"). One commit; false with the reason.
    bool intakeCarWashBayTicket(const QString& tenantId, CarWashBayQueueTicket& ticket, QString* error = nullptr);
    // Completes a ticket: its receipt of one "wash" line (copied to receiptOut) and the washer's
    // commission above 0.01 as a bill paid in cash (copied to billOut). One commit; false with the
    // reason, a completed ticket refused.
    bool completeCarWashBayCheckout(const QString& tenantId, const QString& ticketId, const QString& paymentMethod,
                                    FinancialDocument* receiptOut = nullptr, ExpenseBill* billOut = nullptr,
                                    QString* error = nullptr);

    // Cooperative weighments, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CooperativeDailyWeighmentRecord> getCooperativeWeighments(const QString& tenantId) const;
    // Records a farmer's day (number "AG-CUM-", member code "MBR-" on the same counter when blank,
    // status "accumulating"). One commit; false with the reason.
    bool recordCooperativeDailyWeighment(const QString& tenantId, CooperativeDailyWeighmentRecord& record,
                                         QString* error = nullptr);
    // Settles a record: its net payout above 0.01 as a paid bill on "5000" from the method's money
    // account ("M-Pesa" when none), copied to billOut. One commit; false with the reason.
    bool settleCooperativeFarmerPayout(const QString& tenantId, const QString& weighmentId,
                                       const QString& paymentMethod, ExpenseBill* billOut = nullptr,
                                       QString* error = nullptr);

    // Prepaid session passes, newest first; empty when nothing is stored or it cannot be read.
    std::vector<PrepaidSessionPunchPass> getPrepaidSessionPunchPasses(const QString& tenantId) const;
    // Sells a pass: the price deferred into "2400" from the method's money account ("M-Pesa" when
    // none) and receipted (copied to receiptOut). One commit; false with the reason.
    bool sellPrepaidSessionPunchPass(const QString& tenantId, PrepaidSessionPunchPass& pass,
                                     const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                     QString* error = nullptr);
    // Punches one session, its share above 0.01 moved from "2400" to "4100" (copied to journalOut);
    // a pass with no session left is refused. One commit; false with the reason.
    bool redeemPrepaidSessionPunch(const QString& tenantId, const QString& passId, const QString& practitioner,
                                   JournalEntry* journalOut = nullptr, QString* error = nullptr);

    // Equipment hour-meter logs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<EquipmentRuntimeMeterLog> getEquipmentRuntimeMeterLogs(const QString& tenantId) const;
    // Logs the readings; with the service flag, a cost above 0.01 is a paid bill on "6300" (copied
    // to billOut) and the next service falls at least 50 hours on. One commit; false with the reason.
    bool recordEquipmentRuntimeMeterLog(const QString& tenantId, EquipmentRuntimeMeterLog& log, bool serviced,
                                        double serviceIntervalHours, ExpenseBill* billOut = nullptr,
                                        QString* error = nullptr);

    // Laundry garment tags, newest first; empty when nothing is stored or it cannot be read.
    std::vector<LaundryGarmentTicket> getLaundryGarmentTickets(const QString& tenantId) const;
    // Takes garments in (number "LND-TAG-", at least one piece, ready two days on when no date is
    // given, status "received"), the deposit held within the charge and receipted above 0.005
    // (copied to receiptOut). One commit; false with the reason.
    bool intakeLaundryGarmentTicket(const QString& tenantId, LaundryGarmentTicket& ticket,
                                    const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                    QString* error = nullptr);
    // Moves a tag on: "collected" exactly receipts the balance above 0.005 (its number replacing the
    // deposit's, copied to receiptOut) and marks the charge paid; any other text is stored as the
    // status, an empty one as "ready_on_rack". A rack slot given (trimmed) replaces the stored one.
    // One commit; false with the reason.
    bool advanceLaundryTicketStatus(const QString& tenantId, const QString& ticketId, const QString& newStatus,
                                    const QString& rackSlot, const QString& paymentMethod,
                                    FinancialDocument* receiptOut = nullptr, QString* error = nullptr);

    // Courier waybills, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CargoParcelWaybill> getCargoParcelWaybills(const QString& tenantId) const;
    // Dispatches a parcel (number "WB-CGO-", status "dispatched"), receipting the sender for its
    // chargeable weight at the rate plus the handling fee (copied to receipt). One commit; false
    // with the reason.
    bool dispatchCargoParcelWaybill(const QString& tenantId, CargoParcelWaybill& waybill,
                                    const QString& paymentMethod, FinancialDocument* receipt = nullptr,
                                    QString* error = nullptr);
    // Stores the trimmed status ("collected" when blank) of any waybill. One commit; false with the reason.
    bool updateCargoWaybillStatus(const QString& tenantId, const QString& waybillId, const QString& newStatus,
                                  QString* error = nullptr);

    // Banquet event orders, newest first; empty when nothing is stored or it cannot be read.
    std::vector<BanquetEventOrderRecord> getBanquetEventOrders(const QString& tenantId) const;
    // Books an event (number "EVT-BEO-", at least one guest, the date 14 days on when none is given,
    // status "booked"): one "unpaid" invoice of its catering and package lines with the deposit
    // (held within the total) paid on it, copied to invoiceOut as stored. One commit; false with
    // the reason.
    bool bookBanquetEventOrder(const QString& tenantId, BanquetEventOrderRecord& order, const QString& paymentMethod,
                               FinancialDocument* invoiceOut = nullptr, QString* error = nullptr);
    // Pays the balance above 0.005 on the order's invoice and completes it. One commit; false with
    // the reason.
    bool settleBanquetEventBalance(const QString& tenantId, const QString& beoId, const QString& paymentMethod,
                                   QString* error = nullptr);

    // The rent roll's lease units, newest first; empty when nothing is stored or it cannot be read.
    std::vector<PropertyLeaseUnitRecord> getPropertyLeaseUnits(const QString& tenantId) const;
    // Enrols a unit (number "PRP-RNT-"); nothing is posted. One commit; false with the reason.
    bool enrollPropertyLeaseUnit(const QString& tenantId, PropertyLeaseUnitRecord& unit, QString* error = nullptr);
    // Bills the month ("yyyy-MM", trimmed; empty: this month): one "unpaid" invoice per unit whose
    // charge is above 0.005 and whose last month billed is empty or earlier, in one commit; a unit
    // whose invoice fails stays unbilled. The count and the sum of the invoices go to the pointers
    // given. False, with 0 and 0, for a month that reads as none or a list that cannot be read.
    bool billPropertyRentRollMonth(const QString& tenantId, const QString& yearMonth, int* invoiceCount = nullptr,
                                   double* invoicedTotal = nullptr);
    // Raises the unit's base rent by its annual rate held within 0..100 %. One commit; false with the reason.
    bool applyAnnualLeaseEscalation(const QString& tenantId, const QString& unitId, QString* error = nullptr);

    // Tailoring fitting cards, newest first; empty when nothing is stored or it cannot be read.
    std::vector<TailoringMeasurementFittingCard> getTailoringFittingCards(const QString& tenantId) const;
    // Opens a card (number "TLR-FIT-", the fitting 7 days on when no date is given, status
    // "cutting_sewing"); a deposit above 0.005 is receipted by the method given ("M-Pesa" when
    // none), held for the client until the collection (its number in deposit_receipt_number). One
    // commit; false with the reason.
    bool createTailoringFittingCard(const QString& tenantId, TailoringMeasurementFittingCard& card,
                                    const QString& paymentMethod, QString* error = nullptr);
    bool createTailoringFittingCard(const QString& tenantId, TailoringMeasurementFittingCard& card,
                                    QString* error = nullptr)
    {
        return createTailoringFittingCard(tenantId, card, QString(), error);
    }
    // "collected" exactly receipts the agreed price less the deposit receipted (copied to
    // receiptOut), the deposit earned with it, and closes the card; any other stage is stored
    // trimmed, a blank one as "ready_for_fitting". A collected card is refused. One commit; false
    // with the reason.
    bool advanceOrCollectTailoringCard(const QString& tenantId, const QString& cardId, const QString& newStatus,
                                       const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                       QString* error = nullptr);
    // Clearing and forwarding files, newest first; empty when nothing is stored or it cannot be read.
    std::vector<ClearingForwardingDemurrageJob> getClearingForwardingJobs(const QString& tenantId) const;
    // The same files shared with the store's cache, for a desk that shows a screen of them.
    SharedRecords<ClearingForwardingDemurrageJob> sharedClearingForwardingJobs(const QString& tenantId) const;
    // Opens a container file (number "CNF-JOB-", container trimmed and in upper case, status
    // "at_port"). One commit; false with the reason.
    bool openClearingForwardingJob(const QString& tenantId, ClearingForwardingDemurrageJob& job,
                                   QString* error = nullptr);
    // Records the dwell (never below 0) and bills the file once in an "unpaid" invoice of its
    // disbursements, demurrage beyond the free days and agency fee (copied to invoiceOut). One
    // commit; false with the reason, a billed file refused.
    bool clearAndBillContainerJob(const QString& tenantId, const QString& jobId, int dwellDays,
                                  FinancialDocument* invoiceOut = nullptr, QString* error = nullptr);

    // Funeral parlour cases, newest first; empty when nothing is stored or it cannot be read.
    std::vector<FuneralParlourCaseRecord> getFuneralParlourCases(const QString& tenantId) const;
    // Admits a case (number "MRT-CAS-", at least one preservation day, status "in_parlour"); nothing
    // is posted. One commit; false with the reason.
    bool intakeFuneralParlourCase(const QString& tenantId, FuneralParlourCaseRecord& record, QString* error = nullptr);
    // Receipts a contribution above 0.01 up to the balance (copied to receiptOut) and, with release,
    // releases the body once at most 0.01 is owed. A release still owed is refused with the balance,
    // keeping a contribution of the same call with its warning event. One commit; a released case refused.
    bool recordFuneralContributionOrRelease(const QString& tenantId, const QString& caseId, double amount, bool release,
                                            const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                            QString* error = nullptr);

    // School booklist quotes, newest first; empty when nothing is stored or it cannot be read.
    std::vector<SchoolBooklistBundleQuote> getSchoolBooklistQuotes(const QString& tenantId) const;
    // The same quotes shared with the store's cache, for a desk that shows a screen of them.
    SharedRecords<SchoolBooklistBundleQuote> sharedSchoolBooklistQuotes(const QString& tenantId) const;
    // Quotes a bundle (number "BKL-TRM-", "Walk-in Parent / Guardian" for a blank buyer, status
    // "quoted"); nothing is posted. One commit; false with the reason.
    bool createSchoolBooklistQuote(const QString& tenantId, SchoolBooklistBundleQuote& quote, QString* error = nullptr);
    // Converts a quote into a paid receipt of its payable amount (copied to receiptOut). One commit;
    // false with the reason, a converted quote refused.
    bool convertSchoolBooklistToSale(const QString& tenantId, const QString& quoteId, const QString& paymentMethod,
                                     FinancialDocument* receiptOut = nullptr, QString* error = nullptr);

    // Weighbridge tonnage tickets, newest first; empty when nothing is stored or it cannot be read.
    std::vector<WeighbridgeTonnageTicket> getWeighbridgeTonnageTickets(const QString& tenantId) const;
    // Issues a ticket (number "WBR-TON-", plate trimmed and in upper case, "Tipper Buyer (PLATE)" for
    // a blank buyer) and receipts its net tonnes at the rate (copied to receiptOut). Gross must
    // exceed tare and the rate be positive. One commit; false with the reason.
    bool issueWeighbridgeTonnageTicket(const QString& tenantId, WeighbridgeTonnageTicket& ticket,
                                       const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                       QString* error = nullptr);

    // Printing press estimates, newest first; empty when nothing is stored or it cannot be read.
    std::vector<PrintingPressJobEstimate> getPrintingPressEstimates(const QString& tenantId) const;
    // The same estimates shared with the store's cache, for a desk that shows a screen of them.
    SharedRecords<PrintingPressJobEstimate> sharedPrintingPressEstimates(const QString& tenantId) const;
    // Prices a job (number "PRT-EST-", status "proof_approved" when the proof comes approved, else
    // "awaiting_proof"); nothing is posted. One commit; false with the reason.
    bool createPrintingPressEstimate(const QString& tenantId, PrintingPressJobEstimate& estimate,
                                     QString* error = nullptr);
    // "approve_proof" exactly approves the proof; any other action prints and receipts an approved
    // job (copied to receiptOut). A billed job is refused either way, so it is billed once. One
    // commit; false with the reason.
    bool approveOrBillPrintingPressJob(const QString& tenantId, const QString& estimateId, const QString& action,
                                       const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                       QString* error = nullptr);

    // Third-party pallet storage lots, newest first; empty when nothing is stored or it cannot be read.
    std::vector<ThirdPartyPalletStorageLot> getThirdPartyStorageLots(const QString& tenantId) const;
    // Takes a lot in (number "WHS-STR-", status "in_storage"); nothing is posted. One commit; false
    // with the reason.
    bool intakeThirdPartyStorageLot(const QString& tenantId, ThirdPartyPalletStorageLot& lot, QString* error = nullptr);
    // Releases a lot for the days given (at least 1) with an "unpaid" invoice of its storage and
    // handling (copied to invoiceOut). One commit; false with the reason, a released lot refused.
    bool releaseAndBillThirdPartyStorageLot(const QString& tenantId, const QString& lotId, int storageDays,
                                            FinancialDocument* invoiceOut = nullptr, QString* error = nullptr);

    // Driving school logbooks, newest first; empty when nothing is stored or it cannot be read.
    std::vector<DrivingPracticalLogbookCard> getDrivingPracticalLogbooks(const QString& tenantId) const;
    // Enrols a learner (number "DRV-LOG-", at least one lesson required, status "in_training"), a
    // deposit above 0.01 receipted (copied to receiptOut). One commit; false with the reason.
    bool enrollDrivingLearnerLogbook(const QString& tenantId, DrivingPracticalLogbookCard& card,
                                     const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                     QString* error = nullptr);
    // Logs lessons (never beyond the requirement), receipts a payment above 0.01 up to the balance
    // (copied to receiptOut) and, when asked, clears the learner for the exam once every lesson is
    // logged and at most 0.01 is owed. A clearance refused names what is missing and keeps the
    // lessons and payment of the same call with its warning event. One commit.
    bool logPracticalLessonsOrClearExam(const QString& tenantId, const QString& logbookId, int lessons, double payment,
                                        bool clearForExam, const QString& paymentMethod,
                                        FinancialDocument* receiptOut = nullptr, QString* error = nullptr);

    // Water kiosk and bowser shifts, newest first; empty when nothing is stored or it cannot be read.
    std::vector<WaterKioskAndBowserShiftLog> getWaterKioskShiftLogs(const QString& tenantId) const;
    // Reconciles a shift (number "WTR-KSK-"; the closing meter must pass the opening by more than
    // 0.005 m³): a remitted amount of 0 or less becomes the expected takings, and one above 0.01 is
    // receipted (copied to receiptOut); the audit event warns when more than 50 is short. One
    // commit; false with the reason.
    bool reconcileWaterKioskAndBowserShift(const QString& tenantId, WaterKioskAndBowserShiftLog& log,
                                           const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                           QString* error = nullptr);

    // Borehole drilling jobs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<BoreholeDrillingDepthJob> getBoreholeDrillingJobs(const QString& tenantId) const;
    // Keeps a job (number "DRL-BHL-"; casing never beyond the depth): with bill, "completed_billed"
    // with an "unpaid" invoice of the depth, casing and test pumping (copied to invoiceOut), else
    // "drilling" with nothing posted. One commit; false with the reason.
    bool openOrBillBoreholeDrillingJob(const QString& tenantId, BoreholeDrillingDepthJob& job, bool bill,
                                       FinancialDocument* invoiceOut = nullptr, QString* error = nullptr);

    // Fumigation compliance certificates, newest first; empty when nothing is stored or it cannot be read.
    std::vector<FumigationComplianceSchedule> getFumigationComplianceSchedules(const QString& tenantId) const;
    // Issues a certificate (number "FUM-CRT-") for a treatment on treatedOn (today when it is not a
    // valid date), next due at least 7 days on, with an "unpaid" invoice of the fee (copied to
    // invoiceOut). One commit; false with the reason.
    bool issueFumigationCertificateAndInvoice(const QString& tenantId, FumigationComplianceSchedule& schedule,
                                              const QDate& treatedOn, FinancialDocument* invoiceOut = nullptr,
                                              QString* error = nullptr);

    // Dental tooth chart procedures, newest first; empty when nothing is stored or it cannot be read.
    std::vector<DentalToothChartProcedure> getDentalToothChartProcedures(const QString& tenantId) const;
    // Records a procedure (number "DNT-CHR-"; the cover from 0 to the gross fee): the patient's
    // co-pay above 0.01 receipted (copied to receiptOut) and the cover above 0.01 invoiced "unpaid"
    // to the insurer, "SHIF / Corporate Dental" when none is named (copied to claimOut). Both
    // documents and the procedure commit together or not at all; false with the reason.
    bool recordDentalProcedureWithSplitCover(const QString& tenantId, DentalToothChartProcedure& procedure,
                                             const QString& insurerName, const QString& paymentMethod,
                                             FinancialDocument* receiptOut = nullptr,
                                             FinancialDocument* claimOut = nullptr, QString* error = nullptr);

    // Safari and vessel tour manifests, newest first; empty when nothing is stored or it cannot be read.
    std::vector<SafariVesselTourManifest> getSafariVesselTourManifests(const QString& tenantId) const;
    // Clears a departure (number "SAF-MNF-"), never more passengers than seats, with a receipt of
    // the seats and the party's levy (copied to receiptOut). One commit; false with the reason.
    bool bookAndClearSafariVesselManifest(const QString& tenantId, SafariVesselTourManifest& manifest,
                                          const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                          QString* error = nullptr);

    // Heavy plant hire contracts, newest first; empty when nothing is stored or it cannot be read.
    std::vector<HeavyPlantWetDryHireContract> getHeavyPlantHireContracts(const QString& tenantId) const;
    // Closes a hire (number "CRN-HIR-"; "wet_hire" exactly is wet, anything else dry) with an
    // "unpaid" invoice of the hours, the low-loader and the diesel charged back (copied to
    // invoiceOut). One commit; false with the reason.
    bool closeAndBillHeavyPlantHireContract(const QString& tenantId, HeavyPlantWetDryHireContract& contract,
                                            FinancialDocument* invoiceOut = nullptr, QString* error = nullptr);

    // Rider cash-on-delivery remittances, newest first; empty when nothing is stored or it cannot be read.
    std::vector<RiderCodRemittanceSheet> getRiderCodRemittances(const QString& tenantId) const;
    // Reconciles a run (number "COD-RDR-", settlement "MER-SET-" and the number), refused while the
    // rider hands in more than 0.01 short of what was collected, with a receipt of the delivery fee
    // to the merchant (copied to receiptOut). One commit; false with the reason.
    bool reconcileRiderCodAndSettleMerchant(const QString& tenantId, RiderCodRemittanceSheet& sheet,
                                            const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                            QString* error = nullptr);
    // Prepaid sub-meter vends, newest first; empty when nothing is stored or it cannot be read.
    std::vector<PrepaidSubMeterTokenVend> getPrepaidSubMeterTokenVends(const QString& tenantId) const;
    // Sells kWh for the tender less the standing charge (number "KWH-VND-"), with its token keyed by
    // the tenant's code key, and receipts the tender (copied to outDocument). One commit; false with
    // the reason.
    bool vendPrepaidElectricityToken(const QString& tenantId, PrepaidSubMeterTokenVend& vend,
                                     const QString& paymentMethod, FinancialDocument* outDocument = nullptr,
                                     QString* error = nullptr);

    // Floriculture export batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<FloricultureExportPackBatch> getFloricultureExportBatches(const QString& tenantId) const;
    // Grades a batch (number "FLR-EXP-", status "packed_invoiced") and invoices every export stem,
    // "unpaid" (copied to outDocument). One commit; false with the reason.
    bool gradeAndInvoiceFloricultureExportBatch(const QString& tenantId, FloricultureExportPackBatch& batch,
                                                FinancialDocument* outDocument = nullptr, QString* error = nullptr);

    // Ambulance dispatch cases, newest first; empty when nothing is stored or it cannot be read.
    std::vector<AmbulanceDispatchTransferCase> getAmbulanceDispatchCases(const QString& tenantId) const;
    // Bills a transfer from its tariff (number "AMB-DSP-", status "dispatched_billed"): a receipt for
    // "direct_patient_receipt" exactly, else an "unpaid" invoice (copied to outDocument). One commit;
    // false with the reason.
    bool dispatchAndBillAmbulanceTransfer(const QString& tenantId, AmbulanceDispatchTransferCase& transfer,
                                          const QString& paymentMethod, FinancialDocument* outDocument = nullptr,
                                          QString* error = nullptr);

    // Car park barrier tickets, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CarParkBarrierTicket> getCarParkBarrierTickets(const QString& tenantId) const;
    // Receipts an exit at its mode's fee (number "PRK-TKT-", status "exited_paid"; copied to
    // outDocument). One commit; false with the reason.
    bool settleCarParkBarrierExit(const QString& tenantId, CarParkBarrierTicket& ticket, const QString& paymentMethod,
                                  FinancialDocument* outDocument = nullptr, QString* error = nullptr);

    // Waste skip manifests, newest first; empty when nothing is stored or it cannot be read.
    std::vector<WasteSkipDisposalManifest> getWasteSkipManifests(const QString& tenantId) const;
    // Logs a run (number "WST-SKP-", status "disposed_invoiced") and invoices its swaps and tipping,
    // "unpaid" (copied to outDocument); with the gate on, only with a tipping ticket. One commit;
    // false with the reason.
    bool logAndInvoiceWasteSkipDisposal(const QString& tenantId, WasteSkipDisposalManifest& manifest,
                                        bool enforceComplianceGate, FinancialDocument* outDocument = nullptr,
                                        QString* error = nullptr);

    // Container depot stays, newest first; empty when nothing is stored or it cannot be read.
    std::vector<ContainerDepotDemurrageStay> getContainerDepotDemurrageStays(const QString& tenantId) const;
    // Gates a container out (number "ICD-CNT-", status "gated_out_cleared") and receipts its stay
    // (copied to outDocument); with the gate on, only against a customs release reference. One
    // commit; false with the reason.
    bool releaseContainerAndBillDemurrage(const QString& tenantId, ContainerDepotDemurrageStay& stay,
                                          bool enforceComplianceGate, const QString& paymentMethod,
                                          FinancialDocument* outDocument = nullptr, QString* error = nullptr);

    // Cold-chain temperature logs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<ColdChainTempLog> getColdChainTempLogs(const QString& tenantId) const;
    // Logs a reading (number "COLD-LOG-", the band stored lowest first, a blank inspector taken as
    // whoever is signed in), its audit event a warning when the reading is outside the band. Nothing
    // is posted. One commit; false with the reason.
    bool recordColdChainTempLog(const QString& tenantId, ColdChainTempLog& log, QString* error = nullptr);

    // Regulated prescriptions and permits, newest first; empty when nothing is stored or it cannot be read.
    std::vector<RegulatedPrescriptionRecord> getRegulatedPrescriptions(const QString& tenantId) const;
    // Registers a prescription with its first fill counted (number "RX-DISP-", at least one fill
    // authorised, the fills dispensed between 1 and those authorised). Nothing is posted. One
    // commit; false with the reason.
    bool registerPrescriptionDispense(const QString& tenantId, RegulatedPrescriptionRecord& record,
                                      QString* error = nullptr);
    // Dispenses one more fill, refused once the authorised fills are used up. One commit.
    bool dispensePrescriptionRefill(const QString& tenantId, const QString& prescriptionId, QString* error = nullptr);

    // Bulk tank dips, newest first; empty when nothing is stored or it cannot be read.
    std::vector<BulkTankDipReconciliation> getBulkTankDipLogs(const QString& tenantId) const;
    // Logs a dip (number "TNK-DIP-", a blank inspector taken as whoever is signed in), its audit
    // event a warning for a shortage beyond the tolerance. Nothing is posted. One commit.
    bool recordBulkTankDipReconciliation(const QString& tenantId, BulkTankDipReconciliation& record,
                                         QString* error = nullptr);

    // The serialised cylinder fleet, newest first; empty when nothing is stored or it cannot be read.
    std::vector<SerializedCylinderAssetRecord> getSerializedCylinderFleet(const QString& tenantId) const;
    // The same fleet shared with the store's cache, for a register that shows a screen of it.
    SharedRecords<SerializedCylinderAssetRecord> sharedSerializedCylinderFleet(const QString& tenantId) const;
    // Registers a vessel (number "CYL-FLT-", serial trimmed and upper-cased, an empty test date five
    // years on, quarantined when its test date has passed). One commit; false with the reason.
    bool registerSerializedCylinderVessel(const QString& tenantId, SerializedCylinderAssetRecord& vessel,
                                          QString* error = nullptr);
    // "dispatch_customer" hands the vessel to `holder` unless its test date has passed or cannot be
    // read; "recertify_hydro" takes the test certificate reference in `holder` and sets the test
    // date five years on; any other action returns it to the depot. One commit.
    bool dispatchOrReturnCylinderVessel(const QString& tenantId, const QString& vesselId, const QString& action,
                                        const QString& holder, QString* error = nullptr);

    // Veterinary vaccination cards, newest first; empty when nothing is stored or it cannot be read.
    std::vector<VeterinaryVaccinationCard> getVeterinaryVaccinationCards(const QString& tenantId) const;
    // Issues a card (number "VET-VAC-", an empty booster six calendar months on) with a paid receipt
    // of its fee (copied to receiptOut). One commit; false with the reason, nothing kept when the
    // receipt cannot be saved.
    bool recordVeterinaryVaccinationCard(const QString& tenantId, VeterinaryVaccinationCard& card,
                                         const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                         QString* error = nullptr);

    // The fiscal invoice queue, newest first; empty when nothing is stored or it cannot be read.
    std::vector<StatutoryFiscalQueueEntry> getStatutoryFiscalQueue(const QString& tenantId) const;
    // Keeps an invoice's entry (number "FSC-QRY-") with its local reference code, keyed with the
    // tenant's code key, and the verification link when a base address is configured: "queued_local"
    // when offline, else "signed_local". Nothing is sent anywhere. One commit; false with the reason.
    bool enqueueOrSignFiscalInvoice(const QString& tenantId, StatutoryFiscalQueueEntry& entry, bool offline,
                                    QString* error = nullptr);
    // Marks every "queued_local" entry "signed_local" (counting the move in its retry attempts) in one
    // write with one audit event; signedCount receives how many moved. Nothing is transmitted.
    bool retryOfflineFiscalQueueBatch(const QString& tenantId, int* signedCount, QString* error = nullptr);

    // Pay-as-you-go asset accounts, newest first; empty when nothing is stored or it cannot be read.
    std::vector<PaygoAssetTokenAccount> getPaygoAssetAccounts(const QString& tenantId) const;
    // Enrols a kit (number "PAYG-SOL-", serial trimmed and upper-cased) with the days its deposit
    // buys and a keyed unlock token; a deposit above 0.01 is receipted (copied to receiptOut). One
    // commit; false with the reason.
    bool enrollPaygoAssetAccount(const QString& tenantId, PaygoAssetTokenAccount& account,
                                 const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                 QString* error = nullptr);
    // Applies an instalment (up to the balance), extends the unlock date, mints the next token
    // (copied to tokenOut) and receipts the amount applied (copied to receiptOut). One commit.
    bool topUpPaygoInstallmentAndMintToken(const QString& tenantId, const QString& accountId, double amount,
                                           const QString& paymentMethod, QString* tokenOut = nullptr,
                                           FinancialDocument* receiptOut = nullptr, QString* error = nullptr);

    // Security guard post contracts, newest first; empty when nothing is stored or it cannot be read.
    std::vector<SecurityGuardPostContract> getSecurityGuardPostContracts(const QString& tenantId) const;
    // Enrols a post (number "SEC-PST-", status "active"; a site, a positive guard count and a rate
    // above 0.005 required); nothing is posted. One commit; false with the reason.
    bool enrollSecurityGuardPostContract(const QString& tenantId, SecurityGuardPostContract& post,
                                         QString* error = nullptr);
    // Bills each "active" post not yet billed for the month (trimmed; empty is this month) on an
    // "unpaid" invoice of its guards and add-on, in one commit; a post whose invoice fails stays
    // unbilled. False, billing nothing, for a month that is not "yyyy-MM" or a list that cannot be read.
    bool billSecurityGuardPostsMonth(const QString& tenantId, const QString& yearMonth, int* invoiceCount = nullptr,
                                     double* invoicedTotal = nullptr);

    // Franchise royalty contracts, newest first; empty when nothing is stored or it cannot be read.
    std::vector<FranchiseRoyaltyContract> getFranchiseRoyaltyContracts(const QString& tenantId) const;
    // Enrols a contract (number "FRN-ROY-", status "active"; every call adds one); nothing is
    // posted. One commit; false with the reason.
    bool enrollOrUpdateFranchiseRoyaltyContract(const QString& tenantId, FranchiseRoyaltyContract& contract,
                                                QString* error = nullptr);
    // Bills each "active" contract not yet billed for the month on an "unpaid" invoice of its
    // royalty and levy (negative rates as 0); a month is billed once, as for the posts above.
    bool billFranchiseRoyaltiesMonth(const QString& tenantId, const QString& billingMonth, int* billedCount = nullptr,
                                     double* billedTotal = nullptr);

    // Fibre subscribers, newest first; empty when nothing is stored or it cannot be read.
    std::vector<IspFiberSubscriberAccount> getIspFiberSubscribers(const QString& tenantId) const;
    // Activates a subscriber (number "ISP-FBR-", status "active_online") with a receipt of the first
    // month and the router deposit (copied to receiptOut). One commit; false with the reason.
    bool enrollIspFiberSubscriber(const QString& tenantId, IspFiberSubscriberAccount& account,
                                  const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                  QString* error = nullptr);
    // With a subscriber id, suspends or restores it; with a month, bills each "active_online"
    // subscriber not yet billed for it on an "unpaid" invoice; an empty month bills nothing. One
    // commit; false, changing nothing, for a month that is not "yyyy-MM", a list that cannot be read
    // or a subscriber id that no subscriber has (with the family's not-found text).
    bool billIspSubscribersOrToggleSuspension(const QString& tenantId, const QString& billingMonth,
                                              const QString& subscriberId, bool suspend, int* billedCount = nullptr,
                                              double* billedTotal = nullptr, QString* error = nullptr);

    // Gym and co-working passes, newest first; empty when nothing is stored or it cannot be read.
    std::vector<GymCoworkAccessPass> getGymCoworkAccessPasses(const QString& tenantId) const;
    // Sells a pass (number "GYM-ACC-", expiry 30 days on when blank, status "active") with a receipt
    // of the fee and the locker deposit (copied to receiptOut). One commit; false with the reason.
    bool enrollGymCoworkAccessPass(const QString& tenantId, GymCoworkAccessPass& pass, const QString& paymentMethod,
                                   FinancialDocument* receiptOut = nullptr, QString* error = nullptr);
    // Freezes (days, not keepActive), extends (days, keepActive) or unfreezes (no days, keepActive)
    // the pass, marks it expired when its expiry is before the check date, and answers whether it
    // passes the turnstile then. A change is stored and audited whichever way the gate decides.
    bool freezeExtendOrCheckGymTurnstile(const QString& tenantId, const QString& passId, int days, bool keepActive,
                                         const QDate& checkDate, QString* error = nullptr);

    // Equipment maintenance contracts, newest first; empty when nothing is stored or it cannot be read.
    std::vector<EquipmentAmcSlaContract> getEquipmentAmcSlaContracts(const QString& tenantId) const;
    // Enrols a contract (number "AMC-SLA-", status "active_sla_compliant") with an "unpaid" invoice
    // of its annual fee (copied to invoiceOut). One commit; false with the reason.
    bool enrollAndBillEquipmentAmcContract(const QString& tenantId, EquipmentAmcSlaContract& contract,
                                           FinancialDocument* invoiceOut = nullptr, QString* error = nullptr);
    // Logs a preventive visit (counted) or a call-out with its response time (never below 0), which
    // marks the contract compliant or in breach. One commit; false with the reason.
    bool logAmcPreventiveVisitOrCallout(const QString& tenantId, const QString& contractId, bool preventiveVisit,
                                        double responseHours, QString* error = nullptr);

    // Student hostel allocations, newest first; empty when nothing is stored or it cannot be read.
    std::vector<StudentHostelRoomAllocation> getStudentHostelAllocations(const QString& tenantId) const;
    // Allocates a bed (number "HST-RM-", status "allocated_active") with an "unpaid" invoice of the
    // semester's rent and utilities (copied to invoiceOut) and a receipt of the caution deposit, held
    // for the student, paid the way given. One commit; false with the reason.
    bool allocateHostelBedAndBillSemester(const QString& tenantId, StudentHostelRoomAllocation& allocation,
                                          const QString& paymentMethod, FinancialDocument* invoiceOut = nullptr,
                                          QString* error = nullptr);
    // Clears a room on the warden's sign-off (refused blank before anything is read): a damage
    // deduction above 0.01 receipted against the caution held (copied to receiptOut), the rest of the
    // caution paid back on a credit note; cleared once. One commit; false with the reason.
    bool clearHostelRoomAndSettleCaution(const QString& tenantId, const QString& allocationId,
                                         const QString& wardenSignOff, double damageDeduction,
                                         const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                         QString* error = nullptr);

    // Land plot sales, newest first; empty when nothing is stored or it cannot be read.
    std::vector<LandSubdivisionPlotSale> getLandPlotSales(const QString& tenantId) const;
    // The same sales shared with the store's cache, for a register that shows a screen of them.
    SharedRecords<LandSubdivisionPlotSale> sharedLandPlotSales(const QString& tenantId) const;
    // Opens a sale (number "LND-PLT-", paid held between 0 and the price, status
    // "paying_installments"), a deposit above 0.01 receipted (copied to receiptOut). One commit;
    // false with the reason.
    bool openLandPlotSaleAndReceiptDeposit(const QString& tenantId, LandSubdivisionPlotSale& sale,
                                           const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                           QString* error = nullptr);
    // Receipts an instalment (up to the balance) and, when transferring, passes the balance and
    // beacon and deed gates and invoices the transfer charges ("unpaid"), receipt and invoice in one
    // commit: the invoice copied to out when transferring, else the receipt. False with the reason.
    bool recordPlotInstallmentOrTransferTitleDeed(const QString& tenantId, const QString& saleId, double amount,
                                                  const QString& surveyorBeaconRef, const QString& titleDeedNumber,
                                                  bool transferTitle, const QString& paymentMethod,
                                                  FinancialDocument* out = nullptr, QString* error = nullptr);

    // Event ticketing campaigns, newest first; empty when nothing is stored or it cannot be read.
    std::vector<EventTicketingCampaignLedger> getEventTicketingCampaigns(const QString& tenantId) const;
    // Opens a campaign (number "EVT-TKT-", status "selling_open"); nothing is posted. One commit;
    // false with the reason.
    bool createEventTicketingCampaign(const QString& tenantId, EventTicketingCampaignLedger& campaign,
                                      QString* error = nullptr);
    // Sells tickets within the venue's ceiling, counts scans up to the tickets sold and, when
    // settling, receipts the commission (at most 50 %, copied to receiptOut) and closes the
    // campaign. One commit; false with the reason.
    bool sellAndRedeemEventTicketsOrSettlePromoter(const QString& tenantId, const QString& campaignId, int vipTickets,
                                                   int regularTickets, int qrScans, bool settle,
                                                   const QString& paymentMethod,
                                                   FinancialDocument* receiptOut = nullptr, QString* error = nullptr);

    // Sawmill kiln batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<SawmillRecoveryKilnBatch> getSawmillKilnBatches(const QString& tenantId) const;
    // Loads a batch into the kiln (number "SAW-KIL-", status "in_kiln_seasoning"). One commit; false
    // with the reason.
    bool logSawmillRecoveryBatch(const QString& tenantId, SawmillRecoveryKilnBatch& batch, QString* error = nullptr);
    // Records a moisture probe (a negative reading as 0); with release, a reading at most the target
    // + 0.01 releases the batch to the yard as a new item of its sawn volume, and one above it is
    // refused with the kiln gate's text while the reading is kept with its warning event. A
    // released batch is refused. One commit.
    bool updateKilnMoistureOrReleaseToYard(const QString& tenantId, const QString& batchId, double moisturePercent,
                                           bool release, QString* error = nullptr);

    // Scrap metal weigh-in tickets, newest first; empty when nothing is stored or it cannot be read.
    std::vector<ScrapMetalWeighInTicket> getScrapMetalWeighInTickets(const QString& tenantId) const;
    // Weighs in a collector's scrap (number "SCR-BUY-"): the buying rate on the net weight paid as
    // stock bought on "1200" by the method given, else "M-Pesa", from that method's money account
    // (copied to billOut), the net weight taken into a new item in the ticket's currency at the price
    // paid a kg. One commit; false with the reason.
    bool weighAndPayoutScrapCollector(const QString& tenantId, ScrapMetalWeighInTicket& ticket,
                                      const QString& paymentMethod, ExpenseBill* billOut = nullptr,
                                      QString* error = nullptr);

    // Grain milling runs, newest first; empty when nothing is stored or it cannot be read.
    std::vector<GrainMillingTollAndBranRun> getGrainMillingRuns(const QString& tenantId) const;
    // Records a run (number "MIL-TOL-"): a "customer_toll_milling" run receipts its fee (above 0.01;
    // the method given, else "Cash"; copied to receiptOut), any other mode takes its flour or oil
    // and its by-product above 0.01 kg into new items. One commit; false with the reason.
    bool recordGrainMillingTollOrBranRun(const QString& tenantId, GrainMillingTollAndBranRun& run,
                                         const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                         QString* error = nullptr);

    // Factory produce grading tickets, newest first; empty when nothing is stored or it cannot be read.
    std::vector<FactoryProduceGradingTicket> getFactoryProduceGradingTickets(const QString& tenantId) const;
    // Grades a delivery (number "FAC-GRD-", status "advance_paid_bonus_accrued"): the advance on the
    // net weight paid as stock bought on "1200" by the method given, else "M-Pesa", from that
    // method's money account (copied to billOut), the net weight taken into a new item at the price
    // paid. One commit; false with the reason.
    bool gradeProducePayAdvanceAndAccrueBonus(const QString& tenantId, FactoryProduceGradingTicket& ticket,
                                              const QString& paymentMethod, ExpenseBill* billOut = nullptr,
                                              QString* error = nullptr);
    // Pays a ticket's accrued bonus (above 0.01) the same way and marks it "bonus_settled"; a settled
    // ticket is refused naming it. One commit; false with the reason.
    bool settleFactoryGrowerBonus(const QString& tenantId, const QString& ticketId, const QString& paymentMethod,
                                  ExpenseBill* billOut = nullptr, QString* error = nullptr);

    // Livestock feedlot batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<LivestockFeedlotFcrBatch> getLivestockFeedlotBatches(const QString& tenantId) const;
    // Records a batch (number "LVS-FCR-"): with harvest, "harvested_to_coldroom" and its dressed meat
    // taken into a new item priced at least at its cost; else "growing" with nothing posted. One
    // commit; false with the reason.
    bool enrollOrHarvestLivestockFcrBatch(const QString& tenantId, LivestockFeedlotFcrBatch& batch, bool harvest,
                                          QString* error = nullptr);

    // Fishery catch landings, newest first; empty when nothing is stored or it cannot be read.
    std::vector<FisheryCatchLandingFilletBatch> getFisheryCatchLandings(const QString& tenantId) const;
    // Lands a catch (number "FSH-LND-"): the whole weight at the buy rate paid as stock bought on
    // "1200" by the method given, else "M-Pesa", from that method's money account (copied to
    // billOut), the fillets taken into a new item at the price paid. One commit; false with the
    // reason.
    bool weighFishLandingPayoutAndIntakeFillets(const QString& tenantId, FisheryCatchLandingFilletBatch& landing,
                                                const QString& paymentMethod, ExpenseBill* billOut = nullptr,
                                                QString* error = nullptr);

    // Coffee roastery batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CoffeeRoasteryBatchRun> getCoffeeRoasteryBatches(const QString& tenantId) const;
    // Releases a roast (number "RST-COF-", status "qc_approved_packed"): with the gate on, a cupping
    // score below the batch's threshold is refused; its whole packs are taken into a new item priced
    // at least at their cost. One commit; false with the reason.
    bool roastAndQcReleaseCoffeeBatch(const QString& tenantId, CoffeeRoasteryBatchRun& batch,
                                      bool enforceComplianceGate, QString* error = nullptr);

    // Apiary honey extraction batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<ApiaryHoneyExtractionBatch> getApiaryHoneyBatches(const QString& tenantId) const;
    // Records a batch (number "HNY-EXT-", status "bottled_qc_passed"): with the gate on, a moisture
    // reading of 0 or less or above the batch's limit is refused; the raw comb at the buy rate paid
    // as stock bought on "1200" by the method given, else "M-Pesa", from that method's money account
    // (copied to billOut), the whole jars taken into a new item at the price paid. One commit; false
    // with the reason.
    bool extractHoneyQcPayAndBottleStock(const QString& tenantId, ApiaryHoneyExtractionBatch& batch,
                                         bool enforceComplianceGate, const QString& paymentMethod,
                                         ExpenseBill* billOut = nullptr, QString* error = nullptr);

    // Dairy chilling milk intakes, newest first; empty when nothing is stored or it cannot be read.
    std::vector<DairyChillingMilkIntake> getDairyChillingIntakes(const QString& tenantId) const;
    // Takes in a farmer's milk (number "DYR-CLG-", status "chilled_accepted"): with the gate on, milk
    // whose alcohol test was not recorded as passed, or below the minimum density, is refused; the
    // raw litres at the buy rate paid as stock bought on "1200" by the method given, else "M-Pesa",
    // from that method's money account (copied to billOut), the chilled litres above 0.01 taken into
    // a new item at the price paid. One commit; false with the reason.
    bool intakeRawMilkQcPayAndChillStock(const QString& tenantId, DairyChillingMilkIntake& intake,
                                         bool enforceComplianceGate, const QString& paymentMethod,
                                         ExpenseBill* billOut = nullptr, QString* error = nullptr);

    // Optical refraction lab orders, newest first; empty when nothing is stored or it cannot be read.
    std::vector<OpticalRefractionLabOrder> getOpticalRefractionLabOrders(const QString& tenantId) const;
    // Opens an order (number "OPT-LEN-", status "in_optical_lab"; the PD within 40 to 80 mm): its
    // deposit held between 0 and the price, one above 0.01 receipted by the method given, else
    // "M-Pesa" (copied to receiptOut). One commit; false with the reason.
    bool openOpticalRefractionLabOrder(const QString& tenantId, OpticalRefractionLabOrder& order,
                                       const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                       QString* error = nullptr);
    // Hands the eyewear over ("dispensed_collected") once the lens check is confirmed (now or
    // before) and the price is paid within 0.01, a balance payment above 0.01 receipted (copied to
    // receiptOut); dispensed once. One commit; false with the reason.
    bool verifyLensQcAndDispenseEyewear(const QString& tenantId, const QString& orderId, bool lensQcVerified,
                                        double balancePayment, const QString& paymentMethod,
                                        FinancialDocument* receiptOut = nullptr, QString* error = nullptr);

    // Cash-in-transit bag manifests, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CashInTransitBagManifest> getCashInTransitBagManifests(const QString& tenantId) const;
    // Records a sealed bag in transit (number "CIT-BAG-", status "in_transit_sealed", the vault
    // count set to the declared cash); nothing is posted. One commit; false with the reason.
    bool dispatchCashInTransitBag(const QString& tenantId, CashInTransitBagManifest& manifest,
                                  QString* error = nullptr);
    // Counts a bag at the vault: the officer's sign-off (refused blank before anything is read),
    // who may not be the crew lead; a count off the declared cash by more than 0.01 without the
    // override keeps the count and officer as "variance_flagged" with its warning event and is
    // refused; otherwise the run's tariff is invoiced "unpaid" (copied to invoiceOut) and the bag
    // is "vault_verified_billed", billed once. One commit; false with the reason.
    bool verifyDualCustodyVaultBagAndBill(const QString& tenantId, const QString& manifestId,
                                          const QString& receivingVaultOfficer, double vaultCount,
                                          bool supervisorOverride, FinancialDocument* invoiceOut = nullptr,
                                          QString* error = nullptr);

    // Bonded customs warehouse lots, newest first; empty when nothing is stored or it cannot be read.
    std::vector<BondedCustomsWarehouseLot> getBondedCustomsWarehouseLots(const QString& tenantId) const;
    // Takes a lot into bond (number "BND-WHS-", nothing released, status "under_customs_bond");
    // nothing is posted. One commit; false with the reason.
    bool registerBondedCustomsWarehouseLot(const QString& tenantId, BondedCustomsWarehouseLot& lot,
                                           QString* error = nullptr);
    // Releases part of a lot against a paid ex-bond entry (refused blank before anything is read):
    // more than 0.01 units and at most the remaining + 0.0001, the handling fee on them invoiced
    // "unpaid" (copied to invoiceOut); a lot left with 0.01 or less is "fully_ex_bonded". One
    // commit; false with the reason.
    bool releasePartialExBondCargoAndBill(const QString& tenantId, const QString& lotId, double releaseUnits,
                                          const QString& exBondEntryRef, FinancialDocument* invoiceOut = nullptr,
                                          QString* error = nullptr);

    // Diagnostic lab specimens, newest first; empty when nothing is stored or it cannot be read.
    std::vector<DiagnosticLabSpecimenOrder> getDiagnosticLabSpecimens(const QString& tenantId) const;
    // Logs a collected specimen (barcode "LAB-SPC-" unless given, status "collected_paid"; the
    // range's max above its min) with a receipt of the panel fee by the method given, else
    // "M-Pesa" (copied to receiptOut). One commit; false with the reason.
    bool registerLabSpecimenAndReceipt(const QString& tenantId, DiagnosticLabSpecimenOrder& order,
                                       const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                       QString* error = nullptr);
    // Enters the result and releases the report ("released_signed") on a sign-off (refused blank
    // before anything is read, stored trimmed), its audit event flagging the result against the
    // range. One commit; false with the reason.
    bool enterLabResultAndReleaseSignedReport(const QString& tenantId, const QString& specimenId, double measuredValue,
                                              const QString& signedBy, QString* error = nullptr);

    // Advertising spot campaigns, newest first; empty when nothing is stored or it cannot be read.
    std::vector<AdvertisingSpotCampaignSchedule> getAdvertisingSpotCampaigns(const QString& tenantId) const;
    // Books a campaign (number "ADV-SPT-", status "scheduled_airing"); nothing is posted. One
    // commit; false with the reason.
    bool bookAdvertisingSpotCampaign(const QString& tenantId, AdvertisingSpotCampaignSchedule& campaign,
                                     QString* error = nullptr);
    // Logs the aired and make-good spots (a negative count as 0) and invoices "unpaid" the spots
    // aired up to the booking at the rate (copied to invoiceOut), "verified_billed" once; with the
    // gate on, missed spots keep the counts with their warning event and are refused. One commit;
    // false with the reason.
    bool logAiringAndBillAdvertisingCampaign(const QString& tenantId, const QString& campaignId, int airedSpots,
                                             int makeGoodSpots, bool enforceComplianceGate,
                                             FinancialDocument* invoiceOut = nullptr, QString* error = nullptr);

    // Auction consignment lots, newest first; empty when nothing is stored or it cannot be read.
    std::vector<AuctionConsignmentLot> getAuctionConsignmentLots(const QString& tenantId) const;
    // Catalogues a lot (number "AUC-LOT-", status "catalogued_open"); posts nothing. One commit;
    // false with the reason.
    bool registerAuctionConsignmentLot(const QString& tenantId, AuctionConsignmentLot& lot, QString* error = nullptr);
    // Knocks a lot down once to the bidder (refused blank, or a hammer price of 0.01 or less, before
    // anything is read) at a hammer price no more than 0.01 below the reserve, receipting the buyer's
    // premium and the seller's commission (copied to receiptOut). One commit; false with the reason.
    bool knockDownHammerAndSettleLot(const QString& tenantId, const QString& lotId, const QString& winningBidder,
                                     double hammerPrice, const QString& paymentMethod,
                                     FinancialDocument* receiptOut = nullptr, QString* error = nullptr);

    // Solar installation projects, newest first; empty when nothing is stored or it cannot be read.
    std::vector<SolarEpcCocProject> getSolarEpcCocProjects(const QString& tenantId) const;
    // Opens a project (number "EPC-SOL-", status "installation_in_progress"), its deposit held
    // between 0 and the contract value and, above 0.01, invoiced "unpaid" (copied to invoiceOut).
    // One commit; false with the reason.
    bool openSolarEpcProjectAndBillDeposit(const QString& tenantId, SolarEpcCocProject& project,
                                           FinancialDocument* invoiceOut = nullptr, QString* error = nullptr);
    // Certifies a project once on its certificate and the engineer's sign-off (refused blank before
    // anything is read), invoicing the rest of the contract above 0.01 "unpaid" (copied to
    // invoiceOut). One commit; false with the reason.
    bool certifySolarCocAndBillCommissioning(const QString& tenantId, const QString& projectId,
                                             const QString& cocCertificateRef, const QString& licensedEngineer,
                                             FinancialDocument* invoiceOut = nullptr, QString* error = nullptr);

    // Studio gear rentals, newest first; empty when nothing is stored or it cannot be read.
    std::vector<StudioGearRentalCheckout> getStudioGearRentals(const QString& tenantId) const;
    // Checks a kit out (number "STU-GER-", status "checked_out") with a receipt of the booked days,
    // at least one, at the daily rate and of the deposit, held for the client, by the method given,
    // else "M-Pesa" (copied to receiptOut). One commit; false with the reason.
    bool checkOutStudioGearKit(const QString& tenantId, StudioGearRentalCheckout& rental, const QString& paymentMethod,
                               FinancialDocument* receiptOut = nullptr, QString* error = nullptr);
    // Returns a kit once, receipting late days at 125 % of the daily rate and the damage above 0.01
    // against the deposit held (copied to receiptOut), else "CLEAN-REFUND", and paying back the rest
    // of the deposit on a credit note. One commit; false with the reason.
    bool returnStudioGearAndSettleCharges(const QString& tenantId, const QString& rentalId, int lateReturnDays,
                                          double damageDeduction, const QString& paymentMethod,
                                          FinancialDocument* receiptOut = nullptr, QString* error = nullptr);

    // Medical ward admissions, newest first; empty when nothing is stored or it cannot be read.
    std::vector<MedicalWardAdmissionStay> getMedicalWardAdmissions(const QString& tenantId) const;
    // The same admissions shared with the store's cache, for a desk that shows a screen of them.
    SharedRecords<MedicalWardAdmissionStay> sharedMedicalWardAdmissions(const QString& tenantId) const;
    // Admits a patient (number "WRD-ADM-", status "admitted"), receipting a deposit above 0.01 by the
    // method given, else "M-Pesa" (copied to receiptOut). One commit; false with the reason.
    bool admitWardPatientWithDeposit(const QString& tenantId, MedicalWardAdmissionStay& stay,
                                     const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                     QString* error = nullptr);
    // Discharges a patient once on the clearance sign-off (refused blank before anything is read): the
    // stay less the deposit, above 0.01, invoiced "unpaid" to the insurer for the mode
    // "insurer_invoice" exactly, else receipted (copied to documentOut); else "COVERED-BY-DEPOSIT".
    // One commit; false with the reason.
    bool dischargeWardPatientAndClearBill(const QString& tenantId, const QString& stayId, int bedDaysStayed,
                                          double theatreAndConsumablesFee, double nursingAndLabFee,
                                          const QString& clearedBy, const QString& settlementMode,
                                          const QString& paymentMethod, FinancialDocument* documentOut = nullptr,
                                          QString* error = nullptr);

    // Bottled water micro-plant batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<BottledWaterMicroPlantBatch> getBottledWaterBatches(const QString& tenantId) const;
    // Releases a batch (number "BTL-WTR-", status "qc_approved_stocked"): with the gate on, a batch
    // whose ozone check was not recorded as passed, or whose TDS reading is negative or above its own
    // limit, is refused; its whole cases are taken into a new item priced at least at their cost, in
    // the batch's currency. One commit; false with the reason.
    bool qcReleaseAndStockWaterBatch(const QString& tenantId, BottledWaterMicroPlantBatch& batch,
                                     bool enforceComplianceGate, QString* error = nullptr);

    // Tannery hide lots, newest first; empty when nothing is stored or it cannot be read.
    std::vector<TanneryHideCuringLot> getTanneryHideLots(const QString& tenantId) const;
    // Grades a lot (number "TNR-HID-", status "wet_blue_intaked"): with the gate on, a lot whose brine
    // was not recorded as verified is refused; the accepted hides at the buy rate paid as stock bought
    // on "1200" by the method given, else "M-Pesa", from that method's money account (copied to
    // outExpenseBill), the hides taken into a new wet-blue item at the price paid a hide. One commit;
    // false with the reason.
    bool gradeHidesPayButcherAndIntakeWetBlue(const QString& tenantId, TanneryHideCuringLot& lot,
                                              bool enforceComplianceGate, const QString& paymentMethod,
                                              ExpenseBill* outExpenseBill = nullptr, QString* error = nullptr);

    // Compounded pharmaceutical batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CompoundingGmpFormulationBatch> getCompoundingGmpBatches(const QString& tenantId) const;
    // Releases a batch (number "PHR-GMP-", status "gmp_released_stocked"): with the gate on, a batch
    // whose stability test was not recorded as passed, or that no pharmacist or QA officer signed
    // off, is refused; its whole bottles are taken into a new item priced at least at their cost, in
    // the batch's currency. One commit; false with the reason.
    bool releaseGmpFormulationAndStockUnits(const QString& tenantId, CompoundingGmpFormulationBatch& batch,
                                            bool enforceComplianceGate, QString* error = nullptr);

    // Chemical paint blending batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<ChemicalPaintBlendingBatch> getChemicalPaintBatches(const QString& tenantId) const;
    // Stocks a blend (number "CHM-PNT-", status "sds_verified_stocked"): with the gate on, a batch
    // whose safety data sheet was not recorded as verified, or whose flashpoint is below 21 C, is
    // refused; its whole pails are taken into a new item priced at least at their cost, in the
    // batch's currency. One commit; false with the reason.
    bool blendVerifySdsAndStockPaintBatch(const QString& tenantId, ChemicalPaintBlendingBatch& batch,
                                          bool enforceComplianceGate, QString* error = nullptr);

    // Craft brewery excise batches, newest first; empty when nothing is stored or it cannot be read.
    std::vector<CraftBreweryExciseBatch> getCraftBreweryBatches(const QString& tenantId) const;
    // Racks a batch (number "BRW-KGG-", status "excise_stamped_stocked"): with the gate on, a batch
    // without its EGMS excise stamp batch reference is refused; its whole kegs are taken into a new
    // item named with its ABV and priced at least at their cost, in the batch's currency. One
    // commit; false with the reason.
    bool stampExciseAndRackBreweryBatch(const QString& tenantId, CraftBreweryExciseBatch& batch,
                                        bool enforceComplianceGate, QString* error = nullptr);

    // Physiotherapy care plans, newest first; empty when nothing is stored or it cannot be read.
    std::vector<PhysioRehabCarePlan> getPhysioRehabCarePlans(const QString& tenantId) const;
    // Enrols a plan (number "PHY-RHB-", status "active_rehab"): the fee of the booked sessions (fewer
    // than two counting as one) split by the insurer's percent (held to 0..100) into the patient's
    // paid co-pay receipt and the insurer's unpaid claim invoice, each only above 0.01, with the plan
    // in one commit; the outs receive the documents made. False with the reason, nothing kept.
    bool enrollPhysioCarePlanAndSplitBill(const QString& tenantId, PhysioRehabCarePlan& record,
                                          const QString& paymentMethod, FinancialDocument* outReceipt = nullptr,
                                          FinancialDocument* outClaimInvoice = nullptr, QString* error = nullptr);
    // Signs the plan's next session off with its range-of-motion note (trimmed, refused blank before
    // the plan is looked up); a plan whose sessions are all signed is refused, the last one
    // discharges it. No document.
    bool logPhysioSessionRomProgress(const QString& tenantId, const QString& recordId, const QString& referenceText,
                                     QString* error = nullptr);
    // Diagnostic radiology orders, newest first; empty when nothing is stored or it cannot be read.
    std::vector<DiagnosticRadiologyOrder> getDiagnosticRadiologyOrders(const QString& tenantId) const;
    // The same orders shared with the store's cache, for a register that shows a screen of them.
    SharedRecords<DiagnosticRadiologyOrder> sharedDiagnosticRadiologyOrders(const QString& tenantId) const;
    // Bills a scan (number "RAD-IMG-", pending its report whatever the caller set): the base fee and
    // the contrast media split by the insurer's percent (held to 0..100) into the patient's paid
    // co-pay receipt and the insurer's unpaid claim invoice, each only above 0.01, with the order in
    // one commit; the outs receive the documents made. False with the reason, nothing kept.
    bool billRadiologyScanAndSplitClaim(const QString& tenantId, DiagnosticRadiologyOrder& record,
                                        const QString& paymentMethod, FinancialDocument* outReceipt = nullptr,
                                        FinancialDocument* outClaimInvoice = nullptr, QString* error = nullptr);
    // Releases the order's report on the radiologist's sign-off reference (trimmed, refused blank
    // before the order is looked up), kept in its place; a second release takes the later reference.
    bool releaseRadiologistSignedReport(const QString& tenantId, const QString& recordId, const QString& referenceText,
                                        QString* error = nullptr);
    // Pediatric therapy IEP plans, newest first; empty when nothing is stored or it cannot be read.
    std::vector<PediatricTherapyIepPlan> getPediatricTherapyIepPlans(const QString& tenantId) const;
    // The same plans shared with the store's cache, for a desk that shows a screen of them.
    SharedRecords<PediatricTherapyIepPlan> sharedPediatricTherapyIepPlans(const QString& tenantId) const;
    // Enrols a plan (number "THR-IEP-", status "active_iep_plan", no session logged whatever the
    // caller set): the booked sessions' fee split by the insurer's percent (held to 0..100) into the
    // family's paid co-pay receipt and the insurer's unpaid claim invoice, each only above 0.01, with
    // the plan in one commit; the outs receive the documents made. False with the reason, nothing kept.
    bool enrollPediatricIepAndSplitBill(const QString& tenantId, PediatricTherapyIepPlan& record,
                                        const QString& paymentMethod, FinancialDocument* outReceipt = nullptr,
                                        FinancialDocument* outClaimInvoice = nullptr, QString* error = nullptr);
    // Logs the plan's next session with its milestone note (trimmed, refused blank before the plan
    // is looked up); a plan whose sessions are all logged is refused, the last one graduates it.
    bool logPediatricIepMilestone(const QString& tenantId, const QString& recordId, const QString& referenceText,
                                  QString* error = nullptr);
