// The Tools menu of the page's header: every catalogue tool, stock operation and industry register
// in one list, each entry one opener of the page. Six entries are kept so the refresh can show and
// enable them by the role's rights.
#include "pages/inventory/InventoryPage.h"

#include "dialogs/QuickBooksImportDialog.h"
#include "ui/theme/IconFont.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace zuvenika {

namespace {

struct ToolsEntry
{
    const char* text;
    char32_t glyph;
    const char* colour;
    void (InventoryPage::*open)();
    QAction* InventoryPage::*kept = nullptr;
};

} // namespace

void InventoryPage::buildToolsMenu()
{
    // In menu order.
    static const ToolsEntry entries[] = {
        {"Manage Categories & Subcategories...", 0xF5FD, "#6366F1", &InventoryPage::openCategoryDialog, &InventoryPage::categoriesAction},
        {"Physical Stock-Take & Variance Audit...", 0xF46D, "#0EA5E9", &InventoryPage::openStockTakeDialog, &InventoryPage::stockTakeAction},
        {"Branch-to-Branch Stock Transfers...", 0xF0D1, "#2563EB", &InventoryPage::openStockTransferDialog, &InventoryPage::transferAction},
        {"Serial / IMEI & Warranty Lookup...", 0xF002, "#7C3AED", &InventoryPage::openSerialLookup},
        {"Break-Bulk Unit Converter (Sack/Carton → Retail)...", 0xF1B3, "#D97706", &InventoryPage::openBreakBulkDialog},
        {"Rovez Reorder Forecast & Auto-LPO Generator...", 0xF201, "#D97706", &InventoryPage::openReorderForecastDialog},
        {"Manufacturing & Production Batch Runs (MFG)...", 0xF275, "#0D9488", &InventoryPage::openProductionBatchesDialog},
        {"Field-Agent Van Loadout & Consignment (CSG)...", 0xF0D1, "#059669", &InventoryPage::openConsignmentLoadoutDialog},
        {"Spoilage, Breakage & Tax Write-Off Register (WST)...", 0xF1F8, "#DC2626", &InventoryPage::openStockWastageDialog},
        {"Warehouse Bin / Shelf Locations & Picking Slips...", 0xF494, "#4F46E5", &InventoryPage::openBinPickingStudioDialog},
        {"Multi-Warehouse / Store Locations & Balances (LOC)...", 0xF3C5, "#2563EB", &InventoryPage::openWarehouseLocationsDialog},
        {"Equipment Rental, Hire-Out & Security Deposits (RNT)...", 0xF7D9, "#B45309", &InventoryPage::openEquipmentRentalsDialog},
        {"Import Landed-Cost & Duty Apportionment (LC)...", 0xF21A, "#0891B2", &InventoryPage::openLandedCostStudioDialog},
        {"Product Kits, Gift Hampers & POS Bundles (KIT)...", 0xF06B, "#DB2777", &InventoryPage::openProductKitsDialog},
        {"Supplier QC Inspection & Quarantine Hold (QC)...", 0xF46C, "#CA8A04", &InventoryPage::openSupplierQcQuarantineDialog},
        {"Trade-In, Buy-Back & Part-Exchange Register (TRD)...", 0xF362, "#7C3AED", &InventoryPage::openCustomerTradeInDialog},
        {"Agro-Vet / Outgrower Produce Intake & Moisture (OUT-GRW)...", 0xF4D8, "#16A34A", &InventoryPage::openOutgrowerProduceDialog},
        {"Cold-Chain °C & HACCP Compliance Log (COLD-LOG)...", 0xF275, "#4F46E5", &InventoryPage::openColdChainTempLogsDialog},
        {"Consignment-In Supplier Stock & Pay-On-Scan (CSG-IN)...", 0xF275, "#2563EB", &InventoryPage::openConsignmentInStockDialog},
        {"Dimensional Cut-to-Size Pricing (Glass / Timber / Steel — DIM-CUT)...", 0xF275, "#0891B2", &InventoryPage::openDimensionalCutPricingDialog},
        {"Bulk Fuel / LPG / Water Tank Dip Reconciliation (TNK-DIP)...", 0xF275, "#0D9488", &InventoryPage::openBulkTankDipDialog},
        {"Pawnshop / Collateralized Micro-Pledges & Buy-Back Vault (PWN-PLG)...", 0xF275, "#16A34A", &InventoryPage::openCollateralPledgesDialog},
        {"Bakery / Kitchen Daily Yield & Unsold Evening Markdown (BKR-YLD)...", 0xF275, "#CA8A04", &InventoryPage::openBakeryYieldMarkdownDialog},
        {"Cooperative Milk, Tea & Coffee Daily Weighment Cumulator (AG-CUM)...", 0xF275, "#D97706", &InventoryPage::openCooperativeWeighmentsDialog},
        {"Serialized LPG Cylinder, Keg & IBC Hydro-Test Fleet (CYL-FLT)...", 0xF275, "#DC2626", &InventoryPage::openCylinderFleetHydroDialog},
        {"Generator / Borehole Preventive Runtime Hours Meter (GEN-HRS)...", 0xF275, "#DB2777", &InventoryPage::openEquipmentRuntimeMetersDialog},
        {"Quarry, Sand & Ballast Weighbridge Tonnage Ticket (WBR-TON)...", 0xF275, "#7C3AED", &InventoryPage::openWeighbridgeTonnageDialog},
        {"Veterinary Herd / Pet Vaccination & Withdrawal Card (VET-VAC)...", 0xF275, "#4F46E5", &InventoryPage::openVeterinaryVaccinationCardsDialog},
        {"3PL Cold-Storage & Grain Warehouse Pallet Billing (WHS-STR)...", 0xF275, "#2563EB", &InventoryPage::openThirdPartyStorageBillingDialog},
        {"Timber Sawmill Log Recovery & Kiln Seasoning Gate (SAW-KIL)...", 0xF275, "#0891B2", &InventoryPage::openSawmillKilnBatchesDialog},
        {"Recycling, Scrap Metal & PET Bailer Weigh-In Payout Desk (SCR-BUY)...", 0xF275, "#0D9488", &InventoryPage::openScrapMetalWeighInDialog},
        {"Tea / Coffee / Macadamia Factory Green-Leaf Grading & Bonus (FAC-GRD)...", 0xF275, "#16A34A", &InventoryPage::openFactoryProduceGradingDialog},
        {"Livestock & Poultry Feedlot FCR, Mortality & Harvest Margin (LVS-FCR)...", 0xF275, "#CA8A04", &InventoryPage::openLivestockFeedlotFcrDialog},
        {"Concrete Ready-Mix Slump QC, Cube MPa & Mixer Ticket (RMX-CUB)...", 0xF275, "#D97706", &InventoryPage::openReadyMixConcreteDialog},
        {"Bonded Customs Warehouse C-Number & Partial Ex-Bond Release (BND-WHS)...", 0xF275, "#DC2626", &InventoryPage::openBondedCustomsWarehouseDialog},
        {"Heavy Earthmoving, Excavator & Crane Wet/Dry Hire & Fuel (CRN-HIR)...", 0xF275, "#DB2777", &InventoryPage::openHeavyPlantHireDialog},
        {"Commercial Fishery Boat Catch Landing & Cold-Fillet Recovery (FSH-LND)...", 0xF275, "#7C3AED", &InventoryPage::openFisheryCatchLandingDialog},
        {"Floriculture Cut-Flower Export Packhouse Stem Grading (FLR-EXP)...", 0xF275, "#4F46E5", &InventoryPage::openFloricultureExportPackhouseDialog},
        {"Coffee Roastery Roast Loss (18%), Cupping QC & Retail Packs (RST-COF)...", 0xF275, "#2563EB", &InventoryPage::openCoffeeRoasteryBatchesDialog},
        {"Apiary Honey Comb Extraction, Moisture QC (<=20%) & Jar Bottling (HNY-EXT)...", 0xF275, "#0891B2", &InventoryPage::openApiaryHoneyBatchesDialog},
        {"Dairy Chilling Plant Lactometer/Alcohol QC & Bulk Milk Intake (DYR-CLG)...", 0xF275, "#0D9488", &InventoryPage::openDairyChillingPlantDialog},
        {"Tannery Hide Salt-Curing Grading (I-IV) & Wet-Blue Leather Intake (TNR-HID)...", 0xF275, "#16A34A", &InventoryPage::openTanneryHideCuringDialog},
        {"Bottled Water Micro-Plant TDS/Ozone Lab QC (<=250 ppm) & Case Intake (BTL-WTR)...", 0xF275, "#CA8A04", &InventoryPage::openBottledWaterPlantDialog},
        {"Compounding Pharmacy / Cosmetics GMP Formulation & Bottling (PHR-GMP)...", 0xF275, "#D97706", &InventoryPage::openCompoundingGmpBatchesDialog},
        {"Chemical / Paint Blending Flashpoint SDS Gate & Drum Intake (CHM-PNT)...", 0xF275, "#DC2626", &InventoryPage::openChemicalPaintBatchesDialog},
        {"Craft Brewery / Winery ABV% Gravity, EGMS Excise Gate & Kegs (BRW-KGG)...", 0xF275, "#DB2777", &InventoryPage::openCraftBreweryBatchesDialog},
        {"Glass, Aluminum & UPVC Fabrication Sq-m Offcut & Glazing (GLS-ALU)...", 0xF275, "#7C3AED", &InventoryPage::openGlassAluminumFabDialog},
        {"Diagnostic Radiology MRI/CT Contrast & Radiologist Gate (RAD-IMG)...", 0xF275, "#4F46E5", &InventoryPage::openDiagnosticRadiologyDialog},
        {"3D Printing, CNC Machining & Laser Fab Tolerance QC (CNC-FAB)...", 0xF275, "#2563EB", &InventoryPage::openCncFabBureauDialog},
        {"Commercial Cold-Storage & Blast-Freezer Core-Temp Gate (CLD-PLT)...", 0xF275, "#0891B2", &InventoryPage::openColdStoragePalletDialog},
        {"Greenhouse Seedling Nursery & KEPHIS Phyto Gate (NRS-GRW)...", 0xF275, "#0D9488", &InventoryPage::openSeedlingNurseryDialog},
        {"Grain Silo Moisture & Aflatoxin Lab Gate (<=10 ppb) (GRN-SLO)...", 0xF275, "#16A34A", &InventoryPage::openGrainSiloConditioningDialog},
        {"Textile Dye-House Yardage & AATCC Colorfastness QC (TXT-DYE)...", 0xF275, "#CA8A04", &InventoryPage::openTextileDyeHouseDialog},
        {"Corrugated Carton & Food-Grade Packaging Print QC (PKG-MNF)...", 0xF275, "#D97706", &InventoryPage::openPackagingPrintRunDialog},
        {"Industrial Pipeline Welding & ASME NDT QC Gate (NDT-WLD)...", 0xF275, "#DC2626", &InventoryPage::openIndustrialWeldingNdtDialog},
        {"Aquaculture Hatchery Fingerlings & O2 QC Gate (AQP-FNG)...", 0xF275, "#DB2777", &InventoryPage::openAquacultureHatcheryDialog},
        {"Precision Drip Irrigation & Pressure-Uniformity Gate (IRR-DRP)...", 0xF275, "#7C3AED", &InventoryPage::openDripIrrigationSystemDialog},
        {"Bottled Water & Beverage KEBS Microbial Lab Gate (0 CFU) (BTL-WTR)...", 0xF275, "#4F46E5", &InventoryPage::openBottledWaterLineDialog},
        {"Commercial Borehole Drilling, Yield & WRA Permit Gate (WTR-DRL)...", 0xF275, "#2563EB", &InventoryPage::openBoreholeDrillingDialog},
        {"Hot-Dip Galvanizing & ISO-1461 Micron QC Gate (>=85um) (GLV-CTN)...", 0xF275, "#0891B2", &InventoryPage::openHotDipGalvanizingDialog},
        {"Cold-Press Edible Oil Mill & Peroxide QC Gate (<=10 meq) (OIL-MIL)...", 0xF275, "#0D9488", &InventoryPage::openEdibleOilMillDialog},
        {"Hybrid Seed Processing & KEPHIS Germination Gate (>=85%) (SED-HYB)...", 0xF275, "#16A34A", &InventoryPage::openHybridSeedPlantDialog},
        {"Fortified Flour & Biscuit KEBS Vitamin-A Lab Gate (FRT-FLR)...", 0xF275, "#CA8A04", &InventoryPage::openFortifiedFlourMillDialog},
        {"GMP Pharmaceutical Batch Release & PPB QP Sign-Off Gate (PHR-GMP)...", 0xF275, "#D97706", &InventoryPage::openPharmaGmpBatchDialog},
        {"Tea Factory Mombasa Auction Grading & Moisture Gate (<=3.5%) (TEA-FCT)...", 0xF275, "#DC2626", &InventoryPage::openTeaFactoryAuctionDialog},
        {"Cut-Flower Export Cold-Chain (<=4.0C) & KEPHIS Phyto Gate (ROS-PHY)...", 0xF275, "#DB2777", &InventoryPage::openFlowerColdChainExportDialog},
        {"Sugar Mill Cane Crushing & Pol-Sucrose (>=11.5%) Lab Gate (SUG-MIL)...", 0xF275, "#7C3AED", &InventoryPage::openSugarMillCrushingDialog},
        {"Glass Bottle Furnace Annealing & Burst QC (>=18 bar) Gate (GLS-BOT)...", 0xF275, "#4F46E5", &InventoryPage::openGlassBottleFurnaceDialog},
        {"Cotton Ginnery HVI Staple-Length (>=28mm) & Bale Export Gate (CTN-GIN)...", 0xF275, "#2563EB", &InventoryPage::openCottonGinneryExportDialog},
        {"Cashew & Macadamia Kernel Peroxide (<=5.0 meq/kg) Export Gate (CAS-NUT)...", 0xF275, "#0891B2", &InventoryPage::openNutKernelRoastExportDialog},
        {"QuickBooks Import / Export (.CSV / .IIF)...", 0xF1EC, "#16A34A", &InventoryPage::openQuickBooksDialog, &InventoryPage::quickBooksAction},
        {"Import Excel (.XLSX) / CSV...", 0xF56F, "#2563EB", &InventoryPage::importCsv, &InventoryPage::importAction},
        {"Export Excel (.XLSX) / CSV...", 0xF56E, "#059669", &InventoryPage::exportCsv, &InventoryPage::exportAction},
    };
    // Taller than a laptop's screen: the menu scrolls rather than running off it in columns. A menu
    // reads that once, as it is made, so the rule is on the button before the menu exists.
    toolsButton->setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
    toolsMenu = new QMenu(toolsButton);
    for (const ToolsEntry& entry : entries) {
        // The accounting-package entry and the file entries after it stand apart from the registers.
        if (entry.open == &InventoryPage::openQuickBooksDialog)
            toolsMenu->addSeparator();
        // "&" is shown as itself, not taken for a shortcut marker.
        QAction* action = toolsMenu->addAction(IconFont::icon(entry.glyph, QColor(QString::fromLatin1(entry.colour)), 13),
                                               QString::fromUtf8(entry.text).replace(u'&', QStringLiteral("&&")));
        connect(action, &QAction::triggered, this, entry.open);
        if (entry.kept)
            this->*entry.kept = action;
    }
    toolsButton->setMenu(toolsMenu);
}

void InventoryPage::openSerialLookup()
{
    openSerialWarrantyDialog(nullptr);
}

void InventoryPage::openQuickBooksDialog()
{
    QuickBooksImportDialog dialog(db, nullptr, this);
    dialog.exec();
    // The dialog writes to the store itself; whatever it did, the page shows the store as it is now.
    refresh();
}

} // namespace zuvenika
