#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/energy/CarbonCreditMrvBatch.h"
namespace zuvenika {
// Carbon offsets settled once verified, retired and their registry serial named.
extern const CertifyDefinition<CarbonCreditMrvBatch>& kCarbonMrvRegister;
} // namespace zuvenika
