#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/GatedServiceAndBatchJobs.h"
#include "store/families/industry/ReceiptedServiceJobs.h"
namespace zuvenika {
// A crop-spraying flight billed by the acre plus the chemical handling, once the pilot's KCAA
// licence is typed and the airspace clearance chosen.
extern const RecordRegister<AgriDroneSprayMission> kAgriDroneSprayDesk;
// An athlete enrolled for the coaching term with the kit bundle, once the medical fitness form and
// the guardian's waiver are chosen as signed.
extern const RecordRegister<SportsAcademyEnrollment> kSportsAcademyDesk;
// A client's cohort certified and billed per trainee, once the practical is passed and the
// trainer's accreditation is typed; the bill shown while the counts are typed.
extern const RecordRegister<OshSafetyTrainingCohort> kOshSafetyTrainingDesk;
} // namespace zuvenika
