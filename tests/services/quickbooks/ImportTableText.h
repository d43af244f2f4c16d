/*
 * Turns text into the cell table an import reads, and turns the resulting batch back into text, so
 * a test compares string lists instead of structs. Input starts in tableOf, or as a real file from
 * writeImportFile; the batch read from it goes through describeBatch, one line per record.
 * balanceInvoice spells out one of those lines by hand, so its field order, separator and number
 * form must change together with the document part of describeBatch. The functions are inline and
 * share no state, which lets several test sources include the header.
 */
#pragma once
// Small tables for the tabular import written as text, and the batch written back as one line per
// record, so a table of cases can say what each table must give.

#include "services/quickbooks/QuickBooksImportBatch.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace zuvenika::test {

// Lines are rows, "|" parts the cells.
inline QList<QStringList> tableOf(const QString& text)
{
    QList<QStringList> rows;
    // Empty parts are kept and nothing is trimmed: "a||b" gives three cells with an empty middle
    // one, and a text ending in a line feed gives a last row of one empty cell. There is no
    // escape, so a cell cannot hold "|" or a line feed.
    for (const QString& line : text.split(QLatin1Char('\n')))
        rows.append(line.split(QLatin1Char('|')));
    return rows;
}

inline QString importNumber(double v)
{
    // Twelve significant digits without trailing zeros: 1160.0 gives "1160", and 0.1 + 0.2 gives
    // "0.3", so binary rounding noise does not reach the expected lines.
    return QString::number(v, 'g', 12);
}

// Every record of the batch, list by list in the batch's order, with the fields the readers fill.
inline QStringList describeBatch(const QuickBooksImportBatch& b)
{
    // Field texts are not escaped, so a value that itself holds this separator reads as two fields
    // in the line.
    const QString sep = QStringLiteral(" | ");
    QStringList out;
    for (const LedgerAccount& a : b.ledgerAccounts)
        out << QStringList{QStringLiteral("account"),
                           a.code,
                           a.name,
                           a.account_type + QLatin1Char('/') + a.sub_type,
                           a.currency,
                           importNumber(a.opening_balance)}
                   .join(sep);
    for (const Customer& c : b.customers)
        out << QStringList{QStringLiteral("customer"), c.name, c.phone, c.email, c.tax_id}.join(sep);
    for (const Vendor& v : b.vendors)
        out << QStringList{QStringLiteral("vendor"),
                           v.name,
                           v.contact_person,
                           v.phone,
                           v.email,
                           v.tax_id,
                           v.payment_terms,
                           importNumber(v.opening_balance)}
                   .join(sep);
    for (const InventoryItem& i : b.inventoryItems)
        out << QStringList{QStringLiteral("item"),
                           i.sku,
                           i.name,
                           i.category_id,
                           i.unit,
                           importNumber(i.unit_price),
                           importNumber(i.cost_price),
                           importNumber(i.stock_qty),
                           importNumber(i.low_stock_threshold),
                           i.track_inventory ? QStringLiteral("stock") : QStringLiteral("service")}
                   .join(sep);
    for (const FinancialDocument& d : b.documents) {
        QStringList lines;
        // The four values are filled in by one arg call, so a "%2" inside an item's name stays as
        // it is. Two bags at 150 with tax 16 read "Sugar 2x150 tax 16".
        for (const DocumentLineItem& l : d.line_items)
            lines << QStringLiteral("%1 %2x%3 tax %4")
                         .arg(l.name, importNumber(l.quantity), importNumber(l.unit_price), importNumber(l.tax_rate));
        QStringList parts{QStringLiteral("document"),
                          d.doc_type,
                          d.doc_number,
                          d.status,
                          d.customer_name,
                          importNumber(d.grand_total),
                          lines.join(QLatin1String("; ")),
                          d.created_at,
                          QStringLiteral("notes=") + d.notes};
        // Metadata adds a tenth part only when there is some; a document without it ends at its
        // notes, which is the form balanceInvoice builds.
        if (!d.metadata.isEmpty())
            parts << d.metadata;
        out << parts.join(sep);
    }
    // The words "from", "paid", "due" and "notes=" stay in the line when their values are empty,
    // so a missing field shows up in a failed comparison.
    for (const ExpenseBill& e : b.expenseBills)
        out << QStringList{QStringLiteral("bill"),
                           e.record_type,
                           e.ref_number,
                           e.status,
                           e.vendor_name,
                           e.expense_account_code + QLatin1Char(' ') + e.expense_account_name,
                           QStringLiteral("from ") + e.paid_from_account_code + QLatin1Char(' ') + e.payment_method,
                           importNumber(e.total_amount) + QStringLiteral(" paid ") + importNumber(e.amount_paid),
                           e.expense_date + QStringLiteral(" due ") + e.due_date,
                           QStringLiteral("notes=") + e.notes}
                   .join(sep);
    // The journal's lines follow its head as further parts, in order; an entry without lines gives
    // the five head parts alone.
    for (const JournalEntry& j : b.journalEntries) {
        QStringList parts{QStringLiteral("journal"), j.entry_number, j.entry_date, j.source, j.memo};
        for (const JournalLine& l : j.lines)
            parts << QStringLiteral("%1 %2 Dr %3 Cr %4")
                         .arg(l.account_code, l.account_name, importNumber(l.debit), importNumber(l.credit));
        out << parts.join(sep);
    }
    return out;
}

// The line describeBatch gives for a customer's opening balance read at 2026-05-20T09:00:00Z
// (the tests' fixed clock).
inline QString balanceInvoice(const QString& number, const QString& customer, const QString& amount)
{
    // The amount serves as both the total and the unit price and is pasted in as text, so it must
    // be given as importNumber prints it: "1500", not "1500.00".
    return QStringList{QStringLiteral("document"),
                       QStringLiteral("invoice"),
                       number,
                       QStringLiteral("sent"),
                       customer,
                       amount,
                       QStringLiteral("Opening Balance Receivable 1x%1 tax 0").arg(amount),
                       QStringLiteral("2026-05-20T09:00:00Z"),
                       QStringLiteral("notes=Opening balance imported from QuickBooks / Excel")}
        .join(QLatin1String(" | "));
}

// The bytes as a file of that name in the folder: its path, or nothing when it could not be written.
inline QString writeImportFile(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile f(folder.filePath(name));
    // WriteOnly empties an existing file of that name, and the folder must already be there. A
    // short write counts as a failure, so a test does not go on with part of its input.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return f.fileName();
}

} // namespace zuvenika::test
