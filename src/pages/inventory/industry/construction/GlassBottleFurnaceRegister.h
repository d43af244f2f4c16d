#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/construction/GlassBottleFurnaceBatch.h"
namespace zuvenika {
// Pallets of annealed bottles invoiced once the burst pressure is read and the lot released.
extern const industry::DialogSpec<GlassBottleFurnaceBatch>& kGlassBottleFurnaceRegister;
} // namespace zuvenika
