#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/health/IvfFertilityCycleCase.h"
namespace zuvenika {
// IVF cycles settled once consent and the double witness are signed and the witness log named.
extern const DeskDefinition<IvfFertilityCycleCase>& kIvfFertilityLabDesk;
} // namespace zuvenika
