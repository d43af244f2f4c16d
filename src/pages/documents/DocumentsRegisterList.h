#pragma once
// The registers the documents page opens, a row each: the page's opener, what it runs and the key
// of the business-module shortcut that launches it (nullptr: the page's own menus open it).
// DocumentsPage declares one opener a row, DocumentsPageRegisters.cpp defines them and the
// window's shortcut table takes the keyed rows, all from these rows.
// - REGISTER(opener, description, key): a register as data, run with runRecordRegister;
// - CLASS(opener, Dialog, key): a register of its own class, run with Dialog::run(store, page);
// - OWN(opener, key): an opener written by hand (a register handed what the page adds).

#define ZUVENIKA_DOCUMENTS_REGISTERS(REGISTER, CLASS, OWN) \
    REGISTER(openRecurringInvoicesDialog, kRecurringInvoicesRegister, "recurring_billing") \
    REGISTER(openProjectContractsDialog, kProjectContractsRegister, "project_billing") \
    REGISTER(openSupplierRfqMatrixDialog, kSupplierRfqMatrixRegister, nullptr) \
    REGISTER(openQuarryMiningBlastDialog, kQuarryBlastRegister, nullptr) \
    REGISTER(openUtilitySubMetersDialog, kMeteredUtilityDesk, "sub_meters") \
    REGISTER(openStatutoryFiscalQueueDialog, kFiscalQueueDesk, nullptr) \
    REGISTER(openClearingDemurrageJobsDialog, kClearingJobsDesk, nullptr) \
    REGISTER(openSecurityGuardPostsDialog, kGuardPostsDesk, nullptr) \
    REGISTER(openTenderBondGuaranteesDialog, kTenderBondDesk, "tenders_bonds") \
    REGISTER(openPropertyRentRollDialog, kRentRollDesk, "rent_roll") \
    REGISTER(openAuctionHammerDeskDialog, kAuctionLotsRegister, nullptr) \
    REGISTER(openSolarEpcCocProjectsDialog, kSolarProjectsRegister, nullptr) \
    REGISTER(openWasteSkipDisposalDialog, kWasteSkipsRegister, nullptr) \
    REGISTER(openLandPlotSalesDialog, kLandPlotsRegister, nullptr) \
    REGISTER(openBoreholeDrillingJobsDialog, kBoreholeDrillingJobsRegister, nullptr) \
    REGISTER(openFumigationComplianceDialog, kFumigationRegister, nullptr) \
    REGISTER(openCashInTransitManifestsDialog, kCashInTransitRegister, nullptr) \
    REGISTER(openAdvertisingSpotCampaignsDialog, kAdvertisingSpotRegister, nullptr) \
    REGISTER(openEquipmentAmcSlaDialog, kEquipmentAmcRegister, nullptr) \
    REGISTER(openEwasteItadManifestsDialog, kEwasteItadRegister, nullptr) \
    REGISTER(openEvBatterySwapStationDialog, kBatterySwapRegister, nullptr) \
    REGISTER(openLandSurveyDeedJobsDialog, kLandSurveyRegister, nullptr) \
    REGISTER(openMetrologyCalibrationDialog, kCalibrationRegister, nullptr) \
    REGISTER(openFireSafetyServiceDialog, kFireSafetyRegister, nullptr) \
    REGISTER(openBiomedicalWasteDialog, kBioWasteRegister, nullptr) \
    REGISTER(openEnvironmentalWaterLabDialog, kWaterLabRegister, nullptr) \
    REGISTER(openGeotechSoilCoreDialog, kSoilCoreRegister, nullptr) \
    REGISTER(openArchitecturalDesignDialog, kDesignMilestoneRegister, nullptr) \
    REGISTER(openMineralAssayLabDialog, kMineralAssayRegister, nullptr) \
    REGISTER(openBiogasDigesterPlantDialog, kBiogasPlantRegister, nullptr) \
    REGISTER(openCarbonCreditMrvDialog, kCarbonMrvRegister, nullptr) \
    REGISTER(openBuildingContractorIpcDialog, kBuildingIpcRegister, nullptr) \
    REGISTER(openQuarryAggregateDispatchDialog, kQuarryDispatchRegister, nullptr) \
    REGISTER(openColocationDataCenterDialog, kColocationLeaseRegister, nullptr) \
    REGISTER(openSiteMaintenanceDosingDialog, kSiteDosingRegister, nullptr) \
    REGISTER(openThermalBoilerLaggingDialog, kBoilerLaggingRegister, nullptr) \
    REGISTER(openApiaryHoneyBatchDialog, kHoneyExportRegister, nullptr) \
    REGISTER(openWastewaterRoPlantDialog, kRoPlantRegister, nullptr) \
    REGISTER(openAsphaltRoadPavingDialog, kAsphaltPavingRegister, nullptr) \
    REGISTER(openFireSprinklerSystemDialog, kSprinklerRegister, nullptr) \
    REGISTER(openMarineDredgingPilingDialog, kDredgingRegister, nullptr) \
    REGISTER(openSubseaCableLandingDialog, kSubseaLeaseRegister, nullptr) \
    REGISTER(openRailwayLocomotiveDialog, kLocoOverhaulRegister, nullptr) \
    REGISTER(openRovezGridBessDialog, kGridBessRegister, nullptr) \
    REGISTER(openBridgePostTensionDialog, kBridgeSpanRegister, nullptr) \
    REGISTER(openFranchiseRoyaltyDeskDialog, kFranchiseRoyaltyDesk, nullptr) \
    REGISTER(openIspFiberSubscribersDialog, kFiberSubscribersDesk, nullptr)
