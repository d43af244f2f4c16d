#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/TanneryHideCuringLot.h"
namespace zuvenika {
// A butcher's hides checked for their salt curing, paid per accepted hide and stocked as wet-blue.
extern const industry::DialogSpec<TanneryHideCuringLot>& kTanneryHideRegister;
} // namespace zuvenika
