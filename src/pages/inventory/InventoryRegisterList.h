#pragma once
// The registers the inventory page opens, a row each: the page's opener, what it runs and the key
// of the business-module shortcut that launches it (nullptr: the page's own menus open it).
// InventoryPage declares one opener a row, InventoryPageOpeners.cpp defines them and the
// window's shortcut table takes the keyed rows, all from these rows.
// - REGISTER(opener, description, key): a register as data, run with runRecordRegister;
// - CLASS(opener, Dialog, key): a register of its own class, run with Dialog::run(store, page);
// - OWN(opener, key): an opener written by hand (a stock dialog with its own checks).

#define ZUVENIKA_INVENTORY_REGISTERS(REGISTER, CLASS, OWN) \
    OWN(openStockTakeDialog, "stock_take") \
    OWN(openStockTransferDialog, nullptr) \
    OWN(openBreakBulkDialog, nullptr) \
    CLASS(openProductionBatchesDialog, ProductionBatchDialog, nullptr) \
    REGISTER(openConsignmentLoadoutDialog, kConsignmentLoadoutRegister, nullptr) \
    REGISTER(openStockWastageDialog, kStockWastageRegister, nullptr) \
    CLASS(openReorderForecastDialog, ReorderForecastDialog, nullptr) \
    REGISTER(openLandedCostStudioDialog, kLandedCostRegister, nullptr) \
    CLASS(openBinPickingStudioDialog, BinPickingStudioDialog, nullptr) \
    CLASS(openWarehouseLocationsDialog, WarehouseLocationsDialog, nullptr) \
    REGISTER(openEquipmentRentalsDialog, kEquipmentRentalsRegister, "equipment_hire") \
    REGISTER(openSupplierQcQuarantineDialog, kSupplierQcRegister, nullptr) \
    REGISTER(openCustomerTradeInDialog, kTradeInRegister, nullptr) \
    REGISTER(openOutgrowerProduceDialog, kOutgrowerIntakeRegister, nullptr) \
    REGISTER(openProductKitsDialog, kProductKitsRegister, nullptr) \
    REGISTER(openReadyMixConcreteDialog, kReadyMixConcreteRegister, nullptr) \
    REGISTER(openColdChainTempLogsDialog, kColdChainTempLogRegister, "cold_chain") \
    REGISTER(openDimensionalCutPricingDialog, kDimensionalCutRegister, "cut_to_size") \
    REGISTER(openWeighbridgeTonnageDialog, kWeighbridgeRegister, "weighbridge") \
    REGISTER(openCooperativeWeighmentsDialog, kCooperativeWeighmentRegister, "coop_weighments") \
    REGISTER(openVeterinaryVaccinationCardsDialog, kVaccinationCardsRegister, "vet_cards") \
    REGISTER(openConsignmentInStockDialog, kConsignmentInStockRegister, nullptr) \
    REGISTER(openBulkTankDipDialog, kBulkTankDipRegister, nullptr) \
    REGISTER(openCollateralPledgesDialog, kCollateralPledgeRegister, nullptr) \
    REGISTER(openBakeryYieldMarkdownDialog, kBakeryYieldRegister, nullptr) \
    REGISTER(openCylinderFleetHydroDialog, kCylinderFleetRegister, nullptr) \
    REGISTER(openEquipmentRuntimeMetersDialog, kRuntimeMetersRegister, nullptr) \
    REGISTER(openThirdPartyStorageBillingDialog, kStorageBillingRegister, nullptr) \
    REGISTER(openSawmillKilnBatchesDialog, kKilnBatchesRegister, nullptr) \
    REGISTER(openScrapMetalWeighInDialog, kScrapMetalWeighInRegister, nullptr) \
    REGISTER(openFactoryProduceGradingDialog, kFactoryProduceGradingRegister, nullptr) \
    REGISTER(openLivestockFeedlotFcrDialog, kLivestockFeedlotRegister, nullptr) \
    REGISTER(openBondedCustomsWarehouseDialog, kBondedWarehouseRegister, nullptr) \
    REGISTER(openHeavyPlantHireDialog, kHeavyPlantHireRegister, nullptr) \
    REGISTER(openFisheryCatchLandingDialog, kFisheryCatchLandingRegister, nullptr) \
    REGISTER(openFloricultureExportPackhouseDialog, kFloricultureExportRegister, nullptr) \
    REGISTER(openCoffeeRoasteryBatchesDialog, kCoffeeRoasteryRegister, nullptr) \
    REGISTER(openApiaryHoneyBatchesDialog, kApiaryHoneyRegister, nullptr) \
    REGISTER(openDairyChillingPlantDialog, kDairyChillingRegister, nullptr) \
    REGISTER(openTanneryHideCuringDialog, kTanneryHideRegister, nullptr) \
    REGISTER(openBottledWaterPlantDialog, kBottledWaterRegister, nullptr) \
    REGISTER(openCompoundingGmpBatchesDialog, kCompoundingGmpRegister, nullptr) \
    REGISTER(openChemicalPaintBatchesDialog, kChemicalPaintRegister, nullptr) \
    REGISTER(openCraftBreweryBatchesDialog, kCraftBreweryRegister, nullptr) \
    REGISTER(openGlassAluminumFabDialog, kGlassAluminumFabRegister, nullptr) \
    REGISTER(openDiagnosticRadiologyDialog, kDiagnosticRadiologyRegister, nullptr) \
    REGISTER(openCncFabBureauDialog, kCncFabBureauRegister, nullptr) \
    REGISTER(openColdStoragePalletDialog, kColdStoragePalletRegister, nullptr) \
    REGISTER(openSeedlingNurseryDialog, kSeedlingNurseryRegister, nullptr) \
    REGISTER(openGrainSiloConditioningDialog, kGrainSiloConditioningRegister, nullptr) \
    REGISTER(openTextileDyeHouseDialog, kTextileDyeHouseRegister, nullptr) \
    REGISTER(openPackagingPrintRunDialog, kPackagingPrintRunRegister, nullptr) \
    REGISTER(openIndustrialWeldingNdtDialog, kIndustrialWeldingNdtRegister, nullptr) \
    REGISTER(openAquacultureHatcheryDialog, kAquacultureHatcheryRegister, nullptr) \
    REGISTER(openDripIrrigationSystemDialog, kDripIrrigationRegister, nullptr) \
    REGISTER(openBottledWaterLineDialog, kBottledWaterLineRegister, nullptr) \
    REGISTER(openBoreholeDrillingDialog, kBoreholeProjectsRegister, nullptr) \
    REGISTER(openHotDipGalvanizingDialog, kHotDipGalvanizingRegister, nullptr) \
    REGISTER(openEdibleOilMillDialog, kEdibleOilMillRegister, nullptr) \
    REGISTER(openHybridSeedPlantDialog, kHybridSeedPlantRegister, nullptr) \
    REGISTER(openFortifiedFlourMillDialog, kFortifiedFlourMillRegister, nullptr) \
    REGISTER(openPharmaGmpBatchDialog, kPharmaGmpContractRegister, nullptr) \
    REGISTER(openTeaFactoryAuctionDialog, kTeaFactoryAuctionRegister, nullptr) \
    REGISTER(openFlowerColdChainExportDialog, kFlowerColdChainExportRegister, nullptr) \
    REGISTER(openSugarMillCrushingDialog, kSugarMillCrushingRegister, nullptr) \
    REGISTER(openGlassBottleFurnaceDialog, kGlassBottleFurnaceRegister, nullptr) \
    REGISTER(openCottonGinneryExportDialog, kCottonGinneryExportRegister, nullptr) \
    REGISTER(openNutKernelRoastExportDialog, kNutKernelExportRegister, nullptr)
