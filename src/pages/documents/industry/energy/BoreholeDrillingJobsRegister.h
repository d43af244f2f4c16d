#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/energy/BoreholeDrillingDepthJob.h"
namespace zuvenika {
// Boreholes invoiced by depth and casing once drilled.
extern const industry::DialogSpec<BoreholeDrillingDepthJob>& kBoreholeDrillingJobsRegister;
} // namespace zuvenika
