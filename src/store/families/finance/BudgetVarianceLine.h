#pragma once

#include <QString>

namespace zuvenika {

// One account's budget against what the month's records actually show.
struct BudgetVarianceLine
{
    QString accountCode;
    QString accountName;
    QString accountType; // "Income", "COGS" or "Expense"
    QString month;       // "yyyy-MM"
    double budget = 0;
    double actual = 0;
};

} // namespace zuvenika
