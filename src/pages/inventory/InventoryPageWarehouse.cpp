// The warehouse registers' openers: landed costs, bins and picking slips, stock locations and
// equipment hire, each a register of its own under warehouse/. The page rebuilds from the store's
// change signal after what they store.
#include "pages/inventory/InventoryPage.h"

#include "pages/inventory/warehouse/BinPickingStudioDialog.h"
#include "pages/inventory/warehouse/EquipmentRentalsDialog.h"
#include "pages/inventory/warehouse/LandedCostStudioDialog.h"
#include "pages/inventory/warehouse/WarehouseLocationsDialog.h"

namespace zuvenika {

void InventoryPage::openLandedCostStudioDialog()
{
    if (db)
        LandedCostStudioDialog::run(*db, this);
}

// Needs a store only: its codes are the catalogue's, read even before the store is opened.
void InventoryPage::openBinPickingStudioDialog()
{
    if (db)
        BinPickingStudioDialog::run(*db, this);
}

void InventoryPage::openWarehouseLocationsDialog()
{
    if (db)
        WarehouseLocationsDialog::run(*db, this);
}

void InventoryPage::openEquipmentRentalsDialog()
{
    if (db)
        EquipmentRentalsDialog::run(*db, this);
}

} // namespace zuvenika
