// The finance registers, each run over the page (which refreshes after what they post), and the
// debit note's and deposit voucher's PDFs.
#include "pages/accounting/AccountingPage.h"

#include "pages/accounting/registers/BankDepositSlipsDialog.h"
#include "pages/accounting/registers/BudgetsVarianceDialog.h"
#include "pages/accounting/registers/BusinessLoansDialog.h"
#include "pages/accounting/registers/DeferredRevenueDialog.h"
#include "pages/accounting/registers/FixedAssetsDialog.h"
#include "pages/accounting/registers/FleetFuelLogDialog.h"
#include "pages/accounting/registers/PartnerEquityDialog.h"
#include "pages/accounting/registers/PettyCashImprestDialog.h"
#include "pages/accounting/registers/PostDatedChequesDialog.h"
#include "pages/accounting/registers/PurchaseReturnsDialog.h"
#include "services/printing/BankDepositVoucher.h"
#include "services/printing/SupplierDebitNote.h"
#include "store/VaultCore.h"
#include "store/settings/TenantConfig.h"

namespace zuvenika {

namespace {

// R is deduced from the register passed in, so one helper serves registers of different record
// types. The callback keeps the page as a bare pointer, so the page must outlive whatever holds
// that callback. With no database open the call does nothing.
template <typename R>
void runFinanceRegister(const RecordRegister<R>& reg, VaultDatabase* db, AccountingPage* page)
{
    if (db)
        runRecordRegister(reg, db, page, [page] { page->refresh(); });
}

} // namespace

void AccountingPage::openFixedAssetsDialog()
{
    runFinanceRegister(kFixedAssetsRegister, db, this);
}

// Calls runRecordRegister directly and hands it no refresh callback, so running this register does
// not refresh the page. Bypassing the helper is also why it needs its own test of db.
void AccountingPage::openBudgetsVarianceDialog()
{
    if (db)
        runRecordRegister(kBudgetsVarianceRegister, db, this);
}

void AccountingPage::openPostDatedChequesDialog()
{
    runFinanceRegister(kPostDatedChequesRegister, db, this);
}

void AccountingPage::openFleetFuelLogsDialog()
{
    runFinanceRegister(kFleetFuelLogRegister, db, this);
}

void AccountingPage::openDeferredRevenueDialog()
{
    runFinanceRegister(kDeferredRevenueRegister, db, this);
}

void AccountingPage::openPurchaseReturnsDialog()
{
    runFinanceRegister(kPurchaseReturnsRegister, db, this);
}

bool AccountingPage::exportPurchaseReturnPdf(const SupplierPurchaseReturn& ret, const QString& path) const
{
    // The order of the && matters: core is read for the business name only once db is known to be
    // set. False means either that no database was open, and nothing was attempted, or that the
    // write itself reported failure.
    return db && SupplierDebitNote::write(ret, core->tenantConfig().name, path);
}

void AccountingPage::openBankDepositSlipsDialog()
{
    runFinanceRegister(kBankDepositSlipsRegister, db, this);
}

bool AccountingPage::exportBankDepositSlipPdf(const BankDepositSlipRecord& slip, const QString& path) const
{
    // Unlike the debit note, the voucher is still written when no database is open, with an empty
    // business name in place of the configured one. The conditional keeps core from being read in
    // that case.
    return BankDepositVoucher::write(slip, db ? core->tenantConfig().name : QString(), path);
}

void AccountingPage::openPettyCashImprestDialog()
{
    runFinanceRegister(kPettyCashImprestRegister, db, this);
}

void AccountingPage::openBusinessLoansDialog()
{
    runFinanceRegister(kBusinessLoansRegister, db, this);
}

void AccountingPage::openPartnerEquityDividendsDialog()
{
    runFinanceRegister(kPartnerEquityRegister, db, this);
}

} // namespace zuvenika
