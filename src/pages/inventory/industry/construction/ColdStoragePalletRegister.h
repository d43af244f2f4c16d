#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/construction/ColdStoragePalletBillingLog.h"
namespace zuvenika {
// Pallet-days in a blast-freezer chamber invoiced once the core temperature is read cold enough.
extern const industry::DialogSpec<ColdStoragePalletBillingLog>& kColdStoragePalletRegister;
} // namespace zuvenika
