#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/services/FranchiseRoyaltyContract.h"
namespace zuvenika {
// Franchised branches enrolled on their reported sales, royalty and levy invoiced once a month.
extern const industry::DialogSpec<FranchiseRoyaltyContract>& kFranchiseRoyaltyDesk;
} // namespace zuvenika
