#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/MeasuredMillAndPlantJobs.h"
namespace zuvenika {
extern const DeskDefinition<ArmoredVipCitAssignment>& kVipArmoredEscortDesk;
} // namespace zuvenika
