#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/construction/HotDipGalvanizingBatch.h"
namespace zuvenika {
// Galvanized steel invoiced by the tonne once the zinc coating gauges thick enough under its certificate.
extern const industry::DialogSpec<HotDipGalvanizingBatch>& kHotDipGalvanizingRegister;
} // namespace zuvenika
