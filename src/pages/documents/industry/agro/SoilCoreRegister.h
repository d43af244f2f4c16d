#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/agro/GeotechSoilCoreSurveyJob.h"
namespace zuvenika {
// Soil core reports invoiced once a registered engineer has signed them.
extern const CertifyDefinition<GeotechSoilCoreSurveyJob>& kSoilCoreRegister;
} // namespace zuvenika
