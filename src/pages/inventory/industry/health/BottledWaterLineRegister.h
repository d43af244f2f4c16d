#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/health/BottledWaterFillingBatch.h"
namespace zuvenika {
// A filling line's cases invoiced once the lab finds no coliform and its batch certificate is typed.
extern const industry::DialogSpec<BottledWaterFillingBatch>& kBottledWaterLineRegister;
} // namespace zuvenika
