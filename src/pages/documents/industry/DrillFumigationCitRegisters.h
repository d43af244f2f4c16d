#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/BoreholeDrillingDepthJob.h"
#include "store/families/industry/CashInTransitBagManifest.h"
#include "store/families/industry/FumigationComplianceSchedule.h"
namespace zuvenika {
// Boreholes invoiced by depth and casing once drilled.
extern const industry::DialogSpec<BoreholeDrillingDepthJob>& kBoreholeDrillingJobsRegister;
// Fumigation certificates issued and invoiced, each with its next treatment due.
extern const industry::DialogSpec<FumigationComplianceSchedule>& kFumigationRegister;
// Sealed cash bags dispatched, then counted at the vault by another officer and billed.
extern const industry::DialogSpec<CashInTransitBagManifest>& kCashInTransitRegister;
} // namespace zuvenika
