#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/construction/LandSubdivisionPlotSale.h"
namespace zuvenika {
// Plots booked on a receipted deposit, paid up and transferred on the surveyor's beacon and the
// deed entered, the stamp duty invoiced.
extern const industry::DialogSpec<LandSubdivisionPlotSale>& kLandPlotsRegister;
} // namespace zuvenika
