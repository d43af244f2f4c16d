// Monthly budgets by ledger account (a standing default and each month's own values) and the
// month's budget against its actuals, gathered from documents, bills and journals. Money received
// on a debt or into a wallet is no income of the month.
#include "core/Clock.h"
#include "store/documents/SaleDocuments.h"
#include "store/families/FamilyOperations.h"
#include "store/families/finance/BudgetVarianceLine.h"
#include "store/frame/FamilyMap.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccount.h"

#include <algorithm>

namespace zuvenika {

namespace {

// Gives the "yyyy-MM" text used both as the budget key and as the date prefix. Blank input means
// the current month, and a full date is cut to its first seven characters: "2025-03-18" becomes
// "2025-03". A month already in that form passes through unchanged, so applying this twice does no
// harm.
QString budgetMonth(const QString& yearMonth)
{
    const QString trimmed = yearMonth.trimmed();
    return trimmed.isEmpty() ? Clock::today().toString(QStringLiteral("yyyy-MM")) : trimmed.left(7);
}

// Inserting replaces an amount already in the map, so the map added last wins. A value that is not
// a number counts as 0.
void addBudgets(QMap<QString, double>& out, const FamilyMap& map)
{
    const QJsonObject& obj = map.value();
    for (auto it = obj.constBegin(); it != obj.constEnd(); ++it)
        out.insert(it.key(), it.value().toDouble(0));
}

// A subtotal, or the total less its tax when there is no subtotal, never below 0.
double netOf(double subtotal, double total, double tax)
{
    // With no subtotal, a total of 116 and a tax of 16 give 100.
    return subtotal > 0 ? subtotal : std::max(total - tax, 0.0);
}

} // namespace

QMap<QString, double> VaultCore::getMonthlyBudgets(const QString& tenantId, const QString& yearMonth) const
{
    QMap<QString, double> out;
    // The standing default must go in before the month's own values. With 500 as default and 800
    // for the month the result is 800, and a month's 0 also overrides the default; accounts the
    // month does not name keep the default.
    addBudgets(out, FamilyMap(*this, FamilyRegistry::monthlyBudgetsDefault, tenantId));
    addBudgets(out, FamilyMap(*this, FamilyRegistry::monthlyBudgets, tenantId, budgetMonth(yearMonth)));
    return out;
}

void VaultCore::setMonthlyAccountBudget(const QString& tenantId, const QString& yearMonth, const QString& accountCode,
                                        double amount, bool alsoAsDefault)
{
    const QString code = accountCode.trimmed();
    if (code.isEmpty())
        return;
    // A negative budget is stored as 0.
    const double value = std::max(amount, 0.0);
    // Both saves run inside one operation, and the default is touched only after the month's value
    // has been saved.
    FamilyFrame::operation(*this, [&] {
        FamilyMap month(*this, FamilyRegistry::monthlyBudgets, tenantId, budgetMonth(yearMonth));
        month.set(code, value);
        if (!month.save(*this))
            return false;
        if (!alsoAsDefault)
            return true;
        FamilyMap standing(*this, FamilyRegistry::monthlyBudgetsDefault, tenantId);
        standing.set(code, value);
        return standing.save(*this);
    });
}

std::vector<BudgetVarianceLine> VaultCore::computeBudgetVsActuals(const QString& tenantId,
                                                                  const QString& yearMonth) const
{
    const QString tenant = tenantOr(tenantId);
    const QString month = budgetMonth(yearMonth);
    const QMap<QString, double> budgets = getMonthlyBudgets(tenant, month);
    // Actuals add up by account code from three sources, and the dates are matched by their
    // leading "yyyy-MM".
    QHash<QString, double> actual;
    for (const FinancialDocument& doc : getDocuments(tenant, QString())) {
        if (doc.created_at.startsWith(month) && countsAsSale(doc))
            actual[QStringLiteral("4000")] += netOf(doc.subtotal, doc.grand_total, doc.tax_total);
    }
    for (const ExpenseBill& bill : getExpensesAndBills(tenant, QString())) {
        // A void bill was never spent, as the balances and statements have it.
        if (!bill.expense_date.startsWith(month) || bill.status == QLatin1String("void"))
            continue;
        const QString code = bill.expense_account_code.trimmed();
        // A bill without an account code is counted under 6600.
        actual[code.isEmpty() ? QStringLiteral("6600") : code] += netOf(bill.subtotal, bill.total_amount, bill.tax_amount);
    }
    for (const JournalEntry& entry : getJournalEntries(tenant)) {
        if (!entry.entry_date.startsWith(month))
            continue;
        for (const JournalLine& line : entry.lines)
            if (line.debit > 0)
                actual[line.account_code] += line.debit;
    }
    std::vector<BudgetVarianceLine> rows;
    // The ledger's accounts decide the rows: an amount gathered under a code not listed here, or
    // of another account type, does not appear, while an account with no budget or movement still
    // gets a row with zeros.
    for (const LedgerAccount& a : getLedgerAccounts(tenant, true)) {
        if (a.account_type != QLatin1String("Income") && a.account_type != QLatin1String("COGS")
            && a.account_type != QLatin1String("Expense"))
            continue;
        // The values are positional and must follow the member order of BudgetVarianceLine.
        rows.push_back({a.code, a.name, a.account_type, month, budgets.value(a.code), actual.value(a.code)});
    }
    return rows;
}

} // namespace zuvenika
