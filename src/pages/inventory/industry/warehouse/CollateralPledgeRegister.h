#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/warehouse/CollateralPledgeTicket.h"
namespace zuvenika {
// Pawn tickets: the advance paid out, then redeemed or forfeited into retail stock.
extern const industry::DialogSpec<CollateralPledgeTicket>& kCollateralPledgeRegister;
} // namespace zuvenika
