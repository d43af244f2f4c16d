#pragma once

namespace zuvenika {

// The kinds of report the engine builds, stored and passed around as their numbers.
enum class ReportKind : int {
    XReport = 0,
    YReport = 1,
    ZReport = 2,
    SalesTaxJournal = 3,
    ProfitAndLoss = 4,
    InventoryValuation = 5,
    StaffPayrollRegister = 6,
    ReceivablesAging = 7,
    BalanceSheet = 8,
    TrialBalance = 9,
    PayablesAging = 10,
};

} // namespace zuvenika
