#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/FranchiseRoyaltyContract.h"
#include "store/families/industry/IspFiberSubscriberAccount.h"
namespace zuvenika {
// Franchised branches enrolled on their reported sales, royalty and levy invoiced once a month.
extern const industry::DialogSpec<FranchiseRoyaltyContract>& kFranchiseRoyaltyDesk;
// Fibre links activated on a receipt, billed once a month, suspended and reconnected row by row.
extern const industry::DialogSpec<IspFiberSubscriberAccount>& kFiberSubscribersDesk;
} // namespace zuvenika
