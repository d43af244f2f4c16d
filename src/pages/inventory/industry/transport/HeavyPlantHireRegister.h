#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/transport/HeavyPlantWetDryHireContract.h"
namespace zuvenika {
// A plant hire closed and invoiced: the hours at the rate and the low-loader's trips.
extern const industry::DialogSpec<HeavyPlantWetDryHireContract>& kHeavyPlantHireRegister;
} // namespace zuvenika
