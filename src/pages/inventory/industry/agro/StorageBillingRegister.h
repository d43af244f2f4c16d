#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/ThirdPartyPalletStorageLot.h"
namespace zuvenika {
// Depositors' lots kept in store, invoiced for the days confirmed at release.
extern const industry::DialogSpec<ThirdPartyPalletStorageLot>& kStorageBillingRegister;
} // namespace zuvenika
