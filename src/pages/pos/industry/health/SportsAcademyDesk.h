#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/health/SportsAcademyEnrollment.h"
namespace zuvenika {
// An athlete enrolled for the coaching term with the kit bundle, once the medical fitness form and
// the guardian's waiver are chosen as signed.
extern const RecordRegister<SportsAcademyEnrollment> kSportsAcademyDesk;
} // namespace zuvenika
