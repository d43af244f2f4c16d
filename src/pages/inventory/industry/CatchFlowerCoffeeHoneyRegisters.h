#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/ApiaryHoneyExtractionBatch.h"
#include "store/families/industry/CoffeeRoasteryBatchRun.h"
#include "store/families/industry/FisheryCatchLandingFilletBatch.h"
#include "store/families/industry/FloricultureExportPackBatch.h"
namespace zuvenika {
// A boat's catch weighed at the beach, the fisher paid and the cold fillets taken into stock.
extern const industry::DialogSpec<FisheryCatchLandingFilletBatch>& kFisheryCatchLandingRegister;
// Cut stems graded, packed in export boxes and invoiced at the FOB price.
extern const industry::DialogSpec<FloricultureExportPackBatch>& kFloricultureExportRegister;
// A roast released into retail packs once its cupping score reaches the specialty threshold.
extern const industry::DialogSpec<CoffeeRoasteryBatchRun>& kCoffeeRoasteryRegister;
// Raw comb bought from the beekeeper, the honey's moisture checked and bottled into jars.
extern const industry::DialogSpec<ApiaryHoneyExtractionBatch>& kApiaryHoneyRegister;
} // namespace zuvenika
