// The catalogue tools of the page that open from a product row or the toolbar: the barcode label
// studio and the serial / IMEI ledger.
#include "pages/inventory/InventoryPage.h"
#include "store/items/InventoryItem.h"

#include "pages/inventory/BarcodeStudioDialog.h"
#include "pages/inventory/SerialWarrantyDialog.h"
#include "store/VaultCore.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"

namespace zuvenika {

void InventoryPage::openBarcodeStudioDialog(const InventoryItem* item)
{
    if (!db || !core->isOpen())
        return;
    const QList<InventoryItem> rows =
        BarcodeStudioDialog::labelRows(core->getInventoryItems(core->currentTenantId(), true));
    if (rows.isEmpty()) {
        UiKit::showToast(this, QStringLiteral("No Products Found"),
                         QStringLiteral("Add at least one product to generate barcode stickers."), true);
        return;
    }
    BarcodeStudioDialog dialog(rows, item ? item->id : QString(), core->tenantConfig().name, this, this);
    UiKit::execModuleDialog(dialog);
}

void InventoryPage::openSerialWarrantyDialog(const InventoryItem* item)
{
    if (!db || !core->isOpen())
        return;
    SerialWarrantyDialog dialog(db, item, this);
    UiKit::execModuleDialog(dialog);
    // Registration may have raised stock.
    refresh();
}

} // namespace zuvenika
