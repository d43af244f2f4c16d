#pragma once

#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"

#include <QString>

namespace zuvenika {

// The two records a bank or mobile-money statement line becomes, whichever file it came in: money
// out is an expense paid from the statement account, money in a deposit that debits the account
// and credits sales (statement lines are not matched to invoices).
class StatementRecords
{
public:
    // The statement account (1010 when none is chosen), its payment method and its name.
    explicit StatementRecords(const QString& statementAccount);

    const QString& account() const { return code; }

    // A paid expense under a new id, to the expense account given.
    ExpenseBill payment(const QString& reference, const QString& payee, const QString& expenseCode,
                        const QString& expenseName, double amount, const QString& date, const QString& notes,
                        const QString& currency) const;
    // A balanced two-line deposit under a new id; each line carries the line memo.
    JournalEntry deposit(const QString& reference, const QString& date, const QString& memo, const QString& lineMemo,
                         double amount) const;

private:
    QString code;
    QString method;
    QString name;
};

} // namespace zuvenika
