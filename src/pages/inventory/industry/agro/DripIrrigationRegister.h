#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/PrecisionDripIrrigationProject.h"
namespace zuvenika {
// Drip systems invoiced by the acre with the injector, once the uniformity is measured and the
// agronomist signed the handover.
extern const industry::DialogSpec<PrecisionDripIrrigationProject>& kDripIrrigationRegister;
} // namespace zuvenika
