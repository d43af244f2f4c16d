#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/health/PrepaidSessionPunchPass.h"
namespace zuvenika {
// Prepaid bundles of treatment sessions: sold and receipted as deferred income, each visit punched
// recognising its share.
extern const RecordRegister<PrepaidSessionPunchPass> kPrepaidSpaPunchPassDesk;
} // namespace zuvenika
