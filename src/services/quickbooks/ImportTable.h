#pragma once

#include "services/quickbooks/ImportTableChoice.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace zuvenika {

// One table handed to the tabular import, as the row readers see it: its header row (the best
// scored of the first rows, so a report title or a blank line above the real header is passed
// over), the columns found by keyword, and the data rows below the header without the "Total"
// rows. It points into the caller's rows, which must outlive it.
class ImportTable
{
public:
    // source: what the table is called where the import names one of its rows (its file, or its
    // sheet and file).
    explicit ImportTable(const QList<QStringList>& rows, const QString& source = QString());

    int headerRow() const { return header; }
    // What the table is called where a warning names it.
    const QString& sourceName() const { return source; }
    const QStringList& headers() const { return headerCells; }
    // What a column is looked up for: a figure (an item's name, price, cost or quantity) is never
    // read from a header that names a date, an option or attribute, a search listing, or a tax
    // without a price.
    enum class Use { Any, Figure };
    // The header cell for the keywords (lower case, in order of preference), -1 when none.
    int column(const QStringList& keywords, Use use = Use::Any) const
    {
        return findHeaderColumn(headers(), keywords, use);
    }
    bool hasColumn(const QStringList& keywords) const { return column(keywords) >= 0; }
    // The price column: one that excludes tax, then a regular price, then a sale price; one that
    // includes tax only when there is no other, and then *includesTax is set. -1 when none.
    int priceColumn(const QStringList& keywords, bool* includesTax) const;
    // What the user set for this table in the review, which field() takes over the headers; the
    // choice must outlive the table. Null for none.
    void setChoice(const ImportTableChoice* chosen) { choice = chosen; }
    // The column of a named field (as the review names it): the one the user set, else the one
    // the keywords find; noted for fieldsRead().
    int field(const QString& name, const QStringList& keywords, Use use = Use::Any) const;
    // As field, for a field whose column a rule of its own finds (found, -1 for none).
    int field(const QString& name, int found) const;
    // As priceColumn, for the named price field.
    int priceField(const QString& name, const QStringList& keywords, bool* includesTax) const;
    // Each field looked up so far and its column, in the order first looked up.
    const QList<std::pair<QString, int>>& fieldsRead() const { return read; }
    // The rows below the header row that are read, in order: those whose first cell, trimmed, does
    // not start with "Total" in any letter case.
    const QList<const QStringList*>& dataRows() const { return data; }

    // Whether the dates of a column are written day first: some value can only be read day first
    // (31/01/2024) and none only month first (01/31/2024). False for -1.
    bool readsDayFirst(int column) const;
    // Whether the amounts of a column are written with a decimal comma: some value ends in a comma
    // and one or two digits (12,5; 1.234,56) and none in a point and one or two digits. False for -1.
    bool readsDecimalComma(int column) const;

    // Where a data row stands among the table's rows, counted from 1 as a spreadsheet numbers them
    // (the header row included).
    int rowNumber(const QStringList* row) const { return int(row - first) + 1; }
    // Why a data row was left out: its date that cannot be read, named with its row and text.
    QString unreadableDate(const QStringList* row, const QString& text) const;
    // Why a data row was left out: a figure (its price, cost or quantity: what) that reads as no
    // number, named with its row and text.
    QString unreadableValue(const QStringList* row, const QString& what, const QString& text) const;
    // Where a warning names a data row: "<source>, row <n>", or "Row <n>" for a table of no name.
    QString rowPlace(const QStringList* row) const;
    // The columns that hold an option's or attribute's value ("Option1 Value", "Attribute 1
    // value(s)"), left to right.
    QList<int> optionValueColumns() const;
    // Why an item came in without its barcode: the code a spreadsheet turned into a number in
    // exponent form, named with its row and text.
    QString spoiltBarcode(const QStringList* row, const QString& text) const;
    // Why nothing of the table was imported: no kind of list is recognised in its header.
    QString notRecognised() const;

    // The cell, trimmed; empty for column -1 or a row that is shorter.
    static QString value(const QStringList& row, int column);
    // Every keyword in turn as an exact match of a trimmed, lower-cased header cell (leftmost
    // first), then every keyword in turn as whole words of one (words split at anything not a
    // letter or digit; the cell of fewest words wins, leftmost on a tie); -1 when neither finds
    // a cell. Cells the use rules out are passed over.
    static int findHeaderColumn(const QStringList& headers, const QStringList& keywords, Use use = Use::Any);
    // The words of a header, lower case; a "#" is a word of its own.
    static QStringList headerWordsOf(const QString& header);

private:
    enum class PriceRank { ExcludingTax, Regular, Sale, IncludingTax };
    static bool figureHeader(const QStringList& words);
    static PriceRank priceRank(const QStringList& words);
    static int findHeaderColumnWhere(const QStringList& headers, const QStringList& keywords,
                                     const std::function<bool(const QStringList&)>& allowed);

    int header = 0;
    QString source;
    const QStringList* first = nullptr;
    QStringList headerCells;
    QList<const QStringList*> data;
    const ImportTableChoice* choice = nullptr;
    mutable QList<std::pair<QString, int>> read;
    int chosenColumn(const QString& name, bool* set) const;
    void noteField(const QString& name, int column) const;
};

} // namespace zuvenika
