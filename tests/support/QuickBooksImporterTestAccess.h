#pragma once
// The importer's internal readers and value parsers as tests, the fuzz target and the benchmark
// reach them.

#include "services/quickbooks/QuickBooksImporter.h"

namespace zuvenika {

class QuickBooksImporterTestAccess
{
public:
    QuickBooksImporterTestAccess() = delete;

    // Whether a warning is one the readers give for what they left out of a file they could read:
    // a row for a date or a figure it cannot read, a repeated SKU, a product whose variations are
    // all missing, what a reader does not take (counted by kind or named with its figures), a table
    // that is no list, a barcode a spreadsheet spoilt.
    static bool leftOutWarning(const QString& w)
    {
        return w.endsWith(QLatin1String("cannot be read; the row was left out."))
            || w.endsWith(QLatin1String("cannot be read as a number; the row was left out."))
            || w.endsWith(QLatin1String("; this row was left out."))
            || w.endsWith(QLatin1String("none of them is in the file; it was left out."))
            || w.contains(QLatin1String(" not imported: "))
            || w.endsWith(QLatin1String("is not recognised as any list; nothing of it was imported."))
            || w.endsWith(QLatin1String("by a spreadsheet; the item came in without it."));
    }

    static QString parseImportDate(const QString& text) { return QuickBooksImporter::parseImportDate(text); }
    static QString parseImportDateDayFirst(const QString& text)
    {
        return QuickBooksImporter::parseImportDateDayFirst(text);
    }
    static double parseImportAmount(const QString& text) { return QuickBooksImporter::parseImportAmount(text); }
    static double parseImportAmountAs(const QString& text, bool decimalComma)
    {
        return QuickBooksImporter::parseImportAmountAs(text, decimalComma);
    }
    static QString classifyExpenseAccountCode(const QString& description)
    {
        return QuickBooksImporter::classifyExpenseAccountCode(description);
    }
    static QString expenseAccountTitle(const QString& code) { return QuickBooksImporter::expenseAccountTitle(code); }
    static ImportedAccountMapping mapImportedAccountType(const QString& typeText, const QString& nameText)
    {
        return QuickBooksImporter::mapImportedAccountType(typeText, nameText);
    }
    static void parseTabularRowsIntoBatch(const QList<QStringList>& rows, const QString& label, const QString& currency,
                                          const QString& statementAccount, QuickBooksImportBatch& batch,
                                          const QString& formatLabel)
    {
        QuickBooksImporter::parseTabularRowsIntoBatch(rows, label, currency, statementAccount, batch, formatLabel);
    }
    static void parseExcelXlsxBytes(const QByteArray& bytes, const QString& sourceName, const QString& currency,
                                    const QString& statementAccount, QuickBooksImportBatch& batch)
    {
        QuickBooksImporter::parseExcelXlsxBytes(bytes, sourceName, currency, statementAccount, batch);
    }
    static void parseSpreadsheetXmlIntoBatch(const QString& content, const QString& sourceName,
                                             const QString& currency, const QString& statementAccount,
                                             QuickBooksImportBatch& batch)
    {
        QuickBooksImporter::parseSpreadsheetXmlIntoBatch(content, sourceName, currency, statementAccount, batch);
    }
    static void parseCsvIntoBatch(const QString& content, const QString& sourceName, const QString& currency,
                                  const QString& statementAccount, QuickBooksImportBatch& batch)
    {
        QuickBooksImporter::parseCsvIntoBatch(content, sourceName, currency, statementAccount, batch);
    }
    static void parseIifIntoBatch(const QString& content, const QString& currency, QuickBooksImportBatch& batch)
    {
        QuickBooksImporter::parseIifIntoBatch(content, currency, batch);
    }
    static QString iifAccountToChartCode(const QString& accountName)
    {
        return QuickBooksImporter::iifAccountToChartCode(accountName);
    }
    static void parseQboJsonIntoBatch(const QString& content, const QString& currency, QuickBooksImportBatch& batch)
    {
        QuickBooksImporter::parseQboJsonIntoBatch(content, currency, batch);
    }
    static void parseOfxIntoBatch(const QString& content, const QString& currency, const QString& statementAccount,
                                  QuickBooksImportBatch& batch)
    {
        QuickBooksImporter::parseOfxIntoBatch(content, currency, statementAccount, batch);
    }
};

} // namespace zuvenika
