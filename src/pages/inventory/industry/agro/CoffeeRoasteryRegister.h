#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/CoffeeRoasteryBatchRun.h"
namespace zuvenika {
// A roast released into retail packs once its cupping score reaches the specialty threshold.
extern const industry::DialogSpec<CoffeeRoasteryBatchRun>& kCoffeeRoasteryRegister;
} // namespace zuvenika
