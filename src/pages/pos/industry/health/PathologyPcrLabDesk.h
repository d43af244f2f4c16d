#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/health/PathologyPcrLabBatch.h"
namespace zuvenika {
// PCR batches released once the QC run passed and the consultant pathologist signed.
extern const DeskDefinition<PathologyPcrLabBatch>& kPathologyPcrLabDesk;
} // namespace zuvenika
