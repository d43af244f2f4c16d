/*
 * Turns ledger data into short strings that a test can compare in one assertion. The balances come
 * from the store, which also fills in the trial balance check.
 */
#include "LedgerBalances.h"

#include "store/VaultCore.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/TrialBalanceCheck.h"

#include <QStringList>

#include <cmath>

namespace zuvenika::test {

QString nonZeroBalances(VaultCore& store, const QString& tenantId)
{
    // The chart must exist before balances are computed; failure returns "no chart" instead of a
    // balance list.
    if (!store.ensureDefaultChartOfAccounts(tenantId))
        return QStringLiteral("no chart");
    TrialBalanceCheck check;
    QStringList out;
    // A remainder up to 0.004 counts as zero: 0.003 is skipped, -12.5 gives "=-12.50".
    for (const LedgerAccount& a : store.computeChartOfAccountsWithBalances(tenantId, &check))
        if (std::abs(a.balance) > 0.004)
            out << a.code + u'=' + QString::number(a.balance, 'f', 2);
    if (!check.balanced())
        out << QStringLiteral("difference=") + QString::number(check.difference, 'f', 2);
    return out.join(u' ');
}

QString journalLinesText(const JournalEntry& entry)
{
    QStringList out;
    for (const JournalLine& l : entry.lines)
        out << QStringLiteral("%1 %2/%3").arg(l.account_code, QString::number(l.debit, 'f', 2),
                                               QString::number(l.credit, 'f', 2));
    return out.join(QStringLiteral(", "));
}

} // namespace zuvenika::test
