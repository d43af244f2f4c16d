/*
 * Therapy sessions billed once the specialist's prescription and the vitals are cleared.
 */
#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/health/DialysisInfusionSessionJob.h"
namespace zuvenika {
extern const DeskDefinition<DialysisInfusionSessionJob>& kDialysisInfusionSessionDesk;
} // namespace zuvenika
