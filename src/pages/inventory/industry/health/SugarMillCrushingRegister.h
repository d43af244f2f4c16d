#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/health/SugarMillCrushingBatch.h"
namespace zuvenika {
// Sugar bags invoiced once the cane juice's pol is read and the directorate's certificate given.
extern const industry::DialogSpec<SugarMillCrushingBatch>& kSugarMillCrushingRegister;
} // namespace zuvenika
