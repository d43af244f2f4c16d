#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/CertifiedTradeJobs.h"
namespace zuvenika {
// Fingerlings invoiced with their oxygenated bags, once the transport water's oxygen is measured.
extern const industry::DialogSpec<AquacultureHatcheryBatch>& kAquacultureHatcheryRegister;
} // namespace zuvenika
