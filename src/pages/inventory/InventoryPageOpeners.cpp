// The inventory page's register openers, defined from their rows in InventoryRegisterList.h: each
// runs its register over the page (a register as data under its row's title), which rebuilds from
// the store's change signal after what they store.
#include "pages/inventory/InventoryPage.h"

#include "pages/industry/TitledDescription.h"
#include "pages/inventory/intake/OutgrowerIntakeDialog.h"
#include "pages/inventory/intake/ProductKitsDialog.h"
#include "pages/inventory/intake/SupplierQcDialog.h"
#include "pages/inventory/intake/TradeInDialog.h"
#include "pages/inventory/industry/agro/ApiaryHoneyRegister.h"
#include "pages/inventory/industry/agro/AquacultureHatcheryRegister.h"
#include "pages/inventory/industry/agro/BakeryYieldRegister.h"
#include "pages/inventory/industry/agro/CoffeeRoasteryRegister.h"
#include "pages/inventory/industry/agro/CooperativeWeighmentRegister.h"
#include "pages/inventory/industry/agro/CottonGinneryExportRegister.h"
#include "pages/inventory/industry/agro/DairyChillingRegister.h"
#include "pages/inventory/industry/agro/DripIrrigationRegister.h"
#include "pages/inventory/industry/agro/EdibleOilMillRegister.h"
#include "pages/inventory/industry/agro/FactoryProduceGradingRegister.h"
#include "pages/inventory/industry/agro/FisheryCatchLandingRegister.h"
#include "pages/inventory/industry/agro/FloricultureExportRegister.h"
#include "pages/inventory/industry/agro/FlowerColdChainExportRegister.h"
#include "pages/inventory/industry/agro/FortifiedFlourMillRegister.h"
#include "pages/inventory/industry/agro/HybridSeedPlantRegister.h"
#include "pages/inventory/industry/agro/KilnBatchesRegister.h"
#include "pages/inventory/industry/agro/LivestockFeedlotRegister.h"
#include "pages/inventory/industry/agro/NutKernelExportRegister.h"
#include "pages/inventory/industry/agro/SeedlingNurseryRegister.h"
#include "pages/inventory/industry/agro/StorageBillingRegister.h"
#include "pages/inventory/industry/agro/TanneryHideRegister.h"
#include "pages/inventory/industry/agro/TeaFactoryAuctionRegister.h"
#include "pages/inventory/industry/agro/TextileDyeHouseRegister.h"
#include "pages/inventory/industry/agro/VaccinationCardsRegister.h"
#include "pages/inventory/industry/construction/ChemicalPaintRegister.h"
#include "pages/inventory/industry/construction/CncFabBureauRegister.h"
#include "pages/inventory/industry/construction/ColdStoragePalletRegister.h"
#include "pages/inventory/industry/construction/DimensionalCutRegister.h"
#include "pages/inventory/industry/construction/GlassBottleFurnaceRegister.h"
#include "pages/inventory/industry/construction/HotDipGalvanizingRegister.h"
#include "pages/inventory/industry/construction/IndustrialWeldingNdtRegister.h"
#include "pages/inventory/industry/construction/ReadyMixConcreteRegister.h"
#include "pages/inventory/industry/construction/ScrapMetalWeighInRegister.h"
#include "pages/inventory/industry/construction/WeighbridgeRegister.h"
#include "pages/inventory/industry/energy/BoreholeProjectsRegister.h"
#include "pages/inventory/industry/energy/BulkTankDipRegister.h"
#include "pages/inventory/industry/energy/CylinderFleetRegister.h"
#include "pages/inventory/industry/energy/GlassAluminumFabRegister.h"
#include "pages/inventory/industry/energy/RuntimeMetersRegister.h"
#include "pages/inventory/industry/health/BottledWaterLineRegister.h"
#include "pages/inventory/industry/health/BottledWaterRegister.h"
#include "pages/inventory/industry/health/CompoundingGmpRegister.h"
#include "pages/inventory/industry/health/DiagnosticRadiologyRegister.h"
#include "pages/inventory/industry/health/GrainSiloConditioningRegister.h"
#include "pages/inventory/industry/health/PackagingPrintRunRegister.h"
#include "pages/inventory/industry/health/PharmaGmpContractRegister.h"
#include "pages/inventory/industry/health/SugarMillCrushingRegister.h"
#include "pages/inventory/industry/transport/BondedWarehouseRegister.h"
#include "pages/inventory/industry/transport/HeavyPlantHireRegister.h"
#include "pages/inventory/industry/warehouse/ColdChainTempLogRegister.h"
#include "pages/inventory/industry/warehouse/CollateralPledgeRegister.h"
#include "pages/inventory/industry/warehouse/ConsignmentInStockRegister.h"
#include "pages/inventory/industry/warehouse/CraftBreweryRegister.h"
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
#define ZUVENIKA_INVENTORY_REGISTER(opener, description, key, sector, code, title, look) \
    void InventoryPage::opener() { if (db) runRecordRegister(titledAs(description, title), db, this); }
#define ZUVENIKA_INVENTORY_CLASS(opener, Dialog, key, sector, code, title, look) \
    void InventoryPage::opener() { if (db) Dialog::run(*db, this); }
#define ZUVENIKA_INVENTORY_OWN(opener, key, sector, code, title, look)
ZUVENIKA_INVENTORY_REGISTERS(ZUVENIKA_INVENTORY_REGISTER, ZUVENIKA_INVENTORY_CLASS, ZUVENIKA_INVENTORY_OWN)
#undef ZUVENIKA_INVENTORY_REGISTER
#undef ZUVENIKA_INVENTORY_CLASS
#undef ZUVENIKA_INVENTORY_OWN
// clang-format on

} // namespace zuvenika
