#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/warehouse/ColdChainTempLog.h"
namespace zuvenika {
// Fridge, cooler and freezer readings against their bands, exported as the HACCP register.
extern const industry::DialogSpec<ColdChainTempLog>& kColdChainTempLogRegister;
} // namespace zuvenika
