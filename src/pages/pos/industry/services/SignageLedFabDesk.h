#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/services/SignageLedFabOrder.h"
namespace zuvenika {
// Sign orders receipted once the engineer signed off wind load and electrical safety.
extern const RecordRegister<SignageLedFabOrder> kSignageLedFabDesk;
} // namespace zuvenika
