// The inventory page's register openers, defined from their rows in InventoryRegisterList.h: each
// runs its register over the page (a register as data under its row's title, through the runner
// defined beside its description), which rebuilds from the store's change signal after what they
// store.
#include "pages/inventory/InventoryPage.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/intake/OutgrowerIntakeDialog.h"
#include "pages/inventory/intake/ProductKitsDialog.h"
#include "pages/inventory/intake/SupplierQcDialog.h"
#include "pages/inventory/intake/TradeInDialog.h"
#include "pages/inventory/stock/ConsignmentLoadoutDialog.h"
#include "pages/inventory/stock/ProductionBatchDialog.h"
#include "pages/inventory/stock/ReorderForecastDialog.h"
#include "pages/inventory/stock/StockWastageDialog.h"
#include "pages/inventory/warehouse/BinPickingStudioDialog.h"
#include "pages/inventory/warehouse/EquipmentRentalsDialog.h"
#include "pages/inventory/warehouse/LandedCostStudioDialog.h"
#include "pages/inventory/warehouse/WarehouseLocationsDialog.h"
#include "store/VaultCore.h"

namespace zuvenika {

// clang-format off
#define ZUVENIKA_INVENTORY_RUN(opener, description, key, sector, code, title, look) \
    ZUVENIKA_REGISTER_RUN_DECLARE(description);
#define ZUVENIKA_INVENTORY_SKIP(...)
ZUVENIKA_INVENTORY_REGISTERS(ZUVENIKA_INVENTORY_RUN, ZUVENIKA_INVENTORY_SKIP, ZUVENIKA_INVENTORY_SKIP)
#undef ZUVENIKA_INVENTORY_RUN
#undef ZUVENIKA_INVENTORY_SKIP
// clang-format on

// The runners of the page's own registers; a member's is beside its description.
ZUVENIKA_REGISTER_RUN(kOutgrowerIntakeRegister);
ZUVENIKA_REGISTER_RUN(kProductKitsRegister);
ZUVENIKA_REGISTER_RUN(kSupplierQcRegister);
ZUVENIKA_REGISTER_RUN(kTradeInRegister);
ZUVENIKA_REGISTER_RUN(kConsignmentLoadoutRegister);
ZUVENIKA_REGISTER_RUN(kStockWastageRegister);
ZUVENIKA_REGISTER_RUN(kEquipmentRentalsRegister);
ZUVENIKA_REGISTER_RUN(kLandedCostRegister);

// clang-format off
#define ZUVENIKA_INVENTORY_REGISTER(opener, description, key, sector, code, title, look) \
    void InventoryPage::opener() { if (db) runs::description(db, this, title); }
#define ZUVENIKA_INVENTORY_CLASS(opener, Dialog, key, sector, code, title, look) \
    void InventoryPage::opener() { if (db) Dialog::run(*db, this); }
#define ZUVENIKA_INVENTORY_OWN(opener, key, sector, code, title, look)
ZUVENIKA_INVENTORY_REGISTERS(ZUVENIKA_INVENTORY_REGISTER, ZUVENIKA_INVENTORY_CLASS, ZUVENIKA_INVENTORY_OWN)
#undef ZUVENIKA_INVENTORY_REGISTER
#undef ZUVENIKA_INVENTORY_CLASS
#undef ZUVENIKA_INVENTORY_OWN
// clang-format on

} // namespace zuvenika
