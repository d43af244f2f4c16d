#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/ApiaryHoneyExtractionBatch.h"
namespace zuvenika {
// Raw comb bought from the beekeeper, the honey's moisture checked and bottled into jars.
extern const industry::DialogSpec<ApiaryHoneyExtractionBatch>& kApiaryHoneyRegister;
} // namespace zuvenika
