#pragma once

// The records of the ledger area, declared for the store's class header; each is
// defined in its own header beside this one.
namespace zuvenika {

struct DocumentPosting;
struct ExpenseBill;
struct JournalEntry;
struct LedgerAccount;
struct ProfitFigures;
struct ProfitPeriods;
struct StatementLine;
struct TrialBalanceCheck;
struct Vendor;

} // namespace zuvenika
