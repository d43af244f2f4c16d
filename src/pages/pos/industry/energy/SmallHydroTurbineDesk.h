#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/energy/SmallHydroTurbineJob.h"
namespace zuvenika {
// Turbine overhauls receipted once the penstock test and grid sync are signed.
extern const DeskDefinition<SmallHydroTurbineJob>& kSmallHydroTurbineDesk;
} // namespace zuvenika
