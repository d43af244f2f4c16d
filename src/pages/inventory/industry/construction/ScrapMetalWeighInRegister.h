#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/construction/ScrapMetalWeighInTicket.h"
namespace zuvenika {
// A scrap yard's weigh-in: the collector paid on the net weight, the sorted material into stock.
extern const industry::DialogSpec<ScrapMetalWeighInTicket>& kScrapMetalWeighInRegister;
} // namespace zuvenika
