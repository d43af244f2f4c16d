#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/energy/BoreholeDrillingProject.h"
namespace zuvenika {
// A borehole invoiced by the drilled metre once the drilling permit and the pump-test yield are confirmed.
extern const industry::DialogSpec<BoreholeDrillingProject>& kBoreholeProjectsRegister;
} // namespace zuvenika
