#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/construction/LandSurveyDeedPlanJob.h"
namespace zuvenika {
// Cadastral surveys invoiced once the beacons are verified and the surveyor has signed.
extern const CertifyDefinition<LandSurveyDeedPlanJob>& kLandSurveyRegister;
} // namespace zuvenika
