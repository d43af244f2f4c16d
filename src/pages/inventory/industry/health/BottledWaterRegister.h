#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/health/BottledWaterMicroPlantBatch.h"
namespace zuvenika {
// A water plant's run released by the lab and stocked as whole retail cases.
extern const industry::DialogSpec<BottledWaterMicroPlantBatch>& kBottledWaterRegister;
} // namespace zuvenika
