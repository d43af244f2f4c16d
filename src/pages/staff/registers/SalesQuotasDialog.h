#pragma once

#include "store/families/suppliers/StaffQuotaLeaderboardEntry.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The monthly sales-quota register: a manager sets each team member's revenue target for a month
// and the bonus paid on the sales above it; the table is that month's leaderboard, most sales
// first, with the quota achieved and the commission earned.
extern const RecordRegister<StaffQuotaLeaderboardEntry> kSalesQuotasRegister;

// The "% Quota Achieved" cell and its colour.
QString salesQuotaAttainmentText(const StaffQuotaLeaderboardEntry& entry, QString* colour = nullptr);
// The "Bonus + Total Commission" cell, and whether it carries a bonus (shown violet).
QString salesQuotaCommissionText(const StaffQuotaLeaderboardEntry& entry, bool* bonus = nullptr);

} // namespace zuvenika
