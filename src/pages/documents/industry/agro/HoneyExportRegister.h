#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/agro/ApiaryHoneyExportBatch.h"
namespace zuvenika {
// Export honey dispatched and invoiced once its measured moisture is within the limit.
extern const CertifyDefinition<ApiaryHoneyExportBatch>& kHoneyExportRegister;
} // namespace zuvenika
