#pragma once

#include "core/AppConstants.h"

#include <QString>

namespace zuvenika {

// One salesperson's month against the target: computed for the leaderboard, never stored.
struct StaffQuotaLeaderboardEntry
{
    QString staff_id;
    QString staff_name;
    QString month;
    double target = 0; // 0 without a quota
    double actual_sales = 0;
    double commission_rate = 0; // percent
    double accelerator_bonus_pct = 0;
    double base_commission = 0;
    double accelerator_bonus = 0; // on the sales above the target
    QString currency = AppConstants::defaultCurrency();
};

} // namespace zuvenika
