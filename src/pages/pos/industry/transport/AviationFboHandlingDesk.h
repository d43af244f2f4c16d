#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/transport/AviationFboGroundHandlingTicket.h"
namespace zuvenika {
// An aircraft's ground handling billed by bank transfer once the fuel water test is attested and
// the flight-plan clearance typed: fuel, hangar nights and the apron fee.
extern const RecordRegister<AviationFboGroundHandlingTicket> kAviationFboHandlingDesk;
} // namespace zuvenika
