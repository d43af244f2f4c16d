#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/construction/KitchenExhaustDuctJob.h"
namespace zuvenika {
extern const DeskDefinition<KitchenExhaustDuctJob>& kKitchenDuctCleaningDesk;
} // namespace zuvenika
