#include "store/families/FamilyMoney.h"

#include "store/VaultCore.h"
#include "store/ledger/LedgerAccount.h"

#include <algorithm>

namespace zuvenika {

FamilyMoney::Account FamilyMoney::account(Kind kind)
{
    switch (kind) {
    case Kind::Goods:
        return {"4000", "Product & Retail Sales Revenue", "Income", "Sales"};
    case Kind::Service:
    case Kind::Hire:
        return {"4100", "Service & Consulting Income", "Income", "Sales"};
    case Kind::Deposit:
        return {"2400", "Unearned Revenue & Retainers", "Liability", "DeferredRevenue"};
    case Kind::Intake:
        return {"1200", "Merchandise Inventory Asset", "Asset", "Inventory"};
    case Kind::Commission:
        return {"6200", "Staff Salaries & Wages", "Expense", "OperatingExpense"};
    case Kind::Referral:
        return {"6400", "Office Supplies & Marketing", "Expense", "OperatingExpense"};
    case Kind::Fees:
        return {"6500", "Bank & Mobile Money Charges", "Expense", "OperatingExpense"};
    case Kind::CostOfGoods:
        return {"5000", "Cost of Goods Sold (Purchases)", "COGS", "CostOfGoodsSold"};
    case Kind::Margin:
        return {"1300", "Deposits & Cash Margins Held by Others", "Asset", "OtherCurrentAsset"};
    }
    return {"4000", "Product & Retail Sales Revenue", "Income", "Sales"};
}

bool FamilyMoney::isService(Kind kind)
{
    return kind == Kind::Service || kind == Kind::Hire;
}

bool FamilyMoney::withinOwed(Taken taken, double amount, double owed, const QString& currency, QString* error)
{
    const double due = std::max(owed, 0.0);
    if (!(amount > due + 0.005))
        return true;
    const QString given = QString::number(amount, 'f', 2), most = QString::number(due, 'f', 2);
    const QString text = taken == Taken::Deposit
        ? QStringLiteral("The deposit of %1 %2 is more than the %1 %3 it pays for: take no more than that.")
        : QStringLiteral("The payment of %1 %2 is more than the %1 %3 still owed: take no more than the balance.");
    if (error)
        *error = text.arg(currency, given, most);
    return false;
}

QString FamilyMoney::chartName(const VaultCore& store, const QString& tenantId, const QString& code)
{
    for (const LedgerAccount& a : store.getLedgerAccounts(tenantId, false))
        if (a.code == code)
            return a.name;
    for (const LedgerAccount& a : VaultCore::defaultChartAccounts())
        if (a.code == code)
            return a.name;
    return {};
}

} // namespace zuvenika
