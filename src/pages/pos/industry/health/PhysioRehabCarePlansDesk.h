#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/health/PhysioRehabCarePlan.h"
namespace zuvenika {
// Rehabilitation plans enrolled with the bill split into the patient's co-pay and the insurer's
// claim; each session signed off from the plan's row against a range-of-motion note.
extern const RecordRegister<PhysioRehabCarePlan> kPhysioRehabCarePlansDesk;
} // namespace zuvenika
