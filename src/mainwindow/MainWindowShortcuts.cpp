// The business shortcut launchers: every feature of a business-module pack opens through
// launchBusinessShortcut by its fixed key, on the point-of-sale, inventory or documents page,
// inside the module view.
#include "mainwindow/MainWindow.h"

#include "core/PermissionMatrix.h"
#include "pages/documents/DocumentsPage.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/pos/PosPage.h"
#include "services/BusinessModuleCatalog.h"
#include "store/VaultDatabase.h"
#include "ui/UiKit.h"

namespace zuvenika {

namespace {

// One row of the launcher table: the key and the page method it calls; exactly one is set.
struct ShortcutLauncher
{
    const char* key;
    void (PosPage::*pos)() = nullptr;
    void (InventoryPage::*inventory)() = nullptr;
    void (DocumentsPage::*documents)() = nullptr;
};

constexpr ShortcutLauncher onPos(const char* key, void (PosPage::*method)())
{
    return {key, method, nullptr, nullptr};
}

constexpr ShortcutLauncher onInventory(const char* key, void (InventoryPage::*method)())
{
    return {key, nullptr, method, nullptr};
}

constexpr ShortcutLauncher onDocuments(const char* key, void (DocumentsPage::*method)())
{
    return {key, nullptr, nullptr, method};
}

// Compared in this order, exactly (case-sensitive, untrimmed).
const ShortcutLauncher kLaunchers[] = {
    onPos("layaway", &PosPage::openLayawayDialog),
    onPos("promos", &PosPage::openPromoVouchersDialog),
    onPos("delivery", &PosPage::openDeliveryDispatchDialog),
    onPos("cargo_waybills", &PosPage::openCargoParcelWaybillsDialog),
    onInventory("stock_take", &InventoryPage::openStockTakeDialog),
    onPos("tables_kot", &PosPage::openHospitalityTabsDialog),
    onPos("hotel_folios", &PosPage::openHotelRoomFoliosDialog),
    onPos("banquet_catering", &PosPage::openBanquetEventOrdersDialog),
    onPos("prescriptions", &PosPage::openRegulatedPrescriptionsDialog),
    onPos("insurance_claims", &PosPage::openInsuranceSplitClaimsDialog),
    onPos("optical_lab", &PosPage::openOpticalRefractionLabDialog),
    onPos("dental_chart", &PosPage::openDentalToothChartDialog),
    onPos("lab_specimens", &PosPage::openDiagnosticLabSpecimensDialog),
    onInventory("cold_chain", &InventoryPage::openColdChainTempLogsDialog),
    onPos("job_cards", &PosPage::openJobCardsDialog),
    onPos("car_wash", &PosPage::openCarWashBayQueueDialog),
    onPos("service_amc", &PosPage::openAmcServiceContractsDialog),
    onPos("tow_recovery", &PosPage::openRoadsideTowRecoveryDialog),
    onPos("appointments", &PosPage::openAppointmentsDialog),
    onPos("laundry_rack", &PosPage::openLaundryGarmentTicketsDialog),
    onPos("tailoring", &PosPage::openTailoringFittingCardsDialog),
    onPos("spa_passes", &PosPage::openPrepaidSpaPunchPassDialog),
    onInventory("cut_to_size", &InventoryPage::openDimensionalCutPricingDialog),
    onInventory("equipment_hire", &InventoryPage::openEquipmentRentalsDialog),
    onDocuments("project_billing", &DocumentsPage::openProjectContractsDialog),
    onInventory("weighbridge", &InventoryPage::openWeighbridgeTonnageDialog),
    onDocuments("rent_roll", &DocumentsPage::openPropertyRentRollDialog),
    onDocuments("sub_meters", &DocumentsPage::openUtilitySubMetersDialog),
    onDocuments("recurring_billing", &DocumentsPage::openRecurringInvoicesDialog),
    onDocuments("tenders_bonds", &DocumentsPage::openTenderBondGuaranteesDialog),
    onPos("grain_milling", &PosPage::openGrainMillingTollDialog),
    onInventory("coop_weighments", &InventoryPage::openCooperativeWeighmentsDialog),
    onInventory("vet_cards", &InventoryPage::openVeterinaryVaccinationCardsDialog),
    onPos("school_booklists", &PosPage::openSchoolBooklistQuotesDialog),
    onPos("school_bus", &PosPage::openSchoolBusTransportDialog),
    onPos("church_donor", &PosPage::openChurchNgoDonorLedgerDialog),
};

} // namespace

void MainWindow::launchBusinessShortcut(const QString& key)
{
    if (!db)
        return;
    const PermissionMatrix rights = db->activePermissions();
    const AccessLevel modules = rights.effectiveLevel(QStringLiteral("modules.use"));
    if (modules < AccessLevel::ViewOnly) {
        UiKit::showToast(this, QStringLiteral("Access restricted"),
                         QStringLiteral("Business Modules are locked for your role."), true);
        return;
    }

    // Every pack counts, switched on or not; a later pack holding the key would win.
    QString title = QStringLiteral("Business Module");
    QString hostPage;
    for (const BusinessModulePack& pack : BusinessModuleCatalog::allPacks()) {
        for (const BusinessModuleShortcut& shortcut : pack.modules) {
            if (shortcut.key == key) {
                title = shortcut.title;
                hostPage = shortcut.hostPage;
                break;
            }
        }
    }
    const AccessLevel host = hostPage.isEmpty() ? AccessLevel::FullAccess : rights.effectiveLevel(hostPage);
    if (host < AccessLevel::ViewOnly) {
        UiKit::showToast(this, QStringLiteral("Access restricted"),
                         QStringLiteral("Your role does not have permission to view ") + title + QStringLiteral("."),
                         true);
        return;
    }
    const bool viewOnly = modules < AccessLevel::FullAccess || host < AccessLevel::FullAccess;

    std::function<void()> launcher;
    for (const ShortcutLauncher& row : kLaunchers) {
        if (key != QLatin1String(row.key))
            continue;
        // The page is read when the launcher runs; the launcher never outlives this window.
        if (row.pos && posPage)
            launcher = [this, method = row.pos] { (posPage->*method)(); };
        else if (row.inventory && inventoryPage)
            launcher = [this, method = row.inventory] { (inventoryPage->*method)(); };
        else if (row.documents && documentsPage)
            launcher = [this, method = row.documents] { (documentsPage->*method)(); };
        break;
    }
    if (launcher)
        launchEmbeddedModule(key, title, std::move(launcher), viewOnly);
}

} // namespace zuvenika
