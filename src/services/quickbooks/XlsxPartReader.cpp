/*
 * Bytes are pushed in and XML tokens pulled out: feed() adds a piece to the stream and turns the
 * tokens complete so far into calls of start() and end(). What they know is kept in members, so an
 * element may be split across pieces. Flags set in start() and cleared in end() decide whether
 * character data is gathered in `text`. On closing, an item's text becomes the next shared string,
 * while a cell's goes through endCell() into `row`, and the row into `rows`. The shared string
 * table must be complete before a worksheet's first piece, since cells are resolved as they close.
 */
#include "services/quickbooks/XlsxPartReader.h"

#include <QByteArray>

#include <algorithm>

namespace zuvenika {

namespace {

// Far beyond any kept column, small enough that counting on from it never overflows.
constexpr qint64 kFarColumn = qint64(1) << 40;

// Letters outside ASCII are refused so that referenceColumn() gets a value from 1 to 26 for each
// letter it counts.
bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The shared string a cell of type "s" names, or its own text when it names none: the trimmed text
// read as a decimal integer (anything else counts as 0), within the table. A number too long for
// any index lies beyond the table too.
QString sharedStringOf(const QString& text, const QStringList& table)
{
    const QString index = text.trimmed();
    bool ok = false;
    qint64 n = index.toLongLong(&ok);
    if (!ok) {
        QStringView digits(index);
        if (digits.startsWith(u'+') || digits.startsWith(u'-'))
            digits = digits.sliced(1);
        const bool allDigits = !digits.isEmpty()
            && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        // Twenty nines do not fit the conversion and give -1, so the cell keeps its digits; "x"
        // gives 0, the table's first string.
        n = allDigits ? -1 : 0;
    }
    return n >= 0 && n < table.size() ? table.at(qsizetype(n)) : text;
}

} // namespace

XlsxPartReader::XlsxPartReader(Part kind, const QStringList* strings)
    : part(kind)
    , sharedStrings(strings)
{
}

qint64 XlsxPartReader::referenceColumn(QStringView reference)
{
    qint64 n = 0;
    for (const QChar c : reference) {
        if (!isAsciiLetter(c))
            break;
        // Letters count from 1, so "AB12" gives 1, then 1 * 26 + 2 = 28, and column 27 after the
        // final subtraction. Without a letter n stays 0 and the result is -1. The cap is applied
        // at each step, before the next multiplication can overflow.
        n = std::min(kFarColumn, n * 26 + (c.toUpper().unicode() - u'A' + 1));
    }
    return n - 1;
}

void XlsxPartReader::feed(QByteArrayView piece)
{
    if (stopped)
        return;
    // The bytes are copied because the view may lie in a buffer that is refilled for the next
    // piece, as the archive reader's is.
    xml.addData(QByteArray(piece.data(), piece.size()));
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            start();
            break;
        case QXmlStreamReader::EndElement:
            end();
            break;
        case QXmlStreamReader::Characters:
            // One text can arrive as several tokens, so it is appended, not assigned. In a cell
            // only `v` and `t` count, which leaves out the text of a formula element.
            if ((part == Part::SharedStrings && inItem && textDepth > 0) || (inCell && inValue))
                text.append(xml.text());
            break;
        default:
            break;
        }
    }
    // Running out of data mid-part only waits for the next piece.
    stopped = xml.error() != QXmlStreamReader::PrematureEndOfDocumentError;
}

void XlsxPartReader::start()
{
    const QStringView name = xml.name();
    switch (part) {
    case Part::SharedStrings:
        if (name == u"si") {
            inItem = true;
            textDepth = 0;
            text.clear();
        } else if (name == u"t" && inItem) {
            ++textDepth;
        }
        break;
    case Part::Workbook:
        if (name == u"sheet") {
            const QString sheetName = xml.attributes().value(QLatin1String("name")).toString();
            if (!sheetName.isEmpty())
                texts.append(sheetName);
        }
        break;
    case Part::Worksheet:
        if (name == u"row") {
            row.clear();
            column = -1;
        } else if (name == u"c") {
            const QXmlStreamAttributes attributes = xml.attributes();
            const QStringView reference = attributes.value(QLatin1String("r"));
            const qint64 referenced = referenceColumn(reference);
            // A cell without a usable reference follows the one before it: after "C5" (column 2)
            // it lands in column 3, and at the start of a row in column 0.
            column = referenced >= 0 ? referenced : std::min(kFarColumn, column + 1);
            sharedCell = attributes.value(QLatin1String("t")) == u"s";
            text.clear();
            inCell = true;
        } else if ((name == u"v" || name == u"t") && inCell) {
            inValue = true;
        }
        break;
    }
}

void XlsxPartReader::end()
{
    const QStringView name = xml.name();
    switch (part) {
    case Part::SharedStrings:
        if (name == u"t" && textDepth > 0) {
            --textDepth;
        } else if (name == u"si" && inItem) {
            // An empty item is added too, because cells name shared strings by position and a gap
            // would shift every later one.
            texts.append(text);
            inItem = false;
        }
        break;
    case Part::Workbook:
        break;
    case Part::Worksheet:
        if (name == u"v" || name == u"t") {
            inValue = false;
        } else if (name == u"c") {
            endCell();
        } else if (name == u"row") {
            if (std::any_of(row.cbegin(), row.cend(), [](const QString& cell) { return !cell.isEmpty(); }))
                rows.append(row);
        }
        break;
    }
}

void XlsxPartReader::endCell()
{
    inCell = false;
    // This test comes before the padding below, so a far reference such as "ZZZ1" cannot make the
    // row grow past kColumns cells.
    if (column < 0 || column >= kColumns)
        return;
    const QString value = sharedCell && sharedStrings ? sharedStringOf(text, *sharedStrings).trimmed() : text.trimmed();
    // Skipped columns are filled with empty texts: a row whose only cell is in column 2 gets three
    // cells. A second cell for the same column replaces the first.
    while (row.size() <= column)
        row.append(QString());
    row[qsizetype(column)] = value;
}

} // namespace zuvenika
