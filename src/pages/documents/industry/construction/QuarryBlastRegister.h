#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/construction/QuarryBlastingOperationJob.h"
namespace zuvenika {
// Quarry blasts invoiced once the seismograph's peak vibration and the blaster's permit are given.
extern const industry::DialogSpec<QuarryBlastingOperationJob>& kQuarryBlastRegister;
} // namespace zuvenika
