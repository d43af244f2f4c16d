#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/health/EnvironmentalWaterLabOrder.h"
namespace zuvenika {
// Water and effluent analyses invoiced once the measured pH is within the discharge limits and the
// chemist has signed.
extern const CertifyDefinition<EnvironmentalWaterLabOrder>& kWaterLabRegister;
} // namespace zuvenika
