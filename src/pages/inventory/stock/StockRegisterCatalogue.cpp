#include "pages/inventory/stock/StockRegisterCatalogue.h"

#include "store/VaultDatabase.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"

namespace zuvenika {

bool StockRegisterCatalogue::read(VaultDatabase& db, QWidget* page, int minimum, const QString& title,
                                  const QString& detail, QList<InventoryItem>* items)
{
    if (!RegisterDialog::storeReady(&db))
        return false;
    *items = db.getInventoryItems(db.currentTenantId(), false);
    if (items->size() >= minimum)
        return true;
    UiKit::showToast(page, title, detail, true);
    return false;
}

} // namespace zuvenika
