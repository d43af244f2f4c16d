#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/services/IspFiberSubscriberAccount.h"
namespace zuvenika {
// Fibre links activated on a receipt, billed once a month, suspended and reconnected row by row.
extern const industry::DialogSpec<IspFiberSubscriberAccount>& kFiberSubscribersDesk;
} // namespace zuvenika
