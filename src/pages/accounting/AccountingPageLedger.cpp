// The finance registers, which come with later work: until then their buttons open nothing.
#include "pages/accounting/AccountingPage.h"

namespace zuvenika {

// clang-format off
void AccountingPage::openFixedAssetsDialog() {}
void AccountingPage::openBudgetsVarianceDialog() {}
void AccountingPage::openPostDatedChequesDialog() {}
void AccountingPage::openPurchaseReturnsDialog() {}
void AccountingPage::openBankDepositSlipsDialog() {}
void AccountingPage::openFleetFuelLogsDialog() {}
void AccountingPage::openPettyCashImprestDialog() {}
void AccountingPage::openDeferredRevenueDialog() {}
void AccountingPage::openBusinessLoansDialog() {}
void AccountingPage::openPartnerEquityDividendsDialog() {}
// clang-format on

} // namespace zuvenika
