#pragma once
// The registers the inventory page opens, a row each, in the industry hub's order: the page's
// opener, what it runs, the key of the business-module shortcut that launches it (nullptr: the
// page's own menus open it), and the member's sector on the hub (its place in kIndustrySectors,
// 1 to 8; 0: not on the hub), module code, title and look in the page's Tools menu. InventoryPage
// declares one opener a row, InventoryPageOpeners.cpp defines them, the window's shortcut table takes
// the keyed rows, the hub its rows and the Tools menu its entries, all from these rows; a register run
// as data opens under its row's title.
// - REGISTER(opener, description, key, sector, code, title, look): a register as data, run with
//   runRecordRegister;
// - CLASS(opener, Dialog, key, sector, code, title, look): a register of its own class, run with
//   Dialog::run(store, page);
// - OWN(opener, key, sector, code, title, look): an opener written by hand (a stock dialog with its
//   own checks).
// The look is ("menu text") or ("menu text", glyph, colour): without a glyph and colour of its own
// the entry shows the register glyph in the menu palette's next colour (InventoryPageTools.cpp).
// A dialog of either kind takes its title from its row (InventoryRegisterTitles.h); the production
// batches keep a title of their own.

#define ZUVENIKA_INVENTORY_REGISTERS(REGISTER, CLASS, OWN) \
    OWN(openStockTakeDialog, "stock_take", 8, "ST", \
        "Guided Physical Stock-Take & Variance Audit Sheet", \
        ("Physical Stock-Take & Variance Audit", 0xF46D, "#0EA5E9")) \
    OWN(openStockTransferDialog, nullptr, 8, "ST", \
        "Multi-Branch & Warehouse Stock Transfers", \
        ("Branch-to-Branch Stock Transfers", 0xF0D1, "#2563EB")) \
    OWN(openBreakBulkDialog, nullptr, 8, "BB", \
        "Break-Bulk Stock Converter (Carton / Sack → Retail Units)", \
        ("Break-Bulk Unit Converter (Sack/Carton → Retail)", 0xF1B3, "#D97706")) \
    CLASS(openReorderForecastDialog, ReorderForecastDialog, nullptr, 8, "RF", \
        "Rovez Reorder Forecasting & 1-Click Auto-LPO Generator", \
        ("Rovez Reorder Forecast & Auto-LPO Generator", 0xF201, "#D97706")) \
    CLASS(openProductionBatchesDialog, ProductionBatchDialog, nullptr, 7, "MFG-XXXX", \
        "Manufacturing & Production Batch Runs (MFG-XXXX)", \
        ("Manufacturing & Production Batch Runs (MFG)", 0xF275, "#0D9488")) \
    REGISTER(openConsignmentLoadoutDialog, kConsignmentLoadoutRegister, nullptr, 8, "CSG-XXXX", \
        "Field-Agent Van Loadouts & Supplier Consignment (CSG-XXXX)", \
        ("Field-Agent Van Loadout & Consignment (CSG)", 0xF0D1, "#059669")) \
    REGISTER(openStockWastageDialog, kStockWastageRegister, nullptr, 2, "WST-XXXX", \
        "Spoilage, Breakage, Wastage & Tax Write-Off Register (WST-XXXX)", \
        ("Spoilage, Breakage & Tax Write-Off Register (WST)", 0xF1F8, "#DC2626")) \
    CLASS(openBinPickingStudioDialog, BinPickingStudioDialog, nullptr, 7, "BPS", \
        "Warehouse Bin / Aisle / Shelf Locations & Sorted Picking Slip Studio", \
        ("Warehouse Bin / Shelf Locations & Picking Slips", 0xF494, "#4F46E5")) \
    CLASS(openWarehouseLocationsDialog, WarehouseLocationsDialog, nullptr, 8, "LOC", \
        "Multi-Warehouse / Store Locations & Inter-Location Stock Balances (LOC)", \
        ("Multi-Warehouse / Store Locations & Balances (LOC)", 0xF3C5, "#2563EB")) \
    REGISTER(openEquipmentRentalsDialog, kEquipmentRentalsRegister, "equipment_hire", 8, "RNT", \
        "Equipment Rental, Hire-Out & Security Deposit Ledger (RNT)", \
        ("Equipment Rental, Hire-Out & Security Deposits (RNT)", 0xF7D9, "#B45309")) \
    REGISTER(openLandedCostStudioDialog, kLandedCostRegister, nullptr, 4, "LC", \
        "Import / Shipment Landed-Cost & Customs Duty Apportionment (LC)", \
        ("Import Landed-Cost & Duty Apportionment (LC)", 0xF21A, "#0891B2")) \
    REGISTER(openProductKitsDialog, kProductKitsRegister, nullptr, 7, "KIT", \
        "Multi-Component Product Kits, Gift Hampers & POS Bundles (KIT)", \
        ("Product Kits, Gift Hampers & POS Bundles (KIT)", 0xF06B, "#DB2777")) \
    REGISTER(openSupplierQcQuarantineDialog, kSupplierQcRegister, nullptr, 8, "QC", \
        "Supplier Quality Inspection, Batch Quarantine & Rejected Goods Hold (QC)", \
        ("Supplier QC Inspection & Quarantine Hold (QC)", 0xF46C, "#CA8A04")) \
    REGISTER(openCustomerTradeInDialog, kTradeInRegister, nullptr, 8, "TRD", \
        "Customer Trade-In, Buy-Back & Part-Exchange Valuation Register (TRD)", \
        ("Trade-In, Buy-Back & Part-Exchange Register (TRD)", 0xF362, "#7C3AED")) \
    REGISTER(openOutgrowerProduceDialog, kOutgrowerIntakeRegister, nullptr, 2, "OUT-GRW", \
        "Agro-Vet / Commodity Aggregation, Moisture Shrinkage & Farmer Outgrower Payouts (OUT-GRW)", \
        ("Agro-Vet / Outgrower Produce Intake & Moisture (OUT-GRW)", 0xF4D8, "#16A34A")) \
    REGISTER(openColdChainTempLogsDialog, kColdChainTempLogRegister, "cold_chain", 8, "COLD-LOG", \
        "Cold-Chain Temperature Excursion Log & HACCP Compliance Register (COLD-LOG)", \
        ("Cold-Chain °C & HACCP Compliance Log (COLD-LOG)")) \
    REGISTER(openConsignmentInStockDialog, kConsignmentInStockRegister, nullptr, 8, "CSG-IN", \
        "Consignment-In Supplier Stock & Pay-On-Scan Settlement (CSG-IN)", \
        ("Consignment-In Supplier Stock & Pay-On-Scan (CSG-IN)")) \
    REGISTER(openDimensionalCutPricingDialog, kDimensionalCutRegister, "cut_to_size", 5, "DIM-CUT", \
        "Dimensional Cut-to-Size Pricing Studio — Glass, Timber, Steel & Sheets (DIM-CUT)", \
        ("Dimensional Cut-to-Size Pricing (Glass / Timber / Steel — DIM-CUT)")) \
    REGISTER(openBulkTankDipDialog, kBulkTankDipRegister, nullptr, 3, "TNK-DIP", \
        "Bulk Fuel, LPG Sphere & Borehole Water Tank Dip-Stick Reconciliation (TNK-DIP)", \
        ("Bulk Fuel / LPG / Water Tank Dip Reconciliation (TNK-DIP)")) \
    REGISTER(openCollateralPledgesDialog, kCollateralPledgeRegister, nullptr, 8, "PWN-PLG", \
        "Pawnshop / Collateralized Micro-Pledge & Buy-Back Custody Vault (PWN-PLG)", \
        ("Pawnshop / Collateralized Micro-Pledges & Buy-Back Vault (PWN-PLG)")) \
    REGISTER(openBakeryYieldMarkdownDialog, kBakeryYieldRegister, nullptr, 2, "BKR-YLD", \
        "Bakery / Kitchen Daily Yield & Unsold Evening Markdown (BKR-YLD)", \
        ("Bakery / Kitchen Daily Yield & Unsold Evening Markdown (BKR-YLD)")) \
    REGISTER(openCooperativeWeighmentsDialog, kCooperativeWeighmentRegister, "coop_weighments", 2, "AG-CUM", \
        "Cooperative / SACCO Milk, Tea & Coffee Daily Weighment Cumulator (AG-CUM)", \
        ("Cooperative Milk, Tea & Coffee Daily Weighment Cumulator (AG-CUM)")) \
    REGISTER(openCylinderFleetHydroDialog, kCylinderFleetRegister, nullptr, 3, "CYL-FLT", \
        "Cylinder / Drum / IBC Tote Serialized Fleet & Hydro-Test Gate (CYL-FLT)", \
        ("Serialized LPG Cylinder, Keg & IBC Hydro-Test Fleet (CYL-FLT)")) \
    REGISTER(openEquipmentRuntimeMetersDialog, kRuntimeMetersRegister, nullptr, 3, "GEN-HRS", \
        "Borehole / Solar / Generator Preventive Runtime Hours & Service Meter (GEN-HRS)", \
        ("Generator / Borehole Preventive Runtime Hours Meter (GEN-HRS)")) \
    REGISTER(openWeighbridgeTonnageDialog, kWeighbridgeRegister, "weighbridge", 5, "WBR-TON", \
        "Quarry, Sand, Ballast & Concrete Weighbridge Tonnage Ticket (WBR-TON)", \
        ("Quarry, Sand & Ballast Weighbridge Tonnage Ticket (WBR-TON)")) \
    REGISTER(openVeterinaryVaccinationCardsDialog, kVaccinationCardsRegister, "vet_cards", 2, "VET-VAC", \
        "Veterinary Herd / Pet Vaccination, Deworming & Withdrawal Card (VET-VAC)", \
        ("Veterinary Herd / Pet Vaccination & Withdrawal Card (VET-VAC)")) \
    REGISTER(openThirdPartyStorageBillingDialog, kStorageBillingRegister, nullptr, 2, "WHS-STR", \
        "Cold-Storage / Grain Warehouse Third-Party Pallet Space Billing (WHS-STR)", \
        ("3PL Cold-Storage & Grain Warehouse Pallet Billing (WHS-STR)")) \
    REGISTER(openSawmillKilnBatchesDialog, kKilnBatchesRegister, nullptr, 2, "SAW-KIL", \
        "Timber Sawmill / Log Recovery & Kiln Seasoning Batch Tracker (SAW-KIL)", \
        ("Timber Sawmill Log Recovery & Kiln Seasoning Gate (SAW-KIL)")) \
    REGISTER(openScrapMetalWeighInDialog, kScrapMetalWeighInRegister, nullptr, 5, "SCR-BUY", \
        "Recycling, Scrap Metal & PET Bailer Weigh-In Payout Desk (SCR-BUY)", \
        ("Recycling, Scrap Metal & PET Bailer Weigh-In Payout Desk (SCR-BUY)")) \
    REGISTER(openFactoryProduceGradingDialog, kFactoryProduceGradingRegister, nullptr, 2, "FAC-GRD", \
        "Tea / Coffee / Macadamia Factory Green-Leaf Grading & Bonus Pool (FAC-GRD)", \
        ("Tea / Coffee / Macadamia Factory Green-Leaf Grading & Bonus (FAC-GRD)")) \
    REGISTER(openLivestockFeedlotFcrDialog, kLivestockFeedlotRegister, nullptr, 2, "LVS-FCR", \
        "Livestock & Poultry Feedlot Batch FCR, Mortality & Dressed Harvest (LVS-FCR)", \
        ("Livestock & Poultry Feedlot FCR, Mortality & Harvest Margin (LVS-FCR)")) \
    REGISTER(openReadyMixConcreteDialog, kReadyMixConcreteRegister, nullptr, 5, "RMX-CUB", \
        "Concrete Ready-Mix Slump QC (50–150mm), Cube Strength & Mixer Ticket (RMX-CUB)", \
        ("Concrete Ready-Mix Slump QC, Cube MPa & Mixer Ticket (RMX-CUB)")) \
    REGISTER(openBondedCustomsWarehouseDialog, kBondedWarehouseRegister, nullptr, 4, "BND-WHS", \
        "Commercial Dry-Port & Bonded Customs Warehouse C-Number Release (BND-WHS)", \
        ("Bonded Customs Warehouse C-Number & Partial Ex-Bond Release (BND-WHS)")) \
    REGISTER(openHeavyPlantHireDialog, kHeavyPlantHireRegister, nullptr, 4, "CRN-HIR", \
        "Heavy Earthmoving, Excavator & Crane Wet/Dry Hire & Fuel Recovery (CRN-HIR)", \
        ("Heavy Earthmoving, Excavator & Crane Wet/Dry Hire & Fuel (CRN-HIR)")) \
    REGISTER(openFisheryCatchLandingDialog, kFisheryCatchLandingRegister, nullptr, 2, "FSH-LND", \
        "Commercial Fishery Boat Catch Landing & Cold-Fillet Recovery (FSH-LND)", \
        ("Commercial Fishery Boat Catch Landing & Cold-Fillet Recovery (FSH-LND)")) \
    REGISTER(openFloricultureExportPackhouseDialog, kFloricultureExportRegister, nullptr, 2, "FLR-EXP", \
        "Greenhouse & Floriculture Cut-Flower Export Packhouse Stem Grading (FLR-EXP)", \
        ("Floriculture Cut-Flower Export Packhouse Stem Grading (FLR-EXP)")) \
    REGISTER(openCoffeeRoasteryBatchesDialog, kCoffeeRoasteryRegister, nullptr, 2, "RST-COF", \
        "Coffee Roastery Green-Bean Weight Loss, Cupping QC & Retail Packs (RST-COF)", \
        ("Coffee Roastery Roast Loss (18%), Cupping QC & Retail Packs (RST-COF)")) \
    REGISTER(openApiaryHoneyBatchesDialog, kApiaryHoneyRegister, nullptr, 2, "HNY-EXT", \
        "Apiary Honey Raw Comb Extraction, Moisture Brix QC (<= 20%) & Jar Bottling (HNY-EXT)", \
        ("Apiary Honey Comb Extraction, Moisture QC (<=20%) & Jar Bottling (HNY-EXT)")) \
    REGISTER(openDairyChillingPlantDialog, kDairyChillingRegister, nullptr, 2, "DYR-CLG", \
        "Dairy Chilling Plant Raw Milk Lactometer/Alcohol QC & Bulk Intake (DYR-CLG)", \
        ("Dairy Chilling Plant Lactometer/Alcohol QC & Bulk Milk Intake (DYR-CLG)")) \
    REGISTER(openTanneryHideCuringDialog, kTanneryHideRegister, nullptr, 2, "TNR-HID", \
        "Tannery & Abattoir Hide Salt-Curing Grading (I-IV) & Wet-Blue Leather Intake (TNR-HID)", \
        ("Tannery Hide Salt-Curing Grading (I-IV) & Wet-Blue Leather Intake (TNR-HID)")) \
    REGISTER(openBottledWaterPlantDialog, kBottledWaterRegister, nullptr, 1, "BTL-WTR", \
        "Bottled Water & Soda Micro-Plant Ozone/TDS Lab QC (<= 250 ppm) & Case Intake (BTL-WTR)", \
        ("Bottled Water Micro-Plant TDS/Ozone Lab QC (<=250 ppm) & Case Intake (BTL-WTR)")) \
    REGISTER(openCompoundingGmpBatchesDialog, kCompoundingGmpRegister, nullptr, 1, "PHR-GMP", \
        "Compounding Pharmacy & Cosmetics GMP Formulation Stability Gate & Bottling (PHR-GMP)", \
        ("Compounding Pharmacy / Cosmetics GMP Formulation & Bottling (PHR-GMP)")) \
    REGISTER(openChemicalPaintBatchesDialog, kChemicalPaintRegister, nullptr, 5, "CHM-PNT", \
        "Chemical & Paint Blending Flashpoint SDS Safety Gate & Drum Stock Intake (CHM-PNT)", \
        ("Chemical / Paint Blending Flashpoint SDS Gate & Drum Intake (CHM-PNT)")) \
    REGISTER(openCraftBreweryBatchesDialog, kCraftBreweryRegister, nullptr, 8, "BRW-KGG", \
        "Craft Brewery & Winery Gravity ABV%, KRA EGMS Excise Gate & Keg Racking (BRW-KGG)", \
        ("Craft Brewery / Winery ABV% Gravity, EGMS Excise Gate & Kegs (BRW-KGG)")) \
    REGISTER(openGlassAluminumFabDialog, kGlassAluminumFabRegister, nullptr, 3, "GLS-ALU", \
        "Glass, Aluminum & UPVC Window Fabrication Sq-Meter Offcut & Glazing Desk (GLS-ALU)", \
        ("Glass, Aluminum & UPVC Fabrication Sq-m Offcut & Glazing (GLS-ALU)")) \
    REGISTER(openDiagnosticRadiologyDialog, kDiagnosticRadiologyRegister, nullptr, 1, "RAD-IMG", \
        "Diagnostic Radiology (MRI / CT / X-Ray) Contrast Billing & Radiologist Sign-Off Gate (RAD-IMG)", \
        ("Diagnostic Radiology MRI/CT Contrast & Radiologist Gate (RAD-IMG)")) \
    REGISTER(openCncFabBureauDialog, kCncFabBureauRegister, nullptr, 5, "CNC-FAB", \
        "3D Printing, CNC Machining & Laser-Cutting Fab Bureau CAD Tolerance QC (CNC-FAB)", \
        ("3D Printing, CNC Machining & Laser Fab Tolerance QC (CNC-FAB)")) \
    REGISTER(openColdStoragePalletDialog, kColdStoragePalletRegister, nullptr, 5, "CLD-PLT", \
        "Commercial Cold-Storage & Blast-Freezer Pallet-Day Billing & Core-Temp Gate (CLD-PLT)", \
        ("Commercial Cold-Storage & Blast-Freezer Core-Temp Gate (CLD-PLT)")) \
    REGISTER(openSeedlingNurseryDialog, kSeedlingNurseryRegister, nullptr, 2, "NRS-GRW", \
        "Commercial Greenhouse Seedling Nursery Tray Propagation & KEPHIS Phyto Gate (NRS-GRW)", \
        ("Greenhouse Seedling Nursery & KEPHIS Phyto Gate (NRS-GRW)")) \
    REGISTER(openGrainSiloConditioningDialog, kGrainSiloConditioningRegister, nullptr, 1, "GRN-SLO", \
        "Dry-Bulk Grain Silo Moisture Conditioning & Aflatoxin Lab Gate (<=10 ppb) (GRN-SLO)", \
        ("Grain Silo Moisture & Aflatoxin Lab Gate (<=10 ppb) (GRN-SLO)")) \
    REGISTER(openTextileDyeHouseDialog, kTextileDyeHouseRegister, nullptr, 2, "TXT-DYE", \
        "Commercial Textile Dye-House & Fabric Mill AATCC Colorfastness QC Gate (TXT-DYE)", \
        ("Textile Dye-House Yardage & AATCC Colorfastness QC (TXT-DYE)")) \
    REGISTER(openPackagingPrintRunDialog, kPackagingPrintRunRegister, nullptr, 1, "PKG-MNF", \
        "Corrugated Carton, Flexo Label & Food-Grade Packaging Print QC Gate (PKG-MNF)", \
        ("Corrugated Carton & Food-Grade Packaging Print QC (PKG-MNF)")) \
    REGISTER(openIndustrialWeldingNdtDialog, kIndustrialWeldingNdtRegister, nullptr, 5, "NDT-WLD", \
        "Industrial Pipeline Welding & ASME Level-II Radiographic NDT QC Gate (NDT-WLD)", \
        ("Industrial Pipeline Welding & ASME NDT QC Gate (NDT-WLD)")) \
    REGISTER(openAquacultureHatcheryDialog, kAquacultureHatcheryRegister, nullptr, 2, "AQP-FNG", \
        "Aquaculture Tilapia/Catfish Hatchery Fingerling Grading & O2 QC Gate (AQP-FNG)", \
        ("Aquaculture Hatchery Fingerlings & O2 QC Gate (AQP-FNG)")) \
    REGISTER(openDripIrrigationSystemDialog, kDripIrrigationRegister, nullptr, 2, "IRR-DRP", \
        "Precision Drip Irrigation, Fertigation & Pressure-Uniformity Gate (IRR-DRP)", \
        ("Precision Drip Irrigation & Pressure-Uniformity Gate (IRR-DRP)")) \
    REGISTER(openBottledWaterLineDialog, kBottledWaterLineRegister, nullptr, 1, "BTL-WTR", \
        "Commercial Bottled Water Filling Line & KEBS 0-CFU Microbial Lab Gate (BTL-WTR)", \
        ("Bottled Water & Beverage KEBS Microbial Lab Gate (0 CFU) (BTL-WTR)")) \
    REGISTER(openBoreholeDrillingDialog, kBoreholeProjectsRegister, nullptr, 3, "WTR-DRL", \
        "Commercial Borehole Drilling, 24hr Pump-Test Yield & WRA Permit Gate (WTR-DRL)", \
        ("Commercial Borehole Drilling, Yield & WRA Permit Gate (WTR-DRL)")) \
    REGISTER(openHotDipGalvanizingDialog, kHotDipGalvanizingRegister, nullptr, 5, "GLV-CTN", \
        "Hot-Dip Galvanizing & Powder-Coating ISO-1461 Micron QC Gate (>=85um) (GLV-CTN)", \
        ("Hot-Dip Galvanizing & ISO-1461 Micron QC Gate (>=85um) (GLV-CTN)")) \
    REGISTER(openEdibleOilMillDialog, kEdibleOilMillRegister, nullptr, 2, "OIL-MIL", \
        "Cold-Press Edible Oil Mill & Peroxide-Value QC Gate (<=10 meq/kg) (OIL-MIL)", \
        ("Cold-Press Edible Oil Mill & Peroxide QC Gate (<=10 meq) (OIL-MIL)")) \
    REGISTER(openHybridSeedPlantDialog, kHybridSeedPlantRegister, nullptr, 2, "SED-HYB", \
        "Precision Hybrid Seed Processing & KEPHIS Germination Gate (>=85%) (SED-HYB)", \
        ("Hybrid Seed Processing & KEPHIS Germination Gate (>=85%) (SED-HYB)")) \
    REGISTER(openFortifiedFlourMillDialog, kFortifiedFlourMillRegister, nullptr, 2, "FRT-FLR", \
        "Fortified Flour & Biscuit Mill KEBS Vitamin-A Assay Gate (FRT-FLR)", \
        ("Fortified Flour & Biscuit KEBS Vitamin-A Lab Gate (FRT-FLR)")) \
    REGISTER(openPharmaGmpBatchDialog, kPharmaGmpContractRegister, nullptr, 1, "PHR-GMP", \
        "GMP Pharmaceutical Contract Manufacturing & PPB QP Release Gate (PHR-GMP)", \
        ("GMP Pharmaceutical Batch Release & PPB QP Sign-Off Gate (PHR-GMP)")) \
    REGISTER(openTeaFactoryAuctionDialog, kTeaFactoryAuctionRegister, nullptr, 2, "TEA-FCT", \
        "Commercial Tea Factory Mombasa Auction Grading & Moisture Gate (<=3.5%) (TEA-FCT)", \
        ("Tea Factory Mombasa Auction Grading & Moisture Gate (<=3.5%) (TEA-FCT)")) \
    REGISTER(openFlowerColdChainExportDialog, kFlowerColdChainExportRegister, nullptr, 2, "ROS-PHY", \
        "Cut-Flower Export Cold-Chain (<=4.0C) & KEPHIS Phyto Gate (ROS-PHY)", \
        ("Cut-Flower Export Cold-Chain (<=4.0C) & KEPHIS Phyto Gate (ROS-PHY)")) \
    REGISTER(openSugarMillCrushingDialog, kSugarMillCrushingRegister, nullptr, 1, "SUG-MIL", \
        "Sugar Mill Cane Crushing & Pol-Sucrose (>=11.5%) Lab Gate (SUG-MIL)", \
        ("Sugar Mill Cane Crushing & Pol-Sucrose (>=11.5%) Lab Gate (SUG-MIL)")) \
    REGISTER(openGlassBottleFurnaceDialog, kGlassBottleFurnaceRegister, nullptr, 5, "GLS-BOT", \
        "Glass Bottle Furnace Annealing & Burst Pressure QC Gate (>=18.0 bar) (GLS-BOT)", \
        ("Glass Bottle Furnace Annealing & Burst QC (>=18 bar) Gate (GLS-BOT)")) \
    REGISTER(openCottonGinneryExportDialog, kCottonGinneryExportRegister, nullptr, 2, "CTN-GIN", \
        "Cotton Ginnery HVI Staple-Length (>=28.0mm) & Bale Export Gate (CTN-GIN)", \
        ("Cotton Ginnery HVI Staple-Length (>=28mm) & Bale Export Gate (CTN-GIN)")) \
    REGISTER(openNutKernelRoastExportDialog, kNutKernelExportRegister, nullptr, 2, "CAS-NUT", \
        "Cashew & Macadamia Kernel Peroxide (<=5.0 meq/kg) Export Gate (CAS-NUT)", \
        ("Cashew & Macadamia Kernel Peroxide (<=5.0 meq/kg) Export Gate (CAS-NUT)"))
