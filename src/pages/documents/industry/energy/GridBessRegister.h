#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/energy/RovezGridBessCommissionJob.h"
namespace zuvenika {
// A grid battery commissioned and invoiced once its signed test passed.
extern const CertifyDefinition<RovezGridBessCommissionJob>& kGridBessRegister;
} // namespace zuvenika
