#include "services/quickbooks/TextTableReader.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <iterator>

namespace zuvenika {

namespace {

bool named(QStringView name, QLatin1String wanted)
{
    return name.compare(wanted, Qt::CaseInsensitive) == 0;
}

bool anyNonEmpty(const QStringList& row)
{
    return std::any_of(row.cbegin(), row.cend(), [](const QString& t) { return !t.isEmpty(); });
}

bool isLetter(QStringView text, qsizetype at, char lower)
{
    return at < text.size() && text.at(at).toLower() == QLatin1Char(lower);
}

// Where "<td" or "<th" starts at or after from, any case, or -1.
qsizetype cellStart(QStringView text, qsizetype from)
{
    for (qsizetype i = text.indexOf(u'<', from); i >= 0; i = text.indexOf(u'<', i + 1)) {
        if (isLetter(text, i + 1, 't') && (isLetter(text, i + 2, 'd') || isLetter(text, i + 2, 'h')))
            return i;
    }
    return -1;
}

// Where "</td>" or "</th>" starts at or after from, any case, or -1.
qsizetype cellEnd(QStringView text, qsizetype from)
{
    for (qsizetype i = text.indexOf(u'<', from); i >= 0; i = text.indexOf(u'<', i + 1)) {
        if (i + 4 < text.size() && text.at(i + 1) == u'/' && isLetter(text, i + 2, 't')
            && (isLetter(text, i + 3, 'd') || isLetter(text, i + 3, 'h')) && text.at(i + 4) == u'>')
            return i;
    }
    return -1;
}

// A field as read: trimmed, and without the apostrophe an export put before a text that a
// spreadsheet would take for a formula.
QString csvField(const QString& raw)
{
    QString field = raw.trimmed();
    if (field.size() >= 2 && field.at(0) == u'\'') {
        const QChar c = field.at(1);
        if (c == u'=' || c == u'@' || c == u'+' || c == u'-' || c == u'\t' || c == u'\r')
            field.remove(0, 1);
    }
    return field;
}

// Lines looked at for the one that says the delimiter: a title line or two may stand above it.
constexpr int kDelimiterSearchLines = 15;

} // namespace

QChar TextTableReader::csvDelimiter(QStringView content)
{
    // The first line that any of them splits (outside quotes) into more than one cell is the
    // header; the one that splits it into the most cells wins. On a tie, the one met most often
    // in the start of the text, then the earlier listed.
    static const QChar candidates[] = {u',', u';', u'\t', u'|'};
    constexpr int kCandidates = int(std::size(candidates));
    int counts[kCandidates] = {};
    const QStringView sample = content.first(std::min<qsizetype>(content.size(), 2000));
    const auto before = [&](int a, int b) {
        return counts[a] != counts[b] ? counts[a] > counts[b] : sample.count(candidates[a]) > sample.count(candidates[b]);
    };
    bool quoted = false;
    int lines = 0;
    const qsizetype n = content.size();
    for (qsizetype i = 0; i <= n && lines < kDelimiterSearchLines; ++i) {
        const QChar c = i < n ? content.at(i) : QChar(u'\n');
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && (c == u'\n' || c == u'\r')) {
            int best = 0;
            for (int k = 1; k < kCandidates; ++k)
                best = before(k, best) ? k : best;
            if (counts[best] > 0)
                return candidates[best];
            std::fill(std::begin(counts), std::end(counts), 0);
            ++lines;
        } else if (!quoted) {
            for (int k = 0; k < kCandidates; ++k)
                counts[k] += c == candidates[k] ? 1 : 0;
        }
    }
    return u',';
}

qsizetype TextTableReader::findIgnoringCase(QStringView text, QStringView needle, qsizetype from)
{
    return text.indexOf(needle, from, Qt::CaseInsensitive);
}

void TextTableReader::readSpreadsheetXml(const QString& content, const QString& sourceName, const TableSink& sink)
{
    QXmlStreamReader xml(content);
    QString label = sourceName;
    QList<QStringList> table;
    QStringList row;
    QString cell;
    bool inData = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (xml.hasError())
            return;
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = xml.name();
            if (named(name, QLatin1String("Worksheet"))) {
                table.clear();
                for (const QXmlStreamAttribute& a : xml.attributes()) {
                    if (named(a.name(), QLatin1String("Name")))
                        label = a.value().toString();
                }
            } else if (named(name, QLatin1String("Row"))) {
                row.clear();
            } else if (named(name, QLatin1String("Cell"))) {
                for (const QXmlStreamAttribute& a : xml.attributes()) {
                    if (!named(a.name(), QLatin1String("Index")))
                        continue;
                    bool ok = false;
                    const qlonglong n = a.value().toLongLong(&ok);
                    // The column the cell stands in, at most the 65th: never more than 64 empty texts.
                    const qlonglong before = (ok ? std::min<qlonglong>(n, 65) : 0) - 1;
                    while (row.size() < before)
                        row.append(QString());
                }
            } else if (named(name, QLatin1String("Data"))) {
                cell.clear();
                inData = true;
            }
        } else if (token == QXmlStreamReader::Characters) {
            if (inData)
                cell += xml.text();
        } else if (token == QXmlStreamReader::EndElement) {
            const QStringView name = xml.name();
            if (named(name, QLatin1String("Data"))) {
                row.append(cell.trimmed());
                inData = false;
            } else if (named(name, QLatin1String("Row"))) {
                if (anyNonEmpty(row))
                    table.append(row);
            } else if (named(name, QLatin1String("Worksheet"))) {
                sink(table, label);
                table.clear();
            }
        }
    }
}

QList<QStringList> TextTableReader::htmlRows(QStringView content)
{
    QList<QStringList> rows;
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = findIgnoringCase(content, u"<tr", from);
        if (start < 0)
            break;
        const qsizetype open = content.indexOf(u'>', start + 3);
        if (open < 0)
            break;
        // A row without its end tag runs on to the next one; no later row can end if this one cannot.
        const qsizetype end = findIgnoringCase(content, u"</tr>", open + 1);
        if (end < 0)
            break;
        QStringList cells = htmlCells(content.sliced(open + 1, end - open - 1));
        if (!cells.isEmpty())
            rows.append(std::move(cells));
        from = end + 5;
    }
    return rows;
}

QStringList TextTableReader::htmlCells(QStringView row)
{
    QStringList cells;
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = cellStart(row, from);
        if (start < 0)
            break;
        const qsizetype open = row.indexOf(u'>', start + 3);
        if (open < 0)
            break;
        const qsizetype end = cellEnd(row, open + 1);
        if (end < 0)
            break; // a cell without its end tag is lost, and so is every cell after it
        cells.append(htmlCellText(row.sliced(open + 1, end - open - 1)));
        from = end + 5;
    }
    return cells;
}

QString TextTableReader::htmlCellText(QStringView cell)
{
    // Tags out, the texts around them joined; a "<" with no ">" after it stays, as does "<>".
    QString text;
    text.reserve(cell.size());
    qsizetype i = 0;
    while (i < cell.size()) {
        const qsizetype lt = cell.indexOf(u'<', i);
        if (lt < 0)
            break;
        const qsizetype gt = cell.indexOf(u'>', lt + 1);
        if (gt < 0)
            break;
        if (gt == lt + 1) {
            text.append(cell.sliced(i, gt - i));
            i = gt;
            continue;
        }
        text.append(cell.sliced(i, lt - i));
        i = gt + 1;
    }
    text.append(cell.sliced(i));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    return text.trimmed();
}

QList<QStringList> TextTableReader::csvRows(QStringView content)
{
    const QChar delimiter = csvDelimiter(content);

    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    const auto endRow = [&] {
        row.append(csvField(field));
        field.clear();
        if (anyNonEmpty(row))
            rows.append(row);
        row.clear();
    };
    const qsizetype n = content.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = content.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < n && content.at(i + 1) == u'"') {
                    field.append(u'"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field.append(c);
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == delimiter) {
            row.append(csvField(field));
            field.clear();
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < n && content.at(i + 1) == u'\n')
                ++i;
            endRow();
        } else {
            field.append(c);
        }
    }
    if (!field.isEmpty() || !row.isEmpty())
        endRow();
    return rows;
}

} // namespace zuvenika
