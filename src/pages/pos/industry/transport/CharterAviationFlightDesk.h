#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/SignedOffProjectsAndSessions.h"
namespace zuvenika {
extern const DeskDefinition<CharterAviationFlightJob>& kCharterAviationFlightDesk;
} // namespace zuvenika
