#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/agro/GeothermalWellheadServiceJob.h"
namespace zuvenika {
// Wellheads receipted once the steam pressure typed reaches the handover pressure.
extern const DeskDefinition<GeothermalWellheadServiceJob>& kGeothermalWellheadDesk;
} // namespace zuvenika
