// The workbook reader's hand-off: each worksheet of an .xlsx file that was read whole, within the
// reading limits, becomes one table of the tabular import.
#include "services/quickbooks/QuickBooksImporter.h"

#include "services/quickbooks/XlsxWorkbookReader.h"

#include <utility>

namespace zuvenika {

void QuickBooksImporter::parseExcelXlsxBytes(const QByteArray& bytes, const QString& sourceName,
                                             const QString& currency, const QString& statementAccount,
                                             QuickBooksImportBatch& batch)
{
    XlsxWorkbookReader reader;
    switch (reader.read(bytes, sourceName)) {
    case XlsxWorkbookReader::Outcome::Invalid:
        batch.warnings.append(QStringLiteral("Invalid or empty Excel .xlsx archive: ") + sourceName);
        return;
    case XlsxWorkbookReader::Outcome::Refused:
        batch.warnings.append(QStringLiteral("Excel .xlsx archive refused (it unpacks to more than an import allows): ")
                              + sourceName);
        return;
    case XlsxWorkbookReader::Outcome::Read:
        break;
    }
    QList<XlsxSheetTable> sheets = reader.takeSheets();
    for (XlsxSheetTable& sheet : sheets) {
        const QList<QStringList> rows = std::exchange(sheet.rows, {}); // each table let go once read
        parseTabularRowsIntoBatch(rows, sheet.label + QLatin1Char(' ') + sourceName, currency, statementAccount, batch,
                                  QStringLiteral("Microsoft Excel (.XLSX)"));
    }
}

} // namespace zuvenika
