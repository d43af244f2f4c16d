// The Tools menu: every entry in order with the separator before the accounting-package entry,
// each opening what it names; the six kept entries shown by the role's rights; the page refreshed
// after the accounting-package dialog closes, whatever its result.
#include "TestRegistry.h"
#include "InventoryFixture.h"
#include "StockDialogDriver.h"

#include "dialogs/QuickBooksImportDialog.h"
#include "CallLog.h"

#include <QAction>
#include <QMenu>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

struct Entry
{
    int number;
    const char* text;
    const char* shown; // "title:" the window title of the dialog it opens, "call:" the call it records
};

// The whole menu, in order; a separator stands before entry 71.
const Entry kEntries[] = {
        {1, "Manage Categories & Subcategories...", "title:Product Categories & Subcategories Manager"},
        {2, "Physical Stock-Take & Variance Audit...", "title:Guided Physical Stock-Take & Variance Audit Sheet"},
        {3, "Branch-to-Branch Stock Transfers...", "title:Multi-Branch & Warehouse Stock Transfers"},
        {4, "Serial / IMEI & Warranty Lookup...", "title:Serial / IMEI Ledger & Customer Warranty Verification"},
        {5, "Break-Bulk Unit Converter (Sack/Carton → Retail)...", "title:Break-Bulk Stock Converter (Carton / Sack \u2192 Retail Units)"},
        {6, "Rovez Reorder Forecast & Auto-LPO Generator...", "title:Rovez Reorder Forecasting & 1-Click Auto-LPO Generator"},
        {7, "Manufacturing & Production Batch Runs (MFG)...", "title:Multi-Material Manufacturing, Recipes & Costing (MFG-XXXX)"},
        {8, "Field-Agent Van Loadout & Consignment (CSG)...", "title:Field-Agent Van Loadouts & Supplier Consignment (CSG-XXXX)"},
        {9, "Spoilage, Breakage & Tax Write-Off Register (WST)...", "title:Spoilage, Breakage, Wastage & Tax Write-Off Register (WST-XXXX)"},
        {10, "Warehouse Bin / Shelf Locations & Picking Slips...", "title:Warehouse Bin / Aisle / Shelf Locations & Sorted Picking Slip Studio"},
        {11, "Multi-Warehouse / Store Locations & Balances (LOC)...", "title:Multi-Warehouse / Store Locations & Inter-Location Stock Balances (LOC)"},
        {12, "Equipment Rental, Hire-Out & Security Deposits (RNT)...", "title:Equipment Rental, Hire-Out & Security Deposit Ledger (RNT)"},
        {13, "Import Landed-Cost & Duty Apportionment (LC)...", "title:Import / Shipment Landed-Cost & Customs Duty Apportionment (LC)"},
        {14, "Product Kits, Gift Hampers & POS Bundles (KIT)...", "title:Multi-Component Product Kits, Gift Hampers & POS Bundles (KIT)"},
        {15, "Supplier QC Inspection & Quarantine Hold (QC)...", "title:Supplier Quality Inspection, Batch Quarantine & Rejected Goods Hold (QC)"},
        {16, "Trade-In, Buy-Back & Part-Exchange Register (TRD)...", "title:Customer Trade-In, Buy-Back & Part-Exchange Valuation Register (TRD)"},
        {17, "Agro-Vet / Outgrower Produce Intake & Moisture (OUT-GRW)...", "title:Agro-Vet / Commodity Aggregation, Moisture Shrinkage & Farmer Outgrower Payouts (OUT-GRW)"},
        {18, "Cold-Chain °C & HACCP Compliance Log (COLD-LOG)...", "title:Cold-Chain Temperature Excursion Log & HACCP Compliance Register (COLD-LOG)"},
        {19, "Consignment-In Supplier Stock & Pay-On-Scan (CSG-IN)...", "title:Consignment-In Supplier Stock & Pay-On-Scan Settlement (CSG-IN)"},
        {20, "Dimensional Cut-to-Size Pricing (Glass / Timber / Steel — DIM-CUT)...", "title:Dimensional Cut-to-Size Pricing Studio \u2014 Glass, Timber, Steel & Sheets (DIM-CUT)"},
        {21, "Bulk Fuel / LPG / Water Tank Dip Reconciliation (TNK-DIP)...", "title:Bulk Fuel, LPG Sphere & Borehole Water Tank Dip-Stick Reconciliation (TNK-DIP)"},
        {22, "Pawnshop / Collateralized Micro-Pledges & Buy-Back Vault (PWN-PLG)...", "title:Pawnshop / Collateralized Micro-Pledge & Buy-Back Custody Vault (PWN-PLG)"},
        {23, "Bakery / Kitchen Daily Yield & Unsold Evening Markdown (BKR-YLD)...", "title:Bakery / Kitchen Daily Yield & Unsold Evening Markdown (BKR-YLD)"},
        {24, "Cooperative Milk, Tea & Coffee Daily Weighment Cumulator (AG-CUM)...", "title:Cooperative / SACCO Milk, Tea & Coffee Daily Weighment Cumulator (AG-CUM)"},
        {25, "Serialized LPG Cylinder, Keg & IBC Hydro-Test Fleet (CYL-FLT)...", "title:Cylinder / Drum / IBC Tote Serialized Fleet & Hydro-Test Gate (CYL-FLT)"},
        {26, "Generator / Borehole Preventive Runtime Hours Meter (GEN-HRS)...", "title:Borehole / Solar / Generator Preventive Runtime Hours & Service Meter (GEN-HRS)"},
        {27, "Quarry, Sand & Ballast Weighbridge Tonnage Ticket (WBR-TON)...", "title:Quarry, Sand, Ballast & Concrete Weighbridge Tonnage Ticket (WBR-TON)"},
        {28, "Veterinary Herd / Pet Vaccination & Withdrawal Card (VET-VAC)...", "title:Veterinary Herd / Pet Vaccination, Deworming & Withdrawal Card (VET-VAC)"},
        {29, "3PL Cold-Storage & Grain Warehouse Pallet Billing (WHS-STR)...", "title:Cold-Storage / Grain Warehouse Third-Party Pallet Space Billing (WHS-STR)"},
        {30, "Timber Sawmill Log Recovery & Kiln Seasoning Gate (SAW-KIL)...", "title:Timber Sawmill / Log Recovery & Kiln Seasoning Batch Tracker (SAW-KIL)"},
        {31, "Recycling, Scrap Metal & PET Bailer Weigh-In Payout Desk (SCR-BUY)...", "title:Recycling, Scrap Metal & PET Bailer Weigh-In Payout Desk (SCR-BUY)"},
        {32, "Tea / Coffee / Macadamia Factory Green-Leaf Grading & Bonus (FAC-GRD)...", "title:Tea / Coffee / Macadamia Factory Green-Leaf Grading & Bonus Pool (FAC-GRD)"},
        {33, "Livestock & Poultry Feedlot FCR, Mortality & Harvest Margin (LVS-FCR)...", "title:Livestock & Poultry Feedlot Batch FCR, Mortality & Dressed Harvest (LVS-FCR)"},
        {34, "Concrete Ready-Mix Slump QC, Cube MPa & Mixer Ticket (RMX-CUB)...", "title:Concrete Ready-Mix Slump QC (50\u2013150mm), Cube Strength & Mixer Ticket (RMX-CUB)"},
        {35, "Bonded Customs Warehouse C-Number & Partial Ex-Bond Release (BND-WHS)...", "title:Commercial Dry-Port & Bonded Customs Warehouse C-Number Release (BND-WHS)"},
        {36, "Heavy Earthmoving, Excavator & Crane Wet/Dry Hire & Fuel (CRN-HIR)...", "title:Heavy Earthmoving, Excavator & Crane Wet/Dry Hire & Fuel Recovery (CRN-HIR)"},
        {37, "Commercial Fishery Boat Catch Landing & Cold-Fillet Recovery (FSH-LND)...", "title:Commercial Fishery Boat Catch Landing & Cold-Fillet Recovery (FSH-LND)"},
        {38, "Floriculture Cut-Flower Export Packhouse Stem Grading (FLR-EXP)...", "title:Greenhouse & Floriculture Cut-Flower Export Packhouse Stem Grading (FLR-EXP)"},
        {39, "Coffee Roastery Roast Loss (18%), Cupping QC & Retail Packs (RST-COF)...", "title:Coffee Roastery Green-Bean Weight Loss, Cupping QC & Retail Packs (RST-COF)"},
        {40, "Apiary Honey Comb Extraction, Moisture QC (<=20%) & Jar Bottling (HNY-EXT)...", "title:Apiary Honey Raw Comb Extraction, Moisture Brix QC (<= 20%) & Jar Bottling (HNY-EXT)"},
        {41, "Dairy Chilling Plant Lactometer/Alcohol QC & Bulk Milk Intake (DYR-CLG)...", "title:Dairy Chilling Plant Raw Milk Lactometer/Alcohol QC & Bulk Intake (DYR-CLG)"},
        {42, "Tannery Hide Salt-Curing Grading (I-IV) & Wet-Blue Leather Intake (TNR-HID)...", "title:Tannery & Abattoir Hide Salt-Curing Grading (I-IV) & Wet-Blue Leather Intake (TNR-HID)"},
        {43, "Bottled Water Micro-Plant TDS/Ozone Lab QC (<=250 ppm) & Case Intake (BTL-WTR)...", "title:Bottled Water & Soda Micro-Plant Ozone/TDS Lab QC (<= 250 ppm) & Case Intake (BTL-WTR)"},
        {44, "Compounding Pharmacy / Cosmetics GMP Formulation & Bottling (PHR-GMP)...", "title:Compounding Pharmacy & Cosmetics GMP Formulation Stability Gate & Bottling (PHR-GMP)"},
        {45, "Chemical / Paint Blending Flashpoint SDS Gate & Drum Intake (CHM-PNT)...", "title:Chemical & Paint Blending Flashpoint SDS Safety Gate & Drum Stock Intake (CHM-PNT)"},
        {46, "Craft Brewery / Winery ABV% Gravity, EGMS Excise Gate & Kegs (BRW-KGG)...", "title:Craft Brewery & Winery Gravity ABV%, KRA EGMS Excise Gate & Keg Racking (BRW-KGG)"},
        {47, "Glass, Aluminum & UPVC Fabrication Sq-m Offcut & Glazing (GLS-ALU)...", "title:Glass, Aluminum & UPVC Window Fabrication Sq-Meter Offcut & Glazing Desk (GLS-ALU)"},
        {48, "Diagnostic Radiology MRI/CT Contrast & Radiologist Gate (RAD-IMG)...", "title:Diagnostic Radiology (MRI / CT / X-Ray) Contrast Billing & Radiologist Sign-Off Gate (RAD-IMG)"},
        {49, "3D Printing, CNC Machining & Laser Fab Tolerance QC (CNC-FAB)...", "title:3D Printing, CNC Machining & Laser-Cutting Fab Bureau CAD Tolerance QC (CNC-FAB)"},
        {50, "Commercial Cold-Storage & Blast-Freezer Core-Temp Gate (CLD-PLT)...", "title:Commercial Cold-Storage & Blast-Freezer Pallet-Day Billing & Core-Temp Gate (CLD-PLT)"},
        {51, "Greenhouse Seedling Nursery & KEPHIS Phyto Gate (NRS-GRW)...", "title:Commercial Greenhouse Seedling Nursery Tray Propagation & KEPHIS Phyto Gate (NRS-GRW)"},
        {52, "Grain Silo Moisture & Aflatoxin Lab Gate (<=10 ppb) (GRN-SLO)...", "title:Dry-Bulk Grain Silo Moisture Conditioning & Aflatoxin Lab Gate (<=10 ppb) (GRN-SLO)"},
        {53, "Textile Dye-House Yardage & AATCC Colorfastness QC (TXT-DYE)...", "title:Commercial Textile Dye-House & Fabric Mill AATCC Colorfastness QC Gate (TXT-DYE)"},
        {54, "Corrugated Carton & Food-Grade Packaging Print QC (PKG-MNF)...", "title:Corrugated Carton, Flexo Label & Food-Grade Packaging Print QC Gate (PKG-MNF)"},
        {55, "Industrial Pipeline Welding & ASME NDT QC Gate (NDT-WLD)...", "title:Industrial Pipeline Welding & ASME Level-II Radiographic NDT QC Gate (NDT-WLD)"},
        {56, "Aquaculture Hatchery Fingerlings & O2 QC Gate (AQP-FNG)...", "title:Aquaculture Tilapia/Catfish Hatchery Fingerling Grading & O2 QC Gate (AQP-FNG)"},
        {57, "Precision Drip Irrigation & Pressure-Uniformity Gate (IRR-DRP)...", "title:Precision Drip Irrigation, Fertigation & Pressure-Uniformity Gate (IRR-DRP)"},
        {58, "Bottled Water & Beverage KEBS Microbial Lab Gate (0 CFU) (BTL-WTR)...", "title:Commercial Bottled Water Filling Line & KEBS 0-CFU Microbial Lab Gate (BTL-WTR)"},
        {59, "Commercial Borehole Drilling, Yield & WRA Permit Gate (WTR-DRL)...", "title:Commercial Borehole Drilling, 24hr Pump-Test Yield & WRA Permit Gate (WTR-DRL)"},
        {60, "Hot-Dip Galvanizing & ISO-1461 Micron QC Gate (>=85um) (GLV-CTN)...", "title:Hot-Dip Galvanizing & Powder-Coating ISO-1461 Micron QC Gate (>=85um) (GLV-CTN)"},
        {61, "Cold-Press Edible Oil Mill & Peroxide QC Gate (<=10 meq) (OIL-MIL)...", "title:Cold-Press Edible Oil Mill & Peroxide-Value QC Gate (<=10 meq/kg) (OIL-MIL)"},
        {62, "Hybrid Seed Processing & KEPHIS Germination Gate (>=85%) (SED-HYB)...", "title:Precision Hybrid Seed Processing & KEPHIS Germination Gate (>=85%) (SED-HYB)"},
        {63, "Fortified Flour & Biscuit KEBS Vitamin-A Lab Gate (FRT-FLR)...", "title:Fortified Flour & Biscuit Mill KEBS Vitamin-A Assay Gate (FRT-FLR)"},
        {64, "GMP Pharmaceutical Batch Release & PPB QP Sign-Off Gate (PHR-GMP)...", "title:GMP Pharmaceutical Contract Manufacturing & PPB QP Release Gate (PHR-GMP)"},
        {65, "Tea Factory Mombasa Auction Grading & Moisture Gate (<=3.5%) (TEA-FCT)...", "title:Commercial Tea Factory Mombasa Auction Grading & Moisture Gate (<=3.5%) (TEA-FCT)"},
        {66, "Cut-Flower Export Cold-Chain (<=4.0C) & KEPHIS Phyto Gate (ROS-PHY)...", "title:Cut-Flower Export Cold-Chain (<=4.0C) & KEPHIS Phyto Gate (ROS-PHY)"},
        {67, "Sugar Mill Cane Crushing & Pol-Sucrose (>=11.5%) Lab Gate (SUG-MIL)...", "title:Sugar Mill Cane Crushing & Pol-Sucrose (>=11.5%) Lab Gate (SUG-MIL)"},
        {68, "Glass Bottle Furnace Annealing & Burst QC (>=18 bar) Gate (GLS-BOT)...", "title:Glass Bottle Furnace Annealing & Burst Pressure QC Gate (>=18.0 bar) (GLS-BOT)"},
        {69, "Cotton Ginnery HVI Staple-Length (>=28mm) & Bale Export Gate (CTN-GIN)...", "title:Cotton Ginnery HVI Staple-Length (>=28.0mm) & Bale Export Gate (CTN-GIN)"},
        {70, "Cashew & Macadamia Kernel Peroxide (<=5.0 meq/kg) Export Gate (CAS-NUT)...", "title:Cashew & Macadamia Kernel Peroxide (<=5.0 meq/kg) Export Gate (CAS-NUT)"},
        {71, "QuickBooks Import / Export (.CSV / .IIF)...", "title:QuickBooks & Spreadsheet Import"},
        {72, "Import Excel (.XLSX) / CSV...", "title:Import Products from Excel (.XLSX / .XLS) or CSV"},
        {73, "Export Excel (.XLSX) / CSV...", "title:Export Products to Excel (.XLSX) or CSV"},
};


QMenu* toolsMenu(InventoryFixture& f)
{
    return f.a().toolsButton()->menu();
}

// The entry's text as the menu shows it ("&&" draws one "&").
QString shownText(const QAction* a)
{
    return QString(a->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

QAction* entry(InventoryFixture& f, const QString& text)
{
    for (QAction* a : toolsMenu(f)->actions())
        if (shownText(a) == text)
            return a;
    return nullptr;
}

} // namespace

class TstInventoryTools : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;

private slots:
    void init()
    {
        CallLog::clear();
        // The entries' rows share one shop (each opening a shop takes a while); the others start afresh.
        if (f && QTest::currentTestFunction() == QLatin1String("entryOpens"))
            return;
        f = std::make_unique<InventoryFixture>();
        QVERIFY(f->open());
        f->item(QStringLiteral("Maize Flour 2kg"));
        f->item(QStringLiteral("Sugar 1kg"));
    }
    void cleanup() { dropDeskAnswers(); }
    void cleanupTestCase() { f.reset(); }

    void entriesInOrder()
    {
        QStringList expected;
        for (const Entry& e : kEntries) {
            if (e.number == 71)
                expected << QStringLiteral("-");
            expected << QString::fromUtf8(e.text);
        }
        QStringList shown;
        for (QAction* a : toolsMenu(*f)->actions()) {
            shown << (a->isSeparator() ? QStringLiteral("-") : shownText(a));
            QVERIFY2(a->isSeparator() || !QString(a->text()).remove(QStringLiteral("&&")).contains(u'&'),
                     qPrintable(a->text())); // no "&" taken for a shortcut marker
            QVERIFY2(a->isSeparator() || !a->icon().isNull(), qPrintable(shownText(a)));
        }
        QCOMPARE(shown, expected);
    }

    void entryOpens_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        for (const Entry& e : kEntries)
            QTest::newRow(qPrintable(QString::number(e.number))) << QString::fromUtf8(e.text) << QString::fromUtf8(e.shown);
    }
    void entryOpens()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QAction* action = entry(*f, text);
        QVERIFY(action);
        QString title;
        QVERIFY(whileDialogShows([action] { action->trigger(); }, [&](QDialog* d) { title = d->windowTitle(); }));
        if (shown.startsWith(QLatin1String("title:")))
            QCOMPARE(title, shown.mid(6));
        else
            QCOMPARE(CallLog::all().value(0), shown.mid(5));
    }

    void keptEntriesFollowRights_data()
    {
        QTest::addColumn<QString>("levels"); // "key=level" pairs, every other key full access
        QTest::addColumn<QStringList>("visible"); // of the kept entries, in menu order
        const QString categories = QStringLiteral("Manage Categories & Subcategories...");
        const QString stockTake = QStringLiteral("Physical Stock-Take & Variance Audit...");
        const QString transfers = QStringLiteral("Branch-to-Branch Stock Transfers...");
        const QString books = QStringLiteral("QuickBooks Import / Export (.CSV / .IIF)...");
        const QString import = QStringLiteral("Import Excel (.XLSX) / CSV...");
        const QString exportText = QStringLiteral("Export Excel (.XLSX) / CSV...");
        QTest::newRow("full access") << QString()
                                     << QStringList{categories, stockTake, transfers, books, import, exportText};
        QTest::newRow("categories view-only")
            << QStringLiteral("inventory.categories=1")
            << QStringList{categories, stockTake, transfers, books, exportText};
        QTest::newRow("categories hidden")
            << QStringLiteral("inventory.categories=0")
            << QStringList{stockTake, transfers, books};
        QTest::newRow("stock view-only") << QStringLiteral("inventory.stock_adjust=1")
                                         << QStringList{categories, books, import, exportText};
        QTest::newRow("catalog view-only, accounting full")
            << QStringLiteral("inventory.catalog=1 accounting.quickbooks=2")
            << QStringList{categories, stockTake, transfers, books, import, exportText};
        QTest::newRow("catalog and accounting view-only")
            << QStringLiteral("inventory.catalog=1 accounting.quickbooks=1")
            << QStringList{categories, stockTake, transfers, import, exportText};
    }
    void keptEntriesFollowRights()
    {
        QFETCH(QString, levels);
        QFETCH(QStringList, visible);
        QMap<QString, AccessLevel> role;
        for (const QString& pair : levels.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            role.insert(pair.section(QLatin1Char('='), 0, 0), AccessLevel(pair.section(QLatin1Char('='), 1).toInt()));
        QVERIFY(role.isEmpty() || f->operateAs(role)); // no pairs: the owner, who has every right
        f->page().refresh();
        const QStringList kept{QStringLiteral("Manage Categories & Subcategories..."),
                               QStringLiteral("Physical Stock-Take & Variance Audit..."),
                               QStringLiteral("Branch-to-Branch Stock Transfers..."),
                               QStringLiteral("QuickBooks Import / Export (.CSV / .IIF)..."),
                               QStringLiteral("Import Excel (.XLSX) / CSV..."),
                               QStringLiteral("Export Excel (.XLSX) / CSV...")};
        QStringList shown;
        for (const QString& text : kept) {
            QAction* a = entry(*f, text);
            QVERIFY(a);
            if (a->isVisible()) {
                QVERIFY2(a->isEnabled(), qPrintable(text)); // a shown entry is never a dead one
                shown << text;
            }
        }
        QCOMPARE(shown, visible);
    }

    void accountingDialogRefreshesThePage_data()
    {
        QTest::addColumn<bool>("imported");
        QTest::newRow("sample imported") << true;
        QTest::newRow("closed without importing") << false;
    }
    void accountingDialogRefreshesThePage()
    {
        QFETCH(bool, imported);
        const int before = f->a().refreshes();
        const int itemsBefore = int(f->store().getInventoryItems(f->store().currentTenantId(), false).size());
        QVERIFY(whileDialogShows(
            [this] { entry(*f, QStringLiteral("QuickBooks Import / Export (.CSV / .IIF)..."))->trigger(); },
            [&](QDialog* d) {
                QVERIFY(qobject_cast<QuickBooksImportDialog*>(d));
                if (imported) {
                    buttonWith(d, "Load Sample QB File")->click();
                    buttonWith(d, "Import")->click();
                }
                d->accept();
            }));
        // The dialog wrote to the store itself; the page shows it as it is now.
        QCOMPARE(f->a().refreshes(), before + 1);
        const int itemsAfter = int(f->store().getInventoryItems(f->store().currentTenantId(), false).size());
        QCOMPARE(itemsAfter, itemsBefore + (imported ? 4 : 0));
    }
};

ZUVENIKA_TEST_MAIN(TstInventoryTools)
#include "tst_inventorytools.moc"
