#pragma once
// The industry registers the inventory page opens beside the five it holds by name: one row each,
// the page's opener and the register's title. InventoryPage declares one opener per row and
// InventoryPageStandIns.cpp defines them all from the same rows.

#define ZUVENIKA_INDUSTRY_REGISTERS(X) \
    X(openConsignmentInStockDialog, "Consignment-In Supplier Stock & Pay-On-Scan") \
    X(openBulkTankDipDialog, "Bulk Fuel / LPG / Water Tank Dip Reconciliation") \
    X(openCollateralPledgesDialog, "Pawnshop / Collateralized Micro-Pledges & Buy-Back Vault") \
    X(openBakeryYieldMarkdownDialog, "Bakery / Kitchen Daily Yield & Unsold Evening Markdown") \
    X(openCylinderFleetHydroDialog, "Serialized LPG Cylinder, Keg & IBC Hydro-Test Fleet") \
    X(openEquipmentRuntimeMetersDialog, "Generator / Borehole Preventive Runtime Hours Meter") \
    X(openThirdPartyStorageBillingDialog, "3PL Cold-Storage & Grain Warehouse Pallet Billing") \
    X(openSawmillKilnBatchesDialog, "Timber Sawmill Log Recovery & Kiln Seasoning Gate") \
    X(openScrapMetalWeighInDialog, "Recycling, Scrap Metal & PET Bailer Weigh-In Payout Desk") \
    X(openFactoryProduceGradingDialog, "Tea / Coffee / Macadamia Factory Green-Leaf Grading & Bonus") \
    X(openLivestockFeedlotFcrDialog, "Livestock & Poultry Feedlot FCR, Mortality & Harvest Margin") \
    X(openReadyMixConcreteDialog, "Concrete Ready-Mix Slump QC, Cube MPa & Mixer Ticket") \
    X(openBondedCustomsWarehouseDialog, "Bonded Customs Warehouse C-Number & Partial Ex-Bond Release") \
    X(openHeavyPlantHireDialog, "Heavy Earthmoving, Excavator & Crane Wet/Dry Hire & Fuel") \
    X(openFisheryCatchLandingDialog, "Commercial Fishery Boat Catch Landing & Cold-Fillet Recovery") \
    X(openFloricultureExportPackhouseDialog, "Floriculture Cut-Flower Export Packhouse Stem Grading") \
    X(openCoffeeRoasteryBatchesDialog, "Coffee Roastery Roast Loss (18%), Cupping QC & Retail Packs") \
    X(openApiaryHoneyBatchesDialog, "Apiary Honey Comb Extraction, Moisture QC (<=20%) & Jar Bottling") \
    X(openDairyChillingPlantDialog, "Dairy Chilling Plant Lactometer/Alcohol QC & Bulk Milk Intake") \
    X(openTanneryHideCuringDialog, "Tannery Hide Salt-Curing Grading (I-IV) & Wet-Blue Leather Intake") \
    X(openBottledWaterPlantDialog, "Bottled Water Micro-Plant TDS/Ozone Lab QC (<=250 ppm) & Case Intake") \
    X(openCompoundingGmpBatchesDialog, "Compounding Pharmacy / Cosmetics GMP Formulation & Bottling") \
    X(openChemicalPaintBatchesDialog, "Chemical / Paint Blending Flashpoint SDS Gate & Drum Intake") \
    X(openCraftBreweryBatchesDialog, "Craft Brewery / Winery ABV% Gravity, EGMS Excise Gate & Kegs") \
    X(openGlassAluminumFabDialog, "Glass, Aluminum & UPVC Fabrication Sq-m Offcut & Glazing") \
    X(openDiagnosticRadiologyDialog, "Diagnostic Radiology MRI/CT Contrast & Radiologist Gate") \
    X(openCncFabBureauDialog, "3D Printing, CNC Machining & Laser Fab Tolerance QC") \
    X(openColdStoragePalletDialog, "Commercial Cold-Storage & Blast-Freezer Core-Temp Gate") \
    X(openSeedlingNurseryDialog, "Greenhouse Seedling Nursery & KEPHIS Phyto Gate") \
    X(openGrainSiloConditioningDialog, "Grain Silo Moisture & Aflatoxin Lab Gate (<=10 ppb)") \
    X(openTextileDyeHouseDialog, "Textile Dye-House Yardage & AATCC Colorfastness QC") \
    X(openPackagingPrintRunDialog, "Corrugated Carton & Food-Grade Packaging Print QC") \
    X(openIndustrialWeldingNdtDialog, "Industrial Pipeline Welding & ASME NDT QC Gate") \
    X(openAquacultureHatcheryDialog, "Aquaculture Hatchery Fingerlings & O2 QC Gate") \
    X(openDripIrrigationSystemDialog, "Precision Drip Irrigation & Pressure-Uniformity Gate") \
    X(openBottledWaterLineDialog, "Bottled Water & Beverage KEBS Microbial Lab Gate (0 CFU)") \
    X(openBoreholeDrillingDialog, "Commercial Borehole Drilling, Yield & WRA Permit Gate") \
    X(openHotDipGalvanizingDialog, "Hot-Dip Galvanizing & ISO-1461 Micron QC Gate (>=85um)") \
    X(openEdibleOilMillDialog, "Cold-Press Edible Oil Mill & Peroxide QC Gate (<=10 meq)") \
    X(openHybridSeedPlantDialog, "Hybrid Seed Processing & KEPHIS Germination Gate (>=85%)") \
    X(openFortifiedFlourMillDialog, "Fortified Flour & Biscuit KEBS Vitamin-A Lab Gate") \
    X(openPharmaGmpBatchDialog, "GMP Pharmaceutical Batch Release & PPB QP Sign-Off Gate") \
    X(openTeaFactoryAuctionDialog, "Tea Factory Mombasa Auction Grading & Moisture Gate (<=3.5%)") \
    X(openFlowerColdChainExportDialog, "Cut-Flower Export Cold-Chain (<=4.0C) & KEPHIS Phyto Gate") \
    X(openSugarMillCrushingDialog, "Sugar Mill Cane Crushing & Pol-Sucrose (>=11.5%) Lab Gate") \
    X(openGlassBottleFurnaceDialog, "Glass Bottle Furnace Annealing & Burst QC (>=18 bar) Gate") \
    X(openCottonGinneryExportDialog, "Cotton Ginnery HVI Staple-Length (>=28mm) & Bale Export Gate") \
    X(openNutKernelRoastExportDialog, "Cashew & Macadamia Kernel Peroxide (<=5.0 meq/kg) Export Gate")
