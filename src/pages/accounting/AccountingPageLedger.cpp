// The finance registers. Those of later work have empty bodies until then: their buttons open
// nothing yet.
#include "pages/accounting/AccountingPage.h"

#include "pages/accounting/registers/BudgetsVarianceDialog.h"
#include "pages/accounting/registers/FixedAssetsDialog.h"

namespace zuvenika {

void AccountingPage::openFixedAssetsDialog()
{
    if (db)
        FixedAssetsDialog::run(*db, this, [this] { refresh(); });
}

void AccountingPage::openBudgetsVarianceDialog()
{
    if (db)
        BudgetsVarianceDialog::run(*db, this);
}

// clang-format off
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
