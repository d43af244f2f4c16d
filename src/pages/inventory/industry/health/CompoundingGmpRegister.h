#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/health/CompoundingGmpFormulationBatch.h"
namespace zuvenika {
// A compounded batch released on its stability test and a pharmacist's sign-off, stocked as bottles.
extern const industry::DialogSpec<CompoundingGmpFormulationBatch>& kCompoundingGmpRegister;
} // namespace zuvenika
