#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <utility>

namespace zuvenika {

// Reads one XML part of a workbook as its bytes arrive, piece by piece, so that no part is ever
// held whole: the shared strings (every text of each item, rich-text runs joined), the sheet names
// of the workbook part, or the rows of a worksheet. Elements are matched by local name,
// case-sensitively. Reading ends at the part's end or at its first XML error; what was gathered by
// then stands, and later pieces are passed over.
class XlsxPartReader
{
public:
    enum class Part { SharedStrings, Workbook, Worksheet };

    // Columns A to BL are kept; cells further right are dropped.
    static constexpr qint64 kColumns = 64;

    // sharedStrings: the table the cells of type "s" refer to (worksheets only); it must outlive
    // the reader.
    explicit XlsxPartReader(Part part, const QStringList* sharedStrings = nullptr);

    void feed(QByteArrayView piece);

    // The shared strings in order, or the non-empty sheet names in order.
    QStringList takeTexts() { return std::move(texts); }
    // The worksheet's rows that hold a non-empty cell, in order; each cell trimmed.
    QList<QStringList> takeRows() { return std::move(rows); }

    // The column of a cell reference: the number its leading letters spell in base 26 (A = 0,
    // AA = 26), whatever follows them; -1 when it does not begin with a letter. Runs of letters of
    // any length give a column beyond kColumns without overflowing.
    static qint64 referenceColumn(QStringView reference);

private:
    void start();
    void end();
    void endCell();

    Part part;
    const QStringList* sharedStrings;
    QXmlStreamReader xml;
    bool stopped = false;

    QStringList texts;
    QString text;        // the shared string or the cell being read
    int textDepth = 0;   // `t` elements open inside the shared string
    bool inItem = false; // inside an `si`

    QList<QStringList> rows;
    QStringList row;
    qint64 column = -1;
    bool sharedCell = false; // a cell of type "s", its text an index into the shared strings
    bool inCell = false;
    bool inValue = false;
};

} // namespace zuvenika
