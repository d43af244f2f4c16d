// The goods-in and kit registers: supplier quality control, trade-ins, produce intake and kits.
#include "pages/inventory/InventoryPage.h"

#include "pages/inventory/intake/OutgrowerIntakeDialog.h"
#include "pages/inventory/intake/ProductKitsDialog.h"
#include "pages/inventory/intake/SupplierQcDialog.h"
#include "pages/inventory/intake/TradeInDialog.h"

namespace zuvenika {

void InventoryPage::openSupplierQcQuarantineDialog()
{
    if (db)
        SupplierQcDialog::run(*db, this);
}

void InventoryPage::openCustomerTradeInDialog()
{
    if (db)
        TradeInDialog::run(*db, this);
}

void InventoryPage::openOutgrowerProduceDialog()
{
    if (db)
        OutgrowerIntakeDialog::run(*db, this);
}

void InventoryPage::openProductKitsDialog()
{
    if (db)
        ProductKitsDialog::run(*db, this);
}

} // namespace zuvenika
