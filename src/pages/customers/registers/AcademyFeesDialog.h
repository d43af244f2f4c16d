#pragma once

#include "store/families/industry/AcademyFeeEnrollment.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The academy term fee register: a trainee enrolled for one term of a course with the net fee
// invoiced and the deposit taken, every enrollment with its paid share and exam clearance, and an
// instalment collected on a row.
extern const RecordRegister<AcademyFeeEnrollment> kAcademyFeesRegister;

} // namespace zuvenika
