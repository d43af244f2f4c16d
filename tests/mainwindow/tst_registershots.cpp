// The registers, stock dialogs and counter desks as a user sees them over the window, one table
// of them: each at its own size and at 1366 x 768 (and, those the module view hosts, embedded in
// it), a few records in each; no shown button, list box, label or column title cut short in width
// or height, no button outside the window, and no state's code or stored time stamp on screen. A
// desk's form that its button opens is looked at over it, at the same size. Pages of the picking
// slip and the bid matrix are rendered too. The pictures are saved when ZUVENIKA_SHOTS_OUT names a
// folder, with the kitchen ticket and the gate pass of the desks' records beside them.
#include "../pages/industry/CardTestDesks.h"
#include "../pages/industry/IndustryDialogRegistry.h"
#include "../pages/pos/DeskAnswers.h"
#include "MainWindowTestAccess.h"
#include "ModuleDriver.h"
#include "OutputReaders.h"
#include "RecordBuilders.h"
#include "RegisterCells.h"
#include "ShotsOut.h"
#include "ShownWords.h"
#include "TestRegistry.h"
#include "VaultDatabaseTestAccess.h"
#include "WindowFixture.h"
#include "core/Clock.h"
#include "mainwindow/MainWindow.h"
#include "pages/documents/DocumentsPage.h"
#include "pages/documents/registers/SupplierRfqMatrixDialog.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/warehouse/BinPickingStudioDialog.h"
#include "pages/pos/PosPage.h"
#include "pages/pos/desks/KitchenTicket.h"
#include "services/printing/GatePassDocument.h"
#include "services/printing/PdfFileWriter.h"
#include "store/counter/FxRate.h"
#include "store/counter/HospitalityTab.h"
#include "store/counter/ParkedCartSummary.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/contracts/EquipmentRentalContract.h"
#include "store/families/contracts/InsuranceSplitClaimRecord.h"
#include "store/families/contracts/ProjectMilestoneContract.h"
#include "store/families/counter/CashDrawerMovement.h"
#include "store/families/counter/DeliveryDispatchOrder.h"
#include "store/families/counter/LayawayRecord.h"
#include "store/families/counter/PromoVoucherRule.h"
#include "store/families/counter/ReturnableContainerRecord.h"
#include "store/families/counter/ServiceAppointment.h"
#include "store/families/counter/ServiceJobCard.h"
#include "store/families/finance/RecurringInvoiceSchedule.h"
#include "store/families/industry/agro/ApiaryHoneyExportBatch.h"
#include "store/families/industry/agro/AquacultureHatcheryBatch.h"
#include "store/families/industry/agro/BakeryKitchenYieldBatch.h"
#include "store/families/industry/agro/CertifiedHybridSeedLot.h"
#include "store/families/industry/agro/CooperativeDailyWeighmentRecord.h"
#include "store/families/industry/agro/DairyChillingMilkIntake.h"
#include "store/families/industry/agro/EdibleOilMillBatch.h"
#include "store/families/industry/agro/FisheryCatchLandingFilletBatch.h"
#include "store/families/industry/agro/FortifiedFlourMillBatch.h"
#include "store/families/industry/agro/GeotechSoilCoreSurveyJob.h"
#include "store/families/industry/agro/GrainMillingTollAndBranRun.h"
#include "store/families/industry/agro/PaygoAssetTokenAccount.h"
#include "store/families/industry/agro/PrecisionDripIrrigationProject.h"
#include "store/families/industry/agro/SawmillRecoveryKilnBatch.h"
#include "store/families/industry/agro/SeedlingNurseryTrayBatch.h"
#include "store/families/industry/agro/TextileDyeHouseMillBatch.h"
#include "store/families/industry/agro/ThermalBoilerLaggingProject.h"
#include "store/families/industry/agro/ThirdPartyPalletStorageLot.h"
#include "store/families/industry/agro/VeterinaryVaccinationCard.h"
#include "store/families/industry/construction/ArchitecturalDesignMilestone.h"
#include "store/families/industry/construction/AsphaltRoadPavingSection.h"
#include "store/families/industry/construction/CncFabBureauJobOrder.h"
#include "store/families/industry/construction/ColdStoragePalletBillingLog.h"
#include "store/families/industry/construction/DimensionalCutOrderRecord.h"
#include "store/families/industry/construction/EwasteItadManifest.h"
#include "store/families/industry/construction/HotDipGalvanizingBatch.h"
#include "store/families/industry/construction/IndustrialWeldingNdtOrder.h"
#include "store/families/industry/construction/LandSurveyDeedPlanJob.h"
#include "store/families/industry/construction/OshSafetyTrainingCohort.h"
#include "store/families/industry/construction/PropertyLeaseUnitRecord.h"
#include "store/families/industry/construction/QuarryBlastingOperationJob.h"
#include "store/families/industry/construction/ReadyMixConcreteBatchTicket.h"
#include "store/families/industry/construction/TenderBondGuaranteeRecord.h"
#include "store/families/industry/construction/WeighbridgeTonnageTicket.h"
#include "store/families/industry/energy/BiogasDigesterPlantProject.h"
#include "store/families/industry/energy/BoreholeDrillingProject.h"
#include "store/families/industry/energy/BulkTankDipReconciliation.h"
#include "store/families/industry/energy/CarbonCreditMrvBatch.h"
#include "store/families/industry/energy/EquipmentRuntimeMeterLog.h"
#include "store/families/industry/energy/EvBatterySwapStationLog.h"
#include "store/families/industry/energy/FireSafetyServiceCertJob.h"
#include "store/families/industry/energy/GlassAluminumFabOrder.h"
#include "store/families/industry/energy/PrepaidSubMeterTokenVend.h"
#include "store/families/industry/energy/SerializedCylinderAssetRecord.h"
#include "store/families/industry/energy/WastewaterRoDesalPlantJob.h"
#include "store/families/industry/health/AmbulanceDispatchTransferCase.h"
#include "store/families/industry/health/AudiologyHearingAidOrder.h"
#include "store/families/industry/health/BiomedicalWasteAutoclaveLot.h"
#include "store/families/industry/health/BottledWaterFillingBatch.h"
#include "store/families/industry/health/ClearingForwardingDemurrageJob.h"
#include "store/families/industry/health/DentalToothChartProcedure.h"
#include "store/families/industry/health/DiagnosticLabSpecimenOrder.h"
#include "store/families/industry/health/EnvironmentalWaterLabOrder.h"
#include "store/families/industry/health/GrainSiloConditioningLot.h"
#include "store/families/industry/health/IvfFertilityCycleCase.h"
#include "store/families/industry/health/MetrologyCalibrationCertJob.h"
#include "store/families/industry/health/MineralAssayLabBatch.h"
#include "store/families/industry/health/OpticalRefractionLabOrder.h"
#include "store/families/industry/health/PackagingPrintRunOrder.h"
#include "store/families/industry/health/PrepaidSessionPunchPass.h"
#include "store/families/industry/health/RegulatedPrescriptionRecord.h"
#include "store/families/industry/health/SportsAcademyEnrollment.h"
#include "store/families/industry/hospitality/BanquetEventOrderRecord.h"
#include "store/families/industry/hospitality/CarWashBayQueueTicket.h"
#include "store/families/industry/hospitality/CustomEventCakeOrder.h"
#include "store/families/industry/hospitality/DrivingPracticalLogbookCard.h"
#include "store/families/industry/hospitality/FuneralParlourCaseRecord.h"
#include "store/families/industry/hospitality/LaundryGarmentTicket.h"
#include "store/families/industry/hospitality/SchoolBooklistBundleQuote.h"
#include "store/families/industry/hospitality/TailoringMeasurementFittingCard.h"
#include "store/families/industry/services/FiberOpticOspLinkJob.h"
#include "store/families/industry/services/PrintingPressJobEstimate.h"
#include "store/families/industry/services/StatutoryFiscalQueueEntry.h"
#include "store/families/industry/services/VsatSatelliteBackhaulJob.h"
#include "store/families/industry/transport/CarDealershipSalesDeal.h"
#include "store/families/industry/transport/CargoParcelWaybill.h"
#include "store/families/industry/transport/CharterAviationFlightJob.h"
#include "store/families/industry/transport/RiderCodRemittanceSheet.h"
#include "store/families/industry/transport/SafariVesselTourManifest.h"
#include "store/families/industry/warehouse/ColdChainTempLog.h"
#include "store/families/industry/warehouse/CollateralPledgeTicket.h"
#include "store/families/industry/warehouse/ConsignmentInBatch.h"
#include "store/families/industry/warehouse/CraftBreweryExciseBatch.h"
#include "store/families/industry/warehouse/SecurityGuardPostContract.h"
#include "store/families/industry/warehouse/SiteMaintenanceDosingContract.h"
#include "store/families/stock/ConsignmentLoadout.h"
#include "store/families/stock/ProductKitBundle.h"
#include "store/families/stock/ProductionBatchOrder.h"
#include "store/families/stock/StockWastageRecord.h"
#include "store/families/suppliers/SupplierRfqSheet.h"
#include "store/families/warehouse/CustomerTradeInRecord.h"
#include "store/families/warehouse/LandedCostShipment.h"
#include "store/families/warehouse/OutgrowerProduceDelivery.h"
#include "store/families/warehouse/SupplierQcInspectionLot.h"
#include "store/families/warehouse/WarehouseLocation.h"
#include "store/ledger/ExpenseBill.h"
#include "store/settings/TenantConfig.h"
#include "store/stock/StockTransferRecord.h"
#include "ui/theme/Theme.h"
#include "ui/widgets/SmoothStackedWidget.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/transport/TransportVault.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFont>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <algorithm>
#include <memory>
#include <functional>
#include <tuple>

#include <sqlite3.h>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A record or two in each register, as a shop would have them.
void fillTheIntakeRegisters(VaultDatabase& db)
{
    const QString t = WindowFixture::kTenantId;
    QStringList ids;
    for (const char* name : {"Brookside Fresh Milk 500ml", "Cooking Oil 3L Jerrycan", "Sugar 1kg Packet"}) {
        InventoryItem it = makeItem(t, QString(), name, 40, 320, 250);
        db.upsertInventoryItem(it, false);
        ids << it.id;
    }
    for (double passed : {47.5, -1.0}) {
        SupplierQcInspectionLot lot;
        lot.item_id = ids[1];
        lot.supplier_name = "Bidco Africa Ltd";
        lot.received_lot_qty = 50;
        db.logQuarantineQcLot(t, lot);
        if (passed >= 0)
            db.completeSupplierQcInspection(t, lot.id, passed, 50 - passed, "Dented tins", nullptr, nullptr);
    }
    CustomerTradeInRecord trade;
    trade.customer_name = "Amina Odhiambo";
    trade.customer_id_number = "29384756";
    trade.traded_item_name = "iPhone 13 128GB";
    trade.serial_or_imei = "356789104455621";
    trade.agreed_trade_in_credit = 35000;
    trade.new_purchase_gross_amount = 85000;
    FinancialDocument receipt;
    db.recordCustomerTradeInExchange(t, trade, "New Upgrade Device", &receipt, nullptr);
    OutgrowerProduceDelivery d;
    d.farmer_name = "Wanjiru Kamau";
    d.farmer_member_code = "FMR-104";
    d.commodity_name = "Arabica Coffee Cherry";
    d.gross_weight_kg = 105;
    d.tare_weight_kg = 5;
    d.moisture_deduction_percent = 4;
    d.price_per_kg = 95;
    ExpenseBill bill;
    db.recordOutgrowerProduceIntake(t, d, &bill, nullptr);
    ProductKitBundle kit;
    kit.kit_name = "Festive Family Hamper";
    kit.bundle_price = 850;
    for (int i = 0; i < 3; ++i) {
        ProductKitComponent c;
        c.item_id = ids[i];
        c.qty_per_kit = i + 1;
        kit.components.append(c);
    }
    db.upsertProductKitBundle(t, kit);
}

// A shop with stock, bins, a received shipment, a moved quantity and two hires, one returned.
void stockTheWarehouse(VaultDatabase& db)
{
    const QString t = WindowFixture::kTenantId;
    const struct
    {
        const char* name;
        const char* sku;
        const char* bin;
        double stock;
    } rows[] = {{"Marquee Tent 10x20m", "TNT-20", "A1-R2-S3", 6},
                {"Plastic Chairs (White)", "CHR-W", "A1-R1-S1", 400},
                {"Solar Water Pump 1HP", "PMP-1", "B3-R1-S2", 12},
                {"Cement 50kg Bag", "CEM-50", "", 180}};
    QStringList ids;
    for (const auto& r : rows) {
        InventoryItem it = makeItem(t, QString(), r.name, r.stock, 2500, 1800);
        it.sku = r.sku;
        db.upsertInventoryItem(it, false);
        db.setItemBinLocation(t, it.id, r.bin);
        ids << it.id;
    }
    LandedCostShipment s;
    s.supplier_name = "Guangzhou Pump Works";
    s.freight_cost = 18000;
    s.customs_duty_cost = 24000;
    s.clearing_and_insurance_cost = 8000;
    for (int i : {2, 3}) {
        LandedCostLine l;
        l.item_id = ids[i];
        l.qty_received = i == 2 ? 50 : 20;
        l.fob_unit_cost = i == 2 ? 1200 : 2000;
        s.lines.append(l);
    }
    db.receiveLandedCostShipment(t, s, nullptr);
    db.ensureDefaultWarehouseLocations(t);
    const std::vector<WarehouseLocation> places = db.getWarehouseLocations(t);
    db.transferBetweenLocations(t, places[0].id, places[1].id, ids[3], 60, "Backroom", nullptr, nullptr);
    for (int i : {0, 1}) {
        EquipmentRentalContract c;
        c.customer_name = i == 0 ? "Amani Weddings & Events" : "St. Mary's Harambee";
        c.item_id = ids[i];
        c.qty_rented = i == 0 ? 2 : 150;
        c.daily_rate = i == 0 ? 1500 : 20;
        c.days_booked = 3;
        c.security_deposit = 5000;
        db.checkoutEquipmentRental(t, c, "M-Pesa");
        if (i == 1)
            db.checkinEquipmentRental(t, c.id, 300, QString());
    }
}

// A soap works with its raw materials, a bakery's van and a few write-offs, each register with rows.
void stockTheWorks(VaultDatabase& db)
{
    const QString t = WindowFixture::kTenantId;
    QStringList ids;
    for (const char* name : {"Bar Soap 800g", "Caustic Soda Flakes", "Palm Oil 20L Jerrycan", "Perfume Oil (Lemon)",
                             "Brookside Fresh Milk 500ml"}) {
        InventoryItem it = makeItem(t, QString(), name, 400, 180, 95);
        it.unit = QString::fromLatin1(name).startsWith("Palm") ? "jerrycan" : "pcs";
        db.upsertInventoryItem(it, false);
        ids << it.id;
    }
    QString error;
    ProductionBatchOrder batch;
    batch.finished_item_id = ids[0];
    batch.planned_qty = 120;
    batch.labour_overhead_cost = 1500;
    batch.notes = "Morning shift";
    for (int i = 1; i <= 3; ++i) {
        BomComponent c;
        c.component_item_id = ids[i];
        c.component_name = i == 1 ? "Caustic Soda Flakes" : i == 2 ? "Palm Oil 20L Jerrycan" : "Perfume Oil (Lemon)";
        c.qty_per_unit = 0.05 * i;
        batch.components << c;
    }
    for (int run = 0; run < 2; ++run) {
        ProductionBatchOrder order = batch;
        db.executeProductionBatch(t, order, &error, true, -1, -1);
    }

    ConsignmentLoadout van;
    van.party_name = "Otieno Wanjala";
    van.vehicle_or_route = "KDA 123X \u00B7 Westlands";
    van.item_id = ids[4];
    van.loaded_qty = 60;
    db.dispatchConsignmentLoadout(t, van, &error);
    FinancialDocument receipt;
    db.reconcileConsignmentLoadout(t, van.id, 6, 9000, "Cash", &receipt);
    ConsignmentLoadout supplier;
    supplier.direction = "inward_supplier";
    supplier.party_name = "Bidco Africa";
    supplier.item_id = ids[2];
    supplier.loaded_qty = 24;
    db.dispatchConsignmentLoadout(t, supplier, &error);

    for (const auto& [reason, notes] : {std::pair{"breakage", "Dropped crate at the loading bay"},
                                        std::pair{"spoilage_kitchen", ""}}) {
        StockWastageRecord w;
        w.item_id = ids[4];
        w.qty_written_off = 4;
        w.reason_category = reason;
        w.notes = notes;
        db.recordStockWastageWriteOff(t, w, &error);
    }
}

SupplierRfqSheet cementSheet()
{
    SupplierRfqSheet s;
    s.item_name = "Portland Cement 50kg Bag";
    s.requested_qty = 50;
    s.currency = "KES";
    for (const auto& [vendor, cost, days] : {std::tuple{"Supplier A — Wholesale Depot", 780.0, 2},
                                             std::tuple{"Supplier B — Regional Distributors", 745.0, 3},
                                             std::tuple{"Supplier C — Direct Factory", 760.0, 1}}) {
        SupplierRfqBid b;
        b.vendor_name = vendor;
        b.quoted_unit_cost = cost;
        b.delivery_days = days;
        s.bids.append(b);
    }
    return s;
}

void fillTheRegisters(VaultDatabase& db)
{
    const QString t = WindowFixture::kTenantId;
    for (const auto& [client, service, frequency] :
         {std::tuple{"Baraka Holdings Ltd", "Monthly IT Support Retainer", "monthly"},
          std::tuple{"Kisumu Lakeside School", "Shop Unit 4 Rent — Ground Floor", "quarterly"}}) {
        RecurringInvoiceSchedule s;
        s.customer_name = client;
        s.notes = service;
        s.frequency = frequency;
        s.next_run_date = "2026-04-01";
        DocumentLineItem line;
        line.name = service;
        line.unit_price = 45000;
        s.items = {line};
        db.upsertRecurringSchedule(t, s);
    }
    ProjectMilestoneContract c;
    c.client_name = "Kilima Ridge Developers Ltd";
    c.project_title = "50kWp Commercial Rooftop Solar Installation";
    c.contract_value = 1200000;
    c.retention_percent = 10;
    db.upsertProjectContract(t, c);
    db.billProjectMilestoneIpc(t, c.id, "IPC #1 Mobilization", 480000);
    ProjectMilestoneContract fresh = c;
    fresh.id.clear();
    fresh.project_number.clear();
    fresh.project_title = "Borehole Pump House";
    db.upsertProjectContract(t, fresh);
    SupplierRfqSheet awarded = cementSheet();
    db.upsertSupplierRfq(t, awarded);
    db.awardSupplierRfqToLpo(t, awarded.id, -1);
    SupplierRfqSheet open = cementSheet();
    open.item_name = "Y12 Steel Reinforcement Bar 12m";
    db.upsertSupplierRfq(t, open);
}

void stockTheShelf(VaultDatabase& db)
{
    const QString t = WindowFixture::kTenantId;
    struct Row
    {
        const char* name;
        const char* sku;
        double stock;
        double price;
        double cost;
        const char* unit;
    };
    const Row rows[] = {{"Sugar 50kg Sack", "SUG-50", 6, 6200, 5400, "sack"},
                        {"Sugar 1kg Packet", "SUG-1", 3, 140, 112, "kg"},
                        {"Brookside Fresh Milk 500ml", "BRK-500", 4, 65, 48, "pcs"},
                        {"Cooking Oil 3L Jerrycan", "", 0, 980, 0, "pcs"},
                        {"Coca-Cola 500ml Crate (24)", "COKE-24", 40, 1900, 1500, "crate"}};
    for (const Row& r : rows) {
        InventoryItem it = makeItem(t, QString(), r.name, r.stock, r.price, r.cost);
        it.sku = r.sku;
        it.unit = r.unit;
        it.low_stock_threshold = 10;
        db.upsertInventoryItem(it, false);
    }
    StockTransferRecord earlier;
    earlier.from_branch = "Duka la Mama \u2014 Main Store";
    earlier.to_branch = "Kisumu Branch";
    StockTransferItem line;
    line.item_id = db.getInventoryItems(t, true).first().id;
    line.qty = 1;
    earlier.items = {line};
    db.createStockTransfer(t, earlier);
}

// The counter desks' records, each desk with some in every state it shows.

// A product on the shelf: a counted stock of 50, no low-stock threshold.
InventoryItem shelfItem(VaultDatabase& db, const char* name, double price)
{
    InventoryItem it = makeItem(WindowFixture::kTenantId, QString(), QString::fromUtf8(name), 50, price, price * 0.6);
    it.low_stock_threshold = 0;
    db.upsertInventoryItem(it, false);
    return it;
}

InventoryItem shelfItemNamed(VaultDatabase& db, const QString& name)
{
    for (const InventoryItem& it : db.getInventoryItems(WindowFixture::kTenantId, false))
        if (it.name == name)
            return it;
    return InventoryItem();
}

// Where the shots go, empty when they are not kept.
QString shotsFolder()
{
    return qEnvironmentVariable("ZUVENIKA_SHOTS_OUT");
}

void parkTwoCarts(VaultDatabase& db)
{
    for (const char* label : {"Wanjiku Kamau", "Counter Hold · 08:42"}) {
        ParkedCartSummary p;
        p.id = VaultCore::newUuid();
        p.label = QString::fromUtf8(label);
        p.created_at = QStringLiteral("2026-03-10T05:42:00Z");
        p.item_count = 7;
        p.grand_total = 12450.5;
        p.cart_json = QStringLiteral("{\"items\":[]}");
        QVERIFY(db.parkPosCart(WindowFixture::kTenantId, p));
    }
}

// Two tables taken, one with its lines sent to the kitchen and one with them waiting.
void takeTwoTables(VaultDatabase& db)
{
    const InventoryItem chips = shelfItem(db, "Chips Masala", 350);
    const InventoryItem tusker = shelfItem(db, "Tusker Lager 500ml", 300);
    QList<HospitalityTab> tabs = db.getHospitalityTabs(WindowFixture::kTenantId);
    for (int t : {0, 10}) {
        HospitalityTab tab = tabs[t];
        tab.guest_name = t ? QStringLiteral("Mr Otieno") : QStringLiteral("Family Mwangi");
        tab.waiter_name = QStringLiteral("Brian");
        for (const InventoryItem& it : {chips, tusker}) {
            HospitalityTabItem line;
            line.item_id = it.id;
            line.name = it.name;
            line.qty = 2;
            line.unit_price = it.unit_price;
            line.tax_rate = 16;
            line.kot_printed = t == 0;
            tab.items << line;
        }
        QVERIFY(db.upsertHospitalityTab(WindowFixture::kTenantId, tab));
    }
}

// A cart waiting at the counter; the ticket of the table with unsent lines kept beside the shots.
void cartBesideTheTables(PosPage& page, VaultDatabase& db)
{
    QVERIFY(page.addProductToCart(shelfItemNamed(db, QStringLiteral("Chips Masala")), nullptr, QString()));
    if (shotsFolder().isEmpty())
        return;
    HospitalityTab room = db.getHospitalityTabs(WindowFixture::kTenantId).value(10);
    room.items[0].notes = QStringLiteral("No chili, extra crispy");
    QVERIFY(KitchenTicket::write(room, QString(), db.tenantConfig().name,
                                QDir(shotsFolder()).filePath(QStringLiteral("ticket.pdf"))));
}

// One plan still being paid and one paid in full.
void layTwoPlans(VaultDatabase& db)
{
    const InventoryItem sofa = shelfItem(db, "5-Seater Sofa", 45000);
    for (double deposit : {10000.0, 8500.0}) {
        LayawayRecord plan;
        plan.customer_name = deposit > 9000 ? QStringLiteral("Achieng Odhiambo") : QStringLiteral("Peter Kariuki");
        plan.customer_phone = QStringLiteral("0712345678");
        DocumentLineItem line;
        line.item_id = deposit > 9000 ? sofa.id : QString();
        line.name = deposit > 9000 ? sofa.name : QStringLiteral("Samsung Galaxy A15 128GB");
        line.unit_price = deposit > 9000 ? 45000 : 8500;
        line.tax_rate = 0;
        plan.items = {line};
        QVERIFY(db.createLayawayPlan(WindowFixture::kTenantId, plan, deposit, QStringLiteral("M-Pesa"), QString()));
    }
}

// The sofa in the cart, for the new plan's form to start from.
void sofaInTheCart(PosPage& page, VaultDatabase& db)
{
    QVERIFY(page.addProductToCart(shelfItemNamed(db, QStringLiteral("5-Seater Sofa")), nullptr, QString()));
}

// Open jobs, one billed.
void bookThreeJobs(VaultDatabase& db)
{
    shelfItem(db, "Brake Pads (Front Set)", 4500);
    const char* jobs[][4] = {{"Walk-in Client", "Toyota Prado", "KDM 110A", "Brake pads worn, grinding noise"},
                             {"Grace Wambui", "Samsung S24 Ultra", "IMEI 356789104561234", "Cracked screen"},
                             {"Kiprono Farm Ltd", "HP EliteBook 840", "5CG1234XYZ", ""}};
    QString billedId;
    for (const auto& j : jobs) {
        ServiceJobCard card;
        card.customer_name = QString::fromUtf8(j[0]);
        card.customer_phone = QStringLiteral("0722000111");
        card.asset_description = QString::fromUtf8(j[1]);
        card.serial_or_plate = QString::fromUtf8(j[2]);
        card.reported_fault = QString::fromUtf8(j[3]);
        card.technician_name = QStringLiteral("Mwangi");
        card.labour_charge = 2500;
        QVERIFY(db.upsertServiceJobCard(WindowFixture::kTenantId, card, false));
        billedId = card.id;
    }
    QVERIFY(db.completeServiceJobCardInvoice(WindowFixture::kTenantId, billedId, QStringLiteral("Cash"), nullptr));
}

void offerAVoucherAndABogo(VaultDatabase& db)
{
    PromoVoucherRule bogo;
    bogo.rule_type = QStringLiteral("bogo");
    bogo.title = QStringLiteral("Buy 2 Get 1 Free (BOGO)");
    PromoVoucherRule gift;
    gift.rule_type = QStringLiteral("voucher");
    gift.code = QStringLiteral("GIFT-5000");
    gift.title = QStringLiteral("Gift Voucher (Balance)");
    gift.value = 5000;
    QVERIFY(db.upsertPromoVoucherRule(WindowFixture::kTenantId, bogo));
    QVERIFY(db.upsertPromoVoucherRule(WindowFixture::kTenantId, gift));
}

// A paid receipt of two lines, to be returned.
void sellTwoLines(VaultDatabase& db)
{
    FinancialDocument d;
    d.id = VaultCore::newUuid();
    d.tenant_id = WindowFixture::kTenantId;
    d.doc_type = QStringLiteral("receipt");
    d.doc_number = QStringLiteral("RCP-202603-0042");
    d.status = QStringLiteral("paid");
    d.currency = QStringLiteral("KES");
    d.customer_name = QStringLiteral("Wanjiku Kamau");
    d.payment_method = QStringLiteral("Cash");
    for (const auto& [name, qty, price] : {std::tuple{"Sugar 1kg", 3.0, 180.0}, {"Cooking Oil 1L", 2.0, 320.0}}) {
        DocumentLineItem line;
        line.name = QString::fromUtf8(name);
        line.quantity = qty;
        line.unit_price = price;
        line.tax_rate = 16;
        d.line_items << line;
        d.subtotal += line.net();
        d.tax_total += line.taxAmount();
    }
    d.grand_total = d.subtotal + d.tax_total;
    db.saveDocument(d, false);
}

void slipThreeDrawerMovements(VaultDatabase& db)
{
    for (const auto& [type, amount, reason] :
         {std::tuple{"safe_drop", 20000.0, "Afternoon safe drop to manager"},
          {"petty_cash", 750.0, "Milk for staff tea"}, {"cash_in", 2000.0, ""}}) {
        CashDrawerMovement m;
        m.movement_type = QString::fromUtf8(type);
        m.amount = amount;
        m.reason = QString::fromUtf8(reason);
        QVERIFY(db.recordCashDrawerMovement(WindowFixture::kTenantId, m));
    }
}

// Pending, dispatched, delivered with cash collected, and prepaid.
void dispatchInEveryState(VaultDatabase& db)
{
    const char* states[][4] = {{"Achieng Odhiambo", "Kilimani, Argwings Kodhek Rd", "", "pending"},
                               {"Kamau & Sons Hardware", "Industrial Area, Lunga Lunga Rd", "Otieno", "dispatched"},
                               {"Wanjiru <Home>", "Ruaka, Plot 12 behind the church", "Juma", "dispatched"},
                               {"Mama Njeri", "Westlands", "", "pending"}};
    for (int i = 0; i < 4; ++i) {
        DeliveryDispatchOrder d;
        d.customer_name = QString::fromUtf8(states[i][0]);
        d.customer_phone = QStringLiteral("0712 345678");
        d.delivery_address = QString::fromUtf8(states[i][1]);
        d.rider_name = QString::fromUtf8(states[i][2]);
        d.vehicle_or_plate = d.rider_name.isEmpty() ? QString() : QStringLiteral("KMFD 412T");
        d.status = QString::fromUtf8(states[i][3]);
        d.delivery_fee = 250;
        d.cod_amount = i == 3 ? 0 : 4500.5 * (i + 1);
        QVERIFY(db.upsertDeliveryDispatch(WindowFixture::kTenantId, d));
        if (i == 2)
            QVERIFY(db.markDeliveryDeliveredAndSettleCod(WindowFixture::kTenantId, d.id, "M-Pesa", "", nullptr));
    }
}

// The delivered order's gate pass, kept beside the shots.
void gatePassBesideTheShots(PosPage&, VaultDatabase& db)
{
    if (shotsFolder().isEmpty())
        return;
    for (const DeliveryDispatchOrder& d : db.getDeliveryDispatches(WindowFixture::kTenantId))
        if (d.customer_name == QLatin1String("Wanjiru <Home>"))
            QVERIFY(GatePassDocument::write(d, db.tenantConfig().name,
                                            QDir(shotsFolder()).filePath(QStringLiteral("gatepass.pdf"))));
}

// A deposit partly returned, a swap, and a loan brought back.
void issueContainersInEveryState(VaultDatabase& db)
{
    const char* modes[] = {"deposit_paid", "empty_swapped", "loaned_shell"};
    for (int i = 0; i < 3; ++i) {
        ReturnableContainerRecord r;
        r.customer_name = i == 1 ? QStringLiteral("Kilimani Water Kiosk") : QStringLiteral("Mama Njeri");
        r.container_type = i == 0 ? QStringLiteral("13kg LPG Gas Cylinder Shell") : QStringLiteral("24-Bottle Beverage Crate");
        r.mode = QString::fromLatin1(modes[i]);
        r.qty_issued = 3;
        r.deposit_per_unit = i == 0 ? 3500 : 0;
        QVERIFY(db.issueReturnableContainer(WindowFixture::kTenantId, r));
        if (i != 1)
            QVERIFY(db.returnEmptyContainers(WindowFixture::kTenantId, r.id, i == 0 ? 1 : 3, true, "Cash"));
    }
}

// Booked, checked in, completed and cancelled, with and without a specialist.
void bookInEveryState(VaultDatabase& db)
{
    const char* states[] = {"booked", "checked_in", "completed", "cancelled"};
    for (int i = 0; i < 4; ++i) {
        ServiceAppointment a;
        a.customer_name = i % 2 ? QStringLiteral("Zawadi Mwende") : QStringLiteral("Wanjiku");
        a.customer_phone = i == 3 ? QString() : QStringLiteral("0712 345678");
        a.service_title = i % 2 ? QStringLiteral("Full body massage (90 min)") : QStringLiteral("Box braids");
        a.staff_id = i < 2 ? QStringLiteral("s1") : QString();
        a.staff_name = i < 2 ? QStringLiteral("Aisha Hassan") : QString();
        a.appointment_date = QStringLiteral("2026-03-20");
        a.start_time = QStringLiteral("%1:00").arg(9 + i * 2, 2, 10, QLatin1Char('0'));
        a.service_price = 2500;
        a.deposit_paid = i == 1 ? 3000 : 500;
        QVERIFY(db.upsertServiceAppointment(WindowFixture::kTenantId, a, nullptr));
        QVERIFY(db.markAppointmentStatus(WindowFixture::kTenantId, a.id, QString::fromLatin1(states[i])));
    }
}

// Industry records billed through their gates, and one of each desk stored with its gate off, so
// the table shows a mark and a "(not verified)".
void billTwoHearingAidOrders(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        AudiologyHearingAidOrder r;
        r.patient_or_ent_clinic_name = i ? QStringLiteral("Nairobi ENT Clinic") : QStringLiteral("Mary Atieno");
        r.calibrated_audiogram_signed = i == 0;
        r.audiologist_reg_ref = i ? QString() : QStringLiteral("KMPDC-AUD-CLIN-2026-418");
        FinancialDocument doc;
        QVERIFY(faceOf<HealthVault>(db).verifyAudiogramAndBillHearingAid(WindowFixture::kTenantId, r, i == 0, QString(), &doc, nullptr));
    }
}

void commissionTwoSatelliteLinks(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        VsatSatelliteBackhaulJob r;
        r.enterprise_or_mine_site_client = i ? QStringLiteral("Lodwar Camp") : QStringLiteral("Kilimanjaro Mine Site");
        r.rf_link_margin_db = i ? 5.0 : 8.4;
        r.cak_frequency_license_ref = QStringLiteral("CAK-VSAT-RF-2026-774");
        FinancialDocument doc;
        QVERIFY(faceOf<ServicesVault>(db).verifyRfMarginAndBillVsat(WindowFixture::kTenantId, r, i == 0, QString(), &doc, nullptr));
    }
}

void dispatchTwoMixers(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        ReadyMixConcreteBatchTicket r;
        r.project_site_name = i ? QStringLiteral("Two Rivers Podium") : QStringLiteral("Thika Road Flyover Pier 4");
        r.mix_strength_grade = i ? QStringLiteral("C35 Bridge/Podium") : QStringLiteral("C25 Structural");
        r.measured_slump_mm = 80 + 20 * i;
        FinancialDocument doc;
        QVERIFY(faceOf<ConstructionVault>(db).dispatchReadyMixBatchWithSlumpGate(WindowFixture::kTenantId, r, &doc, nullptr));
    }
}

// Three landings: a light loss, the usual one and a heavily iced catch, each paid to its boat.
void landThreeCatches(VaultDatabase& db)
{
    const char* boats[] = {"MV Baraka \u00B7 Kisumu Beach", "Omena Crew 7 (Dunga)", "MV Lamu Star"};
    const char* species[] = {"Nile Perch", "Tilapia Whole", "Yellowfin Tuna"};
    const double loss[] = {12, 35, 70};
    for (int i = 0; i < 3; ++i) {
        FisheryCatchLandingFilletBatch l;
        l.boat_or_fisherman_name = QString::fromUtf8(boats[i]);
        l.species_name = QString::fromUtf8(species[i]);
        l.whole_catch_gross_kg = 150 + 120 * i;
        l.ice_and_gutting_loss_pct = loss[i];
        l.buy_rate_per_whole_kg = 320 + 90 * i;
        l.fillet_sell_price_per_kg = l.buy_rate_per_whole_kg * 2.4;
        ExpenseBill bill;
        QVERIFY(faceOf<AgroVault>(db).weighFishLandingPayoutAndIntakeFillets(WindowFixture::kTenantId, l, QStringLiteral("M-Pesa"), &bill,
                                                          nullptr));
    }
}

// The boat's name left empty: the landing the store refuses.
void afterNamelessLanding(QDialog* d)
{
    press(d);
}

// The tank dip, pledge, bakery and weighment registers, three records each in their states.
void dipThreeTanks(VaultDatabase& db)
{
    const double closing[] = {8490, 8470, 8620};
    for (int i = 0; i < 3; ++i) {
        BulkTankDipReconciliation r;
        r.tank_name = i == 2 ? QStringLiteral("Borehole Water Tank B (Elevated)") : QStringLiteral("Underground PMS Tank #%1").arg(i + 1);
        r.opening_dip_liters = 10000;
        r.metered_dispensed_liters = 1500;
        r.closing_physical_dip_liters = closing[i];
        QVERIFY(faceOf<EnergyVault>(db).recordBulkTankDipReconciliation(WindowFixture::kTenantId, r, nullptr));
    }
}

void pledgeThreeItems(VaultDatabase& db)
{
    const char* items[] = {"HP Laptop 840", "18K Gold Chain", "Galaxy S23"};
    const char* serials[] = {"5CD1234", "", "IMEI 3567891"};
    for (int i = 0; i < 3; ++i) {
        CollateralPledgeTicket t;
        t.pledgor_name = i == 1 ? QStringLiteral("Grace Achieng") : QStringLiteral("Peter Kamau %1").arg(i + 1);
        t.pledgor_id_number = i == 1 ? QString() : QStringLiteral("2781140%1").arg(i);
        t.collateral_description = QString::fromUtf8(items[i]);
        t.serial_or_hallmark = QString::fromUtf8(serials[i]);
        t.principal_disbursed = 25000 + 5000 * i;
        t.appraised_market_value = t.principal_disbursed * 1.45;
        t.storage_fee_amount = 3500;
        QVERIFY(faceOf<WarehouseVault>(db).issueCollateralPledgeTicket(WindowFixture::kTenantId, t, QStringLiteral("Cash"), nullptr, nullptr));
        if (i < 2)
            QVERIFY(faceOf<WarehouseVault>(db).redeemOrForfeitPledgeTicket(WindowFixture::kTenantId, t.id, i ? QStringLiteral("redeem")
                                                                                      : QStringLiteral("forfeit"),
                                                   QStringLiteral("M-Pesa"), nullptr, nullptr));
    }
}

void bakeThreeBatches(VaultDatabase& db)
{
    const char* products[] = {"Artisan Sourdough Loaf", "Butter Croissant Tray", "Chapati Kitchen Batch"};
    for (int i = 0; i < 3; ++i) {
        BakeryKitchenYieldBatch b;
        b.product_name = QString::fromUtf8(products[i]);
        b.expected_yield_units = 60;
        b.actual_produced_units = 58 - 4 * i;
        b.regular_selling_price = 220 - 40 * i;
        b.unit_production_cost = b.regular_selling_price * 0.45;
        QVERIFY(faceOf<AgroVault>(db).logBakeryKitchenYieldBatch(WindowFixture::kTenantId, b, nullptr));
        if (i < 2)
            QVERIFY(faceOf<AgroVault>(db).applyBakeryEveningMarkdownOrClose(WindowFixture::kTenantId, b.id,
                                                         i ? QStringLiteral("markdown") : QStringLiteral("day_closed"),
                                                         i ? 0 : 6, nullptr));
    }
}

void weighThreeFarmers(VaultDatabase& db)
{
    const char* farmers[] = {"Mary Njeri Wambui", "John Kiprotich", "Esther Chebet"};
    for (int i = 0; i < 3; ++i) {
        CooperativeDailyWeighmentRecord w;
        w.farmer_name = QString::fromUtf8(farmers[i]);
        w.commodity_type = i == 1 ? QStringLiteral("Green Tea Leaf") : QStringLiteral("Raw Milk");
        w.morning_kg = 42.5 - 10 * i;
        w.evening_kg = 37.5;
        w.agro_store_advance_deducted = i == 0 ? 9000 : 800;
        QVERIFY(faceOf<AgroVault>(db).recordCooperativeDailyWeighment(WindowFixture::kTenantId, w, nullptr));
        if (i < 2)
            QVERIFY(faceOf<AgroVault>(db).settleCooperativeFarmerPayout(WindowFixture::kTenantId, w.id, QStringLiteral("M-Pesa"), nullptr,
                                                     nullptr));
    }
}

void clearTwoBlasts(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        QuarryBlastingOperationJob r;
        r.quarry_or_mine_operator = i ? QStringLiteral("Mlolongo Quarry") : QStringLiteral("Athi River Mining");
        r.peak_vibration_mm_per_sec = i ? 14.5 : 7.8;
        r.licensed_blaster_permit_ref = QStringLiteral("MIN-EXP-BLST-2026-309");
        FinancialDocument doc;
        QVERIFY(faceOf<ConstructionVault>(db).verifySeismoAndInvoiceQuarryBlast(WindowFixture::kTenantId, r, i == 0, &doc, nullptr));
    }
}

// A certify-and-invoice job of each register for its shots: the i-th of three, the second failing its gate.
void certifyShotJob(ThermalBoilerLaggingProject& r, int i)
{
    const char* clients[] = {"Kericho Tea Factory", "Thika Steam Laundry Works", "Limuru Dairy Boilerhouse"};
    r.factory_or_plant_client = QString::fromUtf8(clients[i]);
    r.dosh_boiler_cert_ref = QStringLiteral("DOSH-PV-BLR-2026-81%1").arg(i);
    r.insulated_area_sqm = 140 + 60 * i;
    r.dosh_pressure_vessel_cert_verified = i != 1;
}
void certifyShotJob(ApiaryHoneyExportBatch& r, int i)
{
    const char* buyers[] = {"Baringo Honey Exporters", "Nairobi Organic Packers", "Kitui Beekeepers Co-op"};
    r.buyer_or_export_packer = QString::fromUtf8(buyers[i]);
    r.antibiotic_free_kebs_cert_ref = QStringLiteral("KEBS-HNY-HMF-2026-41%1").arg(i);
    r.moisture_percent = i == 1 ? 21.5 : 17.6 + i;
}
void certifyShotJob(WastewaterRoDesalPlantJob& r, int i)
{
    const char* clients[] = {"Diani Reef Beach Resort", "Athi River EPZ Park", "Watamu Coral Hotel"};
    r.resort_or_industrial_park = QString::fromUtf8(clients[i]);
    r.nema_effluent_compliance_ref = QStringLiteral("NEMA-EFF-TDS-2026-71%1").arg(i);
    r.permeate_tds_ppm = i == 1 ? 640 : 280 + 90 * i;
}
void certifyShotJob(AsphaltRoadPavingSection& r, int i)
{
    const char* clients[] = {"KeNHA Thika Road Upgrade", "Nairobi County Roads", "China Wu Yi JV"};
    r.authority_or_main_contractor = QString::fromUtf8(clients[i]);
    r.resident_engineer_sign_off_ref = QStringLiteral("KENHA-RE-COMP-2026-61%1").arg(i);
    r.compaction_mdd_percent = i == 1 ? 96.5 : 98.6 + i * 0.5;
}
void certifyShotJob(FireSprinklerCommissionJob& r, int i)
{
    const char* clients[] = {"Westgate Mall Annex", "Upper Hill Towers", "Garden City Offices"};
    r.commercial_tower_or_mall_client = QString::fromUtf8(clients[i]);
    r.county_fire_marshal_cert_ref = QStringLiteral("NCC-FIRE-HYD-2026-84%1").arg(i);
    r.suppression_zones_commissioned = 8 + 4 * i;
    r.hydrostatic_pressure_bar = i == 1 ? 12.5 : 15.5;
}
void certifyShotJob(MarineDredgingPilingJob& r, int i)
{
    const char* clients[] = {"Kenya Ports Authority Berth 19", "Lamu Port Terminal", "Kisumu Inland Port"};
    r.port_authority_or_terminal_client = QString::fromUtf8(clients[i]);
    r.kpa_hydrographer_cert_ref = QStringLiteral("KPA-BATHY-15M-2026-21%1").arg(i);
    r.achieved_channel_depth_meters = i == 1 ? 12.5 : 15.2;
}
void certifyShotJob(SubseaCableWavelengthLease& r, int i)
{
    const char* clients[] = {"Safaricom Carrier Services", "Hyperscale Cloud EA", "Liquid Telecom Kenya"};
    r.carrier_or_hyperscaler_client = QString::fromUtf8(clients[i]);
    r.cak_landing_station_cert_ref = QStringLiteral("CAK-CLS-OTDR-2026-30%1").arg(i);
    r.wavelengths_leased = 4 + 2 * i;
    r.otdr_attenuation_db_per_km = i == 1 ? 0.28 : 0.18;
}
void certifyShotJob(RailwayLocomotiveOverhaulJob& r, int i)
{
    const char* clients[] = {"Kenya Railways Freight", "SGR Bulk Haulage", "Magadi Soda Rail Siding"};
    r.rail_operator_or_freight_client = QString::fromUtf8(clients[i]);
    r.krc_rolling_stock_inspector_ref = QStringLiteral("KRC-NDT-LOCO-2026-22%1").arg(i);
    r.axles_overhauled = 6;
    r.ultrasonic_ndt_and_krc_signed = i != 1;
}
void certifyShotJob(RovezGridBessCommissionJob& r, int i)
{
    const char* clients[] = {"Kenya Power Grid Storage", "Naivasha Industrial Park", "Tatu City Utilities"};
    r.grid_utility_or_industrial_park_client = QString::fromUtf8(clients[i]);
    r.epra_grid_witness_cert_ref = i == 1 ? QString() : QStringLiteral("EPRA-BESS-1547-2026-90%1").arg(i);
    r.megawatt_hours_commissioned = 20.5 + 10 * i;
    r.ieee1547_anti_islanding_signed = true;
}
void certifyShotJob(BridgePostTensionSpanJob& r, int i)
{
    const char* clients[] = {"KeNHA Nairobi Expressway", "Rironi-Mau Summit EPC JV", "Kisumu Bypass Contractors"};
    r.highway_authority_or_epc_client = QString::fromUtf8(clients[i]);
    r.kenha_resident_engineer_ref = QStringLiteral("KENHA-BRG-LDT-2026-71%1").arg(i);
    r.spans_stressed_count = 3 + i;
    r.load_deflection_and_kenha_signed = i != 1;
}

// Three certify-and-invoice jobs through the family: two that pass their gate and, between them,
// one stored with the gate off on failing evidence (its mark "not verified").
template <typename R, auto certify>
void certifyThreeJobs(VaultDatabase& db)
{
    for (int i = 0; i < 3; ++i) {
        R r;
        certifyShotJob(r, i);
        FinancialDocument doc;
        QVERIFY((db.*certify)(WindowFixture::kTenantId, r, i != 1, &doc, nullptr));
    }
}


void readTwoSubMeters(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        UtilitySubMeterReading r;
        r.sub_tenant_or_stall = i ? QStringLiteral("Stall B-03 \u2014 Mama Mboga Greens") : QStringLiteral("Cold Bay 2");
        r.utility_type = i ? QStringLiteral("water_m3") : QStringLiteral("electricity_kwh");
        r.previous_reading = 1200;
        r.current_reading = 1480 + 35 * i;
        r.standing_service_charge = 1500;
        QVERIFY(db.recordAndBillUtilitySubMeter(WindowFixture::kTenantId, r));
    }
}

// Three fiscal entries: one queued then marked signed, one still queued, one signed at once.
void queueThreeFiscalEntries(VaultDatabase& db)
{
    const QString buyers[] = {QStringLiteral("Tuskys Wholesale Ltd"), QStringLiteral("Retail Tax Buyer"),
                              QStringLiteral("Naivas Supermarket — Westlands Branch")};
    for (int i = 0; i < 3; ++i) {
        StatutoryFiscalQueueEntry e;
        e.invoice_doc_number = QStringLiteral("INV-00%1").arg(41 + i);
        e.customer_name = buyers[i];
        e.taxable_amount = 10000 * (i + 1);
        e.vat_amount = 1600 * (i + 1);
        QVERIFY(faceOf<ServicesVault>(db).enqueueOrSignFiscalInvoice(WindowFixture::kTenantId, e, i < 2));
        if (i == 0) {
            int marked = 0;
            QVERIFY(faceOf<ServicesVault>(db).retryOfflineFiscalQueueBatch(WindowFixture::kTenantId, &marked));
        }
    }
}

// Three container files: one billed with demurrage, one billed within its free days, one at port.
void openThreeClearingFiles(VaultDatabase& db)
{
    const QString importers[] = {QStringLiteral("Mombasa Traders Ltd"), QStringLiteral("Rift Valley Agro Imports"),
                                 QStringLiteral("Kilindini Motor Spares & Tyres Co.")};
    for (int i = 0; i < 3; ++i) {
        ClearingForwardingDemurrageJob j;
        j.importer_client_name = importers[i];
        j.bill_of_lading_number = QStringLiteral("BL-MAEU-88%1").arg(41 + i);
        j.container_number = QStringLiteral("MSKU904412%1").arg(i);
        j.recoverable_port_disbursements = 145000;
        j.agency_clearing_fee = 35000;
        QVERIFY(faceOf<HealthVault>(db).openClearingForwardingJob(WindowFixture::kTenantId, j));
        if (i < 2)
            QVERIFY(faceOf<HealthVault>(db).clearAndBillContainerJob(WindowFixture::kTenantId, j.id, i == 0 ? 19 : 12));
    }
}

// Three guard posts: two billed for this month, one enrolled after the run.
void enrolThreeGuardPosts(VaultDatabase& db)
{
    const QString sites[] = {QStringLiteral("Westlands Business Park, Block C"), QStringLiteral("Sarit Centre Gate B"),
                             QStringLiteral("Mombasa Road Logistics Yard — Bay 4")};
    for (int i = 0; i < 3; ++i) {
        SecurityGuardPostContract p;
        p.client_site_name = sites[i];
        p.day_guards_assigned = 2 + i;
        p.night_guards_assigned = 2;
        QVERIFY(faceOf<WarehouseVault>(db).enrollSecurityGuardPostContract(WindowFixture::kTenantId, p));
        if (i == 1)
            QVERIFY(faceOf<WarehouseVault>(db).billSecurityGuardPostsMonth(WindowFixture::kTenantId, QString()));
    }
}

// Three franchisees: two billed this month at different rates, one enrolled since and pending.
void enrolThreeFranchisees(VaultDatabase& db)
{
    const char* branches[] = {"Savanna Bites Westlands", "Savanna Bites Thika Road Mall", "Savanna Bites Nyali Centre"};
    for (int i = 0; i < 3; ++i) {
        FranchiseRoyaltyContract c;
        c.franchisee_branch_name = QString::fromUtf8(branches[i]);
        c.reported_monthly_gross_sales = 1500000 + 850000 * i;
        c.royalty_percent = 5 + i;
        QVERIFY(faceOf<ServicesVault>(db).enrollOrUpdateFranchiseRoyaltyContract(WindowFixture::kTenantId, c));
        if (i == 1)
            QVERIFY(faceOf<ServicesVault>(db).billFranchiseRoyaltiesMonth(WindowFixture::kTenantId, QString()));
    }
}

// Three fibre links: one billed this month, one suspended, one activated since (its receipt shown).
void activateThreeFibreLinks(VaultDatabase& db)
{
    const char* names[] = {"Apt 3B, Kilimani Heights", "Amani Pharmacy Ltd — Ngong Road", "Kamau Residence, Runda"};
    for (int i = 0; i < 3; ++i) {
        IspFiberSubscriberAccount a;
        a.subscriber_name = QString::fromUtf8(names[i]);
        a.ont_router_serial = QStringLiteral("HW-GPON-8841%1").arg(2 + i);
        a.monthly_plan_tariff = 4500 + 2500 * i;
        QVERIFY(faceOf<ServicesVault>(db).enrollIspFiberSubscriber(WindowFixture::kTenantId, a, QStringLiteral("M-Pesa")));
        if (i == 0)
            QVERIFY(faceOf<ServicesVault>(db).billIspSubscribersOrToggleSuspension(WindowFixture::kTenantId, Clock::today().toString(
                                                                QStringLiteral("yyyy-MM")), QString(), false));
        if (i == 1)
            QVERIFY(faceOf<ServicesVault>(db).billIspSubscribersOrToggleSuspension(WindowFixture::kTenantId, QString(), a.id, true));
    }
}

// Three claims: one open on its insurer, one settled on a remittance, one the co-pay covered.
void billThreeClaims(VaultDatabase& db)
{
    const char* members[] = {"Wanjiru Kamau", "Otieno Baraka (Dependant of Akinyi Otieno)", "Mwangi Auto Body Ltd"};
    for (int i = 0; i < 3; ++i) {
        InsuranceSplitClaimRecord c;
        c.patient_or_client_name = QString::fromUtf8(members[i]);
        c.insurer_panel_name = i == 2 ? QStringLiteral("Corporate Medical Scheme") : QStringLiteral("SHA (Social Health Authority)");
        c.member_policy_number = i == 1 ? QString() : QStringLiteral("SHA-7712%1").arg(i);
        c.service_summary = QStringLiteral("Outpatient consultation");
        c.gross_bill_amount = 8500 + 4000 * i;
        c.client_copay_amount = i == 2 ? c.gross_bill_amount : 1700;
        FinancialDocument receipt, invoice;
        QVERIFY(db.recordInsuranceSplitClaim(WindowFixture::kTenantId, c, &receipt, &invoice));
        if (i == 1)
            QVERIFY(db.settleInsurancePanelClaim(WindowFixture::kTenantId, c.id, QString(),
                                                 QStringLiteral("EFT-SHA-20261229")));
    }
}

// Three prescriptions: refills left, one used up, a lens order with its first fill.
void dispenseThreePrescriptions(VaultDatabase& db)
{
    for (int i = 0; i < 3; ++i) {
        RegulatedPrescriptionRecord r;
        r.patient_or_buyer_name = i == 1 ? QStringLiteral("Kiprono Farm Supplies") : QStringLiteral("Achieng Odhiambo");
        r.category_type = i == 1 ? QStringLiteral("agrochem_permit") : i ? QStringLiteral("optical_diopter")
                                                                          : QStringLiteral("pharmacy_rx");
        r.prescriber_or_permit_ref = i == 1 ? QStringLiteral("PCPB-PERMIT-2026-118") : QStringLiteral("Dr. KMPDC-4421");
        r.medication_or_spec_summary = i == 1 ? QStringLiteral("Restricted organophosphate 1 L")
                                              : i ? QStringLiteral("SPH -1.25 / CYL -0.50 \u00D7 180, PD 62")
                                                  : QStringLiteral("Amoxicillin 500mg TDS \u00D7 5 days");
        r.authorized_refills = i == 1 ? 1 : 3;
        QVERIFY(faceOf<HealthVault>(db).registerPrescriptionDispense(WindowFixture::kTenantId, r));
        if (i == 2)
            QVERIFY(faceOf<HealthVault>(db).dispensePrescriptionRefill(WindowFixture::kTenantId, r.id));
    }
}

// Three tags: taken in, hanging ready, collected.
void tagThreeDropOffs(VaultDatabase& db)
{
    const char* customers[] = {"Njeri Wambui", "Hotel Sarova Housekeeping (Linen Contract)", "Omondi Juma"};
    for (int i = 0; i < 3; ++i) {
        LaundryGarmentTicket t;
        t.customer_name = QString::fromUtf8(customers[i]);
        t.garment_summary = i == 1 ? QStringLiteral("40 Bed Sheets & 20 Duvet Covers") : QStringLiteral("2pc Suit, 3 Shirts");
        t.piece_count = i == 1 ? 60 : 5;
        t.conveyor_rack_slot = i == 2 ? QString() : QStringLiteral("RACK-A1%1").arg(i);
        t.total_charge = 1800 + 7000 * i;
        t.deposit_paid = 500;
        FinancialDocument receipt;
        QVERIFY(faceOf<HospitalityVault>(db).intakeLaundryGarmentTicket(WindowFixture::kTenantId, t, QStringLiteral("M-Pesa"), &receipt));
        for (int step = 0; step < i; ++step)
            QVERIFY(faceOf<HospitalityVault>(db).advanceLaundryTicketStatus(WindowFixture::kTenantId, t.id,
                                                  step ? QStringLiteral("collected") : QStringLiteral("ready_on_rack"),
                                                  t.conveyor_rack_slot, QStringLiteral("Cash")));
    }
}

// Three parcels: dispatched, arrived at its hub, collected.
void waybillThreeParcels(VaultDatabase& db)
{
    for (int i = 0; i < 3; ++i) {
        CargoParcelWaybill w;
        w.sender_name = i == 1 ? QStringLiteral("Kisumu Fresh Fish Exporters") : QStringLiteral("Baraka Traders");
        w.receiver_name = i ? QStringLiteral("Halima Said") : QStringLiteral("Otieno Hardware, Eldoret");
        w.destination_hub = i == 2 ? QStringLiteral("Kisumu Hub") : QStringLiteral("Mombasa Hub");
        w.actual_weight_kg = 5 + 10 * i;
        w.length_cm = w.width_cm = w.height_cm = 40;
        FinancialDocument receipt;
        QVERIFY(faceOf<TransportVault>(db).dispatchCargoParcelWaybill(WindowFixture::kTenantId, w, QStringLiteral("M-Pesa"), &receipt));
        for (int step = 0; step < i; ++step)
            QVERIFY(faceOf<TransportVault>(db).updateCargoWaybillStatus(WindowFixture::kTenantId, w.id,
                                                step ? QStringLiteral("collected") : QStringLiteral("arrived_hub")));
    }
}

// Three banquets: booked, one for a single guest, one settled.
void bookThreeBanquets(VaultDatabase& db)
{
    const char* clients[] = {"Safaricom Sales Team", "Kenya Red Cross Society (Western Region Fundraiser)",
                             "Wanjiru & Otieno Wedding"};
    for (int i = 0; i < 3; ++i) {
        BanquetEventOrderRecord o;
        o.client_or_org_name = QString::fromUtf8(clients[i]);
        o.event_title = i == 2 ? QStringLiteral("Wedding Reception") : QStringLiteral("Annual Leadership Summit Banquet");
        o.pax_headcount = i == 1 ? 1 : 120 + 80 * i;
        o.rate_per_plate_or_pax = 2200;
        o.venue_av_decor_addons = 35000;
        o.deposit_paid = std::min(100000.0, banquetEventTotal(o)); // the single guest's whole event
        FinancialDocument invoice;
        QVERIFY(faceOf<HospitalityVault>(db).bookBanquetEventOrder(WindowFixture::kTenantId, o, QStringLiteral("M-Pesa"), &invoice));
        if (i == 2)
            QVERIFY(faceOf<HospitalityVault>(db).settleBanquetEventBalance(WindowFixture::kTenantId, o.id, QStringLiteral("M-Pesa")));
    }
}

// Three vehicles: two in their bays (one without a washer named), one paid.
void queueThreeVehicles(VaultDatabase& db)
{
    for (int i = 0; i < 3; ++i) {
        CarWashBayQueueTicket t;
        t.vehicle_plate_number = QStringLiteral("KD%1 48%2P").arg(QChar(u'A' + i)).arg(i);
        t.bay_label = i == 1 ? QStringLiteral("Detailing Bay") : QStringLiteral("Bay %1").arg(i + 1);
        t.package_title = i == 1 ? QStringLiteral("Full Interior Shampoo, Engine Steam & Ceramic Wax")
                                 : QStringLiteral("Executive Full Wash & Vacuum");
        t.washer_staff_name = i == 2 ? QString() : QStringLiteral("Kevin Mutua");
        t.package_price = i == 1 ? 4500 : 600;
        t.washer_commission_percent = 25;
        QVERIFY(faceOf<HospitalityVault>(db).intakeCarWashBayTicket(WindowFixture::kTenantId, t));
        if (i == 0)
            QVERIFY(faceOf<HospitalityVault>(db).completeCarWashBayCheckout(WindowFixture::kTenantId, t.id, QStringLiteral("Cash")));
    }
}

// The newest vehicle checked out at the counter.
void afterWashPaid(QDialog* d)
{
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Complete & Pay"), false);
}

// Three passes: one untouched, one punched twice, one used up.
void sellThreePasses(VaultDatabase& db)
{
    const char* clients[] = {"Amina Hassan", "Dr. Otieno's Physiotherapy Referral (Corporate)", "Wanjiru Kamau"};
    for (int i = 0; i < 3; ++i) {
        PrepaidSessionPunchPass p;
        p.client_name = QString::fromUtf8(clients[i]);
        p.package_title = i == 1 ? QStringLiteral("10-Session Physiotherapy Rehab") : QStringLiteral("6-Session Laser Pack");
        p.total_sessions = i == 1 ? 10 : 6;
        p.package_price_paid = i == 1 ? 35000 : 24000;
        FinancialDocument receipt;
        QVERIFY(faceOf<HealthVault>(db).sellPrepaidSessionPunchPass(WindowFixture::kTenantId, p, QStringLiteral("M-Pesa"), &receipt));
        for (int punch = 0; punch < (i == 1 ? 2 : i == 2 ? 6 : 0); ++punch)
            QVERIFY(faceOf<HealthVault>(db).redeemPrepaidSessionPunch(WindowFixture::kTenantId, p.id, QStringLiteral("Lead Therapist")));
    }
}

// Four fitting cards: collected, ready for fitting, and two still being sewn (one for a school
// uniform order with a long garment and measurements), the newest first.
void cutFourFittingCards(VaultDatabase& db)
{
    struct Order
    {
        const char* client;
        const char* garment;
        const char* measurements;
        double yardage, price, deposit;
        const char* status;
    };
    const Order orders[] = {
        {"Otieno Brian", "2-Piece Business Suit", "Chest 40, Waist 32, Sleeve 24", 3.5, 14500, 14500, "collected"},
        {"Amina Hassan", "Kitenge Dress", "Bust 36, Waist 28, Length 44", 4.0, 6500, 2000, "ready_for_fitting"},
        {"St. Mary's Girls High School (Form One Intake)", "40 Blouses & 40 Pleated Skirts",
         "Per size chart S/M/L \u2014 Chest 30\u201336, Waist 24\u201330, Length 22\u201326", 120.0, 168000, 50000,
         nullptr},
        {"Wanjiru Kamau", "3-Piece Wedding Suit", "Chest 42, Waist 34, Sleeve 25, Length 31", 3.5, 18500, 8000,
         nullptr}};
    for (const Order& o : orders) {
        TailoringMeasurementFittingCard c;
        c.client_name = QString::fromUtf8(o.client);
        c.garment_description = QString::fromUtf8(o.garment);
        c.measurements_summary = QString::fromUtf8(o.measurements);
        c.fabric_yardage_meters = o.yardage;
        c.agreed_tailoring_price = o.price;
        c.deposit_paid = o.deposit;
        QVERIFY(faceOf<HospitalityVault>(db).createTailoringFittingCard(WindowFixture::kTenantId, c));
        if (o.status)
            QVERIFY(faceOf<HospitalityVault>(db).advanceOrCollectTailoringCard(WindowFixture::kTenantId, c.id, QString::fromUtf8(o.status),
                                                     QStringLiteral("M-Pesa")));
    }
}

// The tailoring desk after its worked save, and after its newest card was collected.
void afterFittingCardSaved(QDialog* d)
{
    for (const BuiltDialog& b : kBuiltDialogs)
        if (qstrcmp(b.code, "TLR-FIT") == 0) {
            typeClient(d);
            b.passing(d);
            press(d);
        }
}

void afterGarmentCollected(QDialog* d)
{
    answerPrompts({QStringLiteral("Cash")}, nullptr);
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Collect & Pay"), false);
}

// Three cases: one owing all, one part paid, one released.
void admitThreeCases(VaultDatabase& db)
{
    const char* deceased[] = {"Mzee Joseph Kamau", "Mama Esther Achieng Odhiambo", "Peter Mwangi"};
    for (int i = 0; i < 3; ++i) {
        FuneralParlourCaseRecord c;
        c.deceased_full_name = QString::fromUtf8(deceased[i]);
        c.next_of_kin_name = i == 1 ? QStringLiteral("Odhiambo Family Committee") : QStringLiteral("Grace Wanjiku");
        c.preservation_days = 7;
        QVERIFY(faceOf<HospitalityVault>(db).intakeFuneralParlourCase(WindowFixture::kTenantId, c));
        if (i == 1)
            QVERIFY(faceOf<HospitalityVault>(db).recordFuneralContributionOrRelease(WindowFixture::kTenantId, c.id, 20000, false,
                                                          QStringLiteral("M-Pesa")));
        if (i == 2)
            QVERIFY(faceOf<HospitalityVault>(db).recordFuneralContributionOrRelease(WindowFixture::kTenantId, c.id, 55500, true,
                                                          QStringLiteral("M-Pesa")));
    }
}

// Three kits, the newest first: one on its down payment, one part paid, one owned.
void enrolThreeKits(VaultDatabase& db)
{
    const char* customers[] = {"Mwalimu Cooperative Irrigation Group (Kibwezi Drip Scheme)", "Halima Said",
                               "Wanjiku Njeri"};
    for (int i = 0; i < 3; ++i) {
        PaygoAssetTokenAccount a;
        a.customer_name = QString::fromUtf8(customers[i]);
        a.device_serial_number = QStringLiteral("SOL-200W-44%1").arg(17 + i);
        a.total_contract_price = i == 0 ? 120000 : 36000;
        a.amount_paid_to_date = 6000;
        QVERIFY(faceOf<AgroVault>(db).enrollPaygoAssetAccount(WindowFixture::kTenantId, a, QStringLiteral("M-Pesa")));
        if (i < 2)
            QVERIFY(faceOf<AgroVault>(db).topUpPaygoInstallmentAndMintToken(WindowFixture::kTenantId, a.id, i == 0 ? 114000 : 12000,
                                                         QStringLiteral("M-Pesa")));
    }
}

// Three learners, the newest first: one just enrolled, one part way, one cleared for the test.
void enrolThreeLearners(VaultDatabase& db)
{
    const char* learners[] = {"Peter Mwangi", "Faith Chebet Kiprotich (Weekend Class)", "Brian Kiprop"};
    const char* classes[] = {"Class A2 Motorcycle", "Class BCE Commercial", "Class B Light Vehicle"};
    for (int i = 0; i < 3; ++i) {
        DrivingPracticalLogbookCard c;
        c.learner_full_name = QString::fromUtf8(learners[i]);
        c.license_category = QString::fromUtf8(classes[i]);
        c.tuition_paid_to_date = i == 0 ? 18000 : 9000;
        QVERIFY(faceOf<HospitalityVault>(db).enrollDrivingLearnerLogbook(WindowFixture::kTenantId, c, QStringLiteral("M-Pesa")));
        if (i == 0)
            QVERIFY(faceOf<HospitalityVault>(db).logPracticalLessonsOrClearExam(WindowFixture::kTenantId, c.id, 20, 0, true,
                                                      QStringLiteral("M-Pesa")));
        if (i == 1)
            QVERIFY(faceOf<HospitalityVault>(db).logPracticalLessonsOrClearExam(WindowFixture::kTenantId, c.id, 15, 0, false,
                                                      QStringLiteral("M-Pesa")));
    }
}

// Three booklist quotes: one quoted for a parent, one paid in cash, one for a walk-in parent.
void quoteThreeBooklists(VaultDatabase& db)
{
    const char* grades[] = {"Grade 7 CBC Term 1 Booklist & Uniforms (Full Set with PE Kit and Sweater)",
                            "Form 2 Uniforms", "PP2 Readers"};
    const char* parents[] = {"Amina Otieno", "Peter Mwangi", ""};
    for (int i = 0; i < 3; ++i) {
        SchoolBooklistBundleQuote q;
        q.grade_or_class_title = QString::fromUtf8(grades[i]);
        q.parent_or_student_name = QString::fromUtf8(parents[i]);
        q.selected_checklist_items = i == 0 ? 10 : 12;
        q.total_checklist_items = 12;
        q.full_bundle_price = q.selected_payable_amount = i == 0 ? 14800 : i == 1 ? 9500 : 2250000;
        QVERIFY(faceOf<HospitalityVault>(db).createSchoolBooklistQuote(WindowFixture::kTenantId, q));
        if (i == 1)
            QVERIFY(faceOf<HospitalityVault>(db).convertSchoolBooklistToSale(WindowFixture::kTenantId, q.id, QStringLiteral("Cash")));
    }
}

// The newest quote converted: its receipt in the row, the toast on show.
void afterBooklistConverted(QDialog* d)
{
    pressRowButton(registerTable(d), 0, 4, QStringLiteral("Convert -> Receipt"), false);
}

// Four print estimates: two awaiting their proof, one approved, one printed and billed.
void priceFourPrintJobs(VaultDatabase& db)
{
    const char* clients[] = {"Nyeri Agrovet", "Kamau Hardware & General Supplies (Karatina Branch)", "Safaricom Dealer",
                             "St. Mary's Girls"};
    const char* jobs[] = {"Outdoor Flex Banner", "Glossy A5 Brochures, Double-Sided with Matte Lamination",
                          "Roll-Up Banners", "Prize-Giving Programmes"};
    for (int i = 0; i < 4; ++i) {
        PrintingPressJobEstimate e;
        e.client_name = QString::fromUtf8(clients[i]);
        e.job_title = QString::fromUtf8(jobs[i]);
        e.quantity_or_sqft = i == 1 ? 5000 : 120;
        e.rate_per_unit_or_sqft = i == 1 ? 14 : 180;
        QVERIFY(faceOf<ServicesVault>(db).createPrintingPressEstimate(WindowFixture::kTenantId, e));
        if (i >= 2)
            QVERIFY(faceOf<ServicesVault>(db).approveOrBillPrintingPressJob(WindowFixture::kTenantId, e.id, QStringLiteral("approve_proof"),
                                                     QStringLiteral("M-Pesa")));
        if (i == 2)
            QVERIFY(faceOf<ServicesVault>(db).approveOrBillPrintingPressJob(WindowFixture::kTenantId, e.id, QStringLiteral("print_and_bill"),
                                                     QStringLiteral("M-Pesa")));
    }
}

// A job sent to the press before its proof: the gate's warning on show, the row as it was.
void afterPressRefused(QDialog* d)
{
    pressRowButton(registerTable(d), 3, 4, QStringLiteral("Print & Bill"), false);
}

// Four guests: one checked out, one three nights in with room charges, one in without a deposit,
// one just in.
void checkInFourHotelGuests(VaultDatabase& db)
{
    const char* guests[] = {"Wanjiru Kamau", "Dr. Odhiambo Otieno-Mwangi & Family (Corporate Booking)", "Peter Mwangi",
                            "Amina Hassan"};
    for (int i = 0; i < 4; ++i) {
        HotelGuestRoomFolio f;
        f.room_number = i == 1 ? QStringLiteral("EXECUTIVE SUITE 12") : QStringLiteral("RM-10%1").arg(i + 1);
        f.guest_full_name = QString::fromUtf8(guests[i]);
        f.nightly_room_rate = i == 1 ? 18500 : 6500;
        f.deposit_paid = i == 2 ? 0 : 3000;
        QVERIFY(faceOf<HospitalityVault>(db).checkInHotelGuestFolio(WindowFixture::kTenantId, f));
        if (i == 1)
            QVERIFY(faceOf<HospitalityVault>(db).postHotelNightAuditOrCharge(WindowFixture::kTenantId, f.id, 2, 4350));
        if (i == 0)
            QVERIFY(faceOf<HospitalityVault>(db).checkoutHotelGuestFolio(WindowFixture::kTenantId, f.id, QStringLiteral("Cash"), nullptr));
    }
}

// The newest guest checked out at the desk.
void afterHotelCheckout(QDialog* d)
{
    answerPrompts({QStringLiteral("Cash")}, nullptr);
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Checkout"), true);
}

// Four outwork orders: one out with the lab, one back with its vendor bill, one back that cost
// nothing, one already in a sale.
void sendFourOutworkOrders(VaultDatabase& db)
{
    const char* customers[] = {"Achieng Odhiambo", "Otieno Motors Ltd", "Wanjiru Embroidery Studio", "Baraka Kiptoo"};
    const char* works[] = {"Progressive Photochromic Lens Glazing", "Crankshaft Regrind & Polish",
                           "Logo Embroidery on 40 Staff Polos", "Laptop Motherboard Reflow"};
    for (int i = 0; i < 4; ++i) {
        ExternalOutworkOrder o;
        o.customer_name = QString::fromUtf8(customers[i]);
        o.customer_phone = i == 0 ? QStringLiteral("+254722000111") : QString();
        o.specialist_vendor_name = QStringLiteral("Precision Optical & Specialist Lab");
        o.item_or_work_description = QString::fromUtf8(works[i]);
        o.vendor_cost = i == 2 ? 0 : 2500 * (i + 1);
        o.customer_charge = 4500 * (i + 1);
        QVERIFY(db.upsertExternalOutworkOrder(WindowFixture::kTenantId, o));
        if (i == 1 || i == 2)
            QVERIFY(db.receiveOutworkAndPostVendorBill(WindowFixture::kTenantId, o.id));
        if (i == 3) {
            o.status = QStringLiteral("billed");
            QVERIFY(db.upsertExternalOutworkOrder(WindowFixture::kTenantId, o));
        }
    }
}

// Four maintenance contracts: one new, one due today, one with every visit done, one without a fee.
void enrolFourContracts(VaultDatabase& db)
{
    const char* clients[] = {"Lakeside Medical Clinic", "Kisumu Cold Storage Ltd", "Riverside Academy",
                             "Mama Oliech Restaurant"};
    const char* assets[] = {"150 kVA Perkins Generator + Cold-Room Chiller Unit", "2 x 40 ft Reefer Compressors",
                            "Borehole Pump & 20,000 L Tank", "Kitchen Extractor Hood"};
    for (int i = 0; i < 4; ++i) {
        AmcServiceContract c;
        c.client_name = QString::fromUtf8(clients[i]);
        c.covered_equipment = QString::fromUtf8(assets[i]);
        c.annual_fee = i == 3 ? 0 : 96000 + 24000 * i;
        c.sla_response_hours = i == 1 ? 2 : 4;
        c.preventive_visits_per_year = i == 2 ? 2 : 4;
        c.visits_completed = i == 2 ? 2 : i == 1 ? 1 : 0;
        if (i == 1)
            c.next_service_due_date = Clock::today().toString(Qt::ISODate);
        QVERIFY(db.enrollAmcServiceContract(WindowFixture::kTenantId, c, true));
    }
}

// The split claim refused: its co-pay above the bill.
void afterClaimRefusal(QDialog* d)
{
    typeClient(d);
    kBuiltDialogs[5].refusing(d);
    press(d);
}

// Three kiosk shifts: tap and bowser, a bowser beyond the meter, a long tap-only day.
void reconcileThreeShifts(VaultDatabase& db)
{
    const char* kiosks[] = {"Kiosk #1 Community Tap", "Bowser KCX 441T (Ruiru Estate Bulk Delivery)", "Kiosk #3 Market"};
    const double runs[][2] = {{30, 10}, {5, 8}, {62.5, 0}};
    for (int i = 0; i < 3; ++i) {
        WaterKioskAndBowserShiftLog s;
        s.kiosk_or_tap_name = QString::fromUtf8(kiosks[i]);
        s.opening_meter_cubic_m = 1200 + 100 * i;
        s.closing_meter_cubic_m = s.opening_meter_cubic_m + runs[i][0];
        s.bowser_bulk_cubic_m = runs[i][1];
        FinancialDocument receipt;
        QVERIFY(faceOf<EnergyVault>(db).reconcileWaterKioskAndBowserShift(WindowFixture::kTenantId, s, QStringLiteral("M-Pesa"), &receipt));
    }
}

// The kiosk refused: its closing reading back at the opening one.
void afterShiftRefused(QDialog* d)
{
    inputs<QDoubleSpinBox>(d)[1]->setValue(inputs<QDoubleSpinBox>(d)[0]->value());
    press(d);
}

// Four passes: one admitted with its locker, one frozen, one whose days ran out, one without a locker.
void enrolFourPasses(VaultDatabase& db)
{
    const char* members[] = {"Wanjiru Kamau", "Otieno Baraka (Nairobi Garage Co-Working Hot Desk)", "Amina Hassan",
                             "Kevin Mutua"};
    for (int i = 0; i < 4; ++i) {
        GymCoworkAccessPass p;
        p.member_name = QString::fromUtf8(members[i]);
        p.locker_number = i == 3 ? QString() : QStringLiteral("L-0%1").arg(i + 1);
        p.locker_deposit_held = i == 3 ? 0 : 1000;
        p.expiry_date = Clock::today().addDays(i == 2 ? -3 : 30).toString(Qt::ISODate);
        FinancialDocument receipt;
        QVERIFY(faceOf<HospitalityVault>(db).enrollGymCoworkAccessPass(WindowFixture::kTenantId, p, QStringLiteral("M-Pesa"), &receipt));
        if (i == 1)
            faceOf<HospitalityVault>(db).freezeExtendOrCheckGymTurnstile(WindowFixture::kTenantId, p.id, 7, false, Clock::today());
    }
}

// The newest pass frozen for its week: the turnstile's text on show.
void afterPassFrozen(QDialog* d)
{
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Freeze +7d"), false);
}

// Runs in their states: a toll paid in cash, a long-named toll by M-Pesa, the mill's own grain
// into stock (the first `runs` of them; the desk opens on three rows in view).
template <int runs>
void logMillingRuns(VaultDatabase& db)
{
    const char* names[] = {"Wanjiru Posho Customer", "Kipchoge & Sons Farmers Co-operative Society (Eldoret)",
                           "BATCH-2026-07 Own Maize"};
    for (int i = 0; i < runs; ++i) {
        GrainMillingTollAndBranRun run;
        run.customer_or_batch_name = QString::fromUtf8(names[i]);
        if (i == 1) {
            run.raw_grain_input_kg = 1250;
            run.main_flour_or_oil_output_kg = 1020.5;
            run.bran_or_cake_byproduct_kg = 180;
            run.toll_fee_charged = 4800;
        }
        if (i == 2)
            run.run_mode = QStringLiteral("own_grain_production");
        QVERIFY(faceOf<AgroVault>(db).recordGrainMillingTollOrBranRun(WindowFixture::kTenantId, run,
                                                   QString::fromUtf8(i == 1 ? "M-Pesa" : "Cash")));
    }
}

// Orders in their states: one in the lab with its deposit, one in the lab without, one handed
// over (the first `orders` of them).
template <int orders>
void openOpticalOrders(VaultDatabase& db)
{
    const char* patients[] = {"Amina Otieno", "Dr. Wafula Barasa", "Njeri Mwangi"};
    for (int i = 0; i < orders; ++i) {
        OpticalRefractionLabOrder order;
        order.patient_name = QString::fromUtf8(patients[i]);
        order.od_rx_spec = i == 1 ? QStringLiteral("OD +2.25 / -0.75 x 90 / OS +2.50 / -0.50 x 85")
                                  : QStringLiteral("OD -1.75 / OS -2.00");
        order.deposit_paid = i == 1 ? 0 : 6000;
        QVERIFY(faceOf<HealthVault>(db).openOpticalRefractionLabOrder(WindowFixture::kTenantId, order, QStringLiteral("M-Pesa")));
        if (i == 2)
            QVERIFY(faceOf<HealthVault>(db).verifyLensQcAndDispenseEyewear(WindowFixture::kTenantId, order.id, true, 8500,
                                                      QStringLiteral("Cash")));
    }
}

// Rider runs reconciled at fees from a small one to one that takes most of the collection.
void settleThreeCodRuns(VaultDatabase& db)
{
    const char* riders[] = {"Otieno Juma \u00B7 KMFA 221B", "Wanjiru Boda \u00B7 KMDD 908X", "Hassan Ali \u00B7 KMEE 117K"};
    const char* merchants[] = {"Kilimall Duka", "Jumia Vendor 4471", "Mama Mboga Online"};
    const double gross[] = {48000, 1250000, 2400};
    const double fees[] = {3600, 62500, 2350};
    for (int i = 0; i < 3; ++i) {
        RiderCodRemittanceSheet sheet;
        sheet.rider_name = QString::fromUtf8(riders[i]);
        sheet.merchant_client_name = QString::fromUtf8(merchants[i]);
        sheet.gross_cod_collected = sheet.rider_cash_remitted = gross[i];
        sheet.courier_delivery_fee_total = fees[i];
        sheet.currency = QStringLiteral("KES");
        QVERIFY(faceOf<TransportVault>(db).reconcileRiderCodAndSettleMerchant(WindowFixture::kTenantId, sheet, QStringLiteral("M-Pesa")));
    }
}

// Tokens for three units, a small top-up and a large one among them.
void vendThreeKwhTokens(VaultDatabase& db)
{
    const char* units[] = {"Block C Unit 4", "Kahawa Estate House 17", "Shop 2, Mini-Grid Market"};
    const double tendered[] = {1650, 250000, 200};
    for (int i = 0; i < 3; ++i) {
        PrepaidSubMeterTokenVend vend;
        vend.meter_serial_number = QStringLiteral("STS-3728-99%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        vend.tenant_or_unit_name = QString::fromUtf8(units[i]);
        vend.amount_tendered = tendered[i];
        vend.currency = QStringLiteral("KES");
        QVERIFY(faceOf<EnergyVault>(db).vendPrepaidElectricityToken(WindowFixture::kTenantId, vend, QStringLiteral("M-Pesa")));
    }
}

// Transfers billed to an insurer and to patients, a long air-evac leg among them.
void dispatchThreeAmbulances(VaultDatabase& db)
{
    const char* patients[] = {"Jubilee Health Insurance", "Grace Achieng", "AAR Air-Evac Members"};
    const double km[] = {40, 12.6, 1850};
    const double oxygen[] = {100, 0, 4200};
    for (int i = 0; i < 3; ++i) {
        AmbulanceDispatchTransferCase transfer;
        transfer.patient_or_insurer_name = QString::fromUtf8(patients[i]);
        transfer.loaded_patient_km = km[i];
        transfer.oxygen_liters_consumed = oxygen[i];
        transfer.settlement_mode =
            i == 1 ? QStringLiteral("direct_patient_receipt") : QStringLiteral("insurer_preauth_invoice");
        transfer.currency = QStringLiteral("KES");
        QVERIFY(faceOf<HealthVault>(db).dispatchAndBillAmbulanceTransfer(WindowFixture::kTenantId, transfer, QStringLiteral("M-Pesa")));
    }
}

// Exits under each tariff: a long stay by the hour, a lost ticket and a season pass.
void settleThreeCarParkExits(VaultDatabase& db)
{
    const char* plates[] = {"KDN 882L", "KCA 104X", "KDG 123A"};
    const char* modes[] = {"hourly_visitor", "lost_ticket_penalty", "monthly_season_pass"};
    for (int i = 0; i < 3; ++i) {
        CarParkBarrierTicket t;
        t.vehicle_plate_number = QString::fromUtf8(plates[i]);
        t.ticket_mode = QString::fromUtf8(modes[i]);
        t.hours_parked = i == 0 ? 26.5 : 2;
        QVERIFY(faceOf<HospitalityVault>(db).settleCarParkBarrierExit(WindowFixture::kTenantId, t, QStringLiteral("M-Pesa")));
    }
}

// Kits out and back: one returned clean, one returned late with damage, one still out.
void rentThreeStudioKits(VaultDatabase& db)
{
    const char* clients[] = {"Savannah Films", "Rift Valley Sound Collective (Documentary Unit B)", "Nairobi Photo Lab"};
    for (int i = 0; i < 3; ++i) {
        StudioGearRentalCheckout r;
        r.production_client_name = QString::fromUtf8(clients[i]);
        r.gear_kit_and_serials = QStringLiteral("Sony FX6 + 24-70 GM II + Aputure 600d");
        QVERIFY(faceOf<HospitalityVault>(db).checkOutStudioGearKit(WindowFixture::kTenantId, r, QStringLiteral("M-Pesa")));
        if (i < 2)
            QVERIFY(faceOf<HospitalityVault>(db).returnStudioGearAndSettleCharges(WindowFixture::kTenantId, r.id, i, i * 5000,
                                                        QStringLiteral("M-Pesa")));
    }
}

// Stays in each state: discharged on a receipt, discharged within the deposit, still admitted.
void admitThreeWardPatients(VaultDatabase& db)
{
    const char* patients[] = {"Grace Njeri", "Hassan Omar Abdalla (Maternity Referral)", "Peter Kiprono"};
    for (int i = 0; i < 3; ++i) {
        MedicalWardAdmissionStay s;
        s.patient_name = QString::fromUtf8(patients[i]);
        s.interim_deposit_paid = i == 1 ? 60000 : 15000;
        QVERIFY(faceOf<HealthVault>(db).admitWardPatientWithDeposit(WindowFixture::kTenantId, s, QStringLiteral("M-Pesa")));
        if (i < 2)
            QVERIFY(faceOf<HealthVault>(db).dischargeWardPatientAndClearBill(WindowFixture::kTenantId, s.id, 4, 24000, 8000,
                                                        QStringLiteral("Attending Clinician"),
                                                        QStringLiteral("cash_receipt"), QStringLiteral("M-Pesa")));
    }
}

void afterStudioKitReturned(QDialog* d)
{
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Clean Return"), false);
}

void afterWardPatientDischarged(QDialog* d)
{
    answerPrompts({QStringLiteral("Cash")}, nullptr);
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Clear & Discharge"), false);
}

// Hostel beds: three allocated, the middle one cleared by the warden.
void allocateThreeHostelBeds(VaultDatabase& db)
{
    const char* students[] = {"Achieng Odhiambo \u00B7 REG SCT211-0042/2024", "Brian Kiprotich \u00B7 REG ENG-0917",
                              "Fatuma Said \u00B7 REG MED-3301"};
    for (int i = 0; i < 3; ++i) {
        StudentHostelRoomAllocation a;
        a.student_name_and_reg_no = QString::fromUtf8(students[i]);
        a.hostel_block_and_bed = QStringLiteral("Kilimanjaro Wing \u00B7 Rm 20%1 Bed B").arg(i + 2);
        QVERIFY(faceOf<HospitalityVault>(db).allocateHostelBedAndBillSemester(WindowFixture::kTenantId, a, "M-Pesa"));
        if (i == 1)
            QVERIFY(faceOf<HospitalityVault>(db).clearHostelRoomAndSettleCaution(WindowFixture::kTenantId, a.id, QStringLiteral("Hostel Warden"), 0,
                                                       QStringLiteral("M-Pesa")));
    }
}

// Containers gated out: one within its free days, two paying demurrage.
void gateOutThreeContainers(VaultDatabase& db)
{
    const char* consignees[] = {"Siginon Freight Clearing", "Bollore Logistics Kenya (Agent for Twiga Foods Ltd)",
                                "Mombasa Coast Importers"};
    const int yard[] = {9, 21, 3};
    for (int i = 0; i < 3; ++i) {
        ContainerDepotDemurrageStay s;
        s.consignee_or_clearing_agent = QString::fromUtf8(consignees[i]);
        s.total_days_in_yard = yard[i];
        s.customs_release_order_ref = QStringLiteral("KRA-RO-2026-9914%1").arg(i);
        QVERIFY(faceOf<TransportVault>(db).releaseContainerAndBillDemurrage(WindowFixture::kTenantId, s, true, QStringLiteral("M-Pesa")));
    }
}

// Events: three opened, the oldest sold and settled.
void openThreeEvents(VaultDatabase& db)
{
    const char* titles[] = {"Sauti Live Concert \u00B7 Uhuru Gardens Arena", "Nairobi Tech Summit \u00B7 KICC Tsavo Ballroom",
                            "Lamu Cultural Festival \u00B7 Shela Beach"};
    for (int i = 0; i < 3; ++i) {
        EventTicketingCampaignLedger e;
        e.event_title_and_venue = QString::fromUtf8(titles[i]);
        e.promoter_client_name = QStringLiteral("Promoter %1 Events Ltd").arg(QChar(u'A' + i));
        QVERIFY(faceOf<HospitalityVault>(db).createEventTicketingCampaign(WindowFixture::kTenantId, e));
        if (i == 0)
            QVERIFY(faceOf<HospitalityVault>(db).sellAndRedeemEventTicketsOrSettlePromoter(WindowFixture::kTenantId, e.id, 4, 6, 10, true,
                                                                  QStringLiteral("M-Pesa")));
    }
}

// Charging sessions: one inside its grace period, two with idle minutes to pay.
void settleThreeEvSessions(VaultDatabase& db)
{
    const char* drivers[] = {"RFID-77A1 \u00B7 KDA 404E", "Bolt Fleet RFID-2291 \u00B7 KCX 118Q (Nissan Leaf)",
                             "RFID-5502 \u00B7 KDG 777Z"};
    const double kwh[] = {48, 62.5, 18.2};
    const int idle[] = {5, 35, 20};
    for (int i = 0; i < 3; ++i) {
        EvChargingStationSession s;
        s.driver_or_fleet_rfid_tag = QString::fromUtf8(drivers[i]);
        s.kwh_energy_delivered = kwh[i];
        s.idle_overstay_minutes = idle[i];
        QVERIFY(faceOf<EnergyVault>(db).settleEvChargingSession(WindowFixture::kTenantId, s, QStringLiteral("M-Pesa"), nullptr, nullptr));
    }
}

// Handling tickets: a fuel stop, a weekend in the hangar and a long-range uplift.
void handleThreeAircraft(VaultDatabase& db)
{
    const char* aircraft[] = {"5Y-SAF \u00B7 Safarilink Cessna Caravan", "5Y-KQA \u00B7 Phoenix Aviation Citation XLS",
                              "5H-TZA \u00B7 Coastal Aviation"};
    const double litres[] = {450, 1200, 3800};
    const int nights[] = {0, 2, 1};
    for (int i = 0; i < 3; ++i) {
        AviationFboGroundHandlingTicket t;
        t.aircraft_tail_and_operator = QString::fromUtf8(aircraft[i]);
        t.jet_a1_liters_uplifted = litres[i];
        t.hangar_parking_nights = nights[i];
        t.fuel_water_test_passed = true;
        t.caa_flight_plan_clearance_ref = QStringLiteral("KCAA-FP-2026-77%1").arg(i);
        QVERIFY(faceOf<TransportVault>(db).clearAndBillAviationFboHandling(WindowFixture::kTenantId, t, true, QStringLiteral("Bank Transfer"),
                                                   nullptr, nullptr));
    }
}

// Bus passes: two-way, one-way and one paid above an edited tariff.
void issueThreeBusPasses(VaultDatabase& db)
{
    const char* students[] = {"Wanjiru Kamau (Parent: Grace Kamau)", "Otieno Brian (Parent: Jane Atieno)",
                              "Amani Hassan (Parent: Said Hassan)"};
    const char* modes[] = {"two_way", "one_way", "two_way"};
    const double tariffs[] = {18000, 11000, 16500};
    const double paid[] = {18000, 11000, 20000};
    for (int i = 0; i < 3; ++i) {
        SchoolBusTransportPass p;
        p.student_and_parent_name = QString::fromUtf8(students[i]);
        p.trip_direction_mode = QString::fromUtf8(modes[i]);
        p.two_way_term_tariff = p.one_way_term_tariff = tariffs[i];
        p.amount_paid = paid[i];
        QVERIFY(faceOf<TransportVault>(db).issueSchoolBusPassAndVerifyBoarding(WindowFixture::kTenantId, p, true, QStringLiteral("Cash"), nullptr,
                                                       nullptr));
    }
}

// Therapy plans: one fresh and wholly covered, one three sessions in, one graduated.
void enrollThreeTherapyPlans(VaultDatabase& db)
{
    const char* children[] = {"Baraka Mwangi \u00B7 Speech & OT", "Amani Njeri \u00B7 ABA Behaviour Therapy",
                              "Zawadi Ouma \u00B7 Occupational Therapy"};
    const int booked[] = {4, 12, 12};
    const int logged[] = {4, 3, 0};
    const double cover[] = {75, 80, 100};
    for (int i = 0; i < 3; ++i) {
        PediatricTherapyIepPlan p;
        p.child_and_therapy_track = QString::fromUtf8(children[i]);
        p.sessions_booked_count = booked[i];
        p.insurer_coverage_percent = cover[i];
        QVERIFY(faceOf<HealthVault>(db).enrollPediatricIepAndSplitBill(WindowFixture::kTenantId, p, QStringLiteral("M-Pesa")));
        for (int s = 0; s < logged[i]; ++s)
            QVERIFY(faceOf<HealthVault>(db).logPediatricIepMilestone(WindowFixture::kTenantId, p.id,
                                                QStringLiteral("Two-word phrases with visual prompts")));
    }
}

// Sign orders: two certified, one kept from before the check with its sign-off not given.
void certifyThreeSignageOrders(VaultDatabase& db)
{
    const char* brands[] = {"Java House \u00B7 Two Rivers Mall", "Naivas Supermarket Westlands", "Safaricom Shop Moi Ave"};
    const double area[] = {18, 6.5, 42};
    for (int i = 0; i < 3; ++i) {
        SignageLedFabOrder o;
        o.brand_or_client_name = QString::fromUtf8(brands[i]);
        o.sign_area_sq_meters = area[i];
        o.engineer_cert_ref = QStringLiteral("Eng. W. Kamau \u00B7 Wind-Load OK");
        o.structural_wind_and_elec_signed = i != 1;
        QVERIFY(faceOf<ServicesVault>(db).certifyAndBillSignageOrder(WindowFixture::kTenantId, o, i != 1, QStringLiteral("M-Pesa"), nullptr,
                                              nullptr));
    }
}

// Commissionings: two handed over, one kept from before the check with its load test not passed.
void commissionThreeHvacJobs(VaultDatabase& db)
{
    const char* sites[] = {"Garden City Mall \u00B7 Plant Room B", "Kenyatta University Hostels", "Two Rivers Office Park"};
    const double labour[] = {42000, 68500, 15000};
    for (int i = 0; i < 3; ++i) {
        HvacPumpCommissioningJob j;
        j.site_client_name = QString::fromUtf8(sites[i]);
        j.commissioning_labor_fee = labour[i];
        j.commissioning_engineer_ref = QStringLiteral("Eng. P. Otieno \u00B7 EBK-A2290");
        j.load_test_amp_pressure_passed = i != 2;
        QVERIFY(faceOf<EnergyVault>(db).verifyLoadTestAndBillCommissioning(WindowFixture::kTenantId, j, i != 2, QStringLiteral("M-Pesa"),
                                                      nullptr, nullptr));
    }
}

// Lift contracts: two towers cleared, one kept from before the check without its interlock passed.
void clearThreeLiftContracts(VaultDatabase& db)
{
    const char* buildings[] = {"UAP Old Mutual Tower", "Britam Tower Upper Hill", "Kenya Re Towers"};
    const int lifts[] = {4, 12, 2};
    for (int i = 0; i < 3; ++i) {
        ElevatorLiftAmcContract c;
        c.building_or_tower_name = QString::fromUtf8(buildings[i]);
        c.elevator_units_count = lifts[i];
        c.dosh_inspection_cert_ref = QStringLiteral("DOSH-LIFT-2026-51%1").arg(i + 10);
        c.safety_brakes_and_interlock_passed = i != 0;
        QVERIFY(faceOf<ConstructionVault>(db).inspectDoshAndBillLiftAmc(WindowFixture::kTenantId, c, i != 0, QStringLiteral("M-Pesa"), nullptr,
                                             nullptr));
    }
}

// The newest plan's next session logged under the note typed at the desk.
void afterTherapySessionLogged(QDialog* d)
{
    if (QLineEdit* note = inputShowing(d, "2-word phrase articulation achieved"))
        note->setText(QStringLiteral("Sentence-level articulation with prompts"));
    pressRowButton(registerTable(d), 0, 4, QStringLiteral("Log +1 IEP"), false);
}

// Air waybills: a parcel billed on its volume, a heavy crate on its actual weight, a long carton.
void billThreeAirWaybills(VaultDatabase& db)
{
    const char* shippers[] = {"Twiga Fresh Exports (Avocado Samples)", "Kenya Flower Council \u00B7 Naivasha Roses",
                              "Savannah Pharma Distributors"};
    const double weights[] = {18, 42.5, 6};
    const char* routes[] = {"NBO -> LHR \u00B7 Express Commercial", "NBO -> AMS \u00B7 Cut Flowers (Perishable)",
                            "NBO -> DXB \u00B7 Pharma Cold Chain"};
    const double lengths[] = {60, 60, 120};
    for (int i = 0; i < 3; ++i) {
        AirFreightAwbShipment w;
        w.shipper_or_consignee_name = QString::fromUtf8(shippers[i]);
        w.route_and_commodity = QString::fromUtf8(routes[i]);
        w.actual_gross_weight_kg = weights[i];
        w.length_cm = lengths[i];
        w.xray_security_cleared = true;
        QVERIFY(faceOf<TransportVault>(db).screenAndBillAirFreightAwb(WindowFixture::kTenantId, w, true, QStringLiteral("M-Pesa"), nullptr,
                                              nullptr));
    }
}

// Berth stays: a week-long yacht on shore power, an overnight catamaran, a long motor yacht.
void clearThreeYachtBerths(VaultDatabase& db)
{
    const char* vessels[] = {"SY Malaika \u00B7 Capt. Hassan Omar", "Cat Pepo \u00B7 Capt. Ruth Njeri",
                             "MY Kilindini Star \u00B7 Capt. Abdalla Bakari"};
    const double lengths[] = {42, 38, 96.5};
    const int nights[] = {7, 1, 4};
    for (int i = 0; i < 3; ++i) {
        MarinaYachtBerthStay s;
        s.vessel_name_and_captain = QString::fromUtf8(vessels[i]);
        s.vessel_length_overall_ft = lengths[i];
        s.mooring_nights = nights[i];
        s.shore_power_kwh_used = i == 1 ? 0 : 150 * (i + 1);
        s.harbor_master_clearance_ref = QStringLiteral("KMA-KLF-2026-30%1").arg(i + 4);
        QVERIFY(faceOf<TransportVault>(db).settleMarinaBerthAndClearDeparture(WindowFixture::kTenantId, s, true, QStringLiteral("M-Pesa"),
                                                      nullptr, nullptr));
    }
}

// Matters: a conveyancing with trust to spare, a litigation whose fee note takes all the escrow.
void billThreeAdvocateMatters(VaultDatabase& db)
{
    const char* titles[] = {"Estate Purchase Conveyancing \u00B7 LR 209/11827 Karen",
                            "Commercial Lease Dispute \u00B7 ELC 114 of 2026",
                            "Succession Cause \u00B7 Late Mzee Kariuki Estate"};
    const double escrow[] = {500000, 100000, 2500000};
    for (int i = 0; i < 3; ++i) {
        AdvocateClientTrustMatter m;
        m.client_and_matter_title = QString::fromUtf8(titles[i]);
        m.advocate_name_and_lsk_pc_ref = QStringLiteral("Adv. J. Mwende \u00B7 LSK/2026/1187%1").arg(i);
        m.client_trust_escrow_held = escrow[i];
        QVERIFY(faceOf<ServicesVault>(db).openMatterAndBillAdvocateFeeNote(WindowFixture::kTenantId, m, true, nullptr, nullptr));
    }
}

// Folios: a family with a child, a couple, a large party over a week.
void settleThreeLodgeFolios(VaultDatabase& db)
{
    const char* guests[] = {"The Mwangi Family \u00B7 Nairobi", "M. & L. Schneider \u00B7 Munich",
                            "Okafor Reunion Party \u00B7 Lagos"};
    const int adults[] = {2, 2, 6};
    const int children[] = {1, 0, 3};
    const int nights[] = {3, 2, 7};
    for (int i = 0; i < 3; ++i) {
        SafariLodgeGuestFolio f;
        f.guest_name_and_origin = QString::fromUtf8(guests[i]);
        f.adult_guests_count = adults[i];
        f.child_guests_count = children[i];
        f.nights_stayed = nights[i];
        QVERIFY(faceOf<HospitalityVault>(db).settleSafariLodgeFolio(WindowFixture::kTenantId, f, QStringLiteral("M-Pesa"), nullptr, nullptr));
    }
}

// The test desks run over the shot's own store, kept here by their fill.
VaultDatabase*& testDeskStore()
{
    static VaultDatabase* store = nullptr;
    return store;
}

void checkInTwoGuests(VaultDatabase& db)
{
    testDeskStore() = &db;
    for (int i = 0; i < 2; ++i) {
        HotelGuestRoomFolio r;
        r.room_number = i ? QStringLiteral("204") : QStringLiteral("Executive Suite 1");
        r.guest_full_name = i ? QStringLiteral("Wanjiru Kamau") : QStringLiteral("Dr. Odhiambo Otieno-Mwangi");
        QVERIFY(faceOf<HospitalityVault>(db).checkInHotelGuestFolio(WindowFixture::kTenantId, r));
    }
}

void enrolAGuardPost(VaultDatabase& db)
{
    testDeskStore() = &db;
    SecurityGuardPostContract post;
    post.client_site_name = QStringLiteral("Sarit Centre Gate B");
    QVERIFY(faceOf<WarehouseVault>(db).enrollSecurityGuardPostContract(WindowFixture::kTenantId, post));
}

// Three charter flights: one cleared by its signed release, one cleared at the least half hour on
// another aircraft's release, and one stored unsigned by another writer (its release not verified).
void clearThreeCharterFlights(VaultDatabase& db)
{
    const char* clients[] = {"Mara Skies Safari Operators", "Amboseli Lodge Transfers", "Lake Turkana Expedition Group"};
    const char* refs[] = {"KCAA-CRS-5YBSK-2026-712", "KCAA-CRS-5YHLD-2026-015", "KCAA-CRS-5YKQT-2026-330"};
    const double hours[] = {3.5, 0.5, 6};
    for (int i = 0; i < 3; ++i) {
        CharterAviationFlightJob r;
        r.passenger_or_safari_operator = QString::fromUtf8(clients[i]);
        r.kcaa_crs_and_flight_plan_ref = QString::fromUtf8(refs[i]);
        r.block_flight_hours = hours[i];
        r.kcaa_release_to_service_signed = i < 2;
        FinancialDocument doc;
        QVERIFY(faceOf<TransportVault>(db).clearKcaaAndBillCharterFlight(WindowFixture::kTenantId, r, i < 2, QString(), &doc, nullptr));
    }
}

// A register, dialog or desk of the table: the shot's name, the page it is opened from and how,
// the records it is shown with, the rows its table then has (-1: not counted) and, for those the
// module view hosts, the title it is launched with and the one the view shows. A desk may find
// the counter in a state of its own (a cart waiting) and have a form its button opens.
struct Shot
{
    const char* name;
    const char* page;
    void (*open)(MainWindowTestAccess&);
    void (*fill)(VaultDatabase&);
    int rows = -1;
    const char* launchTitle = nullptr;
    const char* shownTitle = nullptr; // null: the launch title
    bool tablesShown = false;         // every table of it shows, a form's own too
    void (*atTheCounter)(PosPage&, VaultDatabase&) = nullptr;
    const char* formButton = nullptr; // the text of the button that opens the desk's form
    const char* module = nullptr;     // the module's key; null: the shot's name after its group
    bool fitsItsGrid = false;         // opens as wide as its grid needs where the screen has the room
    // Done to the dialog before it is looked at (shot modal only): a success, a refusal.
    void (*act)(QDialog*) = nullptr;
    bool viewOnly = false; // launched embedded only, view-only
};

// An industry dialog of the harness's registry after its own worked success, or after a client
// typed alone was refused: the toast on show, the table as it then is.
template <int built>
void afterSuccess(QDialog* d)
{
    typeClient(d);
    kBuiltDialogs[built].passing(d);
    press(d);
}

void afterRefusal(QDialog* d)
{
    typeClient(d);
    press(d);
}

// A desk of the harness's registry, found by its code, after its own worked success.
void afterSuccessOf(QDialog* d, const char* code)
{
    for (const BuiltDialog& b : kBuiltDialogs)
        if (qstrcmp(b.code, code) == 0) {
            typeClient(d);
            b.passing(d);
            press(d);
        }
}

// Two procedures: split between patient and insurer, and covered whole by the insurer.
void billTwoDentalProcedures(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        DentalToothChartProcedure p;
        p.patient_name = i ? QStringLiteral("Wanjiku Kamau") : QStringLiteral("Otieno Ochieng");
        p.fdi_tooth_numbers = i ? QStringLiteral("FDI #36") : QStringLiteral("FDI #16, #26");
        p.insurer_approved_cover = i ? 28000 : 18000;
        QVERIFY(faceOf<HealthVault>(db).recordDentalProcedureWithSplitCover(WindowFixture::kTenantId, p, QStringLiteral("SHIF / Corporate Dental"),
                                                       QStringLiteral("M-Pesa")));
    }
}

// Two departures: a cruiser nearly full and a boat with one seat left.
void clearTwoSafariManifests(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        SafariVesselTourManifest m;
        m.vessel_or_cruiser_name = i ? QStringLiteral("MV Lake Naivasha Launch") : QStringLiteral("4x4 Land Cruiser KDK-440S");
        m.lead_guest_or_group_name = i ? QStringLiteral("Hassan Abdalla & Party") : QStringLiteral("Kamau Family Safari");
        m.seat_capacity = i ? 12 : 7;
        m.pax_booked_count = i ? 11 : 6;
        QVERIFY(faceOf<TransportVault>(db).bookAndClearSafariVesselManifest(WindowFixture::kTenantId, m, QStringLiteral("M-Pesa")));
    }
}

// Three specimens: a low result released under its pathologist, a normal and a high one pending.
void registerThreeLabSpecimens(VaultDatabase& db)
{
    const double results[] = {3.6, 5.4, 7.85};
    for (int i = 0; i < 3; ++i) {
        DiagnosticLabSpecimenOrder s;
        s.patient_name = QString::fromUtf8(i == 0 ? "Achieng Odhiambo" : i == 1 ? "Mwangi Njoroge" : "Fatuma Ali Hassan");
        s.analyte_panel_name = QStringLiteral("Fasting Blood Glucose (3.9\u20136.1 mmol/L)");
        s.measured_result_value = results[i];
        QVERIFY(faceOf<HealthVault>(db).registerLabSpecimenAndReceipt(WindowFixture::kTenantId, s, QStringLiteral("M-Pesa")));
        if (i == 0)
            QVERIFY(faceOf<HealthVault>(db).enterLabResultAndReleaseSignedReport(WindowFixture::kTenantId, s.id, s.measured_result_value,
                                                            QStringLiteral("Dr Wairimu Kariuki \u00B7 KMLTTB-4471")));
    }
}

// A desk of the harness's registry, found by its code, after a refusal its row names.
void afterRefusalOf(QDialog* d, const char* code)
{
    for (const BuiltDialog& b : kBuiltDialogs)
        if (qstrcmp(b.code, code) == 0) {
            typeClient(d);
            if (b.refusing)
                b.refusing(d);
            press(d);
        }
}

// Three farmers' milk intakes: two passed at the plant, one an older import whose density the
// gate never saw pass (marked not verified).
void intakeThreeMilkDeliveries(VaultDatabase& db)
{
    const char* farmers[] = {"Kinangop Dairy Co-op", "Mary Wambui (Ol Kalou Route)", "Nyandarua Farmers Sacco"};
    const double litres[] = {400, 1250.5, 86};
    for (int i = 0; i < 3; ++i) {
        DairyChillingMilkIntake m;
        m.farmer_or_coop_supplier_name = QString::fromUtf8(farmers[i]);
        m.raw_milk_delivered_liters = litres[i];
        m.lactometer_density_reading = i == 2 ? 1.026 : 1.03;
        m.cooling_evap_loss_percent = i == 1 ? 4 : 2.5;
        m.alcohol_clot_test_passed = i != 2;
        QVERIFY(faceOf<AgroVault>(db).intakeRawMilkQcPayAndChillStock(WindowFixture::kTenantId, m, i != 2, QStringLiteral("M-Pesa"),
                                                   nullptr, nullptr));
    }
}

void afterKitEnrolled(QDialog* d)
{
    afterSuccessOf(d, "PAYG-SOL");
}

void afterLearnerEnrolled(QDialog* d)
{
    afterSuccessOf(d, "DRV-LOG");
}

void afterHostelBedAllocated(QDialog* d)
{
    afterSuccessOf(d, "HST-RM");
}

// The newest event's block sold and its promoter settled: the commission receipt on show.
void afterEventSettled(QDialog* d)
{
    answerPrompts({QStringLiteral("Cash")}, nullptr);
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Sell +10 & Settle"), false);
}

// The newest kit's instalment through its prompt: the token it minted in the toast and the row.
void afterTokenMinted(QDialog* d)
{
    answerPrompts({QStringLiteral("5000"), QStringLiteral("M-Pesa")}, nullptr);
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Pay & Mint Token"), false);
}

// The newest learner cleared before the lessons: the tuition collected, the gate's refusal shown.
void afterExamBlocked(QDialog* d)
{
    answerPrompts({QStringLiteral("M-Pesa")}, nullptr);
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Clear Exam"), false);
}

// The metered desk refused: its stall typed and the current reading below the previous one.
void afterMeterRefusal(QDialog* d)
{
    typeClient(d);
    kBuiltDialogs[4].refusing(d);
    press(d);
}

// The first folio's night posted through both prompts; a check-in with no room refused.
void afterNightPosted(QDialog* d)
{
    answerPrompts({QStringLiteral("2"), QStringLiteral("1850")}, nullptr);
    pressRowButton(registerTable(d), 0, test::hotel_card_desk::Action, QStringLiteral("+1 Night / Charge"), false);
}

void afterCheckInRefused(QDialog* d)
{
    inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Guest Without A Room"));
    press(d);
}

void afterMonthRun(QDialog* d)
{
    static_cast<RegisterDialog*>(d)->headerButton()->click();
}

void onHotelDesk(MainWindowTestAccess& a)
{
    const industry::DialogSpec<HotelGuestRoomFolio> spec = test::hotel_card_desk::spec(false);
    runRecordRegister(spec, testDeskStore(), a.documentsPage());
}

void onGuardDesk(MainWindowTestAccess& a)
{
    runRecordRegister(test::guard_run_desk::kSpec, testDeskStore(), a.documentsPage());
}

template <void (InventoryPage::*Open)()>
void onInventory(MainWindowTestAccess& a)
{
    (a.inventoryPage()->*Open)();
}

template <void (DocumentsPage::*Open)()>
void onDocuments(MainWindowTestAccess& a)
{
    (a.documentsPage()->*Open)();
}

template <void (PosPage::*Open)()>
void onPos(MainWindowTestAccess& a)
{
    (a.posPage()->*Open)();
}

// Rugs of three sizes, a long client and material among them.
void washThreeRugs(VaultDatabase& db)
{
    const char* clients[] = {"Amina Yusuf \u00B7 0712 000 111", "Kilimani Serviced Apartments Ltd (Housekeeping)",
                             "Otieno Ochieng"};
    const char* rugs[] = {"Persian Wool Rug \u00B7 ROLL-104", "Hallway Runners x6 \u00B7 Nylon Loop \u00B7 ROLL-221",
                          "Sisal Mat \u00B7 ROLL-090"};
    const double area[] = {120, 4850.5, 10};
    for (int i = 0; i < 3; ++i) {
        CarpetRugCleaningTicket t;
        t.client_name_and_phone = QString::fromUtf8(clients[i]);
        t.rug_material_and_roll_tag = QString::fromUtf8(rugs[i]);
        t.area_sq_feet = area[i];
        t.pre_wash_inspection_signed = true;
        QVERIFY(faceOf<HospitalityVault>(db).intakeVerifyAndBillCarpetRug(WindowFixture::kTenantId, t, true, QStringLiteral("M-Pesa"), nullptr,
                                                nullptr));
    }
}

// A single golfer, a fourball and a full group of eight.
void checkInThreeTeeGroups(VaultDatabase& db)
{
    const char* members[] = {"Dr. Njoroge (Member 4471)", "Muthaiga Corporate Fourball", "Karen Country Club Seniors"};
    const char* teeSlots[] = {"06:50 AM \u00B7 9-Hole Front", "07:40 AM \u00B7 18-Hole Championship",
                              "12:10 PM \u00B7 18-Hole Championship"};
    const int players[] = {1, 4, 8};
    for (int i = 0; i < 3; ++i) {
        GolfCountryClubTeeBooking b;
        b.member_or_guest_name = QString::fromUtf8(members[i]);
        b.tee_slot_and_course = QString::fromUtf8(teeSlots[i]);
        b.players_count = players[i];
        b.handicap_card_verified = true;
        QVERIFY(faceOf<HospitalityVault>(db).checkInAndBillGolfTeeTime(WindowFixture::kTenantId, b, true, QStringLiteral("M-Pesa"), nullptr,
                                             nullptr));
    }
}

// A weekend, a week and a long stay over the holidays.
void boardThreePets(VaultDatabase& db)
{
    const char* owners[] = {"Wanjiru Mwangi \u00B7 Simba", "Hassan Abdalla \u00B7 Luna & Milo", "Grace Achieng \u00B7 Bruno"};
    const char* suites[] = {"Golden Retriever \u00B7 VIP Suite K-04", "Two Siamese Cats \u00B7 Cattery C-02",
                            "German Shepherd \u00B7 Run R-11"};
    const int nights[] = {2, 7, 90};
    for (int i = 0; i < 3; ++i) {
        PetBoardingKennelStay s;
        s.owner_and_pet_name = QString::fromUtf8(owners[i]);
        s.breed_and_kennel_suite = QString::fromUtf8(suites[i]);
        s.nights_booked = nights[i];
        s.vaccination_cert_verified = true;
        QVERIFY(faceOf<HospitalityVault>(db).checkInAndBillPetBoarding(WindowFixture::kTenantId, s, true, QStringLiteral("M-Pesa"), nullptr,
                                             nullptr));
    }
}

// Three sessions: the oldest released under its client's sign-off, two pending theirs.
void bookThreeStudioSessions(VaultDatabase& db)
{
    const char* clients[] = {"Baraka Band", "Nyota Podcast (Season 2, Episodes 1\u20134)", "Sauti Choir"};
    const double hours[] = {8, 1.5, 24};
    for (int i = 0; i < 3; ++i) {
        MusicStudioSessionBooking s;
        s.artist_or_podcast_client = QString::fromUtf8(clients[i]);
        s.session_hours_booked = hours[i];
        QVERIFY(faceOf<HospitalityVault>(db).bookAndBillMusicStudioSession(WindowFixture::kTenantId, s, QStringLiteral("M-Pesa"), nullptr, nullptr));
        if (i == 0)
            QVERIFY(faceOf<HospitalityVault>(db).releaseSignedMasterStems(WindowFixture::kTenantId, s.id,
                                                QStringLiteral("Baraka Band \u00B7 Master v3 OK"), nullptr));
    }
}

// The newest session's stems released under a sign-off typed at the desk.
void afterStudioStemsReleased(QDialog* d)
{
    if (QLineEdit* signOff = inputShowing(d, "Artist Signed \u00B7 24-bit WAV Master OK"))
        signOff->setText(QStringLiteral("Sauti Choir \u00B7 Final Mix OK"));
    pressRowButton(registerTable(d), 0, 4, QStringLiteral("Sign & Release Stems"), false);
}

// Three vehicle deals: two released on their logbook transfer, one stored unverified (the gate
// switched off) whose reference the register does not mark.
void releaseThreeVehicleDeals(VaultDatabase& db)
{
    const char* buyers[] = {"Amina Yusuf \u00B7 ID 28817345", "Peter Kamau \u00B7 ID 10442981",
                            "Lakeview Tours Ltd \u00B7 PIN P051234567Z"};
    for (int i = 0; i < 3; ++i) {
        CarDealershipSalesDeal r;
        r.buyer_name_and_id = QString::fromUtf8(buyers[i]);
        r.vehicle_list_price = 4200000 + 350000 * i;
        r.trade_in_allowance_credit = i == 1 ? 0 : 1200000;
        r.ntsa_tims_logbook_verified = i != 2;
        r.chassis_inspection_cert_ref = QStringLiteral("NTSA-TIMS-2026-99%1").arg(41 + i);
        FinancialDocument doc;
        QVERIFY(faceOf<TransportVault>(db).verifyNtsaAndReleaseVehicleDeal(WindowFixture::kTenantId, r, i != 2, QString(), &doc, nullptr));
    }
}

// Three event cakes: two signed off (one of a design of its own), one stored unsigned.
void bakeThreeEventCakes(VaultDatabase& db)
{
    for (int i = 0; i < 3; ++i) {
        CustomEventCakeOrder r;
        r.couple_or_event_client = QString::fromUtf8(i == 0 ? "Wanjiru & Otieno Wedding"
                                                     : i == 1 ? "Safaricom Staff Gala" : "Baby Zawadi Dedication");
        if (i == 1)
            r.tiers_flavor_and_decor_spec = QStringLiteral("2-Tier Lemon Chiffon \u00B7 Corporate Logo Topper");
        r.cake_tiers_count = i == 1 ? 2 : 4 + i;
        r.allergen_and_design_proof_signed = i != 2;
        FinancialDocument doc;
        QVERIFY(faceOf<HospitalityVault>(db).confirmAllergenAndBillEventCake(WindowFixture::kTenantId, r, i != 2, QString(), &doc, nullptr));
    }
}

// Three spraying missions: two flown with the licence and clearance given, one kept by another till
// with the gate off and no clearance, which the register marks as not verified.
void flyDroneAcademyOshMissions(VaultDatabase& db)
{
    const char* farms[] = {"Kakuzi Avocado Estate", "Mwea Rice Growers Co-op", "Timau Wheat Farm"};
    const double acres[] = {150, 42.5, 320};
    for (int i = 0; i < 3; ++i) {
        AgriDroneSprayMission m;
        m.estate_or_farm_client = QString::fromUtf8(farms[i]);
        m.acres_sprayed = acres[i];
        m.kcaa_rpa_pilot_license_ref = i == 2 ? QString() : QStringLiteral("KCAA-RPA-2026-1%1").arg(i + 20);
        m.airspace_cleared = i != 2;
        QVERIFY(faceOf<AgroVault>(db).verifyRpaAndBillDroneMission(WindowFixture::kTenantId, m, i != 2, QStringLiteral("M-Pesa"), nullptr,
                                                nullptr));
    }
}

// Three athletes: two with the medical and waiver signed, one enrolled by another till unsigned.
void enrolDroneAcademyOshAthletes(VaultDatabase& db)
{
    const char* athletes[] = {"Brian Otieno (Guardian: Grace Otieno)", "Amina Yusuf (Guardian: Yusuf Abdi)",
                              "Kevin Mutua (Guardian: Ruth Mutua)"};
    const char* tracks[] = {"U-14 Football & Swimming · Term 2", "U-12 Athletics · Term 2", "U-16 Tennis · Term 2"};
    for (int i = 0; i < 3; ++i) {
        SportsAcademyEnrollment e;
        e.athlete_and_guardian_name = QString::fromUtf8(athletes[i]);
        e.discipline_and_age_group = QString::fromUtf8(tracks[i]);
        e.term_coaching_fee = i == 1 ? 24000 : 18000;
        e.medical_fitness_and_waiver_signed = i != 2;
        QVERIFY(faceOf<HealthVault>(db).verifyMedicalAndEnrollAthlete(WindowFixture::kTenantId, e, i != 2, QStringLiteral("M-Pesa"), nullptr,
                                                 nullptr));
    }
}

// Three cohorts: paid by transfer, paid in cash, and one kept by another till without the
// trainer's accreditation.
void certifyDroneAcademyOshCohorts(VaultDatabase& db)
{
    const char* clients[] = {"Bamburi Cement Works Ltd", "Mombasa Port Logistics Ltd", "Thika Road Mall Management"};
    const int trainees[] = {20, 35, 8};
    const char* methods[] = {"Bank Transfer", "Cash", "M-Pesa"};
    for (int i = 0; i < 3; ++i) {
        OshSafetyTrainingCohort c;
        c.corporate_client_name = QString::fromUtf8(clients[i]);
        c.course_and_trainer_spec = QStringLiteral("First-Aid, Fire Marshal & Forklift Ops");
        c.trainees_certified_count = trainees[i];
        c.practical_assessment_passed = i != 2;
        c.nita_dosh_trainer_accred_ref = i == 2 ? QString() : QStringLiteral("NITA-DOSH-TRN-2026-8%1").arg(i + 14);
        QVERIFY(faceOf<ConstructionVault>(db).certifyCohortAndBillOshTraining(WindowFixture::kTenantId, c, i != 2, QString::fromUtf8(methods[i]),
                                                   nullptr, nullptr));
    }
}

// Recoveries: a long haul invoiced to the insurer, a short one receipted to the owner.
void dispatchTwoTowShotRecoveries(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        RoadsideTowRecoveryDispatch t;
        t.vehicle_owner_or_insurer = i ? QStringLiteral("Peter Mwangi") : QStringLiteral("Jubilee Insurance (Motor Claims Desk)");
        t.broken_vehicle_plate_and_location =
            i ? QStringLiteral("KCB 101A \u00B7 Thika Road Exit 7") : QStringLiteral("KDL 712M \u00B7 Mai Mahiu Escarpment");
        t.loaded_tow_distance_km = i ? 12 : 148.5;
        t.settlement_mode = i ? QStringLiteral("cash_receipt") : QStringLiteral("insurer_claim_invoice");
        QVERIFY(faceOf<TransportVault>(db).dispatchAndBillTowRecovery(WindowFixture::kTenantId, t, QStringLiteral("M-Pesa"), nullptr, nullptr));
    }
}

// Plans in each state: one discharged, one part signed, one just enrolled.
void enrolThreePhysioShotPlans(VaultDatabase& db)
{
    const char* patients[] = {"Achieng Otieno \u00B7 Post-ACL Knee Rehab", "Brian Kiprotich \u00B7 Frozen Shoulder",
                              "Fatuma Said \u00B7 Lumbar Disc Herniation (L4-L5)"};
    const int booked[] = {2, 10, 6};
    for (int i = 0; i < 3; ++i) {
        PhysioRehabCarePlan p;
        p.patient_name_and_diagnosis = QString::fromUtf8(patients[i]);
        p.sessions_booked_count = booked[i];
        p.insurer_coverage_percent = i == 2 ? 0 : 80;
        QVERIFY(faceOf<HealthVault>(db).enrollPhysioCarePlanAndSplitBill(WindowFixture::kTenantId, p, QStringLiteral("M-Pesa")));
        for (int s = 0; s < (i == 0 ? 2 : i == 1 ? 3 : 0); ++s)
            QVERIFY(faceOf<HealthVault>(db).logPhysioSessionRomProgress(WindowFixture::kTenantId, p.id,
                                                   i ? QStringLiteral("Abduction 95 deg \u00B7 Pain 3/10")
                                                     : QStringLiteral("Knee flexion improved to 125 deg \u00B7 Gait steady")));
    }
}

// The newest plan's first session signed with a note typed.
void afterPhysioShotSessionSigned(QDialog* d)
{
    inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Lumbar flexion 40 deg \u00B7 Straight-leg raise 60 deg"));
    pressRowButton(registerTable(d), 0, 4, QStringLiteral("Log +1 ROM"), false);
}

// Gifts: toward a restricted pledge, a general tithe with no pledge, a pledge paid in full (the
// first `gifts` of them: at its own height the card shows three rows).
template <int gifts = 3>
void recordDonorShotGifts(VaultDatabase& db)
{
    const char* donors[] = {"Mzee Juma Hamisi", "St. Paul's Parish Women's Guild (Nairobi West)", "Amani Foundation"};
    const char* funds[] = {"Building Fund Pledge", "Monthly Tithe", "Borehole Project"};
    const double pledged[] = {100000, 0, 250000};
    const double given[] = {40000, 5000, 250000};
    const char* methods[] = {"M-Pesa", "Cash", "Cheque"};
    for (int i = 0; i < gifts; ++i) {
        ChurchNgoDonorLedgerEntry e;
        e.donor_or_member_name = QString::fromUtf8(donors[i]);
        e.fund_category = QString::fromUtf8(funds[i]);
        e.restricted_fund = i != 1;
        e.pledged_amount = pledged[i];
        e.amount_given_to_date = given[i];
        QVERIFY(faceOf<ConstructionVault>(db).recordDonorContributionOrPledge(WindowFixture::kTenantId, e, QString::fromUtf8(methods[i]), nullptr,
                                                   nullptr));
    }
}

// Three isotope orders: cleared, billed before the assay was signed, and signed without the
// physicist's reference.
void ntcDispenseThreeIsotopeOrders(VaultDatabase& db)
{
    for (int i = 0; i < 3; ++i) {
        NuclearMedicineDoseOrder r;
        r.oncology_hospital_or_patient_name = QString::fromUtf8(
            i == 0 ? "Kenyatta National Hospital" : i == 1 ? "Aga Khan Oncology Centre" : "Mary Wanjiku");
        r.knra_assay_and_physicist_signed = i != 1;
        r.knra_radiation_physicist_ref = i == 2 ? QString() : QStringLiteral("KNRA-RAD-PET-2026-119");
        r.isotope_doses_dispensed = 2 + i;
        FinancialDocument doc;
        QVERIFY(faceOf<HealthVault>(db).verifyKnraAssayAndBillIsotope(WindowFixture::kTenantId, r, i == 0, QString(), &doc, nullptr));
    }
}

// Three wellhead jobs: a pressure above the gate, one below it, and one without its reference.
void ntcTestThreeWellheads(VaultDatabase& db)
{
    const double pressures[] = {16.4, 11.2, 13.05};
    for (int i = 0; i < 3; ++i) {
        GeothermalWellheadServiceJob r;
        r.geothermal_utility_client = QString::fromUtf8(i == 0 ? "KenGen Olkaria II" : i == 1 ? "Menengai IPP" : "Orpower 4");
        r.wellhead_steam_pressure_bar = pressures[i];
        r.epra_geothermal_engineer_ref = i == 2 ? QString() : QStringLiteral("EPRA-GEO-STM-2026-812");
        r.wellheads_tested = 1 + i;
        FinancialDocument doc;
        QVERIFY(faceOf<AgroVault>(db).verifySteamPressureAndBillGeo(WindowFixture::kTenantId, r, i == 0, QString(), &doc, nullptr));
    }
}

// Three fibre links: a long carrier's accepted link, a short trench counted at its ten metres, and
// one stored with its gate off over a loss above its bound, so the table shows "(not verified)".
void handOverThreeFibreLinks(VaultDatabase& db)
{
    const char* clients[] = {"Safaricom Fibre Backbone (Thika Road Metro Ring Upgrade)", "Zuku Estates", "Liquid Telecom"};
    const double meters[] = {2400, 4, 860};
    const double loss[] = {0.22, 0.31, 0.41};
    for (int i = 0; i < 3; ++i) {
        FiberOpticOspLinkJob r;
        r.telco_or_isp_client = QString::fromUtf8(clients[i]);
        r.trenched_meters = meters[i];
        r.otdr_attenuation_db_per_km = loss[i];
        r.cak_row_handover_ref = QStringLiteral("CAK-OSP-OTDR-2026-5%1").arg(19 + i);
        QVERIFY(faceOf<ServicesVault>(db).verifyOtdrAndBillFiberOsp(WindowFixture::kTenantId, r, i < 2, QStringLiteral("Bank Transfer"),
                                             nullptr, nullptr));
    }
}

// Three IVF cycles: one witnessed, a panel of two cycles witnessed, and one stored with its gate off
// and no witness log.
void settleThreeIvfCycles(VaultDatabase& db)
{
    const char* couples[] = {"Wanjiru & Kamau Njoroge", "Aga Khan Fertility Panel Cohort B (Referral)", "Achieng & Otieno"};
    for (int i = 0; i < 3; ++i) {
        IvfFertilityCycleCase r;
        r.patient_couple_or_panel = QString::fromUtf8(couples[i]);
        r.cycles_billed = i == 1 ? 2 : 1;
        r.double_witness_and_consent_signed = i < 2;
        r.kmpdc_witness_log_ref = i < 2 ? QStringLiteral("KMPDC-IVF-WIT-2026-2%1").arg(8 + i) : QString();
        QVERIFY(faceOf<HealthVault>(db).verifyWitnessAndBillIvfCycle(WindowFixture::kTenantId, r, i < 2, QStringLiteral("M-Pesa"), nullptr,
                                                nullptr));
    }
}

// A compliant fridge, a dairy cooler out of its band with what was done about it, and a freezer.
void logThreeColdChainReadings(VaultDatabase& db)
{
    const char* units[] = {"Pharmacy Vaccine Fridge #1 (+2..+8\u00B0C)", "Dairy / Fresh Milk Cooler (+1..+4\u00B0C)",
                           "Butchery Blast Freezer (-22..-18\u00B0C)"};
    const double bands[][3] = {{2, 8, 4.4}, {1, 4, 6.3}, {-22, -18, -19.5}};
    for (int i = 0; i < 3; ++i) {
        ColdChainTempLog l;
        l.unit_name = QString::fromUtf8(units[i]);
        l.min_allowed_temp_c = bands[i][0];
        l.max_allowed_temp_c = bands[i][1];
        l.recorded_temp_c = bands[i][2];
        if (i == 1)
            l.corrective_action = QStringLiteral("Milk moved to the cold room; compressor serviced");
        QVERIFY(faceOf<WarehouseVault>(db).recordColdChainTempLog(WindowFixture::kTenantId, l));
    }
}

// A batch partly settled, one settled whole and one untouched.
void receiveThreeConsignments(VaultDatabase& db)
{
    const char* suppliers[] = {"Amani Crafts", "Kazuri Beads Ltd", "Nyeri Weavers Cooperative"};
    const char* products[] = {"Sisal Kiondo Basket", "Ceramic Bead Necklace", "Hand-Loomed Wool Throw Blanket"};
    const double terms[][4] = {{50, 750, 1050, 10}, {20, 400, 650, 20}, {12, 1800, 2500, 0}};
    for (int i = 0; i < 3; ++i) {
        ConsignmentInBatch b;
        b.supplier_name = QString::fromUtf8(suppliers[i]);
        b.item_name = QString::fromUtf8(products[i]);
        b.qty_received = terms[i][0];
        b.supplier_payout_per_unit = terms[i][1];
        b.retail_selling_price = terms[i][2];
        QVERIFY(faceOf<WarehouseVault>(db).receiveConsignmentInStock(WindowFixture::kTenantId, b));
        if (terms[i][3] > 0)
            QVERIFY(faceOf<WarehouseVault>(db).settleConsignmentInSoldUnits(WindowFixture::kTenantId, b.id, terms[i][3], QStringLiteral("M-Pesa")));
    }
}

// Glass by the square metre, a small board piece at its minimum, and timber by the metre with
// a kerf above what is priced, each cut from the catalogue's stock.
void priceThreeCuts(VaultDatabase& db)
{
    const char* materials[] = {"6mm Toughened Float Glass", "18mm MDF Board", "Cypress Timber 2x4 (Treated)"};
    const double sizes[][5] = {{1.2, 1.8, 2, 5, 3500}, {0.1, 0.1, 1, 0, 900}, {0.05, 3.0, 4, 60, 450}};
    for (int i = 0; i < 3; ++i) {
        InventoryItem sheet = makeItem(WindowFixture::kTenantId, QString(), QString::fromUtf8(materials[i]), 60,
                                       sizes[i][4], sizes[i][4] * 0.6);
        sheet.tax_rate = 16;
        QVERIFY(db.upsertInventoryItem(sheet, false));
        DimensionalCutOrderRecord c;
        c.material_item_id = sheet.id;
        c.material_name = QString::fromUtf8(materials[i]);
        if (i == 2)
            c.pricing_mode = QStringLiteral("linear_meter");
        c.width_meters = sizes[i][0];
        c.height_or_length_meters = sizes[i][1];
        c.pieces_count = int(sizes[i][2]);
        c.kerf_wastage_percent = sizes[i][3];
        c.rate_per_unit = sizes[i][4];
        QVERIFY(faceOf<ConstructionVault>(db).recordDimensionalCutOrder(WindowFixture::kTenantId, c, QStringLiteral("M-Pesa")));
    }
}

// Three cards of a mixed practice: a herd vaccinated, a pet dewormed with no withdrawal, a long
// antibiotic course.
void issueThreeVetCards(VaultDatabase& db)
{
    const char* owners[] = {"Wanjiku Dairy Farm", "Achieng Otieno", "Kiptoo Ranch Cooperative"};
    const char* animals[] = {"Friesian #FC-19", "Labrador \"Simba\"", "Boran Herd B-7 (42 head)"};
    const char* treatments[] = {"FMD Booster", "Deworming (Praziquantel)", "Oxytetracycline LA Course"};
    const int days[] = {14, 0, 28};
    for (int i = 0; i < 3; ++i) {
        VeterinaryVaccinationCard c;
        c.owner_name = QString::fromUtf8(owners[i]);
        c.animal_or_herd_id = QString::fromUtf8(animals[i]);
        c.vaccine_or_treatment_name = QString::fromUtf8(treatments[i]);
        c.meat_milk_withdrawal_days = days[i];
        c.consultation_and_dose_fee = 2500 + 1250 * i;
        FinancialDocument receipt;
        QVERIFY(faceOf<AgroVault>(db).recordVeterinaryVaccinationCard(WindowFixture::kTenantId, c, QStringLiteral("M-Pesa"), &receipt,
                                                   nullptr));
    }
}

// Three depositors' lots: two in store, one released and invoiced for thirty days.
void takeInThreeStorageLots(VaultDatabase& db)
{
    const char* depositors[] = {"Baraka Fresh Exporters", "Nakuru Millers Ltd", "Kilimo Grain Traders"};
    const char* goods[] = {"Export Hass Avocados", "Maize 90kg Bags", "Dry Beans (Rosecoco)"};
    QString first;
    for (int i = 0; i < 3; ++i) {
        ThirdPartyPalletStorageLot l;
        l.depositor_client_name = QString::fromUtf8(depositors[i]);
        l.commodity_description = QString::fromUtf8(goods[i]);
        l.pallet_or_bag_count = 25 + 15 * i;
        QVERIFY(faceOf<AgroVault>(db).intakeThirdPartyStorageLot(WindowFixture::kTenantId, l, nullptr));
        if (i == 0)
            first = l.id;
    }
    QVERIFY(faceOf<AgroVault>(db).releaseAndBillThirdPartyStorageLot(WindowFixture::kTenantId, first, 30));
}

// Three kiln batches: one released to the yard, one still too wet after a probe, one just loaded.
void loadThreeKilnBatches(VaultDatabase& db)
{
    const char* species[] = {"Cypress Structural 4\u00D72", "Eucalyptus Grandis Poles", "Pine Boards 6\u00D71"};
    QString ids[3];
    for (int i = 0; i < 3; ++i) {
        SawmillRecoveryKilnBatch b;
        b.species_and_grade = QString::fromUtf8(species[i]);
        b.sawn_timber_output_cubic_m = 6.2 - i;
        QVERIFY(faceOf<AgroVault>(db).logSawmillRecoveryBatch(WindowFixture::kTenantId, b, nullptr));
        ids[i] = b.id;
    }
    QVERIFY(faceOf<AgroVault>(db).updateKilnMoistureOrReleaseToYard(WindowFixture::kTenantId, ids[0], 11.0, true));
    QVERIFY(!faceOf<AgroVault>(db).updateKilnMoistureOrReleaseToYard(WindowFixture::kTenantId, ids[1], 14.5, true));
}

// Three weigh-ins: copper at the desk's deduction, PET bales wet, and heavy steel clean.
void payThreeScrapCollectors(VaultDatabase& db)
{
    const char* materials[] = {"Bright Copper Wire", "PET Clear Bales", "Heavy Melting Steel"};
    for (int i = 0; i < 3; ++i) {
        ScrapMetalWeighInTicket t;
        t.collector_name = QString::fromUtf8(i == 0 ? "Juma Scrap Collectors" : i == 1 ? "Kibera Green Recyclers" : "Mwangi & Sons Metals");
        t.material_category = QString::fromUtf8(materials[i]);
        t.gross_weight_kg = i == 2 ? 1240 : 100 + 40 * i;
        t.contamination_or_moisture_pct = i == 1 ? 12.5 : 5 - 5 * (i / 2);
        t.buy_rate_per_net_kg = i == 0 ? 800 : i == 1 ? 45 : 38;
        QVERIFY(faceOf<ConstructionVault>(db).weighAndPayoutScrapCollector(WindowFixture::kTenantId, t, QStringLiteral("M-Pesa"), nullptr, nullptr));
    }
}

// Three deliveries: the oldest with its bonus settled, two still accruing.
void gradeThreeGrowerDeliveries(VaultDatabase& db)
{
    const char* crops[] = {"Grade A Green Tea Leaf", "AA Parchment Coffee", "Grade 1 Macadamia Nut-in-Shell"};
    for (int i = 0; i < 3; ++i) {
        FactoryProduceGradingTicket t;
        t.grower_name = QString::fromUtf8(i == 0 ? "Wanjiku Smallholding" : i == 1 ? "Kamau Estate" : "Chebet Outgrowers Group");
        t.crop_grade = QString::fromUtf8(crops[i]);
        t.gross_delivered_kg = 200 + 150 * i;
        t.moisture_tare_pct = 8 + 2 * i;
        QVERIFY(faceOf<AgroVault>(db).gradeProducePayAdvanceAndAccrueBonus(WindowFixture::kTenantId, t, QStringLiteral("M-Pesa"), nullptr, nullptr));
        if (i == 0)
            QVERIFY(faceOf<AgroVault>(db).settleFactoryGrowerBonus(WindowFixture::kTenantId, t.id, QStringLiteral("M-Pesa"), nullptr, nullptr));
    }
}

// Two harvests: a broiler house at the desk's values and a beef feedlot with heavy losses.
void harvestTwoFeedlotBatches(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        LivestockFeedlotFcrBatch b;
        b.flock_or_herd_title = i ? QStringLiteral("Boran Feedlot Pen 3") : QStringLiteral("Broiler House B");
        b.initial_head_count = i ? 120 : 500;
        b.mortality_count = i ? 14 : 15;
        b.total_feed_consumed_kg = i ? 98000 : 1850;
        b.average_live_harvest_weight_kg = i ? 410 : 2.1;
        b.dressed_meat_recovery_pct = i ? 55 : 72;
        QVERIFY(faceOf<AgroVault>(db).enrollOrHarvestLivestockFcrBatch(WindowFixture::kTenantId, b, true, nullptr));
    }
}

// Three lots: one cleared, one half released, one still whole under bond.
void bondThreeImportLots(VaultDatabase& db)
{
    for (int i = 0; i < 3; ++i) {
        BondedCustomsWarehouseLot l;
        l.importer_name = QString::fromUtf8(i == 0 ? "Mombasa Steel Importers" : i == 1 ? "Rift Valley Agro Inputs" : "Nairobi Pharma Distributors");
        l.customs_entry_c_number = QStringLiteral("C-2026-MSA-%1").arg(44109 + i);
        l.total_bonded_units = i == 0 ? 120 : 200;
        QVERIFY(faceOf<TransportVault>(db).registerBondedCustomsWarehouseLot(WindowFixture::kTenantId, l, nullptr));
        const double released = i == 0 ? 120 : i == 1 ? 100 : 0;
        if (released > 0)
            QVERIFY(faceOf<TransportVault>(db).releasePartialExBondCargoAndBill(WindowFixture::kTenantId, l.id, released,
                                                        QStringLiteral("EXB-2026-%1").arg(310 + i), nullptr, nullptr));
    }
}

// Two hires: an excavator with its low-loader and a crane hired on site with none.
void invoiceTwoPlantHires(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        HeavyPlantWetDryHireContract h;
        h.contractor_client_name = i ? QStringLiteral("Tatu City Builders") : QStringLiteral("Kenya Rural Roads");
        if (i)
            h.machine_and_reg = QStringLiteral("Liebherr LTM 1050 Crane \u00B7 KCX-118J");
        h.worked_hours_or_days = i ? 26 : 40;
        h.rate_per_hour_or_day = i ? 18500 : 6500;
        h.low_loader_mobilization_fee = i ? 0 : 45000;
        QVERIFY(faceOf<TransportVault>(db).closeAndBillHeavyPlantHireContract(WindowFixture::kTenantId, h, nullptr, nullptr));
    }
}

// The bonded lot's entry prompt over the register, saved as it opens, then left.
void bondedEntryPromptShown(QDialog* d)
{
    answerWhen<QDialog>([](QDialog* prompt) {
        QVERIFY(saveShotIfAsked(grabAsShown(prompt), QStringLiteral("industry-bonded-lots-entry-prompt-open.png")));
        QVERIFY(!prompt->findChild<QLineEdit*>()->text().size());
        prompt->reject();
    });
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Ex-Bond 50u"), true);
}

// Four vessels: at the depot, with a customer, past its test, and one whose date does not read.
void registerFourCylinders(VaultDatabase& db)
{
    const QString dates[] = {Clock::today().addYears(4).toString(QStringLiteral("yyyy-MM-dd")),
                             Clock::today().addDays(200).toString(QStringLiteral("yyyy-MM-dd")),
                             Clock::today().addDays(-12).toString(QStringLiteral("yyyy-MM-dd")),
                             QStringLiteral("2025-13-45")};
    const char* types[] = {"50kg Commercial LPG Cylinder", "50L Stainless Beer Keg", "13kg Domestic LPG Cylinder",
                           "1000L Chemical IBC Tote"};
    for (int i = 0; i < 4; ++i) {
        SerializedCylinderAssetRecord r;
        r.stamped_serial_number = QStringLiteral("K-LPG-50KG-99%1").arg(21 + i);
        r.vessel_type = QString::fromUtf8(types[i]);
        r.next_hydro_test_date = dates[i];
        QVERIFY(faceOf<EnergyVault>(db).registerSerializedCylinderVessel(WindowFixture::kTenantId, r, nullptr));
        if (i == 1)
            QVERIFY(faceOf<EnergyVault>(db).dispatchOrReturnCylinderVessel(WindowFixture::kTenantId, r.id,
                                                      QStringLiteral("dispatch_customer"),
                                                      QStringLiteral("Serena Hotel Kitchen"), nullptr));
    }
}

// Three logs: a standstill, one past its service, one serviced on the spot.
void logThreeRuntimeMeters(VaultDatabase& db)
{
    for (int i = 0; i < 3; ++i) {
        EquipmentRuntimeMeterLog r;
        r.equipment_asset_name = i == 0 ? QStringLiteral("Solar Borehole Pump #2")
            : i == 1                    ? QStringLiteral("250kVA Cummins Generator")
                                        : QStringLiteral("60kVA Perkins Standby Genset");
        r.current_hour_meter = i == 0 ? 1000 : 1260;
        r.maintenance_expense_amount = i == 2 ? 18000 : 0;
        QVERIFY(faceOf<EnergyVault>(db).recordEquipmentRuntimeMeterLog(WindowFixture::kTenantId, r, i == 2, 250, nullptr, nullptr));
    }
}

// Three tippers of different loads.
void weighThreeTippers(VaultDatabase& db)
{
    const char* materials[] = {"20mm Crushed Ballast", "Washed River Sand", "Quarry Dust"};
    for (int i = 0; i < 3; ++i) {
        WeighbridgeTonnageTicket r;
        r.tipper_plate_number = QStringLiteral("KDG 71%1T").arg(9 - i);
        r.material_grade = QString::fromUtf8(materials[i]);
        r.gross_weight_tonnes = 28.4 - 4 * i;
        r.tare_weight_tonnes = 10.4;
        r.rate_per_tonne = 1500 + 250 * i;
        FinancialDocument doc;
        QVERIFY(faceOf<ConstructionVault>(db).issueWeighbridgeTonnageTicket(WindowFixture::kTenantId, r, QStringLiteral("M-Pesa"), &doc, nullptr));
    }
}

// Three brewery batches: two stamped and racked, one a caller stored without its stamp batch.
void rackThreeBreweryBatches(VaultDatabase& db)
{
    const char* styles[] = {"Savannah Pale Ale \u00B7 30L Kegs", "Rift Valley Stout \u00B7 50L Kegs", "Highland Cider"};
    for (int i = 0; i < 3; ++i) {
        CraftBreweryExciseBatch b;
        b.beer_or_wine_style = QString::fromUtf8(styles[i]);
        b.bright_tank_volume_liters = 600 + 300 * i;
        if (i < 2)
            b.egms_excise_stamp_batch_ref = QStringLiteral("EGMS-KE-2026-%1").arg(31577 + i);
        QVERIFY(faceOf<WarehouseVault>(db).stampExciseAndRackBreweryBatch(WindowFixture::kTenantId, b, i < 2));
    }
}

// Three glazing orders of different openings and units, each certified and invoiced.
void invoiceThreeGlazingOrders(VaultDatabase& db)
{
    const char* sites[] = {"Westlands Tower, Floor 9", "Karen Villa", "Kilimani Apartments Block C"};
    for (int i = 0; i < 3; ++i) {
        GlassAluminumFabOrder o;
        o.client_or_site_name = QString::fromUtf8(sites[i]);
        o.window_units_count = 4 + 8 * i;
        o.tempered_safety_certified = true;
        FinancialDocument invoice;
        QVERIFY(faceOf<EnergyVault>(db).certifyAndInvoiceGlassFabOrder(WindowFixture::kTenantId, o, true, &invoice, nullptr));
    }
}

// Three fabrication jobs: two passed and signed, one a caller stored without its tolerance pass.
void invoiceThreeCncJobs(VaultDatabase& db)
{
    const char* clients[] = {"Rift Robotics", "Athi River Engineering Works", "Nairobi Makerspace"};
    for (int i = 0; i < 3; ++i) {
        CncFabBureauJobOrder j;
        j.client_or_engineer_name = QString::fromUtf8(clients[i]);
        j.spindle_or_print_hours = 6 + 4 * i;
        j.qc_inspector_sign_off = QStringLiteral("Eng. W. Achieng \u00B7 \u00B10.05mm OK");
        j.cad_tolerance_qc_passed = i < 2;
        FinancialDocument invoice;
        QVERIFY(faceOf<ConstructionVault>(db).inspectToleranceAndInvoiceCncJob(WindowFixture::kTenantId, j, i < 2, &invoice, nullptr));
    }
}

// Three carton runs: two passed with their certificate, one a caller stored with the migration
// test not passed (marked not verified).
void printThreeCartonRuns(VaultDatabase& db)
{
    const char* brands[] = {"Savannah Foods Ltd", "Kakuzi Avocado Exporters", "Bidco Oil Refineries"};
    for (int i = 0; i < 3; ++i) {
        PackagingPrintRunOrder r;
        r.fmcg_brand_client = QString::fromUtf8(brands[i]);
        r.carton_units_ordered = 5000 + 5000 * i;
        r.brc_kebs_packaging_cert_ref = QStringLiteral("KEBS-FOODPKG-2026-5%1").arg(i + 10);
        r.food_grade_migration_qc_passed = i < 2;
        FinancialDocument invoice;
        QVERIFY(faceOf<HealthVault>(db).verifyFoodGradeAndInvoicePrintRun(WindowFixture::kTenantId, r, i < 2, &invoice, nullptr));
    }
}

// Three weld orders: two tested and signed by the inspector, one stored without an inspector.
void certifyThreeWeldOrders(VaultDatabase& db)
{
    const char* clients[] = {"Rift Valley EPC", "Kenya Pipeline Company", "Mombasa Refinery Works"};
    for (int i = 0; i < 3; ++i) {
        IndustrialWeldingNdtOrder o;
        o.epc_contractor_client = QString::fromUtf8(clients[i]);
        o.weld_joints_tested_count = 32 + 16 * i;
        o.level_two_ndt_passed = true;
        if (i < 2)
            o.asme_ndt_inspector_ref = QStringLiteral("ASNT-L2-UT/RT-2026-4%1").arg(i + 20);
        FinancialDocument invoice;
        QVERIFY(faceOf<ConstructionVault>(db).verifyNdtAndInvoiceWeldOrder(WindowFixture::kTenantId, o, i < 2, &invoice, nullptr));
    }
}

// Three fingerling batches: two dispatched on good water, one stored at 4.2 mg/L.
void dispatchThreeFingerlingBatches(VaultDatabase& db)
{
    const char* farms[] = {"Lake Victoria Cages", "Sagana Fish Farm", "Kisumu Tilapia Co-op"};
    const double oxygen[] = {6.8, 7.4, 4.2};
    for (int i = 0; i < 3; ++i) {
        AquacultureHatcheryBatch b;
        b.fish_farmer_or_cage_client = QString::fromUtf8(farms[i]);
        b.fingerlings_count = 10000 + 7500 * i;
        b.dissolved_oxygen_mg_per_l = oxygen[i];
        FinancialDocument invoice;
        QVERIFY(faceOf<AgroVault>(db).verifyOxygenAndInvoiceFingerlings(WindowFixture::kTenantId, b, i < 2, &invoice, nullptr));
    }
}

// Three drip systems: two handed over signed, one stored unsigned below the uniformity.
void commissionThreeDripSystems(VaultDatabase& db)
{
    const char* farms[] = {"Naivasha Greenhouses", "Laikipia Seed Farm", "Kitengela Flower Estate"};
    const double uniformity[] = {93.5, 88.0, 81.0};
    for (int i = 0; i < 3; ++i) {
        PrecisionDripIrrigationProject p;
        p.farm_or_greenhouse_client = QString::fromUtf8(farms[i]);
        p.irrigated_acres = 5 + 4 * i;
        p.emitter_uniformity_percent = uniformity[i];
        p.agronomist_handover_signed = i < 2;
        FinancialDocument invoice;
        QVERIFY(faceOf<AgroVault>(db).verifyUniformityAndInvoiceIrrigation(WindowFixture::kTenantId, p, i < 2, &invoice, nullptr));
    }
}

// Three lots of a verify-and-invoice family: two released with their reference, one a caller
// stored with the gate off and no reference (its evidence unmarked).
template <typename R, auto call, QString R::*client, QString R::*reference, bool R::*signedOff = nullptr>
void invoiceThreeGateLots(VaultDatabase& db)
{
    const char* clients[] = {"Harbour Export Traders", "Rift Valley Wholesalers Ltd", "Coastal Buyers Cooperative"};
    for (int i = 0; i < 3; ++i) {
        R r;
        r.*client = QString::fromUtf8(clients[i]);
        if (i < 2)
            r.*reference = QStringLiteral("REL-2026-%1").arg(301 + i);
        if constexpr (signedOff != nullptr)
            r.*signedOff = i < 2;
        FinancialDocument invoice;
        QVERIFY((db.*call)(WindowFixture::kTenantId, r, i < 2, &invoice, nullptr));
    }
}

// Three cold-storage tickets: two read cold enough, one a caller stored warm without the gate.
void billThreeColdStorageTickets(VaultDatabase& db)
{
    const char* clients[] = {"Lake Victoria Fish Exporters", "Mombasa Reefers", "Highland Berries Ltd"};
    for (int i = 0; i < 3; ++i) {
        ColdStoragePalletBillingLog l;
        l.exporter_or_food_client = QString::fromUtf8(clients[i]);
        l.pallets_stored_count = 12 + 6 * i;
        l.core_temp_celsius = i < 2 ? -20.5 - i : -12;
        FinancialDocument invoice;
        QVERIFY(faceOf<ConstructionVault>(db).verifyCoreTempAndBillColdStorage(WindowFixture::kTenantId, l, i < 2, &invoice, nullptr));
    }
}

// Three seedling batches: two certified and passed, one a caller stored quarantined.
void invoiceThreeSeedlingBatches(VaultDatabase& db)
{
    const char* growers[] = {"Limuru Growers Co-op", "Naivasha Greens", "Kakamega Avocado Outgrowers Association"};
    for (int i = 0; i < 3; ++i) {
        SeedlingNurseryTrayBatch b;
        b.commercial_grower_name = QString::fromUtf8(growers[i]);
        b.trays_propagated_count = 200 + 150 * i;
        b.kephis_phyto_cert_ref = QStringLiteral("KEPHIS-PHYTO-2026-%1").arg(801 + i);
        b.disease_free_qc_passed = i < 2;
        FinancialDocument invoice;
        QVERIFY(faceOf<AgroVault>(db).certifyPhytoAndInvoiceSeedlings(WindowFixture::kTenantId, b, i < 2, &invoice, nullptr));
    }
}

// Three grain lots: two within both limits, one a caller stored too damp.
void billThreeGrainSiloLots(VaultDatabase& db)
{
    const char* millers[] = {"Eldoret Millers", "Unga Traders", "Nakuru Grain Aggregators"};
    for (int i = 0; i < 3; ++i) {
        GrainSiloConditioningLot l;
        l.miller_or_trader_client = QString::fromUtf8(millers[i]);
        l.metric_tons_conditioned = 80 + 120 * i;
        l.final_moisture_percent = i < 2 ? 12.8 + 0.4 * i : 14.6;
        l.aflatoxin_ppb_level = 4.2 + 3 * i;
        FinancialDocument invoice;
        QVERIFY(faceOf<HealthVault>(db).verifyLabAndBillGrainSiloLot(WindowFixture::kTenantId, l, i < 2, &invoice, nullptr));
    }
}

// Three dye batches: two fast enough, one a caller stored at grade 3.
void invoiceThreeDyeBatches(VaultDatabase& db)
{
    const char* buyers[] = {"Athi River Apparel", "Rivatex Garments", "Export Processing Zone Knitwear Ltd"};
    for (int i = 0; i < 3; ++i) {
        TextileDyeHouseMillBatch b;
        b.garment_buyer_or_apparel_client = QString::fromUtf8(buyers[i]);
        b.yards_dyed_and_finished = 1500 + 2500 * i;
        b.aatcc_wash_colorfastness_grade = i < 2 ? 4.5 - 0.5 * i : 3;
        FinancialDocument invoice;
        QVERIFY(faceOf<AgroVault>(db).verifyColorfastAndInvoiceDyeBatch(WindowFixture::kTenantId, b, i < 2, &invoice, nullptr));
    }
}

// Three bonds: one active, one expired still held, one released.
void registerThreeTenderBonds(VaultDatabase& db)
{
    const char* entities[] = {"Kenya Rural Roads Authority", "Nairobi County Referral Hospital", "Kenya Power Ltd"};
    for (int i = 0; i < 3; ++i) {
        TenderBondGuaranteeRecord b;
        b.procuring_entity_name = QString::fromUtf8(entities[i]);
        b.tender_ref_number = i == 1 ? QString() : QStringLiteral("KE/T/%1/2026").arg(104 + i);
        b.issuing_bank_or_insurer = QStringLiteral("Harbour Bank BG Desk");
        b.guarantee_amount = 500000 + 250000 * i;
        b.cash_margin_held = 50000 + 25000 * i;
        b.expiry_date = Clock::today().addDays(i == 1 ? -12 : 90 + 30 * i).toString(Qt::ISODate);
        QVERIFY(faceOf<ConstructionVault>(db).registerTenderBondGuarantee(WindowFixture::kTenantId, b, 0.0));
        if (i == 2)
            QVERIFY(faceOf<ConstructionVault>(db).releaseTenderBondGuarantee(WindowFixture::kTenantId, b.id));
    }
}

// Three lease units: two billed this month, one enrolled after the run.
void enrolThreeLeaseUnits(VaultDatabase& db)
{
    const char* units[] = {"Shop G-04", "Apt 3B", "Office F-11"};
    const char* lessees[] = {"Amani Pharmacy", "J. Wanjiru", "Baraka Consult"};
    for (int i = 0; i < 3; ++i) {
        if (i == 2)
            QVERIFY(faceOf<ConstructionVault>(db).billPropertyRentRollMonth(WindowFixture::kTenantId, QString()));
        PropertyLeaseUnitRecord u;
        u.unit_label = QString::fromUtf8(units[i]);
        u.lessee_tenant_name = QString::fromUtf8(lessees[i]);
        u.monthly_base_rent = 65000 - 20000 * i;
        u.monthly_cam_service_charge = 8500 - 2500 * i;
        QVERIFY(faceOf<ConstructionVault>(db).enrollPropertyLeaseUnit(WindowFixture::kTenantId, u));
    }
}

// Scans: a report released, two awaiting their radiologist (one with no contrast, one covered
// at half).
void billThreeRadiologyShotScans(VaultDatabase& db)
{
    const char* scans[] = {"Wanjiku Kamau \u00B7 MRI Lumbar Spine w/ Contrast", "Otieno Ouma \u00B7 CT Head (Non-Contrast)",
                           "Halima Yusuf \u00B7 X-Ray Chest PA"};
    for (int i = 0; i < 3; ++i) {
        DiagnosticRadiologyOrder o;
        o.patient_and_modality = QString::fromUtf8(scans[i]);
        o.contrast_media_consumable_fee = i == 1 ? 0 : 4500;
        o.scan_base_fee = i == 2 ? 3500 : 24000;
        o.insurer_coverage_percent = i == 2 ? 50 : 80;
        QVERIFY(faceOf<HealthVault>(db).billRadiologyScanAndSplitClaim(WindowFixture::kTenantId, o, QStringLiteral("M-Pesa")));
        if (i == 0)
            QVERIFY(faceOf<HealthVault>(db).releaseRadiologistSignedReport(WindowFixture::kTenantId, o.id,
                                                      QStringLiteral("Dr. J. Mutua \u00B7 KMPDC-R-0417")));
    }
}

// The newest scan's release pressed with the sign-off typed, or left empty (refused).
template <bool signedOff>
void afterRadiologyShotRelease(QDialog* d)
{
    inputs<QLineEdit>(d)[1]->setText(signedOff ? QStringLiteral("Dr. A. Njoroge \u00B7 KMPDC-R-2290") : QString());
    pressRowButton(registerTable(d), 0, 4, QStringLiteral("Sign & Release"), false);
}

// Three batches of a plant register's family, each for another client and quantity: two passed
// their check and were invoiced, the third a caller stored with the gate off and its check failed.
template <typename R, auto call, void (*make)(R&, int)>
void dispatchThreePlantBatches(VaultDatabase& db)
{
    for (int i = 0; i < 3; ++i) {
        R r;
        make(r, i);
        FinancialDocument invoice;
        QVERIFY(((db.*call)(WindowFixture::kTenantId, r, i < 2, &invoice, nullptr)));
    }
}

// The harness's worked success of the dialog shown, found by its title (two dialogs share a code).
void afterSuccessByTitle(QDialog* d)
{
    for (const BuiltDialog& b : kBuiltDialogs)
        if (d->windowTitle() == QString::fromUtf8(b.title)) {
            typeClient(d);
            b.passing(d);
            press(d);
        }
}

const char* const kPlantShotClients[] = {"Naivas Supermarkets", "Mount Kenya Distributors Ltd", "Rift Valley Agro Co-op"};

void waterLineShotBatch(BottledWaterFillingBatch& b, int i)
{
    b.distributor_or_retail_chain = QString::fromUtf8(kPlantShotClients[i]);
    b.cases_produced = 500 + 750 * i;
    b.coliform_cfu_per_100ml = i < 2 ? 0 : 4;
    b.kebs_batch_lab_cert_ref = QStringLiteral("KEBS-SM-WTR-2026-%1").arg(8812 + i);
}

void boreholeShotProject(BoreholeDrillingProject& p, int i)
{
    p.estate_or_farm_client = QString::fromUtf8(kPlantShotClients[i]);
    p.drilled_meters = 180 + 60 * i;
    p.wra_permit_and_yield_log_verified = i < 2;
    p.wra_permit_number = QStringLiteral("WRA-DRL-NRB-2026-%1").arg(448 + i);
}

void galvanizingShotBatch(HotDipGalvanizingBatch& b, int i)
{
    b.steel_fabricator_client = QString::fromUtf8(kPlantShotClients[i]);
    b.metric_tonnes_coated = 18.5 + 10 * i;
    b.zinc_coating_microns = i < 2 ? 96 + 8 * i : 72;
    b.iso1461_qc_cert_ref = QStringLiteral("ISO1461-GLV-QC-2026-%1").arg(731 + i);
}

void oilMillShotBatch(EdibleOilMillBatch& b, int i)
{
    b.export_buyer_or_food_processor = QString::fromUtf8(kPlantShotClients[i]);
    b.drums_packed = 15 + 10 * i;
    b.peroxide_value_meq_per_kg = i < 2 ? 4.2 + 2 * i : 13.5;
    b.oil_lab_coa_cert_ref = QStringLiteral("KEBS-OIL-PV-2026-%1").arg(609 + i);
}

void seedShotLot(CertifiedHybridSeedLot& l, int i)
{
    l.agro_dealer_or_coop_buyer = QString::fromUtf8(kPlantShotClients[i]);
    l.packets_dispatched = 2500 + 1500 * i;
    l.germination_rate_percent = i < 2 ? 92.5 - 4 * i : 78;
    l.kephis_lot_cert_tag_ref = QStringLiteral("KEPHIS-SED-LOT-2026-%1").arg(883 + i);
}

void flourShotBatch(FortifiedFlourMillBatch& b, int i)
{
    b.wholesale_chain_or_distributor = QString::fromUtf8(kPlantShotClients[i]);
    b.metric_tonnes_milled = 25 + 15 * i;
    b.vitamin_a_and_iron_assay_passed = i < 2;
    b.kebs_fortification_lot_ref = QStringLiteral("KEBS-FRT-VITA-2026-%1").arg(339 + i);
}

// Three lots: one knocked down, one open at the default reserve, one open at a high reserve.
void catalogueThreeAuctionShotLots(VaultDatabase& db)
{
    const char* sellers[] = {"Nyeri Livestock Traders", "Salvage Yard Mlolongo", "Kajiado Ranchers Co-op"};
    const char* lots[] = {"Boran Bull Lot (6 head)", "Toyota Hilux 2016 \u00B7 Salvage", "Dorper Rams Lot (20 head)"};
    for (int i = 0; i < 3; ++i) {
        AuctionConsignmentLot l;
        l.consignor_seller_name = QString::fromUtf8(sellers[i]);
        l.lot_description = QString::fromUtf8(lots[i]);
        l.reserve_price_floor = i == 1 ? 1250000 : 500000;
        QVERIFY(faceOf<AgroVault>(db).registerAuctionConsignmentLot(WindowFixture::kTenantId, l, nullptr));
        if (i == 0)
            QVERIFY(faceOf<AgroVault>(db).knockDownHammerAndSettleLot(WindowFixture::kTenantId, l.id, QStringLiteral("Kamau Bidder"), 575000,
                                                   QStringLiteral("M-Pesa")));
    }
}

// Three projects: one signed off and billed in full, two still installing.
void openThreeSolarShotProjects(VaultDatabase& db)
{
    const char* sites[] = {"Karen Heights Mall Roof", "Thika Road Cold Store", "Ruiru Flower Farm Pack-House"};
    for (int i = 0; i < 3; ++i) {
        SolarEpcCocProject p;
        p.client_premises_name = QString::fromUtf8(sites[i]);
        p.system_capacity_kwp = 10 + 40 * i;
        p.total_turnkey_contract_amount = 1450000 + 2900000 * i;
        p.deposit_billed_amount = p.total_turnkey_contract_amount * 0.5;
        QVERIFY(faceOf<EnergyVault>(db).openSolarEpcProjectAndBillDeposit(WindowFixture::kTenantId, p));
        if (i == 0)
            QVERIFY(faceOf<EnergyVault>(db).certifySolarCocAndBillCommissioning(WindowFixture::kTenantId, p.id, QStringLiteral("COC-0042"),
                                                           QStringLiteral("Eng. P. Wanjiru")));
    }
}

// Three skip runs to different clients, one with no tipping.
void billThreeWasteShotSkips(VaultDatabase& db)
{
    const char* clients[] = {"Athi River EPZ Factory", "Garden City Estate", "Industrial Area Bottlers"};
    for (int i = 0; i < 3; ++i) {
        WasteSkipDisposalManifest m;
        m.client_estate_or_factory = QString::fromUtf8(clients[i]);
        m.nema_disposal_ticket_ref = QStringLiteral("LF-TICKET-00%1").arg(91 + i);
        m.skip_swaps_count = 1 + i;
        m.landfill_tipping_tonnes = i == 2 ? 0 : 8.5;
        QVERIFY(faceOf<ConstructionVault>(db).logAndInvoiceWasteSkipDisposal(WindowFixture::kTenantId, m, true));
    }
}

// Three plots: one transferred, one paying, one booked without a deposit.
void bookThreeLandShotPlots(VaultDatabase& db)
{
    const char* buyers[] = {"Jane Wambui ID 22334455", "Peter Otieno ID 30112233", "Amina Hassan ID 28776655"};
    for (int i = 0; i < 3; ++i) {
        LandSubdivisionPlotSale s;
        s.buyer_full_name_and_id = QString::fromUtf8(buyers[i]);
        s.project_and_plot_beacon_ref = QStringLiteral("Konza Phase 3 \u00B7 Plot %1 (50x100ft)").arg(42 + i);
        s.amount_paid_to_date = i == 2 ? 0 : 350000;
        QVERIFY(faceOf<ConstructionVault>(db).openLandPlotSaleAndReceiptDeposit(WindowFixture::kTenantId, s, QStringLiteral("Bank Transfer")));
        if (i == 0)
            QVERIFY(faceOf<ConstructionVault>(db).recordPlotInstallmentOrTransferTitleDeed(WindowFixture::kTenantId, s.id, 500000,
                                                                QStringLiteral("SRV-BCN-77"), QStringLiteral("DEED-0007"),
                                                                true, QStringLiteral("Bank Transfer")));
    }
}

// The newest plot's transfer prompt over the register, saved as it opens and once filled, then left.
void landPlotTransferPromptShown(QDialog* d)
{
    answerWhen<QDialog>([](QDialog* prompt) {
        // Under a real display the screen holds the prompt only once it is drawn.
        QVERIFY(QTest::qWaitForWindowExposed(prompt));
        QTest::qWait(50);
        QVERIFY(saveShotIfAsked(grabAsShown(prompt), QStringLiteral("industry-land-plots-transfer-prompt-open.png")));
        const QList<QLineEdit*> edits = prompt->findChildren<QLineEdit*>();
        QCOMPARE(edits.size(), 2);
        edits[0]->setText(QStringLiteral("SRV-BCN-2026-0417"));
        edits[1]->setText(QStringLiteral("KJD/KONZA/PH3/1147"));
        QTest::qWait(50);
        QVERIFY(saveShotIfAsked(grabAsShown(prompt), QStringLiteral("industry-land-plots-transfer-prompt-filled.png")));
        prompt->reject();
    });
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Pay Bal & Transfer"), true);
}

// Two boreholes: one still drilling, one completed and invoiced.
void drillTwoBoreholes(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        BoreholeDrillingDepthJob j;
        j.client_site_name = i ? QStringLiteral("Kitengela Flower Farm") : QStringLiteral("Ruiru Estate Phase II");
        j.drilled_depth_meters = i ? 220 : 140;
        j.casing_installed_meters = i ? 180 : 96;
        QVERIFY(faceOf<EnergyVault>(db).openOrBillBoreholeDrillingJob(WindowFixture::kTenantId, j, i == 1, nullptr, nullptr));
    }
}

// Two certificates on cycles of 30 and 90 days.
void certifyTwoFumigations(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        FumigationComplianceSchedule s;
        s.client_premises_name = i ? QStringLiteral("Java House Kitchen, Kimathi St") : QStringLiteral("Bidco Warehouse 4");
        s.retreatment_interval_days = i ? 30 : 90;
        s.treatment_fee = i ? 9500 : 42000;
        QVERIFY(faceOf<WarehouseVault>(db).issueFumigationCertificateAndInvoice(WindowFixture::kTenantId, s, Clock::today(), nullptr, nullptr));
    }
}

// Three bags: billed at the vault, flagged for a short count, and still in transit.
void dispatchThreeCitBags(VaultDatabase& db)
{
    const char* branches[] = {"Naivas Westlands", "Quickmart Kilimani", "Equity Bank Moi Avenue"};
    for (int i = 0; i < 3; ++i) {
        CashInTransitBagManifest b;
        b.client_branch_name = QString::fromUtf8(branches[i]);
        b.tamper_seal_serial = QStringLiteral("SEAL-KE-1042%1").arg(i);
        b.custodian_crew_lead = QStringLiteral("Sgt. Otieno");
        QVERIFY(faceOf<TransportVault>(db).dispatchCashInTransitBag(WindowFixture::kTenantId, b, nullptr));
        if (i < 2)
            faceOf<TransportVault>(db).verifyDualCustodyVaultBagAndBill(WindowFixture::kTenantId, b.id, QStringLiteral("Vault Officer Wanjiru"),
                                                i ? 2499000 : 2500000, false, nullptr, nullptr);
    }
}

// Three campaigns: billed, held for a missed spot, and still airing.
void bookThreeSpotCampaigns(VaultDatabase& db)
{
    const char* agencies[] = {"Scanad Kenya", "Ogilvy Africa", "Safaricom Brand Team"};
    for (int i = 0; i < 3; ++i) {
        AdvertisingSpotCampaignSchedule c;
        c.advertiser_agency_name = QString::fromUtf8(agencies[i]);
        QVERIFY(faceOf<ServicesVault>(db).bookAdvertisingSpotCampaign(WindowFixture::kTenantId, c, nullptr));
        if (i < 2)
            faceOf<ServicesVault>(db).logAiringAndBillAdvertisingCampaign(WindowFixture::kTenantId, c.id, 18, i ? 1 : 2, true, nullptr, nullptr);
    }
}

// Three contracts: visited within the hours, in breach, and new.
void enrolThreeMaintenanceContracts(VaultDatabase& db)
{
    const char* facilities[] = {"Prism Towers", "Kenyatta Hospital Annex", "Garden City Mall"};
    for (int i = 0; i < 3; ++i) {
        EquipmentAmcSlaContract c;
        c.client_facility_name = QString::fromUtf8(facilities[i]);
        if (i == 1)
            c.covered_equipment_model = QStringLiteral("Solar Inverter 50kVA \u00B7 SN-7781");
        QVERIFY(faceOf<EnergyVault>(db).enrollAndBillEquipmentAmcContract(WindowFixture::kTenantId, c, nullptr, nullptr));
        if (i < 2)
            QVERIFY(faceOf<EnergyVault>(db).logAmcPreventiveVisitOrCallout(WindowFixture::kTenantId, c.id, true, i ? 6.5 : 2.5, nullptr));
    }
}

// The bag's vault count prompt over the register, saved as it opens, then left.
void citVaultCountPromptShown(QDialog* d)
{
    answerWhen<QDialog>([](QDialog* prompt) {
        QVERIFY(saveShotIfAsked(grabAsShown(prompt), QStringLiteral("industry-cit-bags-count-prompt-open.png")));
        QVERIFY(!prompt->findChild<QLineEdit*>()->text().size());
        prompt->reject();
    });
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Vault Verify & Bill"), true);
}

// Three records of a certify-and-invoice register: one invoiced through its gate, one an older
// import stored with its evidence short (marked not verified), one invoiced in dollars.
template <typename R, auto certify>
void certifyThreeShotRecords(VaultDatabase& db, void (*fill)(R&, int))
{
    for (int i = 0; i < 3; ++i) {
        R r;
        fill(r, i);
        if (i == 2) {
            // In dollars at a rate held for them.
            r.currency = QStringLiteral("USD");
            QVERIFY(db.upsertFxRate(FxRate{QStringLiteral("USD"), QStringLiteral("KES"), 129, QString()}));
        }
        FinancialDocument invoice;
        QVERIFY((db.*certify)(WindowFixture::kTenantId, r, i != 1, &invoice, nullptr));
    }
}

const char* const kCertifyShotClients[] = {"Safaricom PLC", "Kenyatta National Hospital Procurement", "Equity Bank"};

void certifyThreeEwasteLots(VaultDatabase& db)
{
    certifyThreeShotRecords<EwasteItadManifest, &ConstructionVault::certifyWipeAndInvoiceEwasteLot>(db, [](EwasteItadManifest& r, int i) {
        r.corporate_client_name = QString::fromUtf8(kCertifyShotClients[i]);
        r.gross_ewaste_weight_kg = 320 + 140 * i;
        r.nist_data_wipe_cert_ref = QStringLiteral("NIST-800-88-WIPE-2026");
        r.nema_ewaste_permit_cleared = i != 1;
    });
}

void billThreeBatterySwaps(VaultDatabase& db)
{
    certifyThreeShotRecords<EvBatterySwapStationLog, &EnergyVault::verifySohAndInvoiceBatterySwap>(db, [](EvBatterySwapStationLog& r, int i) {
        r.rider_or_fleet_account = i ? QStringLiteral("Ampersand Boda Fleet") : QStringLiteral("Rider 0722 114 908");
        r.swaps_billed_count = 30 + 12 * i;
        r.measured_soh_percent = i == 1 ? 64 : 92;
    });
}

void certifyThreeLandSurveys(VaultDatabase& db)
{
    certifyThreeShotRecords<LandSurveyDeedPlanJob, &ConstructionVault::certifyBeaconsAndInvoiceSurvey>(db, [](LandSurveyDeedPlanJob& r, int i) {
        r.land_owner_or_developer = i ? QStringLiteral("Tatu City Developers") : QStringLiteral("Wanjiru Kamau");
        r.acres_surveyed = 5 + 2.5 * i;
        r.licensed_surveyor_isk_ref = i == 1 ? QString() : QStringLiteral("Surv. J. Doe \u00B7 ISK-LS-402");
        r.beacons_verified_cleared = true;
    });
}

void certifyThreeCalibrations(VaultDatabase& db)
{
    certifyThreeShotRecords<MetrologyCalibrationCertJob, &HealthVault::certifyIso17025AndInvoice>(db, [](MetrologyCalibrationCertJob& r, int i) {
        r.client_lab_or_factory = QString::fromUtf8(kCertifyShotClients[i]);
        r.instruments_calibrated_count = 5 + i;
        r.kebs_nist_traceability_ref = QStringLiteral("KEBS-ISO17025-2026-884");
        r.calibration_tolerance_passed = i != 1;
    });
}

void certifyThreeFireServices(VaultDatabase& db)
{
    certifyThreeShotRecords<FireSafetyServiceCertJob, &EnergyVault::certifyFireSafetyAndInvoice>(db, [](FireSafetyServiceCertJob& r, int i) {
        r.premises_client_name = i ? QStringLiteral("Garden City Mall") : QStringLiteral("Two Rivers Commercial Park");
        r.cylinders_serviced_count = 24 + 6 * i;
        r.county_fire_cert_ref = QStringLiteral("NCC-FIRE-2026-5521");
        r.hydrostatic_pressure_passed = i != 1;
    });
}

void clearThreeBioWasteLots(VaultDatabase& db)
{
    certifyThreeShotRecords<BiomedicalWasteAutoclaveLot, &HealthVault::verifySporeTestAndInvoiceBioWaste>(db, [](BiomedicalWasteAutoclaveLot& r, int i) {
        r.hospital_or_clinic_client = i ? QStringLiteral("Aga Khan University Hospital") : QStringLiteral("Mbagathi Hospital");
        r.gross_weight_kg = 420 + 60 * i;
        r.nema_bio_destruction_cert_ref = QStringLiteral("NEMA-BIOWST-2026-309");
        r.autoclave_spore_test_passed = i != 1;
    });
}

void certifyThreeWaterLabOrders(VaultDatabase& db)
{
    certifyThreeShotRecords<EnvironmentalWaterLabOrder, &HealthVault::verifyNemaLimitsAndInvoiceLab>(db, [](EnvironmentalWaterLabOrder& r, int i) {
        r.client_factory_or_estate = i ? QStringLiteral("Thika Road Industrial Estate") : QStringLiteral("Bidco Africa");
        r.samples_analyzed_count = 6 + 2 * i;
        r.measured_ph_level = i == 1 ? 9.1 : 7.2;
        r.nema_effluent_limit_passed = i != 1;
        r.lead_chemist_sign_off_ref = QStringLiteral("Chem. A. Sample \u00B7 NEMA-LAB-104");
    });
}

void certifyThreeSoilCores(VaultDatabase& db)
{
    certifyThreeShotRecords<GeotechSoilCoreSurveyJob, &AgroVault::certifyGeotechAndInvoiceReport>(db, [](GeotechSoilCoreSurveyJob& r, int i) {
        r.developer_or_tower_project = i ? QStringLiteral("Britam Tower Annex") : QStringLiteral("Upper Hill Residences");
        r.drilled_meters_total = 80 + 20 * i;
        r.ebk_geotech_eng_ref = QStringLiteral("Eng. A. Sample \u00B7 EBK-CE-3104");
        r.civil_geotech_eng_signed = i != 1;
    });
}

void approveThreeDesignStages(VaultDatabase& db)
{
    certifyThreeShotRecords<ArchitecturalDesignMilestone, &ConstructionVault::approveBoraqsAndInvoiceDesign>(db, [](ArchitecturalDesignMilestone& r, int i) {
        r.developer_client_name = i ? QStringLiteral("Centum Two Rivers") : QStringLiteral("Kilimani Heights Ltd");
        r.milestone_fee_percent = 1.5 + i;
        r.boraqs_architect_stamp_ref = QStringLiteral("Arch. A. Sample \u00B7 BORAQS-A1092");
        r.nca_county_drawings_approved = i != 1;
    });
}

void certifyThreeAssays(VaultDatabase& db)
{
    certifyThreeShotRecords<MineralAssayLabBatch, &HealthVault::certifyAssayAndInvoiceMinerals>(db, [](MineralAssayLabBatch& r, int i) {
        r.miner_or_bullion_client = i ? QStringLiteral("Kakamega Gold Refiners") : QStringLiteral("Migori Artisanal Miners Co-op");
        r.samples_assayed = 12 + 4 * i;
        r.chief_assayer_sign_off_ref = QStringLiteral("MIN-ASY-CHIEF-2026-091");
        r.chain_of_custody_seal_intact = i != 1;
    });
}

void commissionThreeBiogasPlants(VaultDatabase& db)
{
    certifyThreeShotRecords<BiogasDigesterPlantProject, &EnergyVault::certifyPressureAndInvoiceBiogasPlant>(db, [](BiogasDigesterPlantProject& r, int i) {
        r.farm_or_agro_industrial_client = i ? QStringLiteral("Githunguri Dairy Co-op") : QStringLiteral("Kapa Oil Refineries");
        r.digester_volume_m3 = 120 + 40 * i;
        r.nema_commissioning_ref = QStringLiteral("NEMA-BIOGAS-2026-309");
        r.nema_gas_leak_pressure_passed = i != 1;
    });
}

void settleThreeCarbonBatches(VaultDatabase& db)
{
    certifyThreeShotRecords<CarbonCreditMrvBatch, &EnergyVault::verifyMrvAndInvoiceCarbonOffsets>(db, [](CarbonCreditMrvBatch& r, int i) {
        r.offset_buyer_or_corporate_esg = QString::fromUtf8(kCertifyShotClients[i]);
        r.verified_tonnes_co2e = 2500 + 500 * i;
        r.verra_registry_serial_ref = QStringLiteral("VCS-KE-2026-0001-2500");
        r.independent_mrv_and_serial_retired = i != 1;
    });
}

// Three payment certificates: one with its retention released, one held, one with no variations.
void certifyThreeContractorShotIpcs(VaultDatabase& db)
{
    const char* employers[] = {"Kilimani Heights Developers", "Upper Hill Plaza Ltd", "Athi River Logistics Park"};
    for (int i = 0; i < 3; ++i) {
        BuildingContractorIpcCert c;
        c.client_employer_name = QString::fromUtf8(employers[i]);
        c.qs_certifier_name_and_reg = QStringLiteral("QS Jane Mwangi \u00B7 BORAQS-2210");
        c.approved_variation_orders = i == 2 ? 0 : 200000;
        QVERIFY(faceOf<ConstructionVault>(db).certifyAndInvoiceBuildingIpc(WindowFixture::kTenantId, c, true, nullptr, nullptr));
        if (i == 0)
            QVERIFY(faceOf<ConstructionVault>(db).releaseDlpRetentionAndBill(WindowFixture::kTenantId, c.id, QStringLiteral("PC-CERT-0091"),
                                                  nullptr, nullptr));
    }
}

// The newest held certificate's release prompt over the register, saved as it opens and once
// filled, then left.
void buildingIpcReleasePromptShown(QDialog* d)
{
    answerWhen<QDialog>([](QDialog* prompt) {
        QVERIFY(saveShotIfAsked(grabAsShown(prompt), QStringLiteral("industry-building-ipcs-release-prompt-open.png")));
        const QList<QLineEdit*> edits = prompt->findChildren<QLineEdit*>();
        QCOMPARE(edits.size(), 1);
        edits[0]->setText(QStringLiteral("PC-CERT-2027-0114"));
        QVERIFY(saveShotIfAsked(grabAsShown(prompt), QStringLiteral("industry-building-ipcs-release-prompt-filled.png")));
        prompt->reject();
    });
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Release DLP Ret"), false);
}

// Three tipper loads of different weights.
void weighThreeQuarryShotTippers(VaultDatabase& db)
{
    const char* contractors[] = {"China Wu Yi Roads", "Mombasa Road Contractors", "Kitengela Builders Co."};
    for (int i = 0; i < 3; ++i) {
        QuarryAggregateDispatchTicket t;
        t.contractor_client_name = QString::fromUtf8(contractors[i]);
        t.weighbridge_cert_ref = QStringLiteral("WM-CAL-2027-0%1").arg(15 + i);
        t.gross_truck_tonnes = 32 - 6 * i;
        QVERIFY(faceOf<ConstructionVault>(db).weighAndInvoiceQuarryDispatch(WindowFixture::kTenantId, t, true, nullptr, nullptr));
    }
}

// Three rack months: two within the SLA, one credited for an uptime short of it.
void billThreeColocationShotRacks(VaultDatabase& db)
{
    const char* tenants[] = {"Savannah Cloud Ltd", "Equator Bank DR Site", "Rift Valley Telco"};
    for (int i = 0; i < 3; ++i) {
        ColocationDataCenterLease l;
        l.enterprise_tenant_name = QString::fromUtf8(tenants[i]);
        l.metered_power_kw_draw = 6 + 4 * i;
        l.measured_uptime_percent = i == 1 ? 99.90 : 99.98;
        QVERIFY(faceOf<EnergyVault>(db).billColocationRackAndSlaUptime(WindowFixture::kTenantId, l, nullptr, nullptr));
    }
}

// Three site visits, the oldest an import the safety gate never saw pass (marked not verified).
void serviceThreeDosingShotSites(VaultDatabase& db)
{
    const char* sites[] = {"Lakeview Hotel Naivasha", "Serena Beach Hotel", "Runda Gardens Estate"};
    for (int i = 0; i < 3; ++i) {
        SiteMaintenanceDosingContract v;
        v.client_estate_or_hotel = QString::fromUtf8(sites[i]);
        v.supervisor_site_sign_off = QStringLiteral("Sup. M. Njeri \u00B7 NEMA-Site-OK");
        v.chlorine_or_pesticide_safe_passed = i != 0;
        QVERIFY(faceOf<WarehouseVault>(db).logMaintenanceDosingAndInvoice(WindowFixture::kTenantId, v, i != 0, nullptr, nullptr));
    }
}

const Shot kShots[] = {
    {"intake-qc", "inventory", onInventory<&InventoryPage::openSupplierQcQuarantineDialog>, fillTheIntakeRegisters, 2,
     "Supplier Quality Inspection, Batch Quarantine & Rejected Goods Hold (QC)"},
    {"intake-trade-in", "inventory", onInventory<&InventoryPage::openCustomerTradeInDialog>, fillTheIntakeRegisters, 1,
     "Customer Trade-In, Buy-Back & Part-Exchange Valuation Register (TRD)"},
    {"intake-outgrower", "inventory", onInventory<&InventoryPage::openOutgrowerProduceDialog>, fillTheIntakeRegisters,
     1, "Agro-Vet / Commodity Aggregation, Moisture Shrinkage & Farmer Outgrower Payouts (OUT-GRW)"},
    {"intake-kits", "inventory", onInventory<&InventoryPage::openProductKitsDialog>, fillTheIntakeRegisters, 1,
     "Multi-Component Product Kits, Gift Hampers & POS Bundles (KIT)"},
    {"warehouse-landed", "inventory", onInventory<&InventoryPage::openLandedCostStudioDialog>, stockTheWarehouse, -1,
     "Import / Shipment Landed-Cost & Customs Duty Apportionment (LC)"},
    {"warehouse-bins", "inventory", onInventory<&InventoryPage::openBinPickingStudioDialog>, stockTheWarehouse, -1,
     "Warehouse Bin / Aisle / Shelf Locations & Sorted Picking Slip Studio"},
    {"warehouse-locations", "inventory", onInventory<&InventoryPage::openWarehouseLocationsDialog>, stockTheWarehouse,
     -1, "Multi-Warehouse / Store Locations & Inter-Location Stock Balances (LOC)"},
    {"warehouse-rentals", "inventory", onInventory<&InventoryPage::openEquipmentRentalsDialog>, stockTheWarehouse, -1,
     "Equipment Rental, Hire-Out & Security Deposit Ledger (RNT)"},
    {"register-production", "inventory", onInventory<&InventoryPage::openProductionBatchesDialog>, stockTheWorks, 2,
     "Multi-Material Manufacturing, Recipes & Costing (MFG-XXXX)", nullptr, true},
    {"register-loadouts", "inventory", onInventory<&InventoryPage::openConsignmentLoadoutDialog>, stockTheWorks, 2,
     "Field-Agent Van Loadouts & Supplier Consignment (CSG-XXXX)", nullptr, true},
    {"register-write-offs", "inventory", onInventory<&InventoryPage::openStockWastageDialog>, stockTheWorks, 2,
     "Spoilage, Breakage, Wastage & Tax Write-Off Register (WST-XXXX)", nullptr, true},
    {"documents-recurring", "documents", onDocuments<&DocumentsPage::openRecurringInvoicesDialog>, fillTheRegisters, -1,
     "Recurring Retainer Invoices & Subscriptions"},
    {"documents-projects", "documents", onDocuments<&DocumentsPage::openProjectContractsDialog>, fillTheRegisters, -1,
     "Multi-Milestone Project Progress Billing & Retention Ledger (PRJ)"},
    {"documents-rfq", "documents", onDocuments<&DocumentsPage::openSupplierRfqMatrixDialog>, fillTheRegisters, -1,
     "Supplier RFQ & Multi-Vendor Bid Comparison Matrix (RFQ)"},
    {"stock-stock-take", "inventory", onInventory<&InventoryPage::openStockTakeDialog>, stockTheShelf},
    {"stock-transfer", "inventory", onInventory<&InventoryPage::openStockTransferDialog>, stockTheShelf},
    {"stock-break-bulk", "inventory", onInventory<&InventoryPage::openBreakBulkDialog>, stockTheShelf},
    {"stock-reorder", "inventory", onInventory<&InventoryPage::openReorderForecastDialog>, stockTheShelf, -1,
     "Auto-Reorder", "Rovez Reorder Forecasting & 1-Click Auto-LPO Generator"},
    {.name = "desk-recall", .page = "pos", .open = onPos<&PosPage::openRecallParkedCartsDialog>, .fill = parkTwoCarts,
     .rows = 2},
    {.name = "desk-tables", .page = "pos", .open = onPos<&PosPage::openHospitalityTabsDialog>, .fill = takeTwoTables,
     .launchTitle = "Tables & Kitchen (KOT)",
     .shownTitle = "Hotel, Restaurant & Bar \u2014 Tables, Rooms, Running Tabs & KOT / BOT",
     .atTheCounter = cartBesideTheTables, .module = "tables_kot", .fitsItsGrid = true},
    {.name = "desk-layaway", .page = "pos", .open = onPos<&PosPage::openLayawayDialog>, .fill = layTwoPlans, .rows = 2,
     .launchTitle = "Layaway (Lipa Pole Pole)",
     .shownTitle = "Lipa Pole Pole / Lipa Mdogo Mdogo \u2014 Customer Layaway & Installments",
     .atTheCounter = sofaInTheCart, .formButton = "  New Lipa Mdogo Mdogo"},
    {.name = "desk-jobcards", .page = "pos", .open = onPos<&PosPage::openJobCardsDialog>, .fill = bookThreeJobs,
     .rows = 3, .launchTitle = "Repair Job Cards", .shownTitle = "Service & Workshop Repair Job Cards",
     .formButton = "  New Repair / Service Job Card", .module = "job_cards"},
    {.name = "desk-promotions", .page = "pos", .open = onPos<&PosPage::openPromoVouchersDialog>,
     .fill = offerAVoucherAndABogo, .rows = 2, .launchTitle = "Promo Vouchers",
     .shownTitle = "Promotions, Gift Vouchers, BOGO & Happy Hour Studio", .module = "promos"},
    {.name = "desk-returns", .page = "pos", .open = onPos<&PosPage::openPosReturnWizardDialog>, .fill = sellTwoLines},
    {.name = "desk-drawer", .page = "pos", .open = onPos<&PosPage::openCashDrawerSafeDropDialog>,
     .fill = slipThreeDrawerMovements, .rows = 3},
    {.name = "desk-dispatch", .page = "pos", .open = onPos<&PosPage::openDeliveryDispatchDialog>,
     .fill = dispatchInEveryState, .rows = 4, .launchTitle = "Delivery Dispatch",
     .shownTitle = "Delivery Dispatch, Rider Tracking & Cash-on-Delivery (COD)", .atTheCounter = gatePassBesideTheShots,
     .module = "delivery"},
    {.name = "desk-containers", .page = "pos", .open = onPos<&PosPage::openReturnableContainersDialog>,
     .fill = issueContainersInEveryState, .rows = 3},
    {.name = "desk-bookings", .page = "pos", .open = onPos<&PosPage::openAppointmentsDialog>, .fill = bookInEveryState,
     .rows = 4, .launchTitle = "Appointments & Bookings",
     .shownTitle = "Appointments \u2014 Salon, Clinic, Spa, Car Wash & Service Bookings", .module = "appointments"},
    // The industry dialogs built on the compact row.
    {.name = "industry-hearing-aids", .page = "pos", .open = onPos<&PosPage::openAudiologyHearingAidDialog>,
     .fill = billTwoHearingAidOrders, .rows = 2,
     .launchTitle = "Audiology, Hearing-Aid Fitting & Pure-Tone Audiogram Gate (AUD-HRG)", .module = "AUD-HRG"},
    {.name = "industry-satellite-links", .page = "pos", .open = onPos<&PosPage::openVsatSatelliteLinkDialog>,
     .fill = commissionTwoSatelliteLinks, .rows = 2,
     .launchTitle = "Enterprise VSAT, LEO Satellite & RF Link-Margin Gate (>=6 dB) (SAT-LNK)", .module = "SAT-LNK"},
    {.name = "industry-ready-mix", .page = "inventory", .open = onInventory<&InventoryPage::openReadyMixConcreteDialog>,
     .fill = dispatchTwoMixers, .rows = 2,
     .launchTitle = "Concrete Ready-Mix Slump QC (50\u2013150mm), Cube Strength & Mixer Ticket (RMX-CUB)",
     .module = "RMX-CUB"},
    {.name = "industry-quarry-blasts", .page = "documents", .open = onDocuments<&DocumentsPage::openQuarryMiningBlastDialog>,
     .fill = clearTwoBlasts, .rows = 2,
     .launchTitle = "Quarry & Mining Blasting Custody & Seismograph PPV Gate (<=12 mm/s) (MNR-BLS)", .module = "MNR-BLS"},
    // The same after a success, after a refusal, and view-only.
    {.name = "industry-hearing-aids-billed", .page = "pos", .open = onPos<&PosPage::openAudiologyHearingAidDialog>,
     .fill = billTwoHearingAidOrders, .rows = 3, .act = afterSuccess<0>},
    {.name = "industry-hearing-aids-refused", .page = "pos", .open = onPos<&PosPage::openAudiologyHearingAidDialog>,
     .fill = billTwoHearingAidOrders, .rows = 2, .act = afterRefusal},
    {.name = "industry-hearing-aids-view-only", .page = "pos", .open = onPos<&PosPage::openAudiologyHearingAidDialog>,
     .fill = billTwoHearingAidOrders, .rows = 2,
     .launchTitle = "Audiology, Hearing-Aid Fitting & Pure-Tone Audiogram Gate (AUD-HRG)", .module = "AUD-HRG",
     .viewOnly = true},
    {.name = "industry-satellite-links-billed", .page = "pos", .open = onPos<&PosPage::openVsatSatelliteLinkDialog>,
     .fill = commissionTwoSatelliteLinks, .rows = 3, .act = afterSuccess<1>},
    {.name = "industry-satellite-links-refused", .page = "pos", .open = onPos<&PosPage::openVsatSatelliteLinkDialog>,
     .fill = commissionTwoSatelliteLinks, .rows = 2, .act = afterRefusal},
    {.name = "industry-satellite-links-view-only", .page = "pos", .open = onPos<&PosPage::openVsatSatelliteLinkDialog>,
     .fill = commissionTwoSatelliteLinks, .rows = 2,
     .launchTitle = "Enterprise VSAT, LEO Satellite & RF Link-Margin Gate (>=6 dB) (SAT-LNK)", .module = "SAT-LNK",
     .viewOnly = true},
    {.name = "industry-ready-mix-billed", .page = "inventory",
     .open = onInventory<&InventoryPage::openReadyMixConcreteDialog>, .fill = dispatchTwoMixers, .rows = 3,
     .act = afterSuccess<2>},
    {.name = "industry-ready-mix-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openReadyMixConcreteDialog>, .fill = dispatchTwoMixers, .rows = 2,
     .act = afterRefusal},
    {.name = "industry-ready-mix-view-only", .page = "inventory",
     .open = onInventory<&InventoryPage::openReadyMixConcreteDialog>, .fill = dispatchTwoMixers, .rows = 2,
     .launchTitle = "Concrete Ready-Mix Slump QC (50\u2013150mm), Cube Strength & Mixer Ticket (RMX-CUB)",
     .module = "RMX-CUB", .viewOnly = true},
    {.name = "industry-quarry-blasts-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openQuarryMiningBlastDialog>, .fill = clearTwoBlasts, .rows = 3,
     .act = afterSuccess<3>},
    {.name = "industry-quarry-blasts-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openQuarryMiningBlastDialog>, .fill = clearTwoBlasts, .rows = 2,
     .act = afterRefusal},
    {.name = "industry-quarry-blasts-view-only", .page = "documents",
     .open = onDocuments<&DocumentsPage::openQuarryMiningBlastDialog>, .fill = clearTwoBlasts, .rows = 2,
     .launchTitle = "Quarry & Mining Blasting Custody & Seismograph PPV Gate (<=12 mm/s) (MNR-BLS)",
     .module = "MNR-BLS", .viewOnly = true},
    // The card under a header: the metered desk, and the test desks of the builder.
    {.name = "industry-sub-meters", .page = "documents", .open = onDocuments<&DocumentsPage::openUtilitySubMetersDialog>,
     .fill = readTwoSubMeters, .rows = 2,
     .launchTitle = "Metered Utility, Sub-Tenant Readings & Service-Charge Billing (MTR)", .module = "MTR"},
    {.name = "industry-sub-meters-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openUtilitySubMetersDialog>, .fill = readTwoSubMeters, .rows = 3,
     .act = afterSuccess<4>},
    {.name = "industry-sub-meters-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openUtilitySubMetersDialog>, .fill = readTwoSubMeters, .rows = 2,
     .act = afterMeterRefusal},
    {.name = "industry-sub-meters-view-only", .page = "documents",
     .open = onDocuments<&DocumentsPage::openUtilitySubMetersDialog>, .fill = readTwoSubMeters, .rows = 2,
     .launchTitle = "Metered Utility, Sub-Tenant Readings & Service-Charge Billing (MTR)", .module = "MTR",
     .viewOnly = true},
    // The multi-step desks of the sale screen.
    {.name = "industry-split-claims", .page = "pos", .open = onPos<&PosPage::openInsuranceSplitClaimsDialog>,
     .fill = billThreeClaims, .rows = 3,
     .launchTitle = "Insurance & Corporate Panel Co-Pay Split Claim Desk (CLM-INS)", .module = "CLM-INS"},
    {.name = "industry-split-claims-billed", .page = "pos", .open = onPos<&PosPage::openInsuranceSplitClaimsDialog>,
     .fill = billThreeClaims, .rows = 4, .act = afterSuccess<5>},
    {.name = "industry-split-claims-refused", .page = "pos", .open = onPos<&PosPage::openInsuranceSplitClaimsDialog>,
     .fill = billThreeClaims, .rows = 3, .act = afterClaimRefusal},
    {.name = "industry-split-claims-view-only", .page = "pos",
     .open = onPos<&PosPage::openInsuranceSplitClaimsDialog>, .fill = billThreeClaims, .rows = 3,
     .launchTitle = "Insurance & Corporate Panel Co-Pay Split Claim Desk (CLM-INS)", .module = "CLM-INS",
     .viewOnly = true},
    {.name = "industry-prescriptions", .page = "pos", .open = onPos<&PosPage::openRegulatedPrescriptionsDialog>,
     .fill = dispenseThreePrescriptions, .rows = 3,
     .launchTitle = "Regulated Prescriptions, Optical Diopters & Agro-Chemical Permits (RX-DISP)", .module = "RX-DISP"},
    {.name = "industry-prescriptions-billed", .page = "pos", .open = onPos<&PosPage::openRegulatedPrescriptionsDialog>,
     .fill = dispenseThreePrescriptions, .rows = 4, .act = afterSuccess<6>},
    {.name = "industry-prescriptions-refused", .page = "pos",
     .open = onPos<&PosPage::openRegulatedPrescriptionsDialog>, .fill = dispenseThreePrescriptions, .rows = 3,
     .act = afterRefusal},
    {.name = "industry-laundry-tags", .page = "pos", .open = onPos<&PosPage::openLaundryGarmentTicketsDialog>,
     .fill = tagThreeDropOffs, .rows = 3,
     .launchTitle = "Laundry, Dry-Cleaning & Garment Alteration Tag & Rack Tracker (LND-TAG)", .module = "LND-TAG"},
    {.name = "industry-laundry-tags-billed", .page = "pos", .open = onPos<&PosPage::openLaundryGarmentTicketsDialog>,
     .fill = tagThreeDropOffs, .rows = 4, .act = afterSuccess<7>},
    {.name = "industry-laundry-tags-refused", .page = "pos", .open = onPos<&PosPage::openLaundryGarmentTicketsDialog>,
     .fill = tagThreeDropOffs, .rows = 3, .act = afterRefusal},
    {.name = "industry-waybills", .page = "pos", .open = onPos<&PosPage::openCargoParcelWaybillsDialog>,
     .fill = waybillThreeParcels, .rows = 3,
     .launchTitle = "Courier & Inter-Town Cargo Parcel Waybills & Volumetric Weight (WB-CGO)", .module = "WB-CGO"},
    {.name = "industry-waybills-billed", .page = "pos", .open = onPos<&PosPage::openCargoParcelWaybillsDialog>,
     .fill = waybillThreeParcels, .rows = 4, .act = afterSuccess<8>},
    {.name = "industry-waybills-refused", .page = "pos", .open = onPos<&PosPage::openCargoParcelWaybillsDialog>,
     .fill = waybillThreeParcels, .rows = 3, .act = afterRefusal},
    {.name = "industry-banquets", .page = "pos", .open = onPos<&PosPage::openBanquetEventOrdersDialog>,
     .fill = bookThreeBanquets, .rows = 3,
     .launchTitle = "Event Hall, Catering Banquet & Conference Package BEO Planner (EVT-BEO)", .module = "EVT-BEO"},
    {.name = "industry-banquets-billed", .page = "pos", .open = onPos<&PosPage::openBanquetEventOrdersDialog>,
     .fill = bookThreeBanquets, .rows = 4, .act = afterSuccess<9>},
    {.name = "industry-banquets-refused", .page = "pos", .open = onPos<&PosPage::openBanquetEventOrdersDialog>,
     .fill = bookThreeBanquets, .rows = 3, .act = [](QDialog* d) {
         typeClient(d);
         kBuiltDialogs[9].refusing(d);
         press(d);
     }},
    {.name = "industry-car-wash", .page = "pos", .open = onPos<&PosPage::openCarWashBayQueueDialog>,
     .fill = queueThreeVehicles, .rows = 3,
     .launchTitle = "Vehicle Wash, Detailing & Auto-Bay Queue Tracker (CAR-WSH)", .module = "CAR-WSH"},
    {.name = "industry-car-wash-queued", .page = "pos", .open = onPos<&PosPage::openCarWashBayQueueDialog>,
     .fill = queueThreeVehicles, .rows = 4, .act = afterSuccess<10>},
    {.name = "industry-car-wash-paid", .page = "pos", .open = onPos<&PosPage::openCarWashBayQueueDialog>,
     .fill = queueThreeVehicles, .rows = 3, .act = afterWashPaid},
    {.name = "industry-punch-passes", .page = "pos", .open = onPos<&PosPage::openPrepaidSpaPunchPassDialog>,
     .fill = sellThreePasses, .rows = 3,
     .launchTitle = "Salon, Spa & Clinic Prepaid Multi-Session Treatment Punch-Pass (SPA-PKG)", .module = "SPA-PKG"},
    {.name = "industry-punch-passes-sold", .page = "pos", .open = onPos<&PosPage::openPrepaidSpaPunchPassDialog>,
     .fill = sellThreePasses, .rows = 4, .act = afterSuccess<11>},
    {.name = "industry-punch-passes-refused", .page = "pos", .open = onPos<&PosPage::openPrepaidSpaPunchPassDialog>,
     .fill = sellThreePasses, .rows = 3, .act = afterRefusal},
    {.name = "industry-funeral-cases", .page = "pos", .open = onPos<&PosPage::openFuneralParlourCasesDialog>,
     .fill = admitThreeCases, .rows = 3,
     .launchTitle = "Funeral Home / Mortuary Parlour Preservation, Hearse & Casket Package (MRT-CAS)",
     .module = "MRT-CAS"},
    {.name = "industry-funeral-cases-admitted", .page = "pos", .open = onPos<&PosPage::openFuneralParlourCasesDialog>,
     .fill = admitThreeCases, .rows = 4, .act = afterSuccess<12>},
    {.name = "industry-funeral-cases-refused", .page = "pos", .open = onPos<&PosPage::openFuneralParlourCasesDialog>,
     .fill = admitThreeCases, .rows = 3, .act = afterRefusal},
    {.name = "builder-hotel-desk", .page = "documents", .open = onHotelDesk, .fill = checkInTwoGuests, .rows = 2,
     .launchTitle = test::hotel_card_desk::kTitle, .module = "TST-HTL"},
    {.name = "builder-hotel-desk-night", .page = "documents", .open = onHotelDesk, .fill = checkInTwoGuests,
     .rows = 2, .act = afterNightPosted},
    {.name = "builder-hotel-desk-refused", .page = "documents", .open = onHotelDesk, .fill = checkInTwoGuests,
     .rows = 2, .act = afterCheckInRefused},
    {.name = "builder-hotel-desk-view-only", .page = "documents", .open = onHotelDesk, .fill = checkInTwoGuests,
     .rows = 2, .launchTitle = test::hotel_card_desk::kTitle, .module = "TST-HTL", .viewOnly = true},
    {.name = "builder-guard-posts", .page = "documents", .open = onGuardDesk, .fill = enrolAGuardPost, .rows = 1,
     .launchTitle = test::guard_run_desk::kTitle, .module = "TST-SEC"},
    {.name = "builder-guard-posts-billed", .page = "documents", .open = onGuardDesk, .fill = enrolAGuardPost,
     .rows = 1, .act = afterMonthRun},
    // An industry register with no records, under the longest title of its list.
    {.name = "standin-land-plots", .page = "documents", .open = onDocuments<&DocumentsPage::openLandPlotSalesDialog>,
     .fill = [](VaultDatabase&) {}},
    // Launched by its shortcut's short title, the desk shows its own long one.
    {.name = "industry-donor-ledger-by-shortcut", .page = "pos", .open = onPos<&PosPage::openChurchNgoDonorLedgerDialog>,
     .fill = [](VaultDatabase&) {}, .launchTitle = "Tithes, Pledges & Donors",
     .shownTitle = "Church, Mosque & NGO Tithes, Project Pledges & Tax-Exempt Donor Ledger (CHR-DNR)",
     .module = "church_donor"},
    {.name = "industry-fitting-cards", .page = "pos", .open = onPos<&PosPage::openTailoringFittingCardsDialog>,
     .fill = cutFourFittingCards, .rows = 4,
     .launchTitle = "Tailoring, Bespoke Apparel & Uniform Measurement Fitting Card (TLR-FIT)", .module = "TLR-FIT"},
    {.name = "industry-fitting-cards-saved", .page = "pos", .open = onPos<&PosPage::openTailoringFittingCardsDialog>,
     .fill = cutFourFittingCards, .rows = 5, .act = afterFittingCardSaved},
    {.name = "industry-fitting-cards-collected", .page = "pos",
     .open = onPos<&PosPage::openTailoringFittingCardsDialog>, .fill = cutFourFittingCards, .rows = 4,
     .act = afterGarmentCollected},
    {.name = "industry-fitting-cards-refused", .page = "pos", .open = onPos<&PosPage::openTailoringFittingCardsDialog>,
     .fill = cutFourFittingCards, .rows = 4, .act = afterRefusal},
    {.name = "industry-paygo-kits", .page = "pos", .open = onPos<&PosPage::openPaygoSolarTokenDialog>,
     .fill = enrolThreeKits, .rows = 3,
     .launchTitle = "Micro-Irrigation, Solar Kit & PAYGO Lock-Code Token Schedule (PAYG-SOL)", .module = "PAYG-SOL"},
    {.name = "industry-paygo-kits-enrolled", .page = "pos", .open = onPos<&PosPage::openPaygoSolarTokenDialog>,
     .fill = enrolThreeKits, .rows = 4, .act = afterKitEnrolled},
    {.name = "industry-paygo-kits-minted", .page = "pos", .open = onPos<&PosPage::openPaygoSolarTokenDialog>,
     .fill = enrolThreeKits, .rows = 3, .act = afterTokenMinted},
    {.name = "industry-paygo-kits-refused", .page = "pos", .open = onPos<&PosPage::openPaygoSolarTokenDialog>,
     .fill = enrolThreeKits, .rows = 3, .act = afterRefusal},
    {.name = "industry-driving-logbooks", .page = "pos", .open = onPos<&PosPage::openDrivingLogbookCardsDialog>,
     .fill = enrolThreeLearners, .rows = 3,
     .launchTitle = "Driving School / Technical Practical Lesson Logbook & Exam Gate (DRV-LOG)", .module = "DRV-LOG"},
    {.name = "industry-driving-logbooks-enrolled", .page = "pos",
     .open = onPos<&PosPage::openDrivingLogbookCardsDialog>, .fill = enrolThreeLearners, .rows = 4,
     .act = afterLearnerEnrolled},
    {.name = "industry-driving-logbooks-exam-blocked", .page = "pos",
     .open = onPos<&PosPage::openDrivingLogbookCardsDialog>, .fill = enrolThreeLearners, .rows = 3,
     .act = afterExamBlocked},
    {.name = "industry-water-kiosk", .page = "pos", .open = onPos<&PosPage::openWaterKioskBowserDialog>,
     .fill = reconcileThreeShifts, .rows = 3,
     .launchTitle = "Borehole Water Kiosk Tap & Bowser Bulk Tariff Reconciliation (WTR-KSK)", .module = "WTR-KSK"},
    {.name = "industry-water-kiosk-refused", .page = "pos", .open = onPos<&PosPage::openWaterKioskBowserDialog>,
     .fill = reconcileThreeShifts, .rows = 3, .act = afterShiftRefused},
    {.name = "industry-gym-passes", .page = "pos", .open = onPos<&PosPage::openGymCoworkPassesDialog>,
     .fill = enrolFourPasses, .rows = 4,
     .launchTitle = "Gym, Fitness & Co-Working Access Passes & Turnstile (GYM-ACC)", .module = "GYM-ACC"},
    {.name = "industry-gym-passes-frozen", .page = "pos", .open = onPos<&PosPage::openGymCoworkPassesDialog>,
     .fill = enrolFourPasses, .rows = 4, .act = afterPassFrozen},
    {.name = "industry-gym-passes-view-only", .page = "pos", .open = onPos<&PosPage::openGymCoworkPassesDialog>,
     .fill = enrolFourPasses, .rows = 4,
     .launchTitle = "Gym, Fitness & Co-Working Access Passes & Turnstile (GYM-ACC)", .module = "GYM-ACC",
     .viewOnly = true},
    {.name = "industry-booklist-quotes", .page = "pos", .open = onPos<&PosPage::openSchoolBooklistQuotesDialog>,
     .fill = quoteThreeBooklists, .rows = 3,
     .launchTitle = "Bookstore, Uniform & School Booklist Term Bundle Quotation (BKL-TRM)", .module = "BKL-TRM"},
    {.name = "industry-booklist-quotes-sold", .page = "pos", .open = onPos<&PosPage::openSchoolBooklistQuotesDialog>,
     .fill = quoteThreeBooklists, .rows = 3, .act = afterBooklistConverted},
    {.name = "industry-print-estimates", .page = "pos", .open = onPos<&PosPage::openPrintingPressEstimatorDialog>,
     .fill = priceFourPrintJobs, .rows = 4,
     .launchTitle = "Printing Press, Large-Format Banner & Branding Job Estimator (PRT-EST)", .module = "PRT-EST"},
    {.name = "industry-print-estimates-blocked", .page = "pos",
     .open = onPos<&PosPage::openPrintingPressEstimatorDialog>, .fill = priceFourPrintJobs, .rows = 4,
     .act = afterPressRefused},
    {.name = "industry-hotel-folios", .page = "pos", .open = onPos<&PosPage::openHotelRoomFoliosDialog>,
     .fill = checkInFourHotelGuests, .rows = 4,
     .launchTitle = "Hotel / Guest-House Room Folio, Night-Audit & Checkout (HTL-FOL)", .module = "HTL-FOL"},
    {.name = "industry-hotel-folios-checked-in", .page = "pos", .open = onPos<&PosPage::openHotelRoomFoliosDialog>,
     .fill = checkInFourHotelGuests, .rows = 5, .act = afterSuccess<20>},
    {.name = "industry-hotel-folios-checked-out", .page = "pos", .open = onPos<&PosPage::openHotelRoomFoliosDialog>,
     .fill = checkInFourHotelGuests, .rows = 4, .act = afterHotelCheckout},
    {.name = "industry-hotel-folios-refused", .page = "pos", .open = onPos<&PosPage::openHotelRoomFoliosDialog>,
     .fill = checkInFourHotelGuests, .rows = 4, .act = afterRefusal},
    {.name = "industry-hotel-folios-view-only", .page = "pos", .open = onPos<&PosPage::openHotelRoomFoliosDialog>,
     .fill = checkInFourHotelGuests, .rows = 4,
     .launchTitle = "Hotel / Guest-House Room Folio, Night-Audit & Checkout (HTL-FOL)", .module = "HTL-FOL",
     .viewOnly = true},
    {.name = "industry-outwork", .page = "pos", .open = onPos<&PosPage::openExternalOutworkDialog>,
     .fill = sendFourOutworkOrders, .rows = 4,
     .launchTitle = "Sub-Contracted External Lab / Workshop Outwork Orders (OUT)", .module = "OUT"},
    {.name = "industry-outwork-dispatched", .page = "pos", .open = onPos<&PosPage::openExternalOutworkDialog>,
     .fill = sendFourOutworkOrders, .rows = 5, .act = afterSuccess<21>},
    {.name = "industry-outwork-refused", .page = "pos", .open = onPos<&PosPage::openExternalOutworkDialog>,
     .fill = sendFourOutworkOrders, .rows = 4, .act = afterRefusal},
    {.name = "industry-maintenance-contracts", .page = "pos", .open = onPos<&PosPage::openAmcServiceContractsDialog>,
     .fill = enrolFourContracts, .rows = 4,
     .launchTitle = "SLA / Annual Maintenance Contracts & Preventive Service Visits (AMC)", .module = "AMC"},
    {.name = "industry-maintenance-contracts-enrolled", .page = "pos",
     .open = onPos<&PosPage::openAmcServiceContractsDialog>, .fill = enrolFourContracts, .rows = 5,
     .act = afterSuccess<22>},
    {.name = "industry-maintenance-contracts-refused", .page = "pos",
     .open = onPos<&PosPage::openAmcServiceContractsDialog>, .fill = enrolFourContracts, .rows = 4,
     .act = afterRefusal},
    {.name = "industry-milling-runs", .page = "pos", .open = onPos<&PosPage::openGrainMillingTollDialog>,
     .fill = logMillingRuns<3>, .rows = 3,
     .launchTitle = "Posho, Maize Flour & Cold-Pressed Oil Milling Toll & Bran Ledger (MIL-TOL)", .module = "MIL-TOL"},
    {.name = "industry-milling-runs-logged", .page = "pos", .open = onPos<&PosPage::openGrainMillingTollDialog>,
     .fill = logMillingRuns<2>, .rows = 3, .act = afterSuccess<23>},
    {.name = "industry-milling-runs-refused", .page = "pos", .open = onPos<&PosPage::openGrainMillingTollDialog>,
     .fill = logMillingRuns<3>, .rows = 3, .act = [](QDialog* d) {
         typeClient(d);
         kBuiltDialogs[23].refusing(d);
         press(d);
     }},
    {.name = "industry-optical-orders", .page = "pos", .open = onPos<&PosPage::openOpticalRefractionLabDialog>,
     .fill = openOpticalOrders<3>, .rows = 3,
     .launchTitle = "Optician & Eye Clinic Refraction Rx (SPH/CYL/AXIS/PD) & Lens Lab (OPT-LEN)", .module = "OPT-LEN"},
    {.name = "industry-optical-orders-opened", .page = "pos", .open = onPos<&PosPage::openOpticalRefractionLabDialog>,
     .fill = openOpticalOrders<2>, .rows = 3, .act = afterSuccess<24>},
    {.name = "industry-optical-orders-view-only", .page = "pos",
     .open = onPos<&PosPage::openOpticalRefractionLabDialog>, .fill = openOpticalOrders<3>, .rows = 3,
     .launchTitle = "Optician & Eye Clinic Refraction Rx (SPH/CYL/AXIS/PD) & Lens Lab (OPT-LEN)", .module = "OPT-LEN",
     .viewOnly = true},
    {.name = "industry-rider-cod", .page = "pos", .open = onPos<&PosPage::openRiderCodRemittanceDialog>,
     .fill = settleThreeCodRuns, .rows = 3,
     .launchTitle = "Courier & Boda-Boda Rider COD Remittance & Merchant Net Payout (COD-RDR)", .module = "COD-RDR"},
    {.name = "industry-rider-cod-settled", .page = "pos", .open = onPos<&PosPage::openRiderCodRemittanceDialog>,
     .fill = settleThreeCodRuns, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "COD-RDR"); }},
    {.name = "industry-rider-cod-refused", .page = "pos", .open = onPos<&PosPage::openRiderCodRemittanceDialog>,
     .fill = settleThreeCodRuns, .rows = 3, .act = afterRefusal},
    {.name = "industry-kwh-tokens", .page = "pos", .open = onPos<&PosPage::openPrepaidKwhTokenVendingDialog>,
     .fill = vendThreeKwhTokens, .rows = 3,
     .launchTitle = "Solar Mini-Grid & Estate Prepaid Sub-Meter Token Vending (KWH-VND)", .module = "KWH-VND"},
    {.name = "industry-kwh-tokens-vended", .page = "pos", .open = onPos<&PosPage::openPrepaidKwhTokenVendingDialog>,
     .fill = vendThreeKwhTokens, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "KWH-VND"); }},
    {.name = "industry-ambulance-dispatch", .page = "pos", .open = onPos<&PosPage::openAmbulanceDispatchDialog>,
     .fill = dispatchThreeAmbulances, .rows = 3,
     .launchTitle = "Private Ambulance, Air-Evac & Patient Transfer Oxygen/Paramedic Tariff (AMB-DSP)",
     .module = "AMB-DSP"},
    {.name = "industry-ambulance-dispatch-billed", .page = "pos", .open = onPos<&PosPage::openAmbulanceDispatchDialog>,
     .fill = dispatchThreeAmbulances, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "AMB-DSP"); }},
    {.name = "industry-ambulance-dispatch-view-only", .page = "pos", .open = onPos<&PosPage::openAmbulanceDispatchDialog>,
     .fill = dispatchThreeAmbulances, .rows = 3,
     .launchTitle = "Private Ambulance, Air-Evac & Patient Transfer Oxygen/Paramedic Tariff (AMB-DSP)",
     .module = "AMB-DSP", .viewOnly = true},
    {.name = "industry-dental-chart", .page = "pos", .open = onPos<&PosPage::openDentalToothChartDialog>,
     .fill = billTwoDentalProcedures, .rows = 2,
     .launchTitle = "Dental Clinic Tooth-Chart (FDI 11\u201348), Crown Lab & Insurer Split (DNT-CHR)", .module = "DNT-CHR"},
    {.name = "industry-dental-chart-billed", .page = "pos", .open = onPos<&PosPage::openDentalToothChartDialog>,
     .fill = billTwoDentalProcedures, .rows = 3, .act = [](QDialog* d) { afterSuccessOf(d, "DNT-CHR"); }},
    {.name = "industry-vessel-manifests", .page = "pos", .open = onPos<&PosPage::openSafariVesselManifestsDialog>,
     .fill = clearTwoSafariManifests, .rows = 2,
     .launchTitle = "Marina, Boat Charter, Safari Vehicle & Tour Seat Manifest (SAF-MNF)", .module = "SAF-MNF"},
    {.name = "industry-vessel-manifests-refused", .page = "pos", .open = onPos<&PosPage::openSafariVesselManifestsDialog>,
     .fill = clearTwoSafariManifests, .rows = 2, .act = [](QDialog* d) { afterRefusalOf(d, "SAF-MNF"); }},
    {.name = "industry-lab-specimens", .page = "pos", .open = onPos<&PosPage::openDiagnosticLabSpecimensDialog>,
     .fill = registerThreeLabSpecimens, .rows = 3,
     .launchTitle = "Diagnostic Medical Lab Specimen Barcode, Reference Range & Sign-Off (LAB-SPC)", .module = "LAB-SPC"},
    {.name = "industry-lab-specimens-logged", .page = "pos", .open = onPos<&PosPage::openDiagnosticLabSpecimensDialog>,
     .fill = registerThreeLabSpecimens, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "LAB-SPC"); }},
    {.name = "industry-lab-specimens-view-only", .page = "pos", .open = onPos<&PosPage::openDiagnosticLabSpecimensDialog>,
     .fill = registerThreeLabSpecimens, .rows = 3,
     .launchTitle = "Diagnostic Medical Lab Specimen Barcode, Reference Range & Sign-Off (LAB-SPC)", .module = "LAB-SPC",
     .viewOnly = true},
    {.name = "industry-car-park-barrier", .page = "pos", .open = onPos<&PosPage::openCarParkBarrierDeskDialog>,
     .fill = settleThreeCarParkExits, .rows = 3,
     .launchTitle = "Commercial Car Park, Valet & Monthly Season Ticket Barrier Desk (PRK-TKT)", .module = "PRK-TKT"},
    {.name = "industry-car-park-barrier-opened", .page = "pos", .open = onPos<&PosPage::openCarParkBarrierDeskDialog>,
     .fill = settleThreeCarParkExits, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "PRK-TKT"); }},
    {.name = "industry-studio-gear", .page = "pos", .open = onPos<&PosPage::openStudioGearRentalDialog>,
     .fill = rentThreeStudioKits, .rows = 3,
     .launchTitle = "Film, Photography & Sound Studio Gear Rental Kit & Deposit Return (STU-GER)", .module = "STU-GER"},
    {.name = "industry-studio-gear-checked-out", .page = "pos", .open = onPos<&PosPage::openStudioGearRentalDialog>,
     .fill = rentThreeStudioKits, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "STU-GER"); }},
    {.name = "industry-studio-gear-returned", .page = "pos", .open = onPos<&PosPage::openStudioGearRentalDialog>,
     .fill = rentThreeStudioKits, .rows = 3, .act = afterStudioKitReturned},
    {.name = "industry-ward-admissions", .page = "pos", .open = onPos<&PosPage::openMedicalWardAdmissionsDialog>,
     .fill = admitThreeWardPatients, .rows = 3,
     .launchTitle = "Private Medical Ward Bed-Days, Theatre Consumables & Discharge Clearance (WRD-ADM)",
     .module = "WRD-ADM"},
    {.name = "industry-ward-admissions-discharged", .page = "pos",
     .open = onPos<&PosPage::openMedicalWardAdmissionsDialog>, .fill = admitThreeWardPatients, .rows = 3,
     .act = afterWardPatientDischarged},
    {.name = "industry-ward-admissions-view-only", .page = "pos",
     .open = onPos<&PosPage::openMedicalWardAdmissionsDialog>, .fill = admitThreeWardPatients, .rows = 3,
     .launchTitle = "Private Medical Ward Bed-Days, Theatre Consumables & Discharge Clearance (WRD-ADM)",
     .module = "WRD-ADM", .viewOnly = true},
    {.name = "industry-hostel-rooms", .page = "pos", .open = onPos<&PosPage::openStudentHostelRoomsDialog>,
     .fill = allocateThreeHostelBeds, .rows = 3,
     .launchTitle = "University & College Hostel Room Allocation, Caution Deposit & Semester Billing (HST-RM)",
     .module = "HST-RM"},
    {.name = "industry-hostel-rooms-allocated", .page = "pos", .open = onPos<&PosPage::openStudentHostelRoomsDialog>,
     .fill = allocateThreeHostelBeds, .rows = 4, .act = afterHostelBedAllocated},
    {.name = "industry-container-depot", .page = "pos", .open = onPos<&PosPage::openContainerDepotDemurrageDialog>,
     .fill = gateOutThreeContainers, .rows = 3,
     .launchTitle = "Port Container Depot / ICD Demurrage Free-Days & Gate-Out Release Order (ICD-CNT)",
     .module = "ICD-CNT"},
    {.name = "industry-container-depot-blocked", .page = "pos",
     .open = onPos<&PosPage::openContainerDepotDemurrageDialog>, .fill = gateOutThreeContainers, .rows = 3,
     .act = afterRefusal},
    {.name = "industry-event-ticketing", .page = "pos", .open = onPos<&PosPage::openEventTicketingDeskDialog>,
     .fill = openThreeEvents, .rows = 3,
     .launchTitle = "Concert, Conference & Festival Tiered Event Ticketing & Promoter Settlement (EVT-TKT)",
     .module = "EVT-TKT"},
    {.name = "industry-event-ticketing-settled", .page = "pos", .open = onPos<&PosPage::openEventTicketingDeskDialog>,
     .fill = openThreeEvents, .rows = 3, .act = afterEventSettled},
    {.name = "industry-carpet-cleaning", .page = "pos", .open = onPos<&PosPage::openCarpetRugCleaningDialog>,
     .fill = washThreeRugs, .rows = 3,
     .launchTitle = "Carpet, Rug & Upholstery Sq-Ft Cleaning Studio & Pre-Inspection Gate (CRP-CLN)", .module = "CRP-CLN"},
    {.name = "industry-carpet-cleaning-billed", .page = "pos", .open = onPos<&PosPage::openCarpetRugCleaningDialog>,
     .fill = washThreeRugs, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "CRP-CLN"); }},
    {.name = "industry-golf-club", .page = "pos", .open = onPos<&PosPage::openGolfCountryClubDialog>,
     .fill = checkInThreeTeeGroups, .rows = 3,
     .launchTitle = "Golf & Country Club Green-Fee, Caddie, Buggy & Handicap Desk (GLF-CLB)", .module = "GLF-CLB"},
    {.name = "industry-golf-club-checked-in", .page = "pos", .open = onPos<&PosPage::openGolfCountryClubDialog>,
     .fill = checkInThreeTeeGroups, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "GLF-CLB"); }},
    {.name = "industry-pet-boarding", .page = "pos", .open = onPos<&PosPage::openPetBoardingKennelDialog>,
     .fill = boardThreePets, .rows = 3,
     .launchTitle = "Pet Boarding Kennel, Grooming Spa & Vaccination Clearance Gate (PET-BRD)", .module = "PET-BRD"},
    {.name = "industry-pet-boarding-checked-in", .page = "pos", .open = onPos<&PosPage::openPetBoardingKennelDialog>,
     .fill = boardThreePets, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "PET-BRD"); }},
    {.name = "industry-pet-boarding-refused", .page = "pos", .open = onPos<&PosPage::openPetBoardingKennelDialog>,
     .fill = boardThreePets, .rows = 3, .act = [](QDialog* d) { afterRefusalOf(d, "PET-BRD"); }},
    {.name = "industry-music-studio", .page = "pos", .open = onPos<&PosPage::openMusicStudioSessionsDialog>,
     .fill = bookThreeStudioSessions, .rows = 3,
     .launchTitle = "Music Recording Studio, Podcast Booth & Master-Stem Sign-Off Desk (MSC-STD)", .module = "MSC-STD"},
    {.name = "industry-music-studio-booked", .page = "pos", .open = onPos<&PosPage::openMusicStudioSessionsDialog>,
     .fill = bookThreeStudioSessions, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "MSC-STD"); }},
    {.name = "industry-music-studio-released", .page = "pos", .open = onPos<&PosPage::openMusicStudioSessionsDialog>,
     .fill = bookThreeStudioSessions, .rows = 3, .act = afterStudioStemsReleased},
    {.name = "industry-music-studio-view-only", .page = "pos", .open = onPos<&PosPage::openMusicStudioSessionsDialog>,
     .fill = bookThreeStudioSessions, .rows = 3,
     .launchTitle = "Music Recording Studio, Podcast Booth & Master-Stem Sign-Off Desk (MSC-STD)", .module = "MSC-STD",
     .viewOnly = true},
    {.name = "industry-ev-charging", .page = "pos", .open = onPos<&PosPage::openEvChargingStationDialog>,
     .fill = settleThreeEvSessions, .rows = 3,
     .launchTitle = "EV Charging Station Fast-DC kWh Metering & Idle Overstay Penalty Desk (EVS-CHG)",
     .module = "EVS-CHG"},
    {.name = "industry-ev-charging-settled", .page = "pos", .open = onPos<&PosPage::openEvChargingStationDialog>,
     .fill = settleThreeEvSessions, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "EVS-CHG"); }},
    {.name = "industry-aviation-fbo", .page = "pos", .open = onPos<&PosPage::openAviationFboHandlingDialog>,
     .fill = handleThreeAircraft, .rows = 3,
     .launchTitle = "Private Aviation FBO Jet-A1 Fuel Uplift, Hangar Parking & CAA Handling (AVI-FBO)",
     .module = "AVI-FBO"},
    {.name = "industry-aviation-fbo-blocked", .page = "pos", .open = onPos<&PosPage::openAviationFboHandlingDialog>,
     .fill = handleThreeAircraft, .rows = 3, .act = [](QDialog* d) { afterRefusalOf(d, "AVI-FBO"); }},
    {.name = "industry-aviation-fbo-cleared", .page = "pos", .open = onPos<&PosPage::openAviationFboHandlingDialog>,
     .fill = handleThreeAircraft, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "AVI-FBO"); }},
    {.name = "industry-school-bus", .page = "pos", .open = onPos<&PosPage::openSchoolBusTransportDialog>,
     .fill = issueThreeBusPasses, .rows = 3,
     .launchTitle = "Private School Bus Transport Termly Route Pass & Boarding Gate (SCH-BUS)", .module = "SCH-BUS"},
    {.name = "industry-school-bus-cleared", .page = "pos", .open = onPos<&PosPage::openSchoolBusTransportDialog>,
     .fill = issueThreeBusPasses, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "SCH-BUS"); }},
    {.name = "industry-school-bus-blocked", .page = "pos", .open = onPos<&PosPage::openSchoolBusTransportDialog>,
     .fill = issueThreeBusPasses, .rows = 3, .act = [](QDialog* d) { afterRefusalOf(d, "SCH-BUS"); }},
    {.name = "industry-charter-flights", .page = "pos", .open = onPos<&PosPage::openCharterAviationFlightDialog>,
     .fill = clearThreeCharterFlights, .rows = 3,
     .launchTitle = "Private Charter Aviation, Safari Bush-Flight & KCAA Airworthiness Gate (AVN-CHT)",
     .module = "AVN-CHT"},
    {.name = "industry-charter-flights-cleared", .page = "pos", .open = onPos<&PosPage::openCharterAviationFlightDialog>,
     .fill = clearThreeCharterFlights, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "AVN-CHT"); }},
    {.name = "industry-charter-flights-refused", .page = "pos", .open = onPos<&PosPage::openCharterAviationFlightDialog>,
     .fill = clearThreeCharterFlights, .rows = 3, .act = [](QDialog* d) { afterRefusalOf(d, "AVN-CHT"); }},
    {.name = "industry-therapy-iep", .page = "pos", .open = onPos<&PosPage::openPediatricTherapyIepDialog>,
     .fill = enrollThreeTherapyPlans, .rows = 3,
     .launchTitle = "Pediatric Speech, Occupational & ABA Therapy IEP Plan & Co-Pay Split (THR-IEP)",
     .module = "THR-IEP"},
    {.name = "industry-therapy-iep-enrolled", .page = "pos", .open = onPos<&PosPage::openPediatricTherapyIepDialog>,
     .fill = enrollThreeTherapyPlans, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "THR-IEP"); }},
    {.name = "industry-therapy-iep-logged", .page = "pos", .open = onPos<&PosPage::openPediatricTherapyIepDialog>,
     .fill = enrollThreeTherapyPlans, .rows = 3, .act = afterTherapySessionLogged},
    {.name = "industry-signage-led", .page = "pos", .open = onPos<&PosPage::openSignageLedFabDialog>,
     .fill = certifyThreeSignageOrders, .rows = 3,
     .launchTitle = "Signage, Large-Format Vinyl & LED Billboard Structural Safety Desk (SGN-LED)", .module = "SGN-LED"},
    {.name = "industry-signage-led-certified", .page = "pos", .open = onPos<&PosPage::openSignageLedFabDialog>,
     .fill = certifyThreeSignageOrders, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "SGN-LED"); }},
    {.name = "industry-hvac-commissioning", .page = "pos", .open = onPos<&PosPage::openHvacPumpCommissioningDialog>,
     .fill = commissionThreeHvacJobs, .rows = 3,
     .launchTitle = "Borehole Pump, Generator & Commercial HVAC Commissioning Load-Test Desk (HVC-CMS)",
     .module = "HVC-CMS"},
    {.name = "industry-hvac-commissioning-blocked", .page = "pos",
     .open = onPos<&PosPage::openHvacPumpCommissioningDialog>, .fill = commissionThreeHvacJobs, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "HVC-CMS"); }},
    {.name = "industry-hvac-commissioning-handed-over", .page = "pos",
     .open = onPos<&PosPage::openHvacPumpCommissioningDialog>, .fill = commissionThreeHvacJobs, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "HVC-CMS"); }},
    {.name = "industry-lift-amc", .page = "pos", .open = onPos<&PosPage::openElevatorLiftAmcDialog>,
     .fill = clearThreeLiftContracts, .rows = 3,
     .launchTitle = "Elevator, Escalator & Lift Monthly Statutory Safety AMC & DOSH Desk (LFT-AMC)", .module = "LFT-AMC"},
    {.name = "industry-lift-amc-cleared", .page = "pos", .open = onPos<&PosPage::openElevatorLiftAmcDialog>,
     .fill = clearThreeLiftContracts, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "LFT-AMC"); }},
    {.name = "industry-air-waybills", .page = "pos", .open = onPos<&PosPage::openAirFreightAwbDialog>,
     .fill = billThreeAirWaybills, .rows = 3,
     .launchTitle = "Air Freight & Express Courier Volumetric Weight (LxWxH/5000) & AWB Billing (AIR-AWB)",
     .module = "AIR-AWB"},
    {.name = "industry-air-waybills-billed", .page = "pos", .open = onPos<&PosPage::openAirFreightAwbDialog>,
     .fill = billThreeAirWaybills, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "AIR-AWB"); }},
    {.name = "industry-marina-berths", .page = "pos", .open = onPos<&PosPage::openMarinaYachtBerthsDialog>,
     .fill = clearThreeYachtBerths, .rows = 3,
     .launchTitle = "Marina & Boatyard Yacht Mooring Berth Tariff, Shore-Power & Slipway Billing (MAR-BRH)",
     .module = "MAR-BRH"},
    {.name = "industry-marina-berths-blocked", .page = "pos", .open = onPos<&PosPage::openMarinaYachtBerthsDialog>,
     .fill = clearThreeYachtBerths, .rows = 3, .act = [](QDialog* d) { afterRefusalOf(d, "MAR-BRH"); }},
    {.name = "industry-advocate-trust", .page = "pos", .open = onPos<&PosPage::openAdvocateTrustMattersDialog>,
     .fill = billThreeAdvocateMatters, .rows = 3,
     .launchTitle = "Law Firm Advocate Client Escrow Trust Account & LSK Scale Fee Note Desk (LAW-TRN)",
     .module = "LAW-TRN"},
    {.name = "industry-advocate-trust-billed", .page = "pos", .open = onPos<&PosPage::openAdvocateTrustMattersDialog>,
     .fill = billThreeAdvocateMatters, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "LAW-TRN"); }},
    {.name = "industry-safari-lodge", .page = "pos", .open = onPos<&PosPage::openSafariLodgeFoliosDialog>,
     .fill = settleThreeLodgeFolios, .rows = 3,
     .launchTitle = "Safari Lodge & Resort Half-Board Sharing, Park Conservancy Levy & Game-Drive Folio (LDG-SAF)",
     .module = "LDG-SAF"},
    {.name = "industry-safari-lodge-settled", .page = "pos", .open = onPos<&PosPage::openSafariLodgeFoliosDialog>,
     .fill = settleThreeLodgeFolios, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "LDG-SAF"); }},
    {.name = "industry-vehicle-deals", .page = "pos", .open = onPos<&PosPage::openCarDealershipDealsDialog>,
     .fill = releaseThreeVehicleDeals, .rows = 3,
     .launchTitle = "Car Dealership Showroom Trade-In Valuation & NTSA TIMS Logbook Gate (CAR-DLR)", .module = "CAR-DLR"},
    {.name = "industry-vehicle-deals-released", .page = "pos", .open = onPos<&PosPage::openCarDealershipDealsDialog>,
     .fill = releaseThreeVehicleDeals, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "CAR-DLR"); }},
    {.name = "industry-vehicle-deals-refused", .page = "pos", .open = onPos<&PosPage::openCarDealershipDealsDialog>,
     .fill = releaseThreeVehicleDeals, .rows = 3, .act = [](QDialog* d) { afterRefusalOf(d, "CAR-DLR"); }},
    {.name = "industry-event-cakes", .page = "pos", .open = onPos<&PosPage::openCustomEventCakeDialog>,
     .fill = bakeThreeEventCakes, .rows = 3,
     .launchTitle = "Custom Wedding & Event Cake Tier Studio, Allergen Proof & Cold Delivery (CKR-EVT)",
     .module = "CKR-EVT"},
    {.name = "industry-event-cakes-billed", .page = "pos", .open = onPos<&PosPage::openCustomEventCakeDialog>,
     .fill = bakeThreeEventCakes, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "CKR-EVT"); }},
    {.name = "industry-event-cakes-refused", .page = "pos", .open = onPos<&PosPage::openCustomEventCakeDialog>,
     .fill = bakeThreeEventCakes, .rows = 3, .act = [](QDialog* d) { afterRefusalOf(d, "CKR-EVT"); }},
    {.name = "industry-agri-drone", .page = "pos", .open = onPos<&PosPage::openAgriDroneSprayDialog>,
     .fill = flyDroneAcademyOshMissions, .rows = 3,
     .launchTitle = "Commercial Agricultural Drone Crop-Spraying & KCAA RPA Pilot Gate (DRN-AGR)", .module = "DRN-AGR"},
    {.name = "industry-agri-drone-billed", .page = "pos", .open = onPos<&PosPage::openAgriDroneSprayDialog>,
     .fill = flyDroneAcademyOshMissions, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "DRN-AGR"); }},
    {.name = "industry-sports-academy", .page = "pos", .open = onPos<&PosPage::openSportsAcademyDialog>,
     .fill = enrolDroneAcademyOshAthletes, .rows = 3,
     .launchTitle = "Sports Academy Term Coaching Enrollment, Kit Bundle & Medical Gate (SPT-ACD)", .module = "SPT-ACD"},
    {.name = "industry-sports-academy-blocked", .page = "pos", .open = onPos<&PosPage::openSportsAcademyDialog>,
     .fill = enrolDroneAcademyOshAthletes, .rows = 3, .act = [](QDialog* d) { afterRefusalOf(d, "SPT-ACD"); }},
    {.name = "industry-osh-training", .page = "pos", .open = onPos<&PosPage::openOshSafetyTrainingDialog>,
     .fill = certifyDroneAcademyOshCohorts, .rows = 3,
     .launchTitle = "Corporate Safety (OSHA), First-Aid & Forklift NITA/DOSH Training Desk (OSH-TRN)",
     .module = "OSH-TRN"},
    {.name = "industry-osh-training-certified", .page = "pos", .open = onPos<&PosPage::openOshSafetyTrainingDialog>,
     .fill = certifyDroneAcademyOshCohorts, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "OSH-TRN"); }},
    {.name = "industry-tow-recovery", .page = "pos", .open = onPos<&PosPage::openRoadsideTowRecoveryDialog>,
     .fill = dispatchTwoTowShotRecoveries, .rows = 2,
     .launchTitle = "Roadside Breakdown Recovery & Flatbed Towing Dispatch Desk (TOW-RCV)", .module = "TOW-RCV"},
    {.name = "industry-tow-recovery-dispatched", .page = "pos", .open = onPos<&PosPage::openRoadsideTowRecoveryDialog>,
     .fill = dispatchTwoTowShotRecoveries, .rows = 3, .act = [](QDialog* d) { afterSuccessOf(d, "TOW-RCV"); }},
    {.name = "industry-physio-plans", .page = "pos", .open = onPos<&PosPage::openPhysioRehabCarePlansDialog>,
     .fill = enrolThreePhysioShotPlans, .rows = 3,
     .launchTitle = "Physiotherapy & Rehab Clinic Multi-Session Care Plan, ROM Gate & Co-Pay Split (PHY-RHB)",
     .module = "PHY-RHB"},
    {.name = "industry-physio-plans-signed", .page = "pos", .open = onPos<&PosPage::openPhysioRehabCarePlansDialog>,
     .fill = enrolThreePhysioShotPlans, .rows = 3, .act = afterPhysioShotSessionSigned},
    {.name = "industry-physio-plans-view-only", .page = "pos", .open = onPos<&PosPage::openPhysioRehabCarePlansDialog>,
     .fill = enrolThreePhysioShotPlans, .rows = 3,
     .launchTitle = "Physiotherapy & Rehab Clinic Multi-Session Care Plan, ROM Gate & Co-Pay Split (PHY-RHB)",
     .module = "PHY-RHB", .viewOnly = true},
    {.name = "industry-donor-ledger", .page = "pos", .open = onPos<&PosPage::openChurchNgoDonorLedgerDialog>,
     .fill = recordDonorShotGifts<3>, .rows = 3,
     .launchTitle = "Church, Mosque & NGO Tithes, Project Pledges & Tax-Exempt Donor Ledger (CHR-DNR)",
     .module = "CHR-DNR"},
    {.name = "industry-donor-ledger-recorded", .page = "pos", .open = onPos<&PosPage::openChurchNgoDonorLedgerDialog>,
     .fill = recordDonorShotGifts<2>, .rows = 3, .act = [](QDialog* d) { afterSuccessOf(d, "CHR-DNR"); }},
    {.name = "industry-isotope-orders", .page = "pos", .open = onPos<&PosPage::openNuclearMedicinePetDialog>,
     .fill = ntcDispenseThreeIsotopeOrders, .rows = 3,
     .launchTitle = "Nuclear Medicine PET-CT & KNRA Radiation Safety Gate (NUC-MED)", .module = "NUC-MED"},
    {.name = "industry-isotope-orders-cleared", .page = "pos", .open = onPos<&PosPage::openNuclearMedicinePetDialog>,
     .fill = ntcDispenseThreeIsotopeOrders, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "NUC-MED"); }},
    {.name = "industry-isotope-orders-refused", .page = "pos", .open = onPos<&PosPage::openNuclearMedicinePetDialog>,
     .fill = ntcDispenseThreeIsotopeOrders, .rows = 3, .act = [](QDialog* d) { afterRefusalOf(d, "NUC-MED"); }},
    {.name = "industry-geothermal-wellheads", .page = "pos", .open = onPos<&PosPage::openGeothermalWellheadDialog>,
     .fill = ntcTestThreeWellheads, .rows = 3,
     .launchTitle = "Geothermal Steam Wellhead Testing & EPRA Pressure Gate (>=12.0 bar) (GEO-STM)", .module = "GEO-STM"},
    {.name = "industry-geothermal-wellheads-cleared", .page = "pos",
     .open = onPos<&PosPage::openGeothermalWellheadDialog>, .fill = ntcTestThreeWellheads, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "GEO-STM"); }},
    {.name = "industry-geothermal-wellheads-refused", .page = "pos",
     .open = onPos<&PosPage::openGeothermalWellheadDialog>, .fill = ntcTestThreeWellheads, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "GEO-STM"); }},
    {.name = "industry-fibre-links", .page = "pos", .open = onPos<&PosPage::openFiberOpticOspDialog>,
     .fill = handOverThreeFibreLinks, .rows = 3,
     .launchTitle = "Underground Fiber-Optic Trenching, Splicing & OTDR Loss Gate (<=0.35 dB/km) (FBR-OSP)",
     .module = "FBR-OSP"},
    {.name = "industry-fibre-links-accepted", .page = "pos", .open = onPos<&PosPage::openFiberOpticOspDialog>,
     .fill = handOverThreeFibreLinks, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "FBR-OSP"); }},
    {.name = "industry-fibre-links-refused", .page = "pos", .open = onPos<&PosPage::openFiberOpticOspDialog>,
     .fill = handOverThreeFibreLinks, .rows = 3, .act = [](QDialog* d) { afterRefusalOf(d, "FBR-OSP"); }},
    {.name = "industry-ivf-cycles", .page = "pos", .open = onPos<&PosPage::openIvfFertilityLabDialog>,
     .fill = settleThreeIvfCycles, .rows = 3,
     .launchTitle = "Fertility & IVF Embryology Lab Cycle & Double-Witness Gate (IVF-CLN)", .module = "IVF-CLN"},
    {.name = "industry-ivf-cycles-settled", .page = "pos", .open = onPos<&PosPage::openIvfFertilityLabDialog>,
     .fill = settleThreeIvfCycles, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "IVF-CLN"); }},
    {.name = "industry-ivf-cycles-refused", .page = "pos", .open = onPos<&PosPage::openIvfFertilityLabDialog>,
     .fill = settleThreeIvfCycles, .rows = 3, .act = [](QDialog* d) { afterRefusalOf(d, "IVF-CLN"); }},
    {.name = "industry-tank-dips", .page = "inventory", .open = onInventory<&InventoryPage::openBulkTankDipDialog>,
     .fill = dipThreeTanks, .rows = 3,
     .launchTitle = "Bulk Fuel, LPG Sphere & Borehole Water Tank Dip-Stick Reconciliation (TNK-DIP)", .module = "TNK-DIP"},
    {.name = "industry-pledges", .page = "inventory", .open = onInventory<&InventoryPage::openCollateralPledgesDialog>,
     .fill = pledgeThreeItems, .rows = 3,
     .launchTitle = "Pawnshop / Collateralized Micro-Pledge & Buy-Back Custody Vault (PWN-PLG)", .module = "PWN-PLG"},
    {.name = "industry-bakery-yield", .page = "inventory",
     .open = onInventory<&InventoryPage::openBakeryYieldMarkdownDialog>, .fill = bakeThreeBatches, .rows = 3,
     .launchTitle = "Bakery / Kitchen Daily Yield & Unsold Evening Markdown (BKR-YLD)", .module = "BKR-YLD"},
    {.name = "industry-coop-weighments", .page = "inventory",
     .open = onInventory<&InventoryPage::openCooperativeWeighmentsDialog>, .fill = weighThreeFarmers, .rows = 3,
     .launchTitle = "Cooperative / SACCO Milk, Tea & Coffee Daily Weighment Cumulator (AG-CUM)",
     .module = "AG-CUM"},
    {.name = "industry-cold-chain", .page = "inventory", .open = onInventory<&InventoryPage::openColdChainTempLogsDialog>,
     .fill = logThreeColdChainReadings, .rows = 3,
     .launchTitle = "Cold-Chain Temperature Excursion Log & HACCP Compliance Register (COLD-LOG)", .module = "COLD-LOG"},
    {.name = "industry-cold-chain-logged", .page = "inventory",
     .open = onInventory<&InventoryPage::openColdChainTempLogsDialog>, .fill = logThreeColdChainReadings, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "COLD-LOG"); }},
    {.name = "industry-cold-chain-view-only", .page = "inventory",
     .open = onInventory<&InventoryPage::openColdChainTempLogsDialog>, .fill = logThreeColdChainReadings, .rows = 3,
     .launchTitle = "Cold-Chain Temperature Excursion Log & HACCP Compliance Register (COLD-LOG)", .module = "COLD-LOG",
     .viewOnly = true},
    {.name = "industry-consignment-in", .page = "inventory",
     .open = onInventory<&InventoryPage::openConsignmentInStockDialog>, .fill = receiveThreeConsignments, .rows = 3,
     .launchTitle = "Consignment-In Supplier Stock & Pay-On-Scan Settlement (CSG-IN)", .module = "CSG-IN"},
    {.name = "industry-consignment-in-received", .page = "inventory",
     .open = onInventory<&InventoryPage::openConsignmentInStockDialog>, .fill = receiveThreeConsignments, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "CSG-IN"); }},
    {.name = "industry-dimensional-cuts", .page = "inventory",
     .open = onInventory<&InventoryPage::openDimensionalCutPricingDialog>, .fill = priceThreeCuts, .rows = 3,
     .launchTitle = "Dimensional Cut-to-Size Pricing Studio \u2014 Glass, Timber, Steel & Sheets (DIM-CUT)",
     .module = "DIM-CUT"},
    {.name = "industry-dimensional-cuts-billed", .page = "inventory",
     .open = onInventory<&InventoryPage::openDimensionalCutPricingDialog>, .fill = priceThreeCuts, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "DIM-CUT"); }},
    {.name = "industry-vet-cards", .page = "inventory",
     .open = onInventory<&InventoryPage::openVeterinaryVaccinationCardsDialog>, .fill = issueThreeVetCards, .rows = 3,
     .launchTitle = "Veterinary Herd / Pet Vaccination, Deworming & Withdrawal Card (VET-VAC)", .module = "VET-VAC"},
    {.name = "industry-storage-lots", .page = "inventory",
     .open = onInventory<&InventoryPage::openThirdPartyStorageBillingDialog>, .fill = takeInThreeStorageLots, .rows = 3,
     .launchTitle = "Cold-Storage / Grain Warehouse Third-Party Pallet Space Billing (WHS-STR)", .module = "WHS-STR"},
    {.name = "industry-kiln-batches", .page = "inventory",
     .open = onInventory<&InventoryPage::openSawmillKilnBatchesDialog>, .fill = loadThreeKilnBatches, .rows = 3,
     .launchTitle = "Timber Sawmill / Log Recovery & Kiln Seasoning Batch Tracker (SAW-KIL)", .module = "SAW-KIL"},
    {.name = "industry-kiln-batches-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openSawmillKilnBatchesDialog>, .fill = loadThreeKilnBatches, .rows = 3,
     .act = [](QDialog* d) { press(d); }},
    {.name = "industry-scrap-weigh-ins", .page = "inventory", .open = onInventory<&InventoryPage::openScrapMetalWeighInDialog>,
     .fill = payThreeScrapCollectors, .rows = 3,
     .launchTitle = "Recycling, Scrap Metal & PET Bailer Weigh-In Payout Desk (SCR-BUY)", .module = "SCR-BUY"},
    {.name = "industry-scrap-weigh-ins-paid", .page = "inventory",
     .open = onInventory<&InventoryPage::openScrapMetalWeighInDialog>, .fill = payThreeScrapCollectors, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "SCR-BUY"); }},
    {.name = "industry-produce-grading", .page = "inventory",
     .open = onInventory<&InventoryPage::openFactoryProduceGradingDialog>, .fill = gradeThreeGrowerDeliveries, .rows = 3,
     .launchTitle = "Tea / Coffee / Macadamia Factory Green-Leaf Grading & Bonus Pool (FAC-GRD)", .module = "FAC-GRD"},
    {.name = "industry-produce-grading-bonus-paid", .page = "inventory",
     .open = onInventory<&InventoryPage::openFactoryProduceGradingDialog>, .fill = gradeThreeGrowerDeliveries, .rows = 3,
     .act = [](QDialog* d) {
         answerPrompts({QStringLiteral("Cash")}, nullptr);
         pressRowButton(registerTable(d), 0, 5, QStringLiteral("Pay Bonus"), true); }},
    {.name = "industry-feedlot-batches", .page = "inventory",
     .open = onInventory<&InventoryPage::openLivestockFeedlotFcrDialog>, .fill = harvestTwoFeedlotBatches, .rows = 2,
     .launchTitle = "Livestock & Poultry Feedlot Batch FCR, Mortality & Dressed Harvest (LVS-FCR)", .module = "LVS-FCR"},
    {.name = "industry-feedlot-batches-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openLivestockFeedlotFcrDialog>, .fill = harvestTwoFeedlotBatches, .rows = 2,
     .act = [](QDialog* d) { afterRefusalOf(d, "LVS-FCR"); }},
    {.name = "industry-bonded-lots", .page = "inventory",
     .open = onInventory<&InventoryPage::openBondedCustomsWarehouseDialog>, .fill = bondThreeImportLots, .rows = 3,
     .launchTitle = "Commercial Dry-Port & Bonded Customs Warehouse C-Number Release (BND-WHS)", .module = "BND-WHS"},
    {.name = "industry-bonded-lots-entry-prompt", .page = "inventory",
     .open = onInventory<&InventoryPage::openBondedCustomsWarehouseDialog>, .fill = bondThreeImportLots, .rows = 3,
     .act = bondedEntryPromptShown},
    {.name = "industry-bonded-lots-view-only", .page = "inventory",
     .open = onInventory<&InventoryPage::openBondedCustomsWarehouseDialog>, .fill = bondThreeImportLots, .rows = 3,
     .launchTitle = "Commercial Dry-Port & Bonded Customs Warehouse C-Number Release (BND-WHS)", .module = "BND-WHS",
     .viewOnly = true},
    {.name = "industry-plant-hire", .page = "inventory", .open = onInventory<&InventoryPage::openHeavyPlantHireDialog>,
     .fill = invoiceTwoPlantHires, .rows = 2,
     .launchTitle = "Heavy Earthmoving, Excavator & Crane Wet/Dry Hire & Fuel Recovery (CRN-HIR)", .module = "CRN-HIR"},
    {.name = "industry-plant-hire-invoiced", .page = "inventory",
     .open = onInventory<&InventoryPage::openHeavyPlantHireDialog>, .fill = invoiceTwoPlantHires, .rows = 3,
     .act = [](QDialog* d) { afterSuccessOf(d, "CRN-HIR"); }},
    {.name = "industry-cylinder-fleet", .page = "inventory", .open = onInventory<&InventoryPage::openCylinderFleetHydroDialog>,
     .fill = registerFourCylinders, .rows = 4,
     .launchTitle = "Cylinder / Drum / IBC Tote Serialized Fleet & Hydro-Test Gate (CYL-FLT)", .module = "CYL-FLT"},
    {.name = "industry-cylinder-fleet-registered", .page = "inventory",
     .open = onInventory<&InventoryPage::openCylinderFleetHydroDialog>, .fill = registerFourCylinders, .rows = 5,
     .act = [](QDialog* d) { afterSuccessOf(d, "CYL-FLT"); }},
    {.name = "industry-runtime-meters", .page = "inventory",
     .open = onInventory<&InventoryPage::openEquipmentRuntimeMetersDialog>, .fill = logThreeRuntimeMeters, .rows = 3,
     .launchTitle = "Borehole / Solar / Generator Preventive Runtime Hours & Service Meter (GEN-HRS)",
     .module = "GEN-HRS"},
    {.name = "industry-runtime-meters-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openEquipmentRuntimeMetersDialog>, .fill = logThreeRuntimeMeters, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "GEN-HRS"); }},
    {.name = "industry-weighbridge", .page = "inventory", .open = onInventory<&InventoryPage::openWeighbridgeTonnageDialog>,
     .fill = weighThreeTippers, .rows = 3,
     .launchTitle = "Quarry, Sand, Ballast & Concrete Weighbridge Tonnage Ticket (WBR-TON)", .module = "WBR-TON"},
    {.name = "industry-weighbridge-dispatched", .page = "inventory",
     .open = onInventory<&InventoryPage::openWeighbridgeTonnageDialog>, .fill = weighThreeTippers, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "WBR-TON"); }},
    {.name = "industry-fish-landings", .page = "inventory",
     .open = onInventory<&InventoryPage::openFisheryCatchLandingDialog>, .fill = landThreeCatches, .rows = 3,
     .launchTitle = "Commercial Fishery Boat Catch Landing & Cold-Fillet Recovery (FSH-LND)", .module = "FSH-LND"},
    {.name = "industry-fish-landings-paid", .page = "inventory",
     .open = onInventory<&InventoryPage::openFisheryCatchLandingDialog>, .fill = landThreeCatches, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "FSH-LND"); }},
    {.name = "industry-fish-landings-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openFisheryCatchLandingDialog>, .fill = landThreeCatches, .rows = 3,
     .act = afterNamelessLanding},
    {.name = "industry-brewery-batches", .page = "inventory",
     .open = onInventory<&InventoryPage::openCraftBreweryBatchesDialog>, .fill = rackThreeBreweryBatches, .rows = 3,
     .launchTitle = "Craft Brewery & Winery Gravity ABV%, KRA EGMS Excise Gate & Keg Racking (BRW-KGG)",
     .module = "BRW-KGG"},
    {.name = "industry-brewery-batches-racked", .page = "inventory",
     .open = onInventory<&InventoryPage::openCraftBreweryBatchesDialog>, .fill = rackThreeBreweryBatches, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "BRW-KGG"); }},
    {.name = "industry-glazing-orders", .page = "inventory",
     .open = onInventory<&InventoryPage::openGlassAluminumFabDialog>, .fill = invoiceThreeGlazingOrders, .rows = 3,
     .launchTitle = "Glass, Aluminum & UPVC Window Fabrication Sq-Meter Offcut & Glazing Desk (GLS-ALU)",
     .module = "GLS-ALU"},
    {.name = "industry-glazing-orders-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openGlassAluminumFabDialog>, .fill = invoiceThreeGlazingOrders, .rows = 3,
     .act = &afterRefusal},
    {.name = "industry-cnc-jobs", .page = "inventory",
     .open = onInventory<&InventoryPage::openCncFabBureauDialog>, .fill = invoiceThreeCncJobs, .rows = 3,
     .launchTitle = "3D Printing, CNC Machining & Laser-Cutting Fab Bureau CAD Tolerance QC (CNC-FAB)",
     .module = "CNC-FAB"},
    {.name = "industry-cnc-jobs-invoiced", .page = "inventory",
     .open = onInventory<&InventoryPage::openCncFabBureauDialog>, .fill = invoiceThreeCncJobs, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "CNC-FAB"); }},
    {.name = "industry-dairy-chilling", .page = "inventory",
     .open = onInventory<&InventoryPage::openDairyChillingPlantDialog>, .fill = intakeThreeMilkDeliveries, .rows = 3,
     .launchTitle = "Dairy Chilling Plant Raw Milk Lactometer/Alcohol QC & Bulk Intake (DYR-CLG)", .module = "DYR-CLG"},
    {.name = "industry-dairy-chilling-intaked", .page = "inventory",
     .open = onInventory<&InventoryPage::openDairyChillingPlantDialog>, .fill = intakeThreeMilkDeliveries, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "DYR-CLG"); }},
    {.name = "industry-dairy-chilling-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openDairyChillingPlantDialog>, .fill = intakeThreeMilkDeliveries, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "DYR-CLG"); }},
    {.name = "industry-fiscal-queue", .page = "documents",
     .open = onDocuments<&DocumentsPage::openStatutoryFiscalQueueDialog>, .fill = queueThreeFiscalEntries, .rows = 3,
     .launchTitle = "Statutory E-Invoicing / Fiscal QR Signature & Offline Queue Retry (FSC-QRY)", .module = "FSC-QRY"},
    {.name = "industry-fiscal-queue-signed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openStatutoryFiscalQueueDialog>, .fill = queueThreeFiscalEntries, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "FSC-QRY"); }},
    {.name = "industry-clearing-files", .page = "documents",
     .open = onDocuments<&DocumentsPage::openClearingDemurrageJobsDialog>, .fill = openThreeClearingFiles, .rows = 3,
     .launchTitle = "Clearing & Forwarding Container Demurrage & Port Disbursement File (CNF-JOB)", .module = "CNF-JOB"},
    {.name = "industry-clearing-files-opened", .page = "documents",
     .open = onDocuments<&DocumentsPage::openClearingDemurrageJobsDialog>, .fill = openThreeClearingFiles, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "CNF-JOB"); }},
    {.name = "industry-guard-posts", .page = "documents",
     .open = onDocuments<&DocumentsPage::openSecurityGuardPostsDialog>, .fill = enrolThreeGuardPosts, .rows = 3,
     .launchTitle = "Security Guarding, Manned Post Deployment & Monthly Billing (SEC-PST)", .module = "SEC-PST"},
    {.name = "industry-guard-posts-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openSecurityGuardPostsDialog>, .fill = enrolThreeGuardPosts, .rows = 3,
     .act = [](QDialog* d) { press(d); }},
    {.name = "industry-tender-bonds", .page = "documents",
     .open = onDocuments<&DocumentsPage::openTenderBondGuaranteesDialog>, .fill = registerThreeTenderBonds, .rows = 3,
     .launchTitle = "Tender / Bid Bonds, Performance Guarantees & Bank BG Expiry Register (TND-BND)",
     .module = "TND-BND"},
    {.name = "industry-tender-bonds-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openTenderBondGuaranteesDialog>, .fill = registerThreeTenderBonds, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "TND-BND"); }},
    {.name = "industry-rent-roll", .page = "documents",
     .open = onDocuments<&DocumentsPage::openPropertyRentRollDialog>, .fill = enrolThreeLeaseUnits, .rows = 3,
     .launchTitle = "Commercial Property Rent Roll, CAM Service Charge & Escalation (PRP-RNT)", .module = "PRP-RNT"},
    {.name = "industry-rent-roll-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openPropertyRentRollDialog>, .fill = enrolThreeLeaseUnits, .rows = 3,
     .act = afterRefusal},
    {.name = "industry-radiology-scans", .page = "inventory",
     .open = onInventory<&InventoryPage::openDiagnosticRadiologyDialog>, .fill = billThreeRadiologyShotScans, .rows = 3,
     .launchTitle = "Diagnostic Radiology (MRI / CT / X-Ray) Contrast Billing & Radiologist Sign-Off Gate (RAD-IMG)",
     .module = "RAD-IMG"},
    {.name = "industry-radiology-scans-billed", .page = "inventory",
     .open = onInventory<&InventoryPage::openDiagnosticRadiologyDialog>, .fill = billThreeRadiologyShotScans, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "RAD-IMG"); }},
    {.name = "industry-radiology-scans-released", .page = "inventory",
     .open = onInventory<&InventoryPage::openDiagnosticRadiologyDialog>, .fill = billThreeRadiologyShotScans, .rows = 3,
     .act = afterRadiologyShotRelease<true>},
    {.name = "industry-radiology-scans-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openDiagnosticRadiologyDialog>, .fill = billThreeRadiologyShotScans, .rows = 3,
     .act = afterRadiologyShotRelease<false>},
    {.name = "industry-print-runs", .page = "inventory",
     .open = onInventory<&InventoryPage::openPackagingPrintRunDialog>, .fill = printThreeCartonRuns, .rows = 3,
     .launchTitle = "Corrugated Carton, Flexo Label & Food-Grade Packaging Print QC Gate (PKG-MNF)", .module = "PKG-MNF"},
    {.name = "industry-print-runs-invoiced", .page = "inventory",
     .open = onInventory<&InventoryPage::openPackagingPrintRunDialog>, .fill = printThreeCartonRuns, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "PKG-MNF"); }},
    {.name = "industry-print-runs-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openPackagingPrintRunDialog>, .fill = printThreeCartonRuns, .rows = 3,
     .act = &afterRefusal},
    {.name = "industry-weld-orders", .page = "inventory",
     .open = onInventory<&InventoryPage::openIndustrialWeldingNdtDialog>, .fill = certifyThreeWeldOrders, .rows = 3,
     .launchTitle = "Industrial Pipeline Welding & ASME Level-II Radiographic NDT QC Gate (NDT-WLD)", .module = "NDT-WLD"},
    {.name = "industry-weld-orders-invoiced", .page = "inventory",
     .open = onInventory<&InventoryPage::openIndustrialWeldingNdtDialog>, .fill = certifyThreeWeldOrders, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "NDT-WLD"); }},
    {.name = "industry-weld-orders-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openIndustrialWeldingNdtDialog>, .fill = certifyThreeWeldOrders, .rows = 3,
     .act = &afterRefusal},
    {.name = "industry-hatchery-batches", .page = "inventory",
     .open = onInventory<&InventoryPage::openAquacultureHatcheryDialog>, .fill = dispatchThreeFingerlingBatches, .rows = 3,
     .launchTitle = "Aquaculture Tilapia/Catfish Hatchery Fingerling Grading & O2 QC Gate (AQP-FNG)", .module = "AQP-FNG"},
    {.name = "industry-hatchery-batches-invoiced", .page = "inventory",
     .open = onInventory<&InventoryPage::openAquacultureHatcheryDialog>, .fill = dispatchThreeFingerlingBatches, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "AQP-FNG"); }},
    {.name = "industry-hatchery-batches-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openAquacultureHatcheryDialog>, .fill = dispatchThreeFingerlingBatches, .rows = 3,
     .act = &afterRefusal},
    {.name = "industry-drip-systems", .page = "inventory",
     .open = onInventory<&InventoryPage::openDripIrrigationSystemDialog>, .fill = commissionThreeDripSystems, .rows = 3,
     .launchTitle = "Precision Drip Irrigation, Fertigation & Pressure-Uniformity Gate (IRR-DRP)", .module = "IRR-DRP"},
    {.name = "industry-drip-systems-invoiced", .page = "inventory",
     .open = onInventory<&InventoryPage::openDripIrrigationSystemDialog>, .fill = commissionThreeDripSystems, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "IRR-DRP"); }},
    {.name = "industry-drip-systems-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openDripIrrigationSystemDialog>, .fill = commissionThreeDripSystems, .rows = 3,
     .act = &afterRefusal},
    {.name = "industry-pharma-gmp-batches", .page = "inventory", .open = onInventory<&InventoryPage::openPharmaGmpBatchDialog>,
     .fill = invoiceThreeGateLots<PharmaGmpContractBatch, &HealthVault::verifyQpAndInvoicePharmaGmp, &PharmaGmpContractBatch::pharma_distributor_or_hospital, &PharmaGmpContractBatch::qualified_person_release_ref, &PharmaGmpContractBatch::ppb_stability_and_qp_signed>, .rows = 3,
     .launchTitle = "GMP Pharmaceutical Contract Manufacturing & PPB QP Release Gate (PHR-GMP)", .module = "PHR-GMP"},
    {.name = "industry-pharma-gmp-batches-invoiced", .page = "inventory", .open = onInventory<&InventoryPage::openPharmaGmpBatchDialog>,
     .fill = invoiceThreeGateLots<PharmaGmpContractBatch, &HealthVault::verifyQpAndInvoicePharmaGmp, &PharmaGmpContractBatch::pharma_distributor_or_hospital, &PharmaGmpContractBatch::qualified_person_release_ref, &PharmaGmpContractBatch::ppb_stability_and_qp_signed>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "PHR-GMP"); }},
    {.name = "industry-pharma-gmp-batches-refused", .page = "inventory", .open = onInventory<&InventoryPage::openPharmaGmpBatchDialog>,
     .fill = invoiceThreeGateLots<PharmaGmpContractBatch, &HealthVault::verifyQpAndInvoicePharmaGmp, &PharmaGmpContractBatch::pharma_distributor_or_hospital, &PharmaGmpContractBatch::qualified_person_release_ref, &PharmaGmpContractBatch::ppb_stability_and_qp_signed>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "PHR-GMP"); }},
    {.name = "industry-tea-auction-lots", .page = "inventory", .open = onInventory<&InventoryPage::openTeaFactoryAuctionDialog>,
     .fill = invoiceThreeGateLots<TeaFactoryAuctionLot, &AgroVault::verifyMoistureAndInvoiceTeaLot, &TeaFactoryAuctionLot::mombasa_broker_or_export_buyer, &TeaFactoryAuctionLot::tea_taster_cup_grade_ref>, .rows = 3,
     .launchTitle = "Commercial Tea Factory Mombasa Auction Grading & Moisture Gate (<=3.5%) (TEA-FCT)", .module = "TEA-FCT"},
    {.name = "industry-tea-auction-lots-invoiced", .page = "inventory", .open = onInventory<&InventoryPage::openTeaFactoryAuctionDialog>,
     .fill = invoiceThreeGateLots<TeaFactoryAuctionLot, &AgroVault::verifyMoistureAndInvoiceTeaLot, &TeaFactoryAuctionLot::mombasa_broker_or_export_buyer, &TeaFactoryAuctionLot::tea_taster_cup_grade_ref>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "TEA-FCT"); }},
    {.name = "industry-tea-auction-lots-refused", .page = "inventory", .open = onInventory<&InventoryPage::openTeaFactoryAuctionDialog>,
     .fill = invoiceThreeGateLots<TeaFactoryAuctionLot, &AgroVault::verifyMoistureAndInvoiceTeaLot, &TeaFactoryAuctionLot::mombasa_broker_or_export_buyer, &TeaFactoryAuctionLot::tea_taster_cup_grade_ref>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "TEA-FCT"); }},
    {.name = "industry-flower-cold-chain", .page = "inventory", .open = onInventory<&InventoryPage::openFlowerColdChainExportDialog>,
     .fill = invoiceThreeGateLots<FlowerColdChainExportLot, &AgroVault::verifyColdChainAndInvoiceFlowerLot, &FlowerColdChainExportLot::eu_auction_or_air_freight_buyer, &FlowerColdChainExportLot::kephis_phytosanitary_cert_ref>, .rows = 3,
     .launchTitle = "Cut-Flower Export Cold-Chain (<=4.0C) & KEPHIS Phyto Gate (ROS-PHY)", .module = "ROS-PHY"},
    {.name = "industry-flower-cold-chain-invoiced", .page = "inventory", .open = onInventory<&InventoryPage::openFlowerColdChainExportDialog>,
     .fill = invoiceThreeGateLots<FlowerColdChainExportLot, &AgroVault::verifyColdChainAndInvoiceFlowerLot, &FlowerColdChainExportLot::eu_auction_or_air_freight_buyer, &FlowerColdChainExportLot::kephis_phytosanitary_cert_ref>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "ROS-PHY"); }},
    {.name = "industry-flower-cold-chain-refused", .page = "inventory", .open = onInventory<&InventoryPage::openFlowerColdChainExportDialog>,
     .fill = invoiceThreeGateLots<FlowerColdChainExportLot, &AgroVault::verifyColdChainAndInvoiceFlowerLot, &FlowerColdChainExportLot::eu_auction_or_air_freight_buyer, &FlowerColdChainExportLot::kephis_phytosanitary_cert_ref>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "ROS-PHY"); }},
    {.name = "industry-sugar-mill-batches", .page = "inventory", .open = onInventory<&InventoryPage::openSugarMillCrushingDialog>,
     .fill = invoiceThreeGateLots<SugarMillCrushingBatch, &HealthVault::verifyPolSucroseAndInvoiceSugar, &SugarMillCrushingBatch::wholesale_distributor_or_outgrower, &SugarMillCrushingBatch::afa_sugar_directorate_cert_ref>, .rows = 3,
     .launchTitle = "Sugar Mill Cane Crushing & Pol-Sucrose (>=11.5%) Lab Gate (SUG-MIL)", .module = "SUG-MIL"},
    {.name = "industry-sugar-mill-batches-invoiced", .page = "inventory", .open = onInventory<&InventoryPage::openSugarMillCrushingDialog>,
     .fill = invoiceThreeGateLots<SugarMillCrushingBatch, &HealthVault::verifyPolSucroseAndInvoiceSugar, &SugarMillCrushingBatch::wholesale_distributor_or_outgrower, &SugarMillCrushingBatch::afa_sugar_directorate_cert_ref>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "SUG-MIL"); }},
    {.name = "industry-sugar-mill-batches-refused", .page = "inventory", .open = onInventory<&InventoryPage::openSugarMillCrushingDialog>,
     .fill = invoiceThreeGateLots<SugarMillCrushingBatch, &HealthVault::verifyPolSucroseAndInvoiceSugar, &SugarMillCrushingBatch::wholesale_distributor_or_outgrower, &SugarMillCrushingBatch::afa_sugar_directorate_cert_ref>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "SUG-MIL"); }},
    {.name = "industry-glass-furnace-batches", .page = "inventory", .open = onInventory<&InventoryPage::openGlassBottleFurnaceDialog>,
     .fill = invoiceThreeGateLots<GlassBottleFurnaceBatch, &ConstructionVault::verifyBurstPressureAndInvoiceGlass, &GlassBottleFurnaceBatch::beverage_bottler_client, &GlassBottleFurnaceBatch::kebs_glass_quality_cert_ref>, .rows = 3,
     .launchTitle = "Glass Bottle Furnace Annealing & Burst Pressure QC Gate (>=18.0 bar) (GLS-BOT)", .module = "GLS-BOT"},
    {.name = "industry-glass-furnace-batches-invoiced", .page = "inventory", .open = onInventory<&InventoryPage::openGlassBottleFurnaceDialog>,
     .fill = invoiceThreeGateLots<GlassBottleFurnaceBatch, &ConstructionVault::verifyBurstPressureAndInvoiceGlass, &GlassBottleFurnaceBatch::beverage_bottler_client, &GlassBottleFurnaceBatch::kebs_glass_quality_cert_ref>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "GLS-BOT"); }},
    {.name = "industry-glass-furnace-batches-refused", .page = "inventory", .open = onInventory<&InventoryPage::openGlassBottleFurnaceDialog>,
     .fill = invoiceThreeGateLots<GlassBottleFurnaceBatch, &ConstructionVault::verifyBurstPressureAndInvoiceGlass, &GlassBottleFurnaceBatch::beverage_bottler_client, &GlassBottleFurnaceBatch::kebs_glass_quality_cert_ref>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "GLS-BOT"); }},
    {.name = "industry-cotton-ginnery-lots", .page = "inventory", .open = onInventory<&InventoryPage::openCottonGinneryExportDialog>,
     .fill = invoiceThreeGateLots<CottonGinneryExportLot, &AgroVault::verifyStapleAndInvoiceCottonLot, &CottonGinneryExportLot::textile_mill_or_export_buyer, &CottonGinneryExportLot::afa_fibre_directorate_ref>, .rows = 3,
     .launchTitle = "Cotton Ginnery HVI Staple-Length (>=28.0mm) & Bale Export Gate (CTN-GIN)", .module = "CTN-GIN"},
    {.name = "industry-cotton-ginnery-lots-invoiced", .page = "inventory", .open = onInventory<&InventoryPage::openCottonGinneryExportDialog>,
     .fill = invoiceThreeGateLots<CottonGinneryExportLot, &AgroVault::verifyStapleAndInvoiceCottonLot, &CottonGinneryExportLot::textile_mill_or_export_buyer, &CottonGinneryExportLot::afa_fibre_directorate_ref>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "CTN-GIN"); }},
    {.name = "industry-cotton-ginnery-lots-refused", .page = "inventory", .open = onInventory<&InventoryPage::openCottonGinneryExportDialog>,
     .fill = invoiceThreeGateLots<CottonGinneryExportLot, &AgroVault::verifyStapleAndInvoiceCottonLot, &CottonGinneryExportLot::textile_mill_or_export_buyer, &CottonGinneryExportLot::afa_fibre_directorate_ref>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "CTN-GIN"); }},
    {.name = "industry-nut-kernel-lots", .page = "inventory", .open = onInventory<&InventoryPage::openNutKernelRoastExportDialog>,
     .fill = invoiceThreeGateLots<NutKernelExportRoastLot, &AgroVault::verifyPeroxideAndInvoiceNutLot, &NutKernelExportRoastLot::export_roaster_or_retail_buyer, &NutKernelExportRoastLot::afa_nuts_directorate_cert_ref>, .rows = 3,
     .launchTitle = "Cashew & Macadamia Kernel Peroxide (<=5.0 meq/kg) Export Gate (CAS-NUT)", .module = "CAS-NUT"},
    {.name = "industry-nut-kernel-lots-invoiced", .page = "inventory", .open = onInventory<&InventoryPage::openNutKernelRoastExportDialog>,
     .fill = invoiceThreeGateLots<NutKernelExportRoastLot, &AgroVault::verifyPeroxideAndInvoiceNutLot, &NutKernelExportRoastLot::export_roaster_or_retail_buyer, &NutKernelExportRoastLot::afa_nuts_directorate_cert_ref>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "CAS-NUT"); }},
    {.name = "industry-nut-kernel-lots-refused", .page = "inventory", .open = onInventory<&InventoryPage::openNutKernelRoastExportDialog>,
     .fill = invoiceThreeGateLots<NutKernelExportRoastLot, &AgroVault::verifyPeroxideAndInvoiceNutLot, &NutKernelExportRoastLot::export_roaster_or_retail_buyer, &NutKernelExportRoastLot::afa_nuts_directorate_cert_ref>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "CAS-NUT"); }},
    {.name = "industry-water-line", .page = "inventory", .open = onInventory<&InventoryPage::openBottledWaterLineDialog>,
     .fill = dispatchThreePlantBatches<BottledWaterFillingBatch, &HealthVault::verifyMicrobialZeroAndInvoiceWater, &waterLineShotBatch>, .rows = 3,
     .launchTitle = "Commercial Bottled Water Filling Line & KEBS 0-CFU Microbial Lab Gate (BTL-WTR)", .module = "BTL-WTR"},
    {.name = "industry-water-line-dispatched", .page = "inventory", .open = onInventory<&InventoryPage::openBottledWaterLineDialog>,
     .fill = dispatchThreePlantBatches<BottledWaterFillingBatch, &HealthVault::verifyMicrobialZeroAndInvoiceWater, &waterLineShotBatch>, .rows = 4,
     .act = afterSuccessByTitle},
    {.name = "industry-water-line-refused", .page = "inventory", .open = onInventory<&InventoryPage::openBottledWaterLineDialog>,
     .fill = dispatchThreePlantBatches<BottledWaterFillingBatch, &HealthVault::verifyMicrobialZeroAndInvoiceWater, &waterLineShotBatch>, .rows = 3, .act = afterRefusal},
    {.name = "industry-boreholes", .page = "inventory", .open = onInventory<&InventoryPage::openBoreholeDrillingDialog>,
     .fill = dispatchThreePlantBatches<BoreholeDrillingProject, &EnergyVault::verifyWraAndInvoiceBorehole, &boreholeShotProject>, .rows = 3,
     .launchTitle = "Commercial Borehole Drilling, 24hr Pump-Test Yield & WRA Permit Gate (WTR-DRL)", .module = "WTR-DRL"},
    {.name = "industry-boreholes-dispatched", .page = "inventory", .open = onInventory<&InventoryPage::openBoreholeDrillingDialog>,
     .fill = dispatchThreePlantBatches<BoreholeDrillingProject, &EnergyVault::verifyWraAndInvoiceBorehole, &boreholeShotProject>, .rows = 4,
     .act = afterSuccessByTitle},
    {.name = "industry-boreholes-refused", .page = "inventory", .open = onInventory<&InventoryPage::openBoreholeDrillingDialog>,
     .fill = dispatchThreePlantBatches<BoreholeDrillingProject, &EnergyVault::verifyWraAndInvoiceBorehole, &boreholeShotProject>, .rows = 3, .act = afterRefusal},
    {.name = "industry-galvanizing", .page = "inventory", .open = onInventory<&InventoryPage::openHotDipGalvanizingDialog>,
     .fill = dispatchThreePlantBatches<HotDipGalvanizingBatch, &ConstructionVault::verifyMicronsAndInvoiceGalvanizing, &galvanizingShotBatch>, .rows = 3,
     .launchTitle = "Hot-Dip Galvanizing & Powder-Coating ISO-1461 Micron QC Gate (>=85um) (GLV-CTN)", .module = "GLV-CTN"},
    {.name = "industry-galvanizing-dispatched", .page = "inventory", .open = onInventory<&InventoryPage::openHotDipGalvanizingDialog>,
     .fill = dispatchThreePlantBatches<HotDipGalvanizingBatch, &ConstructionVault::verifyMicronsAndInvoiceGalvanizing, &galvanizingShotBatch>, .rows = 4,
     .act = afterSuccessByTitle},
    {.name = "industry-galvanizing-refused", .page = "inventory", .open = onInventory<&InventoryPage::openHotDipGalvanizingDialog>,
     .fill = dispatchThreePlantBatches<HotDipGalvanizingBatch, &ConstructionVault::verifyMicronsAndInvoiceGalvanizing, &galvanizingShotBatch>, .rows = 3, .act = afterRefusal},
    {.name = "industry-oil-mill", .page = "inventory", .open = onInventory<&InventoryPage::openEdibleOilMillDialog>,
     .fill = dispatchThreePlantBatches<EdibleOilMillBatch, &AgroVault::verifyPeroxideAndInvoiceOilMill, &oilMillShotBatch>, .rows = 3,
     .launchTitle = "Cold-Press Edible Oil Mill & Peroxide-Value QC Gate (<=10 meq/kg) (OIL-MIL)", .module = "OIL-MIL"},
    {.name = "industry-oil-mill-dispatched", .page = "inventory", .open = onInventory<&InventoryPage::openEdibleOilMillDialog>,
     .fill = dispatchThreePlantBatches<EdibleOilMillBatch, &AgroVault::verifyPeroxideAndInvoiceOilMill, &oilMillShotBatch>, .rows = 4,
     .act = afterSuccessByTitle},
    {.name = "industry-oil-mill-refused", .page = "inventory", .open = onInventory<&InventoryPage::openEdibleOilMillDialog>,
     .fill = dispatchThreePlantBatches<EdibleOilMillBatch, &AgroVault::verifyPeroxideAndInvoiceOilMill, &oilMillShotBatch>, .rows = 3, .act = afterRefusal},
    {.name = "industry-seed-lots", .page = "inventory", .open = onInventory<&InventoryPage::openHybridSeedPlantDialog>,
     .fill = dispatchThreePlantBatches<CertifiedHybridSeedLot, &AgroVault::verifyGerminationAndInvoiceSeeds, &seedShotLot>, .rows = 3,
     .launchTitle = "Precision Hybrid Seed Processing & KEPHIS Germination Gate (>=85%) (SED-HYB)", .module = "SED-HYB"},
    {.name = "industry-seed-lots-dispatched", .page = "inventory", .open = onInventory<&InventoryPage::openHybridSeedPlantDialog>,
     .fill = dispatchThreePlantBatches<CertifiedHybridSeedLot, &AgroVault::verifyGerminationAndInvoiceSeeds, &seedShotLot>, .rows = 4,
     .act = afterSuccessByTitle},
    {.name = "industry-seed-lots-refused", .page = "inventory", .open = onInventory<&InventoryPage::openHybridSeedPlantDialog>,
     .fill = dispatchThreePlantBatches<CertifiedHybridSeedLot, &AgroVault::verifyGerminationAndInvoiceSeeds, &seedShotLot>, .rows = 3, .act = afterRefusal},
    {.name = "industry-flour-mill", .page = "inventory", .open = onInventory<&InventoryPage::openFortifiedFlourMillDialog>,
     .fill = dispatchThreePlantBatches<FortifiedFlourMillBatch, &AgroVault::verifyFortificationAndInvoiceFlour, &flourShotBatch>, .rows = 3,
     .launchTitle = "Fortified Flour & Biscuit Mill KEBS Vitamin-A Assay Gate (FRT-FLR)", .module = "FRT-FLR"},
    {.name = "industry-flour-mill-dispatched", .page = "inventory", .open = onInventory<&InventoryPage::openFortifiedFlourMillDialog>,
     .fill = dispatchThreePlantBatches<FortifiedFlourMillBatch, &AgroVault::verifyFortificationAndInvoiceFlour, &flourShotBatch>, .rows = 4,
     .act = afterSuccessByTitle},
    {.name = "industry-flour-mill-refused", .page = "inventory", .open = onInventory<&InventoryPage::openFortifiedFlourMillDialog>,
     .fill = dispatchThreePlantBatches<FortifiedFlourMillBatch, &AgroVault::verifyFortificationAndInvoiceFlour, &flourShotBatch>, .rows = 3, .act = afterRefusal},
    {.name = "industry-cold-storage", .page = "inventory",
     .open = onInventory<&InventoryPage::openColdStoragePalletDialog>, .fill = billThreeColdStorageTickets, .rows = 3,
     .launchTitle = "Commercial Cold-Storage & Blast-Freezer Pallet-Day Billing & Core-Temp Gate (CLD-PLT)",
     .module = "CLD-PLT"},
    {.name = "industry-cold-storage-billed", .page = "inventory",
     .open = onInventory<&InventoryPage::openColdStoragePalletDialog>, .fill = billThreeColdStorageTickets, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "CLD-PLT"); }},
    {.name = "industry-cold-storage-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openColdStoragePalletDialog>, .fill = billThreeColdStorageTickets, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "CLD-PLT"); }},
    {.name = "industry-seedling-nursery", .page = "inventory",
     .open = onInventory<&InventoryPage::openSeedlingNurseryDialog>, .fill = invoiceThreeSeedlingBatches, .rows = 3,
     .launchTitle = "Commercial Greenhouse Seedling Nursery Tray Propagation & KEPHIS Phyto Gate (NRS-GRW)",
     .module = "NRS-GRW"},
    {.name = "industry-seedling-nursery-cleared", .page = "inventory",
     .open = onInventory<&InventoryPage::openSeedlingNurseryDialog>, .fill = invoiceThreeSeedlingBatches, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "NRS-GRW"); }},
    {.name = "industry-seedling-nursery-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openSeedlingNurseryDialog>, .fill = invoiceThreeSeedlingBatches, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "NRS-GRW"); }},
    {.name = "industry-grain-silo", .page = "inventory",
     .open = onInventory<&InventoryPage::openGrainSiloConditioningDialog>, .fill = billThreeGrainSiloLots, .rows = 3,
     .launchTitle = "Dry-Bulk Grain Silo Moisture Conditioning & Aflatoxin Lab Gate (<=10 ppb) (GRN-SLO)",
     .module = "GRN-SLO"},
    {.name = "industry-grain-silo-cleared", .page = "inventory",
     .open = onInventory<&InventoryPage::openGrainSiloConditioningDialog>, .fill = billThreeGrainSiloLots, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "GRN-SLO"); }},
    {.name = "industry-grain-silo-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openGrainSiloConditioningDialog>, .fill = billThreeGrainSiloLots, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "GRN-SLO"); }},
    {.name = "industry-dye-house", .page = "inventory",
     .open = onInventory<&InventoryPage::openTextileDyeHouseDialog>, .fill = invoiceThreeDyeBatches, .rows = 3,
     .launchTitle = "Commercial Textile Dye-House & Fabric Mill AATCC Colorfastness QC Gate (TXT-DYE)",
     .module = "TXT-DYE"},
    {.name = "industry-dye-house-dispatched", .page = "inventory",
     .open = onInventory<&InventoryPage::openTextileDyeHouseDialog>, .fill = invoiceThreeDyeBatches, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "TXT-DYE"); }},
    {.name = "industry-dye-house-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openTextileDyeHouseDialog>, .fill = invoiceThreeDyeBatches, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "TXT-DYE"); }},
    {.name = "industry-auction-lots", .page = "documents",
     .open = onDocuments<&DocumentsPage::openAuctionHammerDeskDialog>, .fill = catalogueThreeAuctionShotLots, .rows = 3,
     .launchTitle = "Auction House, Livestock Mart & Salvage Hammer Commission Desk (AUC-LOT)", .module = "AUC-LOT"},
    {.name = "industry-solar-projects", .page = "documents",
     .open = onDocuments<&DocumentsPage::openSolarEpcCocProjectsDialog>, .fill = openThreeSolarShotProjects, .rows = 3,
     .launchTitle = "Solar EPC & Electrical Contractor CoC Sign-Off & Milestone Billing (EPC-SOL)", .module = "EPC-SOL"},
    {.name = "industry-waste-skips", .page = "documents",
     .open = onDocuments<&DocumentsPage::openWasteSkipDisposalDialog>, .fill = billThreeWasteShotSkips, .rows = 3,
     .launchTitle = "Commercial Waste Collection, Skip-Bin Swap & Weighbridge Landfill Tipping (WST-SKP)",
     .module = "WST-SKP"},
    {.name = "industry-waste-skips-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openWasteSkipDisposalDialog>, .fill = billThreeWasteShotSkips, .rows = 3,
     .act = afterRefusal},
    {.name = "industry-land-plots", .page = "documents",
     .open = onDocuments<&DocumentsPage::openLandPlotSalesDialog>, .fill = bookThreeLandShotPlots, .rows = 3,
     .launchTitle = "Real Estate Land Subdivision Plot Installments, Survey Title-Deed Gate & Stamp Duty (LND-PLT)",
     .module = "LND-PLT"},
    {.name = "industry-land-plots-transfer-prompt", .page = "documents",
     .open = onDocuments<&DocumentsPage::openLandPlotSalesDialog>, .fill = bookThreeLandShotPlots, .rows = 3,
     .act = landPlotTransferPromptShown},
    {.name = "industry-boreholes", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBoreholeDrillingJobsDialog>, .fill = drillTwoBoreholes, .rows = 2,
     .launchTitle = "Borehole Drilling, Hydrogeological Survey & Casing Depth Billing (DRL-BHL)", .module = "DRL-BHL"},
    {.name = "industry-fumigation-certificates", .page = "documents",
     .open = onDocuments<&DocumentsPage::openFumigationComplianceDialog>, .fill = certifyTwoFumigations, .rows = 2,
     .launchTitle = "Commercial Cleaning, Fumigation & Pest-Control Certificate Schedule (FUM-CRT)",
     .module = "FUM-CRT"},
    {.name = "industry-cit-bags", .page = "documents",
     .open = onDocuments<&DocumentsPage::openCashInTransitManifestsDialog>, .fill = dispatchThreeCitBags, .rows = 3,
     .launchTitle = "Cash-in-Transit (CIT) Sealed Vault Bag Manifest & Dual-Custody Gate (CIT-BAG)",
     .module = "CIT-BAG"},
    {.name = "industry-cit-bags-count-prompt", .page = "documents",
     .open = onDocuments<&DocumentsPage::openCashInTransitManifestsDialog>, .fill = dispatchThreeCitBags, .rows = 3,
     .act = citVaultCountPromptShown},
    {.name = "industry-cit-bags-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openCashInTransitManifestsDialog>, .fill = dispatchThreeCitBags, .rows = 3,
     .act = afterRefusal},
    {.name = "industry-spot-campaigns", .page = "documents",
     .open = onDocuments<&DocumentsPage::openAdvertisingSpotCampaignsDialog>, .fill = bookThreeSpotCampaigns,
     .rows = 3,
     .launchTitle = "Radio, TV & Digital Billboard Spot Schedule & Make-Good Airing Log (ADV-SPT)",
     .module = "ADV-SPT"},
    {.name = "industry-equipment-amc", .page = "documents",
     .open = onDocuments<&DocumentsPage::openEquipmentAmcSlaDialog>, .fill = enrolThreeMaintenanceContracts,
     .rows = 3,
     .launchTitle = "Borehole Pump, Solar Inverter & Elevator Annual Maintenance Contract (AMC-SLA)",
     .module = "AMC-SLA"},
    {.name = "industry-equipment-amc-view-only", .page = "documents",
     .open = onDocuments<&DocumentsPage::openEquipmentAmcSlaDialog>, .fill = enrolThreeMaintenanceContracts,
     .rows = 3,
     .launchTitle = "Borehole Pump, Solar Inverter & Elevator Annual Maintenance Contract (AMC-SLA)",
     .module = "AMC-SLA", .viewOnly = true},
    {.name = "industry-ewaste-lots", .page = "documents",
     .open = onDocuments<&DocumentsPage::openEwasteItadManifestsDialog>, .fill = certifyThreeEwasteLots, .rows = 3,
     .launchTitle = "E-Waste Recycling & ITAD Certified Data-Wipe Serial Destruction Manifest (EWS-ITD)", .module = "EWS-ITD"},
    {.name = "industry-ewaste-lots-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openEwasteItadManifestsDialog>, .fill = certifyThreeEwasteLots, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "EWS-ITD"); }},
    {.name = "industry-ewaste-lots-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openEwasteItadManifestsDialog>, .fill = certifyThreeEwasteLots, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "EWS-ITD"); }},
    {.name = "industry-battery-swaps", .page = "documents",
     .open = onDocuments<&DocumentsPage::openEvBatterySwapStationDialog>, .fill = billThreeBatterySwaps, .rows = 3,
     .launchTitle = "E-Mobility Battery-Swap Station Fleet Subscription & SOH% Safety Gate (EVB-SWP)", .module = "EVB-SWP"},
    {.name = "industry-battery-swaps-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openEvBatterySwapStationDialog>, .fill = billThreeBatterySwaps, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "EVB-SWP"); }},
    {.name = "industry-battery-swaps-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openEvBatterySwapStationDialog>, .fill = billThreeBatterySwaps, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "EVB-SWP"); }},
    {.name = "industry-land-surveys", .page = "documents",
     .open = onDocuments<&DocumentsPage::openLandSurveyDeedJobsDialog>, .fill = certifyThreeLandSurveys, .rows = 3,
     .launchTitle = "Land Surveying, GIS Mapping & Cadastral Deed-Plan Beacon Certifier Desk (GIS-SRV)", .module = "GIS-SRV"},
    {.name = "industry-land-surveys-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openLandSurveyDeedJobsDialog>, .fill = certifyThreeLandSurveys, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "GIS-SRV"); }},
    {.name = "industry-land-surveys-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openLandSurveyDeedJobsDialog>, .fill = certifyThreeLandSurveys, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "GIS-SRV"); }},
    {.name = "industry-calibrations", .page = "documents",
     .open = onDocuments<&DocumentsPage::openMetrologyCalibrationDialog>, .fill = certifyThreeCalibrations, .rows = 3,
     .launchTitle = "Metrology, Lab Scale & Industrial Instrument ISO-17025 Calibration Desk (MTR-CAL)", .module = "MTR-CAL"},
    {.name = "industry-calibrations-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openMetrologyCalibrationDialog>, .fill = certifyThreeCalibrations, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "MTR-CAL"); }},
    {.name = "industry-calibrations-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openMetrologyCalibrationDialog>, .fill = certifyThreeCalibrations, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "MTR-CAL"); }},
    {.name = "industry-fire-services", .page = "documents",
     .open = onDocuments<&DocumentsPage::openFireSafetyServiceDialog>, .fill = certifyThreeFireServices, .rows = 3,
     .launchTitle = "Fire Suppression, Hydrant & Extinguisher Hydrostatic Test & Fire Cert Desk (FIR-EXT)", .module = "FIR-EXT"},
    {.name = "industry-fire-services-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openFireSafetyServiceDialog>, .fill = certifyThreeFireServices, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "FIR-EXT"); }},
    {.name = "industry-fire-services-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openFireSafetyServiceDialog>, .fill = certifyThreeFireServices, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "FIR-EXT"); }},
    {.name = "industry-bio-waste", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBiomedicalWasteDialog>, .fill = clearThreeBioWasteLots, .rows = 3,
     .launchTitle = "Biohazard / Medical Waste Autoclave Spore-Test & NEMA Destruction Desk (BIO-WST)", .module = "BIO-WST"},
    {.name = "industry-bio-waste-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBiomedicalWasteDialog>, .fill = clearThreeBioWasteLots, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "BIO-WST"); }},
    {.name = "industry-bio-waste-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBiomedicalWasteDialog>, .fill = clearThreeBioWasteLots, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "BIO-WST"); }},
    {.name = "industry-water-lab", .page = "documents",
     .open = onDocuments<&DocumentsPage::openEnvironmentalWaterLabDialog>, .fill = certifyThreeWaterLabOrders, .rows = 3,
     .launchTitle = "Environmental Water Quality & Effluent Lab Analysis & NEMA Limit Gate (ENV-LAB)", .module = "ENV-LAB"},
    {.name = "industry-water-lab-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openEnvironmentalWaterLabDialog>, .fill = certifyThreeWaterLabOrders, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "ENV-LAB"); }},
    {.name = "industry-water-lab-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openEnvironmentalWaterLabDialog>, .fill = certifyThreeWaterLabOrders, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "ENV-LAB"); }},
    {.name = "industry-soil-cores", .page = "documents",
     .open = onDocuments<&DocumentsPage::openGeotechSoilCoreDialog>, .fill = certifyThreeSoilCores, .rows = 3,
     .launchTitle = "Geotechnical Soil Core Drilling, SPT Bearing Report & EBK Civil Engineer Gate (GEO-SPT)", .module = "GEO-SPT"},
    {.name = "industry-soil-cores-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openGeotechSoilCoreDialog>, .fill = certifyThreeSoilCores, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "GEO-SPT"); }},
    {.name = "industry-soil-cores-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openGeotechSoilCoreDialog>, .fill = certifyThreeSoilCores, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "GEO-SPT"); }},
    {.name = "industry-design-stages", .page = "documents",
     .open = onDocuments<&DocumentsPage::openArchitecturalDesignDialog>, .fill = approveThreeDesignStages, .rows = 3,
     .launchTitle = "Architectural, Structural & QS Design Milestone & BORAQS/NCA Gate (ARC-DSN)", .module = "ARC-DSN"},
    {.name = "industry-design-stages-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openArchitecturalDesignDialog>, .fill = approveThreeDesignStages, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "ARC-DSN"); }},
    {.name = "industry-design-stages-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openArchitecturalDesignDialog>, .fill = approveThreeDesignStages, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "ARC-DSN"); }},
    {.name = "industry-mineral-assays", .page = "documents",
     .open = onDocuments<&DocumentsPage::openMineralAssayLabDialog>, .fill = certifyThreeAssays, .rows = 3,
     .launchTitle = "Precious Minerals Fire-Assay Lab & Chain-of-Custody Seal Gate (ASY-LAB)", .module = "ASY-LAB"},
    {.name = "industry-mineral-assays-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openMineralAssayLabDialog>, .fill = certifyThreeAssays, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "ASY-LAB"); }},
    {.name = "industry-mineral-assays-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openMineralAssayLabDialog>, .fill = certifyThreeAssays, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "ASY-LAB"); }},
    {.name = "industry-biogas-plants", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBiogasDigesterPlantDialog>, .fill = commissionThreeBiogasPlants, .rows = 3,
     .launchTitle = "Industrial Biogas Digester, Methane CHP & NEMA Gas-Leak Safety Gate (BIO-GAS)", .module = "BIO-GAS"},
    {.name = "industry-biogas-plants-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBiogasDigesterPlantDialog>, .fill = commissionThreeBiogasPlants, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "BIO-GAS"); }},
    {.name = "industry-biogas-plants-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBiogasDigesterPlantDialog>, .fill = commissionThreeBiogasPlants, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "BIO-GAS"); }},
    {.name = "industry-carbon-batches", .page = "documents",
     .open = onDocuments<&DocumentsPage::openCarbonCreditMrvDialog>, .fill = settleThreeCarbonBatches, .rows = 3,
     .launchTitle = "Carbon Credit MRV Audit & Verra/Gold-Standard Vintage Registry Gate (CRB-MRV)", .module = "CRB-MRV"},
    {.name = "industry-carbon-batches-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openCarbonCreditMrvDialog>, .fill = settleThreeCarbonBatches, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "CRB-MRV"); }},
    {.name = "industry-carbon-batches-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openCarbonCreditMrvDialog>, .fill = settleThreeCarbonBatches, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "CRB-MRV"); }},
    {.name = "industry-building-ipcs", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBuildingContractorIpcDialog>, .fill = certifyThreeContractorShotIpcs,
     .rows = 3,
     .launchTitle = "Civil & Building Contractor QS Interim Payment Certificate (IPC) & Retention Desk (BLD-IPC)",
     .module = "BLD-IPC"},
    {.name = "industry-quarry-dispatches", .page = "documents",
     .open = onDocuments<&DocumentsPage::openQuarryAggregateDispatchDialog>, .fill = weighThreeQuarryShotTippers,
     .rows = 3, .launchTitle = "Quarry & Mining Ballast Crusher Weighbridge Tonnage Royalty Dispatch (QRY-BAL)",
     .module = "QRY-BAL"},
    {.name = "industry-quarry-dispatches-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openQuarryAggregateDispatchDialog>, .fill = weighThreeQuarryShotTippers,
     .rows = 3, .act = afterRefusal},
    {.name = "industry-colocation-leases", .page = "documents",
     .open = onDocuments<&DocumentsPage::openColocationDataCenterDialog>, .fill = billThreeColocationShotRacks,
     .rows = 3,
     .launchTitle = "Colocation Data Center Rack U-Space, Metered PUE Power & SLA Credit Billing (CLD-DTA)",
     .module = "CLD-DTA"},
    {.name = "industry-site-dosing", .page = "documents",
     .open = onDocuments<&DocumentsPage::openSiteMaintenanceDosingDialog>, .fill = serviceThreeDosingShotSites,
     .rows = 3,
     .launchTitle = "Commercial Landscaping, Pest-Control & Pool Maintenance Chemical Dosing Desk (LND-MNT)",
     .module = "LND-MNT"},
    {.name = "industry-site-dosing-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openSiteMaintenanceDosingDialog>, .fill = serviceThreeDosingShotSites,
     .rows = 3, .act = afterRefusal},
    {.name = "industry-building-ipcs-release-prompt", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBuildingContractorIpcDialog>, .fill = certifyThreeContractorShotIpcs,
     .rows = 3, .act = buildingIpcReleasePromptShown},
    // The certify-and-invoice registers from boiler lagging to bridge spans: as opened over three
    // jobs, after a success and after a client typed alone was refused.
    {.name = "industry-boiler-lagging", .page = "documents",
     .open = onDocuments<&DocumentsPage::openThermalBoilerLaggingDialog>,
     .fill = certifyThreeJobs<ThermalBoilerLaggingProject, &AgroVault::certifyDoshAndInvoiceBoilerLagging>,
     .rows = 3,
     .launchTitle = "Industrial Steam Boiler Lagging, Refractory & DOSH Vessel Gate (TRM-INS)", .module = "TRM-INS"},
    {.name = "industry-boiler-lagging-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openThermalBoilerLaggingDialog>,
     .fill = certifyThreeJobs<ThermalBoilerLaggingProject, &AgroVault::certifyDoshAndInvoiceBoilerLagging>,
     .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "TRM-INS"); }},
    {.name = "industry-boiler-lagging-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openThermalBoilerLaggingDialog>,
     .fill = certifyThreeJobs<ThermalBoilerLaggingProject, &AgroVault::certifyDoshAndInvoiceBoilerLagging>,
     .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "TRM-INS"); }},
    {.name = "industry-honey-export", .page = "documents",
     .open = onDocuments<&DocumentsPage::openApiaryHoneyBatchDialog>,
     .fill = certifyThreeJobs<ApiaryHoneyExportBatch, &AgroVault::verifyMoistureAndInvoiceHoney>, .rows = 3,
     .launchTitle = "Commercial Apiary Raw Honey Extraction & KEBS Moisture Gate (<=20%) (APY-HNY)",
     .module = "APY-HNY"},
    {.name = "industry-honey-export-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openApiaryHoneyBatchDialog>,
     .fill = certifyThreeJobs<ApiaryHoneyExportBatch, &AgroVault::verifyMoistureAndInvoiceHoney>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "APY-HNY"); }},
    {.name = "industry-honey-export-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openApiaryHoneyBatchDialog>,
     .fill = certifyThreeJobs<ApiaryHoneyExportBatch, &AgroVault::verifyMoistureAndInvoiceHoney>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "APY-HNY"); }},
    {.name = "industry-ro-plants", .page = "documents",
     .open = onDocuments<&DocumentsPage::openWastewaterRoPlantDialog>,
     .fill = certifyThreeJobs<WastewaterRoDesalPlantJob, &EnergyVault::verifyTdsAndInvoiceRoStpPlant>, .rows = 3,
     .launchTitle = "Industrial Wastewater STP, RO Desalination & NEMA TDS Gate (<=500 ppm) (STP-DES)",
     .module = "STP-DES"},
    {.name = "industry-ro-plants-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openWastewaterRoPlantDialog>,
     .fill = certifyThreeJobs<WastewaterRoDesalPlantJob, &EnergyVault::verifyTdsAndInvoiceRoStpPlant>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "STP-DES"); }},
    {.name = "industry-ro-plants-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openWastewaterRoPlantDialog>,
     .fill = certifyThreeJobs<WastewaterRoDesalPlantJob, &EnergyVault::verifyTdsAndInvoiceRoStpPlant>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "STP-DES"); }},
    {.name = "industry-asphalt-sections", .page = "documents",
     .open = onDocuments<&DocumentsPage::openAsphaltRoadPavingDialog>,
     .fill = certifyThreeJobs<AsphaltRoadPavingSection, &ConstructionVault::verifyCompactionAndInvoiceAsphalt>, .rows = 3,
     .launchTitle = "Commercial Asphalt Paving, Road Marking & MDD Compaction Gate (>=98%) (RDW-ASP)",
     .module = "RDW-ASP"},
    {.name = "industry-asphalt-sections-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openAsphaltRoadPavingDialog>,
     .fill = certifyThreeJobs<AsphaltRoadPavingSection, &ConstructionVault::verifyCompactionAndInvoiceAsphalt>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "RDW-ASP"); }},
    {.name = "industry-asphalt-sections-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openAsphaltRoadPavingDialog>,
     .fill = certifyThreeJobs<AsphaltRoadPavingSection, &ConstructionVault::verifyCompactionAndInvoiceAsphalt>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "RDW-ASP"); }},
    {.name = "industry-fire-sprinklers", .page = "documents",
     .open = onDocuments<&DocumentsPage::openFireSprinklerSystemDialog>,
     .fill = certifyThreeJobs<FireSprinklerCommissionJob, &EnergyVault::verifyHydrostaticAndInvoiceSprinkler>,
     .rows = 3,
     .launchTitle = "Commercial Fire-Sprinkler, Hydrant & Hydrostatic Test Gate (>=14 Bar) (SPR-FIR)",
     .module = "SPR-FIR"},
    {.name = "industry-fire-sprinklers-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openFireSprinklerSystemDialog>,
     .fill = certifyThreeJobs<FireSprinklerCommissionJob, &EnergyVault::verifyHydrostaticAndInvoiceSprinkler>,
     .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "SPR-FIR"); }},
    {.name = "industry-fire-sprinklers-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openFireSprinklerSystemDialog>,
     .fill = certifyThreeJobs<FireSprinklerCommissionJob, &EnergyVault::verifyHydrostaticAndInvoiceSprinkler>,
     .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "SPR-FIR"); }},
    {.name = "industry-marine-dredging", .page = "documents",
     .open = onDocuments<&DocumentsPage::openMarineDredgingPilingDialog>,
     .fill = certifyThreeJobs<MarineDredgingPilingJob, &TransportVault::verifyBathymetryAndInvoiceDredging>, .rows = 3,
     .launchTitle = "Commercial Port Marine Dredging & Bathymetric Depth Gate (>=14.0m) (MRN-DRG)",
     .module = "MRN-DRG"},
    {.name = "industry-marine-dredging-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openMarineDredgingPilingDialog>,
     .fill = certifyThreeJobs<MarineDredgingPilingJob, &TransportVault::verifyBathymetryAndInvoiceDredging>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "MRN-DRG"); }},
    {.name = "industry-marine-dredging-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openMarineDredgingPilingDialog>,
     .fill = certifyThreeJobs<MarineDredgingPilingJob, &TransportVault::verifyBathymetryAndInvoiceDredging>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "MRN-DRG"); }},
    {.name = "industry-subsea-leases", .page = "documents",
     .open = onDocuments<&DocumentsPage::openSubseaCableLandingDialog>,
     .fill = certifyThreeJobs<SubseaCableWavelengthLease, &ServicesVault::verifyOtdrAndInvoiceSubseaLease>, .rows = 3,
     .launchTitle = "Subsea Fiber CLS Wavelength Lease & OTDR Loss Gate (<=0.22 dB/km) (SUB-CBL)", .module = "SUB-CBL"},
    {.name = "industry-subsea-leases-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openSubseaCableLandingDialog>,
     .fill = certifyThreeJobs<SubseaCableWavelengthLease, &ServicesVault::verifyOtdrAndInvoiceSubseaLease>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "SUB-CBL"); }},
    {.name = "industry-subsea-leases-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openSubseaCableLandingDialog>,
     .fill = certifyThreeJobs<SubseaCableWavelengthLease, &ServicesVault::verifyOtdrAndInvoiceSubseaLease>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "SUB-CBL"); }},
    {.name = "industry-loco-overhauls", .page = "documents",
     .open = onDocuments<&DocumentsPage::openRailwayLocomotiveDialog>,
     .fill = certifyThreeJobs<RailwayLocomotiveOverhaulJob, &TransportVault::verifyUltrasonicAndInvoiceLoco>, .rows = 3,
     .launchTitle = "Railway Freight Locomotive Overhaul & KRC Ultrasonic NDT Gate (RLY-TRK)", .module = "RLY-TRK"},
    {.name = "industry-loco-overhauls-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openRailwayLocomotiveDialog>,
     .fill = certifyThreeJobs<RailwayLocomotiveOverhaulJob, &TransportVault::verifyUltrasonicAndInvoiceLoco>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "RLY-TRK"); }},
    {.name = "industry-loco-overhauls-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openRailwayLocomotiveDialog>,
     .fill = certifyThreeJobs<RailwayLocomotiveOverhaulJob, &TransportVault::verifyUltrasonicAndInvoiceLoco>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "RLY-TRK"); }},
    {.name = "industry-grid-bess", .page = "documents", .open = onDocuments<&DocumentsPage::openRovezGridBessDialog>,
     .fill = certifyThreeJobs<RovezGridBessCommissionJob, &EnergyVault::verifyIeee1547AndInvoiceBess>, .rows = 3,
     .launchTitle = "Utility BESS & Rovez-Grid SCADA IEEE-1547 Anti-Islanding Gate (SMR-GRD)", .module = "SMR-GRD"},
    {.name = "industry-grid-bess-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openRovezGridBessDialog>,
     .fill = certifyThreeJobs<RovezGridBessCommissionJob, &EnergyVault::verifyIeee1547AndInvoiceBess>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "SMR-GRD"); }},
    {.name = "industry-grid-bess-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openRovezGridBessDialog>,
     .fill = certifyThreeJobs<RovezGridBessCommissionJob, &EnergyVault::verifyIeee1547AndInvoiceBess>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "SMR-GRD"); }},
    {.name = "industry-bridge-spans", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBridgePostTensionDialog>,
     .fill = certifyThreeJobs<BridgePostTensionSpanJob, &ConstructionVault::verifyDeflectionAndInvoiceBridge>, .rows = 3,
     .launchTitle = "Bridge Post-Tensioned Box-Girder & KeNHA Load-Deflection Gate (TNL-BRG)", .module = "TNL-BRG"},
    {.name = "industry-bridge-spans-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBridgePostTensionDialog>,
     .fill = certifyThreeJobs<BridgePostTensionSpanJob, &ConstructionVault::verifyDeflectionAndInvoiceBridge>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "TNL-BRG"); }},
    {.name = "industry-bridge-spans-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBridgePostTensionDialog>,
     .fill = certifyThreeJobs<BridgePostTensionSpanJob, &ConstructionVault::verifyDeflectionAndInvoiceBridge>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "TNL-BRG"); }},
    {.name = "industry-franchise-royalties", .page = "documents",
     .open = onDocuments<&DocumentsPage::openFranchiseRoyaltyDeskDialog>, .fill = enrolThreeFranchisees, .rows = 3,
     .launchTitle = "Multi-Branch Franchise Royalty % & Brand Marketing Levy Desk (FRN-ROY)", .module = "FRN-ROY"},
    {.name = "industry-fibre-subscribers", .page = "documents",
     .open = onDocuments<&DocumentsPage::openIspFiberSubscribersDialog>, .fill = activateThreeFibreLinks, .rows = 3,
     .launchTitle = "Telecom & ISP Fiber-to-the-Home (FTTH) Router CPE & Bandwidth Billing (ISP-FBR)",
     .module = "ISP-FBR"},
};

// The module key a launch from the hub would use: the shot's own, else its name after its group.
QString moduleKey(const Shot& s)
{
    if (s.module)
        return QString::fromLatin1(s.module);
    const QString name = QString::fromLatin1(s.name);
    return name.mid(name.indexOf(u'-') + 1);
}

// Whether a look may take the shop and window the look before it left: the same records on the same
// page, the counter in the same state, the shop not written by a look that acted on its dialog,
// and, for a look embedded at the window's own size, the window not resized to 1366 x 768 (it is
// made anew, never sized back). A look at a dialog over the window sees the dialog alone, which
// opens at a size of its own and its screen's, whatever the window's.
bool keepsWindow(const Shot& held, bool written, bool laptopWindow, const Shot& shot, bool laptop, bool embedded)
{
    return qstrcmp(held.page, shot.page) == 0 && held.fill == shot.fill && held.atTheCounter == shot.atTheCounter
        && !written && !(laptopWindow && embedded && !laptop);
}

// What tells that the store was written: the store's own count of its writers, and the rows its
// connection changed.
std::pair<quint64, sqlite3_int64> writesOf(VaultDatabase& db)
{
    return {db.writeGeneration(), sqlite3_total_changes64(VaultDatabaseTestAccess::connection(db))};
}

} // namespace

class TstRegisterShots : public QObject
{
    Q_OBJECT

    // The shop and window of the look before, kept for the next look that may take them.
    struct HeldWindow
    {
        explicit HeldWindow(int shot) : which(shot) {}
        int which; // the shot they were made for
        WindowFixture f;
        std::unique_ptr<MainWindow> w; // before f in destruction: the window is built on its store
        bool laptopWindow = false;     // resized to 1366 x 768
        bool written = false;          // a look that acted on its dialog wrote the shop
    };
    std::unique_ptr<HeldWindow> held;

private slots:
    // Only the table's looks share a window: a function run after them, or alone, starts without.
    void init()
    {
        if (qstrcmp(QTest::currentTestFunction(), "registersAsShown") != 0)
            held.reset();
    }
    void cleanup() { dropDeskAnswers(); }
    void cleanupTestCase() { held.reset(); }

    void registersAsShown_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("laptop");   // the dialog (or, embedded, the window) at 1366 x 768
        QTest::addColumn<bool>("embedded"); // inside the window's module view
        for (int i = 0; i < int(std::size(kShots)); ++i) {
            const QString name = QString::fromLatin1(kShots[i].name);
            const bool embeds = kShots[i].launchTitle && !kShots[i].act;
            if (!kShots[i].viewOnly) {
                QTest::newRow(qPrintable(name)) << i << false << false;
                QTest::newRow(qPrintable(name + "-1366")) << i << true << false;
            }
            if (!embeds)
                continue;
            QTest::newRow(qPrintable(name + "-embedded")) << i << false << true;
            QTest::newRow(qPrintable(name + "-embedded-1366")) << i << true << true;
        }
    }
    void registersAsShown()
    {
        QFETCH(int, which);
        QFETCH(bool, laptop);
        QFETCH(bool, embedded);
        const Shot& shot = kShots[which];
        // The window goes with any look that failed.
        const auto failed = qScopeGuard([&] {
            if (QTest::currentTestFailed())
                held.reset();
        });
        const bool laptopWindow = embedded && laptop;
        // A look that does not act changes neither the shop nor the window, and one that acts may
        // be refused and write nothing: the looks of a shot, and of the shots after it over the same
        // records, share them until a look that acted wrote the shop, or one wants the window at
        // its own size again (keepsWindow). The next look that cannot take them makes its own.
        if (!held || !keepsWindow(kShots[held->which], held->written, held->laptopWindow, shot, laptop, embedded)) {
            held.reset();
            Theme::apply(*qApp, false);
            held = std::make_unique<HeldWindow>(which);
            QVERIFY(held->f.openPastTheWizard());
            shot.fill(held->f.whole());
            if (QTest::currentTestFailed())
                return;
            held->w = std::make_unique<MainWindow>(&held->f.whole(), nullptr, nullptr);
            if (laptopWindow)
                held->w->resize(1366, 768);
            held->laptopWindow = laptopWindow;
            held->w->show();
            QVERIFY(QTest::qWaitForWindowExposed(held->w.get()));
            QVERIFY(held->w->switchToPage(shot.page));
            if (shot.atTheCounter) {
                shot.atTheCounter(*MainWindowTestAccess(*held->w).posPage(), held->f.whole());
                if (QTest::currentTestFailed())
                    return;
            }
        } else if (laptopWindow && !held->laptopWindow) {
            held->w->resize(1366, 768);
            held->laptopWindow = true;
        }
        // One that acted and wrote the shop leaves it to no other look (what the act left queued
        // runs first).
        const auto before = writesOf(held->f.whole());
        const auto countWrites = qScopeGuard([&] {
            if (!shot.act || QTest::currentTestFailed())
                return;
            QCoreApplication::processEvents();
            if (writesOf(held->f.whole()) != before)
                held->written = true;
        });
        MainWindow& w = *held->w;
        MainWindowTestAccess a(w);

        QStringList wrong{QStringLiteral("not shown")};
        int rows = -1;
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        // Looks at a shown dialog (embedded: the whole window) and keeps what it found wrong.
        const auto lookAt = [&](QDialog* d, QWidget* window, const QString& what) {
            if (laptop && window == d) {
                d->resize(1366, 768);
                d->move(d->screen()->availableGeometry().topLeft()); // as a laptop's window fills it
            }
            settleShown(window, 300); // the window manager repaints after a resize
            if (window == &w) // the module view fades in over the page it was launched from
                QVERIFY(QTest::qWaitFor([&] { return !a.pageStack()->isFading(); }));
            const QString cut = firstCutControl(window);
            if (!cut.isEmpty())
                wrong << what + QStringLiteral(" cut: ") + cut;
            if (const QString past = firstControlPastItsParent(window); !past.isEmpty())
                wrong << what + QStringLiteral(" runs off: ") + past;
            // As opened, every starting text shows its start; a typed one follows its cursor.
            if (const QString tail = shot.act ? QString() : firstTextShownFromPastItsStart(window); !tail.isEmpty())
                wrong << what + QStringLiteral(" from past its start: ") + tail;
            const QString outside = firstButtonOutside(window);
            if (!outside.isEmpty())
                wrong << what + QStringLiteral(" outside: ") + outside;
            // States, toasts and cells in words and the shop's own time.
            if (const QString code = firstCodeOrStampShown(window); !code.isEmpty())
                wrong << what + QStringLiteral(" in code: ") + code;
            // Every field, in its record form too, named for what it holds.
            if (const QString unnamed = firstFieldNotNamed(window); !unnamed.isEmpty())
                wrong << what + QStringLiteral(" not named: ") + unnamed;
            QVERIFY(saveShotIfAsked(grabAsShown(window), what + QStringLiteral(".png")));
        };
        const auto look = [&](QDialog* d) {
            wrong.clear();
            if (shot.act)
                shot.act(d);
            lookAt(d, embedded ? static_cast<QWidget*>(&w) : d, tag); // embedded: the whole window
            if (shot.rows >= 0)
                rows = rowCount(registerTable(d));
            if (shot.tablesShown)
                for (QTableView* t : d->findChildren<QTableView*>())
                    QVERIFY(t->isVisible());
            // A laptop's screen takes it whole; one wide as its grid, the screen it opens on.
            const QSize room = shot.fitsItsGrid && !laptop ? d->screen()->availableGeometry().size() : QSize(1366, 768);
            if (!embedded && (d->width() > room.width() || d->height() > room.height()))
                wrong << QStringLiteral("opens at %1 x %2").arg(d->width()).arg(d->height());
            if (shot.formButton && !embedded) {
                bool formShown = false;
                answerWhen<QDialog>(
                    [&](QDialog* form) {
                        formShown = true;
                        lookAt(form, form, tag + QStringLiteral("-form"));
                        form->reject();
                    },
                    d);
                for (QPushButton* b : d->findChildren<QPushButton*>())
                    if (b->text() == QLatin1String(shot.formButton))
                        b->click();
                if (!formShown)
                    wrong << QStringLiteral("form not shown");
            }
            d->reject();
        };
        const std::function<void()> open = [&a, &shot] { shot.open(a); };
        if (embedded) {
            const QString title = QString::fromUtf8(shot.launchTitle);
            whenEmbedded(a.moduleViewHost(), shot.shownTitle ? QString::fromUtf8(shot.shownTitle) : title, look);
            w.launchEmbeddedModule(moduleKey(shot), title, open, shot.viewOnly);
        } else {
            answerWhen<QDialog>(look);
            open();
        }
        QCOMPARE(wrong.join(u'|'), QString());
        if (shot.rows >= 0)
            QCOMPARE(rows, shot.rows);
    }

    // A page of the slip as the picker gets it.
    void pickingSlipPage()
    {
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        stockTheWarehouse(f.whole());
        QWidget page;
        QTemporaryDir dir;
        const QString path = dir.filePath("slip.pdf");
        BinPickingStudioDialog studio(f.whole(), f.store().getInventoryItems(WindowFixture::kTenantId, false), &page);
        QVERIFY(studio.writeSlip(path));
        QCOMPARE(pdfPages(path), 1);
        // Its picture only where the shots are kept: nothing else looks at it.
        if (!shotsFolder().isEmpty())
            QVERIFY(saveShotIfAsked(pdfPageImage(path, 1, 96), "warehouse-picking-slip.png"));
    }

    // The form of a new schedule, over the register.
    void scheduleFormAsShown()
    {
        Theme::apply(*qApp, false);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        MainWindow w(&f.whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.switchToPage("documents"));
        QString cut = QStringLiteral("not shown");
        answerWhen<QDialog>([&](QDialog* reg) {
            answerWhen<QDialog>(
                [&](QDialog* form) {
                    QTest::qWait(150);
                    cut = firstCutControl(form);
                    QVERIFY(saveShotIfAsked(grabAsShown(form), "documents-schedule-form.png"));
                    form->reject();
                },
                reg);
            for (QPushButton* b : reg->findChildren<QPushButton*>())
                if (b->text().contains(QLatin1String("New Schedule")))
                    b->click();
            reg->reject();
        });
        a.documentsPage()->openRecurringInvoicesDialog();
        QCOMPARE(cut, QString());
    }

    void bidMatrixPage()
    {
        SupplierRfqSheet s = cementSheet();
        s.rfq_number = "RFQ-0001";
        s.unit = "bag";
        s.status = "open";
        QTemporaryDir dir;
        const QString pdf = dir.filePath("RFQ-0001_BidMatrix.pdf");
        QVERIFY(PdfFileWriter::writeHtml(pdf, supplierRfqMatrixHtml(s, "Duka la Mama"),
                                         PdfFileWriter::PageSetup{}, QFont("Inter", 10), false));
        QCOMPARE(pdfPages(pdf), 1);
        const QImage page = pdfPageImage(pdf, 1, 80);
        QVERIFY(!page.isNull());
        QVERIFY(saveShotIfAsked(page, "documents-bid-matrix-pdf.png"));
    }
};

ZUVENIKA_TEST_MAIN(TstRegisterShots)
#include "tst_registershots.moc"
