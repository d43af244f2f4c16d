// The chart-of-accounts and reconciliation tabs and the finance registers, which come with later
// work: until then their tables stay empty and their buttons open nothing.
#include "pages/accounting/AccountingPage.h"

namespace zuvenika {

void AccountingPage::rebuildCoaAndJournals()
{
}
void AccountingPage::rebuildReconciliationTab()
{
}
void AccountingPage::openAccountDialog(const LedgerAccount*)
{
}
void AccountingPage::openJournalEntryDialog()
{
}
void AccountingPage::runStatementReconciliation()
{
}
void AccountingPage::openFixedAssetsDialog()
{
}
void AccountingPage::openBudgetsVarianceDialog()
{
}
void AccountingPage::openPostDatedChequesDialog()
{
}
void AccountingPage::openPurchaseReturnsDialog()
{
}
void AccountingPage::openBankDepositSlipsDialog()
{
}
void AccountingPage::openFleetFuelLogsDialog()
{
}
void AccountingPage::openPettyCashImprestDialog()
{
}
void AccountingPage::openDeferredRevenueDialog()
{
}
void AccountingPage::openBusinessLoansDialog()
{
}
void AccountingPage::openPartnerEquityDividendsDialog()
{
}

} // namespace zuvenika
