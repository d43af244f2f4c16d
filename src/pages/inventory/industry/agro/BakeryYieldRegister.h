#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/BakeryKitchenYieldBatch.h"
namespace zuvenika {
// A morning bake taken into stock, marked down in the evening and closed at day end.
extern const industry::DialogSpec<BakeryKitchenYieldBatch>& kBakeryYieldRegister;
} // namespace zuvenika
