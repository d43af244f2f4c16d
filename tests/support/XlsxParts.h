#pragma once
// Small workbook parts written by hand for the workbook reader's tests, the fuzz seeds and the
// benchmarks, and the reader's tables written back as text so a table of cases can say what each
// archive must give.

#include "services/quickbooks/XlsxSheetTable.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace zuvenika::test {

inline QByteArray xlsxWorksheet(const QByteArray& sheetData)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
        + sheetData + "</sheetData></worksheet>";
}

inline QByteArray xlsxWorkbook(const QList<QByteArray>& names)
{
    QByteArray sheets;
    for (qsizetype i = 0; i < names.size(); ++i)
        sheets += "<sheet name=\"" + names.at(i) + "\" sheetId=\"" + QByteArray::number(i + 1) + "\" r:id=\"rId"
            + QByteArray::number(i + 1) + "\"/>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
        + sheets + "</sheets></workbook>";
}

// Each item is the inside of one `si` element.
inline QByteArray xlsxSharedStrings(const QList<QByteArray>& items)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                     "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    for (const QByteArray& item : items)
        out += "<si>" + item + "</si>";
    return out + "</sst>";
}

// A row of inline-string cells with references, row number n.
inline QByteArray xlsxRow(int n, const QList<QByteArray>& cells)
{
    QByteArray out = "<row r=\"" + QByteArray::number(n) + "\">";
    for (qsizetype i = 0; i < cells.size(); ++i)
        out += "<c r=\"" + QByteArray(1, char('A' + i)) + QByteArray::number(n) + "\" t=\"inlineStr\"><is><t>"
            + cells.at(i) + "</t></is></c>";
    return out + "</row>";
}

// Each sheet as "label: cell|cell / cell|cell".
inline QStringList describeSheets(const QList<XlsxSheetTable>& sheets)
{
    QStringList out;
    for (const XlsxSheetTable& s : sheets) {
        QStringList rows;
        for (const QStringList& row : s.rows)
            rows << row.join(QLatin1Char('|'));
        out << s.label + QStringLiteral(": ") + rows.join(QStringLiteral(" / "));
    }
    return out;
}

} // namespace zuvenika::test
