#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/CooperativeDailyWeighmentRecord.h"
namespace zuvenika {
// Member farmers' morning and evening weighments, paid out less the store advance.
extern const industry::DialogSpec<CooperativeDailyWeighmentRecord>& kCooperativeWeighmentRegister;
} // namespace zuvenika
