#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/warehouse/SiteMaintenanceDosingContract.h"
namespace zuvenika {
// Site visits invoiced once the dosing is found safe and a supervisor signs the site off.
extern const industry::DialogSpec<SiteMaintenanceDosingContract>& kSiteDosingRegister;
} // namespace zuvenika
