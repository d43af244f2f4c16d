#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/services/StatutoryFiscalQueueEntry.h"
namespace zuvenika {
// A tax invoice's fiscal entry signed with its local reference at once, or kept in the outage
// queue and marked signed later.
extern const industry::DialogSpec<StatutoryFiscalQueueEntry>& kFiscalQueueDesk;
} // namespace zuvenika
