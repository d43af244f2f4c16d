#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/energy/FireSprinklerCommissionJob.h"
namespace zuvenika {
// A sprinkler system handed over and invoiced once its test pressure holds.
extern const CertifyDefinition<FireSprinklerCommissionJob>& kSprinklerRegister;
} // namespace zuvenika
