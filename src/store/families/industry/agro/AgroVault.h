#pragma once

#include "store/families/industry/SectorFace.h"
#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// The store's face for the agro, mills and export families, each family's members together, kept by
// the rules of the sector faces in store/VaultDatabase.h.
class AgroVault : private SectorFace
{
    using SectorFace::SectorFace;

public:
    // Drone spray missions.
    std::vector<AgriDroneSprayMission> getAgriDroneSprayMissions(const QString& tenantId) const;
    SharedRecords<AgriDroneSprayMission> sharedAgriDroneSprayMissions(const QString& tenantId) const;
    // A paid receipt for the acres (at least one) at the rate plus the handling fee, once the
    // airspace is cleared and the KCAA pilot licence is given.
    bool verifyRpaAndBillDroneMission(const QString& tenantId, AgriDroneSprayMission& record,
                                      bool enforceComplianceGate, const QString& paymentMethod,
                                      FinancialDocument* outDocument, QString* error);

    // Honey export batches. (The
    // bottled honey batches are getApiaryHoneyBatches.)
    std::vector<ApiaryHoneyExportBatch> getApiaryHoneyExtractionBatches(const QString& tenantId) const;
    SharedRecords<ApiaryHoneyExportBatch> sharedApiaryHoneyExtractionBatches(const QString& tenantId) const;
    // An unpaid invoice for the kilograms (at least one) at the price plus the lab fee, once the
    // moisture is at most 20.0 % and the antibiotic-free certificate is given.
    bool verifyMoistureAndInvoiceHoney(const QString& tenantId, ApiaryHoneyExportBatch& record,
                                       bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Apiary honey extraction batches.
    std::vector<ApiaryHoneyExtractionBatch> getApiaryHoneyBatches(const QString& tenantId) const;
    // Records a batch (number "HNY-EXT-", status "bottled_qc_passed"): with the gate on, a moisture
    // reading of 0 or less or above the batch's limit is refused; the raw comb at the buy rate paid
    // as stock bought on "1200" by the method given, else "M-Pesa", from that method's money account
    // (copied to billOut), the whole jars taken into a new item at the price paid.
    bool extractHoneyQcPayAndBottleStock(const QString& tenantId, ApiaryHoneyExtractionBatch& batch,
                                         bool enforceComplianceGate, const QString& paymentMethod,
                                         ExpenseBill* billOut = nullptr, QString* error = nullptr);

    // Hatchery batches.
    std::vector<AquacultureHatcheryBatch> getAquacultureHatcheryBatches(const QString& tenantId) const;
    SharedRecords<AquacultureHatcheryBatch> sharedAquacultureHatcheryBatches(const QString& tenantId) const;
    // An unpaid invoice for the fingerlings (at least a hundred) at the price plus the bags, once
    // the transport water holds at least 5.0 mg/L of dissolved oxygen.
    bool verifyOxygenAndInvoiceFingerlings(const QString& tenantId, AquacultureHatcheryBatch& record,
                                           bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Auction consignment lots.
    std::vector<AuctionConsignmentLot> getAuctionConsignmentLots(const QString& tenantId) const;
    // Catalogues a lot (number "AUC-LOT-", status "catalogued_open"); posts nothing.
    bool registerAuctionConsignmentLot(const QString& tenantId, AuctionConsignmentLot& lot, QString* error = nullptr);
    // Knocks a lot down once to the bidder (refused blank, or a hammer price of 0.01 or less, before
    // anything is read) at a hammer price no more than 0.01 below the reserve, receipting the buyer's
    // premium and the seller's commission (copied to receiptOut).
    bool knockDownHammerAndSettleLot(const QString& tenantId, const QString& lotId, const QString& winningBidder,
                                     double hammerPrice, const QString& paymentMethod,
                                     FinancialDocument* receiptOut = nullptr, QString* error = nullptr);

    // Bakery and kitchen batches.
    std::vector<BakeryKitchenYieldBatch> getBakeryKitchenYieldBatches(const QString& tenantId) const;
    // Logs a bake, its units taken into the item it names (else the first item of its name, else a
    // new one) through the audited adjustment, the item priced at the regular price.
    bool logBakeryKitchenYieldBatch(const QString& tenantId, BakeryKitchenYieldBatch& batch,
                                    QString* error = nullptr);
    // "day_closed" exactly writes the unsold units off the item's stock and restores its price; any
    // other action marks the price down (at most 90 %).
    bool applyBakeryEveningMarkdownOrClose(const QString& tenantId, const QString& batchId, const QString& action,
                                           double unsoldUnits, QString* error = nullptr);

    // Camel milk powder lots.
    std::vector<CamelMilkSprayDryLot> getCamelMilkSprayDryLots(const QString& tenantId) const;
    SharedRecords<CamelMilkSprayDryLot> sharedCamelMilkSprayDryLots(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless told) for the tins (at least one) at the price plus the
    // laboratory fee, once the aflatoxin M1 assay is at most 0.05 ppb and the KDB clearance is given.
    bool verifyAflatoxinAndBillMilkPowder(const QString& tenantId, CamelMilkSprayDryLot& record,
                                          bool enforceComplianceGate, const QString& paymentMethod,
                                          FinancialDocument* outDocument, QString* error);

    // Seed lots.
    std::vector<CertifiedHybridSeedLot> getCertifiedHybridSeedLots(const QString& tenantId) const;
    SharedRecords<CertifiedHybridSeedLot> sharedCertifiedHybridSeedLots(const QString& tenantId) const;
    // An unpaid invoice for the packets (at least one) at the price plus dressing and tags, once
    // germination is at least 85.0 % and the lot tag is given.
    bool verifyGerminationAndInvoiceSeeds(const QString& tenantId, CertifiedHybridSeedLot& record,
                                          bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Coffee roastery batches.
    std::vector<CoffeeRoasteryBatchRun> getCoffeeRoasteryBatches(const QString& tenantId) const;
    // Releases a roast (number "RST-COF-", status "qc_approved_packed"): with the gate on, a cupping
    // score below the batch's threshold is refused; its whole packs are taken into a new item priced
    // at least at their cost.
    bool roastAndQcReleaseCoffeeBatch(const QString& tenantId, CoffeeRoasteryBatchRun& batch,
                                      bool enforceComplianceGate, QString* error = nullptr);

    // Cooperative weighments.
    std::vector<CooperativeDailyWeighmentRecord> getCooperativeWeighments(const QString& tenantId) const;
    // Records a farmer's day (number "AG-CUM-", member code "MBR-" on the same counter when blank,
    // status "accumulating").
    bool recordCooperativeDailyWeighment(const QString& tenantId, CooperativeDailyWeighmentRecord& record,
                                         QString* error = nullptr);
    // Settles a record: its net payout above 0.01 as a paid bill on "5000" from the method's money
    // account ("M-Pesa" when none), copied to billOut.
    bool settleCooperativeFarmerPayout(const QString& tenantId, const QString& weighmentId,
                                       const QString& paymentMethod, ExpenseBill* billOut = nullptr,
                                       QString* error = nullptr);

    // Cotton ginnery export lots.
    std::vector<CottonGinneryExportLot> getCottonGinneryExportLots(const QString& tenantId) const;
    SharedRecords<CottonGinneryExportLot> sharedCottonGinneryExportLots(const QString& tenantId) const;
    // An unpaid invoice for the bales (at least one) at the price plus the grading and levy fee, once
    // the HVI staple length is at least 28.0 mm and the Fibre Directorate's release is given.
    bool verifyStapleAndInvoiceCottonLot(const QString& tenantId, CottonGinneryExportLot& record,
                                         bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Security operations retainers.
    std::vector<CyberSocPentestRetainer> getCyberSocPentestRetainers(const QString& tenantId) const;
    SharedRecords<CyberSocPentestRetainer> sharedCyberSocPentestRetainers(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless told) for the endpoints (at least one) at the fee plus
    // the red-team fee, once the rules of engagement are signed and no critical finding is open.
    bool verifyRoeAndBillCyberSoc(const QString& tenantId, CyberSocPentestRetainer& record, bool enforceComplianceGate,
                                  const QString& paymentMethod, FinancialDocument* outDocument, QString* error);

    // Dairy chilling milk intakes.
    std::vector<DairyChillingMilkIntake> getDairyChillingIntakes(const QString& tenantId) const;
    // Takes in a farmer's milk (number "DYR-CLG-", status "chilled_accepted"): with the gate on, milk
    // whose alcohol test was not recorded as passed, or below the minimum density, is refused; the
    // raw litres at the buy rate paid as stock bought on "1200" by the method given, else "M-Pesa",
    // from that method's money account (copied to billOut), the chilled litres above 0.01 taken into
    // a new item at the price paid.
    bool intakeRawMilkQcPayAndChillStock(const QString& tenantId, DairyChillingMilkIntake& intake,
                                         bool enforceComplianceGate, const QString& paymentMethod,
                                         ExpenseBill* billOut = nullptr, QString* error = nullptr);

    // Oil mill batches.
    std::vector<EdibleOilMillBatch> getEdibleOilMillBatches(const QString& tenantId) const;
    SharedRecords<EdibleOilMillBatch> sharedEdibleOilMillBatches(const QString& tenantId) const;
    // An unpaid invoice for the drums (at least one) at the price plus the lab fee, once the
    // peroxide value is at most 10.0 meq/kg and the lab COA is given.
    bool verifyPeroxideAndInvoiceOilMill(const QString& tenantId, EdibleOilMillBatch& record,
                                         bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Edible oil refinery batches.
    std::vector<EdibleOilRefineryBatch> getEdibleOilRefineryBatches(const QString& tenantId) const;
    SharedRecords<EdibleOilRefineryBatch> sharedEdibleOilRefineryBatches(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the tonnes (at least one) at the price
    // plus the laboratory fee, once the FFA is at most 0.15 % and the fortification reference is given.
    bool verifyFfaAndBillRefinedOil(const QString& tenantId, EdibleOilRefineryBatch& record,
                                    bool enforceComplianceGate, const QString& paymentMethod,
                                    FinancialDocument* outDocument, QString* error);

    // Factory produce grading tickets.
    std::vector<FactoryProduceGradingTicket> getFactoryProduceGradingTickets(const QString& tenantId) const;
    // Grades a delivery (number "FAC-GRD-", status "advance_paid_bonus_accrued"): the advance on the
    // net weight paid as stock bought on "1200" by the method given, else "M-Pesa", from that
    // method's money account (copied to billOut), the net weight taken into a new item at the price
    // paid.
    bool gradeProducePayAdvanceAndAccrueBonus(const QString& tenantId, FactoryProduceGradingTicket& ticket,
                                              const QString& paymentMethod, ExpenseBill* billOut = nullptr,
                                              QString* error = nullptr);
    // Pays a ticket's accrued bonus (above 0.01) the same way and marks it "bonus_settled"; a settled
    // ticket is refused naming it.
    bool settleFactoryGrowerBonus(const QString& tenantId, const QString& ticketId, const QString& paymentMethod,
                                  ExpenseBill* billOut = nullptr, QString* error = nullptr);

    // Fishery catch landings.
    std::vector<FisheryCatchLandingFilletBatch> getFisheryCatchLandings(const QString& tenantId) const;
    // Lands a catch (number "FSH-LND-"): the whole weight at the buy rate paid as stock bought on
    // "1200" by the method given, else "M-Pesa", from that method's money account (copied to
    // billOut), the fillets taken into a new item at the price paid.
    bool weighFishLandingPayoutAndIntakeFillets(const QString& tenantId, FisheryCatchLandingFilletBatch& landing,
                                                const QString& paymentMethod, ExpenseBill* billOut = nullptr,
                                                QString* error = nullptr);

    // Floriculture export batches.
    std::vector<FloricultureExportPackBatch> getFloricultureExportBatches(const QString& tenantId) const;
    // Grades a batch (number "FLR-EXP-", status "packed_invoiced") and invoices every export stem,
    // "unpaid" (copied to outDocument).
    bool gradeAndInvoiceFloricultureExportBatch(const QString& tenantId, FloricultureExportPackBatch& batch,
                                                FinancialDocument* outDocument = nullptr, QString* error = nullptr);

    // Cold-chain flower export lots.
    std::vector<FlowerColdChainExportLot> getFlowerColdChainExportLots(const QString& tenantId) const;
    SharedRecords<FlowerColdChainExportLot> sharedFlowerColdChainExportLots(const QString& tenantId) const;
    // An unpaid invoice for the cartons (at least one) at the FOB price plus pre-cooling, once the
    // core temperature is at most 4.0 C and the phytosanitary certificate is given.
    bool verifyColdChainAndInvoiceFlowerLot(const QString& tenantId, FlowerColdChainExportLot& record,
                                            bool enforceComplianceGate, FinancialDocument* outDocument,
                                            QString* error);

    // Flour mill batches.
    std::vector<FortifiedFlourMillBatch> getFortifiedFlourMillBatches(const QString& tenantId) const;
    SharedRecords<FortifiedFlourMillBatch> sharedFortifiedFlourMillBatches(const QString& tenantId) const;
    // An unpaid invoice for the tonnes (at least one) at the price plus the premix fee, once the
    // micronutrient assay passed and the lot seal is given.
    bool verifyFortificationAndInvoiceFlour(const QString& tenantId, FortifiedFlourMillBatch& record,
                                            bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Soil survey jobs.
    std::vector<GeotechSoilCoreSurveyJob> getGeotechSoilCoreJobs(const QString& tenantId) const;
    SharedRecords<GeotechSoilCoreSurveyJob> sharedGeotechSoilCoreJobs(const QString& tenantId) const;
    // An unpaid invoice for the drilled metres (at least one) at the rate plus the report fee, once
    // a registered engineer signed the report and its EBK reference is given.
    bool certifyGeotechAndInvoiceReport(const QString& tenantId, GeotechSoilCoreSurveyJob& record,
                                        bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Geothermal wellhead jobs.
    std::vector<GeothermalWellheadServiceJob> getGeothermalWellheadJobs(const QString& tenantId) const;
    SharedRecords<GeothermalWellheadServiceJob> sharedGeothermalWellheadJobs(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless told) for the wellheads (at least one) at the rate plus
    // descaling, once the steam pressure is at least 12.0 bar and the engineer's reference is given.
    bool verifySteamPressureAndBillGeo(const QString& tenantId, GeothermalWellheadServiceJob& record,
                                       bool enforceComplianceGate, const QString& paymentMethod,
                                       FinancialDocument* outDocument, QString* error);

    // Grain milling runs.
    std::vector<GrainMillingTollAndBranRun> getGrainMillingRuns(const QString& tenantId) const;
    // Records a run (number "MIL-TOL-"): a "customer_toll_milling" run receipts its fee (above 0.01;
    // the method given, else "Cash"; copied to receiptOut), any other mode takes its flour or oil
    // and its by-product above 0.01 kg into new items.
    bool recordGrainMillingTollOrBranRun(const QString& tenantId, GrainMillingTollAndBranRun& run,
                                         const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                         QString* error = nullptr);

    // Transformer service jobs.
    std::vector<HvTransformerServiceJob> getHvTransformerServiceJobs(const QString& tenantId) const;
    SharedRecords<HvTransformerServiceJob> sharedHvTransformerServiceJobs(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the litres (at least fifty) at the
    // rate plus the tests, once the breakdown voltage is at least 60.0 kV and the EPRA engineer signed.
    bool verifyBdvAndBillHvTransformer(const QString& tenantId, HvTransformerServiceJob& record,
                                       bool enforceComplianceGate, const QString& paymentMethod,
                                       FinancialDocument* outDocument, QString* error);

    // Livestock feedlot batches.
    std::vector<LivestockFeedlotFcrBatch> getLivestockFeedlotBatches(const QString& tenantId) const;
    // Records a batch (number "LVS-FCR-"): with harvest, "harvested_to_coldroom" and its dressed meat
    // taken into a new item priced at least at its cost; else "growing" with nothing posted.
    bool enrollOrHarvestLivestockFcrBatch(const QString& tenantId, LivestockFeedlotFcrBatch& batch, bool harvest,
                                          QString* error = nullptr);

    // Herd vaccination jobs.
    std::vector<LivestockVetVaccinationJob> getLivestockVetVaccinationJobs(const QString& tenantId) const;
    SharedRecords<LivestockVetVaccinationJob> sharedLivestockVetVaccinationJobs(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "M-Pesa") for the head (at least one) at the fee plus the
    // callout, once the vial batch is verified cold and the vet's licence reference given.
    bool verifyKvbAndBillLivestockVet(const QString& tenantId, LivestockVetVaccinationJob& record,
                                      bool enforceComplianceGate, const QString& paymentMethod,
                                      FinancialDocument* outDocument, QString* error);

    // Nut kernel export lots.
    std::vector<NutKernelExportRoastLot> getNutKernelExportRoastLots(const QString& tenantId) const;
    SharedRecords<NutKernelExportRoastLot> sharedNutKernelExportRoastLots(const QString& tenantId) const;
    // An unpaid invoice for the cartons (at least one) at the FOB price plus the laboratory and levy
    // fee, once the peroxide value is at most 5.0 meq/kg and the directorate's certificate is given.
    bool verifyPeroxideAndInvoiceNutLot(const QString& tenantId, NutKernelExportRoastLot& record,
                                        bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Pay-as-you-go asset accounts.
    std::vector<PaygoAssetTokenAccount> getPaygoAssetAccounts(const QString& tenantId) const;
    // Enrols a kit (number "PAYG-SOL-", serial trimmed and upper-cased) with the days its deposit
    // buys and a keyed unlock token; a deposit above 0.01 is receipted (copied to receiptOut).
    bool enrollPaygoAssetAccount(const QString& tenantId, PaygoAssetTokenAccount& account,
                                 const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                 QString* error = nullptr);
    // Applies an instalment (up to the balance), extends the unlock date, mints the next token
    // (copied to tokenOut) and receipts the amount applied (copied to receiptOut).
    bool topUpPaygoInstallmentAndMintToken(const QString& tenantId, const QString& accountId, double amount,
                                           const QString& paymentMethod, QString* tokenOut = nullptr,
                                           FinancialDocument* receiptOut = nullptr, QString* error = nullptr);

    // Drip irrigation projects.
    std::vector<PrecisionDripIrrigationProject> getPrecisionDripIrrigationProjects(const QString& tenantId) const;
    SharedRecords<PrecisionDripIrrigationProject> sharedPrecisionDripIrrigationProjects(const QString& tenantId) const;
    // An unpaid invoice for the acres (at least a quarter) at the cost plus the injector, once the
    // emitter uniformity is at least 85 % and the agronomist signed the handover.
    bool verifyUniformityAndInvoiceIrrigation(const QString& tenantId, PrecisionDripIrrigationProject& record,
                                              bool enforceComplianceGate, FinancialDocument* outDocument,
                                              QString* error);

    // Sawmill kiln batches.
    std::vector<SawmillRecoveryKilnBatch> getSawmillKilnBatches(const QString& tenantId) const;
    // Loads a batch into the kiln (number "SAW-KIL-", status "in_kiln_seasoning").
    bool logSawmillRecoveryBatch(const QString& tenantId, SawmillRecoveryKilnBatch& batch, QString* error = nullptr);
    // Records a moisture probe (a negative reading as 0); with release, a reading at most the target
    // + 0.01 releases the batch to the yard as a new item of its sawn volume, and one above it is
    // refused with the kiln gate's text while the reading is kept with its warning event. A released
    // batch is refused.
    bool updateKilnMoistureOrReleaseToYard(const QString& tenantId, const QString& batchId, double moisturePercent,
                                           bool release, QString* error = nullptr);

    // Seedling batches.
    std::vector<SeedlingNurseryTrayBatch> getSeedlingNurseryBatches(const QString& tenantId) const;
    SharedRecords<SeedlingNurseryTrayBatch> sharedSeedlingNurseryBatches(const QString& tenantId) const;
    // An unpaid invoice for the trays (at least one) at the price each, once the batch passed its
    // disease-free check and the KEPHIS certificate is given.
    bool certifyPhytoAndInvoiceSeedlings(const QString& tenantId, SeedlingNurseryTrayBatch& record,
                                         bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Tannery hide lots.
    std::vector<TanneryHideCuringLot> getTanneryHideLots(const QString& tenantId) const;
    // Grades a lot (number "TNR-HID-", status "wet_blue_intaked"): with the gate on, a lot whose brine
    // was not recorded as verified is refused; the accepted hides at the buy rate paid as stock bought
    // on "1200" by the method given, else "M-Pesa", from that method's money account (copied to
    // outExpenseBill), the hides taken into a new wet-blue item at the price paid a hide.
    bool gradeHidesPayButcherAndIntakeWetBlue(const QString& tenantId, TanneryHideCuringLot& lot,
                                              bool enforceComplianceGate, const QString& paymentMethod,
                                              ExpenseBill* outExpenseBill = nullptr, QString* error = nullptr);

    // Auction tea lots.
    std::vector<TeaFactoryAuctionLot> getTeaFactoryAuctionLots(const QString& tenantId) const;
    SharedRecords<TeaFactoryAuctionLot> sharedTeaFactoryAuctionLots(const QString& tenantId) const;
    // An unpaid invoice for the kilograms (at least ten) at the auction price plus warehousing, once
    // the fired moisture is at most 3.5 % and the cup grade is given.
    bool verifyMoistureAndInvoiceTeaLot(const QString& tenantId, TeaFactoryAuctionLot& record,
                                        bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Dye house batches.
    std::vector<TextileDyeHouseMillBatch> getTextileDyeHouseBatches(const QString& tenantId) const;
    SharedRecords<TextileDyeHouseMillBatch> sharedTextileDyeHouseBatches(const QString& tenantId) const;
    // An unpaid invoice for the yards (at least ten) at the rate, once the wash colourfastness grade
    // is at least 4.0.
    bool verifyColorfastAndInvoiceDyeBatch(const QString& tenantId, TextileDyeHouseMillBatch& record,
                                           bool enforceComplianceGate, FinancialDocument* outDocument,
                                           QString* error);

    // Boiler lagging projects.
    std::vector<ThermalBoilerLaggingProject> getThermalBoilerLaggingProjects(const QString& tenantId) const;
    SharedRecords<ThermalBoilerLaggingProject> sharedThermalBoilerLaggingProjects(const QString& tenantId) const;
    // An unpaid invoice for the square metres (at least one) at the rate plus the hydro test, once
    // the pressure-vessel certificate is confirmed and its reference given.
    bool certifyDoshAndInvoiceBoilerLagging(const QString& tenantId, ThermalBoilerLaggingProject& record,
                                            bool enforceComplianceGate, FinancialDocument* outDocument,
                                            QString* error);

    // Third-party pallet storage lots.
    std::vector<ThirdPartyPalletStorageLot> getThirdPartyStorageLots(const QString& tenantId) const;
    // Takes a lot in (number "WHS-STR-", status "in_storage"); nothing is posted.
    bool intakeThirdPartyStorageLot(const QString& tenantId, ThirdPartyPalletStorageLot& lot, QString* error = nullptr);
    // Releases a lot for the days given (at least 1) with an "unpaid" invoice of its storage and
    // handling (copied to invoiceOut). One commit; false with the reason, a released lot refused.
    bool releaseAndBillThirdPartyStorageLot(const QString& tenantId, const QString& lotId, int storageDays,
                                            FinancialDocument* invoiceOut = nullptr, QString* error = nullptr);

    // Veterinary vaccination cards.
    std::vector<VeterinaryVaccinationCard> getVeterinaryVaccinationCards(const QString& tenantId) const;
    // Issues a card (number "VET-VAC-", an empty booster six calendar months on) with a paid receipt
    // of its fee (copied to receiptOut). One commit; false with the reason, nothing kept when the
    // receipt cannot be saved.
    bool recordVeterinaryVaccinationCard(const QString& tenantId, VeterinaryVaccinationCard& card,
                                         const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                         QString* error = nullptr);
};

} // namespace zuvenika
