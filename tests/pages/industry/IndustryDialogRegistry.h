#pragma once
// The industry dialogs built on the dialog builder, a row each, for the harness that runs every one
// of them alike: how its page opens it, its frame, and its own worked values (inputs that pass its
// gate, the toast and row they give, what a client typed alone is refused with). Each dialog
// on the builder has its rows here.

#include "IndustryDialogDriver.h"
#include "NamedBox.h"
#include "RecordBuilders.h"
#include "store/families/industry/agro/AgriDroneSprayMission.h"
#include "store/families/industry/agro/ApiaryHoneyExportBatch.h"
#include "store/families/industry/agro/AquacultureHatcheryBatch.h"
#include "store/families/industry/agro/CamelMilkSprayDryLot.h"
#include "store/families/industry/agro/CertifiedHybridSeedLot.h"
#include "store/families/industry/agro/CottonGinneryExportLot.h"
#include "store/families/industry/agro/CyberSocPentestRetainer.h"
#include "store/families/industry/agro/EdibleOilMillBatch.h"
#include "store/families/industry/agro/EdibleOilRefineryBatch.h"
#include "store/families/industry/agro/FlowerColdChainExportLot.h"
#include "store/families/industry/agro/FortifiedFlourMillBatch.h"
#include "store/families/industry/agro/GeotechSoilCoreSurveyJob.h"
#include "store/families/industry/agro/GeothermalWellheadServiceJob.h"
#include "store/families/industry/agro/HvTransformerServiceJob.h"
#include "store/families/industry/agro/LivestockVetVaccinationJob.h"
#include "store/families/industry/agro/NutKernelExportRoastLot.h"
#include "store/families/industry/agro/PrecisionDripIrrigationProject.h"
#include "store/families/industry/agro/SeedlingNurseryTrayBatch.h"
#include "store/families/industry/agro/TeaFactoryAuctionLot.h"
#include "store/families/industry/agro/TextileDyeHouseMillBatch.h"
#include "store/families/industry/agro/ThermalBoilerLaggingProject.h"
#include "store/families/industry/construction/ArchitecturalDesignMilestone.h"
#include "store/families/industry/construction/AsphaltRoadPavingSection.h"
#include "store/families/industry/construction/BridgePostTensionSpanJob.h"
#include "store/families/industry/construction/BuildingContractorIpcCert.h"
#include "store/families/industry/construction/ChurchNgoDonorLedgerEntry.h"
#include "store/families/industry/construction/CncFabBureauJobOrder.h"
#include "store/families/industry/construction/ColdStoragePalletBillingLog.h"
#include "store/families/industry/construction/ElevatorLiftAmcContract.h"
#include "store/families/industry/construction/EwasteItadManifest.h"
#include "store/families/industry/construction/GlassBottleFurnaceBatch.h"
#include "store/families/industry/construction/HotDipGalvanizingBatch.h"
#include "store/families/industry/construction/IndustrialWeldingNdtOrder.h"
#include "store/families/industry/construction/KitchenExhaustDuctJob.h"
#include "store/families/industry/construction/LandSurveyDeedPlanJob.h"
#include "store/families/industry/construction/OshSafetyTrainingCohort.h"
#include "store/families/industry/construction/QuarryAggregateDispatchTicket.h"
#include "store/families/industry/construction/QuarryBlastingOperationJob.h"
#include "store/families/industry/construction/SafariTourItineraryBooking.h"
#include "store/families/industry/energy/BiogasDigesterPlantProject.h"
#include "store/families/industry/energy/BoreholeDrillingProject.h"
#include "store/families/industry/energy/CarbonCreditMrvBatch.h"
#include "store/families/industry/energy/ColocationDataCenterLease.h"
#include "store/families/industry/energy/CryogenicGasIsoTankOrder.h"
#include "store/families/industry/energy/EvBatterySwapStationLog.h"
#include "store/families/industry/energy/EvChargingStationSession.h"
#include "store/families/industry/energy/FireSafetyServiceCertJob.h"
#include "store/families/industry/energy/FireSprinklerCommissionJob.h"
#include "store/families/industry/energy/GlassAluminumFabOrder.h"
#include "store/families/industry/energy/HvacPumpCommissioningJob.h"
#include "store/families/industry/energy/RovezGridBessCommissionJob.h"
#include "store/families/industry/energy/SmallHydroTurbineJob.h"
#include "store/families/industry/energy/SoftwareSprintUatMilestone.h"
#include "store/families/industry/energy/WastewaterRoDesalPlantJob.h"
#include "store/families/industry/energy/WindTurbineMaintenanceJob.h"
#include "store/families/industry/health/AudiologyHearingAidOrder.h"
#include "store/families/industry/health/BiomedicalWasteAutoclaveLot.h"
#include "store/families/industry/health/BottledWaterFillingBatch.h"
#include "store/families/industry/health/CleanroomHepaValidationJob.h"
#include "store/families/industry/health/DiagnosticRadiologyOrder.h"
#include "store/families/industry/health/DialysisInfusionSessionJob.h"
#include "store/families/industry/health/EnvironmentalWaterLabOrder.h"
#include "store/families/industry/health/GrainSiloConditioningLot.h"
#include "store/families/industry/health/IvfFertilityCycleCase.h"
#include "store/families/industry/health/MetrologyCalibrationCertJob.h"
#include "store/families/industry/health/MineralAssayLabBatch.h"
#include "store/families/industry/health/NuclearMedicineDoseOrder.h"
#include "store/families/industry/health/PackagingPrintRunOrder.h"
#include "store/families/industry/health/PathologyPcrLabBatch.h"
#include "store/families/industry/health/PediatricTherapyIepPlan.h"
#include "store/families/industry/health/PharmaGmpContractBatch.h"
#include "store/families/industry/health/PhysioRehabCarePlan.h"
#include "store/families/industry/health/ProstheticsOrthoticsCase.h"
#include "store/families/industry/health/SportsAcademyEnrollment.h"
#include "store/families/industry/health/SugarMillCrushingBatch.h"
#include "store/families/industry/hospitality/CarpetRugCleaningTicket.h"
#include "store/families/industry/hospitality/ConcertStageRiggingOrder.h"
#include "store/families/industry/hospitality/CustomEventCakeOrder.h"
#include "store/families/industry/hospitality/GolfCountryClubTeeBooking.h"
#include "store/families/industry/hospitality/MusicStudioSessionBooking.h"
#include "store/families/industry/hospitality/PetBoardingKennelStay.h"
#include "store/families/industry/hospitality/SafariLodgeGuestFolio.h"
#include "store/families/industry/services/AdvocateClientTrustMatter.h"
#include "store/families/industry/services/CpaAuditTaxEngagement.h"
#include "store/families/industry/services/FiberOpticOspLinkJob.h"
#include "store/families/industry/services/SignageLedFabOrder.h"
#include "store/families/industry/services/SubseaCableWavelengthLease.h"
#include "store/families/industry/services/SwornTranslationNotaryJob.h"
#include "store/families/industry/services/VsatSatelliteBackhaulJob.h"
#include "store/families/industry/transport/AirFreightAwbShipment.h"
#include "store/families/industry/transport/AircraftMroCcheckOrder.h"
#include "store/families/industry/transport/ArmoredVipCitAssignment.h"
#include "store/families/industry/transport/AviationFboGroundHandlingTicket.h"
#include "store/families/industry/transport/CarDealershipSalesDeal.h"
#include "store/families/industry/transport/CharterAviationFlightJob.h"
#include "store/families/industry/transport/CommercialRelocationMoveJob.h"
#include "store/families/industry/transport/FleetGpsSpeedGovernorOrder.h"
#include "store/families/industry/transport/ForensicLitigationEngagement.h"
#include "store/families/industry/transport/HeavyCraneRiggingJob.h"
#include "store/families/industry/transport/MarinaYachtBerthStay.h"
#include "store/families/industry/transport/MarineDredgingPilingJob.h"
#include "store/families/industry/transport/MarineShipBunkeringOrder.h"
#include "store/families/industry/transport/RailwayLocomotiveOverhaulJob.h"
#include "store/families/industry/transport/RoadsideTowRecoveryDispatch.h"
#include "store/families/industry/transport/SchoolBusTransportPass.h"
#include "store/families/industry/transport/YachtSlipwayDryDockJob.h"
#include "store/families/industry/warehouse/SiteMaintenanceDosingContract.h"

#include "pages/documents/DocumentsPage.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/pos/PosPage.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/families/contracts/AmcServiceContract.h"
#include "store/families/contracts/InsuranceSplitClaimRecord.h"
#include "store/families/contracts/UtilitySubMeterReading.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/ApiaryHoneyExtractionBatch.h"
#include "store/families/industry/agro/AuctionConsignmentLot.h"
#include "store/families/industry/agro/BakeryKitchenYieldBatch.h"
#include "store/families/industry/agro/CoffeeRoasteryBatchRun.h"
#include "store/families/industry/agro/CooperativeDailyWeighmentRecord.h"
#include "store/families/industry/agro/DairyChillingMilkIntake.h"
#include "store/families/industry/agro/FactoryProduceGradingTicket.h"
#include "store/families/industry/agro/FisheryCatchLandingFilletBatch.h"
#include "store/families/industry/agro/FloricultureExportPackBatch.h"
#include "store/families/industry/agro/GrainMillingTollAndBranRun.h"
#include "store/families/industry/agro/LivestockFeedlotFcrBatch.h"
#include "store/families/industry/agro/PaygoAssetTokenAccount.h"
#include "store/families/industry/agro/SawmillRecoveryKilnBatch.h"
#include "store/families/industry/agro/TanneryHideCuringLot.h"
#include "store/families/industry/agro/ThirdPartyPalletStorageLot.h"
#include "store/families/industry/agro/VeterinaryVaccinationCard.h"
#include "store/families/industry/construction/ChemicalPaintBlendingBatch.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/DimensionalCutOrderRecord.h"
#include "store/families/industry/construction/LandSubdivisionPlotSale.h"
#include "store/families/industry/construction/PropertyLeaseUnitRecord.h"
#include "store/families/industry/construction/ReadyMixConcreteBatchTicket.h"
#include "store/families/industry/construction/ScrapMetalWeighInTicket.h"
#include "store/families/industry/construction/TenderBondGuaranteeRecord.h"
#include "store/families/industry/construction/WasteSkipDisposalManifest.h"
#include "store/families/industry/construction/WeighbridgeTonnageTicket.h"
#include "store/families/industry/energy/BoreholeDrillingDepthJob.h"
#include "store/families/industry/energy/BulkTankDipReconciliation.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/EquipmentAmcSlaContract.h"
#include "store/families/industry/energy/EquipmentRuntimeMeterLog.h"
#include "store/families/industry/energy/PrepaidSubMeterTokenVend.h"
#include "store/families/industry/energy/SerializedCylinderAssetRecord.h"
#include "store/families/industry/energy/SolarEpcCocProject.h"
#include "store/families/industry/energy/WaterKioskAndBowserShiftLog.h"
#include "store/families/industry/health/AmbulanceDispatchTransferCase.h"
#include "store/families/industry/health/BottledWaterMicroPlantBatch.h"
#include "store/families/industry/health/ClearingForwardingDemurrageJob.h"
#include "store/families/industry/health/CompoundingGmpFormulationBatch.h"
#include "store/families/industry/health/DentalToothChartProcedure.h"
#include "store/families/industry/health/DiagnosticLabSpecimenOrder.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/MedicalWardAdmissionStay.h"
#include "store/families/industry/health/OpticalRefractionLabOrder.h"
#include "store/families/industry/health/PrepaidSessionPunchPass.h"
#include "store/families/industry/health/RegulatedPrescriptionRecord.h"
#include "store/families/industry/hospitality/BanquetEventOrderRecord.h"
#include "store/families/industry/hospitality/CarParkBarrierTicket.h"
#include "store/families/industry/hospitality/CarWashBayQueueTicket.h"
#include "store/families/industry/hospitality/DrivingPracticalLogbookCard.h"
#include "store/families/industry/hospitality/EventTicketingCampaignLedger.h"
#include "store/families/industry/hospitality/FuneralParlourCaseRecord.h"
#include "store/families/industry/hospitality/GymCoworkAccessPass.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/HotelGuestRoomFolio.h"
#include "store/families/industry/hospitality/LaundryGarmentTicket.h"
#include "store/families/industry/hospitality/SchoolBooklistBundleQuote.h"
#include "store/families/industry/hospitality/StudentHostelRoomAllocation.h"
#include "store/families/industry/hospitality/StudioGearRentalCheckout.h"
#include "store/families/industry/hospitality/TailoringMeasurementFittingCard.h"
#include "store/families/industry/services/AdvertisingSpotCampaignSchedule.h"
#include "store/families/industry/services/FranchiseRoyaltyContract.h"
#include "store/families/industry/services/IspFiberSubscriberAccount.h"
#include "store/families/industry/services/PrintingPressJobEstimate.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/services/StatutoryFiscalQueueEntry.h"
#include "store/families/industry/transport/BondedCustomsWarehouseLot.h"
#include "store/families/industry/transport/CargoParcelWaybill.h"
#include "store/families/industry/transport/CashInTransitBagManifest.h"
#include "store/families/industry/transport/ContainerDepotDemurrageStay.h"
#include "store/families/industry/transport/HeavyPlantWetDryHireContract.h"
#include "store/families/industry/transport/RiderCodRemittanceSheet.h"
#include "store/families/industry/transport/SafariVesselTourManifest.h"
#include "store/families/industry/transport/TransportVault.h"
#include "store/families/industry/warehouse/ColdChainTempLog.h"
#include "store/families/industry/warehouse/CollateralPledgeTicket.h"
#include "store/families/industry/warehouse/ConsignmentInBatch.h"
#include "store/families/industry/warehouse/CraftBreweryExciseBatch.h"
#include "store/families/industry/warehouse/FumigationComplianceSchedule.h"
#include "store/families/industry/warehouse/SecurityGuardPostContract.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
#include "store/families/suppliers/ExternalOutworkOrder.h"
#include "ui/registers/RegisterDialog.h"

#include <QSize>
#include <QStringList>

#include <initializer_list>

namespace zuvenika::test {

// The three host pages over one store.
struct IndustryPages
{
    PosPage* pos = nullptr;
    InventoryPage* inventory = nullptr;
    DocumentsPage* documents = nullptr;
};

struct BuiltDialog
{
    const char* code;
    void (*open)(IndustryPages&);
    const char* title;
    QSize size;
    std::initializer_list<const char*> headers;
    const char* familyPrefix;
    int (*stored)(VaultDatabase&, const QString& tenant);
    // Worked values: the client typed into the first line edit, the rest entered to pass the gate;
    // the toast title before the record number, the number's prefix and the detail's prefix.
    void (*passing)(QDialog*);
    const char* doneTitle;
    const char* numberPrefix;
    const char* doneDetail;
    // A client typed and nothing else touched: the refusal's title and text (none: nothing the
    // form can take is refused).
    const char* blockedTitle;
    const char* blockedText;
    int moneyColumn; // -1: the dialog shows no money

    // The card under a header (else the compact row): its minimum size is `size`, and its
    // heading starts with `heading`.
    const char* heading = nullptr;
    // Where the toast names the document issued rather than the record: the record's number prefix.
    const char* recordPrefix = nullptr;
    // The client's text after a success: emptied, or kept for the next record of the same client.
    bool keepsClient = false;
    // What follows the client in the second column.
    const char* clientJoin = " \u00B7 ";
    // With no gate to refuse a client typed alone, what makes the store refuse instead.
    void (*refusing)(QDialog*) = nullptr;
    // A card's table rows this high (0: 46) with this column stretched; a guide banner over the
    // card whose title is `heading` (24, 20, 24, 20 about everything) in place of the heading
    // line; a primary button that shows no icon.
    int rowHeight = 0;
    int stretched = 1;
    bool banner = false;
    bool iconless = false;
    // A row action that a record the worked values made offers, and that succeeds on it: its
    // column, its button as shown, the answers to its prompts (as answerPrompts takes them), and
    // whether the cell paints its buttons rather than holding widgets.
    int rowColumn = -1;
    const char* rowButton = nullptr;
    std::initializer_list<const char*> rowAnswers = {};
    bool rowPainted = false;
    // The text inputs after the client (by place, as `inputs` orders them) that a success empties;
    // every other one keeps what was typed.
    std::initializer_list<int> clearedInputs = {};
    // The client as the store keeps it (none: as typed, trimmed).
    const char* clientShown = nullptr;
    // What a write over a stored list that cannot be read says, for a family that gives no text
    // of its own (none: the frame's text naming the list).
    const char* unreadableText = nullptr;
    // A card that opens at `size` as a starting size the user may shrink, not as its minimum.
    bool starting = false;
    // A row action that asks for its evidence in a form prompt: what is typed into its fields, in
    // turn, before OK.
    std::initializer_list<const char*> rowEvidence = {};
};


// The form's number box with this suffix set to a reading.
inline void catchFlowerReading(QDialog* d, const char* suffix, double value)
{
    for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
        if (box->suffix() == QString::fromUtf8(suffix))
            box->setValue(value);
}

template <typename Face, typename R>
int countOf(std::vector<R> (Face::*get)(const QString&) const, VaultDatabase& db, const QString& tenant)
{
    return int((db.*get)(tenant).size());
}

inline void typeClient(QDialog* d)
{
    inputs<QLineEdit>(d)[0]->setText(QStringLiteral("  Harness Client Ltd  "));
}

// A form that sells a catalogue item by the name in its first text: the catalogue holds one of
// that name (16 % VAT, stock to spare), added once.
inline void catalogueHoldsTheClient(QDialog* d)
{
    auto* reg = dynamic_cast<RegisterDialog*>(d);
    if (!reg)
        return;
    InventoryItem held;
    if (reg->store().findInventoryItem(reg->tenant(), QStringLiteral("harness-material"), &held))
        return;
    InventoryItem it = makeItem(reg->tenant(), QStringLiteral("harness-material"), QStringLiteral("Harness Client Ltd"),
                                500, 1500, 1000);
    it.tax_rate = 16;
    reg->store().upsertInventoryItem(it, false);
}

inline const BuiltDialog kBuiltDialogs[] = {
    {"AUD-HRG", [](IndustryPages& p) { p.pos->openAudiologyHearingAidDialog(); },
     "Audiology, Hearing-Aid Fitting & Pure-Tone Audiogram Gate (AUD-HRG)", {1040, 600},
     {"Order #", "Patient & Hearing-Aid Spec", "Audiologist Ref", "Aids + REM Fee", "Receipt #"},
     "audiology_hearing_aid_orders_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getAudiologyHearingAidOrders, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KMPDC-AUD-CLIN-2026-418"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Hearing Aids Dispensed \u2014 ", "AUD-HRG-", "Receipt RCP-", "Audiology Calibration Gate Blocked",
     "Audiology Calibration Gate Blocked: Signed pure-tone audiogram and registered audiologist sign-off are "
     "required before dispensing.", 3},
    {"SAT-LNK", [](IndustryPages& p) { p.pos->openVsatSatelliteLinkDialog(); },
     "Enterprise VSAT, LEO Satellite & RF Link-Margin Gate (>=6 dB) (SAT-LNK)", {1040, 600},
     {"Link #", "Client & VSAT/LEO Spec", "RF Margin", "Install + CAK Fee", "Receipt #"},
     "vsat_satellite_backhaul_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getVsatSatelliteBackhaulJobs, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("CAK-VSAT-RF-2026-774"));
         inputs<QDoubleSpinBox>(d)[0]->setValue(8.4);
     },
     "VSAT Link Commissioned \u2014 ", "SAT-LNK-", "Receipt RCP-", "Not Measured",
     "Enter the measured RF Link Margin; nothing was saved.", 3},
    {"RMX-CUB", [](IndustryPages& p) { p.inventory->openReadyMixConcreteDialog(); },
     "Concrete Ready-Mix Slump QC (50\u2013150mm), Cube Strength & Mixer Ticket (RMX-CUB)", {980, 600},
     {"Ticket #", "Project Site & Mix Grade", "Slump & Volume", "Total Pour Value", "Tax Invoice"},
     "readymix_concrete_tickets_",
     [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getReadyMixConcreteTickets, db, t); },
     [](QDialog* d) { inputs<QDoubleSpinBox>(d)[0]->setValue(95); }, "Mixer Dispatched \u2014 ", "RMX-CUB-",
     "Invoice INV-", "Not Measured", "Enter the measured Slump (mm); nothing was saved.", 3},
    {"MNR-BLS", [](IndustryPages& p) { p.documents->openQuarryMiningBlastDialog(); },
     "Quarry & Mining Blasting Custody & Seismograph PPV Gate (<=12 mm/s) (MNR-BLS)", {1040, 600},
     {"Blast #", "Operator & Emulsion Charge", "Seismo PPV", "Blast + Drill Fee", "Invoice #"},
     "quarry_blasting_operation_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getQuarryBlastingOperationJobs, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("MIN-EXP-BLST-2026-309"));
         inputs<QDoubleSpinBox>(d)[1]->setValue(7.8);
     },
     "Blast Cleared \u2014 ", "MNR-BLS-", "Invoice INV-", "Not Measured",
     "Enter the measured Peak Vibration; nothing was saved.", 3},
    {"MTR", [](IndustryPages& p) { p.documents->openUtilitySubMetersDialog(); },
     "Metered Utility, Sub-Tenant Readings & Service-Charge Billing (MTR)", {940, 630},
     {"Reading #", "Sub-Tenant / Stall", "Prev \u2192 Current (Units)", "Tariff + Standing Charge", "Total Billed & Invoice"},
     "utility_sub_meters_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultCore::getUtilitySubMeterReadings, db, t); },
     [](QDialog*) {}, "Metered Invoice Issued \u2014 ", "INV-", "Harness Client Ltd \u00B7 KES ",
     "Meter Billing Blocked",
     "Enter sub-tenant/stall name and ensure current meter reading is >= previous reading.", 4,
     "Plaza Stalls, Sub-Tenants & Cold-Storage Sub-Meters", "MTR-", true, " \u00B7 Electricity kWh",
     [](QDialog* d) { inputs<QDoubleSpinBox>(d)[1]->setValue(1100); }},
    {"CLM-INS", [](IndustryPages& p) { p.pos->openInsuranceSplitClaimsDialog(); },
     "Insurance & Corporate Panel Co-Pay Split Claim Desk (CLM-INS)", {960, 640},
     {"Claim #", "Member & Insurer Panel", "Gross Bill", "Client Co-Pay", "Insurer Claim Receivable", "Status / Settle"},
     "insurance_split_claims_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultCore::getInsuranceSplitClaims, db, t); },
     [](QDialog*) {}, "Split Claim Billed \u2014 ", "CLM-INS-", "Co-Pay RCP-", "Split Claim Blocked",
     "Gross bill must be positive and client co-pay cannot exceed gross bill.", 2,
     "Split Clinic / Optical / Pharmacy / Auto-Body Bill", nullptr, true, " \u00B7 ",
     [](QDialog* d) { inputs<QDoubleSpinBox>(d)[1]->setValue(9000); }, 48, 1, false, false, 5, "Settle Panel EFT",
     {"EFT-HARNESS-1", "Bank Transfer"}, false, {1, 2}},
    {"RX-DISP", [](IndustryPages& p) { p.pos->openRegulatedPrescriptionsDialog(); },
     "Regulated Prescriptions, Optical Diopters & Agro-Chemical Permits (RX-DISP)", {940, 620},
     {"Rx / Permit #", "Patient & Prescriber", "Dosage / Diopter / Permit Spec", "Refills Remaining", "Action"},
     "regulated_prescriptions_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getRegulatedPrescriptions, db, t); },
     [](QDialog* d) {
         inputShowing(d, "e.g. Dr. KMPDC-4421 / Permit #")->setText(QStringLiteral("Dr. KMPDC-4421"));
         inputShowing(d, "e.g. Amoxicillin 500mg TDS \u00D7 5 days")->setText(QStringLiteral("Amoxicillin 500mg"));
     },
     "Dispense Logged \u2014 ", "RX-DISP-", "Harness Client Ltd", "Rx Compliance Blocked",
     "Enter patient/buyer name and prescription dosage, diopter spec, or agro-permit details.", -1,
     "Pharmacy Prescriptions (Rx), Optical Diopters & Restricted Permits", nullptr, false, "\n", nullptr, 46, 2, true,
     false, 4, "Dispense Refill", {}, false, {1}},
    {"LND-TAG", [](IndustryPages& p) { p.pos->openLaundryGarmentTicketsDialog(); },
     "Laundry, Dry-Cleaning & Garment Alteration Tag & Rack Tracker (LND-TAG)", {960, 640},
     {"Tag #", "Customer & Garments", "Conveyor Rack", "Total & Deposit", "Pickup Balance", "Status / Action"},
     "laundry_garment_tickets_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getLaundryGarmentTickets, db, t); },
     [](QDialog* d) { inputShowing(d, "e.g. 2pc Suit, 3 Shirts & Silk Dress")->setText(QStringLiteral("3 Shirts")); },
     "Garment Tag Issued \u2014 ", "LND-TAG-", "Rack RACK-A12 \u00B7 RCP-", "Laundry Intake Blocked",
     "Enter customer name, garment items summary, and total cleaning/alteration charge.", 4,
     "Laundry, Dry-Cleaning & Garment Rack Tracker", nullptr, false, "\n", nullptr, 48, 1, true, false, 5,
     "Hang Ready", {}, false, {1}},
    {"WB-CGO", [](IndustryPages& p) { p.pos->openCargoParcelWaybillsDialog(); },
     "Courier & Inter-Town Cargo Parcel Waybills & Volumetric Weight (WB-CGO)", {960, 630},
     {"Waybill #", "Sender \u2192 Receiver (Hub)", "Actual vs Volumetric", "Chargeable kg", "Freight Paid",
      "Status / Action"},
     "cargo_parcel_waybills_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getCargoParcelWaybills, db, t); },
     [](QDialog* d) { inputShowing(d, "Receiver Name *")->setText(QStringLiteral("Halima Said")); },
     "Waybill Dispatched \u2014 ", "WB-CGO-", "Receipt RCP-", "Waybill Blocked",
     "Enter parcel sender name and receiver name.", 4, "Cargo Parcel Waybill Manifest", nullptr, false,
     " \u2192 ", nullptr, 48, 1, false, false, 5, "Mark Arrived", {}, false, {1}},
    {"EVT-BEO", [](IndustryPages& p) { p.pos->openBanquetEventOrdersDialog(); },
     "Event Hall, Catering Banquet & Conference Package BEO Planner (EVT-BEO)", {960, 630},
     {"BEO #", "Client & Event", "PAX & Package", "Grand Total", "Balance Due", "Action"}, "banquet_event_orders_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getBanquetEventOrders, db, t); },
     [](QDialog*) {}, "Banquet Booked \u2014 ", "EVT-BEO-", "Invoice INV-", "BEO Blocked",
     "Enter event client/organization name and banquet/conference title.", 3, "Banquet Event Orders (BEO)",
     nullptr, false, "\n", [](QDialog* d) { inputShowing(d, "Event Title *")->clear(); }, 48, 1, false, false, 5,
     "Settle Event", {"Cash"}},
    {"CAR-WSH", [](IndustryPages& p) { p.pos->openCarWashBayQueueDialog(); },
     "Vehicle Wash, Detailing & Auto-Bay Queue Tracker (CAR-WSH)", {1000, 640},
     {"Ticket #", "Plate & Bay", "Wash Package & Crew", "Price / Crew Split", "Status", "Checkout"},
     "car_wash_bay_tickets_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getCarWashBayTickets, db, t); },
     [](QDialog*) {}, "Vehicle Queued \u2014 ", "CAR-WSH-", "HARNESS CLIENT LTD -> Bay 1", nullptr, nullptr, 3,
     "Car Wash Bay Queue & Crew Commission Split", nullptr, false, " (", nullptr, 44, 2, true, false, 5,
     "Complete & Pay", {}, false, {}, "HARNESS CLIENT LTD"},
    {"SPA-PKG", [](IndustryPages& p) { p.pos->openPrepaidSpaPunchPassDialog(); },
     "Salon, Spa & Clinic Prepaid Multi-Session Treatment Punch-Pass (SPA-PKG)", {1000, 640},
     {"Pass #", "Client & Package", "Punched / Total", "Pack Value (Per Visit)", "Status", "Punch Visit"},
     "prepaid_session_punch_passes_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getPrepaidSessionPunchPasses, db, t); },
     [](QDialog* d) {
         inputShowing(d, "Bundle (e.g. 6-Session Physiotherapy Rehab / Laser Pack)")->setText(QStringLiteral("Laser Pack"));
     },
     "Punch-Pass Issued \u2014 ", "SPA-PKG-", "Deferred Receipt RCP-", "Punch-Pass Blocked",
     "Enter client name, treatment package title, session count, and package price.", 3,
     "Prepaid Multi-Session Treatment Bundles", nullptr, false, " \u2014 ", nullptr, 44, 1, false, true, 5,
     "Punch 1 Visit", {}, false, {1}},
    {"MRT-CAS", [](IndustryPages& p) { p.pos->openFuneralParlourCasesDialog(); },
     "Funeral Home / Mortuary Parlour Preservation, Hearse & Casket Package (MRT-CAS)", {1020, 640},
     {"Case #", "Deceased & Next-of-Kin", "Total Bill", "Family Paid", "Balance / Gate", "Action"},
     "funeral_parlour_cases_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getFuneralParlourCases, db, t); },
     [](QDialog* d) { inputShowing(d, "Next-of-Kin Name")->setText(QStringLiteral("Grace Wanjiku")); },
     "Case Admitted \u2014 ", "MRT-CAS-", "Harness Client Ltd", "Admission Blocked",
     "Enter deceased full name and next-of-kin contact.", 2, "Cold-Room Preservation Days", nullptr, false,
     " (NOK: ", nullptr, 44, 1, false, true, 5, "Add Contribution", {"1000", "M-Pesa"}, false, {1}},
    {"TLR-FIT", [](IndustryPages& p) { p.pos->openTailoringFittingCardsDialog(); },
     "Tailoring, Bespoke Apparel & Uniform Measurement Fitting Card (TLR-FIT)", {1020, 640},
     {"Card #", "Client & Garment", "Measurements & Fabric", "Price / Balance", "Status", "Action"},
     "tailoring_fitting_cards_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getTailoringFittingCards, db, t); },
     [](QDialog* d) {
         inputShowing(d, "e.g. 3-Piece Wedding Suit / Kitenge Dress")->setText(QStringLiteral("Kitenge Dress"));
         inputShowing(d, "e.g. Chest 42, Waist 34, Sleeve 25, Length 31")->setText(QStringLiteral("Bust 36"));
     },
     "Fitting Card Saved \u2014 ", "TLR-FIT-", "Harness Client Ltd", "Fitting Card Blocked",
     "Enter client name, garment description, and agreed tailoring price.", 3,
     "Tailoring, Bespoke Apparel & Fitting Measurement Cards", nullptr, false, " \u2014 ", nullptr, 44, 1, true,
     false, 5, "Ready Fit", {}, false, {1, 2}},
    {"PAYG-SOL", [](IndustryPages& p) { p.pos->openPaygoSolarTokenDialog(); },
     "Micro-Irrigation, Solar Kit & PAYGO Lock-Code Token Schedule (PAYG-SOL)", {1020, 640},
     {"Account #", "Customer & Device", "Paid / Contract", "Unlocked Until", "Latest Token", "Top-Up"},
     "paygo_asset_accounts_",
     [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getPaygoAssetAccounts, db, t); },
     [](QDialog* d) {
         inputShowing(d, "Solar / Pump Serial (e.g. SOL-200W-4419)")->setText(QStringLiteral("SOL-200W-4419"));
     },
     "PAYGO Enrolled \u2014 ", "PAYG-SOL-", "TOK-", "PAYGO Blocked",
     "Enter customer name, solar/PAYGO device serial, and contract price.", 2,
     "PAYGO Solar & Irrigation Device Financing", nullptr, false, " (", nullptr, 44, 1, false, true, 5,
     "Pay & Mint Token", {"1000", "M-Pesa"}, false, {1}},
    {"DRV-LOG", [](IndustryPages& p) { p.pos->openDrivingLogbookCardsDialog(); },
     "Driving School / Technical Practical Lesson Logbook & Exam Gate (DRV-LOG)", {1020, 640},
     {"Logbook #", "Learner & Class", "Lessons Done", "Tuition Paid / Total", "Exam Gate", "Action"},
     "driving_practical_logbooks_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getDrivingPracticalLogbooks, db, t); },
     [](QDialog*) {}, "Learner Enrolled \u2014 ", "DRV-LOG-", "Harness Client Ltd", nullptr, nullptr, 3,
     "Learner Practical Lesson Hours", nullptr, false, " (", nullptr, 44, 1, false, true, 5, "+5 Lessons"},
    // No field is emptied: the next shift starts from the same kiosk and readings.
    {"WTR-KSK", [](IndustryPages& p) { p.pos->openWaterKioskBowserDialog(); },
     "Borehole Water Kiosk Tap & Bowser Bulk Tariff Reconciliation (WTR-KSK)", {980, 620},
     {"Shift #", "Kiosk / Tap", "Total m\u00B3 (Jerrycans + Bowser)", "Expected / Remitted", "Receipt"},
     "water_kiosk_shift_logs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getWaterKioskShiftLogs, db, t); },
     [](QDialog*) {}, "Shift Reconciled \u2014 ", "WTR-KSK-", "Receipt RCP-", "Water Shift Blocked",
     "Closing borehole meter (m\u00B3) must exceed opening meter.", 3, "20L Kiosk Jerrycan Meter Ticks", nullptr, true,
     "", [](QDialog* d) { inputs<QDoubleSpinBox>(d)[1]->setValue(1200); }, 42, 1, false, true},
    // Opened at its own size with no header: the compact shape's checks. A client typed alone is
    // a member enrolled; only an empty name is refused.
    {"GYM-ACC", [](IndustryPages& p) { p.pos->openGymCoworkPassesDialog(); },
     "Gym, Fitness & Co-Working Access Passes & Turnstile (GYM-ACC)", {980, 600},
     {"Pass #", "Member & Locker", "Expiry Date", "Fee + Deposit", "Turnstile Gate", "Actions"},
     "gym_cowork_access_passes_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getGymCoworkAccessPasses, db, t); },
     [](QDialog*) {}, "Access Pass Enrolled \u2014 ", "GYM-ACC-", "Receipt RCP-", nullptr, nullptr, 3, nullptr,
     nullptr, false, " \u00B7 Locker ", nullptr, 46, 1, false, true, 5, "Freeze +7d"},
    // The grade list is the first text; its payable total has a floor, so a grade alone passes.
    {"BKL-TRM", [](IndustryPages& p) { p.pos->openSchoolBooklistQuotesDialog(); },
     "Bookstore, Uniform & School Booklist Term Bundle Quotation (BKL-TRM)", {980, 620},
     {"Ref #", "Grade List & Parent", "Items Coverage", "Selected Amount", "Convert"}, "school_booklist_quotes_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getSchoolBooklistQuotes, db, t); },
     [](QDialog* d) { inputShowing(d, "Parent / Student Full Name")->setText(QStringLiteral("Amina Otieno")); },
     "Booklist Quoted \u2014 ", "BKL-TRM-", "Harness Client Ltd", nullptr, nullptr, 3,
     "School Booklists & Uniform Bundle Quotations", nullptr, false, " \u2014 ", nullptr, 44, 1, true, false, 4,
     "Convert -> Receipt", {}, false, {1}},
    {"PRT-EST", [](IndustryPages& p) { p.pos->openPrintingPressEstimatorDialog(); },
     "Printing Press, Large-Format Banner & Branding Job Estimator (PRT-EST)", {1000, 620},
     {"Est #", "Client & Print Job", "Total Estimate", "Proof Status", "Press Action"}, "printing_press_estimates_",
     [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getPrintingPressEstimates, db, t); },
     [](QDialog* d) {
         inputShowing(d, "Print Job (e.g. Outdoor Flex Banner / Glossy Brochures)")
             ->setText(QStringLiteral("Glossy Brochures"));
     },
     "Estimate Saved \u2014 ", "PRT-EST-", "Glossy Brochures", "Estimate Blocked",
     "Enter client name, print/banner job title, and positive pricing.", 2, "Banner Sq.Ft / Offset Run Pricing",
     nullptr, false, " \u2014 ", nullptr, 44, 1, false, true, 4, "Approve Proof", {}, true, {1}},
    {"HTL-FOL", [](IndustryPages& p) { p.pos->openHotelRoomFoliosDialog(); },
     "Hotel / Guest-House Room Folio, Night-Audit & Checkout (HTL-FOL)", {1020, 650},
     {"Folio #", "Room & Guest", "Nights \u00D7 Tariff", "Room Service", "Gross / Balance Due", "Folio Actions"},
     "hotel_room_folios_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getHotelRoomFolios, db, t); },
     [](QDialog* d) { inputShowing(d, "Guest Full Name")->setText(QStringLiteral("Akinyi Otieno")); },
     "Guest Checked In \u2014 ", "HTL-FOL-", "HARNESS CLIENT LTD \u00B7 Deposit Receipt RCP-", "Check-In Blocked",
     "Enter room number, guest full name, and nightly room tariff.", 3, "Hotel & Guest-House Room Folios", nullptr,
     false, " \u2014 ", nullptr, 44, 1, true, false, 5, "+1 Night / Charge", {"500"}, true, {1, 2},
     "HARNESS CLIENT LTD"},
    {"OUT", [](IndustryPages& p) { p.pos->openExternalOutworkDialog(); },
     "Sub-Contracted External Lab / Workshop Outwork Orders (OUT)", {940, 640},
     {"Outwork #", "Customer & Specialist Lab", "Work Description", "Cost / Price / Margin", "Status & Bill", "Actions"},
     "external_outwork_orders_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultCore::getExternalOutworkOrders, db, t); },
     [](QDialog* d) {
         inputShowing(d, "Item / Outwork Specification (e.g. Progressive Photochromic Lens Glazing / Crankshaft Regrind)")
             ->setText(QStringLiteral("Crankshaft Regrind"));
     },
     "Outwork Dispatched \u2014 ", "OUT-", "Precision Optical & Specialist Lab \u00B7 Margin KES ", "Missing Outwork Spec",
     "Describe the item or external lab work.", -1, "External Specialist Lab / Workshop Outwork", nullptr, true,
     "\nLab: ", nullptr, 46, 2, false, true, 5, " Receive & Post Bill", {}, false, {1}, nullptr,
     "The change could not be stored."},
    {"AMC", [](IndustryPages& p) { p.pos->openAmcServiceContractsDialog(); },
     "SLA / Annual Maintenance Contracts & Preventive Service Visits (AMC)", {940, 640},
     {"AMC #", "Client & Covered Assets", "Annual Fee & Invoice", "Preventive Visits", "Next Service Due", "Actions"},
     "amc_service_contracts_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultCore::getAmcServiceContracts, db, t); },
     [](QDialog* d) {
         inputShowing(d, "Covered Assets (e.g. 150 kVA Perkins Generator + Cold-Room Chiller Unit)")
             ->setText(QStringLiteral("Cold-Room Chiller"));
     },
     "AMC Enrolled \u2014 ", "AMC-", "Issued Annual Invoice INV-", "Missing AMC Details",
     "Enter client name and covered equipment.", 2, "B2B Annual Maintenance Contracts", nullptr, true, " (", nullptr,
     46, 1, false, false, 5, " Log Preventive Visit", {"Filters cleaned"}, false, {1}, nullptr,
     "The change could not be stored."},
    {"MIL-TOL", [](IndustryPages& p) { p.pos->openGrainMillingTollDialog(); },
     "Posho, Maize Flour & Cold-Pressed Oil Milling Toll & Bran Ledger (MIL-TOL)", {980, 600},
     {"Run #", "Mode \u00B7 Customer / Batch", "Raw -> Flour + Bran", "Yield %", "Settlement / Stock"},
     "grain_milling_runs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getGrainMillingRuns, db, t); },
     [](QDialog*) {}, "Milling Run Logged \u2014 ", "MIL-TOL-", "Receipt RCP-", "Milling Run Blocked",
     "Combined flour/oil + bran by-product output cannot exceed raw grain input weight.", -1,
     "Posho, Maize Flour & Oil Milling Toll & Yield Ledger", nullptr, false, "",
     // The bran box (the form's fifth field): 76 kg of flour and 20 of bran out of 90 kg of grain.
     [](QDialog* d) { static_cast<RegisterDialog*>(d)->fields().number(4)->setValue(20); }, 46, 1, true, false, -1,
     nullptr, {}, false, {},
     "[TOLL] Harness Client Ltd", nullptr, true},
    {"OPT-LEN", [](IndustryPages& p) { p.pos->openOpticalRefractionLabDialog(); },
     "Optician & Eye Clinic Refraction Rx (SPH/CYL/AXIS/PD) & Lens Lab (OPT-LEN)", {980, 600},
     {"Order #", "Patient & Rx / PD", "Total Price", "Balance Due", "Lab & Fitting Status", "Action"},
     "optical_refraction_lab_orders_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getOpticalRefractionLabOrders, db, t); },
     [](QDialog*) {}, "Optical Order Opened \u2014 ", "OPT-LEN-", "RCP-", nullptr, nullptr, 2,
     "Optician & Eye Clinic Refraction Rx & Lens Lab", nullptr, false, " \u00B7 ", nullptr, 46, 1, true, false, 5,
     "Verify QC & Dispense", {}, false, {}, nullptr, nullptr, true},
    // The rider is the first text and the merchant the second; both are emptied for the next run.
    {"COD-RDR", [](IndustryPages& p) { p.pos->openRiderCodRemittanceDialog(); },
     "Courier & Boda-Boda Rider COD Remittance & Merchant Net Payout (COD-RDR)", {980, 600},
     {"Sheet #", "Rider & Merchant", "Gross COD", "Delivery Fee Receipt", "Net Merchant Payout"},
     "rider_cod_remittances_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getRiderCodRemittances, db, t); },
     [](QDialog* d) { inputShowing(d, "Merchant / Online Store")->setText(QStringLiteral("Kilimall Duka")); },
     "COD Settled \u2014 ", "COD-RDR-", "Fee Receipt RCP-", "COD Reconciliation Blocked",
     "Enter rider name, merchant name, gross COD collected, and valid delivery fee.", 2, nullptr, nullptr, false,
     " -> ", nullptr, 46, 1, false, false, -1, nullptr, {}, false, {1}},
    // The meter is the first text and keeps its serial; the unit after it is emptied. The toast's
    // detail is the token itself, which has no fixed start.
    {"KWH-VND", [](IndustryPages& p) { p.pos->openPrepaidKwhTokenVendingDialog(); },
     "Solar Mini-Grid & Estate Prepaid Sub-Meter Token Vending (KWH-VND)", {980, 600},
     {"Vend #", "Meter & Unit", "Vended kWh", "20-Digit STS Token", "Receipt"}, "prepaid_submeter_vends_",
     [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getPrepaidSubMeterTokenVends, db, t); },
     [](QDialog* d) { inputShowing(d, "Tenant / Apartment Unit")->setText(QStringLiteral("Block C Unit 4")); },
     "Token Vended \u2014 ", "KWH-VND-", "", "Token Vend Blocked",
     "Enter meter serial, unit/tenant name, kWh tariff rate, and tendered amount > standing charge.", -1, nullptr,
     nullptr, true, " (", nullptr, 46, 3, false, false, -1, nullptr, {}, false, {1}, "Block C Unit 4"},
    // The ambulance unit starts filled, so a patient typed alone is billed; an emptied unit is refused.
    {"AMB-DSP", [](IndustryPages& p) { p.pos->openAmbulanceDispatchDialog(); },
     "Private Ambulance, Air-Evac & Patient Transfer Oxygen/Paramedic Tariff (AMB-DSP)", {980, 600},
     {"Dispatch #", "Patient / Insurer & Unit", "Distance & Oxygen", "Total Tariff", "Document"},
     "ambulance_dispatch_cases_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getAmbulanceDispatchCases, db, t); },
     [](QDialog*) {}, "Ambulance Billed \u2014 ", "AMB-DSP-", "Document INV-", "Dispatch Blocked",
     "Enter patient/insurer name, ambulance unit, and positive transfer charges.", 3, nullptr, nullptr, false,
     " \u00B7 ", [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); }},
    {.code = "DNT-CHR", .open = [](IndustryPages& p) { p.pos->openDentalToothChartDialog(); },
     .title = "Dental Clinic Tooth-Chart (FDI 11\u201348), Crown Lab & Insurer Split (DNT-CHR)", .size = {980, 600},
     .headers = {"Procedure #", "Patient & FDI Tooth Chart", "Gross Fee", "Patient Co-Pay", "Insurer Claim"},
     .familyPrefix = "dental_tooth_chart_procedures_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getDentalToothChartProcedures, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Dental Split Billed \u2014 ", .numberPrefix = "DNT-CHR-",
     .doneDetail = "RCP-", .blockedTitle = "Dental Billing Blocked",
     .blockedText = "Enter patient name, FDI tooth chart #, gross fee, and valid insurer cover (<= gross fee).",
     .moneyColumn = 2,
     .refusing = [](QDialog* d) { inputs<QDoubleSpinBox>(d)[1]->setValue(30000); }},
    {.code = "SAF-MNF", .open = [](IndustryPages& p) { p.pos->openSafariVesselManifestsDialog(); },
     .title = "Marina, Boat Charter, Safari Vehicle & Tour Seat Manifest (SAF-MNF)", .size = {980, 600},
     .headers = {"Manifest #", "Vessel / Cruiser & Group", "Seats Booked", "Charter + Park Levy", "Receipt"},
     .familyPrefix = "safari_vessel_tour_manifests_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getSafariVesselTourManifests, db, t); },
     // The vessel is the first line edit, the guest party the second.
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Kamau Family Safari")); },
     .doneTitle = "Manifest Cleared \u2014 ", .numberPrefix = "SAF-MNF-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Manifest Blocked",
     .blockedText = "Manifest Capacity Gate Blocked: Booked passengers exceed licensed vessel/cruiser seat capacity.",
     .moneyColumn = 3, .keepsClient = true,
     .refusing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Kamau Family Safari"));
         inputs<QSpinBox>(d)[1]->setValue(8);
     },
     .clearedInputs = {1}, .clientShown = "Kamau Family Safari"},
    {.code = "LAB-SPC", .open = [](IndustryPages& p) { p.pos->openDiagnosticLabSpecimensDialog(); },
     .title = "Diagnostic Medical Lab Specimen Barcode, Reference Range & Sign-Off (LAB-SPC)", .size = {980, 600},
     .headers = {"Barcode #", "Patient & Test Panel", "Result & Flag", "Fee", "Clinical Sign-Off", "Action"},
     .familyPrefix = "diagnostic_lab_specimens_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getDiagnosticLabSpecimens, db, t); },
     .passing = [](QDialog* d) {
         inputs<QDoubleSpinBox>(d)[0]->setValue(5.4);
         inputs<QLineEdit>(d)[2]->setText(QStringLiteral("Dr A. Tester \u00B7 REG-1"));
     },
     .doneTitle = "Specimen Logged \u2014 ", .numberPrefix = "LAB-SPC-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Result; nothing was saved.", .moneyColumn = 3,
     .rowColumn = 5, .rowButton = "Sign & Release"},
    // Every tariff bills something, so a plate typed alone exits; the plate is kept in upper case.
    {"PRK-TKT", [](IndustryPages& p) { p.pos->openCarParkBarrierDeskDialog(); },
     "Commercial Car Park, Valet & Monthly Season Ticket Barrier Desk (PRK-TKT)", {980, 600},
     {"Ticket #", "Vehicle Plate & Mode", "Duration", "Barrier Fee", "Receipt"}, "car_park_barrier_tickets_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getCarParkBarrierTickets, db, t); },
     [](QDialog*) {}, "Barrier Opened \u2014 ", "PRK-TKT-", "Receipt RCP-", nullptr, nullptr, 3, nullptr, nullptr,
     false, " \u00B7 ", nullptr, 46, 1, false, false, -1, nullptr, {}, false, {}, "HARNESS CLIENT LTD"},
    // No gate: a kit emptied out is what the store refuses.
    {"STU-GER", [](IndustryPages& p) { p.pos->openStudioGearRentalDialog(); },
     "Film, Photography & Sound Studio Gear Rental Kit & Deposit Return (STU-GER)", {980, 600},
     {"Rental #", "Client & Serialized Kit", "Base Fee", "Deposit Held", "Status", "Return Settlement"},
     "studio_gear_rentals_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getStudioGearRentals, db, t); },
     [](QDialog*) {}, "Kit Checked Out \u2014 ", "STU-GER-", "Receipt RCP-", "Checkout Blocked",
     "Enter production client name, serialized gear kit, rental days, and daily rate.", 2, nullptr, nullptr, false,
     " \u00B7 ", [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); }, 46, 1, false, false, 5, "Clean Return"},
    // No gate: a ward bed emptied out is what the store refuses.
    {"WRD-ADM", [](IndustryPages& p) { p.pos->openMedicalWardAdmissionsDialog(); },
     "Private Medical Ward Bed-Days, Theatre Consumables & Discharge Clearance (WRD-ADM)", {1020, 600},
     {"Admission #", "Patient & Ward Bed", "Deposit Paid", "Gross Bill", "Status", "Discharge Clearance"},
     "medical_ward_admissions_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getMedicalWardAdmissions, db, t); },
     [](QDialog*) {}, "Patient Admitted \u2014 ", "WRD-ADM-", "Deposit RCP-", "Admission Blocked",
     "Enter patient name, ward/bed label, and daily bed tariff.", 2, nullptr, nullptr, false, " \u00B7 ",
     [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); }, 46, 1, false, false, 5, "Clear & Discharge", {"Cash"}},
    // A student typed alone is allocated on the sample bed; an emptied bed is the store's refusal.
    {"HST-RM", [](IndustryPages& p) { p.pos->openStudentHostelRoomsDialog(); },
     "University & College Hostel Room Allocation, Caution Deposit & Semester Billing (HST-RM)", {1020, 600},
     {"Alloc #", "Student & Hostel Bed", "Sem Total", "Caution Held", "Status", "Room Clearance"},
     "student_hostel_allocations_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getStudentHostelAllocations, db, t); },
     [](QDialog*) {}, "Hostel Bed Allocated \u2014 ", "HST-RM-", "Semester Invoice INV-", "Allocation Blocked",
     "Enter student name/reg #, hostel bed label, and semester rent/utilities tariff.", 2, nullptr, nullptr, false,
     " \u00B7 ", [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); }, 46, 1, false, false, 5, "Warden Clear"},
    {"ICD-CNT", [](IndustryPages& p) { p.pos->openContainerDepotDemurrageDialog(); },
     "Port Container Depot / ICD Demurrage Free-Days & Gate-Out Release Order (ICD-CNT)", {1020, 600},
     {"Order #", "Consignee & Container", "Chargeable Days", "Total Charges", "Customs RO & Receipt"},
     "container_depot_demurrage_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getContainerDepotDemurrageStays, db, t); },
     [](QDialog* d) {
         // The release order by its hint: it starts empty.
         if (QLineEdit* order = inputShowing(d, "KRA-RO-2026-99142"))
             order->setText(QStringLiteral("KRA-RO-HARNESS-7"));
     },
     "Container Gated Out \u2014 ", "ICD-CNT-", "Receipt RCP-", "ICD Gate-Out Blocked",
     "ICD Gate-Out Blocked: Valid Customs Release Order / DO reference is mandatory before container lift-off.", 3},
    // The title is the first text; the promoter beside it is emptied with it.
    {"EVT-TKT", [](IndustryPages& p) { p.pos->openEventTicketingDeskDialog(); },
     "Concert, Conference & Festival Tiered Event Ticketing & Promoter Settlement (EVT-TKT)", {1020, 600},
     {"Event #", "Title & Promoter", "Sold / Cap", "Gross Sales", "Status", "Box Office Settlement"},
     "event_ticketing_campaigns_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getEventTicketingCampaigns, db, t); },
     [](QDialog* d) { inputShowing(d, "Promoter Client")->setText(QStringLiteral("Harness Promoter")); },
     "Event Opened \u2014 ", "EVT-TKT-", "Capacity ceiling 500 seats", "Event Blocked",
     "Enter event title/venue, promoter name, and positive capacity ceiling.", 3, nullptr, nullptr, false, " \u00B7 ",
     nullptr, 46, 1, false, false, 5, "Sell +10 & Settle", {"M-Pesa"}, false, {1}},
    // The three gated desks open on their blocking choice: the worked values choose the cleared one.
    {.code = "CRP-CLN", .open = [](IndustryPages& p) { p.pos->openCarpetRugCleaningDialog(); },
     .title = "Carpet, Rug & Upholstery Sq-Ft Cleaning Studio & Pre-Inspection Gate (CRP-CLN)", .size = {1040, 600},
     .headers = {"Ticket #", "Client & Rug Roll Tag", "Area (sq-ft)", "Total Wash Fee", "Receipt #"},
     .familyPrefix = "carpet_rug_cleaning_tickets_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getCarpetRugCleaningTickets, db, t); },
     .passing = [](QDialog* d) { inputs<QComboBox>(d)[0]->setCurrentIndex(0); },
     .doneTitle = "Rug Logged \u2014 ", .numberPrefix = "CRP-CLN-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Rug Pre-Inspection Gate Blocked",
     .blockedText = "Rug Pre-Inspection Gate Blocked: Signed pre-wash stain & fabric condition inspection is required "
                    "before intake.",
     .moneyColumn = 3},
    {.code = "GLF-CLB", .open = [](IndustryPages& p) { p.pos->openGolfCountryClubDialog(); },
     .title = "Golf & Country Club Green-Fee, Caddie, Buggy & Handicap Desk (GLF-CLB)", .size = {1040, 600},
     .headers = {"Ticket #", "Member / Group & Tee Slot", "Players", "Green + Caddie/Buggy", "Receipt #"},
     .familyPrefix = "golf_club_tee_bookings_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getGolfClubTeeBookings, db, t); },
     .passing = [](QDialog* d) { inputs<QComboBox>(d)[0]->setCurrentIndex(0); },
     .doneTitle = "Tee Checked-In \u2014 ", .numberPrefix = "GLF-CLB-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Golf Handicap Gate Blocked",
     .blockedText = "Golf Handicap Gate Blocked: Verified member/guest handicap card is required before tee check-in.",
     .moneyColumn = 3},
    {.code = "PET-BRD", .open = [](IndustryPages& p) { p.pos->openPetBoardingKennelDialog(); },
     .title = "Pet Boarding Kennel, Grooming Spa & Vaccination Clearance Gate (PET-BRD)", .size = {1040, 600},
     .headers = {"Kennel #", "Owner, Pet & Suite", "Nights", "Boarding + Spa", "Receipt #"},
     .familyPrefix = "pet_boarding_kennel_stays_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getPetBoardingKennelStays, db, t); },
     .passing = [](QDialog* d) { inputs<QComboBox>(d)[0]->setCurrentIndex(0); },
     .doneTitle = "Pet Checked-In \u2014 ", .numberPrefix = "PET-BRD-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Pet Vaccination Gate Blocked",
     .blockedText = "Pet Vaccination Gate Blocked: Valid Rabies/DHPP vaccination clearance is required before kennel "
                    "check-in.",
     .moneyColumn = 3},
    // No gate on the booking: a client typed is always billed. The worked values type the sign-off
    // that the row's release reads at its click.
    {.code = "MSC-STD", .open = [](IndustryPages& p) { p.pos->openMusicStudioSessionsDialog(); },
     .title = "Music Recording Studio, Podcast Booth & Master-Stem Sign-Off Desk (MSC-STD)", .size = {1060, 620},
     .headers = {"Session #", "Artist, Booth & Engineer", "Session Fee", "Stems Status", "Action"},
     .familyPrefix = "music_studio_sessions_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getMusicStudioSessions, db, t); },
     .passing = [](QDialog* d) {
         if (QLineEdit* signOff = inputShowing(d, "Artist Signed \u00B7 24-bit WAV Master OK"))
             signOff->setText(QStringLiteral("Harness Artist \u00B7 Final Mix OK"));
     },
     .doneTitle = "Session Booked \u2014 ", .numberPrefix = "MSC-STD-", .doneDetail = "Receipt RCP-",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 2, .rowColumn = 4,
     .rowButton = "Sign & Release Stems"},
    // No gate: every form value bills something, so only an empty tag is refused.
    {.code = "EVS-CHG", .open = [](IndustryPages& p) { p.pos->openEvChargingStationDialog(); },
     .title = "EV Charging Station Fast-DC kWh Metering & Idle Overstay Penalty Desk (EVS-CHG)", .size = {1020, 600},
     .headers = {"Session #", "Driver RFID & Charger Bay", "Energy + Idle", "Total Fee", "Receipt"},
     .familyPrefix = "ev_charging_sessions_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getEvChargingSessions, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "EV Session Settled \u2014 ", .numberPrefix = "EVS-CHG-",
     .doneDetail = "Receipt RCP-", .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3},
    // The flight plan by its hint: it starts empty, so an aircraft typed alone is the gate's refusal.
    {.code = "AVI-FBO", .open = [](IndustryPages& p) { p.pos->openAviationFboHandlingDialog(); },
     .title = "Private Aviation FBO Jet-A1 Fuel Uplift, Hangar Parking & CAA Handling (AVI-FBO)", .size = {1020, 600},
     .headers = {"Handling #", "Aircraft & CAA Flight Plan", "Jet-A1 + Hangar", "Total Charges", "Receipt"},
     .familyPrefix = "aviation_fbo_handling_tickets_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getAviationFboTickets, db, t); },
     .passing = [](QDialog* d) {
         if (QLineEdit* plan = inputShowing(d, "KCAA-FP-2026-771"))
             plan->setText(QStringLiteral("KCAA-FP-HARNESS-4"));
     },
     .doneTitle = "Aircraft Cleared \u2014 ", .numberPrefix = "AVI-FBO-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "FBO Safety Blocked",
     .blockedText = "Aviation FBO Safety Gate Blocked: Jet-A1 water-detection test pass and valid KCAA/CAA flight-plan "
                    "clearance reference are mandatory.",
     .moneyColumn = 3},
    // The student typed alone is paid in full at the two-way fee; a short payment is the gate's refusal.
    {.code = "SCH-BUS", .open = [](IndustryPages& p) { p.pos->openSchoolBusTransportDialog(); },
     .title = "Private School Bus Transport Termly Route Pass & Boarding Gate (SCH-BUS)", .size = {1020, 600},
     .headers = {"Pass #", "Student & Bus Route", "Mode", "Term Fee Paid", "Boarding Status"},
     .familyPrefix = "school_bus_transport_passes_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getSchoolBusTransportPasses, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Bus Pass Cleared \u2014 ", .numberPrefix = "SCH-BUS-",
     .doneDetail = "Receipt RCP-", .blockedTitle = "Boarding Gate Blocked",
     .blockedText = "School Bus Boarding Gate Blocked: Term transport balance KES 3000 remains unpaid.",
     .moneyColumn = 3, .heading = "School Bus Transport Term Passes & Boarding Clearance",
     .refusing = [](QDialog* d) { inputs<QDoubleSpinBox>(d)[1]->setValue(15000); }, .banner = true},
    // The sign-off reference by its hint (it starts empty) and the cleared item chosen.
    {"AVN-CHT", [](IndustryPages& p) { p.pos->openCharterAviationFlightDialog(); },
     "Private Charter Aviation, Safari Bush-Flight & KCAA Airworthiness Gate (AVN-CHT)", {1040, 600},
     {"Flight #", "Client & Aircraft Route", "KCAA CRS Ref", "Charter + Landing", "Receipt #"}, "charter_aviation_flight_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getCharterAviationFlightJobs, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "KCAA-CRS-5YBSK-2026-712"))
             reference->setText(QStringLiteral("KCAA-CRS-5YBSK-2026-712"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Charter Cleared \u2014 ", "AVN-CHT-", "Receipt RCP-", "KCAA Airworthiness Release Gate Blocked",
     "KCAA Airworthiness Release Gate Blocked: Signed Release-to-Service (CRS) and KCAA flight-plan reference are "
     "required before charter dispatch.", 3},
    {"CLN-HPR", [](IndustryPages& p) { p.pos->openDialysisInfusionSessionDialog(); },
     "Dialysis, Hyperbaric Oxygen & Infusion Therapy Specialist Rx Gate (CLN-HPR)", {1040, 600},
     {"Session #", "Patient & Therapy Spec", "Specialist Rx", "Session + Kit Fee", "Receipt #"}, "dialysis_infusion_session_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getDialysisInfusionSessionJobs, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "KMPDC-NEPH-RX-2026-504"))
             reference->setText(QStringLiteral("KMPDC-NEPH-RX-2026-504"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Therapy Cleared \u2014 ", "CLN-HPR-", "Receipt RCP-", "Clinical Specialist Rx Gate Blocked",
     "Clinical Specialist Rx Gate Blocked: Valid nephrologist/specialist prescription reference and pre-session "
     "vitals clearance are required.", 3},
    {"EVN-AVP", [](IndustryPages& p) { p.pos->openConcertStageRiggingDialog(); },
     "Live Concert, Stage Rigging, Audio & Electrical Load-Safety Gate (EVN-AVP)", {1040, 600},
     {"Order #", "Promoter & Stage/LED Rig", "Safety Cert", "Rig + Crew Fee", "Receipt #"}, "concert_stage_rigging_orders_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getConcertStageRiggingOrders, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "EPRA-RIG-SAFE-2026-619"))
             reference->setText(QStringLiteral("EPRA-RIG-SAFE-2026-619"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Stage Rig Certified \u2014 ", "EVN-AVP-", "Receipt RCP-", "Stage Rigging & Power Safety Gate Blocked",
     "Stage Rigging & Power Safety Gate Blocked: Certified rigger load-test and 3-phase electrical safety sign-off "
     "are required before show handover.", 3},
    {"VET-EQN", [](IndustryPages& p) { p.pos->openLivestockVetVaccinationDialog(); },
     "Equine, Dairy & Livestock Vet Herd Vaccination & KVB Cold-Chain Gate (VET-EQN)", {1040, 600},
     {"Vet #", "Ranch & Vaccine Spec", "KVB License", "Herd + Callout", "Receipt #"}, "livestock_vet_vaccination_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getLivestockVetVaccinationJobs, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "KVB-VET-DR-2026-1142"))
             reference->setText(QStringLiteral("KVB-VET-DR-2026-1142"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Herd Vaccinated \u2014 ", "VET-EQN-", "Receipt RCP-", "KVB Veterinary & Cold-Chain Gate Blocked",
     "KVB Veterinary & Cold-Chain Gate Blocked: Registered KVB vet license and 2-8C vaccine vial batch verification "
     "are required before herd sign-off.", 3},
    {"TRV-SAF", [](IndustryPages& p) { p.pos->openSafariTourItineraryDialog(); },
     "Corporate Travel, Multi-Camp Safari & KATO/TRA Bonded Gate (TRV-SAF)", {1040, 600},
     {"Tour #", "Group & Camp/Park Route", "TRA/KATO Ref", "Package + Park Fee", "Receipt #"}, "safari_tour_itinerary_bookings_",
     [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getSafariTourItineraryBookings, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "TRA-KATO-BOND-2026-508"))
             reference->setText(QStringLiteral("TRA-KATO-BOND-2026-508"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Safari Confirmed \u2014 ", "TRV-SAF-", "Receipt RCP-", "KATO / TRA Bonded Tour Gate Blocked",
     "KATO / TRA Bonded Tour Gate Blocked: Valid TRA operator license and KATO bonding clearance reference are "
     "required before departure confirmation.", 3},
    {"ORT-PRS", [](IndustryPages& p) { p.pos->openProstheticsOrthoticsDialog(); },
     "Custom Prosthetics, Orthotics & Clinical Fit Trial Gate (ORT-PRS)", {1040, 600},
     {"Case #", "Patient & Device Spec", "Prosthetist Ref", "Device + Fitting", "Receipt #"}, "prosthetics_orthotics_cases_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getProstheticsOrthoticsCases, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "KMPDC-PROS-CLIN-2026-294"))
             reference->setText(QStringLiteral("KMPDC-PROS-CLIN-2026-294"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Prosthetic Dispensed \u2014 ", "ORT-PRS-", "Receipt RCP-", "Prosthetics Clinical Fit Gate Blocked",
     "Prosthetics Clinical Fit Gate Blocked: Passed gait-alignment trial and certified prosthetist/physiotherapist "
     "sign-off are required before release.", 3},
    {"FRN-LIT", [](IndustryPages& p) { p.pos->openForensicLitigationDialog(); },
     "Forensic Accounting, Litigation Support & Court Affidavit Gate (FRN-LIT)", {1040, 600},
     {"Case #", "Law Firm & Forensic Scope", "Court Filing Ref", "Forensic + Court Fee", "Receipt #"}, "forensic_litigation_engagements_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getForensicLitigationEngagements, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "HC-COMM-AFF-2026-907"))
             reference->setText(QStringLiteral("HC-COMM-AFF-2026-907"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Affidavit Filed \u2014 ", "FRN-LIT-", "Receipt RCP-", "Forensic Affidavit Filing Gate Blocked",
     "Forensic Affidavit Filing Gate Blocked: Signed engagement letter and sworn expert-witness affidavit filing "
     "reference are required before settlement.", 3},
    {"MRN-YCT", [](IndustryPages& p) { p.pos->openYachtSlipwayDryDockDialog(); },
     "Commercial Yacht, Boatyard Slipway Dry-Dock & KMA Seaworthiness Gate (MRN-YCT)", {1040, 600},
     {"Dock #", "Owner & Hull Antifouling Spec", "KMA Survey", "Slipway + Paint Fee", "Receipt #"}, "yacht_slipway_drydock_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getYachtSlipwayDryDockJobs, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "KMA-SURV-MSA-2026-318"))
             reference->setText(QStringLiteral("KMA-SURV-MSA-2026-318"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Vessel Relaunched \u2014 ", "MRN-YCT-", "Receipt RCP-", "KMA Marine Seaworthiness Gate Blocked",
     "KMA Marine Seaworthiness Gate Blocked: Signed KMA marine surveyor hull-integrity report is required before "
     "vessel relaunch.", 3},
    {"VIP-CIT", [](IndustryPages& p) { p.pos->openVipArmoredEscortDialog(); },
     "Executive Armored VIP Protection, Cash-in-Transit & PSRA Guard Gate (VIP-CIT)", {1040, 600},
     {"Escort #", "Client & Armored Fleet Spec", "PSRA Ref", "Escort + Vault Ins", "Receipt #"}, "armored_vip_cit_assignments_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getArmoredVipCitAssignments, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "PSRA-CIT-OPS-2026-402"))
             reference->setText(QStringLiteral("PSRA-CIT-OPS-2026-402"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Armored Escort Cleared \u2014 ", "VIP-CIT-", "Receipt RCP-", "PSRA Guard Compliance Gate Blocked",
     "PSRA Guard Compliance Gate Blocked: Verified PSRA licensed guard ID and route-briefing clearance are required "
     "before armored dispatch.", 3},
    // The enrolment has no gate, so a child typed alone is enrolled (no milestone after it yet, and
    // its split shown after "Co-Pay "); the row logs a session under the milestone note, which
    // starts empty and is typed here by its hint.
    {.code = "THR-IEP", .open = [](IndustryPages& p) { p.pos->openPediatricTherapyIepDialog(); },
     .title = "Pediatric Speech, Occupational & ABA Therapy IEP Plan & Co-Pay Split (THR-IEP)", .size = {1080, 620},
     .headers = {"IEP #", "Child, Track & Latest Milestone", "Sessions", "Co-Pay / Insurer", "Action"},
     .familyPrefix = "pediatric_therapy_iep_plans_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getPediatricTherapyIepPlans, db, t); },
     .passing = [](QDialog* d) {
         if (QLineEdit* note = inputShowing(d, "2-word phrase articulation achieved"))
             note->setText(QStringLiteral("Harness milestone reached"));
     },
     .doneTitle = "IEP Enrolled \u2014 ", .numberPrefix = "THR-IEP-", .doneDetail = "Co-Pay RCP-",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = -1, .clientJoin = "", .rowColumn = 4,
     .rowButton = "Log +1 IEP"},
    // The sign-off starts on its blocking item and the engineer's reference empty under its hint.
    {.code = "SGN-LED", .open = [](IndustryPages& p) { p.pos->openSignageLedFabDialog(); },
     .title = "Signage, Large-Format Vinyl & LED Billboard Structural Safety Desk (SGN-LED)", .size = {1040, 600},
     .headers = {"Order #", "Brand & Signage Spec", "Structural Cert", "Turnkey Total", "Receipt #"},
     .familyPrefix = "signage_led_fab_orders_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getSignageLedFabOrders, db, t); },
     .passing = [](QDialog* d) {
         if (QLineEdit* engineer = inputShowing(d, "Eng. J. Doe \u00B7 Wind-Load OK"))
             engineer->setText(QStringLiteral("Eng. H. Tester \u00B7 Wind-Load OK"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Signage Certified \u2014 ", .numberPrefix = "SGN-LED-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Signage Structural Safety Gate Blocked",
     .blockedText = "Signage Structural Safety Gate Blocked: Wind-load and electrical safety sign-off are required "
                    "before turnkey handover.",
     .moneyColumn = 3},
    {.code = "HVC-CMS", .open = [](IndustryPages& p) { p.pos->openHvacPumpCommissioningDialog(); },
     .title = "Borehole Pump, Generator & Commercial HVAC Commissioning Load-Test Desk (HVC-CMS)", .size = {1040, 600},
     .headers = {"Comm #", "Site Client & Equipment", "EBK Engineer", "Total Handover", "Receipt #"},
     .familyPrefix = "hvac_pump_commissionings_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getHvacPumpCommissionings, db, t); },
     .passing = [](QDialog* d) {
         if (QLineEdit* engineer = inputShowing(d, "Eng. J. Doe \u00B7 EBK-A1842"))
             engineer->setText(QStringLiteral("Eng. H. Tester \u00B7 EBK-B2001"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Commissioned \u2014 ", .numberPrefix = "HVC-CMS-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Commissioning Load-Test Gate Blocked",
     .blockedText = "Commissioning Load-Test Gate Blocked: Passed amp/pressure load-test and EBK engineer sign-off "
                    "are required.",
     .moneyColumn = 3},
    {.code = "LFT-AMC", .open = [](IndustryPages& p) { p.pos->openElevatorLiftAmcDialog(); },
     .title = "Elevator, Escalator & Lift Monthly Statutory Safety AMC & DOSH Desk (LFT-AMC)", .size = {1040, 600},
     .headers = {"AMC #", "Building & Lift Spec", "DOSH Cert Ref", "Monthly AMC", "Receipt #"},
     .familyPrefix = "elevator_lift_amc_contracts_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getElevatorLiftAmcContracts, db, t); },
     .passing = [](QDialog* d) {
         if (QLineEdit* certificate = inputShowing(d, "DOSH-LIFT-2026-4410"))
             certificate->setText(QStringLiteral("DOSH-LIFT-HARNESS-9"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Lift AMC Cleared \u2014 ", .numberPrefix = "LFT-AMC-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "DOSH Lift Safety Gate Blocked",
     .blockedText = "DOSH Lift Safety Gate Blocked: Passed safety-brake interlock check and DOSH certificate ref are "
                    "required.",
     .moneyColumn = 3},
    // The press attests the X-ray screening and every weight bills something: a shipper typed
    // alone is billed.
    {.code = "AIR-AWB", .open = [](IndustryPages& p) { p.pos->openAirFreightAwbDialog(); },
     .title = "Air Freight & Express Courier Volumetric Weight (LxWxH/5000) & AWB Billing (AIR-AWB)", .size = {1020, 600},
     .headers = {"AWB #", "Shipper & Route", "Chargeable Wt", "Total Charges", "Receipt"},
     .familyPrefix = "air_freight_awb_shipments_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getAirFreightAwbShipments, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "AWB Uplift Cleared \u2014 ", .numberPrefix = "AIR-AWB-",
     .doneDetail = "Receipt RCP-", .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3},
    {.code = "MAR-BRH", .open = [](IndustryPages& p) { p.pos->openMarinaYachtBerthsDialog(); },
     .title = "Marina & Boatyard Yacht Mooring Berth Tariff, Shore-Power & Slipway Billing (MAR-BRH)", .size = {1020, 600},
     .headers = {"Berth #", "Vessel & Slip", "LOA \u00D7 Nights", "Total Charges", "Clearance & Receipt"},
     .familyPrefix = "marina_yacht_berths_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getMarinaYachtBerthStays, db, t); },
     // The clearance by its hint: it starts empty.
     .passing = [](QDialog* d) { inputShowing(d, "KMA-KLF-2026-304")->setText(QStringLiteral("KMA-KLF-HARNESS-9")); },
     .doneTitle = "Vessel Cleared \u2014 ", .numberPrefix = "MAR-BRH-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Marina Departure Blocked",
     .blockedText = "Marina Port Clearance Gate Blocked: Harbor Master / KMA departure clearance sign-off is required.",
     .moneyColumn = 3},
    {.code = "LAW-TRN", .open = [](IndustryPages& p) { p.pos->openAdvocateTrustMattersDialog(); },
     .title = "Law Firm Advocate Client Escrow Trust Account & LSK Scale Fee Note Desk (LAW-TRN)", .size = {1020, 600},
     .headers = {"Matter #", "Client Matter & Advocate PC", "Fee Note + Disb", "Trust Bal Rem", "Invoice"},
     .familyPrefix = "advocate_client_trust_matters_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getAdvocateTrustMatters, db, t); },
     // The advocate and certificate by their hint: they start empty.
     .passing = [](QDialog* d) {
         inputShowing(d, "Adv. W. Chepkoech \u00B7 LSK/2026/04718")
             ->setText(QStringLiteral("Adv. H. Tester \u00B7 LSK/2026/00001"));
     },
     .doneTitle = "Legal Fee Note Billed \u2014 ", .numberPrefix = "LAW-TRN-", .doneDetail = "Invoice INV-",
     .blockedTitle = "LSK Gate Blocked",
     .blockedText = "Advocate Practice Gate Blocked: Active LSK Practicing Certificate reference is mandatory before "
                    "issuing legal fee notes.",
     .moneyColumn = 2},
    // No gate, and every party and stay bills something: a guest typed alone checks out.
    {.code = "LDG-SAF", .open = [](IndustryPages& p) { p.pos->openSafariLodgeFoliosDialog(); },
     .title = "Safari Lodge & Resort Half-Board Sharing, Park Conservancy Levy & Game-Drive Folio (LDG-SAF)",
     .size = {1020, 600},
     .headers = {"Folio #", "Guest & Luxury Tent", "Guests \u00D7 Nights", "Total Folio", "Receipt"},
     .familyPrefix = "safari_lodge_folios_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getSafariLodgeFolios, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Lodge Folio Settled \u2014 ", .numberPrefix = "LDG-SAF-",
     .doneDetail = "Receipt RCP-", .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3},
    // The desks verified and billed on the spot: the reference typed by its hint (it starts empty)
    // and the cleared item chosen; a cake's or a move's description starts filled and no gate reads it.
    {"CAR-DLR", [](IndustryPages& p) { p.pos->openCarDealershipDealsDialog(); },
     "Car Dealership Showroom Trade-In Valuation & NTSA TIMS Logbook Gate (CAR-DLR)", {1060, 600},
     {"Deal #", "Buyer & Vehicle Chassis", "NTSA TIMS Ref", "Net Payable", "Receipt #"}, "car_dealership_sales_deals_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getCarDealershipDeals, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "NTSA-TIMS-2026-9941"))
             reference->setText(QString::fromUtf8("NTSA-TIMS-2026-9941"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Vehicle Released \u2014 ", "CAR-DLR-", "Receipt RCP-", "NTSA Logbook Gate Blocked",
     "NTSA Logbook Gate Blocked: Verified NTSA TIMS transfer and chassis inspection ref are required "
     "before release.", 3},
    {"GPS-GOV", [](IndustryPages& p) { p.pos->openFleetGpsGovernorDialog(); },
     "Commercial Fleet GPS Telematics & Speed-Governor NTSA Seal Desk (GPS-GOV)", {1040, 600},
     {"Seal #", "Fleet Operator & Vehicle Unit", "NTSA Cert Ref", "Total Package", "Receipt #"},
     "fleet_gps_governor_orders_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getFleetGpsGovernorOrders, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "NTSA-GOV-2026-6620"))
             reference->setText(QString::fromUtf8("NTSA-GOV-2026-6620"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Governor Sealed \u2014 ", "GPS-GOV-", "Receipt RCP-", "NTSA Speed-Governor Gate Blocked",
     "NTSA Speed-Governor Gate Blocked: Verified tamper-proof seal and NTSA calibration certificate "
     "ref are required.", 3},
    {"CPA-AUD", [](IndustryPages& p) { p.pos->openCpaAuditEngagementDialog(); },
     "CPA Audit, Tax Advisory & Company-Secretarial ICPAK Partner Desk (CPA-AUD)", {1040, 600},
     {"Eng #", "Client Company & Filing Scope", "ICPAK Partner", "Engagement Fee", "Receipt #"},
     "cpa_audit_tax_engagements_",
     [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getCpaAuditTaxEngagements, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "CPA A. Sample \u00B7 ICPAK-P/2048"))
             reference->setText(QString::fromUtf8("CPA A. Sample \u00B7 ICPAK-P/2048"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Audit Signed \u2014 ", "CPA-AUD-", "Receipt RCP-", "ICPAK Audit Partner Gate Blocked",
     "ICPAK Audit Partner Gate Blocked: Cleared working papers and licensed ICPAK partner sign-off "
     "ref are required.", 3},
    {"CKR-EVT", [](IndustryPages& p) { p.pos->openCustomEventCakeDialog(); },
     "Custom Wedding & Event Cake Tier Studio, Allergen Proof & Cold Delivery (CKR-EVT)", {1040, 600},
     {"Order #", "Event Client & Cake Spec", "Tiers", "Cake + Cold Van", "Receipt #"}, "custom_event_cake_orders_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getCustomEventCakeOrders, db, t); },
     [](QDialog* d) { inputs<QComboBox>(d)[0]->setCurrentIndex(0); },
     "Event Cake Billed \u2014 ", "CKR-EVT-", "Receipt RCP-", "Cake Allergen & Proof Gate Blocked",
     "Cake Allergen & Proof Gate Blocked: Client allergen disclosure and design proof sign-off are "
     "required.", 3},
    {"DEV-UAT", [](IndustryPages& p) { p.pos->openSoftwareSprintUatDialog(); },
     "Custom Software, SaaS Implementation & Cloud Migration UAT Sign-Off Desk (DEV-UAT)", {1040, 600},
     {"Sprint #", "Enterprise Client & Cloud Scope", "UAT Cert Ref", "Milestone Fee", "Receipt #"},
     "software_sprint_uat_milestones_",
     [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getSoftwareSprintUatMilestones, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "UAT-PROD-GO-LIVE-2026-08"))
             reference->setText(QString::fromUtf8("UAT-PROD-GO-LIVE-2026-08"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "UAT Go-Live Billed \u2014 ", "DEV-UAT-", "Receipt RCP-", "Software UAT Sign-Off Gate Blocked",
     "Software UAT Sign-Off Gate Blocked: Passed User Acceptance Testing and client approval ref are "
     "required.", 3},
    {"SHP-BNK", [](IndustryPages& p) { p.pos->openMarineShipBunkeringDialog(); },
     "Maritime Ship Chandling & Bunkering KPA Port & Master BDN Desk (SHP-BNK)", {1040, 600},
     {"Bunker #", "Vessel & Berth Spec", "KPA BDN Ref", "Total Bunkering", "Receipt #"},
     "marine_ship_bunkering_orders_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getMarineShipBunkeringOrders, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "KPA-BDN-2026-3308"))
             reference->setText(QString::fromUtf8("KPA-BDN-2026-3308"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Bunkering Settled \u2014 ", "SHP-BNK-", "Receipt RCP-", "KPA Maritime BDN Gate Blocked",
     "KPA Maritime BDN Gate Blocked: Signed Master Bunker Delivery Note and KPA port clearance ref "
     "are required.", 3},
    {"MOV-RLC", [](IndustryPages& p) { p.pos->openCommercialRelocationDialog(); },
     "Commercial Moving, Office Relocation & Fine-Art Pre-Load Condition Gate (MOV-RLC)", {1040, 600},
     {"Move #", "Client & Crating Route", "Volume", "Move + Transit Ins", "Receipt #"}, "commercial_relocation_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getCommercialRelocationJobs, db, t); },
     [](QDialog* d) { inputs<QComboBox>(d)[0]->setCurrentIndex(0); },
     "Relocation Settled \u2014 ", "MOV-RLC-", "Receipt RCP-", "Relocation Pre-Load Gate Blocked",
     "Relocation Pre-Load Gate Blocked: Client-signed item condition inventory is required before "
     "insured transit.", 3},
    {"TRN-CRT", [](IndustryPages& p) { p.pos->openSwornTranslationDeskDialog(); },
     "Sworn Court Translation, Interpretation & Certified Notary Apostille Desk (TRN-CRT)", {1040, 600},
     {"Job #", "Client & Language Spec", "Notary Seal", "Total + Apostille", "Receipt #"},
     "sworn_translation_notary_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getSwornTranslationNotaryJobs, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "LSK-NOTARY-2026-884"))
             reference->setText(QString::fromUtf8("LSK-NOTARY-2026-884"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Translation Certified \u2014 ", "TRN-CRT-", "Receipt RCP-", "Sworn Translation Notary Gate Blocked",
     "Sworn Translation Notary Gate Blocked: Certified translator seal reference and notary/apostille "
     "verification are required before document release.", 3},
    {"KTC-DCT", [](IndustryPages& p) { p.pos->openKitchenDuctCleaningDialog(); },
     "Commercial Kitchen Hood, Exhaust Duct & NFPA-96 Fire-Code Gate (KTC-DCT)", {1040, 600},
     {"Job #", "Kitchen & Hood/Trap Spec", "NFPA-96 Cert", "Duct + Trap Fee", "Receipt #"},
     "kitchen_exhaust_duct_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getKitchenExhaustDuctJobs, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "NFPA96-KNY-2026-410"))
             reference->setText(QString::fromUtf8("NFPA96-KNY-2026-410"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Kitchen Duct Certified \u2014 ", "KTC-DCT-", "Receipt RCP-", "NFPA-96 Kitchen Fire-Code Gate Blocked",
     "NFPA-96 Kitchen Fire-Code Gate Blocked: Bare-metal hood degreasing inspection and "
     "NFPA-96/County Fire clearance certificate are required.", 3},
    // The pilot's licence starts empty under its sample; the airspace clearance on its blocking item.
    {.code = "DRN-AGR", .open = [](IndustryPages& p) { p.pos->openAgriDroneSprayDialog(); },
     .title = "Commercial Agricultural Drone Crop-Spraying & KCAA RPA Pilot Gate (DRN-AGR)", .size = {1040, 600},
     .headers = {"Mission #", "Farm Client & Drone Fleet", "KCAA RPA Pilot", "Mission Fee", "Receipt #"},
     .familyPrefix = "agri_drone_spray_missions_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getAgriDroneSprayMissions, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KCAA-RPA-HARNESS-7"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Flight Logged \u2014 ", .numberPrefix = "DRN-AGR-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "KCAA Drone RPA Gate Blocked",
     .blockedText = "KCAA Drone RPA Gate Blocked: Licensed RPA pilot ref and airspace clearance are required before "
                    "flight billing.",
     .moneyColumn = 3},
    {.code = "SPT-ACD", .open = [](IndustryPages& p) { p.pos->openSportsAcademyDialog(); },
     .title = "Sports Academy Term Coaching Enrollment, Kit Bundle & Medical Gate (SPT-ACD)", .size = {1040, 600},
     .headers = {"Enroll #", "Athlete, Guardian & Track", "Clearance", "Term + Kit Fee", "Receipt #"},
     .familyPrefix = "sports_academy_enrollments_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getSportsAcademyEnrollments, db, t); },
     .passing = [](QDialog* d) { inputs<QComboBox>(d)[0]->setCurrentIndex(0); },
     .doneTitle = "Athlete Enrolled \u2014 ", .numberPrefix = "SPT-ACD-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Sports Medical Clearance Gate Blocked",
     .blockedText = "Sports Medical Clearance Gate Blocked: Signed athlete medical fitness and guardian waiver are "
                    "required.",
     .moneyColumn = 3},
    // The card under its guide banner; the accreditation starts empty under its sample.
    {.code = "OSH-TRN", .open = [](IndustryPages& p) { p.pos->openOshSafetyTrainingDialog(); },
     .title = "Corporate Safety (OSHA), First-Aid & Forklift NITA/DOSH Training Desk (OSH-TRN)", .size = {1040, 600},
     .headers = {"Cohort #", "Corporate Client & Course", "NITA/DOSH Accred", "Training Fee", "Receipt #"},
     .familyPrefix = "osh_safety_training_cohorts_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getOshSafetyTrainingCohorts, db, t); },
     .passing = [](QDialog* d) {
         inputShowing(d, "NITA-DOSH-TRN-2026-814")->setText(QStringLiteral("NITA-DOSH-HARNESS-3"));
         // The assessment list by its items: the module view's record form lays the card out anew.
         for (QComboBox* list : d->findChildren<QComboBox*>())
             if (list->itemText(0) == QStringLiteral("Practical Exam Passed \u2713"))
                 list->setCurrentIndex(0);
     },
     .doneTitle = "OSH Cohort Certified \u2014 ", .numberPrefix = "OSH-TRN-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "OSH Accreditation Gate Blocked",
     .blockedText = "OSH Accreditation Gate Blocked: Practical exam pass and NITA/DOSH trainer accreditation ref are "
                    "required.",
     .moneyColumn = 3, .heading = "Corporate Safety (OSHA), First-Aid & Forklift NITA/DOSH Training Desk",
     .banner = true},
    // No gate, and every distance bills something: only an empty owner is refused. The defaults
    // invoice the insurer.
    {.code = "TOW-RCV", .open = [](IndustryPages& p) { p.pos->openRoadsideTowRecoveryDialog(); },
     .title = "Roadside Breakdown Recovery & Flatbed Towing Dispatch Desk (TOW-RCV)", .size = {1020, 600},
     .headers = {"Dispatch #", "Client & Breakdown Location", "Loaded Km", "Total Recovery", "Doc #"},
     .familyPrefix = "roadside_tow_dispatches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getRoadsideTowDispatches, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Tow Dispatched \u2014 ", .numberPrefix = "TOW-RCV-",
     .doneDetail = "Billed INV-", .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3},
    // A patient typed alone is enrolled (no gate); the session's note is typed for the row's
    // action and kept for the next one. The patient shows alone until a session is signed.
    {.code = "PHY-RHB", .open = [](IndustryPages& p) { p.pos->openPhysioRehabCarePlansDialog(); },
     .title = "Physiotherapy & Rehab Clinic Multi-Session Care Plan, ROM Gate & Co-Pay Split (PHY-RHB)",
     .size = {1080, 620},
     .headers = {"Plan #", "Patient, Diagnosis & ROM Notes", "Sessions", "Co-Pay / Insurer Split", "Action"},
     .familyPrefix = "physio_rehab_care_plans_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getPhysioRehabCarePlans, db, t); },
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Flexion 100 deg")); },
     .doneTitle = "Care Plan Enrolled \u2014 ", .numberPrefix = "PHY-RHB-", .doneDetail = "Co-Pay RCP-",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = -1, .clientJoin = "", .rowColumn = 4,
     .rowButton = "Log +1 ROM"},
    // The card under its guide banner, at a starting size; every gift is at least 100, so only an
    // empty donor is refused.
    {.code = "CHR-DNR", .open = [](IndustryPages& p) { p.pos->openChurchNgoDonorLedgerDialog(); },
     .title = "Church, Mosque & NGO Tithes, Project Pledges & Tax-Exempt Donor Ledger (CHR-DNR)", .size = {1040, 600},
     .headers = {"Donor #", "Donor & Fund Designation", "Fulfillment", "Amount Given", "Tax-Exempt Receipt"},
     .familyPrefix = "church_ngo_donor_entries_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getChurchNgoDonorEntries, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Donor Receipt \u2014 ", .numberPrefix = "CHR-DNR-",
     .doneDetail = "Tax-Exempt RCP-", .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3,
     .heading = "Church, Mosque & NGO Tithes, Project Pledges & Donor Ledger", .banner = true, .starting = true},
    // The sign-off desks open on their blocking item and the measured ones with the reading unset:
    // the worked values choose the cleared item, or type the reading, with the sample reference.
    {.code = "NUC-MED", .open = [](IndustryPages& p) { p.pos->openNuclearMedicinePetDialog(); },
     .title = "Nuclear Medicine PET-CT & KNRA Radiation Safety Gate (NUC-MED)", .size = {1040, 600},
     .headers = {"Isotope #", "Oncology Site & PET-CT Protocol", "KNRA Physicist", "Isotope + Shielding", "Receipt #"},
     .familyPrefix = "nuclear_medicine_dose_orders_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getNuclearMedicineDoseOrders, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KNRA-RAD-PET-2026-119"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Isotope Order Cleared \u2014 ", .numberPrefix = "NUC-MED-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "KNRA Radiation Safety Gate Blocked",
     .blockedText = "KNRA Radiation Safety Gate Blocked: Calibrated MBq dose-calibrator assay and KNRA medical radiation physicist "
                    "sign-off are required before isotope administration.",
     .moneyColumn = 3},
    {.code = "GEO-STM", .open = [](IndustryPages& p) { p.pos->openGeothermalWellheadDialog(); },
     .title = "Geothermal Steam Wellhead Testing & EPRA Pressure Gate (>=12.0 bar) (GEO-STM)", .size = {1040, 600},
     .headers = {"Well Job #", "Utility & Wellpad Separator Spec", "Steam Pressure", "Test + Descaling Fee", "Receipt #"},
     .familyPrefix = "geothermal_wellhead_service_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getGeothermalWellheadJobs, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("EPRA-GEO-STM-2026-812"));
         inputs<QDoubleSpinBox>(d)[0]->setValue(16.4);
     },
     .doneTitle = "Wellhead Steam Cleared \u2014 ", .numberPrefix = "GEO-STM-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Not Measured",
     .blockedText = "Enter the measured Steam Pressure; nothing was saved.",
     .moneyColumn = 3},
    {.code = "CML-DTR", .open = [](IndustryPages& p) { p.pos->openCamelMilkSprayDryDialog(); },
     .title = "Camel & Goat Milk Spray-Drying & Aflatoxin M1 Gate (<=0.05 ppb) (CML-DTR)", .size = {1040, 600},
     .headers = {"Powder Lot #", "Export Buyer & Tin Pack Spec", "Aflatoxin M1", "Export Lot Fee", "Receipt #"},
     .familyPrefix = "camel_milk_spray_dry_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getCamelMilkSprayDryLots, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KDB-CML-AFM1-2026-607"));
         inputs<QDoubleSpinBox>(d)[0]->setValue(0.02);
     },
     .doneTitle = "Milk Powder Cleared \u2014 ", .numberPrefix = "CML-DTR-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Not Measured",
     .blockedText = "Enter the measured Aflatoxin M1; nothing was saved.",
     .moneyColumn = 3},
    {.code = "HYD-TUR", .open = [](IndustryPages& p) { p.pos->openSmallHydroTurbineDialog(); },
     .title = "Small-Hydro Turbine Runner Overhaul & EPRA Grid-Sync Gate (HYD-TUR)", .size = {1040, 600},
     .headers = {"Hydro Job #", "IPP Client & Runner Spec", "EPRA Sync Ref", "Overhaul + Sync Fee", "Receipt #"},
     .familyPrefix = "small_hydro_turbine_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getSmallHydroTurbineJobs, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("EPRA-HYD-SYNC-2026-391"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Hydro Plant Grid-Synced \u2014 ", .numberPrefix = "HYD-TUR-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Small-Hydro EPRA Grid-Sync Gate Blocked",
     .blockedText = "Small-Hydro EPRA Grid-Sync Gate Blocked: Passed penstock hydrostatic pressure test and EPRA grid-sync "
                    "commissioning ref are required before synchronizing.",
     .moneyColumn = 3},
    {.code = "LNG-CRY", .open = [](IndustryPages& p) { p.pos->openCryogenicGasTankDialog(); },
     .title = "Cryogenic LNG/LOX ISO-Tank Refill & EPRA PRV Safety Gate (LNG-CRY)", .size = {1040, 600},
     .headers = {"Cryo #", "Client & LOX/LNG ISO-Tank Spec", "EPRA PRV Ref", "Cryo + Lease Fee", "Receipt #"},
     .familyPrefix = "cryogenic_gas_isotank_orders_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getCryogenicGasIsoTankOrders, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("EPRA-CRYO-PRV-2026-530"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Cryo ISO-Tank Dispatched \u2014 ", .numberPrefix = "LNG-CRY-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Cryogenic EPRA PRV Safety Gate Blocked",
     .blockedText = "Cryogenic EPRA PRV Safety Gate Blocked: Calibrated pressure-relief valve (PRV) test and EPRA cryogenic gas "
                    "safety ref are required before tank dispatch.",
     .moneyColumn = 3},
    {.code = "AIR-MRO", .open = [](IndustryPages& p) { p.pos->openAircraftMroCcheckDialog(); },
     .title = "Aircraft AMO/MRO C-Check Hangar & KCAA LAE CRS Release Gate (AIR-MRO)", .size = {1040, 600},
     .headers = {"MRO WO #", "Operator & Airframe C-Check Spec", "KCAA LAE Ref", "Man-Hrs + Spares", "Receipt #"},
     .familyPrefix = "aircraft_mro_ccheck_orders_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getAircraftMroCcheckOrders, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KCAA-LAE-CRS-2026-884"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Aircraft CRS Released \u2014 ", .numberPrefix = "AIR-MRO-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "KCAA AMO/MRO Release Gate Blocked",
     .blockedText = "KCAA AMO/MRO Release Gate Blocked: Dual-inspection logbook closure and KCAA Licensed Aircraft Engineer (LAE) "
                    "CRS sign-off are required before flight release.",
     .moneyColumn = 3},
    {.code = "PLM-OLR", .open = [](IndustryPages& p) { p.pos->openEdibleOilRefineryDialog(); },
     .title = "Edible Cooking-Oil Refinery & FFA (<=0.15%) KEBS Gate (PLM-OLR)", .size = {1040, 600},
     .headers = {"Refinery #", "Distributor & RBD Tanker Spec", "FFA Assay", "Tanker Batch Fee", "Receipt #"},
     .familyPrefix = "edible_oil_refinery_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getEdibleOilRefineryBatches, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KEBS-OIL-FFA-2026-622"));
         inputs<QDoubleSpinBox>(d)[1]->setValue(0.08);
     },
     .doneTitle = "Refined Oil Dispatched \u2014 ", .numberPrefix = "PLM-OLR-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Not Measured",
     .blockedText = "Enter the measured Free Fatty Acid; nothing was saved.",
     .moneyColumn = 3},
    {.code = "CLN-RMT", .open = [](IndustryPages& p) { p.pos->openCleanroomHepaValidationDialog(); },
     .title = "ISO Class-7 Cleanroom HVAC & HEPA Particle-Count Gate (<=352k/m3) (CLN-RMT)", .size = {1040, 600},
     .headers = {"Cert #", "Facility & ISO-14644 Suite Spec", "0.5um Particles", "DOP + Count Fee", "Receipt #"},
     .familyPrefix = "cleanroom_hepa_validation_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getCleanroomHepaValidationJobs, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("ISO14644-CL7-HEPA-2026-294"));
         inputs<QDoubleSpinBox>(d)[0]->setValue(124000);
     },
     .doneTitle = "Cleanroom Certified \u2014 ", .numberPrefix = "CLN-RMT-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Not Measured",
     .blockedText = "Enter the measured Particle Count; nothing was saved.",
     .moneyColumn = 3},
    {.code = "FBR-OSP", .open = [](IndustryPages& p) { p.pos->openFiberOpticOspDialog(); },
     .title = "Underground Fiber-Optic Trenching, Splicing & OTDR Loss Gate (<=0.35 dB/km) (FBR-OSP)", .size = {1040, 600},
     .headers = {"Link #", "Telco & Fiber Trench Spec", "OTDR Loss", "Trench + Splice Fee", "Receipt #"},
     .familyPrefix = "fiber_optic_osp_link_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getFiberOpticOspLinkJobs, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("CAK-OSP-OTDR-2026-519"));
         inputs<QDoubleSpinBox>(d)[1]->setValue(0.22);
     },
     .doneTitle = "Fiber Link Accepted \u2014 ", .numberPrefix = "FBR-OSP-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured OTDR Attenuation; nothing was saved.",
     .moneyColumn = 3},
    {.code = "IVF-CLN", .open = [](IndustryPages& p) { p.pos->openIvfFertilityLabDialog(); },
     .title = "Fertility & IVF Embryology Lab Cycle & Double-Witness Gate (IVF-CLN)", .size = {1040, 600},
     .headers = {"Cycle #", "Patient & Embryology Protocol", "Witness Log", "Cycle + Lab/Cryo", "Receipt #"},
     .familyPrefix = "ivf_fertility_cycle_cases_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getIvfFertilityCycleCases, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KMPDC-IVF-WIT-2026-208"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "IVF Cycle Settled \u2014 ", .numberPrefix = "IVF-CLN-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "IVF Embryology Double-Witness Gate Blocked",
     .blockedText = "IVF Embryology Double-Witness Gate Blocked: Signed patient consent and dual-embryologist "
                    "chain-of-witness log reference are required.",
     .moneyColumn = 3},
    {.code = "TRF-HVT", .open = [](IndustryPages& p) { p.pos->openHvTransformerOilDialog(); },
     .title = "High-Voltage Substation Transformer Oil & BDV Gate (>=60 kV) (TRF-HVT)", .size = {1040, 600},
     .headers = {"Job #", "Substation & Transformer Work", "BDV kV", "Oil + Test Fee", "Receipt #"},
     .familyPrefix = "hv_transformer_service_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getHvTransformerServiceJobs, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("EPRA-HV-BDV-2026-441"));
         inputs<QDoubleSpinBox>(d)[1]->setValue(68.5);
     },
     .doneTitle = "Transformer Energized \u2014 ", .numberPrefix = "TRF-HVT-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Breakdown Voltage; nothing was saved.",
     .moneyColumn = 3},
    {.code = "PCR-LAB", .open = [](IndustryPages& p) { p.pos->openPathologyPcrLabDialog(); },
     .title = "Private Blood Bank, Pathology & Molecular PCR ISO-15189 Gate (PCR-LAB)", .size = {1040, 600},
     .headers = {"PCR Batch #", "Hospital & Assay Panel", "Pathologist Ref", "Assay + QC Fee", "Receipt #"},
     .familyPrefix = "pathology_pcr_lab_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getPathologyPcrLabBatches, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KMPDC-PATH-ISO15189-2026-311"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "PCR Batch Released \u2014 ", .numberPrefix = "PCR-LAB-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "ISO-15189 Pathologist Release Gate Blocked",
     .blockedText = "ISO-15189 Pathologist Release Gate Blocked: Passed ISO-15189 QC run control and consultant "
                    "pathologist sign-off are required before report release.",
     .moneyColumn = 3},
    {.code = "CRN-LFT", .open = [](IndustryPages& p) { p.pos->openHeavyCraneHireDialog(); },
     .title = "Industrial Heavy Crane Hire & DOSH Lifting-Gear Gate (CRN-LFT)", .size = {1040, 600},
     .headers = {"Crane Job #", "Contractor & Tonnage Rig Spec", "DOSH Gear Cert", "Hire + Mob Fee", "Receipt #"},
     .familyPrefix = "heavy_crane_rigging_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getHeavyCraneRiggingJobs, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("DOSH-LFT-100T-2026-502"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Heavy Crane Dispatched \u2014 ", .numberPrefix = "CRN-LFT-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "DOSH Heavy-Lift Gate Blocked",
     .blockedText = "DOSH Heavy-Lift Gate Blocked: Signed DOSH lifting-gear inspection certificate and certified lift "
                    "plan are required before rigging.",
     .moneyColumn = 3},
    {.code = "CYB-SOC", .open = [](IndustryPages& p) { p.pos->openCyberSocPentestDialog(); },
     .title = "Managed Cybersecurity SOC, Pentest & Red-Team Remediation Gate (CYB-SOC)", .size = {1040, 600},
     .headers = {"SOC #", "Client & MDR / Pentest Scope", "Lead Pentester", "Retainer + Red-Team", "Receipt #"},
     .familyPrefix = "cyber_soc_pentest_retainers_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getCyberSocPentestRetainers, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("OSCP-CREST-SOC-2026-409"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Cyber SOC Cleared \u2014 ", .numberPrefix = "CYB-SOC-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Cyber SOC & Red-Team Gate Blocked",
     .blockedText = "Cyber SOC & Red-Team Gate Blocked: Signed Rules-of-Engagement (RoE), zero-critical-finding "
                    "clearance, and lead pentester cert ref are required before sign-off.",
     .moneyColumn = 3},
    {.code = "WND-TRB", .open = [](IndustryPages& p) { p.pos->openWindTurbineMaintenanceDialog(); },
     .title = "Utility Wind Turbine Blade & GWO Torque-Calibration Gate (WND-TRB)", .size = {1040, 600},
     .headers = {"Turbine Job #", "Wind Farm & Nacelle Scope", "GWO Lead Tech", "Service + Torque Fee", "Receipt #"},
     .familyPrefix = "wind_turbine_maintenance_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getWindTurbineMaintenanceJobs, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("GWO-TRQ-LTW-2026-582"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Wind Turbine Energized \u2014 ", .numberPrefix = "WND-TRB-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Wind Turbine GWO Torque Gate Blocked",
     .blockedText = "Wind Turbine GWO Torque Gate Blocked: GWO rope-access safety sign-off, calibrated nacelle "
                    "bolt-torque log, and lead tech cert ref are required before re-energizing.",
     .moneyColumn = 3},
    // The tank's name is the first text and is kept for the next dip of the same tank; only an
    // emptied tank is refused, which the register's own test checks.
    {.code = "TNK-DIP", .open = [](IndustryPages& p) { p.inventory->openBulkTankDipDialog(); },
     .title = "Bulk Fuel, LPG Sphere & Borehole Water Tank Dip-Stick Reconciliation (TNK-DIP)", .size = {950, 620},
     .headers = {"Dip #", "Tank Identifier", "Expected Book Closing", "Physical Dip", "Variance & Shrinkage Status"},
     .familyPrefix = "bulk_tank_dip_logs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getBulkTankDipLogs, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Tank Dip Recorded \u2014 ", .numberPrefix = "TNK-DIP-",
     .doneDetail = "Variance: -10.0 L", .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = -1,
     .heading = "Daily Tank Dip-Stick Volume vs Metered Sales Dispensed", .keepsClient = true, .clientJoin = "",
     .rowHeight = 46},
    {.code = "PWN-PLG", .open = [](IndustryPages& p) { p.inventory->openCollateralPledgesDialog(); },
     .title = "Pawnshop / Collateralized Micro-Pledge & Buy-Back Custody Vault (PWN-PLG)", .size = {1020, 660},
     .headers = {"Ticket #", "Pledgor & ID", "Pledged Collateral", "Principal + Custody Fee", "Status", "Vault Action"},
     .familyPrefix = "collateral_pledge_tickets_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&WarehouseVault::getCollateralPledgeTickets, db, t); },
     .passing = [](QDialog* d) {
         inputShowing(d, "Collateral Item (e.g. ThinkPad T14 / 18K Gold Chain)")->setText(QStringLiteral("Harness Laptop"));
     },
     .doneTitle = "Pledge Issued \u2014 ", .numberPrefix = "PWN-PLG-", .doneDetail = "Booked GL 1350 (JRN",
     .blockedTitle = "Pledge Blocked", .blockedText = "Enter pledgor name and pledged collateral description.",
     .moneyColumn = 3, .heading = "Collateralized Micro-Pledge Advances (GL 1350)", .clientJoin = "",
     .rowHeight = 44, .stretched = 2, .iconless = true, .rowColumn = 5, .rowButton = "Redeem", .rowAnswers = {"Cash"},
     .rowPainted = true, .clearedInputs = {1, 2, 3}},
    // A product typed alone is always a bake of the default plan: nothing its form can take is refused.
    {.code = "BKR-YLD", .open = [](IndustryPages& p) { p.inventory->openBakeryYieldMarkdownDialog(); },
     .title = "Bakery / Kitchen Daily Yield & Unsold Evening Markdown (BKR-YLD)", .size = {1000, 640},
     .headers = {"Batch #", "Product", "Actual / Plan (Yield %)", "Regular -> Eve Price", "Status", "Shelf Action"},
     .familyPrefix = "bakery_kitchen_yield_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getBakeryKitchenYieldBatches, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Fresh Bake Stocked \u2014 ", .numberPrefix = "BKR-YLD-",
     .doneDetail = "Yield: 96.7%", .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3,
     .heading = "Morning Bake Yield Efficiency %", .clientJoin = "", .rowHeight = 44, .iconless = true, .rowColumn = 5,
     .rowButton = "Eve Markdown", .rowPainted = true},
    // The member number is the first text; the farmer beside it is what the store requires.
    {.code = "AG-CUM", .open = [](IndustryPages& p) { p.inventory->openCooperativeWeighmentsDialog(); },
     .title = "Cooperative / SACCO Milk, Tea & Coffee Daily Weighment Cumulator (AG-CUM)", .size = {1020, 640},
     .headers = {"Ref #", "Member & Farmer", "AM + PM Total kg", "Gross - Store Adv", "Net Payout", "Action"},
     .familyPrefix = "cooperative_weighments_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getCooperativeWeighments, db, t); },
     .passing = [](QDialog* d) { inputShowing(d, "Farmer Full Name")->setText(QStringLiteral("Harness Farmer")); },
     .doneTitle = "Weighment Logged \u2014 ", .numberPrefix = "AG-CUM-", .doneDetail = "80.0 kg",
     .blockedTitle = "Weighment Blocked",
     .blockedText = "Enter farmer name, morning/evening weighment (kg), and rate per kg.", .moneyColumn = 4,
     .heading = "Farmer Morning + Evening Weighments (kg)", .rowHeight = 44, .iconless = true, .rowColumn = 5,
     .rowButton = "Pay Farmer", .rowAnswers = {"M-Pesa"}, .rowPainted = true, .clearedInputs = {1}},
    // The client typed goes into the notes; the unit is the first of the list, which a refusal empties.
    {.code = "COLD-LOG", .open = [](IndustryPages& p) { p.inventory->openColdChainTempLogsDialog(); },
     .title = "Cold-Chain Temperature Excursion Log & HACCP Compliance Register (COLD-LOG)", .size = {940, 620},
     .headers = {"Log #", "Cold Unit & Timestamp", "Allowed Band", "Recorded \u00B0C", "HACCP Status & Corrective Action"},
     .familyPrefix = "cold_chain_temp_logs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&WarehouseVault::getColdChainTempLogs, db, t); },
     // The reading is taken for each log: the form opens without one.
     .passing = [](QDialog* d) { inputs<QDoubleSpinBox>(d)[2]->setValue(4.4); },
     .doneTitle = "Cold-Chain Reading Logged \u2014 ", .numberPrefix = "COLD-LOG-",
     .doneDetail = "COMPLIANT (4.4\u00B0C)", .blockedTitle = "Cold-Chain Error",
     .blockedText = "Enter fridge, freezer, milk-cooler, or cold-room unit name.", .moneyColumn = -1,
     .heading = "Pharmacy Vaccine Fridge, Dairy Cooler & Butchery Chiller", .clientJoin = "\n",
     .refusing = [](QDialog* d) {
         inputs<QComboBox>(d)[0]->setCurrentText(QString());
         inputs<QDoubleSpinBox>(d)[2]->setValue(4.4);
     },
     .clientShown = "Pharmacy Vaccine Fridge #1 (+2..+8\u00B0C)"},
    {.code = "CSG-IN", .open = [](IndustryPages& p) { p.inventory->openConsignmentInStockDialog(); },
     .title = "Consignment-In Supplier Stock & Pay-On-Scan Settlement (CSG-IN)", .size = {960, 640},
     .headers = {"Batch #", "Consignor & Product", "Received / Settled", "Unsettled Units", "Consignor Rate & Margin",
                 "Pay-On-Scan"},
     .familyPrefix = "consignment_in_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&WarehouseVault::getConsignmentInBatches, db, t); },
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Harness Consigned Lamp")); },
     .doneTitle = "Consignment-In Intaken \u2014 ", .numberPrefix = "CSG-IN-",
     .doneDetail = "Added to catalog stock with zero upfront payable", .blockedTitle = "Consignment-In Blocked",
     // Its money column reads "Pay KES 750" on a line with the margin: none starts with the currency.
     .blockedText = "Enter consignor supplier name, item name, and quantity received.", .moneyColumn = -1,
     .heading = "Consignment-In Supplier Merchandise", .clientJoin = "\n", .rowHeight = 48, .rowColumn = 5,
     .rowButton = "Settle Sold Units", .rowAnswers = {"5", "M-Pesa"}, .clearedInputs = {1}},
    // The material is the only text, and every cut of a catalogue item it names is billed: its
    // refusals are the register's own test's.
    {.code = "DIM-CUT", .open = [](IndustryPages& p) { p.inventory->openDimensionalCutPricingDialog(); },
     .title = "Dimensional Cut-to-Size Pricing Studio \u2014 Glass, Timber, Steel & Sheets (DIM-CUT)", .size = {960, 630},
     .headers = {"Cut #", "Material", "Dimensions & Kerf", "Chargeable Area/Length", "Total Billed"},
     .familyPrefix = "dimensional_cut_orders_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getDimensionalCutOrders, db, t); },
     .passing = &catalogueHoldsTheClient, .doneTitle = "Dimensional Cut Billed \u2014 ", .numberPrefix = "DIM-CUT-",
     .doneDetail = "Receipt RCP-", .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 4,
     .heading = "Square-Meter (W \u00D7 H) & Linear-Meter", .keepsClient = true, .clientJoin = ""},
    {.code = "VET-VAC", .open = [](IndustryPages& p) { p.inventory->openVeterinaryVaccinationCardsDialog(); },
     .title = "Veterinary Herd / Pet Vaccination, Deworming & Withdrawal Card (VET-VAC)", .size = {1000, 620},
     .headers = {"Card #", "Owner & Animal/Herd", "Vaccine & Safe Milk/Meat Date", "Next Booster", "Fee Receipt"},
     .familyPrefix = "veterinary_vaccination_cards_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getVeterinaryVaccinationCards, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Friesian #FC-19"));
         inputs<QLineEdit>(d)[2]->setText(QStringLiteral("FMD Booster"));
     },
     .doneTitle = "Vet Card Issued \u2014 ", .numberPrefix = "VET-VAC-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Vet Card Blocked",
     .blockedText = "Enter livestock/pet owner, animal/herd ID, vaccine name, and fee.",
     .moneyColumn = 4,
     .heading = "Livestock & Pet Vaccination Batch Logs, Milk/Meat Withdrawal Days & Booster Due Alerts",
     .rowHeight = 42, .iconless = true, .clearedInputs = {1, 2}},
    {.code = "WHS-STR", .open = [](IndustryPages& p) { p.inventory->openThirdPartyStorageBillingDialog(); },
     .title = "Cold-Storage / Grain Warehouse Third-Party Pallet Space Billing (WHS-STR)", .size = {1000, 620},
     .headers = {"Lot #", "Depositor & Commodity", "Units \u00D7 Days", "Accrued Total", "Action"},
     .familyPrefix = "third_party_storage_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getThirdPartyStorageLots, db, t); },
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Export Hass Avocados")); },
     .doneTitle = "Storage Lot Intaken \u2014 ", .numberPrefix = "WHS-STR-", .doneDetail = "Harness Client Ltd",
     .blockedTitle = "Storage Intake Blocked",
     .blockedText = "Enter depositor client name, stored commodity, and pallet/bag count.",
     .moneyColumn = 3,
     .heading = "Depositor Pallets/Bags \u00D7 Days \u00D7 Daily Rate + Forklift In/Out Handling Invoice Billing",
     .clientJoin = " \u2014 ", .rowHeight = 44, .iconless = true, .rowColumn = 4, .rowButton = "Release & Invoice",
     .rowAnswers = {"30"}, .rowPainted = true, .clearedInputs = {1}},
    // The probe's prompt asks for a typed reading, so its row action is driven by its own test.
    {.code = "SAW-KIL", .open = [](IndustryPages& p) { p.inventory->openSawmillKilnBatchesDialog(); },
     .title = "Timber Sawmill / Log Recovery & Kiln Seasoning Batch Tracker (SAW-KIL)", .size = {1000, 620},
     .headers = {"Batch #", "Species & Grade", "Sawn / Logs (Yield %)", "Moisture vs Target", "Kiln Action"},
     .familyPrefix = "sawmill_kiln_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getSawmillKilnBatches, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Kiln Batch Loaded \u2014 ", .numberPrefix = "SAW-KIL-", .doneDetail = "Harness Client Ltd",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = -1,
     .heading = "Roundwood Input (m\u00B3) -> Sawn Timber Recovery %, Kiln Moisture Target % Gate & Retail Yard Release",
     .clientJoin = "", .rowHeight = 44, .iconless = true},
    // The compact inventory registers of the scrap yard, the factory, the feedlot, the bonded
    // warehouse and the plant hire desk: no gate, so a client typed alone passes but where a row
    // the store refuses is made.
    {.code = "SCR-BUY", .open = [](IndustryPages& p) { p.inventory->openScrapMetalWeighInDialog(); },
     .title = "Recycling, Scrap Metal & PET Bailer Weigh-In Payout Desk (SCR-BUY)", .size = {980, 600},
     .headers = {"Ticket #", "Collector & Material", "Gross \u2192 Net kg", "Collector Payout (GL 1200)", "Voucher Ref"},
     .familyPrefix = "scrap_metal_tickets_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getScrapMetalWeighInTickets, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Scrap Paid \u2014 ", .numberPrefix = "SCR-BUY-", .doneDetail = "Voucher ",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3},
    {.code = "FAC-GRD", .open = [](IndustryPages& p) { p.inventory->openFactoryProduceGradingDialog(); },
     .title = "Tea / Coffee / Macadamia Factory Green-Leaf Grading & Bonus Pool (FAC-GRD)", .size = {980, 600},
     .headers = {"Ticket #", "Grower & Grade", "Net Graded kg", "Advance Paid", "Accrued Bonus", "Bonus Settlement"},
     .familyPrefix = "factory_produce_grading_tickets_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getFactoryProduceGradingTickets, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Produce Graded \u2014 ", .numberPrefix = "FAC-GRD-", .doneDetail = "Advance ",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3, .rowColumn = 5, .rowButton = "Pay Bonus",
     .rowAnswers = {"M-Pesa"}, .rowPainted = true},
    {.code = "LVS-FCR", .open = [](IndustryPages& p) { p.inventory->openLivestockFeedlotFcrDialog(); },
     .title = "Livestock & Poultry Feedlot Batch FCR, Mortality & Dressed Harvest (LVS-FCR)", .size = {980, 600},
     .headers = {"Batch #", "Flock / Feedlot House", "Survival & Mortality %", "FCR (Feed / Live kg)", "Dressed Cold-Room Yield"},
     .familyPrefix = "livestock_feedlot_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getLivestockFeedlotBatches, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Flock Harvested \u2014 ", .numberPrefix = "LVS-FCR-", .doneDetail = "FCR ",
     .blockedTitle = "Feedlot Batch Blocked",
     .blockedText = "Enter flock/herd title, head count, valid mortality, feed consumed (kg), and live weight (kg).",
     .moneyColumn = -1, .clientJoin = "",
     .refusing = [](QDialog* d) { inputs<QSpinBox>(d)[1]->setValue(inputs<QSpinBox>(d)[0]->value()); }},
    {.code = "BND-WHS", .open = [](IndustryPages& p) { p.inventory->openBondedCustomsWarehouseDialog(); },
     .title = "Commercial Dry-Port & Bonded Customs Warehouse C-Number Release (BND-WHS)", .size = {980, 600},
     .headers = {"Bond Lot #", "Importer & C-Number", "Remaining Under Bond", "Deferred Duty Exposure", "Status", "Action"},
     .familyPrefix = "bonded_customs_warehouse_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getBondedCustomsWarehouseLots, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Bond Entry Registered \u2014 ", .numberPrefix = "BND-WHS-",
     .doneDetail = "C-2026-MSA-44109", .blockedTitle = "Bond Entry Blocked",
     .blockedText = "Enter importer name, Customs C-Number, bonded cargo units, and deferred duty per unit.",
     .moneyColumn = 3, .clientJoin = " (", .refusing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); }},
    {.code = "CRN-HIR", .open = [](IndustryPages& p) { p.inventory->openHeavyPlantHireDialog(); },
     .title = "Heavy Earthmoving, Excavator & Crane Wet/Dry Hire & Fuel Recovery (CRN-HIR)", .size = {980, 600},
     .headers = {"Contract #", "Contractor & Machine", "Hours Worked", "Hire + Mobilization", "Tax Invoice"},
     .familyPrefix = "heavy_plant_hire_contracts_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getHeavyPlantHireContracts, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Plant Hire Invoiced \u2014 ", .numberPrefix = "CRN-HIR-",
     .doneDetail = "Invoice INV-", .blockedTitle = "Plant Hire Blocked",
     .blockedText = "Enter contractor client, machine registration, worked hours/days, and hire rate.",
     .moneyColumn = 3, .refusing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); }},
    // No gate on the registration: any serial typed registers; the row's dispatch asks the customer.
    {.code = "CYL-FLT", .open = [](IndustryPages& p) { p.inventory->openCylinderFleetHydroDialog(); },
     .title = "Cylinder / Drum / IBC Tote Serialized Fleet & Hydro-Test Gate (CYL-FLT)", .size = {1000, 640},
     .headers = {"Fleet #", "Stamped Serial", "Vessel Type", "Custody Holder", "Hydro-Test Expiry", "Fleet Action"},
     .familyPrefix = "serialized_cylinder_fleet_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getSerializedCylinderFleet, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Vessel Registered \u2014 ", .numberPrefix = "CYL-FLT-",
     .doneDetail = "HARNESS CLIENT LTD", .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = -1,
     .heading = "Stamped LPG Cylinders, Beer Kegs & IBC Totes", .clientJoin = "", .rowHeight = 44, .stretched = 2,
     .iconless = true, .rowColumn = 5, .rowButton = "Dispatch Client", .rowAnswers = {"Harness Hotel"},
     .rowPainted = true, .clientShown = "HARNESS CLIENT LTD"},
    // The initial readings pass; a current reading below the previous one is what the store refuses.
    {.code = "GEN-HRS", .open = [](IndustryPages& p) { p.inventory->openEquipmentRuntimeMetersDialog(); },
     .title = "Borehole / Solar / Generator Preventive Runtime Hours & Service Meter (GEN-HRS)", .size = {1000, 620},
     .headers = {"Log #", "Equipment Asset", "Runtime Delta", "Burn Rate (L/hr)", "Service Status"},
     .familyPrefix = "equipment_runtime_meter_logs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getEquipmentRuntimeMeterLogs, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Runtime Logged \u2014 ", .numberPrefix = "GEN-HRS-",
     .doneDetail = "Harness Client Ltd", .blockedTitle = "Meter Log Blocked",
     .blockedText = "Enter equipment name and ensure current hour-meter >= previous reading.", .moneyColumn = -1,
     .heading = "Engine Runtime Hours (hrs)", .clientJoin = "",
     .refusing = [](QDialog* d) {
         for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
             if (namedAs(box, QStringLiteral("Current Reading")))
                 box->setValue(900);
     }, .rowHeight = 42, .iconless = true},
    // The initial weights pass; a gross equal to the tare is what the store refuses.
    {.code = "WBR-TON", .open = [](IndustryPages& p) { p.inventory->openWeighbridgeTonnageDialog(); },
     .title = "Quarry, Sand, Ballast & Concrete Weighbridge Tonnage Ticket (WBR-TON)", .size = {1000, 620},
     .headers = {"Ticket #", "Tipper & Material", "Gross - Tare = Net (t)", "Total Billed", "Receipt"},
     .familyPrefix = "weighbridge_tonnage_tickets_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getWeighbridgeTonnageTickets, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Weighbridge Dispatched \u2014 ", .numberPrefix = "WBR-TON-",
     .doneDetail = "Receipt RCP-", .blockedTitle = "Weighbridge Blocked",
     .blockedText = "Enter tipper plate, ensure Gross > Tare tonnes, and set positive rate/tonne.", .moneyColumn = 3,
     .heading = "Tipper Gross Weight (t) - Tare Weight (t)", .clientJoin = " \u2014 ",
     .refusing = [](QDialog* d) { inputs<QDoubleSpinBox>(d)[0]->setValue(10.4); }, .rowHeight = 42, .iconless = true,
     .clientShown = "HARNESS CLIENT LTD"},
    // No gate and nothing out of the form's bounds that the store refuses: its refusals are the
    // register's own test's.
    {.code = "FSH-LND", .open = [](IndustryPages& p) { p.inventory->openFisheryCatchLandingDialog(); },
     .title = "Commercial Fishery Boat Catch Landing & Cold-Fillet Recovery (FSH-LND)", .size = {980, 600},
     .headers = {"Landing #", "Boat & Species", "Whole -> Cold Fillets", "Boat Payout (GL 5000)", "Voucher Ref"},
     .familyPrefix = "fishery_catch_landings_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getFisheryCatchLandings, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Catch Landed \u2014 ", .numberPrefix = "FSH-LND-",
     .doneDetail = "Voucher ", .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3},
    {.code = "FLR-EXP", .open = [](IndustryPages& p) { p.inventory->openFloricultureExportPackhouseDialog(); },
     .title = "Greenhouse & Floriculture Cut-Flower Export Packhouse Stem Grading (FLR-EXP)", .size = {980, 600},
     .headers = {"Export Batch #", "Auction / Buyer & Variety", "Export Stems & Boxes", "FOB Invoice Total", "Invoice"},
     .familyPrefix = "floriculture_export_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getFloricultureExportBatches, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Export Packed \u2014 ", .numberPrefix = "FLR-EXP-",
     .doneDetail = "Invoice INV-", .blockedTitle = "Packhouse Blocked",
     .blockedText = "Enter buyer/auction consignee, gross stems, valid defect count (< gross), stems/box, and FOB price.",
     .moneyColumn = 3, .keepsClient = true,
     .refusing = [](QDialog* d) { inputs<QSpinBox>(d)[1]->setValue(10000); }},
    {.code = "RST-COF", .open = [](IndustryPages& p) { p.inventory->openCoffeeRoasteryBatchesDialog(); },
     .title = "Coffee Roastery Green-Bean Weight Loss, Cupping QC & Retail Packs (RST-COF)", .size = {980, 600},
     .headers = {"Roast Batch #", "Origin & Profile", "Shrinkage Loss %", "Cupping QC", "Retail Packs Taken In"},
     .familyPrefix = "coffee_roastery_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getCoffeeRoasteryBatches, db, t); },
     // The reading by its unit: a pop-up's form may lay its boxes out otherwise.
     .passing = [](QDialog* d) { catchFlowerReading(d, " pts", 86.5); },
     .doneTitle = "Roast Batch Packed \u2014 ", .numberPrefix = "RST-COF-", .doneDetail = "164 packs added to stock",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Cupping Score; nothing was saved.",
     .moneyColumn = -1, .keepsClient = true, .clientJoin = ""},
    {.code = "HNY-EXT", .open = [](IndustryPages& p) { p.inventory->openApiaryHoneyBatchesDialog(); },
     .title = "Apiary Honey Raw Comb Extraction, Moisture Brix QC (<= 20%) & Jar Bottling (HNY-EXT)", .size = {1020, 600},
     .headers = {"Batch #", "Apiary & Floral Origin", "Moisture QC", "Beekeeper Payout", "Bottled Jars Taken In"},
     .familyPrefix = "apiary_honey_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getApiaryHoneyBatches, db, t); },
     .passing = [](QDialog* d) { catchFlowerReading(d, "% H2O", 17.8); },
     .doneTitle = "Honey Bottled \u2014 ", .numberPrefix = "HNY-EXT-", .doneDetail = "120 jars added \u00B7 Paid ",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Moisture; nothing was saved.", .moneyColumn = 3},
    // The style is the first line edit: it stands in for the client and is kept after a success.
    {.code = "BRW-KGG", .open = [](IndustryPages& p) { p.inventory->openCraftBreweryBatchesDialog(); },
     .title = "Craft Brewery & Winery Gravity ABV%, KRA EGMS Excise Gate & Keg Racking (BRW-KGG)", .size = {1020, 600},
     .headers = {"Batch #", "Beer / Wine Style", "ABV %", "EGMS Stamp Ref", "Kegs Stocked"},
     .familyPrefix = "craft_brewery_excise_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&WarehouseVault::getCraftBreweryBatches, db, t); },
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("EGMS-KE-2026-31577")); },
     .doneTitle = "Brewery Racked \u2014 ", .numberPrefix = "BRW-KGG-", .doneDetail = "20 kegs stocked",
     .blockedTitle = "EGMS Excise Gate Blocked",
     .blockedText = "Brewery Excise Gate Blocked: Valid KRA EGMS excise stamp batch reference is mandatory before "
                    "racking/bottling.",
     .moneyColumn = -1, .keepsClient = true, .clientJoin = ""},
    {.code = "GLS-ALU", .open = [](IndustryPages& p) { p.inventory->openGlassAluminumFabDialog(); },
     .title = "Glass, Aluminum & UPVC Window Fabrication Sq-Meter Offcut & Glazing Desk (GLS-ALU)", .size = {1040, 600},
     .headers = {"Order #", "Client Site & Profile Spec", "Billable Sq-m (+Offcut)", "Total Glazing Fee", "Invoice #"},
     .familyPrefix = "glass_aluminum_fab_orders_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getGlassAluminumFabOrders, db, t); },
     .passing = [](QDialog* d) { inputs<QComboBox>(d)[0]->setCurrentIndex(0); },
     .doneTitle = "Glazing Certified \u2014 ", .numberPrefix = "GLS-ALU-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Glazing Safety Gate Blocked",
     .blockedText = "Glazing Safety Gate Blocked: Toughened / Laminated safety glass certification is mandatory "
                    "before site dispatch.",
     .moneyColumn = 3},
    {.code = "CNC-FAB", .open = [](IndustryPages& p) { p.inventory->openCncFabBureauDialog(); },
     .title = "3D Printing, CNC Machining & Laser-Cutting Fab Bureau CAD Tolerance QC (CNC-FAB)", .size = {1040, 600},
     .headers = {"Job #", "Client & CAD Material Spec", "QC Sign-Off", "Total Fab Fee", "Invoice #"},
     .familyPrefix = "cnc_fab_bureau_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getCncFabBureauJobs, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Eng. W. Achieng \u00B7 \u00B10.05mm OK"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "CNC/3D Fab Invoiced \u2014 ", .numberPrefix = "CNC-FAB-", .doneDetail = "Invoice INV-",
     .blockedTitle = "CAD Tolerance QC Gate Blocked",
     .blockedText = "CAD Tolerance QC Gate Blocked: Passed dimensional tolerance inspection and engineer sign-off are "
                    "required.",
     .moneyColumn = 3},
    {.code = "DYR-CLG", .open = [](IndustryPages& p) { p.inventory->openDairyChillingPlantDialog(); },
     .title = "Dairy Chilling Plant Raw Milk Lactometer/Alcohol QC & Bulk Intake (DYR-CLG)", .size = {1020, 600},
     .headers = {"Intake #", "Supplier & Chiller Tank", "Lactometer SG", "Farmer Payout", "Chilled Bulk Liters"},
     .familyPrefix = "dairy_chilling_intakes_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getDairyChillingIntakes, db, t); },
     // The density box by its unset text: a pop-up form may place it after the other boxes.
     .passing = [](QDialog* d) {
         for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
             if (!box->specialValueText().isEmpty())
                 box->setValue(1.03);
     },
     .doneTitle = "Chilled Milk Taken In \u2014 ", .numberPrefix = "DYR-CLG-", .doneDetail = "390.0 L \u00B7 Paid ",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Lactometer SG; nothing was saved.",
     .moneyColumn = 3},
    // Every hide the form can take is cured by the attesting click: the store refuses a lot with
    // no hide accepted.
    {.code = "TNR-HID", .open = [](IndustryPages& p) { p.inventory->openTanneryHideCuringDialog(); },
     .title = "Tannery & Abattoir Hide Salt-Curing Grading (I-IV) & Wet-Blue Leather Intake (TNR-HID)",
     .size = {1020, 600},
     .headers = {"Lot #", "Abattoir & Grade", "Accepted / Raw", "Butcher Payout", "Wet-Blue Stocked"},
     .familyPrefix = "tannery_hide_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getTanneryHideLots, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Wet-Blue Lot Taken In \u2014 ", .numberPrefix = "TNR-HID-", .doneDetail = "94 hides \u00B7 Paid ",
     .blockedTitle = "Tannery QC Blocked",
     .blockedText = "Enter abattoir/butcher supplier, accepted hide count (>0), and buy rate per hide.",
     .moneyColumn = 3,
     .refusing = [](QDialog* d) { inputs<QSpinBox>(d)[1]->setValue(100); }},
    {.code = "BTL-WTR", .open = [](IndustryPages& p) { p.inventory->openBottledWaterPlantDialog(); },
     .title = "Bottled Water & Soda Micro-Plant Ozone/TDS Lab QC (<= 250 ppm) & Case Intake (BTL-WTR)",
     .size = {1020, 600},
     .headers = {"Batch #", "Brand & Pack Size", "Shrinkage %", "TDS Lab QC", "Cases Stocked"},
     .familyPrefix = "bottled_water_microplant_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getBottledWaterBatches, db, t); },
     .passing = [](QDialog* d) { inputs<QDoubleSpinBox>(d)[0]->setValue(110); },
     .doneTitle = "Water Batch Stocked \u2014 ", .numberPrefix = "BTL-WTR-", .doneDetail = "100 cases added",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured TDS Reading; nothing was saved.",
     .moneyColumn = -1, .keepsClient = true, .clientJoin = ""},
    {.code = "PHR-GMP", .open = [](IndustryPages& p) { p.inventory->openCompoundingGmpBatchesDialog(); },
     .title = "Compounding Pharmacy & Cosmetics GMP Formulation Stability Gate & Bottling (PHR-GMP)",
     .size = {1020, 600},
     .headers = {"Batch #", "Formula & Strength", "Net Fill ml", "Pharmacist QA", "Units Stocked"},
     .familyPrefix = "compounding_gmp_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getCompoundingGmpBatches, db, t); },
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Pharm. A. Otieno (PPB 5521)")); },
     .doneTitle = "GMP Batch Released \u2014 ", .numberPrefix = "PHR-GMP-", .doneDetail = "190 units stocked",
     .blockedTitle = "GMP QA Blocked",
     .blockedText = "GMP Stability Gate Blocked: Passed stability test and licensed Pharmacist/QA sign-off are "
                    "mandatory before releasing compounded units.",
     .moneyColumn = -1, .keepsClient = true, .clientJoin = ""},
    {.code = "FSC-QRY", .open = [](IndustryPages& p) { p.documents->openStatutoryFiscalQueueDialog(); },
     .title = "Statutory E-Invoicing / Fiscal QR Signature & Offline Queue Retry (FSC-QRY)", .size = {1020, 640},
     .headers = {"Queue #", "Invoice & Buyer", "Gross (Taxable + VAT)", "CU Signature Hash", "Transmission Status"},
     .familyPrefix = "statutory_fiscal_queue_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getStatutoryFiscalQueue, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Fiscal Signed \u2014 ", .numberPrefix = "FSC-QRY-", .doneDetail = "CU-SIG-",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 2,
     .heading = "Control-Unit Fiscal Signatures (CU-SIG), QR Verification Links & Offline Outage Retry Queue",
     .clientJoin = " \u2014 ", .rowHeight = 42, .iconless = true, .clearedInputs = {1}},
    {.code = "CNF-JOB", .open = [](IndustryPages& p) { p.documents->openClearingDemurrageJobsDialog(); },
     .title = "Clearing & Forwarding Container Demurrage & Port Disbursement File (CNF-JOB)", .size = {1020, 640},
     .headers = {"File #", "Importer & Container", "Dwell vs Free Days", "Port + Demurrage + Fee", "Status", "Action"},
     .familyPrefix = "clearing_forwarding_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getClearingForwardingJobs, db, t); },
     .passing = [](QDialog* d) { inputShowing(d, "Container # (e.g. MSKU9044120)")->setText(QStringLiteral("MSKU9044120")); },
     .doneTitle = "C&F File Opened \u2014 ", .numberPrefix = "CNF-JOB-", .doneDetail = "MSKU9044120",
     .blockedTitle = "C&F File Blocked",
     .blockedText = "Enter importer client name and container / B/L number.",
     .moneyColumn = 3,
     .heading = "Bill of Lading (B/L), Container Free-Days Countdown, Port Disbursements & Agency Fee Billing",
     .rowHeight = 44, .iconless = true, .rowColumn = 5, .rowButton = "Clear & Invoice", .rowAnswers = {"17"},
     .rowPainted = true, .clearedInputs = {1, 2}},
    {.code = "SEC-PST", .open = [](IndustryPages& p) { p.documents->openSecurityGuardPostsDialog(); },
     .title = "Security Guarding, Manned Post Deployment & Monthly Billing (SEC-PST)", .size = {1000, 620},
     .headers = {"Post #", "Client Site", "Day + Night Guards", "Monthly Contract", "Last Billed"},
     .familyPrefix = "security_guard_post_contracts_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&WarehouseVault::getSecurityGuardPostContracts, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Guard Post Enrolled \u2014 ", .numberPrefix = "SEC-PST-", .doneDetail = "Harness Client Ltd",
     .blockedTitle = "Post Blocked",
     .blockedText = "Enter client site name, deployed guard count, and monthly rate per guard.",
     .moneyColumn = 3,
     .heading = "Client Day/Night Guard Deployments, K9/Patrol Add-ons & 1-Click Monthly Billing",
     .clientJoin = "",
     .refusing = [](QDialog* d) {
         inputs<QSpinBox>(d)[0]->setValue(0);
         inputs<QSpinBox>(d)[1]->setValue(0);
     },
     .rowHeight = 42, .iconless = true},
    {.code = "TND-BND", .open = [](IndustryPages& p) { p.documents->openTenderBondGuaranteesDialog(); },
     .title = "Tender / Bid Bonds, Performance Guarantees & Bank BG Expiry Register (TND-BND)", .size = {960, 630},
     .headers = {"Bond #", "Procuring Entity & Tender", "Issuing Bank", "Guarantee & Margin", "Expiry",
                 "Status / Release"},
     .familyPrefix = "tender_bond_guarantees_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getTenderBondGuarantees, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Tender Bond Logged \u2014 ", .numberPrefix = "TND-BND-", .doneDetail = "Harness Client Ltd",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3,
     .heading = "Bid Security Bonds, Performance Guarantees (BG), Cash Margin Collateral & Release Alerts",
     .clientJoin = "", .rowHeight = 48, .rowColumn = 5, .rowButton = "Release BG", .rowPainted = true,
     .clearedInputs = {1}},
    {.code = "PRP-RNT", .open = [](IndustryPages& p) { p.documents->openPropertyRentRollDialog(); },
     .title = "Commercial Property Rent Roll, CAM Service Charge & Escalation (PRP-RNT)", .size = {1020, 650},
     .headers = {"Unit Code", "Unit & Lessee Tenant", "Rent + CAM / Mo", "Escalation", "Last Billed", "Action"},
     .familyPrefix = "property_lease_units_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getPropertyLeaseUnits, db, t); },
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Amani Pharmacy Ltd")); },
     .doneTitle = "Lease Unit Enrolled \u2014 ", .numberPrefix = "PRP-RNT-", .doneDetail = "Harness Client Ltd",
     .blockedTitle = "Lease Unit Blocked",
     .blockedText = "Enter unit/shop label, lessee tenant name, and monthly base rent.",
     .moneyColumn = 2,
     .heading = "Property Rent Roll, Service Charge (CAM) & Annual Escalation",
     .clientJoin = " \u2014 ", .rowHeight = 44, .banner = true, .rowColumn = 5, .rowButton = "Escalate +%",
     .rowPainted = true, .clearedInputs = {1}},
    // A patient typed alone is billed (no gate on the bill); the sign-off is typed for the row's
    // release and kept for the next one.
    {.code = "RAD-IMG", .open = [](IndustryPages& p) { p.inventory->openDiagnosticRadiologyDialog(); },
     .title = "Diagnostic Radiology (MRI / CT / X-Ray) Contrast Billing & Radiologist Sign-Off Gate (RAD-IMG)",
     .size = {1060, 620},
     .headers = {"Order #", "Patient & Imaging Modality", "Co-Pay / Insurer", "Report Status", "Action"},
     .familyPrefix = "diagnostic_radiology_orders_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getDiagnosticRadiologyOrders, db, t); },
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Dr. H. Harness")); },
     .doneTitle = "Scan Billed \u2014 ", .numberPrefix = "RAD-IMG-", .doneDetail = "Co-Pay RCP-",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = -1, .clientJoin = "", .rowColumn = 4,
     .rowButton = "Sign & Release"},
    // The formula's text is a description the store keeps for the next blend; the flashpoint is
    // measured for each one.
    {.code = "CHM-PNT", .open = [](IndustryPages& p) { p.inventory->openChemicalPaintBatchesDialog(); },
     .title = "Chemical & Paint Blending Flashpoint SDS Safety Gate & Drum Stock Intake (CHM-PNT)",
     .size = {1020, 600},
     .headers = {"Batch #", "Shade & Formula", "Net Liters", "Flashpoint SDS", "20L Pails Stocked"},
     .familyPrefix = "chemical_paint_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getChemicalPaintBatches, db, t); },
     .passing = [](QDialog* d) {
         // The one box still unset, wherever a module view's pop-up places it.
         for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
             if (box->value() <= box->minimum())
                 measure(box, 68);
     },
     .doneTitle = "Paint Batch Stocked \u2014 ", .numberPrefix = "CHM-PNT-", .doneDetail = "50 pails added",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Flashpoint; nothing was saved.",
     .moneyColumn = -1, .keepsClient = true, .clientJoin = ""},
    {.code = "PKG-MNF", .open = [](IndustryPages& p) { p.inventory->openPackagingPrintRunDialog(); },
     .title = "Corrugated Carton, Flexo Label & Food-Grade Packaging Print QC Gate (PKG-MNF)", .size = {1040, 600},
     .headers = {"Run #", "FMCG Brand & Carton Spec", "BRC/KEBS Cert", "Print Run Total", "Invoice #"},
     .familyPrefix = "packaging_print_run_orders_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getPackagingPrintRunOrders, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KEBS-FOODPKG-2026-777"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Packaging Palletized \u2014 ", .numberPrefix = "PKG-MNF-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Food-Grade Packaging QC Gate Blocked",
     .blockedText = "Food-Grade Packaging QC Gate Blocked: Passed ink-migration safety test and BRC/KEBS cert ref are "
                    "required.",
     .moneyColumn = 3},
    {.code = "NDT-WLD", .open = [](IndustryPages& p) { p.inventory->openIndustrialWeldingNdtDialog(); },
     .title = "Industrial Pipeline Welding & ASME Level-II Radiographic NDT QC Gate (NDT-WLD)", .size = {1040, 600},
     .headers = {"NDT Cert #", "EPC Client & Pipeline Spec", "ASNT Inspector", "Welding + NDT Fee", "Invoice #"},
     .familyPrefix = "industrial_welding_ndt_orders_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getIndustrialWeldingNdtOrders, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("ASNT-L2-UT/RT-2026-519"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "NDT Welds Certified \u2014 ", .numberPrefix = "NDT-WLD-", .doneDetail = "Invoice INV-",
     .blockedTitle = "ASME NDT Welding Gate Blocked",
     .blockedText = "ASME NDT Welding Gate Blocked: Level-II radiographic/ultrasonic NDT pass and inspector ref are "
                    "required.",
     .moneyColumn = 3},
    // The oxygen is measured for each batch: a client typed alone has no reading to dispatch on.
    {.code = "AQP-FNG", .open = [](IndustryPages& p) { p.inventory->openAquacultureHatcheryDialog(); },
     .title = "Aquaculture Tilapia/Catfish Hatchery Fingerling Grading & O2 QC Gate (AQP-FNG)", .size = {1040, 600},
     .headers = {"Batch #", "Fish Farm & Species Grade", "Dissolved O2", "Hatchery Total", "Invoice #"},
     .familyPrefix = "aquaculture_hatchery_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getAquacultureHatcheryBatches, db, t); },
     .passing = [](QDialog* d) { catchFlowerReading(d, " mg/L O2", 6.8); },
     .doneTitle = "Fingerlings Dispatched \u2014 ", .numberPrefix = "AQP-FNG-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Dissolved O2; nothing was saved.",
     .moneyColumn = 3},
    {.code = "IRR-DRP", .open = [](IndustryPages& p) { p.inventory->openDripIrrigationSystemDialog(); },
     .title = "Precision Drip Irrigation, Fertigation & Pressure-Uniformity Gate (IRR-DRP)", .size = {1040, 600},
     .headers = {"Project #", "Farm & Drip/Fertigation Spec", "Emitter DU", "System Total", "Invoice #"},
     .familyPrefix = "precision_drip_irrigation_projects_",
     .stored = [](VaultDatabase& db, const QString& t) {
         return countOf(&AgroVault::getPrecisionDripIrrigationProjects, db, t);
     },
     .passing = [](QDialog* d) {
         catchFlowerReading(d, "% DU", 93.5);
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Irrigation Commissioned \u2014 ", .numberPrefix = "IRR-DRP-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Emitter DU; nothing was saved.",
     .moneyColumn = 3},
    // The reference and the check by the sample the register shows; the reading by its unit.
    {.code = "PHR-GMP", .open = [](IndustryPages& p) { p.inventory->openPharmaGmpBatchDialog(); },
     .title = "GMP Pharmaceutical Contract Manufacturing & PPB QP Release Gate (PHR-GMP)", .size = {1040, 600},
     .headers = {"Batch #", "Client & GMP Dosage Form", "QP Release Ref", "Batch + Stability Fee", "Invoice #"},
     .familyPrefix = "pharma_gmp_contract_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getPharmaGmpContractBatches, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("PPB-GMP-QP-2026-991"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "GMP Batch Released \u2014 ", .numberPrefix = "PHR-GMP-", .doneDetail = "Invoice INV-",
     .blockedTitle = "PPB GMP Qualified-Person Gate Blocked",
     .blockedText = "PPB GMP Qualified-Person Gate Blocked: Passed stability assay and Qualified Person (QP) batch-release "
                    "sign-off are required before dispatch.",
     .moneyColumn = 3},
    {.code = "TEA-FCT", .open = [](IndustryPages& p) { p.inventory->openTeaFactoryAuctionDialog(); },
     .title = "Commercial Tea Factory Mombasa Auction Grading & Moisture Gate (<=3.5%) (TEA-FCT)", .size = {1040, 600},
     .headers = {"Lot #", "Broker & CTC Tea Grade", "Moisture", "Auction + Tasting Fee", "Invoice #"},
     .familyPrefix = "tea_factory_auction_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getTeaFactoryAuctionLots, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("EATTA-MSA-BP1-2026-714"));
         catchFlowerReading(d, "% H2O", 2.9);
     },
     .doneTitle = "Tea Lot Dispatched \u2014 ", .numberPrefix = "TEA-FCT-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Moisture; nothing was saved.", .moneyColumn = 3},
    {.code = "ROS-PHY", .open = [](IndustryPages& p) { p.inventory->openFlowerColdChainExportDialog(); },
     .title = "Cut-Flower Export Cold-Chain (<=4.0C) & KEPHIS Phyto Gate (ROS-PHY)", .size = {1040, 600},
     .headers = {"Phyto Lot #", "EU Buyer & Cultivar Spec", "Core Temp", "Export FOB Fee", "Invoice #"},
     .familyPrefix = "flower_coldchain_export_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getFlowerColdChainExportLots, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KEPHIS-PHYTO-NBO-2026-639"));
         catchFlowerReading(d, " C", 2.6);
     },
     .doneTitle = "Flower Lot Exported \u2014 ", .numberPrefix = "ROS-PHY-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Core Temp; nothing was saved.", .moneyColumn = 3},
    {.code = "SUG-MIL", .open = [](IndustryPages& p) { p.inventory->openSugarMillCrushingDialog(); },
     .title = "Sugar Mill Cane Crushing & Pol-Sucrose (>=11.5%) Lab Gate (SUG-MIL)", .size = {1040, 600},
     .headers = {"Sugar Batch #", "Distributor & Cane Grade Spec", "Pol-Sucrose", "Mill Lot Fee", "Invoice #"},
     .familyPrefix = "sugar_mill_crushing_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getSugarMillCrushingBatches, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("AFA-SUG-POL-2026-447"));
         catchFlowerReading(d, "% Pol", 13.2);
     },
     .doneTitle = "Sugar Batch Dispatched \u2014 ", .numberPrefix = "SUG-MIL-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Pol-Sucrose; nothing was saved.", .moneyColumn = 3},
    {.code = "GLS-BOT", .open = [](IndustryPages& p) { p.inventory->openGlassBottleFurnaceDialog(); },
     .title = "Glass Bottle Furnace Annealing & Burst Pressure QC Gate (>=18.0 bar) (GLS-BOT)", .size = {1040, 600},
     .headers = {"Glass Lot #", "Bottler Client & Annealing Spec", "Burst Pressure", "Furnace Lot Fee", "Invoice #"},
     .familyPrefix = "glass_bottle_furnace_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getGlassBottleFurnaceBatches, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KEBS-GLS-BST-2026-518"));
         catchFlowerReading(d, " bar", 21.4);
     },
     .doneTitle = "Glass Lot Dispatched \u2014 ", .numberPrefix = "GLS-BOT-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Burst Pressure; nothing was saved.",
     .moneyColumn = 3},
    {.code = "CTN-GIN", .open = [](IndustryPages& p) { p.inventory->openCottonGinneryExportDialog(); },
     .title = "Cotton Ginnery HVI Staple-Length (>=28.0mm) & Bale Export Gate (CTN-GIN)", .size = {1040, 600},
     .headers = {"Cotton Lot #", "Textile Mill & Bale Spec", "HVI Staple", "Lint Export Fee", "Invoice #"},
     .familyPrefix = "cotton_ginnery_export_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getCottonGinneryExportLots, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("AFA-CTN-HVI-2026-412"));
         catchFlowerReading(d, " mm", 29.8);
     },
     .doneTitle = "Cotton Lot Exported \u2014 ", .numberPrefix = "CTN-GIN-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured HVI Staple; nothing was saved.", .moneyColumn = 3},
    {.code = "CAS-NUT", .open = [](IndustryPages& p) { p.inventory->openNutKernelRoastExportDialog(); },
     .title = "Cashew & Macadamia Kernel Peroxide (<=5.0 meq/kg) Export Gate (CAS-NUT)", .size = {1040, 600},
     .headers = {"Nut Lot #", "Export Buyer & Kernel Style Spec", "Peroxide PV", "Vacuum Export Fee", "Invoice #"},
     .familyPrefix = "nut_kernel_export_roast_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getNutKernelExportRoastLots, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("AFA-NUT-PV5-2026-341"));
         catchFlowerReading(d, " meq/kg", 2.1);
     },
     .doneTitle = "Nut Kernel Lot Exported \u2014 ", .numberPrefix = "CAS-NUT-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Peroxide PV; nothing was saved.",
     .moneyColumn = 3},
    {.code = "BTL-WTR", .open = [](IndustryPages& p) { p.inventory->openBottledWaterLineDialog(); },
     .title = "Commercial Bottled Water Filling Line & KEBS 0-CFU Microbial Lab Gate (BTL-WTR)", .size = {1040, 600},
     .headers = {"Batch #", "Distributor & Bottle SKU", "Coliform CFU", "Pallet Batch Total", "Invoice #"},
     .familyPrefix = "bottled_water_filling_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getBottledWaterFillingBatches, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KEBS-SM-WTR-2026-8812"));
         catchFlowerReading(d, " CFU/100mL", 0);
     },
     .doneTitle = "Water Batch Released \u2014 ", .numberPrefix = "BTL-WTR-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Coliform Count; nothing was saved.",
     .moneyColumn = 3},
    {.code = "WTR-DRL", .open = [](IndustryPages& p) { p.inventory->openBoreholeDrillingDialog(); },
     .title = "Commercial Borehole Drilling, 24hr Pump-Test Yield & WRA Permit Gate (WTR-DRL)", .size = {1040, 600},
     .headers = {"Well #", "Client & Casing/Yield Spec", "WRA Permit", "Drilling + Pump Test", "Invoice #"},
     .familyPrefix = "borehole_drilling_projects_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getBoreholeDrillingProjects, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("WRA-DRL-NRB-2026-448"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Borehole Handed Over \u2014 ", .numberPrefix = "WTR-DRL-", .doneDetail = "Invoice INV-",
     .blockedTitle = "WRA Borehole Permit Gate Blocked",
     .blockedText = "WRA Borehole Permit Gate Blocked: Valid WRA drilling authorization and 24-hour pump-test yield "
                    "log are required before borehole handover.",
     .moneyColumn = 3},
    {.code = "GLV-CTN", .open = [](IndustryPages& p) { p.inventory->openHotDipGalvanizingDialog(); },
     .title = "Hot-Dip Galvanizing & Powder-Coating ISO-1461 Micron QC Gate (>=85um) (GLV-CTN)", .size = {1040, 600},
     .headers = {"Batch #", "Fabricator & Steel Coating Spec", "Zinc Gauge", "Galv + Pickle Fee", "Invoice #"},
     .familyPrefix = "hot_dip_galvanizing_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getHotDipGalvanizingBatches, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("ISO1461-GLV-QC-2026-731"));
         catchFlowerReading(d, " um Zn", 96);
     },
     .doneTitle = "Steel Dispatched \u2014 ", .numberPrefix = "GLV-CTN-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Zinc Coating; nothing was saved.",
     .moneyColumn = 3},
    {.code = "OIL-MIL", .open = [](IndustryPages& p) { p.inventory->openEdibleOilMillDialog(); },
     .title = "Cold-Press Edible Oil Mill & Peroxide-Value QC Gate (<=10 meq/kg) (OIL-MIL)", .size = {1040, 600},
     .headers = {"Batch #", "Buyer & Cold-Press Oil Spec", "Peroxide PV", "Drums + Lab Fee", "Invoice #"},
     .familyPrefix = "edible_oil_mill_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getEdibleOilMillBatches, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KEBS-OIL-PV-2026-609"));
         catchFlowerReading(d, " meq/kg", 4.2);
     },
     .doneTitle = "Oil Drums Dispatched \u2014 ", .numberPrefix = "OIL-MIL-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Peroxide Value; nothing was saved.",
     .moneyColumn = 3},
    {.code = "SED-HYB", .open = [](IndustryPages& p) { p.inventory->openHybridSeedPlantDialog(); },
     .title = "Precision Hybrid Seed Processing & KEPHIS Germination Gate (>=85%) (SED-HYB)", .size = {1040, 600},
     .headers = {"Lot #", "Agro-Dealer & Hybrid Variety", "Germination", "Lot + KEPHIS Fee", "Invoice #"},
     .familyPrefix = "certified_hybrid_seed_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getCertifiedHybridSeedLots, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KEPHIS-SED-LOT-2026-883"));
         catchFlowerReading(d, "% Germ", 92.5);
     },
     .doneTitle = "Seed Lot Dispatched \u2014 ", .numberPrefix = "SED-HYB-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Germination; nothing was saved.",
     .moneyColumn = 3},
    {.code = "FRT-FLR", .open = [](IndustryPages& p) { p.inventory->openFortifiedFlourMillDialog(); },
     .title = "Fortified Flour & Biscuit Mill KEBS Vitamin-A Assay Gate (FRT-FLR)", .size = {1040, 600},
     .headers = {"Batch #", "Distributor & Fortified Flour Spec", "KEBS Lot Seal", "Batch + Premix Fee", "Invoice #"},
     .familyPrefix = "fortified_flour_mill_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getFortifiedFlourMillBatches, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KEBS-FRT-VITA-2026-339"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Fortified Flour Dispatched \u2014 ", .numberPrefix = "FRT-FLR-", .doneDetail = "Invoice INV-",
     .blockedTitle = "KEBS Flour Fortification Gate Blocked",
     .blockedText = "KEBS Flour Fortification Gate Blocked: Passed Vitamin-A/Iron micronutrient assay and KEBS lot "
                    "seal reference are required before dispatch.",
     .moneyColumn = 3},
    // The readings by their units: a module view's pop-up may lay its boxes out otherwise.
    {.code = "CLD-PLT", .open = [](IndustryPages& p) { p.inventory->openColdStoragePalletDialog(); },
     .title = "Commercial Cold-Storage & Blast-Freezer Pallet-Day Billing & Core-Temp Gate (CLD-PLT)", .size = {1040, 600},
     .headers = {"Ticket #", "Exporter & Cold Chamber", "Core Temp", "Total Cold Storage", "Invoice #"},
     .familyPrefix = "cold_storage_pallet_logs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getColdStoragePalletLogs, db, t); },
     .passing = [](QDialog* d) { catchFlowerReading(d, " \u00B0C", -20.5); },
     .doneTitle = "Cold-Storage Billed \u2014 ", .numberPrefix = "CLD-PLT-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Core Temp; nothing was saved.", .moneyColumn = 3},
    {.code = "NRS-GRW", .open = [](IndustryPages& p) { p.inventory->openSeedlingNurseryDialog(); },
     .title = "Commercial Greenhouse Seedling Nursery Tray Propagation & KEPHIS Phyto Gate (NRS-GRW)", .size = {1040, 600},
     .headers = {"Batch #", "Grower & Variety Spec", "KEPHIS Cert", "Order Total", "Invoice #"},
     .familyPrefix = "seedling_nursery_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getSeedlingNurseryBatches, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KEPHIS-PHYTO-2026-812"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Seedlings Cleared \u2014 ", .numberPrefix = "NRS-GRW-", .doneDetail = "Invoice INV-",
     .blockedTitle = "KEPHIS Phytosanitary Gate Blocked",
     .blockedText = "KEPHIS Phytosanitary Gate Blocked: Disease-free QC clearance and KEPHIS certificate ref are required.",
     .moneyColumn = 3},
    {.code = "GRN-SLO", .open = [](IndustryPages& p) { p.inventory->openGrainSiloConditioningDialog(); },
     .title = "Dry-Bulk Grain Silo Moisture Conditioning & Aflatoxin Lab Gate (<=10 ppb) (GRN-SLO)", .size = {1040, 600},
     .headers = {"Silo Lot #", "Miller & Silo Tower", "Moisture / Aflatoxin", "Conditioning Fee", "Invoice #"},
     .familyPrefix = "grain_silo_conditioning_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getGrainSiloConditioningLots, db, t); },
     .passing = [](QDialog* d) {
         catchFlowerReading(d, "% moist", 12.8);
         catchFlowerReading(d, " ppb", 4.2);
     },
     .doneTitle = "Grain Lot Cleared \u2014 ", .numberPrefix = "GRN-SLO-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Moisture; nothing was saved.", .moneyColumn = 3},
    {.code = "TXT-DYE", .open = [](IndustryPages& p) { p.inventory->openTextileDyeHouseDialog(); },
     .title = "Commercial Textile Dye-House & Fabric Mill AATCC Colorfastness QC Gate (TXT-DYE)", .size = {1040, 600},
     .headers = {"Batch #", "Apparel Client & Pantone Shade", "AATCC Grade", "Mill Batch Fee", "Invoice #"},
     .familyPrefix = "textile_dye_house_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getTextileDyeHouseBatches, db, t); },
     // The grade box by its scale, 1 to 5, the only one that has it.
     .passing = [](QDialog* d) {
         for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
             if (box->maximum() == 5)
                 box->setValue(4.5);
     },
     .doneTitle = "Dye Batch Dispatched \u2014 ", .numberPrefix = "TXT-DYE-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Colorfastness Grade; nothing was saved.",
     .moneyColumn = 3},
    // A client typed alone catalogues, opens or books: no gate on the form; a description cleared
    // is refused by the store.
    {.code = "AUC-LOT", .open = [](IndustryPages& p) { p.documents->openAuctionHammerDeskDialog(); },
     .title = "Auction House, Livestock Mart & Salvage Hammer Commission Desk (AUC-LOT)", .size = {980, 600},
     .headers = {"Lot #", "Seller & Lot Description", "Reserve Floor", "Hammer Price", "House Commission", "Action"},
     .familyPrefix = "auction_consignment_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getAuctionConsignmentLots, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Lot Catalogued \u2014 ", .numberPrefix = "AUC-LOT-", .doneDetail = "Salvage Pickup / Boran Bull Lot",
     .blockedTitle = "Catalogue Blocked",
     .blockedText = "Enter consignor seller name, lot description, and reserve price floor.", .moneyColumn = 2,
     .refusing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); }},
    {.code = "EPC-SOL", .open = [](IndustryPages& p) { p.documents->openSolarEpcCocProjectsDialog(); },
     .title = "Solar EPC & Electrical Contractor CoC Sign-Off & Milestone Billing (EPC-SOL)", .size = {980, 600},
     .headers = {"EPC #", "Premises & Inverter", "Capacity", "Contract Value", "CoC Status", "Commissioning"},
     .familyPrefix = "solar_epc_coc_projects_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getSolarEpcCocProjects, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "EPC Project Opened \u2014 ", .numberPrefix = "EPC-SOL-", .doneDetail = "Deposit INV-",
     .blockedTitle = "Solar EPC Blocked",
     .blockedText = "Enter client premises, inverter serial #, and turnkey contract value.", .moneyColumn = 3,
     .clientJoin = " (", .refusing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); }},
    {.code = "WST-SKP", .open = [](IndustryPages& p) { p.documents->openWasteSkipDisposalDialog(); },
     .title = "Commercial Waste Collection, Skip-Bin Swap & Weighbridge Landfill Tipping (WST-SKP)",
     .size = {1020, 600},
     .headers = {"Manifest #", "Client & Skip Truck", "Swaps + Tipping", "NEMA Ticket", "Invoice"},
     .familyPrefix = "waste_skip_manifests_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getWasteSkipManifests, db, t); },
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("LF-TICKET-0091")); },
     .doneTitle = "Skip Manifest Billed \u2014 ", .numberPrefix = "WST-SKP-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Waste Disposal Blocked",
     .blockedText = "Waste Disposal Gate Blocked: Licensed landfill weighbridge / NEMA tipping ticket reference is "
                    "mandatory before billing.",
     .moneyColumn = 2},
    {.code = "LND-PLT", .open = [](IndustryPages& p) { p.documents->openLandPlotSalesDialog(); },
     .title = "Real Estate Land Subdivision Plot Installments, Survey Title-Deed Gate & Stamp Duty (LND-PLT)",
     .size = {1020, 600},
     .headers = {"Plot Sale #", "Buyer & Subdivision Beacon", "Paid / Agreed", "Balance Due", "Status", "Title Transfer"},
     .familyPrefix = "land_subdivision_plot_sales_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getLandPlotSales, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Plot Booked \u2014 ", .numberPrefix = "LND-PLT-", .doneDetail = "Deposit RCP-",
     .blockedTitle = "Plot Sale Blocked",
     .blockedText = "Enter buyer name/ID, subdivision plot reference, and agreed plot price.", .moneyColumn = 3,
     .refusing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); }},
    // The casing rate, the test pumping and the permit are the job's own; a client alone is billed.
    {.code = "DRL-BHL", .open = [](IndustryPages& p) { p.documents->openBoreholeDrillingJobsDialog(); },
     .title = "Borehole Drilling, Hydrogeological Survey & Casing Depth Billing (DRL-BHL)", .size = {980, 600},
     .headers = {"Job #", "Client Site & Permit", "Depth & Casing", "Total Contract Value", "Tax Invoice"},
     .familyPrefix = "borehole_drilling_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getBoreholeDrillingJobs, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Borehole Billed \u2014 ", .numberPrefix = "DRL-BHL-", .doneDetail = "Invoice INV-",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3, .clientJoin = " ("},
    // The chemical batch is a description kept for the next certificate.
    {.code = "FUM-CRT", .open = [](IndustryPages& p) { p.documents->openFumigationComplianceDialog(); },
     .title = "Commercial Cleaning, Fumigation & Pest-Control Certificate Schedule (FUM-CRT)", .size = {980, 600},
     .headers = {"Certificate #", "Client Premises & Chemical Batch", "Contract Fee", "Next Re-Treatment Due",
                 "Tax Invoice"},
     .familyPrefix = "fumigation_compliance_schedules_",
     .stored = [](VaultDatabase& db, const QString& t) {
         return countOf(&WarehouseVault::getFumigationComplianceSchedules, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Certificate Issued \u2014 ", .numberPrefix = "FUM-CRT-", .doneDetail = "Invoice INV-",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 2, .clientJoin = " ("},
    // The seal and the crew lead are typed for each bag and emptied with the branch; the vault's
    // officer and count are asked for at the row.
    {.code = "CIT-BAG", .open = [](IndustryPages& p) { p.documents->openCashInTransitManifestsDialog(); },
     .title = "Cash-in-Transit (CIT) Sealed Vault Bag Manifest & Dual-Custody Gate (CIT-BAG)", .size = {980, 600},
     .headers = {"Manifest #", "Client & Seal #", "Declared Cash", "Tariff", "Custody Status", "Action"},
     .familyPrefix = "cit_bag_manifests_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getCashInTransitBagManifests, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("SEAL-KE-10422"));
         inputs<QLineEdit>(d)[2]->setText(QStringLiteral("Sgt. Harness Otieno"));
     },
     .doneTitle = "Sealed Bag Dispatched \u2014 ", .numberPrefix = "CIT-BAG-", .doneDetail = "SEAL-KE-10422",
     .blockedTitle = "CIT Dispatch Blocked",
     .blockedText = "Enter client branch, tamper seal #, armored crew lead, declared cash, and service tariff.",
     .moneyColumn = 2, .clientJoin = " (", .rowColumn = 5, .rowButton = "Vault Verify & Bill", .rowPainted = true,
     .clearedInputs = {1, 2}, .rowEvidence = {"Vault Officer Wanjiru", "2500000"}},
    {.code = "ADV-SPT", .open = [](IndustryPages& p) { p.documents->openAdvertisingSpotCampaignsDialog(); },
     .title = "Radio, TV & Digital Billboard Spot Schedule & Make-Good Airing Log (ADV-SPT)", .size = {980, 600},
     .headers = {"Campaign #", "Agency & Slot", "Booked Spots", "Aired + Make-Goods", "Status", "Action"},
     .familyPrefix = "advertising_spot_campaigns_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getAdvertisingSpotCampaigns, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Campaign Booked \u2014 ", .numberPrefix = "ADV-SPT-", .doneDetail = "Harness Client Ltd",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = -1, .rowColumn = 5,
     .rowButton = "Verify & Bill", .rowPainted = true, .rowEvidence = {"20", "0"}},
    {.code = "AMC-SLA", .open = [](IndustryPages& p) { p.documents->openEquipmentAmcSlaDialog(); },
     .title = "Borehole Pump, Solar Inverter & Elevator Annual Maintenance Contract (AMC-SLA)", .size = {980, 600},
     .headers = {"AMC #", "Facility & Covered Asset", "Annual Fee", "Quarterly Visits", "SLA Compliance", "Action"},
     .familyPrefix = "equipment_amc_sla_contracts_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getEquipmentAmcSlaContracts, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "AMC Enrolled \u2014 ", .numberPrefix = "AMC-SLA-", .doneDetail = "Invoice INV-",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 2, .rowColumn = 5, .rowButton = "+ Log Visit",
     .rowPainted = true, .rowEvidence = {"2.0"}},
    // The certify-and-invoice registers from e-waste lots to carbon offsets: the reference typed and
    // the cleared choice chosen, or the reading typed (the pack serial, which no gate reads, as it opens).
    {.code = "EWS-ITD", .open = [](IndustryPages& p) { p.documents->openEwasteItadManifestsDialog(); },
     .title = "E-Waste Recycling & ITAD Certified Data-Wipe Serial Destruction Manifest (EWS-ITD)", .size = {1040, 600},
     .headers = {"Manifest #", "Corporate Client & Asset Lot", "NIST Wipe Cert", "ITAD Fee", "Invoice #"},
     .familyPrefix = "ewaste_itad_manifests_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getEwasteItadManifests, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("NIST-800-88-WIPE-2026"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "ITAD Manifest Certified \u2014 ", .numberPrefix = "EWS-ITD-", .doneDetail = "Invoice INV-",
     .blockedTitle = "ITAD Wipe & NEMA Gate Blocked",
     .blockedText = "ITAD Wipe & NEMA Gate Blocked: Valid NIST/DoD wipe certificate and NEMA e-waste permit clearance are "
                    "required.",
     .moneyColumn = 3},
    {.code = "EVB-SWP", .open = [](IndustryPages& p) { p.documents->openEvBatterySwapStationDialog(); },
     .title = "E-Mobility Battery-Swap Station Fleet Subscription & SOH% Safety Gate (EVB-SWP)", .size = {1040, 600},
     .headers = {"Swap #", "Fleet Account & Battery Pack", "Health (SOH%)", "Swap Billing", "Invoice #"},
     .familyPrefix = "ev_battery_swap_logs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getEvBatterySwapLogs, db, t); },
     .passing = [](QDialog* d) {
         // The one box still unset, wherever a module view's pop-up places it.
         for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
             if (box->value() <= box->minimum())
                 measure(box, 92);
     },
     .doneTitle = "Swaps Billed \u2014 ", .numberPrefix = "EVB-SWP-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured",
     .blockedText = "Enter the measured State of Health; nothing was saved.",
     .moneyColumn = 3},
    {.code = "GIS-SRV", .open = [](IndustryPages& p) { p.documents->openLandSurveyDeedJobsDialog(); },
     .title = "Land Surveying, GIS Mapping & Cadastral Deed-Plan Beacon Certifier Desk (GIS-SRV)", .size = {1040, 600},
     .headers = {"Survey #", "Owner & Parcel LR", "ISK Surveyor Cert", "Survey + Deed Fee", "Invoice #"},
     .familyPrefix = "land_survey_deed_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getLandSurveyDeedJobs, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Surv. J. Doe \u00B7 ISK-LS-402"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Beacons Certified \u2014 ", .numberPrefix = "GIS-SRV-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Surveyor Beacon Gate Blocked",
     .blockedText = "Surveyor Beacon Gate Blocked: Verified cadastral beacons and Licensed Surveyor (ISK) sign-off are required.",
     .moneyColumn = 3},
    {.code = "MTR-CAL", .open = [](IndustryPages& p) { p.documents->openMetrologyCalibrationDialog(); },
     .title = "Metrology, Lab Scale & Industrial Instrument ISO-17025 Calibration Desk (MTR-CAL)", .size = {1040, 600},
     .headers = {"Cert #", "Client Lab & Instrument", "KEBS/NIST Ref", "Calibration Fee", "Invoice #"},
     .familyPrefix = "metrology_calibration_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getMetrologyCalibrationJobs, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KEBS-ISO17025-2026-884"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Calibrated \u2014 ", .numberPrefix = "MTR-CAL-", .doneDetail = "Invoice INV-",
     .blockedTitle = "ISO-17025 Calibration Gate Blocked",
     .blockedText = "ISO-17025 Calibration Gate Blocked: Traceable KEBS/NIST reference and tolerance pass are required.",
     .moneyColumn = 3},
    {.code = "FIR-EXT", .open = [](IndustryPages& p) { p.documents->openFireSafetyServiceDialog(); },
     .title = "Fire Suppression, Hydrant & Extinguisher Hydrostatic Test & Fire Cert Desk (FIR-EXT)", .size = {1040, 600},
     .headers = {"Cert #", "Premises Client & Equipment", "County Fire Cert", "Service Fee", "Invoice #"},
     .familyPrefix = "fire_safety_service_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getFireSafetyServiceJobs, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("NCC-FIRE-2026-5521"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Fire Safety Certified \u2014 ", .numberPrefix = "FIR-EXT-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Fire Safety Compliance Gate Blocked",
     .blockedText = "Fire Safety Compliance Gate Blocked: Hydrostatic pressure pass and County Fire certificate ref are required.",
     .moneyColumn = 3},
    {.code = "BIO-WST", .open = [](IndustryPages& p) { p.documents->openBiomedicalWasteDialog(); },
     .title = "Biohazard / Medical Waste Autoclave Spore-Test & NEMA Destruction Desk (BIO-WST)", .size = {1040, 600},
     .headers = {"Manifest #", "Hospital & Bio-Waste Class", "NEMA Cert", "Treatment Fee", "Invoice #"},
     .familyPrefix = "biomedical_waste_autoclave_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getBiomedicalWasteLots, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("NEMA-BIOWST-2026-309"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Bio-Waste Cleared \u2014 ", .numberPrefix = "BIO-WST-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Biohazard Autoclave Gate Blocked",
     .blockedText = "Biohazard Autoclave Gate Blocked: Passed autoclave spore-test and NEMA biomedical cert ref are required.",
     .moneyColumn = 3},
    {.code = "ENV-LAB", .open = [](IndustryPages& p) { p.documents->openEnvironmentalWaterLabDialog(); },
     .title = "Environmental Water Quality & Effluent Lab Analysis & NEMA Limit Gate (ENV-LAB)", .size = {1040, 600},
     .headers = {"Lab Cert #", "Client Factory & Sample Suite", "Effluent pH", "Lab Fee", "Invoice #"},
     .familyPrefix = "environmental_water_lab_orders_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getEnvironmentalWaterLabOrders, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Chem. A. Sample \u00B7 NEMA-LAB-104"));
         // The one box still unset, wherever a module view's pop-up places it.
         for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
             if (box->value() <= box->minimum())
                 measure(box, 7.2);
     },
     .doneTitle = "Lab Certified \u2014 ", .numberPrefix = "ENV-LAB-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured",
     .blockedText = "Enter the measured Effluent pH; nothing was saved.",
     .moneyColumn = 3},
    {.code = "GEO-SPT", .open = [](IndustryPages& p) { p.documents->openGeotechSoilCoreDialog(); },
     .title = "Geotechnical Soil Core Drilling, SPT Bearing Report & EBK Civil Engineer Gate (GEO-SPT)", .size = {1040, 600},
     .headers = {"Geo #", "Project & Borehole Core Spec", "EBK Engineer", "Survey + Lab Fee", "Invoice #"},
     .familyPrefix = "geotech_soil_core_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getGeotechSoilCoreJobs, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Eng. A. Sample \u00B7 EBK-CE-3104"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Geotech Certified \u2014 ", .numberPrefix = "GEO-SPT-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Geotech Engineer Gate Blocked",
     .blockedText = "Geotech Engineer Gate Blocked: Registered Civil/Geotech Engineer sign-off and EBK ref are required.",
     .moneyColumn = 3},
    {.code = "ARC-DSN", .open = [](IndustryPages& p) { p.documents->openArchitecturalDesignDialog(); },
     .title = "Architectural, Structural & QS Design Milestone & BORAQS/NCA Gate (ARC-DSN)", .size = {1040, 600},
     .headers = {"Design #", "Developer & Drawing Stage", "BORAQS Stamp", "Milestone Fee", "Invoice #"},
     .familyPrefix = "architectural_design_milestones_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getArchitecturalDesignMilestones, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Arch. A. Sample \u00B7 BORAQS-A1092"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Design Approved \u2014 ", .numberPrefix = "ARC-DSN-", .doneDetail = "Invoice INV-",
     .blockedTitle = "BORAQS / NCA Design Gate Blocked",
     .blockedText = "BORAQS / NCA Design Gate Blocked: County/NCA drawing approval and BORAQS architect stamp ref are "
                    "required.",
     .moneyColumn = 3},
    {.code = "ASY-LAB", .open = [](IndustryPages& p) { p.documents->openMineralAssayLabDialog(); },
     .title = "Precious Minerals Fire-Assay Lab & Chain-of-Custody Seal Gate (ASY-LAB)", .size = {1040, 600},
     .headers = {"Assay #", "Client & Fire-Assay Spec", "Chief Assayer", "Assay + Cert Fee", "Invoice #"},
     .familyPrefix = "mineral_assay_lab_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getMineralAssayLabBatches, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("MIN-ASY-CHIEF-2026-091"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Bullion Certified \u2014 ", .numberPrefix = "ASY-LAB-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Mineral Assay Chain-of-Custody Gate Blocked",
     .blockedText = "Mineral Assay Chain-of-Custody Gate Blocked: Tamper-evident sample seal integrity and Chief Assayer "
                    "sign-off are required before issuing bullion certificate.",
     .moneyColumn = 3},
    {.code = "BIO-GAS", .open = [](IndustryPages& p) { p.documents->openBiogasDigesterPlantDialog(); },
     .title = "Industrial Biogas Digester, Methane CHP & NEMA Gas-Leak Safety Gate (BIO-GAS)", .size = {1040, 600},
     .headers = {"Plant #", "Client & Digester/CHP Spec", "NEMA Ref", "Plant + CHP Total", "Invoice #"},
     .familyPrefix = "biogas_digester_plant_projects_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getBiogasDigesterPlantProjects, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("NEMA-BIOGAS-2026-309"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Biogas Plant Commissioned \u2014 ", .numberPrefix = "BIO-GAS-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Biogas NEMA Pressure-Leak Gate Blocked",
     .blockedText = "Biogas NEMA Pressure-Leak Gate Blocked: Passed methane leak-pressure test and NEMA commissioning "
                    "reference are required before handover.",
     .moneyColumn = 3},
    {.code = "CRB-MRV", .open = [](IndustryPages& p) { p.documents->openCarbonCreditMrvDialog(); },
     .title = "Carbon Credit MRV Audit & Verra/Gold-Standard Vintage Registry Gate (CRB-MRV)", .size = {1040, 600},
     .headers = {"Batch #", "ESG Buyer & Vintage Spec", "Verra Serial", "Offset + MRV Total", "Invoice #"},
     .familyPrefix = "carbon_credit_mrv_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getCarbonCreditMrvBatches, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("VCS-KE-2026-0001-2500"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Carbon Vintage Settled \u2014 ", .numberPrefix = "CRB-MRV-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Carbon MRV Registry Gate Blocked",
     .blockedText = "Carbon MRV Registry Gate Blocked: Independent MRV verification and Verra/Gold-Standard vintage serial "
                    "reference are required before settlement.",
     .moneyColumn = 3},
    // The surveyor's sign-off is typed and kept for the next certificate; the retention is
    // released at the row on the completion certificate entered.
    {.code = "BLD-IPC", .open = [](IndustryPages& p) { p.documents->openBuildingContractorIpcDialog(); },
     .title = "Civil & Building Contractor QS Interim Payment Certificate (IPC) & Retention Desk (BLD-IPC)",
     .size = {1020, 600},
     .headers = {"IPC #", "Employer & QS Certifier", "Net IPC Billed", "10% Retention", "Status", "DLP Release"},
     .familyPrefix = "building_contractor_ipcs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getBuildingContractorIpcs, db, t); },
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("QS Harness Surveyor \u00B7 BORAQS-7")); },
     .doneTitle = "IPC Certified \u2014 ", .numberPrefix = "BLD-IPC-", .doneDetail = "Net Invoice INV-",
     .blockedTitle = "QS IPC Blocked",
     .blockedText = "QS IPC Gate Blocked: Registered Quantity Surveyor (BORAQS) sign-off is mandatory before invoicing.",
     .moneyColumn = 2, .rowColumn = 5, .rowButton = "Release DLP Ret", .rowEvidence = {"PC-HARNESS-1"}},
    {.code = "QRY-BAL", .open = [](IndustryPages& p) { p.documents->openQuarryAggregateDispatchDialog(); },
     .title = "Quarry & Mining Ballast Crusher Weighbridge Tonnage Royalty Dispatch (QRY-BAL)", .size = {1020, 600},
     .headers = {"Ticket #", "Contractor & Tipper", "Net Tonnes", "Total (incl. Cess)", "Invoice"},
     .familyPrefix = "quarry_aggregate_dispatches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getQuarryDispatchTickets, db, t); },
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("WM-CAL-HARNESS-1")); },
     .doneTitle = "Quarry Tipper Dispatched \u2014 ", .numberPrefix = "QRY-BAL-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Quarry Dispatch Blocked",
     .blockedText = "Quarry Weighbridge Gate Blocked: Valid Weights & Measures calibration / NEMA quarry ticket "
                    "reference is mandatory.",
     .moneyColumn = 3},
    // No gate: a tenant typed alone is billed.
    {.code = "CLD-DTA", .open = [](IndustryPages& p) { p.documents->openColocationDataCenterDialog(); },
     .title = "Colocation Data Center Rack U-Space, Metered PUE Power & SLA Credit Billing (CLD-DTA)",
     .size = {1020, 600},
     .headers = {"Lease #", "Enterprise Tenant & Rack", "Uptime & SLA Credit", "Net Invoice", "Doc #"},
     .familyPrefix = "colocation_datacenter_leases_",
     .stored = [](VaultDatabase& db, const QString& t) {
         return countOf(&EnergyVault::getColocationDataCenterLeases, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Rack Lease Billed \u2014 ", .numberPrefix = "CLD-DTA-", .doneDetail = "Invoice INV-",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3},
    {.code = "LND-MNT", .open = [](IndustryPages& p) { p.documents->openSiteMaintenanceDosingDialog(); },
     .title = "Commercial Landscaping, Pest-Control & Pool Maintenance Chemical Dosing Desk (LND-MNT)",
     .size = {1040, 600},
     .headers = {"Service #", "Client Estate & Scope", "Supervisor Sign-Off", "Total Monthly Bill", "Invoice #"},
     .familyPrefix = "site_maintenance_dosing_logs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&WarehouseVault::getSiteMaintenanceDosingLogs, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Supervisor Harness \u00B7 NEMA-Site-OK"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Site Serviced \u2014 ", .numberPrefix = "LND-MNT-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Site Dosing Safety Gate Blocked",
     .blockedText = "Site Dosing Safety Gate Blocked: Safe chemical/pH dosing pass and supervisor sign-off are "
                    "required before billing.",
     .moneyColumn = 3},
    // The certify-and-invoice registers: the reference typed and the cleared item chosen, or the
    // reading typed; a client alone is refused for the evidence its gate reads.
    {"TRM-INS", [](IndustryPages& p) { p.documents->openThermalBoilerLaggingDialog(); },
     "Industrial Steam Boiler Lagging, Refractory & DOSH Vessel Gate (TRM-INS)", {1040, 600},
     {"Project #", "Plant & Lagging/Refractory Spec", "DOSH Cert", "Lagging + Hydro Fee", "Invoice #"},
     "thermal_boiler_lagging_projects_",
     [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getThermalBoilerLaggingProjects, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("DOSH-PV-BLR-2026-812"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Boiler Lagging Certified \u2014 ", "TRM-INS-", "Invoice INV-", "DOSH Pressure-Vessel Gate Blocked",
     "DOSH Pressure-Vessel Gate Blocked: Valid DOSH boiler inspection certificate and hot-surface "
     "lagging sign-off are required before handover.", 3},
    {"APY-HNY", [](IndustryPages& p) { p.documents->openApiaryHoneyBatchDialog(); },
     "Commercial Apiary Raw Honey Extraction & KEBS Moisture Gate (<=20%) (APY-HNY)", {1040, 600},
     {"Batch #", "Buyer & Floral Pack Spec", "Moisture", "Honey + Lab Fee", "Invoice #"},
     "apiary_honey_extraction_batches_",
     [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getApiaryHoneyExtractionBatches, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KEBS-HNY-HMF-2026-412"));
         inputs<QDoubleSpinBox>(d)[1]->setValue(17.6);
     },
     "Honey Batch Dispatched \u2014 ", "APY-HNY-", "Invoice INV-", "Not Measured",
     "Enter the measured Moisture; nothing was saved.", 3},
    {"STP-DES", [](IndustryPages& p) { p.documents->openWastewaterRoPlantDialog(); },
     "Industrial Wastewater STP, RO Desalination & NEMA TDS Gate (<=500 ppm) (STP-DES)", {1040, 600},
     {"Plant #", "Client & RO/STP Capacity", "Permeate TDS", "Plant + Skid Total", "Invoice #"},
     "wastewater_ro_desal_plant_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getWastewaterRoDesalPlantJobs, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("NEMA-EFF-TDS-2026-715"));
         inputs<QDoubleSpinBox>(d)[1]->setValue(280);
     },
     "RO/STP Commissioned \u2014 ", "STP-DES-", "Invoice INV-", "Not Measured",
     "Enter the measured Permeate TDS; nothing was saved.", 3},
    {"RDW-ASP", [](IndustryPages& p) { p.documents->openAsphaltRoadPavingDialog(); },
     "Commercial Asphalt Paving, Road Marking & MDD Compaction Gate (>=98%) (RDW-ASP)", {1040, 600},
     {"Section #", "Contractor & Asphalt Spec", "Proctor MDD", "Paving + Marking IPC", "Invoice #"},
     "asphalt_road_paving_sections_",
     [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getAsphaltRoadPavingSections, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KENHA-RE-COMP-2026-612"));
         inputs<QDoubleSpinBox>(d)[1]->setValue(98.6);
     },
     "Asphalt Section Billed \u2014 ", "RDW-ASP-", "Invoice INV-", "Not Measured",
     "Enter the measured Compaction; nothing was saved.", 3},
    {"SPR-FIR", [](IndustryPages& p) { p.documents->openFireSprinklerSystemDialog(); },
     "Commercial Fire-Sprinkler, Hydrant & Hydrostatic Test Gate (>=14 Bar) (SPR-FIR)", {1040, 600},
     {"Job #", "Tower & Suppression Spec", "Hydro Test", "Zones + Pump Fee", "Invoice #"},
     "fire_sprinkler_commission_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getFireSprinklerCommissionJobs, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("NCC-FIRE-HYD-2026-845"));
         inputs<QDoubleSpinBox>(d)[1]->setValue(15.5);
     },
     "Sprinkler Handed Over \u2014 ", "SPR-FIR-", "Invoice INV-", "Not Measured",
     "Enter the measured Test Pressure; nothing was saved.", 3},
    {"MRN-DRG", [](IndustryPages& p) { p.documents->openMarineDredgingPilingDialog(); },
     "Commercial Port Marine Dredging & Bathymetric Depth Gate (>=14.0m) (MRN-DRG)", {1040, 600},
     {"Dredge #", "Port Client & Berth Spec", "Bathymetry", "Dredging + Survey", "Invoice #"},
     "marine_dredging_piling_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getMarineDredgingPilingJobs, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KPA-BATHY-15M-2026-218"));
         inputs<QDoubleSpinBox>(d)[1]->setValue(15.2);
     },
     "Marine Dredging Cleared \u2014 ", "MRN-DRG-", "Invoice INV-", "Not Measured",
     "Enter the measured Channel Depth; nothing was saved.", 3},
    {"SUB-CBL", [](IndustryPages& p) { p.documents->openSubseaCableLandingDialog(); },
     "Subsea Fiber CLS Wavelength Lease & OTDR Loss Gate (<=0.22 dB/km) (SUB-CBL)", {1040, 600},
     {"CLS Lease #", "Carrier & Subsea Route Spec", "OTDR Loss", "100G + XC Lease", "Invoice #"},
     "subsea_cable_wavelength_leases_",
     [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getSubseaCableWavelengthLeases, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("CAK-CLS-OTDR-2026-304"));
         inputs<QDoubleSpinBox>(d)[1]->setValue(0.18);
     },
     "Subsea Wavelength Turned Up \u2014 ", "SUB-CBL-", "Invoice INV-", "Not Measured",
     "Enter the measured Fibre Loss; nothing was saved.", 3},
    {"RLY-TRK", [](IndustryPages& p) { p.documents->openRailwayLocomotiveDialog(); },
     "Railway Freight Locomotive Overhaul & KRC Ultrasonic NDT Gate (RLY-TRK)", {1040, 600},
     {"Loco Job #", "Rail Operator & Bogie Spec", "KRC Inspector", "Overhaul + NDT", "Invoice #"},
     "railway_locomotive_overhaul_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getRailwayLocomotiveJobs, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KRC-NDT-LOCO-2026-225"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Locomotive Cleared \u2014 ", "RLY-TRK-", "Invoice INV-", "Railway KRC Ultrasonic NDT Gate Blocked",
     "Railway KRC Ultrasonic NDT Gate Blocked: Zero-flaw ultrasonic axle/rail NDT report and KRC "
     "rolling-stock inspector sign-off are required before track clearance.", 3},
    {"SMR-GRD", [](IndustryPages& p) { p.documents->openRovezGridBessDialog(); },
     "Utility BESS & Rovez-Grid SCADA IEEE-1547 Anti-Islanding Gate (SMR-GRD)", {1040, 600},
     {"BESS Job #", "Utility & IEC-61850 SCADA Spec", "EPRA Witness", "MWh + SCADA Fee", "Invoice #"},
     "rovez_grid_bess_commission_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getRovezGridBessJobs, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("EPRA-BESS-1547-2026-905"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "BESS Interconnected \u2014 ", "SMR-GRD-", "Invoice INV-", "BESS IEEE-1547 Anti-Islanding Gate Blocked",
     "BESS IEEE-1547 Anti-Islanding Gate Blocked: Passed IEEE-1547 anti-islanding trip test and EPRA "
     "grid witness cert ref are required before utility interconnection.", 3},
    {"TNL-BRG", [](IndustryPages& p) { p.documents->openBridgePostTensionDialog(); },
     "Bridge Post-Tensioned Box-Girder & KeNHA Load-Deflection Gate (TNL-BRG)", {1040, 600},
     {"Bridge #", "Highway Client & Box-Girder Spec", "KeNHA Engineer", "Stressing + Load Fee", "Invoice #"},
     "bridge_post_tension_span_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getBridgePostTensionJobs, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KENHA-BRG-LDT-2026-718"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Bridge Span Handed Over \u2014 ", "TNL-BRG-", "Invoice INV-", "Bridge KeNHA Load-Deflection Gate Blocked",
     "Bridge KeNHA Load-Deflection Gate Blocked: Passed static load-deflection test and KeNHA "
     "resident engineer sign-off ref are required before span handover.", 3},
    // The enrolment is the form's action; the month's run beside it has tests of its own. Nothing
    // the franchise form can take is refused.
    {.code = "FRN-ROY", .open = [](IndustryPages& p) { p.documents->openFranchiseRoyaltyDeskDialog(); },
     .title = "Multi-Branch Franchise Royalty % & Brand Marketing Levy Desk (FRN-ROY)", .size = {980, 600},
     .headers = {"Contract #", "Franchisee Branch", "Gross Sales \u00B7 Rates", "Monthly Royalty + Levy", "Last Billed"},
     .familyPrefix = "franchise_royalty_contracts_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getFranchiseRoyaltyContracts, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Franchisee Enrolled \u2014 ", .numberPrefix = "FRN-ROY-", .doneDetail = "Harness Client Ltd",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 2, .clientJoin = ""},
    {.code = "ISP-FBR", .open = [](IndustryPages& p) { p.documents->openIspFiberSubscribersDialog(); },
     .title = "Telecom & ISP Fiber-to-the-Home (FTTH) Router CPE & Bandwidth Billing (ISP-FBR)", .size = {980, 600},
     .headers = {"Account #", "Subscriber & ONT Serial", "Monthly Plan", "Link Status", "Last Billed", "Action"},
     .familyPrefix = "isp_fiber_subscribers_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getIspFiberSubscribers, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "FTTH Activated \u2014 ", .numberPrefix = "ISP-FBR-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "FTTH Blocked",
     .blockedText = "Enter subscriber name, ONT/router CPE serial #, and monthly bandwidth plan tariff.",
     .moneyColumn = 2, .clientJoin = " (",
     .refusing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); },
     .rowColumn = 5, .rowButton = "Suspend", .rowPainted = true},
};

} // namespace zuvenika::test
