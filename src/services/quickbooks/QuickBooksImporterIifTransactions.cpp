// An IIF transaction block into one record: sales into documents, bills, cheques and card payments
// into expense bills, journals and deposits into journal entries. Documents and bills are built
// from absolute amounts with tax found by account name; journals keep the file's signs.
#include "services/quickbooks/QuickBooksImporter.h"

#include "services/quickbooks/IifOpenTransaction.h"
#include "services/quickbooks/ImportSkips.h"
#include "store/VaultCore.h"

#include <QDate>
#include <QStringList>

#include <cmath>
#include <utility>

namespace zuvenika {

namespace {

using IifRow = QMap<QString, QString>;

// Whether a word of the text begins with the given letters (any case): "Checking" holds "Check",
// "Private" does not hold "VAT".
bool containsWord(const QString& text, const char* word)
{
    // A hit inside a word does not end the search. In "Private VAT" the first hit follows an "i"
    // and is passed over, the second follows a space and counts. Only the start of the word is
    // tested, so "Taxes" holds "Tax".
    const QLatin1String w(word);
    for (qsizetype at = text.indexOf(w, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(w, at + 1, Qt::CaseInsensitive)) {
        if (at == 0 || !text.at(at - 1).isLetterOrNumber())
            return true;
    }
    return false;
}

// Decides for sales and bills which SPL lines are tax and not goods or expense. Journals do not
// use it and keep such lines as ordinary ones.
bool isTaxAccount(const QString& account)
{
    return containsWord(account, "TAX") || containsWord(account, "VAT");
}

// The chart code an account name starts with ("1200 · Merchandise Inventory Asset", "6100 Power"),
// or an empty text.
QString leadingAccountCode(const QString& name)
{
    const QString t = name.trimmed();
    qsizetype digits = 0;
    // isDigit() also accepts the digits of other scripts, so the second test keeps the code to
    // 0-9.
    while (digits < t.size() && t.at(digits).isDigit() && t.at(digits).unicode() < 128)
        ++digits;
    // A code is 3 to 6 digits standing alone: "1200 · Stock" gives 1200, while "12 Main Street",
    // "6100A" and a run of seven digits give nothing and are placed by their words.
    if (digits < 3 || digits > 6 || (digits < t.size() && t.at(digits).isLetterOrNumber()))
        return QString();
    return t.left(digits);
}

// What every block reads from its TRNS line.
struct TrnsValues
{
    QString type;
    QString date;
    QString number;
    QString name;
    QString memo;
    // The TRNS amount without its sign. The balance check and the journals read the signed amount
    // from the row.
    double total = 0;
};

// The kinds of block this reader takes; any other is counted as left out.
bool iifKindIsRead(const QString& type)
{
    // The type has to be in capitals already, as the comparison is exact. A kind added here also
    // needs a branch in importIifTransactions(), or its blocks would pass this test and then
    // vanish uncounted.
    static const QStringList kRead{
        QStringLiteral("INVOICE"),     QStringLiteral("CASH SALE"), QStringLiteral("SALE"),
        QStringLiteral("BILL"),        QStringLiteral("CHECK"),     QStringLiteral("CHEQUE"),
        QStringLiteral("CREDIT CARD"), QStringLiteral("EXPENSE"),   QStringLiteral("DEPOSIT")};
    return kRead.contains(type) || type.contains(QLatin1String("JOURNAL"));
}

// Why a block is not taken: its lines do not sum to 0 (a file cut inside it among such), so it is
// half a transaction; empty for a whole one.
QString unbalancedBlock(const QString& kind, const TrnsValues& t, double trnsAmount, double splAmount)
{
    // Half a cent of tolerance absorbs the rounding of doubles. TRNS 116 with SPL -100 and -16
    // passes; the same block cut before its last line leaves 16 and is refused.
    if (std::abs(trnsAmount + splAmount) < 0.005)
        return QString();
    // All five values go into one arg() call, which fills the places in a single pass. A document
    // number that holds "%4" is therefore kept as text.
    return QStringLiteral(
               "%1 of %2%3 not imported: its TRNS line gives %4 and its SPL lines %5, which do not sum to 0.")
        .arg(kind, t.date, t.number.isEmpty() ? QString() : QStringLiteral(" (number %1)").arg(t.number),
             QString::number(trnsAmount, 'f', 2), QString::number(splAmount, 'f', 2));
}

} // namespace

// The first match wins, so the order of the tests is part of the result. A leading code is
// returned as it stands, without a look at whether the chart has it.
QString QuickBooksImporter::iifAccountToChartCode(const QString& accountName)
{
    // An account named with its code goes to that code; otherwise by the words of its name.
    if (const QString code = leadingAccountCode(accountName); !code.isEmpty())
        return code;
    // Ahead of the cash test, so "Cash at Bank" goes to 1010 and "Petty Cash" to 1000.
    if (containsWord(accountName, "Bank") || containsWord(accountName, "Check"))
        return QStringLiteral("1010");
    if (containsWord(accountName, "Cash"))
        return QStringLiteral("1000");
    if (containsWord(accountName, "Receivable"))
        return QStringLiteral("1100");
    // Tax owed is a liability of its own, ahead of the trade payables it would otherwise join.
    if (containsWord(accountName, "VAT")
        || (containsWord(accountName, "Tax")
            && (containsWord(accountName, "Payable") || containsWord(accountName, "Liabilit"))))
        return QStringLiteral("2100");
    if (containsWord(accountName, "Payable"))
        return QStringLiteral("2000");
    // Comes after the tax test, so "Sales Tax Payable" has already gone to 2100 and is not taken
    // for revenue.
    if (containsWord(accountName, "Sales") || containsWord(accountName, "Income"))
        return QStringLiteral("4000");
    if (containsWord(accountName, "Equity") || containsWord(accountName, "Capital"))
        return QStringLiteral("3000");
    // A name that none of the words place is treated as an expense.
    return classifyExpenseAccountCode(accountName);
}

// Turns the gathered block into at most one record of the batch. A block not taken leaves a
// warning or a counted skip instead, so the user can see what is missing.
void QuickBooksImporter::importIifTransactions(IifOpenTransaction& open, const QString& currency,
                                               QuickBooksImportBatch& batch, ImportSkips& skips)
{
    if (!open.isOpen)
        return;
    // The rows are moved out and the block is closed before anything can return. Each way out thus
    // leaves it empty for the next TRNS line, and a second call for the same block does nothing.
    const IifRow trns = std::exchange(open.trnsRow, {});
    const QList<IifRow> spl = std::exchange(open.splRows, {});
    open.isOpen = false;
    if (trns.isEmpty()) {
        // A bare TRNS line, or no "!TRNS" header: nothing to read.
        skips.add(QStringLiteral("IIF TRNS block"), QStringLiteral("its TRNS line has no columns under a !TRNS header"),
                  QStringLiteral("IIF TRNS blocks"));
        return;
    }

    TrnsValues t;
    t.type = trns.value(QStringLiteral("TRNSTYPE")).toUpper();
    t.date = parseImportDate(trns.value(QStringLiteral("DATE")));
    t.number = trns.value(QStringLiteral("DOCNUM"));
    t.name = trns.value(QStringLiteral("NAME"));
    t.memo = trns.value(QStringLiteral("MEMO"));
    // The sign depends on the kind of block, a bill's TRNS line being negative and an invoice's
    // positive. Documents and bills hold the plain size: -116 becomes 116.
    t.total = qAbs(parseImportAmount(trns.value(QStringLiteral("AMOUNT"))));
    const auto amountOf = [](const IifRow& row, const char* column) {
        return parseImportAmount(row.value(QLatin1String(column)));
    };
    const QString kind = QStringLiteral("IIF ") + (t.type.isEmpty() ? QStringLiteral("transaction") : t.type);

    const double trnsAmount = amountOf(trns, "AMOUNT");
    double splAmount = 0;
    for (const IifRow& row : spl)
        splAmount += amountOf(row, "AMOUNT");
    // Tested before the kind, so an unbalanced block of a kind not read gets this warning and is
    // not counted among the skips.
    if (const QString why = unbalancedBlock(kind, t, trnsAmount, splAmount); !why.isEmpty()) {
        batch.warnings.append(why);
        return;
    }
    if (!iifKindIsRead(t.type)) {
        skips.addWithAmount(kind, QStringLiteral("this kind is not read"), trnsAmount);
        return;
    }
    const auto noAmount = [&] { skips.add(kind, QStringLiteral("it has no amount")); };

    if (t.type == QLatin1String("INVOICE") || t.type == QLatin1String("CASH SALE") || t.type == QLatin1String("SALE")) {
        const bool invoice = t.type == QLatin1String("INVOICE");
        FinancialDocument d;
        d.id = VaultCore::newUuid();
        d.local_uuid = d.id;
        d.doc_type = invoice ? QStringLiteral("invoice") : QStringLiteral("receipt");
        // The number made up counts on from the documents already in the batch, invoices and
        // receipts together: QB-INV-1001 may be followed by QB-RCP-1002.
        d.doc_number = t.number.isEmpty() ? QStringLiteral("QB-%1-%2")
                                                .arg(invoice ? QLatin1String("INV") : QLatin1String("RCP"))
                                                .arg(batch.documents.size() + 1001)
                                          : t.number;
        d.status = invoice ? QStringLiteral("sent") : QStringLiteral("paid");
        d.currency = currency;
        d.customer_name = t.name.isEmpty() ? QStringLiteral("QuickBooks Customer") : t.name;
        d.payment_method = QStringLiteral("Bank Transfer");
        d.notes = t.memo;
        d.created_at = t.date + QStringLiteral("T10:00:00Z");
        for (const IifRow& row : spl) {
            const double a = qAbs(amountOf(row, "AMOUNT"));
            if (a <= 0.001)
                continue;
            // A tax line only adds to the tax total. As a line item it would be counted in the
            // subtotal too.
            if (isTaxAccount(row.value(QStringLiteral("ACCNT")))) {
                d.tax_total += a;
                continue;
            }
            DocumentLineItem line;
            line.name = row.value(QStringLiteral("MEMO"));
            if (line.name.isEmpty())
                line.name = row.value(QStringLiteral("INVITEM"));
            if (line.name.isEmpty())
                line.name = QStringLiteral("Imported QuickBooks Item");
            const double quantity = qAbs(amountOf(row, "QNTY"));
            // A missing or zero quantity counts as 1, which also keeps the division below from
            // dividing by 0. With no price in the file, an amount of 100 for 4 pieces gives a unit
            // price of 25.
            line.quantity = quantity > 0.001 ? quantity : 1;
            const double price = qAbs(amountOf(row, "PRICE"));
            line.unit_price = price > 0.001 ? price : a / line.quantity;
            line.tax_rate = 0;
            d.line_items.append(line);
            // Summed from the file's amounts and not from quantity times price, so a rounded unit
            // price does not shift the subtotal.
            d.subtotal += a;
        }
        // When the SPL lines yield no item, one line for the whole total stands in, so the
        // document does not arrive without lines.
        if (d.line_items.isEmpty() && t.total > 0.001) {
            DocumentLineItem line;
            line.name = t.memo.isEmpty() ? QStringLiteral("QuickBooks Sales Entry") : t.memo;
            line.unit_price = t.total;
            line.tax_rate = 0;
            d.line_items.append(line);
            d.subtotal = t.total;
        }
        // The TRNS amount is preferred to the sum of the lines; that sum is used only when the
        // TRNS amount is nil.
        d.grand_total = t.total > 0.001 ? t.total : d.subtotal + d.tax_total;
        if (d.grand_total > 0.001)
            batch.documents.append(d);
        else
            noAmount();
        return;
    }

    if (t.type == QLatin1String("BILL") || t.type == QLatin1String("CHECK") || t.type == QLatin1String("CHEQUE")
        || t.type == QLatin1String("CREDIT CARD") || t.type == QLatin1String("EXPENSE")) {
        const bool bill = t.type == QLatin1String("BILL");
        ExpenseBill b;
        b.id = VaultCore::newUuid();
        b.record_type = bill ? QStringLiteral("bill") : QStringLiteral("expense");
        b.ref_number = t.number.isEmpty()
            ? QStringLiteral("QB-%1-%2").arg(b.record_type.toUpper()).arg(batch.expenseBills.size() + 101)
            : t.number;
        b.vendor_name = t.name.isEmpty() ? QStringLiteral("QuickBooks Supplier") : t.name;
        b.status = bill ? QStringLiteral("unpaid") : QStringLiteral("paid");
        b.currency = currency;
        b.expense_date = t.date;
        // A bill falls due 30 days on: 2024-03-01 gives 2024-03-31. A date Qt cannot read as ISO
        // leaves the due date empty. A payment is due the day it was made.
        b.due_date = bill ? QDate::fromString(t.date, Qt::ISODate).addDays(30).toString(Qt::ISODate) : t.date;
        b.notes = t.memo;
        b.payment_method =
            t.type == QLatin1String("CREDIT CARD") ? QStringLiteral("Card") : QStringLiteral("Bank Transfer");
        // The same code iifAccountToChartCode() gives an account named for a bank.
        b.paid_from_account_code = QStringLiteral("1010");
        QString account;
        // A bill holds one expense account: the first named one that is not tax. Tax lines are
        // added up wherever they stand in the block.
        for (const IifRow& row : spl) {
            const QString a = row.value(QStringLiteral("ACCNT"));
            if (isTaxAccount(a))
                b.tax_amount += qAbs(amountOf(row, "AMOUNT"));
            else if (account.isEmpty())
                account = a;
        }
        // Without an account the memo's words choose the code, and the name is then taken from
        // that code.
        b.expense_account_code = classifyExpenseAccountCode(account.isEmpty() ? t.memo : account);
        b.expense_account_name = account.isEmpty() ? expenseAccountTitle(b.expense_account_code) : account;
        b.total_amount = t.total;
        // Derived from the total and not from the SPL lines, so subtotal and tax add up to what
        // was paid: 116 less 16 is 100. It stops at 0 when the tax exceeds the total.
        b.subtotal = t.total - b.tax_amount > 0 ? t.total - b.tax_amount : 0;
        b.amount_paid = bill ? 0 : t.total;
        if (b.total_amount > 0.001)
            batch.expenseBills.append(b);
        else
            noAmount();
        return;
    }

    if (t.type.contains(QLatin1String("JOURNAL")) || t.type == QLatin1String("DEPOSIT")) {
        JournalEntry e;
        e.id = VaultCore::newUuid();
        // Padded to four digits: the first journal of a batch without a number is QB-JRN-0001.
        e.entry_number = t.number.isEmpty()
            ? QStringLiteral("QB-JRN-%1").arg(batch.journalEntries.size() + 1, 4, 10, QLatin1Char('0'))
            : t.number;
        e.entry_date = t.date;
        e.memo = t.memo.isEmpty() ? QStringLiteral("Imported QuickBooks ") + t.type : t.memo;
        e.source = QStringLiteral("quickbooks_import");
        // The sign picks the side: 250 becomes a debit of 250, -250 a credit of 250. The totals
        // grow with the lines, so they cover just the lines kept; one under half a cent is
        // dropped.
        const auto addLine = [&](const IifRow& row) {
            const double x = amountOf(row, "AMOUNT");
            if (qAbs(x) < 0.005)
                return;
            JournalLine line;
            line.account_name = row.value(QStringLiteral("ACCNT"));
            if (line.account_name.isEmpty())
                line.account_name = QStringLiteral("General Ledger");
            line.account_code = iifAccountToChartCode(line.account_name);
            line.debit = x > 0 ? x : 0;
            line.credit = x > 0 ? 0 : -x;
            line.memo = row.value(QStringLiteral("MEMO"));
            e.total_debit += line.debit;
            e.total_credit += line.credit;
            e.lines.append(line);
        };
        // The TRNS line is one side of the entry, not a heading. A deposit of 250 has the bank
        // here and -250 on its SPL line; without this call only the credit would be left.
        addLine(trns);
        for (const IifRow& row : spl)
            addLine(row);
        // Every journal read goes to the commit, which names one that does not balance with its two
        // totals and imports nothing of it.
        if (!e.lines.isEmpty())
            batch.journalEntries.append(e);
        else
            noAmount();
    }
}

} // namespace zuvenika
