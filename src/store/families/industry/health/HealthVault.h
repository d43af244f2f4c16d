#pragma once

#include "store/families/industry/SectorFace.h"
#include "store/families/industry/health/Records.h"

namespace zuvenika {

// The store's face for the healthcare, labs and pharma families, each family's members together,
// kept by the rules of the sector faces in store/VaultDatabase.h.
class HealthVault : private SectorFace
{
    using SectorFace::SectorFace;

public:
    // Ambulance dispatch cases.
    std::vector<AmbulanceDispatchTransferCase> getAmbulanceDispatchCases(const QString& tenantId) const;
    // Bills a transfer from its tariff (number "AMB-DSP-", status "dispatched_billed"): a receipt for
    // "direct_patient_receipt" exactly, else an "unpaid" invoice (copied to outDocument).
    bool dispatchAndBillAmbulanceTransfer(const QString& tenantId, AmbulanceDispatchTransferCase& transfer,
                                          const QString& paymentMethod, FinancialDocument* outDocument = nullptr,
                                          QString* error = nullptr);

    // Hearing-aid orders.
    std::vector<AudiologyHearingAidOrder> getAudiologyHearingAidOrders(const QString& tenantId) const;
    SharedRecords<AudiologyHearingAidOrder> sharedAudiologyHearingAidOrders(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "M-Pesa") for the aids and the fee, once the audiogram is
    // signed and the audiologist's reference given.
    bool verifyAudiogramAndBillHearingAid(const QString& tenantId, AudiologyHearingAidOrder& record,
                                          bool enforceComplianceGate, const QString& paymentMethod,
                                          FinancialDocument* outDocument, QString* error);

    // Biomedical waste autoclave lots.
    std::vector<BiomedicalWasteAutoclaveLot> getBiomedicalWasteLots(const QString& tenantId) const;
    SharedRecords<BiomedicalWasteAutoclaveLot> sharedBiomedicalWasteLots(const QString& tenantId) const;
    // An unpaid invoice for the kilograms (at least one) at the fee, once the spore test passed and
    // the NEMA destruction certificate is given.
    bool verifySporeTestAndInvoiceBioWaste(const QString& tenantId, BiomedicalWasteAutoclaveLot& record,
                                           bool enforceComplianceGate, FinancialDocument* outDocument,
                                           QString* error);

    // Bottled water filling batches. Numbered "BTL-WTR" in a count of their own, beside the micro-plant batches.
    std::vector<BottledWaterFillingBatch> getBottledWaterFillingBatches(const QString& tenantId) const;
    SharedRecords<BottledWaterFillingBatch> sharedBottledWaterFillingBatches(const QString& tenantId) const;
    // An unpaid invoice for the cases (at least one) at the price plus the palletizing and stamp
    // fee, once the coliform count is not above 0 and the batch lab certificate is given.
    bool verifyMicrobialZeroAndInvoiceWater(const QString& tenantId, BottledWaterFillingBatch& record,
                                            bool enforceComplianceGate, FinancialDocument* outDocument,
                                            QString* error);

    // Bottled water micro-plant batches.
    std::vector<BottledWaterMicroPlantBatch> getBottledWaterBatches(const QString& tenantId) const;
    // Releases a batch (number "BTL-WTR-", status "qc_approved_stocked"): with the gate on, a batch
    // whose ozone check was not recorded as passed, or whose TDS reading is negative or above its own
    // limit, is refused; its whole cases are taken into a new item priced at least at their cost, in
    // the batch's currency.
    bool qcReleaseAndStockWaterBatch(const QString& tenantId, BottledWaterMicroPlantBatch& batch,
                                     bool enforceComplianceGate, QString* error = nullptr);

    // Cleanroom HEPA validations.
    std::vector<CleanroomHepaValidationJob> getCleanroomHepaValidationJobs(const QString& tenantId) const;
    SharedRecords<CleanroomHepaValidationJob> sharedCleanroomHepaValidationJobs(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the filters (at least one) at the rate
    // plus the particle-count fee, once at most 352,000 particles/m3 are counted and a validator's
    // reference is given.
    bool verifyParticleCountAndBillCleanroom(const QString& tenantId, CleanroomHepaValidationJob& record,
                                             bool enforceComplianceGate, const QString& paymentMethod,
                                             FinancialDocument* outDocument, QString* error);

    // Clearing and forwarding files.
    std::vector<ClearingForwardingDemurrageJob> getClearingForwardingJobs(const QString& tenantId) const;
    // The same files shared with the store's cache, for a desk that shows a screen of them.
    SharedRecords<ClearingForwardingDemurrageJob> sharedClearingForwardingJobs(const QString& tenantId) const;
    // Opens a container file (number "CNF-JOB-", container trimmed and in upper case, status
    // "at_port").
    bool openClearingForwardingJob(const QString& tenantId, ClearingForwardingDemurrageJob& job,
                                   QString* error = nullptr);
    // Records the dwell (never below 0) and bills the file once in an "unpaid" invoice of its
    // disbursements, demurrage beyond the free days and agency fee (copied to invoiceOut). One
    // commit; false with the reason, a billed file refused.
    bool clearAndBillContainerJob(const QString& tenantId, const QString& jobId, int dwellDays,
                                  FinancialDocument* invoiceOut = nullptr, QString* error = nullptr);

    // Compounded pharmaceutical batches.
    std::vector<CompoundingGmpFormulationBatch> getCompoundingGmpBatches(const QString& tenantId) const;
    // Releases a batch (number "PHR-GMP-", status "gmp_released_stocked"): with the gate on, a batch
    // whose stability test was not recorded as passed, or that no pharmacist or QA officer signed
    // off, is refused; its whole bottles are taken into a new item priced at least at their cost, in
    // the batch's currency.
    bool releaseGmpFormulationAndStockUnits(const QString& tenantId, CompoundingGmpFormulationBatch& batch,
                                            bool enforceComplianceGate, QString* error = nullptr);

    // Dental tooth chart procedures.
    std::vector<DentalToothChartProcedure> getDentalToothChartProcedures(const QString& tenantId) const;
    // Records a procedure (number "DNT-CHR-"; the cover from 0 to the gross fee): the patient's
    // co-pay above 0.01 receipted (copied to receiptOut) and the cover above 0.01 invoiced "unpaid"
    // to the insurer, "SHIF / Corporate Dental" when none is named (copied to claimOut). Both
    // documents and the procedure commit together or not at all; false with the reason.
    bool recordDentalProcedureWithSplitCover(const QString& tenantId, DentalToothChartProcedure& procedure,
                                             const QString& insurerName, const QString& paymentMethod,
                                             FinancialDocument* receiptOut = nullptr,
                                             FinancialDocument* claimOut = nullptr, QString* error = nullptr);

    // Diagnostic lab specimens.
    std::vector<DiagnosticLabSpecimenOrder> getDiagnosticLabSpecimens(const QString& tenantId) const;
    // Logs a collected specimen (barcode "LAB-SPC-" unless given, status "collected_paid"; the
    // range's max above its min) with a receipt of the panel fee by the method given, else
    // "M-Pesa" (copied to receiptOut).
    bool registerLabSpecimenAndReceipt(const QString& tenantId, DiagnosticLabSpecimenOrder& order,
                                       const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                       QString* error = nullptr);
    // Enters the result and releases the report ("released_signed") on a sign-off (refused blank
    // before anything is read, stored trimmed), its audit event flagging the result against the
    // range.
    bool enterLabResultAndReleaseSignedReport(const QString& tenantId, const QString& specimenId, double measuredValue,
                                              const QString& signedBy, QString* error = nullptr);

    // Diagnostic radiology orders.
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

    // Dialysis and infusion sessions.
    std::vector<DialysisInfusionSessionJob> getDialysisInfusionSessionJobs(const QString& tenantId) const;
    SharedRecords<DialysisInfusionSessionJob> sharedDialysisInfusionSessionJobs(const QString& tenantId) const;
    // A paid receipt for the sessions (one when fewer) at the fee plus the lab and consumables, once
    // the vitals are cleared and the prescription is given.
    bool verifyRxVitalsAndBillTherapySession(const QString& tenantId, DialysisInfusionSessionJob& record,
                                             bool enforceComplianceGate, const QString& paymentMethod,
                                             FinancialDocument* outDocument, QString* error);

    // Water lab orders.
    std::vector<EnvironmentalWaterLabOrder> getEnvironmentalWaterLabOrders(const QString& tenantId) const;
    SharedRecords<EnvironmentalWaterLabOrder> sharedEnvironmentalWaterLabOrders(const QString& tenantId) const;
    // An unpaid invoice for the samples (at least one) at the suite fee, once the pH is within 6.5 to
    // 8.5, the discharge limit passed and the lead chemist signed.
    bool verifyNemaLimitsAndInvoiceLab(const QString& tenantId, EnvironmentalWaterLabOrder& record,
                                       bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Grain silo lots.
    std::vector<GrainSiloConditioningLot> getGrainSiloConditioningLots(const QString& tenantId) const;
    SharedRecords<GrainSiloConditioningLot> sharedGrainSiloConditioningLots(const QString& tenantId) const;
    // An unpaid invoice for the tons (at least half a ton) at the rate per ton, once the lab reads
    // aflatoxin at most 10.0 ppb and moisture at most 13.5 %.
    bool verifyLabAndBillGrainSiloLot(const QString& tenantId, GrainSiloConditioningLot& record,
                                      bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // IVF cycle cases.
    std::vector<IvfFertilityCycleCase> getIvfFertilityCycleCases(const QString& tenantId) const;
    SharedRecords<IvfFertilityCycleCase> sharedIvfFertilityCycleCases(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "M-Pesa") for the cycles (at least one) at the fee plus the
    // lab and cryo fee, once consent and the double witness are signed and the log is given.
    bool verifyWitnessAndBillIvfCycle(const QString& tenantId, IvfFertilityCycleCase& record,
                                      bool enforceComplianceGate, const QString& paymentMethod,
                                      FinancialDocument* outDocument, QString* error);

    // Medical ward admissions.
    std::vector<MedicalWardAdmissionStay> getMedicalWardAdmissions(const QString& tenantId) const;
    // The same admissions shared with the store's cache, for a desk that shows a screen of them.
    SharedRecords<MedicalWardAdmissionStay> sharedMedicalWardAdmissions(const QString& tenantId) const;
    // Admits a patient (number "WRD-ADM-", status "admitted"), receipting a deposit above 0.01 by the
    // method given, else "M-Pesa" (copied to receiptOut).
    bool admitWardPatientWithDeposit(const QString& tenantId, MedicalWardAdmissionStay& stay,
                                     const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                     QString* error = nullptr);
    // Discharges a patient once on the clearance sign-off (refused blank before anything is read): the
    // stay less the deposit, above 0.01, invoiced "unpaid" to the insurer for the mode
    // "insurer_invoice" exactly, else receipted (copied to documentOut); else "COVERED-BY-DEPOSIT".
    bool dischargeWardPatientAndClearBill(const QString& tenantId, const QString& stayId, int bedDaysStayed,
                                          double theatreAndConsumablesFee, double nursingAndLabFee,
                                          const QString& clearedBy, const QString& settlementMode,
                                          const QString& paymentMethod, FinancialDocument* documentOut = nullptr,
                                          QString* error = nullptr);

    // Calibration jobs.
    std::vector<MetrologyCalibrationCertJob> getMetrologyCalibrationJobs(const QString& tenantId) const;
    SharedRecords<MetrologyCalibrationCertJob> sharedMetrologyCalibrationJobs(const QString& tenantId) const;
    // An unpaid invoice for the instruments (at least one) at the fee each, once they passed
    // tolerance and the traceability reference is given.
    bool certifyIso17025AndInvoice(const QString& tenantId, MetrologyCalibrationCertJob& record,
                                   bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Mineral assay batches.
    std::vector<MineralAssayLabBatch> getMineralAssayLabBatches(const QString& tenantId) const;
    SharedRecords<MineralAssayLabBatch> sharedMineralAssayLabBatches(const QString& tenantId) const;
    // An unpaid invoice for the samples (at least one) at the fee plus the bullion certificate, once
    // the custody seal is intact and the chief assayer signed off.
    bool certifyAssayAndInvoiceMinerals(const QString& tenantId, MineralAssayLabBatch& record,
                                        bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Isotope dose orders.
    std::vector<NuclearMedicineDoseOrder> getNuclearMedicineDoseOrders(const QString& tenantId) const;
    SharedRecords<NuclearMedicineDoseOrder> sharedNuclearMedicineDoseOrders(const QString& tenantId) const;
    // A paid receipt (by M-Pesa unless told) for the doses (at least one) at the fee plus the
    // cyclotron and physicist fee, once the assay is signed off and the physicist's reference given.
    bool verifyKnraAssayAndBillIsotope(const QString& tenantId, NuclearMedicineDoseOrder& record,
                                       bool enforceComplianceGate, const QString& paymentMethod,
                                       FinancialDocument* outDocument, QString* error);

    // Optical refraction lab orders.
    std::vector<OpticalRefractionLabOrder> getOpticalRefractionLabOrders(const QString& tenantId) const;
    // Opens an order (number "OPT-LEN-", status "in_optical_lab"; the PD within 40 to 80 mm): its
    // deposit held between 0 and the price, one above 0.01 receipted by the method given, else
    // "M-Pesa" (copied to receiptOut).
    bool openOpticalRefractionLabOrder(const QString& tenantId, OpticalRefractionLabOrder& order,
                                       const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                       QString* error = nullptr);
    // Hands the eyewear over ("dispensed_collected") once the lens check is confirmed (now or
    // before) and the price is paid within 0.01, a balance payment above 0.01 receipted (copied to
    // receiptOut); dispensed once.
    bool verifyLensQcAndDispenseEyewear(const QString& tenantId, const QString& orderId, bool lensQcVerified,
                                        double balancePayment, const QString& paymentMethod,
                                        FinancialDocument* receiptOut = nullptr, QString* error = nullptr);

    // Packaging print runs.
    std::vector<PackagingPrintRunOrder> getPackagingPrintRunOrders(const QString& tenantId) const;
    SharedRecords<PackagingPrintRunOrder> sharedPackagingPrintRunOrders(const QString& tenantId) const;
    // An unpaid invoice of one line for the units (at least 100) at the price plus the setup, once the
    // ink-migration test passed and the packaging certificate is given.
    bool verifyFoodGradeAndInvoicePrintRun(const QString& tenantId, PackagingPrintRunOrder& record,
                                           bool enforceComplianceGate, FinancialDocument* outDocument,
                                           QString* error);

    // PCR laboratory batches.
    std::vector<PathologyPcrLabBatch> getPathologyPcrLabBatches(const QString& tenantId) const;
    SharedRecords<PathologyPcrLabBatch> sharedPathologyPcrLabBatches(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "M-Pesa") for the samples tested (at least one) at the fee plus
    // reagents, once the quality-control run passed and the pathologist signed.
    bool verifyIso15189AndBillPcrBatch(const QString& tenantId, PathologyPcrLabBatch& record,
                                       bool enforceComplianceGate, const QString& paymentMethod,
                                       FinancialDocument* outDocument, QString* error);

    // Pediatric therapy IEP plans.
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

    // Contract pharmaceutical batches.
    std::vector<PharmaGmpContractBatch> getPharmaGmpContractBatches(const QString& tenantId) const;
    SharedRecords<PharmaGmpContractBatch> sharedPharmaGmpContractBatches(const QString& tenantId) const;
    // An unpaid invoice for the packs (at least a hundred) at the contract price plus the assay and
    // release fee, once the qualified person signed the release and its reference is given.
    bool verifyQpAndInvoicePharmaGmp(const QString& tenantId, PharmaGmpContractBatch& record,
                                     bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Physiotherapy care plans.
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

    // Prepaid session passes.
    std::vector<PrepaidSessionPunchPass> getPrepaidSessionPunchPasses(const QString& tenantId) const;
    // Sells a pass: the price deferred into "2400" from the method's money account ("M-Pesa" when
    // none) and receipted (copied to receiptOut).
    bool sellPrepaidSessionPunchPass(const QString& tenantId, PrepaidSessionPunchPass& pass,
                                     const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                     QString* error = nullptr);
    // Punches one session, its share above 0.01 moved from "2400" to "4100" (copied to journalOut);
    // a pass with no session left is refused.
    bool redeemPrepaidSessionPunch(const QString& tenantId, const QString& passId, const QString& practitioner,
                                   JournalEntry* journalOut = nullptr, QString* error = nullptr);

    // Prosthetics and orthotics cases.
    std::vector<ProstheticsOrthoticsCase> getProstheticsOrthoticsCases(const QString& tenantId) const;
    SharedRecords<ProstheticsOrthoticsCase> sharedProstheticsOrthoticsCases(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "M-Pesa") for the devices (at least one) at the fee plus
    // the fitting, once the fit trial passed and the prosthetist's sign-off is given.
    bool approveFitAndBillOrthotics(const QString& tenantId, ProstheticsOrthoticsCase& record,
                                    bool enforceComplianceGate, const QString& paymentMethod,
                                    FinancialDocument* outDocument, QString* error);

    // Regulated prescriptions and permits.
    std::vector<RegulatedPrescriptionRecord> getRegulatedPrescriptions(const QString& tenantId) const;
    // Registers a prescription with its first fill counted (number "RX-DISP-", at least one fill
    // authorised, the fills dispensed between 1 and those authorised). Nothing is posted.
    bool registerPrescriptionDispense(const QString& tenantId, RegulatedPrescriptionRecord& record,
                                      QString* error = nullptr);
    // Dispenses one more fill, refused once the authorised fills are used up.
    bool dispensePrescriptionRefill(const QString& tenantId, const QString& prescriptionId, QString* error = nullptr);

    // Sports academy enrolments.
    std::vector<SportsAcademyEnrollment> getSportsAcademyEnrollments(const QString& tenantId) const;
    SharedRecords<SportsAcademyEnrollment> sharedSportsAcademyEnrollments(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "M-Pesa") for the coaching fee plus the kit bundle, once
    // the medical fitness and the guardian's waiver are signed.
    bool verifyMedicalAndEnrollAthlete(const QString& tenantId, SportsAcademyEnrollment& record,
                                       bool enforceComplianceGate, const QString& paymentMethod,
                                       FinancialDocument* outDocument, QString* error);

    // Sugar dispatch batches.
    std::vector<SugarMillCrushingBatch> getSugarMillCrushingBatches(const QString& tenantId) const;
    SharedRecords<SugarMillCrushingBatch> sharedSugarMillCrushingBatches(const QString& tenantId) const;
    // An unpaid invoice for the bags (at least one) at the mill-gate price plus the lab and levy fee,
    // once the pol is at least 11.5 % and the laboratory certificate is given.
    bool verifyPolSucroseAndInvoiceSugar(const QString& tenantId, SugarMillCrushingBatch& record,
                                         bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
};

} // namespace zuvenika
