/*
 * Declares the charter flight desk as a reference, so its tables stay in the source file.
 */
#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/transport/CharterAviationFlightJob.h"
namespace zuvenika {
extern const DeskDefinition<CharterAviationFlightJob>& kCharterAviationFlightDesk;
} // namespace zuvenika
