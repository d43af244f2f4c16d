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
#include <utility>

namespace zuvenika {

class ImportSkips;
class ImportTable;
class VaultCore;
struct IifOpenTransaction;

// Reads accounting-package and spreadsheet exports into one import batch, which the caller
// previews and then commits, and writes the books out again. Static functions only; it keeps no
// state. The readers never fail loudly: a file that cannot be read gives a warning, an unreadable
// value a fixed fallback, a row without its key value is left out and counted in the warnings.
class QuickBooksImporter
{
public:
    QuickBooksImporter() = delete;

    // Every file into one batch, in the order given: a workbook archive by its signature, any other
    // file as UTF-8 text by its name and content. At most the import limit of a file is read.
    static QuickBooksImportBatch parseFiles(const QStringList& files, const QString& currency,
                                            const QString& accountCode);
    // As parseFiles, each table named in `chosen` read as the user set it in the review: its kind,
    // and the columns of the fields it sets (the others found by their headers).
    static QuickBooksImportBatch parseFiles(const QStringList& files, const QString& currency,
                                            const QString& accountCode, const QList<ImportTableChoice>& chosen);
    // One file's bytes, within the import limit, as parseFiles reads them: false with the warning
    // parseFiles gives (cannot open, too large, not a regular file: a pipe or a device is never
    // opened) otherwise.
    static bool readImportFile(const QString& path, QByteArray* bytes, QString* warning);
    // One file's text, its format told from its name (without folder) and the text.
    static void parseContentIntoBatch(const QString& content, const QString& sourceName, const QString& currency,
                                      const QString& statementAccount, QuickBooksImportBatch& batch);
    // Writes the batch for the current tenant as one operation: whole, or (errorText set, every
    // count 0) not at all. The default chart is ensured first, whatever the options; then the kinds
    // the options allow, in the order of the summary. Imported records merge into the stored ones
    // they match (what the file does not carry stays as stored), documents, bills and journal
    // entries already stored are left as they are, and records the store would refuse are left out
    // and listed. The batch is not changed.
    static QuickBooksImportSummary commitBatch(VaultCore& store, const QuickBooksImportBatch& batch,
                                               const QuickBooksImportOptions& options);
    // Why the records of a currency the shop holds no rate for will be left out by the commit:
    // one text per such currency of the batch, naming it and where its rate is set. Shown before
    // the commit.
    static QStringList currencyRefusals(const VaultCore& store, const QuickBooksImportBatch& batch);
    // The tenant's books as a five-sheet workbook: chart of accounts with balances, customers,
    // suppliers, products and stock, transactions. The file is whole or not written: true means the
    // whole workbook is at the path; an earlier file there stays untouched when writing fails.
    static bool exportToExcelXlsx(VaultCore* store, const QString& path, QString* error);

    // The tenant's books as one desktop interchange (IIF) file: chart, customers, suppliers, items,
    // then a transaction block for each sale, credit note, bill and expense, each block summing to
    // 0. Whole or not written: true means the whole file is at the path; an earlier file there
    // stays untouched when writing fails.
    static bool exportToQuickBooksIif(const VaultCore& vault, const QString& path, QString* error);
    // The tenant's books as the online package's five CSV files in the folder (made when missing),
    // each whole or not written. The path of each file written is appended to writtenPaths; on
    // failure the files written before stay and the later ones are not made.
    static bool exportToQuickBooksOnlineCsvBundle(const VaultCore& vault, const QString& folder,
                                                  QList<QString>* writtenPaths, QString* error);
    // A text as one IIF field: tabs, carriage returns and line feeds each one space, then trimmed.
    static QString cleanIifField(const QString& text);
    // A text as one CSV field of the bundle: guarded against being run as a formula, enclosed in
    // double quotes when it holds a comma, a double quote or a line break.
    static QString quoteCsvField(const QString& text);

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
    // As those, but nothing for a text that reads as no date (an empty one is today).
    static QString readImportDateText(const QString& text, bool dayFirst);
    // A signed amount: "(5)", "5-" and "-5" are negative, CR and DR are dropped, everything but
    // digits and the point is dropped (a comma is never a decimal); 0 when nothing reads.
    static double parseImportAmount(const QString& text);
    // As parseImportAmount, or with the comma as the decimal separator (points, blanks and
    // apostrophes then group the digits: "1.234,56" is 1234.56).
    static double parseImportAmountAs(const QString& text, bool decimalComma);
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
    // The rows of a table read as the kind says (a customer list only when it names customers).
    static void readTableRows(const ImportTable& table, ImportTableKind kind, const QString& currency,
                              const QString& statementAccount, QuickBooksImportBatch& batch);
    // An .xlsx workbook: every worksheet that holds a non-empty row becomes one table, in
    // sheet-number order, labelled with its sheet name (or the file and the worksheet's own name)
    // and the source name. The whole archive is read, within the reading limits, before any table
    // reaches the batch; a refused or unreadable archive adds only its warning.
    static void parseExcelXlsxBytes(const QByteArray& bytes, const QString& sourceName, const QString& currency,
                                    const QString& statementAccount, QuickBooksImportBatch& batch);
    // The text readers, each appending to the batch. Tables go to the tabular import; IIF, JSON
    // and statements are read record by record.
    static void parseSpreadsheetXmlIntoBatch(const QString& content, const QString& sourceName,
                                             const QString& currency, const QString& statementAccount,
                                             QuickBooksImportBatch& batch);
    static void parseCsvIntoBatch(const QString& content, const QString& sourceName, const QString& currency,
                                  const QString& statementAccount, QuickBooksImportBatch& batch);
    static void parseIifIntoBatch(const QString& content, const QString& currency, QuickBooksImportBatch& batch);
    // Turns the open TRNS block into at most one record and leaves it closed and empty.
    // A block whose lines do not sum to 0, or of a kind no reader takes, is left out: the first
    // with a warning of its own, the second counted in skips.
    static void importIifTransactions(IifOpenTransaction& open, const QString& currency, QuickBooksImportBatch& batch,
                                      ImportSkips& skips);
    static QString iifAccountToChartCode(const QString& accountName);
    static void parseQboJsonIntoBatch(const QString& content, const QString& currency, QuickBooksImportBatch& batch);
    static void parseOfxIntoBatch(const QString& content, const QString& currency, const QString& statementAccount,
                                  QuickBooksImportBatch& batch);
    static void importOfxTransaction(const QString& block, QuickBooksImportBatch& batch,
                                     const QString& statementAccount, const QString& statementCurrency,
                                     ImportSkips& skips);
    // The row readers of the tabular import: each row a reader does not take is counted in skips
    // by its reason (a row of empty cells is no row).
    static void readAccountRows(const ImportTable& table, const QString& currency, QuickBooksImportBatch& batch,
                                ImportSkips& skips);
    static void readCustomerRows(const ImportTable& table, const QString& currency, QuickBooksImportBatch& batch,
                                 ImportSkips& skips);
    // Where a customer list names its customers: a name column, or a first and a last name
    // joined by a blank (a company where a row has neither). All -1 for a table that names none.
    struct CustomerNameColumns
    {
        int name = -1;
        int first = -1;
        int last = -1;
        int company = -1;
        bool any() const { return name >= 0 || first >= 0 || last >= 0; }
        QString nameOf(const QStringList& row) const;
    };
    static CustomerNameColumns customerNameColumns(const ImportTable& table);
    static void readVendorRows(const ImportTable& table, const QString& currency, QuickBooksImportBatch& batch,
                               ImportSkips& skips);
    // Where a product list keeps each field (-1 for none), and how its figures are written.
    struct ItemColumns
    {
        int name = -1, sku = -1, barcode = -1, category = -1, description = -1, price = -1, cost = -1;
        int quantity = -1, reorder = -1, unit = -1, type = -1, handle = -1, id = -1, parent = -1;
        QList<int> options; // the option values of a variation
        bool priceIncludesTax = false;
        bool priceComma = false, costComma = false, quantityComma = false, reorderComma = false;
    };
    static ItemColumns itemColumns(const ImportTable& table);
    static void readItemRows(const ImportTable& table, const QString& currency, QuickBooksImportBatch& batch,
                             ImportSkips& skips);
    static void readTransactionRows(const ImportTable& table, const QString& currency, QuickBooksImportBatch& batch,
                                    ImportSkips& skips);
    // Whether a transaction type (lower case) is a document's, or a bill's or expense's. Other
    // kinds (payments, deposits, journals, transfers) are not read; a Bill Payment is a bill.
    static bool isDocumentKind(const QString& type);
    static bool isBillKind(const QString& type);
    static void readStatementRows(const ImportTable& table, const QString& currency, const QString& statementAccount,
                                  QuickBooksImportBatch& batch, ImportSkips& skips);
    // Whether a row gives no name: then counted in skips for the reason, unless all its cells are
    // empty.
    static bool nameless(const QString& name, const ImportTable& table, const QStringList& row, const QString& reason,
                         ImportSkips& skips);
    // The column that names the currency of each row (-1 when none), and the currency of a row:
    // its own code in that column, upper case, else the shop's.
    static int currencyColumn(const ImportTable& table);
    static QString rowCurrency(const QStringList& row, int currencyCol, const QString& shopCurrency);
    // The currency of the row, with the row's record marked by it for the commit when it is not
    // the shop's.
    static QString markedCurrency(QuickBooksImportBatch& batch, const QString& recordId, const QStringList& row,
                                  int currencyCol, const QString& shopCurrency);
    // A document of one line (quantity 1, no tax) for the amount, under a new id.
    static FinancialDocument oneLineDocument(const QString& lineName, double amount, const QString& currency);
    // A column's dates, each read in the order the column's values call for; nothing for a value
    // that reads as no date, whose row is then left out with a warning naming it.
    static QString columnDate(const QString& text, bool dayFirst);
    // Whether the text holds any of the words.
    static bool holdsAny(const QString& text, std::initializer_list<QLatin1String> words);
    // The first of the figures (what it is, its column) of a row that cannot be read as a number,
    // said as the row's warning; empty when all read.
    static QString unreadableFigures(const ImportTable& table, const QStringList* row,
                                     std::initializer_list<std::pair<QString, int>> figures);
    // Whether a price, cost or quantity text says something other than a number: a date, or words
    // beyond a currency's code or sign. Empty, "-" and "n/a" are no figure, not unreadable.
    static bool unreadableFigure(const QString& text);
    // Whether a text is a number in exponent form (8.9E+12), as a spreadsheet writes a long code.
    static bool isExponentForm(const QString& text);
    // At most the first n UTF-16 units of a text, never half a character.
    static QString firstCharacters(const QString& text, qsizetype n);
};

} // namespace zuvenika
