// A table as the spreadsheet and CSV readers hand it to the tabular import: the input is cut into
// rows at line feeds and into cells at tabs, its first line is the table's label. The table is read
// into a batch twice (as two tables of one import), and the batch must hold only sound records:
// fresh ids, real dates, finite amounts, each format once and no made number twice.
#include "FuzzEntry.h"

#include "QuickBooksImporterTestAccess.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

using namespace zuvenika;

namespace {

// Each broken rule ends here: the abort makes the fuzzer keep the input as a crash, and the
// printed value shows which record broke it.
void fail(const char* what, const QString& value)
{
    std::fprintf(stderr, "fuzz: %s: \"%s\"\n", what, qPrintable(value));
    std::abort();
}

// One instance covers the whole batch, so ids and made numbers are compared across record kinds
// and across both reads: a customer sharing a vendor's id fails as surely as two customers sharing
// one.
struct BatchCheck
{
    QSet<QString> ids;
    QSet<QString> cells;
    QSet<QString> madeNumbers;

    void id(const QString& id)
    {
        static const QRegularExpression uuid(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
        if (!uuid.match(id).hasMatch())
            fail("a record id that is no UUID", id);
        if (ids.contains(id))
            fail("a record id given twice", id);
        ids.insert(id);
    }
    static void date(const QString& text)
    {
        // The length test pins the text to ten characters and the parse rejects impossible days,
        // so 2024-02-30 fails. An empty date fails too.
        if (text.size() != 10 || !QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).isValid())
            fail("a date that is not yyyy-MM-dd", text);
    }
    static void amount(double v)
    {
        if (!std::isfinite(v))
            fail("an amount that is not finite", QString::number(v));
    }
    // A number no cell of the input holds was made by the import: it must not repeat.
    void number(const QString& n)
    {
        if (n.isEmpty())
            fail("a record without a number", n);
        // A number found in the input may repeat, since the table itself can hold INV-7 on two
        // rows or be read twice.
        if (cells.contains(n))
            return;
        if (madeNumbers.contains(n))
            fail("a made number given twice", n);
        madeNumbers.insert(n);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList lines = text.split(QLatin1Char('\n'));
    // Splitting yields at least one piece even for empty input, so taking the first is safe.
    // "Sales\nDate\tAmount\n2024-01-05\t500" gives the label "Sales" and two rows of two cells; a
    // trailing line feed would add a row holding one empty cell.
    const QString label = lines.takeFirst();
    QList<QStringList> rows;
    BatchCheck check;
    for (const QString& line : std::as_const(lines)) {
        rows.append(line.split(QLatin1Char('\t')));
        // Cells are kept trimmed, so a number read from "INV-7 " as "INV-7" still counts as the
        // input's own. The label is not among them.
        for (const QString& cell : rows.last())
            check.cells.insert(cell.trimmed());
    }

    QuickBooksImportBatch batch;
    QuickBooksImporterTestAccess::parseTabularRowsIntoBatch(rows, label, QStringLiteral("KES"), QStringLiteral("1020"),
                                                            batch,
                                                            QStringLiteral("QuickBooks Online / Desktop (.CSV)"));
    // The second read appends to the same batch, which is what puts fresh ids, made numbers and
    // the format list to the test: anything restarted per table would collide here.
    QuickBooksImporterTestAccess::parseTabularRowsIntoBatch(rows, label, QStringLiteral("KES"), QStringLiteral("1020"),
                                                            batch,
                                                            QStringLiteral("QuickBooks Online / Desktop (.CSV)"));

    if (QSet<QString>(batch.detectedFormats.begin(), batch.detectedFormats.end()).size()
        != batch.detectedFormats.size())
        fail("a format label listed twice", batch.detectedFormats.join(QLatin1Char(';')));
    if (rows.size() < 2 && !batch.detectedFormats.isEmpty())
        fail("a table of fewer than two rows recorded", label);
    for (const LedgerAccount& a : batch.ledgerAccounts) {
        check.id(a.id);
        check.amount(a.opening_balance);
        if (a.code.isEmpty() || a.name.isEmpty())
            fail("an account without code or name", a.id);
    }
    for (const Customer& c : batch.customers) {
        check.id(c.id);
        if (c.name.isEmpty())
            fail("a customer without a name", c.id);
    }
    for (const Vendor& v : batch.vendors) {
        check.id(v.id);
        check.amount(v.opening_balance);
    }
    for (const InventoryItem& i : batch.inventoryItems) {
        check.id(i.id);
        // Finiteness comes first because a NaN compares false with everything and would slip
        // through the range test below. Zero is allowed for prices and stock, but not for the
        // threshold.
        for (const double v : {i.unit_price, i.cost_price, i.stock_qty, i.low_stock_threshold})
            check.amount(v);
        if (i.unit_price < 0 || i.cost_price < 0 || i.stock_qty < 0 || i.low_stock_threshold <= 0)
            fail("an item with a negative price, stock or threshold", i.name);
    }
    for (const FinancialDocument& d : batch.documents) {
        check.id(d.id);
        check.number(d.doc_number);
        // Only the leading ten characters are judged, so a time after the day is accepted.
        check.date(d.created_at.left(10));
        check.amount(d.subtotal);
        check.amount(d.grand_total);
        for (const DocumentLineItem& l : d.line_items)
            check.amount(l.unit_price);
        if (d.grand_total <= 0.001)
            fail("a document without an amount", d.doc_number);
    }
    for (const ExpenseBill& e : batch.expenseBills) {
        check.id(e.id);
        check.number(e.ref_number);
        check.date(e.expense_date);
        check.date(e.due_date);
        for (const double v : {e.subtotal, e.total_amount, e.amount_paid})
            check.amount(v);
        // A bill paid exactly in full passes.
        if (e.amount_paid < 0 || e.amount_paid > e.total_amount)
            fail("a bill paid below nothing or above its total", e.ref_number);
    }
    for (const JournalEntry& j : batch.journalEntries) {
        check.id(j.id);
        check.number(j.entry_number);
        check.date(j.entry_date);
        check.amount(j.total_debit);
        // Debit and credit are compared exactly, without a rounding tolerance, and the entry must
        // have exactly two lines.
        if (j.lines.size() != 2 || j.total_debit != j.total_credit || j.total_debit <= 0.001)
            fail("a deposit that does not balance", j.entry_number);
    }
    return 0;
}
