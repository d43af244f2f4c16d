/*
 * Maps each report kind to its code, its display texts and the function that fills its body, so
 * the builder can run any kind through one function pointer. find() is the strict lookup and can
 * return null; dispatched() builds on it and always yields an entry. Both hand out entries of one
 * constant table that lives as long as the program, so callers neither own nor free them.
 */
#include "services/reports/ReportKindTable.h"

#include "services/reports/BalanceSheetBody.h"
#include "services/reports/InventoryValuationBody.h"
#include "services/reports/PayablesAgeingBody.h"
#include "services/reports/ProfitAndLossBody.h"
#include "services/reports/ReceivablesAgeingBody.h"
#include "services/reports/RegisterReadingBody.h"
#include "services/reports/SalesJournalBody.h"
#include "services/reports/ShiftHandoverBody.h"
#include "services/reports/StaffRegisterBody.h"
#include "services/reports/TrialBalanceBody.h"

#include <algorithm>
#include <iterator>

namespace zuvenika {

namespace {

// Entries are found by their kind field, not by position, so a new kind needs both an enum value
// and an entry here; of two entries with the same kind, only the first would be found. The
// initialisers must follow the member order of ReportKindEntry. Some texts hold a long dash, which
// is not Latin-1, so they must be read as UTF-8. A kind without a fixed code has an empty
// reference, not a null one.
const ReportKindEntry kReportKinds[] = {
    {.kind = ReportKind::XReport,
     .reference = "REG-X",
     .displayName = "X-Report — Live Register Reading",
     .shortDescription =
         "Non-resetting mid-day register snapshot: cash in drawer, M-Pesa/card tenders, VAT, and active "
         "shifts.",
     .fillBody = &RegisterReadingBody::fillXReport},
    {.kind = ReportKind::YReport,
     .reference = "REG-Y",
     .displayName = "Y-Report — Shift & Cashier Handover",
     .shortDescription = "Interim shift or cashier accountability report for shift handover without closing the daily "
                         "Z-counter.",
     .fillBody = &ShiftHandoverBody::fill},
    {.kind = ReportKind::ZReport,
     .reference = "",
     .displayName = "Z-Report — End-of-Day Fiscal Closure",
     .shortDescription =
         "Official sequential end-of-day register closure (Z-0001...) with physical cash count variance "
         "and Grand Totalizer.",
     .fillBody = &RegisterReadingBody::fillZReport},
    {.kind = ReportKind::SalesTaxJournal,
     .reference = "FIN-JNL",
     .displayName = "Sales, Invoices & VAT Tax Journal",
     .shortDescription = "Itemized chronological register of receipts, invoices, credit notes, VAT rates, and "
                         "top-selling items.",
     .fillBody = &SalesJournalBody::fill},
    {.kind = ReportKind::ProfitAndLoss,
     .reference = "FIN-PNL",
     .displayName = "Profit & Loss Statement (Income & Margin)",
     .shortDescription = "Formal accounting statement: Gross Revenue, COGS, Gross Margin %, Operating Expenses, Bills, "
                         "Payroll, and True Net Profit.",
     .fillBody = &ProfitAndLossBody::fill},
    {.kind = ReportKind::InventoryValuation,
     .reference = "INV-VAL",
     .displayName = "Inventory Valuation & Reorder Schedule",
     .shortDescription = "Complete stock valuation at buying cost vs retail selling price, unrealized margin, and "
                         "low-stock flags.",
     .fillBody = &InventoryValuationBody::fill},
    {.kind = ReportKind::StaffPayrollRegister,
     .reference = "HR-ATT",
     .displayName = "Staff Check-In Shifts & Payroll Register",
     .shortDescription = "Daily staff login check-in/check-out times, hours worked, and monthly salary disbursement "
                         "schedule.",
     .fillBody = &StaffRegisterBody::fill},
    {.kind = ReportKind::ReceivablesAging,
     .reference = "CRM-AGE",
     .displayName = "Customer Accounts & Receivables Aging",
     .shortDescription = "Client billing totals, settled receipts, unpaid invoice balances, and 30/60/90+ day aging "
                         "buckets.",
     .fillBody = &ReceivablesAgeingBody::fill},
    {.kind = ReportKind::BalanceSheet,
     .reference = "FIN-BS",
     .displayName = "Balance Sheet (Statement of Financial Position)",
     .shortDescription =
         "Statement of Financial Position: Assets (Cash, Bank, M-Pesa, A/R, Stock) vs Liabilities (A/P, "
         "VAT, Payroll) and Owner's Equity.",
     .fillBody = &BalanceSheetBody::fill},
    {.kind = ReportKind::TrialBalance,
     .reference = "FIN-TB",
     .displayName = "Trial Balance & General Ledger Summary",
     .shortDescription =
         "Double-entry General Ledger verification across all Chart of Accounts with balanced Debit and "
         "Credit totals.",
     .fillBody = &TrialBalanceBody::fill},
    {.kind = ReportKind::PayablesAging,
     .reference = "AP-AGE",
     .displayName = "Suppliers & Accounts Payable Aging (A/P)",
     .shortDescription = "Supplier directory, total billed purchases, partial/settled payments, outstanding A/P "
                         "balances, and 30/60/90+ day aging.",
     .fillBody = &PayablesAgeingBody::fill},
};

} // namespace

// Scans the table from the start and returns a pointer into it. Callers must test for null before
// using the entry.
const ReportKindEntry* ReportKindTable::find(ReportKind kind)
{
    // The enum has int as its fixed underlying type, so a stored number cast to it is a valid
    // value even when it names no kind; ReportKind(42) simply matches nothing and the scan reaches
    // the end.
    const auto it = std::find_if(std::begin(kReportKinds), std::end(kReportKinds),
                                 [kind](const ReportKindEntry& e) { return e.kind == kind; });
    return it == std::end(kReportKinds) ? nullptr : &*it;
}

// Never fails, so a caller can use fillBody at once. The entry's own kind may differ from the one
// asked for: ReportKind(42) gives an entry whose kind is PayablesAging, so read the kind from the
// entry where the two must agree.
const ReportKindEntry& ReportKindTable::dispatched(ReportKind kind)
{
    const ReportKindEntry* entry = find(kind);
    // The second lookup is dereferenced unchecked, which holds only while the table keeps its
    // PayablesAging entry.
    return entry ? *entry : *find(ReportKind::PayablesAging);
}

} // namespace zuvenika
