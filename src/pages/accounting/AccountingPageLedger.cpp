// The finance registers and the debit note's PDF. Those of later work have empty bodies until
// then: their buttons open nothing yet.
#include "pages/accounting/AccountingPage.h"

#include "pages/accounting/registers/BankDepositSlipsDialog.h"
#include "pages/accounting/registers/BudgetsVarianceDialog.h"
#include "pages/accounting/registers/DeferredRevenueDialog.h"
#include "pages/accounting/registers/FixedAssetsDialog.h"
#include "pages/accounting/registers/FleetFuelLogDialog.h"
#include "pages/accounting/registers/PartnerEquityDialog.h"
#include "pages/accounting/registers/PettyCashImprestDialog.h"
#include "pages/accounting/registers/PostDatedChequesDialog.h"
#include "pages/accounting/registers/PurchaseReturnsDialog.h"
#include "services/printing/PdfFileWriter.h"
#include "store/VaultDatabase.h"
#include "store/families/ledgerops/BankDepositSlipRecord.h"
#include "store/families/stock/SupplierPurchaseReturn.h"

#include <QFont>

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

void AccountingPage::openPostDatedChequesDialog()
{
    if (db)
        PostDatedChequesDialog::run(*db, this, [this] { refresh(); });
}

void AccountingPage::openFleetFuelLogsDialog()
{
    if (db)
        FleetFuelLogDialog::run(*db, this, [this] { refresh(); });
}

void AccountingPage::openDeferredRevenueDialog()
{
    if (db)
        DeferredRevenueDialog::run(*db, this, [this] { refresh(); });
}

void AccountingPage::openPurchaseReturnsDialog()
{
    if (db)
        PurchaseReturnsDialog::run(*db, this, [this] { refresh(); },
                                   [this](const SupplierPurchaseReturn& ret, const QString& path) {
                                       return exportPurchaseReturnPdf(ret, path);
                                   });
}

bool AccountingPage::exportPurchaseReturnPdf(const SupplierPurchaseReturn& ret, const QString& path) const
{
    if (!db || path.trimmed().isEmpty())
        return false;
    QString business = db->tenantConfig().name;
    if (business.isEmpty())
        business = QStringLiteral("Zuvenika Rovez Enterprise");
    PdfFileWriter::PageSetup page;
    page.size = QPageSize(QPageSize::A4);
    page.title = QStringLiteral("Supplier Debit Note ") + ret.return_number;
    return PdfFileWriter::writeHtml(path, PurchaseReturnsDialog::debitNoteHtml(ret, business), page,
                                    QFont(QStringLiteral("Inter"), 10), false);
}

void AccountingPage::openBankDepositSlipsDialog()
{
    if (db)
        BankDepositSlipsDialog::run(*db, this, [this] { refresh(); },
                                    [this](const BankDepositSlipRecord& slip, const QString& path) {
                                        return exportBankDepositSlipPdf(slip, path);
                                    });
}

bool AccountingPage::exportBankDepositSlipPdf(const BankDepositSlipRecord& slip, const QString& path) const
{
    if (path.trimmed().isEmpty())
        return false;
    QString business = db ? db->tenantConfig().name : QString();
    if (business.isEmpty())
        business = QStringLiteral("Zuvenika Rovez");
    PdfFileWriter::PageSetup page;
    page.size = QPageSize(QPageSize::A4);
    page.title = QStringLiteral("Bank Deposit Voucher ") + slip.deposit_number;
    return PdfFileWriter::writeHtml(path, BankDepositSlipsDialog::voucherHtml(slip, business), page,
                                    QFont(QStringLiteral("Inter"), 10), false);
}

void AccountingPage::openPettyCashImprestDialog()
{
    if (db)
        PettyCashImprestDialog::run(*db, this, [this] { refresh(); });
}

// clang-format off
void AccountingPage::openBusinessLoansDialog() {}
// clang-format on

void AccountingPage::openPartnerEquityDividendsDialog()
{
    if (db)
        PartnerEquityDialog::run(*db, this, [this] { refresh(); });
}

} // namespace zuvenika
