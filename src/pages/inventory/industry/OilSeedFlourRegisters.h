#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/MeasuredMillAndPlantJobs.h"
namespace zuvenika {
// Cold-pressed oil invoiced by the drum once its peroxide value is low enough under the lab's COA.
extern const industry::DialogSpec<EdibleOilMillBatch>& kEdibleOilMillRegister;
// A hybrid seed lot invoiced by the packet once it germinates well enough under its lot tag.
extern const industry::DialogSpec<CertifiedHybridSeedLot>& kHybridSeedPlantRegister;
// Fortified flour invoiced by the tonne once its micronutrient assay passed under the lot seal.
extern const industry::DialogSpec<FortifiedFlourMillBatch>& kFortifiedFlourMillRegister;
} // namespace zuvenika
