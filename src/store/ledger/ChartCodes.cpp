/*
 * Checks an account code against the tenant's chart, or the default chart, and returns the reason
 * for a refusal as text.
 */
#include "store/ledger/ChartCodes.h"

#include "store/VaultCore.h"
#include "store/ledger/LedgerAccount.h"

namespace zuvenika {

QString ChartCodes::refusal(const VaultCore& store, const QString& tenantId, const QString& code)
{
    if (code.isEmpty())
        return QStringLiteral("no account is named");
    QList<LedgerAccount> chart = store.getLedgerAccounts(tenantId, false);
    if (chart.isEmpty())
        chart = VaultCore::defaultChartAccounts();
    // Only the chart's side is trimmed, so callers trim first: "5000 " passed in matches nothing.
    for (const LedgerAccount& a : chart)
        if (a.code.trimmed() == code)
            return QString();
    return QStringLiteral("account %1 is not in the chart of accounts").arg(code);
}

} // namespace zuvenika
