#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/SeedlingNurseryTrayBatch.h"
namespace zuvenika {
// Seedling trays invoiced once the batch is disease-free and its phytosanitary certificate given.
extern const industry::DialogSpec<SeedlingNurseryTrayBatch>& kSeedlingNurseryRegister;
} // namespace zuvenika
