#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace zuvenika {

// The tables of the text formats that hold cells: Excel's XML spreadsheets, HTML tables saved as
// workbooks, and delimited text. Each finds rows and cells in one forward pass over the text, so
// a file of rows without their end tags costs no more than a well-formed one; what the rows mean
// is left to the tabular import.
class TextTableReader
{
public:
    TextTableReader() = delete;

    // Called once per table, with its rows and its label.
    using TableSink = std::function<void(const QList<QStringList>& rows, const QString& label)>;

    // Every worksheet, at its end tag, labelled with its name (an unnamed one keeps the label
    // before it, the first the source name). Reading stops at the first XML error; the worksheet
    // in progress is then lost. Rows of empty texts only are dropped.
    static void readSpreadsheetXml(const QString& content, const QString& sourceName, const TableSink& sink);
    // The rows of every table of the text as one table: a row runs from a "<tr" start tag to the
    // next "</tr>", a cell from "<td" or "<th" to the next "</td>" or "</th>"; tags are dropped
    // from a cell and four entities decoded. A row without a cell is dropped.
    static QList<QStringList> htmlRows(QStringView content);
    // Delimited rows, split at the file's own delimiter (csvDelimiter), with quoted fields, and CR LF, LF or CR line ends. A field an export guarded against being
    // read as a formula (an apostrophe before "=", "@", "+", "-", a tab or a carriage return) reads
    // without the apostrophe. Rows of empty texts only are dropped.
    static QList<QStringList> csvRows(QStringView content);
    // Of comma, semicolon, tab and vertical bar, the one that splits the text's header line into
    // the most cells (a comma when no line is split).
    static QChar csvDelimiter(QStringView content);
    // Where a needle starts at or after from, ignoring case, or -1.
    static qsizetype findIgnoringCase(QStringView text, QStringView needle, qsizetype from);

private:
    static QStringList htmlCells(QStringView row);
    static QString htmlCellText(QStringView cell);
};

} // namespace zuvenika
