#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/energy/GlassAluminumFabOrder.h"
namespace zuvenika {
// Window openings invoiced by the square metre with the offcut margin, once the glass is certified.
extern const industry::DialogSpec<GlassAluminumFabOrder>& kGlassAluminumFabRegister;
} // namespace zuvenika
