#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/warehouse/FumigationComplianceSchedule.h"
namespace zuvenika {
// Fumigation certificates issued and invoiced, each with its next treatment due.
extern const industry::DialogSpec<FumigationComplianceSchedule>& kFumigationRegister;
} // namespace zuvenika
