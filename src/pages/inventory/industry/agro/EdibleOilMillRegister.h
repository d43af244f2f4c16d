#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/EdibleOilMillBatch.h"
namespace zuvenika {
// Cold-pressed oil invoiced by the drum once its peroxide value is low enough under the lab's COA.
extern const industry::DialogSpec<EdibleOilMillBatch>& kEdibleOilMillRegister;
} // namespace zuvenika
