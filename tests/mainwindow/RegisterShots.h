#pragma once
// A register, dialog or desk as the register shots look at it (tst_registershots.cpp), and what
// the looks of several share. Each member's looks are in a file of its own beside its tests
// (<Stem>Shots.h, defining k<Stem>Shots), which the build lists.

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

#include "JoinedRows.h"

namespace zuvenika::test::shots {

// A certify-and-invoice job of each register for its shots: the i-th of three, the second failing its gate.
inline void certifyShotJob(ThermalBoilerLaggingProject& r, int i)
{
    const char* clients[] = {"Kericho Tea Factory", "Thika Steam Laundry Works", "Limuru Dairy Boilerhouse"};
    r.factory_or_plant_client = QString::fromUtf8(clients[i]);
    r.dosh_boiler_cert_ref = QStringLiteral("DOSH-PV-BLR-2026-81%1").arg(i);
    r.insulated_area_sqm = 140 + 60 * i;
    r.dosh_pressure_vessel_cert_verified = i != 1;
}

inline void certifyShotJob(ApiaryHoneyExportBatch& r, int i)
{
    const char* buyers[] = {"Baringo Honey Exporters", "Nairobi Organic Packers", "Kitui Beekeepers Co-op"};
    r.buyer_or_export_packer = QString::fromUtf8(buyers[i]);
    r.antibiotic_free_kebs_cert_ref = QStringLiteral("KEBS-HNY-HMF-2026-41%1").arg(i);
    r.moisture_percent = i == 1 ? 21.5 : 17.6 + i;
}

inline void certifyShotJob(WastewaterRoDesalPlantJob& r, int i)
{
    const char* clients[] = {"Diani Reef Beach Resort", "Athi River EPZ Park", "Watamu Coral Hotel"};
    r.resort_or_industrial_park = QString::fromUtf8(clients[i]);
    r.nema_effluent_compliance_ref = QStringLiteral("NEMA-EFF-TDS-2026-71%1").arg(i);
    r.permeate_tds_ppm = i == 1 ? 640 : 280 + 90 * i;
}

inline void certifyShotJob(AsphaltRoadPavingSection& r, int i)
{
    const char* clients[] = {"KeNHA Thika Road Upgrade", "Nairobi County Roads", "China Wu Yi JV"};
    r.authority_or_main_contractor = QString::fromUtf8(clients[i]);
    r.resident_engineer_sign_off_ref = QStringLiteral("KENHA-RE-COMP-2026-61%1").arg(i);
    r.compaction_mdd_percent = i == 1 ? 96.5 : 98.6 + i * 0.5;
}

inline void certifyShotJob(FireSprinklerCommissionJob& r, int i)
{
    const char* clients[] = {"Westgate Mall Annex", "Upper Hill Towers", "Garden City Offices"};
    r.commercial_tower_or_mall_client = QString::fromUtf8(clients[i]);
    r.county_fire_marshal_cert_ref = QStringLiteral("NCC-FIRE-HYD-2026-84%1").arg(i);
    r.suppression_zones_commissioned = 8 + 4 * i;
    r.hydrostatic_pressure_bar = i == 1 ? 12.5 : 15.5;
}

inline void certifyShotJob(MarineDredgingPilingJob& r, int i)
{
    const char* clients[] = {"Kenya Ports Authority Berth 19", "Lamu Port Terminal", "Kisumu Inland Port"};
    r.port_authority_or_terminal_client = QString::fromUtf8(clients[i]);
    r.kpa_hydrographer_cert_ref = QStringLiteral("KPA-BATHY-15M-2026-21%1").arg(i);
    r.achieved_channel_depth_meters = i == 1 ? 12.5 : 15.2;
}

inline void certifyShotJob(SubseaCableWavelengthLease& r, int i)
{
    const char* clients[] = {"Safaricom Carrier Services", "Hyperscale Cloud EA", "Liquid Telecom Kenya"};
    r.carrier_or_hyperscaler_client = QString::fromUtf8(clients[i]);
    r.cak_landing_station_cert_ref = QStringLiteral("CAK-CLS-OTDR-2026-30%1").arg(i);
    r.wavelengths_leased = 4 + 2 * i;
    r.otdr_attenuation_db_per_km = i == 1 ? 0.28 : 0.18;
}

inline void certifyShotJob(RailwayLocomotiveOverhaulJob& r, int i)
{
    const char* clients[] = {"Kenya Railways Freight", "SGR Bulk Haulage", "Magadi Soda Rail Siding"};
    r.rail_operator_or_freight_client = QString::fromUtf8(clients[i]);
    r.krc_rolling_stock_inspector_ref = QStringLiteral("KRC-NDT-LOCO-2026-22%1").arg(i);
    r.axles_overhauled = 6;
    r.ultrasonic_ndt_and_krc_signed = i != 1;
}

inline void certifyShotJob(RovezGridBessCommissionJob& r, int i)
{
    const char* clients[] = {"Kenya Power Grid Storage", "Naivasha Industrial Park", "Tatu City Utilities"};
    r.grid_utility_or_industrial_park_client = QString::fromUtf8(clients[i]);
    r.epra_grid_witness_cert_ref = i == 1 ? QString() : QStringLiteral("EPRA-BESS-1547-2026-90%1").arg(i);
    r.megawatt_hours_commissioned = 20.5 + 10 * i;
    r.ieee1547_anti_islanding_signed = true;
}

inline void certifyShotJob(BridgePostTensionSpanJob& r, int i)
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
inline void afterRefusal(QDialog* d)
{
    typeClient(d);
    press(d);
}

// A desk of the harness's registry, found by its code, after its own worked success.
inline void afterSuccessOf(QDialog* d, const char* code)
{
    typeClient(d);
    builtDialogOf(code, d->windowTitle()).passing(d);
    press(d);
}

// The same as a row's action: the code as a template argument.
template <std::size_t N>
struct DialogCode
{
    char text[N];
    constexpr DialogCode(const char (&code)[N]) { std::copy_n(code, N, text); }
};

template <DialogCode code>
void afterSuccess(QDialog* d)
{
    afterSuccessOf(d, code.text);
}

// A desk of the harness's registry, found by its code, after a refusal its row names.
inline void afterRefusalOf(QDialog* d, const char* code)
{
    const BuiltDialog& b = builtDialogOf(code, d->windowTitle());
    typeClient(d);
    if (b.refusing)
        b.refusing(d);
    press(d);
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
inline void afterSuccessByTitle(QDialog* d)
{
    for (const BuiltDialog& b : kBuiltDialogs)
        if (d->windowTitle() == QString::fromUtf8(b.title)) {
            typeClient(d);
            b.passing(d);
            press(d);
        }
}

inline const char* const kPlantShotClients[] = {"Naivas Supermarkets", "Mount Kenya Distributors Ltd", "Rift Valley Agro Co-op"};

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

inline const char* const kCertifyShotClients[] = {"Safaricom PLC", "Kenyatta National Hospital Procurement", "Equity Bank"};

} // namespace zuvenika::test::shots
