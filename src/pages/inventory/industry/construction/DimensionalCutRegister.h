#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/construction/DimensionalCutOrderRecord.h"
namespace zuvenika {
// Sheets, boards and bars cut to size, priced by area or length with the kerf allowed for.
extern const industry::DialogSpec<DimensionalCutOrderRecord>& kDimensionalCutRegister;
} // namespace zuvenika
