#pragma once

#include "store/families/industry/SectorFace.h"
#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// The store's face for the construction, mining and fabrication families, each family's members
// together, kept by the rules of the sector faces in store/VaultDatabase.h.
class ConstructionVault : private SectorFace
{
    using SectorFace::SectorFace;

public:
    // Design milestones.
    std::vector<ArchitecturalDesignMilestone> getArchitecturalDesignMilestones(const QString& tenantId) const;
    SharedRecords<ArchitecturalDesignMilestone> sharedArchitecturalDesignMilestones(const QString& tenantId) const;
    // An unpaid invoice for the milestone's percentage (held between 0 and 20) of the budget, once
    // the drawings are approved and the architect's stamp reference is given.
    bool approveBoraqsAndInvoiceDesign(const QString& tenantId, ArchitecturalDesignMilestone& record,
                                       bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Asphalt paving sections.
    std::vector<AsphaltRoadPavingSection> getAsphaltRoadPavingSections(const QString& tenantId) const;
    SharedRecords<AsphaltRoadPavingSection> sharedAsphaltRoadPavingSections(const QString& tenantId) const;
    // An unpaid invoice for the area (at least 10 sqm) at the rate plus tack and markings, once the
    // compaction is at least 98.0 % of MDD and the resident engineer signed.
    bool verifyCompactionAndInvoiceAsphalt(const QString& tenantId, AsphaltRoadPavingSection& record,
                                           bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Bridge post-tension span jobs.
    std::vector<BridgePostTensionSpanJob> getBridgePostTensionJobs(const QString& tenantId) const;
    SharedRecords<BridgePostTensionSpanJob> sharedBridgePostTensionJobs(const QString& tenantId) const;
    // An unpaid invoice for the spans (at least one) at the rate plus the load test and grouting,
    // once the load-deflection test is signed and the resident engineer's sign-off is given.
    bool verifyDeflectionAndInvoiceBridge(const QString& tenantId, BridgePostTensionSpanJob& record,
                                          bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Payment certificates.
    std::vector<BuildingContractorIpcCert> getBuildingContractorIpcs(const QString& tenantId) const;
    SharedRecords<BuildingContractorIpcCert> sharedBuildingContractorIpcs(const QString& tenantId) const;
    // An unpaid invoice for the works and variations less the retention (held at 0 to 25 %), once a
    // quantity surveyor's sign-off is given.
    bool certifyAndInvoiceBuildingIpc(const QString& tenantId, BuildingContractorIpcCert& record,
                                      bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
    // Releases the retention held on the certificate with the id, once a completion certificate
    // reference is given (always asked): an unpaid invoice for it (copied to outDocument) when it is
    // above 0.01, else "ZERO-RETENTION"; a certificate is released once.
    bool releaseDlpRetentionAndBill(const QString& tenantId, const QString& recordId, const QString& referenceText,
                                    FinancialDocument* outDocument, QString* error);

    // Chemical paint blending batches.
    std::vector<ChemicalPaintBlendingBatch> getChemicalPaintBatches(const QString& tenantId) const;
    // Stocks a blend (number "CHM-PNT-", status "sds_verified_stocked"): with the gate on, a batch
    // whose safety data sheet was not recorded as verified, or whose flashpoint is below 21 C, is
    // refused; its whole pails are taken into a new item priced at least at their cost, in the
    // batch's currency.
    bool blendVerifySdsAndStockPaintBatch(const QString& tenantId, ChemicalPaintBlendingBatch& batch,
                                          bool enforceComplianceGate, QString* error = nullptr);

    // Donor entries.
    std::vector<ChurchNgoDonorLedgerEntry> getChurchNgoDonorEntries(const QString& tenantId) const;
    // The same entries shared with the store's cache, for a desk that shows a screen of them.
    SharedRecords<ChurchNgoDonorLedgerEntry> sharedChurchNgoDonorEntries(const QString& tenantId) const;
    // An entry with its gift receipted tax-exempt (none for 0.01 or less) and its pledge's status.
    bool recordDonorContributionOrPledge(const QString& tenantId, ChurchNgoDonorLedgerEntry& record,
                                         const QString& paymentMethod, FinancialDocument* outDocument, QString* error);

    // Fabrication jobs.
    std::vector<CncFabBureauJobOrder> getCncFabBureauJobs(const QString& tenantId) const;
    SharedRecords<CncFabBureauJobOrder> sharedCncFabBureauJobs(const QString& tenantId) const;
    // An unpaid invoice for the hours (at least 0.25) at the rate and the material fee, once the
    // tolerance inspection passed and the inspector signed it off.
    bool inspectToleranceAndInvoiceCncJob(const QString& tenantId, CncFabBureauJobOrder& record,
                                          bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Cold storage tickets.
    std::vector<ColdStoragePalletBillingLog> getColdStoragePalletLogs(const QString& tenantId) const;
    SharedRecords<ColdStoragePalletBillingLog> sharedColdStoragePalletLogs(const QString& tenantId) const;
    // An unpaid invoice for the pallet-days (each count at least 1) and the blast-freeze fee, once
    // the core temperature is at most -18.0 °C.
    bool verifyCoreTempAndBillColdStorage(const QString& tenantId, ColdStoragePalletBillingLog& record,
                                          bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Cut-to-size orders.
    std::vector<DimensionalCutOrderRecord> getDimensionalCutOrders(const QString& tenantId) const;
    // Prices a cut order (by area, or by length for "linear_meter"), draws its chargeable units
    // from the material item named (never below 0, through the audited adjustment) and receipts it
    // (copied to receipt), completing the record in place.
    bool recordDimensionalCutOrder(const QString& tenantId, DimensionalCutOrderRecord& record,
                                   const QString& paymentMethod, FinancialDocument* receipt = nullptr,
                                   QString* error = nullptr);

    // Lift maintenance contracts.
    std::vector<ElevatorLiftAmcContract> getElevatorLiftAmcContracts(const QString& tenantId) const;
    SharedRecords<ElevatorLiftAmcContract> sharedElevatorLiftAmcContracts(const QString& tenantId) const;
    // A paid receipt of one line, the units (at least one) at the monthly retainer, once the safety
    // brakes and interlocks passed and the DOSH certificate is given.
    bool inspectDoshAndBillLiftAmc(const QString& tenantId, ElevatorLiftAmcContract& record, bool enforceComplianceGate,
                                   const QString& paymentMethod, FinancialDocument* outDocument, QString* error);

    // E-waste manifests.
    std::vector<EwasteItadManifest> getEwasteItadManifests(const QString& tenantId) const;
    SharedRecords<EwasteItadManifest> sharedEwasteItadManifests(const QString& tenantId) const;
    // An unpaid invoice for the weight (at least 1 kg) at the fee per kilogram, once the wipe is
    // certified and the permit cleared.
    bool certifyWipeAndInvoiceEwasteLot(const QString& tenantId, EwasteItadManifest& record,
                                        bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Glass bottle furnace batches.
    std::vector<GlassBottleFurnaceBatch> getGlassBottleFurnaceBatches(const QString& tenantId) const;
    SharedRecords<GlassBottleFurnaceBatch> sharedGlassBottleFurnaceBatches(const QString& tenantId) const;
    // An unpaid invoice for the pallets (at least one) at the price plus the burst-test fee, once the
    // burst pressure is at least 18.0 bar and the KEBS lot release reference is given.
    bool verifyBurstPressureAndInvoiceGlass(const QString& tenantId, GlassBottleFurnaceBatch& record,
                                            bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Galvanizing batches.
    std::vector<HotDipGalvanizingBatch> getHotDipGalvanizingBatches(const QString& tenantId) const;
    SharedRecords<HotDipGalvanizingBatch> sharedHotDipGalvanizingBatches(const QString& tenantId) const;
    // An unpaid invoice for the tonnes (at least half a tonne) at the rate plus pickling, once the
    // coating measures at least 85.0 um and the gauge certificate is given.
    bool verifyMicronsAndInvoiceGalvanizing(const QString& tenantId, HotDipGalvanizingBatch& record,
                                            bool enforceComplianceGate, FinancialDocument* outDocument,
                                            QString* error);

    // Weld test orders.
    std::vector<IndustrialWeldingNdtOrder> getIndustrialWeldingNdtOrders(const QString& tenantId) const;
    SharedRecords<IndustrialWeldingNdtOrder> sharedIndustrialWeldingNdtOrders(const QString& tenantId) const;
    // An unpaid invoice for the joints (at least one) at the fee each, once the Level-II test passed
    // and the inspector's reference is given.
    bool verifyNdtAndInvoiceWeldOrder(const QString& tenantId, IndustrialWeldingNdtOrder& record,
                                      bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Kitchen duct cleaning jobs.
    std::vector<KitchenExhaustDuctJob> getKitchenExhaustDuctJobs(const QString& tenantId) const;
    SharedRecords<KitchenExhaustDuctJob> sharedKitchenExhaustDuctJobs(const QString& tenantId) const;
    // A paid receipt for the metres (at least one) at the rate plus the pump-out, once the degreasing
    // passed inspection and the fire clearance certificate is given.
    bool certifyNfpaAndBillKitchenDuct(const QString& tenantId, KitchenExhaustDuctJob& record,
                                       bool enforceComplianceGate, const QString& paymentMethod,
                                       FinancialDocument* outDocument, QString* error);

    // Land plot sales.
    std::vector<LandSubdivisionPlotSale> getLandPlotSales(const QString& tenantId) const;
    // The same sales shared with the store's cache, for a register that shows a screen of them.
    SharedRecords<LandSubdivisionPlotSale> sharedLandPlotSales(const QString& tenantId) const;
    // Opens a sale (number "LND-PLT-", paid held between 0 and the price, status
    // "paying_installments"), a deposit above 0.01 receipted (copied to receiptOut).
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

    // Land survey jobs.
    std::vector<LandSurveyDeedPlanJob> getLandSurveyDeedJobs(const QString& tenantId) const;
    SharedRecords<LandSurveyDeedPlanJob> sharedLandSurveyDeedJobs(const QString& tenantId) const;
    // An unpaid invoice for the acres (at least 0.1) at the fee per acre plus the deed-plan fee, once
    // the beacons are verified and the surveyor's ISK sign-off is given.
    bool certifyBeaconsAndInvoiceSurvey(const QString& tenantId, LandSurveyDeedPlanJob& record,
                                        bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Safety training cohorts.
    std::vector<OshSafetyTrainingCohort> getOshSafetyTrainingCohorts(const QString& tenantId) const;
    SharedRecords<OshSafetyTrainingCohort> sharedOshSafetyTrainingCohorts(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "M-Pesa") for the trainees (at least one) at the fee, once
    // the practical is passed and the trainer's accreditation is given.
    bool certifyCohortAndBillOshTraining(const QString& tenantId, OshSafetyTrainingCohort& record,
                                         bool enforceComplianceGate, const QString& paymentMethod,
                                         FinancialDocument* outDocument, QString* error);

    // The rent roll's lease units.
    std::vector<PropertyLeaseUnitRecord> getPropertyLeaseUnits(const QString& tenantId) const;
    // Enrols a unit (number "PRP-RNT-"); nothing is posted.
    bool enrollPropertyLeaseUnit(const QString& tenantId, PropertyLeaseUnitRecord& unit, QString* error = nullptr);
    // Bills the month ("yyyy-MM", trimmed; empty: this month): one "unpaid" invoice per unit whose
    // charge is above 0.005 and whose last month billed is empty or earlier, in one commit; a unit
    // whose invoice fails stays unbilled. The count and the sum of the invoices go to the pointers
    // given. False, with 0 and 0, for a month that reads as none or a list that cannot be read.
    bool billPropertyRentRollMonth(const QString& tenantId, const QString& yearMonth, int* invoiceCount = nullptr,
                                   double* invoicedTotal = nullptr);
    // Raises the unit's base rent by its annual rate held within 0..100 %.
    bool applyAnnualLeaseEscalation(const QString& tenantId, const QString& unitId, QString* error = nullptr);

    // Quarry dispatch tickets.
    std::vector<QuarryAggregateDispatchTicket> getQuarryDispatchTickets(const QString& tenantId) const;
    SharedRecords<QuarryAggregateDispatchTicket> sharedQuarryDispatchTickets(const QString& tenantId) const;
    // An unpaid invoice for the net tonnes at the rate, the royalty cess on its own line above 0.01,
    // once the weighbridge certificate is given.
    bool weighAndInvoiceQuarryDispatch(const QString& tenantId, QuarryAggregateDispatchTicket& record,
                                       bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Quarry blasts.
    std::vector<QuarryBlastingOperationJob> getQuarryBlastingOperationJobs(const QString& tenantId) const;
    SharedRecords<QuarryBlastingOperationJob> sharedQuarryBlastingOperationJobs(const QString& tenantId) const;
    // An unpaid invoice for the emulsion (at least 10 kg) and the fee, once the peak vibration is
    // at most 12 mm/s and a blaster permit is given.
    bool verifySeismoAndInvoiceQuarryBlast(const QString& tenantId, QuarryBlastingOperationJob& record,
                                           bool enforceComplianceGate, FinancialDocument* outDocument,
                                           QString* error);

    // Ready-mix batch tickets.
    std::vector<ReadyMixConcreteBatchTicket> getReadyMixConcreteTickets(const QString& tenantId) const;
    SharedRecords<ReadyMixConcreteBatchTicket> sharedReadyMixConcreteTickets(const QString& tenantId) const;
    // An unpaid invoice for the volume at its rate and the pump (its own line above 0.01), once the
    // site, volume and rate are given and the slump is within 50 to 150 mm; the gate always applies.
    bool dispatchReadyMixBatchWithSlumpGate(const QString& tenantId, ReadyMixConcreteBatchTicket& ticket,
                                            FinancialDocument* invoice, QString* error);

    // Safari itinerary bookings.
    std::vector<SafariTourItineraryBooking> getSafariTourItineraryBookings(const QString& tenantId) const;
    SharedRecords<SafariTourItineraryBooking> sharedSafariTourItineraryBookings(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the travellers (at least one) at the
    // package plus the conservancy fee, once the bond is valid and its clearance reference given.
    bool clearKatoAndBillSafariTour(const QString& tenantId, SafariTourItineraryBooking& record,
                                    bool enforceComplianceGate, const QString& paymentMethod,
                                    FinancialDocument* outDocument, QString* error);

    // Scrap metal weigh-in tickets.
    std::vector<ScrapMetalWeighInTicket> getScrapMetalWeighInTickets(const QString& tenantId) const;
    // Weighs in a collector's scrap (number "SCR-BUY-"): the buying rate on the net weight paid as
    // stock bought on "1200" by the method given, else "M-Pesa", from that method's money account
    // (copied to billOut), the net weight taken into a new item in the ticket's currency at the price
    // paid a kg.
    bool weighAndPayoutScrapCollector(const QString& tenantId, ScrapMetalWeighInTicket& ticket,
                                      const QString& paymentMethod, ExpenseBill* billOut = nullptr,
                                      QString* error = nullptr);

    // Tender bonds and guarantees.
    std::vector<TenderBondGuaranteeRecord> getTenderBondGuarantees(const QString& tenantId) const;
    // Registers a bond, completing it in place (number "TND-BND-", issue date today and expiry 120
    // days on when blank, status "active"); a commission above 0.005 is a paid bill on "6500" from
    // the bank, dated the issue date, copied to billOut; a cash margin above 0.005 is paid by the
    // method given ("Bank Transfer" when none) onto the margins the issuers hold ("1300").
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

    // Waste skip manifests.
    std::vector<WasteSkipDisposalManifest> getWasteSkipManifests(const QString& tenantId) const;
    // Logs a run (number "WST-SKP-", status "disposed_invoiced") and invoices its swaps and tipping,
    // "unpaid" (copied to outDocument); with the gate on, only with a tipping ticket.
    bool logAndInvoiceWasteSkipDisposal(const QString& tenantId, WasteSkipDisposalManifest& manifest,
                                        bool enforceComplianceGate, FinancialDocument* outDocument = nullptr,
                                        QString* error = nullptr);

    // Weighbridge tonnage tickets.
    std::vector<WeighbridgeTonnageTicket> getWeighbridgeTonnageTickets(const QString& tenantId) const;
    // Issues a ticket (number "WBR-TON-", plate trimmed and in upper case, "Tipper Buyer (PLATE)" for
    // a blank buyer) and receipts its net tonnes at the rate (copied to receiptOut). Gross must
    // exceed tare and the rate be positive.
    bool issueWeighbridgeTonnageTicket(const QString& tenantId, WeighbridgeTonnageTicket& ticket,
                                       const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                       QString* error = nullptr);
};

} // namespace zuvenika
