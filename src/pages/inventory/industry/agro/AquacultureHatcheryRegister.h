#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/AquacultureHatcheryBatch.h"
namespace zuvenika {
// Fingerlings invoiced with their oxygenated bags, once the transport water's oxygen is measured.
extern const industry::DialogSpec<AquacultureHatcheryBatch>& kAquacultureHatcheryRegister;
} // namespace zuvenika
