#pragma once

// The records of the books' own registers, declared for the store's class header; each is
// defined in its own header beside this one.
namespace zuvenika {

struct BankDepositSlipRecord;
struct DeferredRevenueSchedule;
struct PettyCashVoucherEntry;
struct ShiftCashDenominationCount;
struct StaffExpenseClaim;
struct StatutoryRemittanceSummary;
struct StatutoryRemittanceVoucher;

} // namespace zuvenika
