#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/services/SubseaCableWavelengthLease.h"
namespace zuvenika {
// A subsea wavelength leased and invoiced once its measured fibre loss is within the limit.
extern const CertifyDefinition<SubseaCableWavelengthLease>& kSubseaLeaseRegister;
} // namespace zuvenika
