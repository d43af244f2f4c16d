#pragma once
// The registers the inventory page opens, a row each: the page's opener, what it runs and the key
// of the business-module shortcut that launches it (nullptr: the page's own menus open it).
// InventoryPage declares one opener a row, InventoryPageOpeners.cpp defines them and the
// window's shortcut table takes the keyed rows, all from these rows.
// - REGISTER(opener, description, key): a register as data, run with runRecordRegister;
// - CLASS(opener, Dialog, key): a register of its own class, run with Dialog::run(store, page);
// - OWN(opener, key): an opener written by hand (a stock dialog with its own checks);
// - STAND_IN(opener, title, key): a register still to come, a stand-in naming it that records its
//   call and changes nothing.

#define ZUVENIKA_INVENTORY_REGISTERS(REGISTER, CLASS, OWN, STAND_IN) \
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
    STAND_IN(openColdStoragePalletDialog, "Commercial Cold-Storage & Blast-Freezer Pallet-Day Billing & Core-Temp Gate (CLD-PLT)", nullptr) \
    STAND_IN(openSeedlingNurseryDialog, "Commercial Greenhouse Seedling Nursery Tray Propagation & KEPHIS Phyto Gate (NRS-GRW)", nullptr) \
    STAND_IN(openGrainSiloConditioningDialog, "Dry-Bulk Grain Silo Moisture Conditioning & Aflatoxin Lab Gate (<=10 ppb) (GRN-SLO)", nullptr) \
    STAND_IN(openTextileDyeHouseDialog, "Commercial Textile Dye-House & Fabric Mill AATCC Colorfastness QC Gate (TXT-DYE)", nullptr) \
    REGISTER(openPackagingPrintRunDialog, kPackagingPrintRunRegister, nullptr) \
    REGISTER(openIndustrialWeldingNdtDialog, kIndustrialWeldingNdtRegister, nullptr) \
    REGISTER(openAquacultureHatcheryDialog, kAquacultureHatcheryRegister, nullptr) \
    REGISTER(openDripIrrigationSystemDialog, kDripIrrigationRegister, nullptr) \
    STAND_IN(openBottledWaterLineDialog, "Commercial Bottled Water Filling Line & KEBS 0-CFU Microbial Lab Gate (BTL-WTR)", nullptr) \
    STAND_IN(openBoreholeDrillingDialog, "Commercial Borehole Drilling, 24hr Pump-Test Yield & WRA Permit Gate (WTR-DRL)", nullptr) \
    STAND_IN(openHotDipGalvanizingDialog, "Hot-Dip Galvanizing & Powder-Coating ISO-1461 Micron QC Gate (>=85um) (GLV-CTN)", nullptr) \
    STAND_IN(openEdibleOilMillDialog, "Cold-Press Edible Oil Mill & Peroxide-Value QC Gate (<=10 meq/kg) (OIL-MIL)", nullptr) \
    STAND_IN(openHybridSeedPlantDialog, "Precision Hybrid Seed Processing & KEPHIS Germination Gate (>=85%) (SED-HYB)", nullptr) \
    STAND_IN(openFortifiedFlourMillDialog, "Fortified Flour & Biscuit Mill KEBS Vitamin-A Assay Gate (FRT-FLR)", nullptr) \
    REGISTER(openPharmaGmpBatchDialog, kPharmaGmpContractRegister, nullptr) \
    REGISTER(openTeaFactoryAuctionDialog, kTeaFactoryAuctionRegister, nullptr) \
    REGISTER(openFlowerColdChainExportDialog, kFlowerColdChainExportRegister, nullptr) \
    REGISTER(openSugarMillCrushingDialog, kSugarMillCrushingRegister, nullptr) \
    REGISTER(openGlassBottleFurnaceDialog, kGlassBottleFurnaceRegister, nullptr) \
    REGISTER(openCottonGinneryExportDialog, kCottonGinneryExportRegister, nullptr) \
    REGISTER(openNutKernelRoastExportDialog, kNutKernelExportRegister, nullptr)
