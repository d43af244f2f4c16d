#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/BottledWaterMicroPlantBatch.h"
#include "store/families/industry/CompoundingGmpFormulationBatch.h"
#include "store/families/industry/DairyChillingMilkIntake.h"
#include "store/families/industry/TanneryHideCuringLot.h"
namespace zuvenika {
// A farmer's milk tested at the chilling plant, the farmer paid and the chilled litres stocked.
extern const industry::DialogSpec<DairyChillingMilkIntake>& kDairyChillingRegister;
// A butcher's hides checked for their salt curing, paid per accepted hide and stocked as wet-blue.
extern const industry::DialogSpec<TanneryHideCuringLot>& kTanneryHideRegister;
// A water plant's run released by the lab and stocked as whole retail cases.
extern const industry::DialogSpec<BottledWaterMicroPlantBatch>& kBottledWaterRegister;
// A compounded batch released on its stability test and a pharmacist's sign-off, stocked as bottles.
extern const industry::DialogSpec<CompoundingGmpFormulationBatch>& kCompoundingGmpRegister;
} // namespace zuvenika
