#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/BakeryKitchenYieldBatch.h"
#include "store/families/industry/BulkTankDipReconciliation.h"
#include "store/families/industry/CollateralPledgeTicket.h"
#include "store/families/industry/CooperativeDailyWeighmentRecord.h"
namespace zuvenika {
// A tank's daily dip against its book closing, a loss beyond the tank's tolerance flagged.
extern const industry::DialogSpec<BulkTankDipReconciliation>& kBulkTankDipRegister;
// Pawn tickets: the advance paid out, then redeemed or forfeited into retail stock.
extern const industry::DialogSpec<CollateralPledgeTicket>& kCollateralPledgeRegister;
// A morning bake taken into stock, marked down in the evening and closed at day end.
extern const industry::DialogSpec<BakeryKitchenYieldBatch>& kBakeryYieldRegister;
// Member farmers' morning and evening weighments, paid out less the store advance.
extern const industry::DialogSpec<CooperativeDailyWeighmentRecord>& kCooperativeWeighmentRegister;
} // namespace zuvenika
