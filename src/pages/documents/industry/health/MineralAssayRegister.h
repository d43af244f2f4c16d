#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/health/MineralAssayLabBatch.h"
namespace zuvenika {
// Fire assays invoiced once the custody seal held and the chief assayer signed.
extern const CertifyDefinition<MineralAssayLabBatch>& kMineralAssayRegister;
} // namespace zuvenika
