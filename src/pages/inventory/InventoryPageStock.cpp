// The stock operations' openers: each dialog is its own class under stock/, run on the page.
#include "pages/inventory/InventoryPage.h"

#include "pages/inventory/stock/ReorderForecastDialog.h"

namespace zuvenika {

void InventoryPage::openReorderForecastDialog()
{
    if (db)
        ReorderForecastDialog::run(*db, this);
}

} // namespace zuvenika
