#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/FortifiedFlourMillBatch.h"
namespace zuvenika {
// Fortified flour invoiced by the tonne once its micronutrient assay passed under the lot seal.
extern const industry::DialogSpec<FortifiedFlourMillBatch>& kFortifiedFlourMillRegister;
} // namespace zuvenika
