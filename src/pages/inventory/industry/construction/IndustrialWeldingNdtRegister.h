#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/construction/IndustrialWeldingNdtOrder.h"
namespace zuvenika {
// Pipeline welds invoiced per joint, once the Level-II test passed and the inspector is named.
extern const industry::DialogSpec<IndustrialWeldingNdtOrder>& kIndustrialWeldingNdtRegister;
} // namespace zuvenika
