#pragma once

#include "store/families/finance/StaffSalaryAdvance.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The register of salary advances and staff loans: a manager issues one to a team member, and the
// following payroll runs recover it in monthly instalments. The table lists each with what is
// recovered and what is left.
extern const RecordRegister<StaffSalaryAdvance> kStaffAdvancesRegister;

// The "Balance & Status" cell, and whether it reads as settled.
QString staffAdvanceBalanceText(const StaffSalaryAdvance& advance, bool* settled = nullptr);
// The recovery a type starts with: the principal for an advance, a third of it (at least 100)
// for a loan.
double staffAdvanceRecoveryFor(bool loan, double principal);

} // namespace zuvenika
