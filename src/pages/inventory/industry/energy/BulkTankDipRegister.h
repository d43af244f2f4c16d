#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/energy/BulkTankDipReconciliation.h"
namespace zuvenika {
// A tank's daily dip against its book closing, a loss beyond the tank's tolerance flagged.
extern const industry::DialogSpec<BulkTankDipReconciliation>& kBulkTankDipRegister;
} // namespace zuvenika
