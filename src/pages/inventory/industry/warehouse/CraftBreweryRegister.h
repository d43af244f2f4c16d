#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/warehouse/CraftBreweryExciseBatch.h"
namespace zuvenika {
// Bright-tank batches racked into kegs and stocked once their excise stamp batch is given.
extern const industry::DialogSpec<CraftBreweryExciseBatch>& kCraftBreweryRegister;
} // namespace zuvenika
