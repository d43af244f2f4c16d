#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/health/ClearingForwardingDemurrageJob.h"
namespace zuvenika {
// An importer's container file opened as it lands and billed at gate-out for its dwell.
extern const industry::DialogSpec<ClearingForwardingDemurrageJob>& kClearingJobsDesk;
} // namespace zuvenika
