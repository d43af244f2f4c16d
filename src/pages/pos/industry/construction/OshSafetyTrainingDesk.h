#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/construction/OshSafetyTrainingCohort.h"
namespace zuvenika {
// A client's cohort certified and billed per trainee, once the practical is passed and the
// trainer's accreditation is typed; the bill shown while the counts are typed.
extern const RecordRegister<OshSafetyTrainingCohort> kOshSafetyTrainingDesk;
} // namespace zuvenika
