#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/CertifiedTradeJobs.h"
namespace zuvenika {
extern const DeskDefinition<KitchenExhaustDuctJob>& kKitchenDuctCleaningDesk;
} // namespace zuvenika
