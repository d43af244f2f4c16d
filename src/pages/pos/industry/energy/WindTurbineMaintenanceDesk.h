#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/energy/WindTurbineMaintenanceJob.h"
namespace zuvenika {
// Turbines serviced and settled once the rope-access safety and the torque log are verified.
extern const DeskDefinition<WindTurbineMaintenanceJob>& kWindTurbineMaintenanceDesk;
} // namespace zuvenika
