#pragma once

#include "store/families/finance/BudgetVarianceLine.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The monthly budget studio: every active income, cost-of-sales and expense account with its
// budget for the month (a revenue target for income), the month's actual, the variance and a
// status; the budgets saved for the month and as the standing default, and the comparison of the
// stored budgets written as a PDF report. The month is the one it opened in.
extern const RecordRegister<BudgetVarianceLine> kBudgetsVarianceRegister;

} // namespace zuvenika
