#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/BondedCustomsWarehouseLot.h"
#include "store/families/industry/FactoryProduceGradingTicket.h"
#include "store/families/industry/HeavyPlantWetDryHireContract.h"
#include "store/families/industry/LivestockFeedlotFcrBatch.h"
#include "store/families/industry/ScrapMetalWeighInTicket.h"
namespace zuvenika {
// A scrap yard's weigh-in: the collector paid on the net weight, the sorted material into stock.
extern const industry::DialogSpec<ScrapMetalWeighInTicket>& kScrapMetalWeighInRegister;
// A factory's grading: the grower's advance at delivery, the season's bonus paid from its row.
extern const industry::DialogSpec<FactoryProduceGradingTicket>& kFactoryProduceGradingRegister;
// A feedlot's harvest: survival, feed conversion and the dressed yield taken into the cold room.
extern const industry::DialogSpec<LivestockFeedlotFcrBatch>& kLivestockFeedlotRegister;
// Cargo under customs bond, released from its row in parts against a paid ex-bond entry.
extern const industry::DialogSpec<BondedCustomsWarehouseLot>& kBondedWarehouseRegister;
// A plant hire closed and invoiced: the hours at the rate and the low-loader's trips.
extern const industry::DialogSpec<HeavyPlantWetDryHireContract>& kHeavyPlantHireRegister;
} // namespace zuvenika
