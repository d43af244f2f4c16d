#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/agro/LivestockVetVaccinationJob.h"
namespace zuvenika {
extern const DeskDefinition<LivestockVetVaccinationJob>& kLivestockVetVaccinationDesk;
} // namespace zuvenika
