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
    STAND_IN(openColdChainTempLogsDialog, "Cold-Chain Temperature Logs", "cold_chain") \
    STAND_IN(openDimensionalCutPricingDialog, "Cut-to-Size Pricing Studio", "cut_to_size") \
    STAND_IN(openWeighbridgeTonnageDialog, "Weighbridge Tonnage Tickets", "weighbridge") \
    STAND_IN(openCooperativeWeighmentsDialog, "Cooperative Weighments", "coop_weighments") \
    STAND_IN(openVeterinaryVaccinationCardsDialog, "Veterinary Vaccination Cards", "vet_cards") \
    STAND_IN(openConsignmentInStockDialog, "Consignment-In Supplier Stock & Pay-On-Scan", nullptr) \
    STAND_IN(openBulkTankDipDialog, "Bulk Fuel / LPG / Water Tank Dip Reconciliation", nullptr) \
    STAND_IN(openCollateralPledgesDialog, "Pawnshop / Collateralized Micro-Pledges & Buy-Back Vault", nullptr) \
    STAND_IN(openBakeryYieldMarkdownDialog, "Bakery / Kitchen Daily Yield & Unsold Evening Markdown", nullptr) \
    STAND_IN(openCylinderFleetHydroDialog, "Serialized LPG Cylinder, Keg & IBC Hydro-Test Fleet", nullptr) \
    STAND_IN(openEquipmentRuntimeMetersDialog, "Generator / Borehole Preventive Runtime Hours Meter", nullptr) \
    STAND_IN(openThirdPartyStorageBillingDialog, "3PL Cold-Storage & Grain Warehouse Pallet Billing", nullptr) \
    STAND_IN(openSawmillKilnBatchesDialog, "Timber Sawmill Log Recovery & Kiln Seasoning Gate", nullptr) \
    STAND_IN(openScrapMetalWeighInDialog, "Recycling, Scrap Metal & PET Bailer Weigh-In Payout Desk", nullptr) \
    STAND_IN(openFactoryProduceGradingDialog, "Tea / Coffee / Macadamia Factory Green-Leaf Grading & Bonus", nullptr) \
    STAND_IN(openLivestockFeedlotFcrDialog, "Livestock & Poultry Feedlot FCR, Mortality & Harvest Margin", nullptr) \
    STAND_IN(openReadyMixConcreteDialog, "Concrete Ready-Mix Slump QC, Cube MPa & Mixer Ticket", nullptr) \
    STAND_IN(openBondedCustomsWarehouseDialog, "Bonded Customs Warehouse C-Number & Partial Ex-Bond Release", nullptr) \
    STAND_IN(openHeavyPlantHireDialog, "Heavy Earthmoving, Excavator & Crane Wet/Dry Hire & Fuel", nullptr) \
    STAND_IN(openFisheryCatchLandingDialog, "Commercial Fishery Boat Catch Landing & Cold-Fillet Recovery", nullptr) \
    STAND_IN(openFloricultureExportPackhouseDialog, "Floriculture Cut-Flower Export Packhouse Stem Grading", nullptr) \
    STAND_IN(openCoffeeRoasteryBatchesDialog, "Coffee Roastery Roast Loss (18%), Cupping QC & Retail Packs", nullptr) \
    STAND_IN(openApiaryHoneyBatchesDialog, "Apiary Honey Comb Extraction, Moisture QC (<=20%) & Jar Bottling", nullptr) \
    STAND_IN(openDairyChillingPlantDialog, "Dairy Chilling Plant Lactometer/Alcohol QC & Bulk Milk Intake", nullptr) \
    STAND_IN(openTanneryHideCuringDialog, "Tannery Hide Salt-Curing Grading (I-IV) & Wet-Blue Leather Intake", nullptr) \
    STAND_IN(openBottledWaterPlantDialog, "Bottled Water Micro-Plant TDS/Ozone Lab QC (<=250 ppm) & Case Intake", nullptr) \
    STAND_IN(openCompoundingGmpBatchesDialog, "Compounding Pharmacy / Cosmetics GMP Formulation & Bottling", nullptr) \
    STAND_IN(openChemicalPaintBatchesDialog, "Chemical / Paint Blending Flashpoint SDS Gate & Drum Intake", nullptr) \
    STAND_IN(openCraftBreweryBatchesDialog, "Craft Brewery / Winery ABV% Gravity, EGMS Excise Gate & Kegs", nullptr) \
    STAND_IN(openGlassAluminumFabDialog, "Glass, Aluminum & UPVC Fabrication Sq-m Offcut & Glazing", nullptr) \
    STAND_IN(openDiagnosticRadiologyDialog, "Diagnostic Radiology MRI/CT Contrast & Radiologist Gate", nullptr) \
    STAND_IN(openCncFabBureauDialog, "3D Printing, CNC Machining & Laser Fab Tolerance QC", nullptr) \
    STAND_IN(openColdStoragePalletDialog, "Commercial Cold-Storage & Blast-Freezer Core-Temp Gate", nullptr) \
    STAND_IN(openSeedlingNurseryDialog, "Greenhouse Seedling Nursery & KEPHIS Phyto Gate", nullptr) \
    STAND_IN(openGrainSiloConditioningDialog, "Grain Silo Moisture & Aflatoxin Lab Gate (<=10 ppb)", nullptr) \
    STAND_IN(openTextileDyeHouseDialog, "Textile Dye-House Yardage & AATCC Colorfastness QC", nullptr) \
    STAND_IN(openPackagingPrintRunDialog, "Corrugated Carton & Food-Grade Packaging Print QC", nullptr) \
    STAND_IN(openIndustrialWeldingNdtDialog, "Industrial Pipeline Welding & ASME NDT QC Gate", nullptr) \
    STAND_IN(openAquacultureHatcheryDialog, "Aquaculture Hatchery Fingerlings & O2 QC Gate", nullptr) \
    STAND_IN(openDripIrrigationSystemDialog, "Precision Drip Irrigation & Pressure-Uniformity Gate", nullptr) \
    STAND_IN(openBottledWaterLineDialog, "Bottled Water & Beverage KEBS Microbial Lab Gate (0 CFU)", nullptr) \
    STAND_IN(openBoreholeDrillingDialog, "Commercial Borehole Drilling, Yield & WRA Permit Gate", nullptr) \
    STAND_IN(openHotDipGalvanizingDialog, "Hot-Dip Galvanizing & ISO-1461 Micron QC Gate (>=85um)", nullptr) \
    STAND_IN(openEdibleOilMillDialog, "Cold-Press Edible Oil Mill & Peroxide QC Gate (<=10 meq)", nullptr) \
    STAND_IN(openHybridSeedPlantDialog, "Hybrid Seed Processing & KEPHIS Germination Gate (>=85%)", nullptr) \
    STAND_IN(openFortifiedFlourMillDialog, "Fortified Flour & Biscuit KEBS Vitamin-A Lab Gate", nullptr) \
    STAND_IN(openPharmaGmpBatchDialog, "GMP Pharmaceutical Batch Release & PPB QP Sign-Off Gate", nullptr) \
    STAND_IN(openTeaFactoryAuctionDialog, "Tea Factory Mombasa Auction Grading & Moisture Gate (<=3.5%)", nullptr) \
    STAND_IN(openFlowerColdChainExportDialog, "Cut-Flower Export Cold-Chain (<=4.0C) & KEPHIS Phyto Gate", nullptr) \
    STAND_IN(openSugarMillCrushingDialog, "Sugar Mill Cane Crushing & Pol-Sucrose (>=11.5%) Lab Gate", nullptr) \
    STAND_IN(openGlassBottleFurnaceDialog, "Glass Bottle Furnace Annealing & Burst QC (>=18 bar) Gate", nullptr) \
    STAND_IN(openCottonGinneryExportDialog, "Cotton Ginnery HVI Staple-Length (>=28mm) & Bale Export Gate", nullptr) \
    STAND_IN(openNutKernelRoastExportDialog, "Cashew & Macadamia Kernel Peroxide (<=5.0 meq/kg) Export Gate", nullptr)
