#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/health/MedicalWardAdmissionStay.h"
namespace zuvenika {
// Ward admissions on an interim deposit receipt, discharged from the row with the bill settled.
extern const RecordRegister<MedicalWardAdmissionStay> kMedicalWardAdmissionsDesk;
} // namespace zuvenika
