// The tabular import of the two transaction kinds: transaction lists (documents, bills and
// expenses) and bank or mobile-money statements (paid expenses and deposit journals).
#include "services/quickbooks/QuickBooksImporter.h"

#include "services/quickbooks/ImportSkips.h"
#include "services/quickbooks/ImportTable.h"
#include "services/quickbooks/StatementRecords.h"
#include "store/VaultCore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLatin1String>

namespace zuvenika {

namespace {

// Turns the rows of one table into records of a QuickBooksImportBatch: documents and expense bills
// from a transaction list, expense bills and journal entries from a statement. Both readers first
// find their columns and settle how those columns write dates and decimals, then take the rows one
// at a time. A row without usable money or of an unknown kind goes to the skips, one with an
// unreadable date becomes a warning, and the rest are appended to the batch. Fallback numbers come
// from the size of the batch lists, so they depend on what was appended before.
QString documentTypeOf(const QString& t)
{
    if (t.contains(QLatin1String("lpo")) || t.contains(QLatin1String("purchase order")))
        return QStringLiteral("purchase_order");
    // Tested before "invoice", because "proforma invoice" holds both words and would otherwise
    // become a plain invoice.
    if (t.contains(QLatin1String("proforma")))
        return QStringLiteral("proforma_invoice");
    if (t.contains(QLatin1String("quote")) || t.contains(QLatin1String("estimate")))
        return QStringLiteral("quote");
    if (t.contains(QLatin1String("delivery")))
        return QStringLiteral("delivery_note");
    // A supplier's credit (as this program's exports write a debit note) before a customer's.
    if (t.contains(QLatin1String("vendor credit")))
        return QStringLiteral("debit_note");
    // "vendor credit" also holds "credit", so this test has to stay below the one for a supplier's
    // credit.
    if (t.contains(QLatin1String("credit")))
        return QStringLiteral("credit_note");
    if (t.contains(QLatin1String("debit")))
        return QStringLiteral("debit_note");
    if (t.contains(QLatin1String("invoice")))
        return QStringLiteral("invoice");
    // Sales receipts and cash sales end here, as no test above matches them. The caller has
    // already passed the type through isDocumentKind, so this is not a catch-all for unknown
    // kinds.
    return QStringLiteral("receipt");
}

QString tableName(const ImportTable& table)
{
    return table.sourceName().isEmpty() ? QStringLiteral("the table") : table.sourceName();
}

// Where a transaction list keeps each field (-1 for none): the column the user set in the
// review, else the one its header names.
struct TransactionColumns
{
    int type = -1, date = -1, number = -1, party = -1, memo = -1, account = -1, amount = -1, open = -1, due = -1;
};

TransactionColumns transactionColumns(const ImportTable& table)
{
    TransactionColumns c;
    c.type = table.field(QStringLiteral("Type"),
                         {QStringLiteral("transaction type"), QStringLiteral("trans type"), QStringLiteral("doc type"),
                          QStringLiteral("document type"), QStringLiteral("type")});
    c.date = table.field(QStringLiteral("Date"), {QStringLiteral("date"), QStringLiteral("trans date")});
    c.number = table.field(QStringLiteral("Number"),
                           {QStringLiteral("num"), QStringLiteral("no."), QStringLiteral("doc number"),
                            QStringLiteral("reference"), QStringLiteral("ref")});
    c.party = table.field(QStringLiteral("Name"),
                          {QStringLiteral("name"), QStringLiteral("customer"), QStringLiteral("vendor"),
                           QStringLiteral("supplier"), QStringLiteral("payee")});
    c.memo = table.field(QStringLiteral("Memo"),
                         {QStringLiteral("memo/description"), QStringLiteral("memo"), QStringLiteral("description"),
                          QStringLiteral("notes")});
    c.account = table.field(QStringLiteral("Account"),
                            {QStringLiteral("account"), QStringLiteral("split"), QStringLiteral("category")});
    c.amount = table.field(QStringLiteral("Amount"),
                           {QStringLiteral("amount"), QStringLiteral("total"), QStringLiteral("grand total")});
    // Whether this column was found matters as much as its values: the reader derives the paid,
    // partial and open states from it, and without it cannot tell a settled invoice from an open
    // one.
    c.open = table.field(QStringLiteral("Open balance"),
                         {QStringLiteral("open balance"), QStringLiteral("balance due"), QStringLiteral("balance")});
    c.due = table.field(QStringLiteral("Due date"), {QStringLiteral("due date")});
    return c;
}

// Where a statement keeps each field (-1 for none), as for a transaction list.
struct StatementColumns
{
    int date = -1, description = -1, reference = -1, in = -1, out = -1, amount = -1, notes = -1;
};

StatementColumns statementColumns(const ImportTable& table)
{
    StatementColumns c;
    c.date = table.field(QStringLiteral("Date"),
                         {QStringLiteral("completion time"), QStringLiteral("date"), QStringLiteral("trans date"),
                          QStringLiteral("value date")});
    c.description = table.field(QStringLiteral("Description"),
                                {QStringLiteral("details"), QStringLiteral("description"), QStringLiteral("narration"),
                                 QStringLiteral("memo"), QStringLiteral("payee")});
    c.reference = table.field(QStringLiteral("Reference"),
                              {QStringLiteral("receipt no."), QStringLiteral("receipt no"), QStringLiteral("reference"),
                               QStringLiteral("ref"), QStringLiteral("num")});
    c.in = table.field(
        QStringLiteral("Money in"),
        {QStringLiteral("paid in"), QStringLiteral("credit"), QStringLiteral("money in"), QStringLiteral("deposit"),
         QStringLiteral("deposits"), QStringLiteral("credits")});
    c.out = table.field(QStringLiteral("Money out"),
                        {QStringLiteral("withdrawn"), QStringLiteral("debit"), QStringLiteral("money out"),
                         QStringLiteral("withdrawal"), QStringLiteral("paid out"), QStringLiteral("withdrawals"),
                         QStringLiteral("debits")});
    // A running balance is never the amount, whatever its header says besides.
    int amountFound = -1;
    // Looks for "amount" anywhere in the header instead of matching a list of names, so "Amount
    // (KES)" is found. "Balance amount" is passed over and the search goes on to the next header;
    // the first match wins.
    for (int i = 0; i < table.headers().size() && amountFound < 0; ++i) {
        const QString h = table.headers().at(i).trimmed().toLower();
        if (h.contains(QLatin1String("amount")) && !h.contains(QLatin1String("balance")))
            amountFound = i;
    }
    c.amount = table.field(QStringLiteral("Amount"), amountFound);
    c.notes = table.field(QStringLiteral("Notes"), {QStringLiteral("notes"), QStringLiteral("note")});
    return c;
}

} // namespace

// Matches by substring and expects lower-case text. Several words overlap with isBillKind:
// "purchase order" satisfies both, so a caller has to ask this one first to keep orders out of the
// expenses.
bool QuickBooksImporter::isDocumentKind(const QString& type)
{
    return holdsAny(type,
                    {QLatin1String("invoice"), QLatin1String("sales receipt"), QLatin1String("cash sale"),
                     QLatin1String("receipt"), QLatin1String("lpo"), QLatin1String("purchase order"),
                     QLatin1String("quote"), QLatin1String("estimate"), QLatin1String("delivery"),
                     QLatin1String("credit note"), QLatin1String("debit note"), QLatin1String("vendor credit")});
}

// Only meaningful once isDocumentKind has said no, since the bare word "purchase" here also
// matches a purchase order.
bool QuickBooksImporter::isBillKind(const QString& type)
{
    return holdsAny(type,
                    {QLatin1String("bill"), QLatin1String("expense"), QLatin1String("check"), QLatin1String("cheque"),
                     QLatin1String("purchase")});
}

// Each row ends in exactly one way: skipped, warned about, or appended as a document or an expense
// bill. The checks run from the cheapest reason to leave a row out to the building of the record,
// so nothing is half added.
void QuickBooksImporter::readTransactionRows(const ImportTable& table, const QString& currency,
                                             QuickBooksImportBatch& batch, ImportSkips& skips)
{
    const TransactionColumns c = transactionColumns(table);
    const int currencyCol = currencyColumn(table);
    const bool hasOpen = c.open >= 0;
    // The day and month order is settled once per column, so 03/04/2024 cannot mean April in one
    // row and March in the next. The due dates get their own answer because they are a separate
    // column.
    const bool dateDayFirst = table.readsDayFirst(c.date);
    const bool dueDayFirst = table.readsDayFirst(c.due);
    // With a decimal comma "1.234,50" reads as 1234.50; read the other way the comma is dropped
    // and the same text gives 1.2345. The amount and open balance columns are judged separately.
    const bool amountComma = table.readsDecimalComma(c.amount);
    const bool openComma = table.readsDecimalComma(c.open);

    for (const QStringList* row : table.dataRows()) {
        const QString t = ImportTable::value(*row, c.type).toLower();
        if (t.isEmpty()) {
            skips.addRow(table.sourceName(), QStringLiteral("no transaction type"));
            continue;
        }
        // The sign is dropped because the type tells the direction: "(1,200.00)" parses as -1200
        // and is kept as 1200. Text that is no number parses as 0 and so falls under the next
        // check.
        const double amount = qAbs(parseImportAmountAs(ImportTable::value(*row, c.amount), amountComma));
        if (amount <= 0.001) {
            skips.addRow(table.sourceName(), QStringLiteral("no amount"));
            continue;
        }
        // 0.0 stands both for a settled balance and for a list without this column, so the tests
        // on open below also have to look at hasOpen.
        const double open = hasOpen ? qAbs(parseImportAmountAs(ImportTable::value(*row, c.open), openComma)) : 0.0;
        const bool isDocument = isDocumentKind(t);
        // Comes after the amount check so that the skip can report how much money was left out.
        if (!isDocument && !isBillKind(t)) {
            // Read again because t is in lower case, and the message should show the type as the
            // table writes it.
            const QString type = ImportTable::value(*row, c.type);
            skips.addWithAmount(type + QStringLiteral(" row"),
                                QStringLiteral("this kind is not read (%1)").arg(tableName(table)), amount,
                                type + QStringLiteral(" rows"));
            continue;
        }
        const QString dateText = ImportTable::value(*row, c.date);
        const QString date = columnDate(dateText, dateDayFirst);
        const QString due = ImportTable::value(*row, c.due);
        // A blank due date means due on the day of the transaction.
        const QString dueDate = due.isEmpty() ? date : columnDate(due, dueDayFirst);
        // A date that cannot be read is never taken as today's: the row is left out, and said.
        if (date.isEmpty() || dueDate.isEmpty()) {
            // If the date was read, the failure must lie in a due date that was filled in, since a
            // blank one copies the date. So the text shown is the one that could not be read.
            batch.warnings.append(table.unreadableDate(row, date.isEmpty() ? dateText : due));
            continue;
        }
        const QString number = ImportTable::value(*row, c.number);
        const QString party = ImportTable::value(*row, c.party);
        const QString memo = ImportTable::value(*row, c.memo);

        if (isDocument) {
            FinancialDocument doc =
                oneLineDocument(memo.isEmpty() ? QStringLiteral("Imported Line Item") : memo, amount, currency);
            doc.currency = markedCurrency(batch, doc.id, *row, currencyCol, currency);
            doc.doc_type = documentTypeOf(t);
            const bool invoice = doc.doc_type == QLatin1String("invoice");
            // A receipt is money already received, so it is paid whatever the open balance says.
            // An invoice needs an open balance column to count as paid.
            if (doc.doc_type == QLatin1String("receipt") || (invoice && hasOpen && open <= 0.001)) {
                doc.status = QStringLiteral("paid");
            } else if (!hasOpen || open >= amount - 0.01 || !invoice) {
                // Reached by an invoice with no open balance column, by one still open to within
                // 0.01 of its amount, and by the other document types, for which the open balance
                // is ignored.
                doc.status = QStringLiteral("sent");
            } else {
                doc.status = QStringLiteral("partial");
                // An invoice of 1000 with 400 open is partial and stores an amount_paid of 600.
                doc.metadata =
                    QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("amount_paid"), amount - open}})
                                          .toJson(QJsonDocument::Compact));
            }
            const bool order = doc.doc_type == QLatin1String("purchase_order");
            doc.doc_number = number;
            if (doc.doc_number.isEmpty()) {
                const QLatin1String prefix = order ? QLatin1String("LPO")
                    : invoice                      ? QLatin1String("INV")
                                                   : QLatin1String("RCP");
                // The count covers documents of every type in the batch, before this one is
                // appended: with three already there, an invoice without a number becomes
                // QBO-INV-1004.
                doc.doc_number =
                    QLatin1String("QBO-") + prefix + QLatin1Char('-') + QString::number(batch.documents.size() + 1001);
            }
            doc.customer_name = !party.isEmpty() ? party
                : order                          ? QStringLiteral("Supplier")
                                                 : QStringLiteral("QuickBooks Customer");
            doc.payment_method = QStringLiteral("Bank Transfer");
            doc.notes = memo;
            // The list gives only a day, so a fixed time is added. At 10:00 UTC the calendar day
            // stays the same in zones from UTC-10 to UTC+13.
            doc.created_at = date + QLatin1String("T10:00:00Z");
            batch.documents.append(doc);
            continue;
        }

        const QString account = ImportTable::value(*row, c.account);
        ExpenseBill bill;
        // The id has to be set before markedCurrency below, which is given it along with the
        // batch.
        bill.id = VaultCore::newUuid();
        // Expenses, checks, cheques and purchases become "expense", which the status step below
        // treats as already paid.
        bill.record_type = t.contains(QLatin1String("bill")) ? QStringLiteral("bill") : QStringLiteral("expense");
        bill.ref_number = number;
        if (bill.ref_number.isEmpty())
            bill.ref_number = QLatin1String("QBO-") + bill.record_type.toUpper() + QLatin1Char('-')
                + QString::number(batch.expenseBills.size() + 101);
        bill.vendor_name = party.isEmpty() ? QStringLiteral("QuickBooks Supplier") : party;
        // Account and memo are searched together, and the first group of keywords that matches
        // wins: "Office Expenses" with the memo "Fuel for van" gives 6300, because fuel is tested
        // before office.
        bill.expense_account_code = classifyExpenseAccountCode(account + QLatin1Char(' ') + memo);
        // The table's own account name is kept even where the code came from the memo; the
        // standard title only fills a blank.
        bill.expense_account_name = account.isEmpty() ? expenseAccountTitle(bill.expense_account_code) : account;
        bill.paid_from_account_code = QStringLiteral("1010");
        bill.payment_method = QStringLiteral("Bank Transfer");
        bill.currency = markedCurrency(batch, bill.id, *row, currencyCol, currency);
        // No tax is split out of the row, so subtotal and total are the same figure.
        bill.subtotal = amount;
        bill.total_amount = amount;
        // Only a bill can stay open. One of 5000 with 1500 open becomes partial with 3500 paid;
        // without an open balance column it counts as unpaid.
        if (bill.record_type == QLatin1String("expense") || (hasOpen && open <= 0.001)) {
            bill.status = QStringLiteral("paid");
            bill.amount_paid = amount;
        } else if (!hasOpen || open >= amount - 0.01) {
            bill.status = QStringLiteral("unpaid");
            bill.amount_paid = 0;
        } else {
            bill.status = QStringLiteral("partial");
            bill.amount_paid = amount - open;
        }
        bill.expense_date = date;
        bill.due_date = dueDate;
        bill.notes = memo;
        batch.expenseBills.append(bill);
    }
}

// Money out becomes a paid expense and money in a journal entry, both built by one
// StatementRecords made for statementAccount. A row yields at most one record.
void QuickBooksImporter::readStatementRows(const ImportTable& table, const QString& currency,
                                           const QString& statementAccount, QuickBooksImportBatch& batch,
                                           ImportSkips& skips)
{
    const StatementColumns c = statementColumns(table);
    const int currencyCol = currencyColumn(table);
    const bool dayFirst = table.readsDayFirst(c.date);
    const bool inComma = table.readsDecimalComma(c.in);
    const bool outComma = table.readsDecimalComma(c.out);
    const bool amountComma = table.readsDecimalComma(c.amount);

    const StatementRecords statement(statementAccount);
    for (const QStringList* row : table.dataRows()) {
        // Some statements write withdrawals as negative figures in their own column, so "-500.00"
        // under money out has to count as 500. The column already gives the direction.
        double in = c.in >= 0 ? qAbs(parseImportAmountAs(ImportTable::value(*row, c.in), inComma)) : 0.0;
        double out = c.out >= 0 ? qAbs(parseImportAmountAs(ImportTable::value(*row, c.out), outComma)) : 0.0;
        if (in <= 0.001 && out <= 0.001 && c.amount >= 0) {
            // Here the sign is kept, as it alone tells the direction: 750 is money in, while -750
            // or (750) is money out. This column is used only when the two separate ones hold
            // nothing.
            const double a = parseImportAmountAs(ImportTable::value(*row, c.amount), amountComma);
            if (a > 0)
                in = a;
            else
                out = -a;
        }
        // Done before the date is read, so a line without money, such as a heading or an opening
        // balance, does not raise a date warning.
        if (out <= 0.001 && in <= 0.001) {
            skips.addRow(table.sourceName(), QStringLiteral("no amount"));
            continue;
        }
        const QString dateText = ImportTable::value(*row, c.date);
        const QString date = columnDate(dateText, dayFirst);
        if (date.isEmpty()) {
            batch.warnings.append(table.unreadableDate(row, dateText));
            continue;
        }
        QString description = ImportTable::value(*row, c.description);
        if (description.isEmpty())
            description = ImportTable::value(*row, c.notes);
        if (description.isEmpty())
            description = QStringLiteral("Statement Entry");
        const QString reference = ImportTable::value(*row, c.reference);
        // Kept apart from the table's currency because markCurrency below is given both.
        const QString own = rowCurrency(*row, currencyCol, currency);

        // A line with money both in and out is the payment.
        if (out > 0.001) {
            // A statement has no account column, so the description alone decides: "Airtime top
            // up" gives 6100.
            const QString code = classifyExpenseAccountCode(description);
            batch.expenseBills.append(statement.payment(
                reference.isEmpty() ? QStringLiteral("STM-EXP-") + QString::number(batch.expenseBills.size() + 1)
                                    : reference,
                firstCharacters(description, 48), code, expenseAccountTitle(code), out, date, description, own));
            // Has to follow the append, since the record's id is taken from the last entry of the
            // list.
            batch.markCurrency(batch.expenseBills.last().id, own, currency);
            continue;
        }
        // Unlike payment, deposit is not handed the row's currency; the markCurrency call after it
        // is what passes that on for the entry.
        batch.journalEntries.append(statement.deposit(
            reference.isEmpty() ? QStringLiteral("STM-DEP-") + QString::number(batch.journalEntries.size() + 1)
                                : reference,
            date, description, description, in));
        batch.markCurrency(batch.journalEntries.last().id, own, currency);
    }
}

} // namespace zuvenika
