#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/ClearingForwardingDemurrageJob.h"
#include "store/families/industry/SecurityGuardPostContract.h"
#include "store/families/industry/StatutoryFiscalQueueEntry.h"
namespace zuvenika {
// A tax invoice's fiscal entry signed with its local reference at once, or kept in the outage
// queue and marked signed later.
extern const industry::DialogSpec<StatutoryFiscalQueueEntry>& kFiscalQueueDesk;
// An importer's container file opened as it lands and billed at gate-out for its dwell.
extern const industry::DialogSpec<ClearingForwardingDemurrageJob>& kClearingJobsDesk;
// Manned guard posts enrolled and billed together once a month.
extern const industry::DialogSpec<SecurityGuardPostContract>& kGuardPostsDesk;
} // namespace zuvenika
