// The inventory page's register openers, defined from their rows in InventoryRegisterList.h: each
// runs its register over the page (a register as data under its row's title), which rebuilds from
// the store's change signal after what they store.
#include "pages/inventory/InventoryPage.h"

#include "pages/industry/TitledDescription.h"
#include "pages/inventory/intake/OutgrowerIntakeDialog.h"
#include "pages/inventory/intake/ProductKitsDialog.h"
#include "pages/inventory/intake/SupplierQcDialog.h"
#include "pages/inventory/intake/TradeInDialog.h"
#include "pages/inventory/industry/BreweryGlazingCncRegisters.h"
#include "pages/inventory/industry/CatchFlowerCoffeeHoneyRegisters.h"
#include "pages/inventory/industry/ColdChainConsignmentCutRegisters.h"
#include "pages/inventory/industry/ColdNurserySiloDyeRegisters.h"
#include "pages/inventory/industry/CylinderRuntimeWeighbridgeRegisters.h"
#include "pages/inventory/industry/DairyTanneryWaterCompoundingRegisters.h"
#include "pages/inventory/industry/GlassCottonNutRegisters.h"
#include "pages/inventory/industry/OilSeedFlourRegisters.h"
#include "pages/inventory/industry/PackagingWeldHatcheryDripRegisters.h"
#include "pages/inventory/industry/PharmaTeaFlowerSugarRegisters.h"
#include "pages/inventory/industry/RadiologyPaintRegisters.h"
#include "pages/inventory/industry/ReadyMixConcreteRegister.h"
#include "pages/inventory/industry/ScrapGradingFeedlotBondPlantRegisters.h"
#include "pages/inventory/industry/TankPledgeBakeryWeighRegisters.h"
#include "pages/inventory/industry/VaccinationStorageKilnRegisters.h"
#include "pages/inventory/industry/WaterBoreGalvanizeRegisters.h"
#include "pages/inventory/stock/ConsignmentLoadoutDialog.h"
#include "pages/inventory/stock/ProductionBatchDialog.h"
#include "pages/inventory/stock/ReorderForecastDialog.h"
#include "pages/inventory/stock/StockWastageDialog.h"
#include "pages/inventory/warehouse/BinPickingStudioDialog.h"
#include "pages/inventory/warehouse/EquipmentRentalsDialog.h"
#include "pages/inventory/warehouse/LandedCostStudioDialog.h"
#include "pages/inventory/warehouse/WarehouseLocationsDialog.h"
#include "store/VaultDatabase.h"

namespace zuvenika {

// clang-format off
#define ZUVENIKA_INVENTORY_REGISTER(opener, description, key, sector, code, title) \
    void InventoryPage::opener() { if (db) runRecordRegister(titledAs(description, title), db, this); }
#define ZUVENIKA_INVENTORY_CLASS(opener, Dialog, key, sector, code, title) \
    void InventoryPage::opener() { if (db) Dialog::run(*db, this); }
#define ZUVENIKA_INVENTORY_OWN(opener, key, sector, code, title)
ZUVENIKA_INVENTORY_REGISTERS(ZUVENIKA_INVENTORY_REGISTER, ZUVENIKA_INVENTORY_CLASS, ZUVENIKA_INVENTORY_OWN)
#undef ZUVENIKA_INVENTORY_REGISTER
#undef ZUVENIKA_INVENTORY_CLASS
#undef ZUVENIKA_INVENTORY_OWN
// clang-format on

} // namespace zuvenika
