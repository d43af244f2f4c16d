#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/construction/BuildingContractorIpcCert.h"
namespace zuvenika {
// Payment certificates invoiced net of the retention once a quantity surveyor signs them, each
// row releasing its retention on the completion certificate entered.
extern const industry::DialogSpec<BuildingContractorIpcCert>& kBuildingIpcRegister;
} // namespace zuvenika
