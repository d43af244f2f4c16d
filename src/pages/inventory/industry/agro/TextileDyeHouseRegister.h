#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/TextileDyeHouseMillBatch.h"
namespace zuvenika {
// Dyed fabric invoiced by the yard once its wash colourfastness grade is read high enough.
extern const industry::DialogSpec<TextileDyeHouseMillBatch>& kTextileDyeHouseRegister;
} // namespace zuvenika
