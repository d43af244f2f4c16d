#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/transport/RailwayLocomotiveOverhaulJob.h"
namespace zuvenika {
// A locomotive overhaul certified and invoiced once its signed test passed.
extern const CertifyDefinition<RailwayLocomotiveOverhaulJob>& kLocoOverhaulRegister;
} // namespace zuvenika
