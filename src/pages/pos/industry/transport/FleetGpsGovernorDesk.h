/*
 * Declares the speed-governor desk by reference, so users need none of its tables.
 */
#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/transport/FleetGpsSpeedGovernorOrder.h"
namespace zuvenika {
extern const DeskDefinition<FleetGpsSpeedGovernorOrder>& kFleetGpsGovernorDesk;
} // namespace zuvenika
