// The registers, stock dialogs and counter desks as a user sees them over the window, one table
// of them: each at its own size and at 1366 x 768 (and, those the module view hosts, embedded in
// it), a few records in each; no shown button, list box, label or column title cut short in width
// or height, no button outside the window, and no state's code or stored time stamp on screen. A
// desk's form that its button opens is looked at over it, at the same size. Pages of the picking
// slip and the bid matrix are rendered too. The pictures are saved when ZUVENIKA_SHOTS_OUT names a
// folder, with the kitchen ticket and the gate pass of the desks' records beside them.
#include "../pages/industry/CardTestDesks.h"
#include "MemberRegisterShots.h"
#include "RegisterShots.h"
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
#include <QSet>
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

using namespace zuvenika::test::shots;

// A record or two in each register, as a shop would have them.
void fillTheIntakeRegisters(VaultDatabase& db)
{
    // Leaves two inspection lots, one trade-in, one farmer's delivery and one kit. The intake
    // looks in kPageShots expect exactly these counts, 2, 1, 1 and 1, so a record added here must
    // be counted there as well.
    const QString t = WindowFixture::kTenantId;
    QStringList ids;
    // The ids are kept in the order of the names, and each is read after the upsert. Later steps
    // pick goods by position: ids[1] is the cooking oil that goes through inspection, and the kit
    // takes the first three.
    for (const char* name : {"Brookside Fresh Milk 500ml", "Cooking Oil 3L Jerrycan", "Sugar 1kg Packet"}) {
        InventoryItem it = makeItem(t, QString(), name, 40, 320, 250);
        db.upsertInventoryItem(it, false);
        ids << it.id;
    }
    // A negative figure marks the lot that stays waiting. The first lot is completed with 47.5
    // passed and 50 - 47.5 = 2.5 rejected, so the register shows one lot decided and one still
    // held.
    for (double passed : {47.5, -1.0}) {
        SupplierQcInspectionLot lot;
        lot.item_id = ids[1];
        lot.supplier_name = "Bidco Africa Ltd";
        lot.received_lot_qty = 50;
        db.logQuarantineQcLot(t, lot);
        if (passed >= 0)
            db.completeSupplierQcInspection(t, lot.id, passed, 50 - passed, "Dented tins", nullptr, nullptr);
    }
    // The credit of 35000 against a purchase of 85000 leaves a difference of 50000, so both sides
    // of the exchange have a figure to show.
    CustomerTradeInRecord trade;
    trade.customer_name = "Amina Odhiambo";
    trade.customer_id_number = "29384756";
    trade.traded_item_name = "iPhone 13 128GB";
    trade.serial_or_imei = "356789104455621";
    trade.agreed_trade_in_credit = 35000;
    trade.new_purchase_gross_amount = 85000;
    FinancialDocument receipt;
    db.recordCustomerTradeInExchange(t, trade, "New Upgrade Device", &receipt, nullptr);
    // Worked by hand, 105 kg gross less 5 kg tare is 100 kg, and 4 percent off for moisture leaves
    // 96 kg, which at 95 a kilo is 9120.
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
    // The quantity follows the position: one milk, two cooking oils and three packets of sugar.
    // The loop needs the three ids gathered at the top of the function.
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
    // The place of a row in this table counts further down: rows 0 and 1 are hired out, rows 2 and
    // 3 come in with the shipment, and row 3 is also moved between locations. Put new goods at the
    // end, or those indexes point at other items. The cement has no bin, so the bin studio also
    // meets an item without a place.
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
        // Comes after the upsert because the bin is set by the item's id, which is read from the
        // saved item.
        db.setItemBinLocation(t, it.id, r.bin);
        ids << it.id;
    }
    // The three charges add up to 18000 + 24000 + 8000 = 50000, and the goods to 50 x 1200 + 20 x
    // 2000 = 100000, which are round figures to check the dialog's apportionment against.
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
    // Must come before the list is read: the transfer below takes places[0] and places[1] without
    // a bounds check, so at least two locations have to exist by then.
    db.ensureDefaultWarehouseLocations(t);
    const std::vector<WarehouseLocation> places = db.getWarehouseLocations(t);
    db.transferBetweenLocations(t, places[0].id, places[1].id, ids[3], 60, "Backroom", nullptr, nullptr);
    // Both hires multiply out to the same sum, 2 x 1500 x 3 days and 150 x 20 x 3 days, each 9000.
    // Only the second is checked in again, by the id read after its checkout, so the ledger has a
    // hire still out and one returned.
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
    // Serves the three register looks for production, loadouts and write-offs, each of which
    // expects 2 rows. The names are held by position: ids[0] is the soap to be made, ids[1] to
    // ids[3] its materials and ids[4] the milk for the van and the write-offs.
    const QString t = WindowFixture::kTenantId;
    QStringList ids;
    for (const char* name : {"Bar Soap 800g", "Caustic Soda Flakes", "Palm Oil 20L Jerrycan", "Perfume Oil (Lemon)",
                             "Brookside Fresh Milk 500ml"}) {
        InventoryItem it = makeItem(t, QString(), name, 400, 180, 95);
        // Only the palm oil is counted in jerrycans; the test is on the start of the name, so
        // renaming that item would turn its unit back to pieces.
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
    // Starts at 1 because ids[0] is the finished soap itself. The quantities per bar are 0.05,
    // 0.10 and 0.15, so a run of 120 bars needs 6, 12 and 18 of the materials, and two runs 12, 24
    // and 36, well within the 400 in stock of each.
    for (int i = 1; i <= 3; ++i) {
        BomComponent c;
        c.component_item_id = ids[i];
        c.component_name = i == 1 ? "Caustic Soda Flakes" : i == 2 ? "Palm Oil 20L Jerrycan" : "Perfume Oil (Lemon)";
        c.qty_per_unit = 0.05 * i;
        batch.components << c;
    }
    // Each run works on its own copy of the recipe, so the second starts from the same unsaved
    // order as the first and makes a batch of its own. These are the two rows of the production
    // register.
    for (int run = 0; run < 2; ++run) {
        ProductionBatchOrder order = batch;
        db.executeProductionBatch(t, order, &error, true, -1, -1);
    }

    // The van goes out first and is then reconciled by the id it has after dispatch, so this order
    // has to stay. The supplier's consignment below sets its direction itself and is never
    // reconciled, which gives the register one loadout that is settled and one that is open.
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

    // The second pair has empty notes, so the register also draws a row with nothing written in
    // that column.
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

// Returns a new sheet at each call, with no number, status or id set here: the register saves it
// twice as separate requests, and bidMatrixPage prints it without a store. The cheapest bid and
// the fastest are different vendors: for 50 bags B asks 745 x 50 = 37250 and takes 3 days, while C
// asks 38000 and takes 1.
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

// Fills the three registers of the documents page together, so the looks at schedules, projects
// and bids can follow one another over one store.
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
        // A fixed date, not one counted from today, so the pictures do not change from day to day
        // on its account.
        s.next_run_date = "2026-04-01";
        DocumentLineItem line;
        line.name = service;
        line.unit_price = 45000;
        s.items = {line};
        db.upsertRecurringSchedule(t, s);
    }
    // Worked by hand, the first bill of 480000 is 40 percent of the contract, and the retention
    // rate of 10 percent on it is 48000.
    ProjectMilestoneContract c;
    c.client_name = "Kilima Ridge Developers Ltd";
    c.project_title = "50kWp Commercial Rooftop Solar Installation";
    c.contract_value = 1200000;
    c.retention_percent = 10;
    db.upsertProjectContract(t, c);
    db.billProjectMilestoneIpc(t, c.id, "IPC #1 Mobilization", 480000);
    // Copied after the first contract was saved and billed, so the copy carries its id and number.
    // Both are emptied before the upsert; left in, they would point the save at the first contract
    // instead of adding a second one, which has no bill yet.
    ProjectMilestoneContract fresh = c;
    fresh.id.clear();
    fresh.project_number.clear();
    fresh.project_title = "Borehole Pump House";
    db.upsertProjectContract(t, fresh);
    // The sheet is saved before the award, because the award finds it by its id. The other sheet,
    // for steel bars, is saved and left without an award, so the matrix dialog has a request in
    // both conditions.
    SupplierRfqSheet awarded = cementSheet();
    db.upsertSupplierRfq(t, awarded);
    db.awardSupplierRfqToLpo(t, awarded.id, -1);
    SupplierRfqSheet open = cementSheet();
    open.item_name = "Y12 Steel Reinforcement Bar 12m";
    db.upsertSupplierRfq(t, open);
}

void stockTheShelf(VaultDatabase& db)
{
    // With the threshold of 10 set below, the stocks of 6, 3, 4 and 0 are under it and the 40
    // crates over it. The cooking oil is the bare case: no stock, no cost and no stock code.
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
    // One transfer made earlier, so the stock already has a movement between branches behind it.
    // It takes whichever item the store lists first, not a named one, and first() needs that list
    // to hold something, which is why the shelf is stocked before this.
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
    // The cost is 60 percent of the price, so the chips at 350 cost 210. The item is returned
    // after the upsert, because callers go on to use its id for their lines.
    InventoryItem it = makeItem(WindowFixture::kTenantId, QString(), QString::fromUtf8(name), 50, price, price * 0.6);
    it.low_stock_threshold = 0;
    db.upsertInventoryItem(it, false);
    return it;
}

InventoryItem shelfItemNamed(VaultDatabase& db, const QString& name)
{
    // Matches the whole name exactly. A name that is not on the shelf gives a default item and not
    // an error, so the names used here must stay the same as those given to shelfItem.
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

// A QVERIFY that fails in a fill like this one leaves only the fill, not the test that called it.
// That is why registersAsShown asks for currentTestFailed right after the fill.
void parkTwoCarts(VaultDatabase& db)
{
    for (const char* label : {"Wanjiku Kamau", "Counter Hold · 08:42"}) {
        ParkedCartSummary p;
        p.id = VaultCore::newUuid();
        // The second label has a character outside ASCII, hence fromUtf8. Its 08:42 is the created
        // time of 05:42 UTC on a clock three hours ahead. The count of 7 and the total are given
        // as they are and not worked out from the cart's text, which holds no items.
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
    // Table 0 and table 10 are picked by position, so the store has to list at least eleven
    // tables. Each gets two of both products, 2 x 350 + 2 x 300 = 1300 before tax.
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
            // The comparison makes the difference between the two tables: the lines of table 0
            // count as sent, those of table 10 as waiting. cartBesideTheTables relies on this when
            // it prints the ticket of table 10.
            line.kot_printed = t == 0;
            tab.items << line;
        }
        QVERIFY(db.upsertHospitalityTab(WindowFixture::kTenantId, tab));
    }
}

// A cart waiting at the counter; the ticket of the table with unsent lines kept beside the shots.
void cartBesideTheTables(PosPage& page, VaultDatabase& db)
{
    // Runs once the window is up, since it needs the counter page, and after takeTwoTables has put
    // the chips on the shelf under this exact name.
    QVERIFY(page.addProductToCart(shelfItemNamed(db, QStringLiteral("Chips Masala")), nullptr, QString()));
    if (shotsFolder().isEmpty())
        return;
    // Works on a copy of the tab: the note is added for the printed ticket alone and never saved,
    // so the tables dialog shows the line without it. items[0] is there because takeTwoTables gave
    // this table its two lines.
    HospitalityTab room = db.getHospitalityTabs(WindowFixture::kTenantId).value(10);
    room.items[0].notes = QStringLiteral("No chili, extra crispy");
    QVERIFY(KitchenTicket::write(room, QString(), db.tenantConfig().name,
                                QDir(shotsFolder()).filePath(QStringLiteral("ticket.pdf"))));
}

// One plan still being paid and one paid in full.
void layTwoPlans(VaultDatabase& db)
{
    // The deposit also chooses the plan. 10000 is over 9000 and goes to the sofa at 45000, leaving
    // 35000 to pay; 8500 is not and goes to the phone, priced at the same 8500. The tax rate of 0
    // matters for the second: the price is then the whole sum, and the deposit covers it. The
    // phone has no item id, as it is not on the shelf.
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
    // Finds the sofa that layTwoPlans put on the shelf, so the two belong together in the layaway
    // row of the table.
    QVERIFY(page.addProductToCart(shelfItemNamed(db, QStringLiteral("5-Seater Sofa")), nullptr, QString()));
}

// Open jobs, one billed.
void bookThreeJobs(VaultDatabase& db)
{
    shelfItem(db, "Brake Pads (Front Set)", 4500);
    const char* jobs[][4] = {{"Walk-in Client", "Toyota Prado", "KDM 110A", "Brake pads worn, grinding noise"},
                             {"Grace Wambui", "Samsung S24 Ultra", "IMEI 356789104561234", "Cracked screen"},
                             {"Kiprono Farm Ltd", "HP EliteBook 840", "5CG1234XYZ", ""}};
    // Overwritten on each pass, so after the loop it holds the id of the last card, the farm's
    // laptop, and that is the one billed. The same card has no reported fault, which gives the
    // desk a row with that text empty.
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
    // The two rules differ in what they carry: the gift voucher has a code and a value of 5000,
    // while the buy-two-get-one rule sets neither and keeps the record's defaults.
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
    // The receipt is built by hand and not sold through the counter, so its id, number and status
    // are set here. The number is fixed, so it reads the same in each run's picture.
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
        // The totals are added up from the lines' own net and tax, and not typed in, so a change
        // of quantity or price above keeps the receipt in agreement with its lines.
        d.subtotal += line.net();
        d.tax_total += line.taxAmount();
    }
    d.grand_total = d.subtotal + d.tax_total;
    db.saveDocument(d, false);
}

void slipThreeDrawerMovements(VaultDatabase& db)
{
    // The first tuple gives the list its type, and the bare braces after it are converted to that.
    // The last movement has an empty reason, so the table of slips has a row without one; the look
    // at this desk expects the 3 rows.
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
    // The angle brackets in the third name would be taken for a tag if a label showed the name as
    // rich text, and part of it would vanish. gatePassBesideTheShots looks the order up by this
    // same name, so change both together.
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
        // Grows with the row: 4500.50, 9001 and 13501.50 to collect, and 0 for the last, which is
        // the prepaid one. The third is saved as dispatched first and then settled by its id, so
        // it reaches its delivered state through the store's own step.
        d.cod_amount = i == 3 ? 0 : 4500.5 * (i + 1);
        QVERIFY(db.upsertDeliveryDispatch(WindowFixture::kTenantId, d));
        if (i == 2)
            QVERIFY(db.markDeliveryDeliveredAndSettleCod(WindowFixture::kTenantId, d.id, "M-Pesa", "", nullptr));
    }
}

// The delivered order's gate pass, kept beside the shots.
void gatePassBesideTheShots(PosPage&, VaultDatabase& db)
{
    // The page goes unused, but the parameter has to be there, as the shot's atTheCounter hands
    // over both page and store. The pass is written only when a folder is named, since no check
    // reads it afterwards.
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
    // The mode and the position go together: the gas cylinders carry a deposit of 3 x 3500 = 10500
    // and one of the three comes back, the swapped crates are left alone, and the three loaned
    // crates all return. The return uses the id read after the issue.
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
        // The hours step by two from nine and are padded to two digits: 09:00, 11:00, 13:00 and
        // 15:00, so the four bookings of the day do not start together.
        a.start_time = QStringLiteral("%1:00").arg(9 + i * 2, 2, 10, QLatin1Char('0'));
        a.service_price = 2500;
        // The second booking has 3000 down on a service of 2500, so the desk also has to show a
        // deposit larger than the price; the others have 500.
        a.deposit_paid = i == 1 ? 3000 : 500;
        QVERIFY(db.upsertServiceAppointment(WindowFixture::kTenantId, a, nullptr));
        // The booking is saved first and its state set afterwards by its id, so each state is
        // reached through the store's own call and not written into the record.
        QVERIFY(db.markAppointmentStatus(WindowFixture::kTenantId, a.id, QString::fromLatin1(states[i])));
    }
}

// The test desks run over the shot's own store, kept here by their fill.
VaultDatabase*& testDeskStore()
{
    // Handed out by reference, so a fill can set it. A shot's open gets only the window's access
    // and not the store, and this is how the test desks reach it. The pointer owns nothing and is
    // good only while that store lives: a new shop runs its fill again and sets it anew, and a
    // shared window has the same fill and so the same store.
    static VaultDatabase* store = nullptr;
    return store;
}

void checkInTwoGuests(VaultDatabase& db)
{
    // Has to be set in each fill of a test desk, or the desk would open over the store of an
    // earlier look.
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

// The first folio's night posted through both prompts; a check-in with no room refused.
void afterNightPosted(QDialog* d)
{
    // The answers are laid out before the button is pressed, because the prompts come up inside
    // the press. They are taken in order, 2 for the first and 1850 for the second, and the row
    // pressed is the first, which checkInTwoGuests made sure exists.
    answerPrompts({QStringLiteral("2"), QStringLiteral("1850")}, nullptr);
    pressRowButton(registerTable(d), 0, test::hotel_card_desk::Action, QStringLiteral("+1 Night / Charge"), false);
}

void afterCheckInRefused(QDialog* d)
{
    // Fills only the second text field, the guest's name, and leaves the room empty before
    // pressing. The index depends on the order of the form's fields, so a field put in before it
    // would send the text elsewhere.
    inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Guest Without A Room"));
    press(d);
}

void afterMonthRun(QDialog* d)
{
    // The cast is unchecked, so this act may be given only to shots whose dialog is a
    // RegisterDialog, as the guard desk's is.
    static_cast<RegisterDialog*>(d)->headerButton()->click();
}

void onHotelDesk(MainWindowTestAccess& a)
{
    // A local copy of the desk's description, which stays alive until the register has been run
    // and returns.
    const industry::DialogSpec<HotelGuestRoomFolio> spec = test::hotel_card_desk::spec(false);
    runRecordRegister(spec, testDeskStore(), a.documentsPage());
}

void onGuardDesk(MainWindowTestAccess& a)
{
    runRecordRegister(test::guard_run_desk::kSpec, testDeskStore(), a.documentsPage());
}

// Neighbours with the same page, fill and counter step can share one shop and window, so keep such
// rows together; parting them costs a new window but changes no result. A row count below zero is
// not checked. A launch title adds the embedded looks, unless the row has an act. Named fields
// must follow the order in which Shot declares them.
const Shot kPageShots[] = {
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
};

// The page's own looks, then every member's (each in its own file, listed by the build).
const std::vector<Shot> kShots = joinedRows<Shot>({kPageShots, kMemberShots});

// The module key a launch from the hub would use: the shot's own, else its name after its group.
QString moduleKey(const Shot& s)
{
    // Without a key of its own the shot gives what follows the first hyphen: desk-layaway becomes
    // layaway and intake-trade-in becomes trade-in. A name with no hyphen is used whole, since
    // indexOf then gives -1 and the cut starts at 0. Where the hub's key differs from the name, as
    // tables_kot does for desk-tables, the shot has to state it.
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
    // The page names are compared as text, since equal literals need not share an address; the
    // fills and counter steps are compared as functions. An example of the last condition: after
    // an embedded look at 1366 x 768, the next shot's plain looks may still take the window, but
    // its embedded look at the window's own size may not.
    return qstrcmp(held.page, shot.page) == 0 && held.fill == shot.fill && held.atTheCounter == shot.atTheCounter
        && !written && !(laptopWindow && embedded && !laptop);
}

// What tells that the store was written: the store's own count of its writers, and the rows its
// connection changed.
std::pair<quint64, sqlite3_int64> writesOf(VaultDatabase& db)
{
    // Only a difference between two readings means anything, not the figures themselves. SQLite's
    // total is a running count of rows inserted, updated and deleted over this connection since it
    // was opened, so even a write that puts back the old value shows up.
    return {db.writeGeneration(), sqlite3_total_changes64(VaultDatabaseTestAccess::connection(db))};
}

} // namespace

// The looks of the table run through registersAsShown one after another and hand their window on
// in held, to save making a shop for each. The other three tests build what they need themselves
// and share nothing with them.
class TstRegisterShots : public QObject
{
    Q_OBJECT

    // The shop and window of the look before, kept for the next look that may take them.
    struct HeldWindow
    {
        // An index into kShots that stays at the shot the window was made for, even while later
        // shots borrow it. That is enough for keepsWindow, as a borrower has the same page, fill
        // and counter step.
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
        // QTest calls this before each data row as well as before each function, so the name is
        // checked: dropping the window without asking would end the sharing between rows.
        if (qstrcmp(QTest::currentTestFunction(), "registersAsShown") != 0)
            held.reset();
    }
    // Also runs after each row, so that answers prepared for one look's prompts do not wait there
    // for the next look.
    void cleanup() { dropDeskAnswers(); }
    // The last look has no follower to replace its window, so it is let go here, while the
    // application its widgets need still exists.
    void cleanupTestCase() { held.reset(); }

    void registersAsShown_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("laptop");   // the dialog (or, embedded, the window) at 1366 x 768
        QTest::addColumn<bool>("embedded"); // inside the window's module view
        // A look's name is its picture's file: two of one name would keep only the last one's.
        QSet<QString> names;
        // The rows carry an index and not the shot itself, so the test reads its shot from the
        // same table.
        for (int i = 0; i < int(std::size(kShots)); ++i) {
            const QString name = QString::fromLatin1(kShots[i].name);
            QVERIFY2(!names.contains(name), qPrintable(QStringLiteral("two looks are named ") + name));
            names.insert(name);
            // An act is written for the dialog on its own, so shots with one get no embedded
            // looks. For example, intake-qc gives four rows, desk-recall has no launch title and
            // gives two, and the view-only hotel desk gives just the two embedded ones.
            const bool embeds = kShots[i].launchTitle && !kShots[i].act;
            if (!kShots[i].viewOnly) {
                QTest::newRow(qPrintable(name)) << i << false << false;
                QTest::newRow(qPrintable(name + "-1366")) << i << true << false;
            }
            if (!embeds)
                continue;
            // The own size comes before 1366 x 768 on purpose of sharing: the window can be made
            // laptop-sized after the first look, but keepsWindow refuses the way back, and the
            // other order would cost a new window in between.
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
            // Runs on each way out, including the early returns of QVERIFY. Guards run in reverse
            // order of their making, so countWrites below has finished with the held shop before
            // this one drops it.
            if (QTest::currentTestFailed())
                held.reset();
        });
        // Without embedding, a laptop look sizes only the dialog, in lookAt, and leaves the window
        // as it is.
        const bool laptopWindow = embedded && laptop;
        // A look that does not act changes neither the shop nor the window, and one that acts may
        // be refused and write nothing: the looks of a shot, and of the shots after it over the same
        // records, share them until a look that acted wrote the shop, or one wants the window at
        // its own size again (keepsWindow). The next look that cannot take them makes its own.
        if (!held || !keepsWindow(kShots[held->which], held->written, held->laptopWindow, shot, laptop, embedded)) {
            // Emptied before the new one is made: assigning over it would build the second shop
            // while the first still stood, as the old one goes only after the new is complete.
            held.reset();
            Theme::apply(*qApp, false);
            held = std::make_unique<HeldWindow>(which);
            QVERIFY(held->f.openPastTheWizard());
            // The fill runs before the window is built, so the pages find their records when they
            // first load.
            shot.fill(held->f.whole());
            // The checks inside the fill return only from the fill, so without this the test would
            // go on with a shop half filled.
            if (QTest::currentTestFailed())
                return;
            held->w = std::make_unique<MainWindow>(&held->f.whole(), nullptr, nullptr);
            // Sized before it is shown, so it opens at the laptop's size and does not have to be
            // laid out twice.
            if (laptopWindow)
                held->w->resize(1366, 768);
            held->laptopWindow = laptopWindow;
            held->w->show();
            QVERIFY(QTest::qWaitForWindowExposed(held->w.get()));
            QVERIFY(held->w->switchToPage(shot.page));
            if (shot.atTheCounter) {
                // Done once for each window and not for each look: a look that borrows the window
                // has the same counter step, so the cart is already there. A second call would add
                // the product again.
                shot.atTheCounter(*MainWindowTestAccess(*held->w).posPage(), held->f.whole());
                if (QTest::currentTestFailed())
                    return;
            }
        } else if (laptopWindow && !held->laptopWindow) {
            // The one change of size a kept window goes through, from its own size to the
            // laptop's. The flag is set with it, so that keepsWindow knows the window can no
            // longer serve an embedded look at its own size.
            held->w->resize(1366, 768);
            held->laptopWindow = true;
        }
        // One that acted and wrote the shop leaves it to no other look (what the act left queued
        // runs first).
        const auto before = writesOf(held->f.whole());
        const auto countWrites = qScopeGuard([&] {
            // The count taken before it comes after the shop is filled, so the fill's own writes
            // are not held against the look. A failed look needs no count, since its window is
            // dropped in any case.
            if (!shot.act || QTest::currentTestFailed())
                return;
            QCoreApplication::processEvents();
            if (writesOf(held->f.whole()) != before)
                held->written = true;
        });
        MainWindow& w = *held->w;
        MainWindowTestAccess a(w);

        // Holds until the look begins and clears it. If the dialog never comes up, these words are
        // still here at the comparison below and fail the test, so a look that did not happen
        // cannot pass.
        QStringList wrong{QStringLiteral("not shown")};
        int rows = -1;
        // The name of the data row also names the picture, which is why the names have to be
        // unique.
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        // Looks at a shown dialog (embedded: the whole window) and keeps what it found wrong.
        const auto lookAt = [&](QDialog* d, QWidget* window, const QString& what) {
            // Embedded, the window and the dialog differ and the size was already given to the
            // window. A form opened over a desk is passed as both, so it is resized here too.
            if (laptop && window == d) {
                d->resize(1366, 768);
                d->move(d->screen()->availableGeometry().topLeft()); // as a laptop's window fills it
            }
            settleShown(window, 300); // the window manager repaints after a resize
            // The check returns only from this lambda when it fails, but the test stays marked as
            // failed and the window goes with it.
            if (window == &w) // the module view fades in over the page it was launched from
                QVERIFY(QTest::qWaitFor([&] { return !a.pageStack()->isFading(); }));
            // Each finding is added to the list and the look goes on, so one run reports the cut
            // label, the button outside and the rest together instead of one at a time.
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
            // Taken after the checks whether or not they found anything, so the picture of a
            // faulty dialog is there to look at.
            QVERIFY(saveShotIfAsked(grabAsShown(window), what + QStringLiteral(".png")));
        };
        const auto look = [&](QDialog* d) {
            wrong.clear();
            // The act comes before the look and the count of rows, so the picture, the checks and
            // the count are of the dialog as the act left it.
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
            // In a laptop look the dialog was already resized, so it can exceed the room only when
            // its own minimum size is larger: one that cannot go below 1400 wide is reported here.
            // Embedded dialogs are left out, as the window sets their size.
            if (!embedded && (d->width() > room.width() || d->height() > room.height()))
                wrong << QStringLiteral("opens at %1 x %2").arg(d->width()).arg(d->height());
            if (shot.formButton && !embedded) {
                bool formShown = false;
                // Set up before the button is clicked, because the form runs inside the click and
                // nothing after it is reached until the form closes. Rejecting the form lets the
                // click return.
                answerWhen<QDialog>(
                    [&](QDialog* form) {
                        formShown = true;
                        lookAt(form, form, tag + QStringLiteral("-form"));
                        form->reject();
                    },
                    d);
                // The button's text must match in full, including the two leading spaces in the
                // table. If no button matches, no form opens, and formShown turns that into a
                // finding.
                for (QPushButton* b : d->findChildren<QPushButton*>())
                    if (b->text() == QLatin1String(shot.formButton))
                        b->click();
                if (!formShown)
                    wrong << QStringLiteral("form not shown");
            }
            // Closes the dialog, which lets the call that opened it return and the test reach its
            // comparisons.
            d->reject();
        };
        const std::function<void()> open = [&a, &shot] { shot.open(a); };
        // The look is registered before the launch and waits for the title the dialog itself
        // shows, which for some modules is not the title they are launched by; shownTitle is set
        // where the two differ.
        if (embedded) {
            const QString title = QString::fromUtf8(shot.launchTitle);
            whenEmbedded(a.moduleViewHost(), shot.shownTitle ? QString::fromUtf8(shot.shownTitle) : title, look);
            w.launchEmbeddedModule(moduleKey(shot), title, open, shot.viewOnly);
        } else {
            // Registered first for the same reason: the dialog keeps control until the look
            // rejects it, so a look set up after the opening would come too late.
            answerWhen<QDialog>(look);
            open();
        }
        // The findings are joined into one text, so a failure prints them in full, parted by bars.
        // The row count comes after, so it is compared only for a dialog that was shown and had no
        // findings.
        QCOMPARE(wrong.join(u'|'), QString());
        if (shot.rows >= 0)
            QCOMPARE(rows, shot.rows);
    }

    // A page of the slip as the picker gets it.
    void pickingSlipPage()
    {
        // Writes the slip without showing the dialog or a main window. The temporary folder takes
        // the file away with it at the end.
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        stockTheWarehouse(f.whole());
        QWidget page;
        QTemporaryDir dir;
        const QString path = dir.filePath("slip.pdf");
        // Made after the page widget it is given, and so destroyed before it.
        BinPickingStudioDialog studio(f.whole(), f.store().getInventoryItems(WindowFixture::kTenantId, false), &page);
        QVERIFY(studio.writeSlip(path));
        // The few goods of the warehouse have to fit on one page; a second one would mean the
        // layout has spread or that goods were added.
        QCOMPARE(pdfPages(path), 1);
        // Its picture only where the shots are kept: nothing else looks at it.
        if (!shotsFolder().isEmpty())
            QVERIFY(saveShotIfAsked(pdfPageImage(path, 1, 96), "warehouse-picking-slip.png"));
    }

    // The form of a new schedule, over the register.
    void scheduleFormAsShown()
    {
        // Uses its own shop with no records in it, as the form is the thing looked at and the
        // register behind it can be empty.
        Theme::apply(*qApp, false);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        MainWindow w(&f.whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.switchToPage("documents"));
        // The same starting value as in registersAsShown: if the form never opens, the comparison
        // at the end fails with these words instead of passing on an empty string.
        QString cut = QStringLiteral("not shown");
        answerWhen<QDialog>([&](QDialog* reg) {
            // Two answers, one inside the other: the outer waits for the register, and the inner
            // has to be in place before the button is clicked, as the form holds the click until
            // it is rejected. The register is rejected last, which lets the call that opened it
            // return.
            answerWhen<QDialog>(
                [&](QDialog* form) {
                    QTest::qWait(150);
                    cut = firstCutControl(form);
                    QVERIFY(saveShotIfAsked(grabAsShown(form), "documents-schedule-form.png"));
                    form->reject();
                },
                reg);
            // Searches for part of the text, so an icon space or other words around it do not
            // matter, unlike the exact match used for the desks' forms.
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
        // The sheet never goes through the store, so the number, the unit and the status have to
        // be set by hand before the page is made from it.
        SupplierRfqSheet s = cementSheet();
        s.rfq_number = "RFQ-0001";
        s.unit = "bag";
        s.status = "open";
        QTemporaryDir dir;
        const QString pdf = dir.filePath("RFQ-0001_BidMatrix.pdf");
        // Goes from the sheet to HTML and from there to the file, with no dialog or window
        // involved, so a failure here points to the matrix page or the writer.
        QVERIFY(PdfFileWriter::writeHtml(pdf, supplierRfqMatrixHtml(s, "Duka la Mama"),
                                         PdfFileWriter::PageSetup{}, QFont("Inter", 10), false));
        QCOMPARE(pdfPages(pdf), 1);
        const QImage page = pdfPageImage(pdf, 1, 80);
        // The page is turned into a picture on each run, kept or not, so this also checks that the
        // file can be drawn, which the page count alone does not show.
        QVERIFY(!page.isNull());
        QVERIFY(saveShotIfAsked(page, "documents-bid-matrix-pdf.png"));
    }
};

// The class is declared in this source file, so the moc output included below it is what gives the
// linker its slots and meta-object.
ZUVENIKA_TEST_MAIN(TstRegisterShots)
#include "tst_registershots.moc"
