#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/CraftBreweryExciseBatch.h"
#include "store/families/industry/InvoicedFabricationAndSiteJobs.h"
namespace zuvenika {
// Bright-tank batches racked into kegs and stocked once their excise stamp batch is given.
extern const industry::DialogSpec<CraftBreweryExciseBatch>& kCraftBreweryRegister;
// Window openings invoiced by the square metre with the offcut margin, once the glass is certified.
extern const industry::DialogSpec<GlassAluminumFabOrder>& kGlassAluminumFabRegister;
// Machining and print jobs invoiced for their hours and material, once the tolerance check is signed.
extern const industry::DialogSpec<CncFabBureauJobOrder>& kCncFabBureauRegister;
} // namespace zuvenika
