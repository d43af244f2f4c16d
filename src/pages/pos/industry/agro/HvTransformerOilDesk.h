#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/agro/HvTransformerServiceJob.h"
namespace zuvenika {
// Transformer oil filtered and the unit re-energized, receipted once the breakdown voltage is typed
// and the engineer's sign-off named.
extern const DeskDefinition<HvTransformerServiceJob>& kHvTransformerOilDesk;
} // namespace zuvenika
