#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/services/FiberOpticOspLinkJob.h"
namespace zuvenika {
// Fibre links trenched and spliced, receipted once the OTDR loss is typed within its bound and the
// right-of-way handover is named.
extern const DeskDefinition<FiberOpticOspLinkJob>& kFiberOpticOspDesk;
} // namespace zuvenika
