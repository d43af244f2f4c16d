// The reconciliation tab: one money account's book balance against a statement's ending balance,
// the payments made from it, and marking those payments reconciled.
#include "pages/accounting/AccountingPage.h"

#include "core/MoneyText.h"
#include "core/PermissionMatrix.h"
#include "pages/accounting/PaymentTableModel.h"
#include "store/VaultCore.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSignalBlocker>

#include <cmath>

namespace zuvenika {

// Works from the chart and bills the page already holds and asks the store for nothing, so it
// shows the state as of the last load.
void AccountingPage::rebuildReconciliationTab()
{
    ensureBuilt();
    const QString code = currency();
    const QString account = reconcileAccount->currentData().toString();
    double book = 0.0;
    QString lastReconciled;
    // The first account with exactly this code wins. If none matches, the book balance stays 0 and
    // the last reconciled date stays empty, which drops that part of the summary.
    for (const LedgerAccount& a : std::as_const(chart))
        if (a.code == account) {
            book = a.balance;
            lastReconciled = a.last_reconciled_date;
            break;
        }
    // A statement balance of zero counts as not yet entered and is filled with the book balance:
    // with a book of 1250 the box becomes 1250 and the difference 0. The blocker stops setValue
    // from emitting valueChanged in the middle of this rebuild.
    if (std::abs(statementBalance->value()) < 0.001 && book != 0.0) {
        const QSignalBlocker quiet(statementBalance);
        statementBalance->setValue(book);
    }
    // Read back after the fill, so the summary uses the figure as the box holds it, within its own
    // range and decimals.
    const double statement = statementBalance->value();
    // The difference is book minus statement: 1000 against 950 gives 50, and a statement above the
    // book gives a negative figure. The currency code fills all three uses of %1.
    reconcileSummary->setText(
        QStringLiteral(
            "Ledger Book Balance: %1 %2   \u2022   Statement Ending Balance: %1 %3   \u2022   Difference: %1 %4%5")
            .arg(code, moneyText(book), moneyText(statement),
                 moneyText(book - statement),
                 lastReconciled.isEmpty() ? QString()
                                          : QStringLiteral("   (Last reconciled: ") + lastReconciled + u')'));
    // Holds positions in bills, not copies, so the list and the positions must reach the model
    // together.
    std::vector<int> shown;
    for (int i = 0; i < bills.size(); ++i)
        if (PaymentTableModel::isListedPayment(bills.at(i), account))
            shown.push_back(i);
    paymentsModel->setRows(bills, std::move(shown), code);
}

void AccountingPage::runStatementReconciliation()
{
    ensureBuilt();
    // db is tested first because the permission check reads core. Both must pass before anything
    // is gathered or written.
    if (!db || !UiKit::writeAllowed(core->activePermissions(), QStringLiteral("accounting.reconcile"), this))
        return;
    const QString tenantId = core->currentTenantId();
    const QString account = reconcileAccount->currentData().toString();
    const QString date = statementDate->date().toString(QStringLiteral("yyyy-MM-dd"));
    // Only what cleared: the payments the table lists, read afresh, not a bill still unpaid.
    QList<QString> billIds;
    for (const ExpenseBill& b : core->getExpensesAndBills(tenantId, QString()))
        if (PaymentTableModel::isListedPayment(b, account))
            billIds << b.id;
    // Balance, date and bill ids go to the store in one call. On failure the method stops here,
    // with no toast and no refresh.
    if (!core->markAccountReconciled(tenantId, account, statementBalance->value(), date, billIds, {})) {
        showNotSaved(this, QString());
        return;
    }
    UiKit::showToast(this, QStringLiteral("Account Reconciled"),
                     QStringLiteral("Account %1 reconciled as at %2").arg(account, date));
    // The chart and bills held by the page still predate the marking until this runs.
    refresh();
}

} // namespace zuvenika
