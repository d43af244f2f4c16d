#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/health/GrainSiloConditioningLot.h"
namespace zuvenika {
// Grain lots invoiced by the ton once the lab reads their aflatoxin and moisture within limits.
extern const industry::DialogSpec<GrainSiloConditioningLot>& kGrainSiloConditioningRegister;
} // namespace zuvenika
