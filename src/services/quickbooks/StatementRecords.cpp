/*
 * Turns one bank or mobile-money statement line into a ledger record: an expense for money out, a
 * journal entry for money in. The constructor settles the account code, payment method and account
 * name once, and both builders only read them, so one object serves a whole statement. Nothing is
 * stored here; the caller receives the record.
 */
#include "services/quickbooks/StatementRecords.h"

#include "store/VaultCore.h"

namespace zuvenika {

StatementRecords::StatementRecords(const QString& statementAccount)
    : code(statementAccount.trimmed().isEmpty() ? QStringLiteral("1010") : statementAccount.trimmed())
{
    // Only 1020 counts as mobile money; any other code is described as a bank account.
    const bool mobileMoney = code == QLatin1String("1020");
    method = mobileMoney ? QStringLiteral("M-Pesa") : QStringLiteral("Bank Transfer");
    name = mobileMoney ? QStringLiteral("M-Pesa / Mobile Money Till") : QStringLiteral("Business Bank Account");
}

ExpenseBill StatementRecords::payment(const QString& reference, const QString& payee, const QString& expenseCode,
                                      const QString& expenseName, double amount, const QString& date,
                                      const QString& notes, const QString& currency) const
{
    ExpenseBill bill;
    bill.id = VaultCore::newUuid();
    bill.record_type = QStringLiteral("expense");
    bill.ref_number = reference;
    bill.vendor_name = payee;
    bill.expense_account_code = expenseCode;
    bill.expense_account_name = expenseName;
    bill.paid_from_account_code = code;
    bill.payment_method = method;
    bill.status = QStringLiteral("paid");
    bill.currency = currency;
    // Subtotal, total and paid amount are equal and tax is zero, so nothing stays open.
    bill.subtotal = amount;
    bill.total_amount = amount;
    bill.amount_paid = amount;
    bill.tax_amount = 0;
    bill.expense_date = date;
    bill.due_date = date;
    bill.notes = notes;
    return bill;
}

JournalEntry StatementRecords::deposit(const QString& reference, const QString& date, const QString& memo,
                                       const QString& lineMemo, double amount) const
{
    JournalEntry entry;
    entry.id = VaultCore::newUuid();
    entry.entry_number = reference;
    entry.entry_date = date;
    entry.memo = memo;
    entry.source = QStringLiteral("bank_feed");
    entry.total_debit = amount;
    entry.total_credit = amount;
    // A deposit of 2500 debits the statement account 2500 and credits 4000 with 2500, matching
    // both totals above.
    entry.lines.append(JournalLine{code, name, amount, 0.0, lineMemo});
    entry.lines.append(
        JournalLine{QStringLiteral("4000"), QStringLiteral("Product & Retail Sales Revenue"), 0.0, amount, lineMemo});
    return entry;
}

} // namespace zuvenika
