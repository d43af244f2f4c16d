#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/health/PharmaGmpContractBatch.h"
namespace zuvenika {
// Contract-manufactured blister packs invoiced once the stability assay passed and the qualified
// person released the batch.
extern const industry::DialogSpec<PharmaGmpContractBatch>& kPharmaGmpContractRegister;
} // namespace zuvenika
