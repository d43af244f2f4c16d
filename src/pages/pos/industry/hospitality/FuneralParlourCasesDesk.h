#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/hospitality/FuneralParlourCaseRecord.h"
namespace zuvenika {
// Funeral parlour cases: admitted with their preservation days and package, the family's
// contributions receipted, released only once nothing is owed.
extern const RecordRegister<FuneralParlourCaseRecord> kFuneralParlourCasesDesk;
} // namespace zuvenika
