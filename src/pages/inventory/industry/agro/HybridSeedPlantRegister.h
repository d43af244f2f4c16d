#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/CertifiedHybridSeedLot.h"
namespace zuvenika {
// A hybrid seed lot invoiced by the packet once it germinates well enough under its lot tag.
extern const industry::DialogSpec<CertifiedHybridSeedLot>& kHybridSeedPlantRegister;
} // namespace zuvenika
