#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/transport/AircraftMroCcheckOrder.h"
namespace zuvenika {
// Hangar C-checks receipted once the licensed engineer signs the release to service.
extern const DeskDefinition<AircraftMroCcheckOrder>& kAircraftMroCcheckDesk;
} // namespace zuvenika
