#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/DairyChillingMilkIntake.h"
namespace zuvenika {
// A farmer's milk tested at the chilling plant, the farmer paid and the chilled litres stocked.
extern const industry::DialogSpec<DairyChillingMilkIntake>& kDairyChillingRegister;
} // namespace zuvenika
