#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/health/RegulatedPrescriptionRecord.h"
namespace zuvenika {
// Prescriptions, lens orders and agro-chemical permits with their first fill, refilled until the
// authorised fills are used up.
extern const RecordRegister<RegulatedPrescriptionRecord> kRegulatedPrescriptionsDesk;
} // namespace zuvenika
