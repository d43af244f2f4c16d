#pragma once

#include "store/families/industry/SectorFace.h"
#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// The store's face for the energy, water and utilities families, each family's members together,
// kept by the rules of the sector faces in store/VaultDatabase.h.
class EnergyVault : private SectorFace
{
    using SectorFace::SectorFace;

public:
    // Biogas digester projects.
    std::vector<BiogasDigesterPlantProject> getBiogasDigesterPlantProjects(const QString& tenantId) const;
    SharedRecords<BiogasDigesterPlantProject> sharedBiogasDigesterPlantProjects(const QString& tenantId) const;
    // An unpaid invoice for the volume (at least 5 m³) at the cost plus the genset and scrubber, once
    // the leak-pressure test passed and the NEMA commissioning reference is given.
    bool certifyPressureAndInvoiceBiogasPlant(const QString& tenantId, BiogasDigesterPlantProject& record,
                                              bool enforceComplianceGate, FinancialDocument* outDocument,
                                              QString* error);

    // Borehole drilling jobs.
    std::vector<BoreholeDrillingDepthJob> getBoreholeDrillingJobs(const QString& tenantId) const;
    // Keeps a job (number "DRL-BHL-"; casing never beyond the depth): with bill, "completed_billed"
    // with an "unpaid" invoice of the depth, casing and test pumping (copied to invoiceOut), else
    // "drilling" with nothing posted.
    bool openOrBillBoreholeDrillingJob(const QString& tenantId, BoreholeDrillingDepthJob& job, bool bill,
                                       FinancialDocument* invoiceOut = nullptr, QString* error = nullptr);

    // Borehole projects.
    std::vector<BoreholeDrillingProject> getBoreholeDrillingProjects(const QString& tenantId) const;
    SharedRecords<BoreholeDrillingProject> sharedBoreholeDrillingProjects(const QString& tenantId) const;
    // An unpaid invoice for the drilled metres (at least ten) at the rate plus the survey and pump
    // test, once the permit and yield log are confirmed and the permit number given.
    bool verifyWraAndInvoiceBorehole(const QString& tenantId, BoreholeDrillingProject& record,
                                     bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Bulk tank dips.
    std::vector<BulkTankDipReconciliation> getBulkTankDipLogs(const QString& tenantId) const;
    // Logs a dip (number "TNK-DIP-", a blank inspector taken as whoever is signed in), its audit
    // event a warning for a shortage beyond the tolerance. Nothing is posted.
    bool recordBulkTankDipReconciliation(const QString& tenantId, BulkTankDipReconciliation& record,
                                         QString* error = nullptr);

    // Carbon offset batches.
    std::vector<CarbonCreditMrvBatch> getCarbonCreditMrvBatches(const QString& tenantId) const;
    SharedRecords<CarbonCreditMrvBatch> sharedCarbonCreditMrvBatches(const QString& tenantId) const;
    // An unpaid invoice for the verified tonnes (at least one) at the price plus the MRV fee, once
    // the verification is done and the registry serial given.
    bool verifyMrvAndInvoiceCarbonOffsets(const QString& tenantId, CarbonCreditMrvBatch& record,
                                          bool enforceComplianceGate, FinancialDocument* outDocument,
                                          QString* error);

    // Colocation months.
    std::vector<ColocationDataCenterLease> getColocationDataCenterLeases(const QString& tenantId) const;
    SharedRecords<ColocationDataCenterLease> sharedColocationDataCenterLeases(const QString& tenantId) const;
    // An unpaid invoice for the rack fee and the metered power less the SLA credit, the status
    // saying whether the credit was taken; no gate.
    bool billColocationRackAndSlaUptime(const QString& tenantId, ColocationDataCenterLease& record,
                                        FinancialDocument* outDocument, QString* error);

    // Cryogenic ISO-tank orders.
    std::vector<CryogenicGasIsoTankOrder> getCryogenicGasIsoTankOrders(const QString& tenantId) const;
    SharedRecords<CryogenicGasIsoTankOrder> sharedCryogenicGasIsoTankOrders(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless told) for the tonnes (at least one) at the rate plus the
    // tank lease and valve test, once the relief valve and EPRA's sign-off are given.
    bool verifyPrvAndBillCryogenicTank(const QString& tenantId, CryogenicGasIsoTankOrder& record,
                                       bool enforceComplianceGate, const QString& paymentMethod,
                                       FinancialDocument* outDocument, QString* error);

    // Equipment maintenance contracts.
    std::vector<EquipmentAmcSlaContract> getEquipmentAmcSlaContracts(const QString& tenantId) const;
    // Enrols a contract (number "AMC-SLA-", status "active_sla_compliant") with an "unpaid" invoice
    // of its annual fee (copied to invoiceOut).
    bool enrollAndBillEquipmentAmcContract(const QString& tenantId, EquipmentAmcSlaContract& contract,
                                           FinancialDocument* invoiceOut = nullptr, QString* error = nullptr);
    // Logs a preventive visit (counted) or a call-out with its response time (never below 0), which
    // marks the contract compliant or in breach.
    bool logAmcPreventiveVisitOrCallout(const QString& tenantId, const QString& contractId, bool preventiveVisit,
                                        double responseHours, QString* error = nullptr);

    // Equipment hour-meter logs.
    std::vector<EquipmentRuntimeMeterLog> getEquipmentRuntimeMeterLogs(const QString& tenantId) const;
    // Logs the readings; with the service flag, a cost above 0.01 is a paid bill on "6300" (copied to
    // billOut) and the next service falls at least 50 hours on.
    bool recordEquipmentRuntimeMeterLog(const QString& tenantId, EquipmentRuntimeMeterLog& log, bool serviced,
                                        double serviceIntervalHours, ExpenseBill* billOut = nullptr,
                                        QString* error = nullptr);

    // Battery swap tickets.
    std::vector<EvBatterySwapStationLog> getEvBatterySwapLogs(const QString& tenantId) const;
    SharedRecords<EvBatterySwapStationLog> sharedEvBatterySwapLogs(const QString& tenantId) const;
    // An unpaid invoice for the swaps (at least one) at the fee per swap, once the pack's state of
    // health is at least 70 %.
    bool verifySohAndInvoiceBatterySwap(const QString& tenantId, EvBatterySwapStationLog& record,
                                        bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Charging sessions.
    std::vector<EvChargingStationSession> getEvChargingSessions(const QString& tenantId) const;
    SharedRecords<EvChargingStationSession> sharedEvChargingSessions(const QString& tenantId) const;
    // A paid receipt of the kWh at the tariff and the idle minutes beyond the grace period.
    bool settleEvChargingSession(const QString& tenantId, EvChargingStationSession& record,
                                 const QString& paymentMethod, FinancialDocument* outDocument, QString* error);

    // Fire safety service jobs.
    std::vector<FireSafetyServiceCertJob> getFireSafetyServiceJobs(const QString& tenantId) const;
    SharedRecords<FireSafetyServiceCertJob> sharedFireSafetyServiceJobs(const QString& tenantId) const;
    // An unpaid invoice for the cylinders (at least one) at the fee each, once they passed the
    // hydrostatic test and the county fire certificate is given.
    bool certifyFireSafetyAndInvoice(const QString& tenantId, FireSafetyServiceCertJob& record,
                                     bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Sprinkler commissioning jobs.
    std::vector<FireSprinklerCommissionJob> getFireSprinklerCommissionJobs(const QString& tenantId) const;
    SharedRecords<FireSprinklerCommissionJob> sharedFireSprinklerCommissionJobs(const QString& tenantId) const;
    // An unpaid invoice for the zones (at least one) at the fee plus the pump and test fee, once the
    // hydrostatic test reached at least 14.0 bar and the fire marshal's certificate is given.
    bool verifyHydrostaticAndInvoiceSprinkler(const QString& tenantId, FireSprinklerCommissionJob& record,
                                              bool enforceComplianceGate, FinancialDocument* outDocument,
                                              QString* error);

    // Glazing orders.
    std::vector<GlassAluminumFabOrder> getGlassAluminumFabOrders(const QString& tenantId) const;
    SharedRecords<GlassAluminumFabOrder> sharedGlassAluminumFabOrders(const QString& tenantId) const;
    // An unpaid invoice for the area with its offcut margin at the installed rate, on a line of that
    // area, once the safety glass is certified.
    bool certifyAndInvoiceGlassFabOrder(const QString& tenantId, GlassAluminumFabOrder& record,
                                        bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Pump and HVAC commissioning jobs.
    std::vector<HvacPumpCommissioningJob> getHvacPumpCommissionings(const QString& tenantId) const;
    SharedRecords<HvacPumpCommissioningJob> sharedHvacPumpCommissionings(const QString& tenantId) const;
    // A paid receipt for the labour and the consumables, once the load test passed and the EBK
    // engineer signed off.
    bool verifyLoadTestAndBillCommissioning(const QString& tenantId, HvacPumpCommissioningJob& record,
                                            bool enforceComplianceGate, const QString& paymentMethod,
                                            FinancialDocument* outDocument, QString* error);

    // Prepaid sub-meter vends.
    std::vector<PrepaidSubMeterTokenVend> getPrepaidSubMeterTokenVends(const QString& tenantId) const;
    // Sells kWh for the tender less the standing charge (number "KWH-VND-"), with its token keyed by
    // the tenant's code key, and receipts the tender (copied to outDocument).
    bool vendPrepaidElectricityToken(const QString& tenantId, PrepaidSubMeterTokenVend& vend,
                                     const QString& paymentMethod, FinancialDocument* outDocument = nullptr,
                                     QString* error = nullptr);

    // Grid battery commissioning jobs.
    std::vector<RovezGridBessCommissionJob> getRovezGridBessJobs(const QString& tenantId) const;
    SharedRecords<RovezGridBessCommissionJob> sharedRovezGridBessJobs(const QString& tenantId) const;
    // An unpaid invoice for the megawatt-hours (at least one) at the rate plus the SCADA and witness
    // fee, once the anti-islanding trip test is signed and the grid witness certificate is given.
    bool verifyIeee1547AndInvoiceBess(const QString& tenantId, RovezGridBessCommissionJob& record,
                                      bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // The serialised cylinder fleet.
    std::vector<SerializedCylinderAssetRecord> getSerializedCylinderFleet(const QString& tenantId) const;
    // The same fleet shared with the store's cache, for a register that shows a screen of it.
    SharedRecords<SerializedCylinderAssetRecord> sharedSerializedCylinderFleet(const QString& tenantId) const;
    // Registers a vessel (number "CYL-FLT-", serial trimmed and upper-cased, an empty test date five
    // years on, quarantined when its test date has passed).
    bool registerSerializedCylinderVessel(const QString& tenantId, SerializedCylinderAssetRecord& vessel,
                                          QString* error = nullptr);
    // "dispatch_customer" hands the vessel to `holder` unless its test date has passed or cannot be
    // read; "recertify_hydro" takes the test certificate reference in `holder` and sets the test
    // date five years on; any other action returns it to the depot.
    bool dispatchOrReturnCylinderVessel(const QString& tenantId, const QString& vesselId, const QString& action,
                                        const QString& holder, QString* error = nullptr);

    // Small hydro turbine jobs.
    std::vector<SmallHydroTurbineJob> getSmallHydroTurbineJobs(const QString& tenantId) const;
    SharedRecords<SmallHydroTurbineJob> sharedSmallHydroTurbineJobs(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless told) for the turbines (at least one) at the rate plus
    // the penstock fee, once the penstock test and grid sync are signed and EPRA's reference is given.
    bool verifyPenstockAndBillHydroTurbine(const QString& tenantId, SmallHydroTurbineJob& record,
                                           bool enforceComplianceGate, const QString& paymentMethod,
                                           FinancialDocument* outDocument, QString* error);

    // Sprint milestones.
    std::vector<SoftwareSprintUatMilestone> getSoftwareSprintUatMilestones(const QString& tenantId) const;
    SharedRecords<SoftwareSprintUatMilestone> sharedSoftwareSprintUatMilestones(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless told) for the hours (at least one) at the rate plus the
    // set-up fee, once the client passed acceptance testing and gave its approval reference.
    bool verifyUatAndBillSoftwareSprint(const QString& tenantId, SoftwareSprintUatMilestone& record,
                                        bool enforceComplianceGate, const QString& paymentMethod,
                                        FinancialDocument* outDocument, QString* error);

    // Solar installation projects.
    std::vector<SolarEpcCocProject> getSolarEpcCocProjects(const QString& tenantId) const;
    // Opens a project (number "EPC-SOL-", status "installation_in_progress"), its deposit held
    // between 0 and the contract value and, above 0.01, invoiced "unpaid" (copied to invoiceOut).
    bool openSolarEpcProjectAndBillDeposit(const QString& tenantId, SolarEpcCocProject& project,
                                           FinancialDocument* invoiceOut = nullptr, QString* error = nullptr);
    // Certifies a project once on its certificate and the engineer's sign-off (refused blank before
    // anything is read), invoicing the rest of the contract above 0.01 "unpaid" (copied to
    // invoiceOut).
    bool certifySolarCocAndBillCommissioning(const QString& tenantId, const QString& projectId,
                                             const QString& cocCertificateRef, const QString& licensedEngineer,
                                             FinancialDocument* invoiceOut = nullptr, QString* error = nullptr);

    // Desalination plant jobs.
    std::vector<WastewaterRoDesalPlantJob> getWastewaterRoDesalPlantJobs(const QString& tenantId) const;
    SharedRecords<WastewaterRoDesalPlantJob> sharedWastewaterRoDesalPlantJobs(const QString& tenantId) const;
    // An unpaid invoice for the capacity (at least 5 m³/day) at the cost plus the skid, once the
    // permeate TDS is at most 500 ppm and the effluent compliance is given.
    bool verifyTdsAndInvoiceRoStpPlant(const QString& tenantId, WastewaterRoDesalPlantJob& record,
                                       bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Water kiosk and bowser shifts.
    std::vector<WaterKioskAndBowserShiftLog> getWaterKioskShiftLogs(const QString& tenantId) const;
    // Reconciles a shift (number "WTR-KSK-"; the closing meter must pass the opening by more than
    // 0.005 m³): a remitted amount of 0 or less becomes the expected takings, and one above 0.01 is
    // receipted (copied to receiptOut); the audit event warns when more than 50 is short.
    bool reconcileWaterKioskAndBowserShift(const QString& tenantId, WaterKioskAndBowserShiftLog& log,
                                           const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                           QString* error = nullptr);

    // Wind turbine service jobs.
    std::vector<WindTurbineMaintenanceJob> getWindTurbineMaintenanceJobs(const QString& tenantId) const;
    SharedRecords<WindTurbineMaintenanceJob> sharedWindTurbineMaintenanceJobs(const QString& tenantId) const;
    // A paid receipt (by bank transfer unless told) for the turbines (at least one) at the rate plus
    // the rope-access fee, once the safety sign-off and torque log are in hand and the lead
    // technician's certificate is given.
    bool verifyGwoTorqueAndBillTurbine(const QString& tenantId, WindTurbineMaintenanceJob& record,
                                       bool enforceComplianceGate, const QString& paymentMethod,
                                       FinancialDocument* outDocument, QString* error);
};

} // namespace zuvenika
