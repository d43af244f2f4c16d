#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/construction/CncFabBureauJobOrder.h"
namespace zuvenika {
// Machining and print jobs invoiced for their hours and material, once the tolerance check is signed.
extern const industry::DialogSpec<CncFabBureauJobOrder>& kCncFabBureauRegister;
} // namespace zuvenika
