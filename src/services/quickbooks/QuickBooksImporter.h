#pragma once

#include "services/quickbooks/ImportTableKind.h"
#include "services/quickbooks/ImportedAccountMapping.h"
#include "services/quickbooks/QuickBooksImportBatch.h"
#include "services/quickbooks/QuickBooksImportOptions.h"
#include "services/quickbooks/QuickBooksImportSummary.h"

#include <QByteArray>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace zuvenika {

class ImportTable;
class VaultDatabase;

// Reads accounting-package and spreadsheet exports into one import batch, which the caller
// previews and then commits, and writes the books out again. Static functions only; it keeps no
// state. The readers never fail loudly: a file that cannot be read gives a warning, an unreadable
// value a fixed fallback, a row without its key value is skipped.
//
// Still stand-ins, each recorded in PlaceholderCalls: reading files recognises nothing (an empty
// batch, with "Could not open file: " for a file that cannot be opened), so callers fall back on
// their own readers; committing writes the batch kind by kind as the options allow, record by
// record (customers matched by name, products by SKU or name), not yet as one transaction.
class QuickBooksImporter
{
public:
    QuickBooksImporter() = delete;

    static QuickBooksImportBatch parseFiles(const QStringList& files, const QString& currency,
                                            const QString& accountCode);
    static QuickBooksImportSummary commitBatch(VaultDatabase* store, const QuickBooksImportBatch& batch,
                                               const QuickBooksImportOptions& options);
    // The tenant's books as a five-sheet workbook: chart of accounts with balances, customers,
    // suppliers, products and stock, transactions. The file is whole or not written: true means the
    // whole workbook is at the path; an earlier file there stays untouched when writing fails.
    static bool exportToExcelXlsx(VaultDatabase* store, const QString& path, QString* error);

    // The text as XML character data or an attribute value: the five markup characters as
    // entities, and every character XML 1.0 does not allow in a document left out (tab, line feed
    // and carriage return stay).
    static QString xmlEscape(const QString& text);

private:
    friend class QuickBooksImporterTestAccess;

    // Values as every reader reads them. A date always comes back as "yyyy-MM-dd" (today when the
    // text holds none), month first where the text allows both; the day-first form is for a table
    // column whose values show that they are written day first.
    static QString parseImportDate(const QString& text);
    static QString parseImportDateDayFirst(const QString& text);
    // A signed amount: "(5)", "5-" and "-5" are negative, CR and DR are dropped, everything but
    // digits and the point is dropped (a comma is never a decimal); 0 when nothing reads.
    static double parseImportAmount(const QString& text);
    // The default chart's expense account for words in a description, and that account's title.
    static QString classifyExpenseAccountCode(const QString& description);
    static QString expenseAccountTitle(const QString& code);
    // Where an account of the source's type word and name lands in the chart.
    static ImportedAccountMapping mapImportedAccountType(const QString& typeText, const QString& nameText);

    // One table of a table reader: its header row is found among the first rows, its kind decided
    // from the header texts and the label, and every data row after the header becomes a record
    // of the batch. Tables of fewer than two rows add nothing. Numbers made for records without
    // one count what the batch already holds, so they continue across the tables of one batch.
    static void parseTabularRowsIntoBatch(const QList<QStringList>& rows, const QString& label, const QString& currency,
                                          const QString& statementAccount, QuickBooksImportBatch& batch,
                                          const QString& formatLabel);
    static ImportTableKind tableKind(const ImportTable& table, const QString& label);
    // An .xlsx workbook: every worksheet that holds a non-empty row becomes one table, in
    // sheet-number order, labelled with its sheet name (or the file and the worksheet's own name)
    // and the source name. The whole archive is read, within the reading limits, before any table
    // reaches the batch; a refused or unreadable archive adds only its warning.
    static void parseExcelXlsxBytes(const QByteArray& bytes, const QString& sourceName, const QString& currency,
                                    const QString& statementAccount, QuickBooksImportBatch& batch);
    static void readAccountRows(const ImportTable& table, const QString& currency, QuickBooksImportBatch& batch);
    static void readCustomerRows(const ImportTable& table, const QString& currency, QuickBooksImportBatch& batch);
    static void readVendorRows(const ImportTable& table, QuickBooksImportBatch& batch);
    static void readItemRows(const ImportTable& table, const QString& currency, QuickBooksImportBatch& batch);
    static void readTransactionRows(const ImportTable& table, const QString& currency, QuickBooksImportBatch& batch);
    static void readStatementRows(const ImportTable& table, const QString& currency, const QString& statementAccount,
                                  QuickBooksImportBatch& batch);
    // A document of one line (quantity 1, no tax) for the amount, under a new id.
    static FinancialDocument oneLineDocument(const QString& lineName, double amount, const QString& currency);
    // A column's dates, each read in the order the column's values call for.
    static QString columnDate(const QString& text, bool dayFirst);
    // Whether the text holds any of the words.
    static bool holdsAny(const QString& text, std::initializer_list<QLatin1String> words);
    // At most the first n UTF-16 units of a text, never half a character.
    static QString firstCharacters(const QString& text, qsizetype n);
};

} // namespace zuvenika
