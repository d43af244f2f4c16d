#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/contracts/UtilitySubMeterReading.h"
namespace zuvenika {
// A stall's sub-meter reading recorded and invoiced at once, the next reading of the same meter
// made ready.
extern const industry::DialogSpec<UtilitySubMeterReading>& kMeteredUtilityDesk;
} // namespace zuvenika
