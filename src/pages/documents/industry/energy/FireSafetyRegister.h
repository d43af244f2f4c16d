#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/energy/FireSafetyServiceCertJob.h"
namespace zuvenika {
// Extinguisher servicing invoiced once the hydrostatic test passed and the county certificate named.
extern const CertifyDefinition<FireSafetyServiceCertJob>& kFireSafetyRegister;
} // namespace zuvenika
