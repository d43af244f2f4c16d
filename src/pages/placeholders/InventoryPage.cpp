#include "pages/placeholders/InventoryPage.h"

#include "core/PermissionMatrix.h"
#include "dialogs/placeholders/PlaceholderModuleDialog.h"
#include "services/placeholders/PlaceholderCalls.h"
#include "store/items/InventoryItem.h"
#include "store/VaultDatabase.h"
#include "ui/UiKit.h"

namespace zuvenika {

InventoryPage::InventoryPage(VaultDatabase* store, QWidget* parent)
    : PlaceholderPage(0xF468, QStringLiteral("Products & Stock"), parent)
    , store(store)
{
}

void InventoryPage::filterToLowStock()
{
    PlaceholderCalls::record(QStringLiteral("InventoryPage::filterToLowStock()"));
}

void InventoryPage::showAllStock()
{
    PlaceholderCalls::record(QStringLiteral("InventoryPage::showAllStock()"));
}

// Refusals leave through an early return, so the dialog at the end is reached only when both
// checks pass or there is no store to ask.
void InventoryPage::openStockTakeDialog()
{
    // Recorded ahead of the checks, so a refused attempt is recorded too.
    PlaceholderCalls::record(QStringLiteral("InventoryPage::openStockTakeDialog()"));
    // The access level is compared by order: anything below FullAccess is refused. This runs
    // before the item check, so a restricted role sees "Restricted" even when the tenant has no
    // products. A null store skips the check.
    if (store
        && store->activePermissions().effectiveLevel(QStringLiteral("inventory.stock_adjust")) < AccessLevel::FullAccess) {
        UiKit::showToast(this, QStringLiteral("Restricted"),
                         QStringLiteral("Your current role cannot perform physical stock-take adjustments."), true);
        return;
    }
    // Looks only at the current tenant's items, so another tenant's products do not count. The
    // store is tested again because a null one also passes the check above.
    if (store && store->getInventoryItems(store->currentTenantId(), true).isEmpty()) {
        UiKit::showToast(this, QStringLiteral("No Products Found"),
                         QStringLiteral("Add products first before starting a physical stock-take."), true);
        return;
    }
    // Uses runModal, unlike the other dialogs of this page, which go through runModule.
    PlaceholderModuleDialog::runModal(this, QStringLiteral("Guided Physical Stock-Take & Variance Audit Sheet"));
}

void InventoryPage::openProductionBatchesDialog()
{
    PlaceholderCalls::record(QStringLiteral("InventoryPage::openProductionBatchesDialog()"));
    PlaceholderModuleDialog::runModule(this, QStringLiteral("Manufacturing & Production Batches"));
}

void InventoryPage::openConsignmentLoadoutDialog()
{
    PlaceholderCalls::record(QStringLiteral("InventoryPage::openConsignmentLoadoutDialog()"));
    PlaceholderModuleDialog::runModule(this, QStringLiteral("Van Sales Loadout & Supplier Consignment"));
}

void InventoryPage::openEquipmentRentalsDialog()
{
    PlaceholderCalls::record(QStringLiteral("InventoryPage::openEquipmentRentalsDialog()"));
    PlaceholderModuleDialog::runModule(this, QStringLiteral("Equipment Hire & Security Deposits"));
}

void InventoryPage::openColdChainTempLogsDialog()
{
    PlaceholderCalls::record(QStringLiteral("InventoryPage::openColdChainTempLogsDialog()"));
    PlaceholderModuleDialog::runModule(this, QStringLiteral("Cold-Chain Temperature Logs"));
}

void InventoryPage::openDimensionalCutPricingDialog()
{
    PlaceholderCalls::record(QStringLiteral("InventoryPage::openDimensionalCutPricingDialog()"));
    PlaceholderModuleDialog::runModule(this, QStringLiteral("Cut-to-Size Pricing Studio"));
}

void InventoryPage::openWeighbridgeTonnageDialog()
{
    PlaceholderCalls::record(QStringLiteral("InventoryPage::openWeighbridgeTonnageDialog()"));
    PlaceholderModuleDialog::runModule(this, QStringLiteral("Weighbridge Tonnage Tickets"));
}

void InventoryPage::openCooperativeWeighmentsDialog()
{
    PlaceholderCalls::record(QStringLiteral("InventoryPage::openCooperativeWeighmentsDialog()"));
    PlaceholderModuleDialog::runModule(this, QStringLiteral("Cooperative Weighments"));
}

void InventoryPage::openVeterinaryVaccinationCardsDialog()
{
    PlaceholderCalls::record(QStringLiteral("InventoryPage::openVeterinaryVaccinationCardsDialog()"));
    PlaceholderModuleDialog::runModule(this, QStringLiteral("Veterinary Vaccination Cards"));
}

} // namespace zuvenika
