#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/transport/HeavyCraneRiggingJob.h"
namespace zuvenika {
// Crane hours settled once the lifting-gear certificate and the lift plan are signed.
extern const DeskDefinition<HeavyCraneRiggingJob>& kHeavyCraneHireDesk;
} // namespace zuvenika
