#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/energy/WastewaterRoDesalPlantJob.h"
namespace zuvenika {
// A treatment plant handed over and invoiced once its permeate TDS is within the limit.
extern const CertifyDefinition<WastewaterRoDesalPlantJob>& kRoPlantRegister;
} // namespace zuvenika
