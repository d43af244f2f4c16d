#pragma once

// The records of the finance families, declared for the store's class header; each is
// defined in its own header beside this one.
namespace zuvenika {

struct BudgetVarianceLine;
struct FixedAssetRecord;
struct PostDatedChequeRecord;
struct RecurringInvoiceSchedule;
struct StaffSalaryAdvance;
struct StatutoryPayrollBreakdown;

} // namespace zuvenika
