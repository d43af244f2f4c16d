// The text formats that hold tables: each table goes, with its label, to the tabular import.
#include "services/quickbooks/QuickBooksImporter.h"

#include "services/quickbooks/TextTableReader.h"

namespace zuvenika {

// Tells the content apart by the tags it holds, not by its file name: worksheets first, then an
// HTML table. Content with neither leaves the batch as it was, without a warning.
void QuickBooksImporter::parseSpreadsheetXmlIntoBatch(const QString& content, const QString& sourceName,
                                                      const QString& currency, const QString& statementAccount,
                                                      QuickBooksImportBatch& batch)
{
    const auto holds = [&](QLatin1String word) { return content.contains(word, Qt::CaseInsensitive); };
    // The tags are looked for without their closing bracket, so one with attributes, such as "<Row
    // ss:Index=...", counts too.
    if (holds(QLatin1String("<Worksheet")) && holds(QLatin1String("<Row"))) {
        TextTableReader::readSpreadsheetXml(content, sourceName,
                                            [&](const QList<QStringList>& rows, const QString& label) {
                                                // A sheet arrives with its own label, and that label
                                                // is what parseTabularRowsIntoBatch compares with
                                                // the user's earlier choices.
                                                parseTabularRowsIntoBatch(
                                                    rows, label, currency, statementAccount, batch,
                                                    QStringLiteral("Microsoft Excel (.XLS / XML)"));
                                            });
        return;
    }
    // A row tag alone is not enough: without a data or header cell there is no table to read.
    if (holds(QLatin1String("<tr")) && (holds(QLatin1String("<td")) || holds(QLatin1String("<th"))))
        parseTabularRowsIntoBatch(TextTableReader::htmlRows(content), sourceName, currency, statementAccount, batch,
                                  QStringLiteral("Microsoft Excel (.XLS)"));
}

void QuickBooksImporter::parseCsvIntoBatch(const QString& content, const QString& sourceName, const QString& currency,
                                           const QString& statementAccount, QuickBooksImportBatch& batch)
{
    parseTabularRowsIntoBatch(TextTableReader::csvRows(content), sourceName, currency, statementAccount, batch,
                              QStringLiteral("QuickBooks Online / Desktop (.CSV)"));
}

} // namespace zuvenika
