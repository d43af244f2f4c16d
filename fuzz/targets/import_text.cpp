// A text file from outside read into an import batch by the reader its name picks (IMPORT_NAME),
// or, without a name, by format detection with the name taken from the input's first line. The
// batch must hold only sound records: no id twice within a kind, each format once, every date a
// real day or empty, no warning but a row left out for a date it cannot read, what a reader left
// out, a table that is no list or a spoilt barcode; and no spreadsheet row padded past 64 columns by the cells' Index.
#include "FuzzEntry.h"

#include "QuickBooksImporterTestAccess.h"
#include "services/quickbooks/TextTableReader.h"

#include <QDate>
#include <QSet>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

using namespace zuvenika;

namespace {

void fail(const char* what, const QString& value)
{
    std::fprintf(stderr, "fuzz: %s: \"%s\"\n", what, qPrintable(value));
    std::abort();
}

template<typename Record>
void distinctIds(const QList<Record>& records, const char* kind)
{
    QSet<QString> seen;
    for (const Record& r : records) {
        if (seen.contains(r.id))
            fail(kind, r.id);
        seen.insert(r.id);
    }
}

void dateOrEmpty(const QString& text)
{
    if (!text.isEmpty() && !QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd")).isValid())
        fail("a date that is neither a day nor empty", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
#ifdef IMPORT_NAME
    const QString name = QStringLiteral(IMPORT_NAME);
#else
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    const QString name = lineEnd < 0 ? text : text.left(lineEnd);
    text = lineEnd < 0 ? QString() : text.mid(lineEnd + 1);
#endif
    QuickBooksImportBatch batch;
    QuickBooksImporter::parseContentIntoBatch(text, name, QStringLiteral("KES"), QStringLiteral("1020"), batch);
    QuickBooksImporter::parseContentIntoBatch(text, name, QStringLiteral("KES"), QStringLiteral("1020"), batch);

    if (QSet<QString>(batch.detectedFormats.begin(), batch.detectedFormats.end()).size()
        != batch.detectedFormats.size())
        fail("a format label listed twice", batch.detectedFormats.join(QLatin1Char(';')));
    // The warnings a text reader gives: a row left out for a date it cannot read, what it left
    // out, counted by kind or named with its figures, a table that is no list, and a barcode a
    // spreadsheet spoilt.
    QStringList warnings = batch.warnings;
    warnings.removeIf(QuickBooksImporterTestAccess::leftOutWarning);
    if (!warnings.isEmpty() || !batch.sourceFiles.isEmpty())
        fail("a text reader gave a warning or listed a file", warnings.join(QLatin1Char(';')));
    distinctIds(batch.ledgerAccounts, "an account id given twice");
    distinctIds(batch.customers, "a customer id given twice");
    distinctIds(batch.vendors, "a supplier id given twice");
    distinctIds(batch.inventoryItems, "an item id given twice");
    distinctIds(batch.documents, "a document id given twice");
    distinctIds(batch.expenseBills, "a bill id given twice");
    distinctIds(batch.journalEntries, "a journal id given twice");
    for (const FinancialDocument& d : batch.documents)
        dateOrEmpty(d.created_at);
    for (const ExpenseBill& e : batch.expenseBills) {
        dateOrEmpty(e.expense_date);
        dateOrEmpty(e.due_date);
    }
    for (const JournalEntry& j : batch.journalEntries)
        dateOrEmpty(j.entry_date);

    // Every value of a worksheet row comes from a Data element, whose name the text spells out;
    // beyond those, an Index may pad a row to 64 columns and no further.
    const qsizetype dataNames = text.count(QLatin1String("data"), Qt::CaseInsensitive);
    TextTableReader::readSpreadsheetXml(text, name, [&](const QList<QStringList>& rows, const QString&) {
        for (const QStringList& row : rows) {
            if (row.size() > 64 + dataNames)
                fail("a worksheet row padded past 64 columns", QString::number(row.size()));
        }
    });
    return 0;
}
