#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/SawmillRecoveryKilnBatch.h"
namespace zuvenika {
// Sawn timber seasoned in the kiln, released to the yard once a probe reads it dry enough.
extern const industry::DialogSpec<SawmillRecoveryKilnBatch>& kKilnBatchesRegister;
} // namespace zuvenika
