#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/FuneralParlourCaseRecord.h"
#include "store/families/industry/PrepaidSessionPunchPass.h"
namespace zuvenika {
// Prepaid bundles of treatment sessions: sold and receipted as deferred income, each visit punched
// recognising its share.
extern const RecordRegister<PrepaidSessionPunchPass> kPrepaidSpaPunchPassDesk;
// Funeral parlour cases: admitted with their preservation days and package, the family's
// contributions receipted, released only once nothing is owed.
extern const RecordRegister<FuneralParlourCaseRecord> kFuneralParlourCasesDesk;
} // namespace zuvenika
