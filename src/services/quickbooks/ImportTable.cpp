#include "services/quickbooks/ImportTable.h"

#include <QLatin1String>

namespace zuvenika {

namespace {

// Only the first rows can hold the header.
constexpr int kHeaderSearchRows = 15;

// A header cell names a column when it holds one of these.
const QStringList& headerWords()
{
    static const QStringList words = {
        QStringLiteral("name"),      QStringLiteral("customer"), QStringLiteral("vendor"),  QStringLiteral("supplier"),
        QStringLiteral("product"),   QStringLiteral("service"),  QStringLiteral("item"),    QStringLiteral("account"),
        QStringLiteral("type"),      QStringLiteral("amount"),   QStringLiteral("balance"), QStringLiteral("price"),
        QStringLiteral("date"),      QStringLiteral("phone"),    QStringLiteral("email"),   QStringLiteral("paid in"),
        QStringLiteral("withdrawn"), QStringLiteral("debit"),    QStringLiteral("sku"),     QStringLiteral("cost"),
        QStringLiteral("qty"),       QStringLiteral("quantity"),
    };
    return words;
}

// Filled cells count 1, cells that hold a header word 2 more; -1 for a row of fewer than two
// filled cells, which is never a header.
int headerScore(const QStringList& row)
{
    int filled = 0;
    int score = 0;
    for (const QString& cell : row) {
        const QString text = cell.trimmed();
        if (text.isEmpty())
            continue;
        ++filled;
        ++score;
        const QString lower = text.toLower();
        for (const QString& word : headerWords()) {
            if (lower.contains(word)) {
                score += 2;
                break;
            }
        }
    }
    return filled < 2 ? -1 : score;
}

// The first two numbers of a numeric date such as 31/01/2024 or 1-31-24, each of one or two
// digits; false for anything else (ISO dates, month names, stamps).
bool leadingDateNumbers(const QString& text, int* first, int* second)
{
    qsizetype end = text.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isSpace() || text.at(i) == QLatin1Char('T')) {
            end = i;
            break;
        }
    }
    int numbers[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int part = 0;
    QChar separator;
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            if (++digits[part] > 4)
                return false;
            numbers[part] = numbers[part] * 10 + (c.unicode() - '0');
        } else if ((c == QLatin1Char('/') || c == QLatin1Char('-')) && part < 2 && digits[part] > 0
                   && (separator.isNull() || c == separator)) {
            separator = c;
            ++part;
        } else {
            return false;
        }
    }
    if (part != 2 || digits[0] > 2 || digits[1] > 2 || digits[2] == 0)
        return false;
    *first = numbers[0];
    *second = numbers[1];
    return true;
}

// The separator before the last one or two digits of an amount ("1.234,56-" gives ','), or a
// null character when the amount does not end so.
QChar decimalSeparatorOf(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && !text.at(end - 1).isDigit())
        --end; // a sign, a bracket or CR/DR after the figure
    qsizetype digits = 0;
    while (end - digits > 0 && text.at(end - digits - 1).isDigit())
        ++digits;
    const qsizetype at = end - digits - 1;
    if (digits < 1 || digits > 2 || at < 1 || !text.at(at - 1).isDigit())
        return QChar();
    const QChar c = text.at(at);
    return c == QLatin1Char(',') || c == QLatin1Char('.') ? c : QChar();
}

} // namespace

ImportTable::ImportTable(const QList<QStringList>& rows, const QString& source_)
    : source(source_)
    , first(rows.constData())
{
    int best = -1;
    const int searched = int(qMin<qsizetype>(rows.size(), kHeaderSearchRows));
    for (int i = 0; i < searched; ++i) {
        const int score = headerScore(rows.at(i));
        if (score > best) {
            best = score;
            header = i;
        }
    }
    if (header < rows.size())
        headerCells = rows.at(header);
    data.reserve(qMax<qsizetype>(0, rows.size() - header - 1));
    for (qsizetype i = header + 1; i < rows.size(); ++i) {
        const QStringList& row = rows.at(i);
        if (!row.isEmpty() && row.first().trimmed().startsWith(QLatin1String("total"), Qt::CaseInsensitive))
            continue;
        data.append(&row);
    }
}

QString ImportTable::unreadableDate(const QStringList* row, const QString& text) const
{
    const QString where = source.isEmpty() ? QStringLiteral("Row %1").arg(rowNumber(row))
                                           : QStringLiteral("%1, row %2").arg(source).arg(rowNumber(row));
    return QStringLiteral("%1: the date \"%2\" cannot be read; the row was left out.").arg(where, text);
}

bool ImportTable::readsDayFirst(int column) const
{
    if (column < 0)
        return false;
    bool dayOnly = false;
    for (const QStringList* row : data) {
        int first = 0;
        int second = 0;
        if (!leadingDateNumbers(value(*row, column), &first, &second))
            continue;
        if (first >= 1 && first <= 12 && second > 12 && second <= 31)
            return false; // only month first
        if (first > 12 && first <= 31 && second >= 1 && second <= 12)
            dayOnly = true;
    }
    return dayOnly;
}

bool ImportTable::readsDecimalComma(int column) const
{
    if (column < 0)
        return false;
    bool comma = false;
    for (const QStringList* row : data) {
        const QChar c = decimalSeparatorOf(value(*row, column));
        if (c == QLatin1Char('.'))
            return false;
        comma = comma || c == QLatin1Char(',');
    }
    return comma;
}

QString ImportTable::value(const QStringList& row, int column)
{
    if (column < 0 || column >= row.size())
        return QString();
    return row.at(column).trimmed();
}

int ImportTable::findHeaderColumn(const QStringList& headers, const QStringList& keywords)
{
    QStringList cells;
    cells.reserve(headers.size());
    for (const QString& h : headers)
        cells.append(h.trimmed().toLower());
    for (const QString& keyword : keywords) {
        const qsizetype at = cells.indexOf(keyword);
        if (at >= 0)
            return int(at);
    }
    for (const QString& keyword : keywords) {
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (cells.at(i).contains(keyword))
                return int(i);
        }
    }
    return -1;
}

} // namespace zuvenika
