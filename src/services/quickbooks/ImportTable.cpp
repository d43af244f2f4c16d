/*
 * Turns raw rows into a table with a header, data rows and columns that can be looked up by
 * keyword. The constructor scores the first rows to choose the header and keeps pointers to the
 * rows below it. Column lookups then split header cells into words and match them against
 * keywords, with a filter for figures and a rank for prices; a column set in the user's choice
 * takes precedence in field and priceField, and both note what they settled on. That choice must
 * therefore be set before fields are looked up. The remaining methods judge how a column writes
 * dates and decimals, or word the warnings.
 */
#include "services/quickbooks/ImportTable.h"

#include <QLatin1String>

#include <algorithm>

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
                // One bonus per cell, so a long title cell holding several of the words cannot
                // outweigh a row of real column names.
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
    // A time after the date is cut off at the first space or T, so "31/01/2024 10:15" is read as
    // "31/01/2024".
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
            // The limit of four digits also keeps each number at 9999 or below, so the sum cannot
            // overflow.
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
    // All three parts must be there. "2024-01-31" fails here because its first part has four
    // digits, so ISO dates give no evidence about day or month order.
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
    // Three digits at the end, as in "1,234", may be a thousands group and so prove nothing. A
    // digit is also required before the separator, so ".50" gives null as well.
    if (digits < 1 || digits > 2 || at < 1 || !text.at(at - 1).isDigit())
        return QChar();
    const QChar c = text.at(at);
    return c == QLatin1Char(',') || c == QLatin1Char('.') ? c : QChar();
}

bool holdsWord(const QStringList& words, QLatin1String word)
{
    return words.contains(word);
}

// Whether the keyword's words stand one after another among the header's.
bool holdsWords(const QStringList& words, const QStringList& keyword)
{
    if (keyword.isEmpty())
        return false;
    // The bound leaves room for the whole keyword, since std::equal reads that many words. "paid
    // in" is found in "amount paid in" but not in "paid amount in".
    for (qsizetype i = 0; i + keyword.size() <= words.size(); ++i) {
        if (std::equal(keyword.cbegin(), keyword.cend(), words.cbegin() + i))
            return true;
    }
    return false;
}

// A header's word without the number an export counts its columns by ("option1" is "option").
QString uncounted(const QString& word)
{
    qsizetype end = word.size();
    while (end > 0 && word.at(end - 1).isDigit())
        --end;
    // A word made only of digits is returned whole, so the result is empty only for an empty word.
    return end > 0 ? word.left(end) : word;
}

} // namespace

bool ImportTable::figureHeader(const QStringList& words)
{
    static const QStringList ruledOut = {
        QStringLiteral("date"),   QStringLiteral("starts"),    QStringLiteral("ends"), QStringLiteral("from"),
        QStringLiteral("until"),  QStringLiteral("option"),    QStringLiteral("attribute"), QStringLiteral("seo"),
        QStringLiteral("meta"),
    };
    for (const QString& word : words) {
        if (ruledOut.contains(uncounted(word)))
            return false;
    }
    // "Variant Price" stays usable as a figure; only a variant's name or value column is ruled
    // out.
    if (holdsWord(words, QLatin1String("variant"))
        && (holdsWord(words, QLatin1String("name")) || holdsWord(words, QLatin1String("value"))))
        return false;
    return !holdsWord(words, QLatin1String("tax")) || holdsWord(words, QLatin1String("price"));
}

// The order of the tests settles mixed headers: a word for excluding tax wins over one for
// including it, and both win over "sale". "Sale price incl. VAT" is therefore IncludingTax, not
// Sale.
ImportTable::PriceRank ImportTable::priceRank(const QStringList& words)
{
    for (const QString& word : words) {
        if (word.startsWith(QLatin1String("excl")) || word == QLatin1String("net"))
            return PriceRank::ExcludingTax;
    }
    for (const QString& word : words) {
        if (word.startsWith(QLatin1String("incl")))
            return PriceRank::IncludingTax;
    }
    return holdsWord(words, QLatin1String("sale")) ? PriceRank::Sale : PriceRank::Regular;
}

int ImportTable::findHeaderColumnWhere(const QStringList& headers, const QStringList& keywords,
                                       const std::function<bool(const QStringList&)>& allowed)
{
    QStringList cells;
    QList<QStringList> words;
    cells.reserve(headers.size());
    words.reserve(headers.size());
    for (const QString& h : headers) {
        cells.append(h.trimmed().toLower());
        words.append(headerWordsOf(h));
    }
    // Exact matches are tried for every keyword before any partial one. With keywords "name",
    // "customer" and headers "Customer", "Customer Name", column 0 is returned through the second
    // keyword, although "name" would match column 1 by words.
    for (const QString& keyword : keywords) {
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (cells.at(i) == keyword && allowed(words.at(i)))
                return int(i);
        }
    }
    for (const QString& keyword : keywords) {
        const QStringList wanted = headerWordsOf(keyword);
        int best = -1;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            // The strict comparison keeps the leftmost cell on a tie. Fewer words means a closer
            // match: for "price", "Unit Price" wins over "Price per case".
            if (holdsWords(words.at(i), wanted) && allowed(words.at(i))
                && (best < 0 || words.at(i).size() < words.at(best).size()))
                best = int(i);
        }
        if (best >= 0)
            return best;
    }
    return -1;
}

ImportTable::ImportTable(const QList<QStringList>& rows, const QString& source_)
    : source(source_)
    , first(rows.constData())
{
    // Starting at -1 with a strict comparison means a row of fewer than two filled cells is never
    // picked and the earliest of equal scores wins. When no row qualifies, the header stays at row
    // 0.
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
        // The address is that of the caller's own row, not of a copy; rowNumber depends on this,
        // as it subtracts the address of the first row.
        data.append(&row);
    }
}

QString ImportTable::rowPlace(const QStringList* row) const
{
    return source.isEmpty() ? QStringLiteral("Row %1").arg(rowNumber(row))
                            : QStringLiteral("%1, row %2").arg(source).arg(rowNumber(row));
}

QString ImportTable::unreadableDate(const QStringList* row, const QString& text) const
{
    // Both texts go in through one arg call, so a "%1" inside the cell's text is not taken for a
    // placeholder.
    return QStringLiteral("%1: the date \"%2\" cannot be read; the row was left out.").arg(rowPlace(row), text);
}

QString ImportTable::unreadableValue(const QStringList* row, const QString& what, const QString& text) const
{
    return QStringLiteral("%1: the %2 \"%3\" cannot be read as a number; the row was left out.")
        .arg(rowPlace(row), what, text);
}

QList<int> ImportTable::optionValueColumns() const
{
    QList<int> out;
    for (qsizetype i = 0; i < headerCells.size(); ++i) {
        const QStringList words = headerWordsOf(headerCells.at(i));
        // "Option1 Value" numbers its option in the word itself.
        const bool option = std::any_of(words.cbegin(), words.cend(), [](const QString& w) {
            return w.startsWith(QLatin1String("option")) || w.startsWith(QLatin1String("attribute"));
        });
        // Asking for the value word leaves out "Option1 Name", which holds what the option is
        // called and not what it is set to.
        if (option && (words.contains(QLatin1String("value")) || words.contains(QLatin1String("values"))))
            out.append(int(i));
    }
    return out;
}

QString ImportTable::spoiltBarcode(const QStringList* row, const QString& text) const
{
    return QStringLiteral("%1: the barcode \"%2\" was turned into a number by a spreadsheet; the item came in "
                          "without it.")
        .arg(rowPlace(row), text);
}

QString ImportTable::notRecognised() const
{
    QStringList named;
    for (const QString& h : headerCells) {
        if (!h.trimmed().isEmpty())
            named.append(h.trimmed());
    }
    const QString where = source.isEmpty() ? QStringLiteral("A table") : source;
    return QStringLiteral("%1: a table of the columns \"%2\" is not recognised as any list; nothing of it was "
                          "imported.")
        .arg(where, named.join(QLatin1String(", ")));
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
        // One such date settles the column at once, even after day-first ones. A date like
        // 05/06/2024 fits both orders and is passed over, so a column of nothing else gives false.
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
        // A single point decimal overrules any commas seen: "12,5" followed by "3.50" gives false.
        // Values without a clear decimal part, such as "1,234" or "500", leave the answer as it
        // was.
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

QStringList ImportTable::headerWordsOf(const QString& header)
{
    QStringList words;
    QString word;
    for (const QChar c : header) {
        if (c.isLetterOrNumber()) {
            word += c.toLower();
            continue;
        }
        // The word collected so far is stored before a "#" is added, which keeps the order:
        // "Account #" gives "account", "#". Runs of punctuation add no empty words.
        if (!word.isEmpty())
            words.append(word);
        word.clear();
        // "Account #" is the account's number, not its name.
        if (c == u'#')
            words.append(QStringLiteral("#"));
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

int ImportTable::findHeaderColumn(const QStringList& headers, const QStringList& keywords, Use use)
{
    return findHeaderColumnWhere(headers, keywords,
                                 [use](const QStringList& words) { return use == Use::Any || figureHeader(words); });
}

// *set and the result answer different questions: set with -1 means the user chose no column, and
// callers must not fall back to the headers then. A column beyond this table's header also becomes
// -1, so callers can index the header cells with any result that is not negative.
int ImportTable::chosenColumn(const QString& name, bool* set) const
{
    *set = false;
    if (!choice)
        return -1;
    const int at = choice->column(name, set);
    return at < headerCells.size() ? at : -1;
}

void ImportTable::noteField(const QString& name, int column) const
{
    // A field looked up again (a customer's name, tried another way) keeps the column found.
    for (auto& f : read) {
        if (f.first == name) {
            // Only a missing column is replaced, so a later lookup that fails or finds another
            // column does not alter what was noted.
            if (f.second < 0)
                f.second = column;
            return;
        }
    }
    read.append({name, column});
}

int ImportTable::field(const QString& name, const QStringList& keywords, Use use) const
{
    bool set = false;
    chosenColumn(name, &set);
    // The -1 passed for a set field is never used, because the other overload asks for the user's
    // choice again and takes that.
    return field(name, set ? -1 : column(keywords, use)); // the headers searched only when the user set none
}

int ImportTable::field(const QString& name, int found) const
{
    bool set = false;
    int at = chosenColumn(name, &set);
    if (!set)
        at = found;
    noteField(name, at);
    return at;
}

int ImportTable::priceField(const QString& name, const QStringList& keywords, bool* includesTax) const
{
    bool set = false;
    int at = chosenColumn(name, &set);
    // A column the user picked is not ranked against others, but its header still decides the tax
    // flag, and a choice of no column leaves the flag false.
    if (set)
        *includesTax = at >= 0 && priceRank(headerWordsOf(headerCells.at(at))) == PriceRank::IncludingTax;
    else
        at = priceColumn(keywords, includesTax);
    noteField(name, at);
    return at;
}

int ImportTable::priceColumn(const QStringList& keywords, bool* includesTax) const
{
    *includesTax = false;
    // Each rank is searched with all the keywords before the next is tried, so rank outweighs
    // keyword order. For "price" with headers "Price incl. VAT" and "Sale price", the result is
    // column 1 and the tax flag stays false.
    for (const PriceRank rank : {PriceRank::ExcludingTax, PriceRank::Regular, PriceRank::Sale, PriceRank::IncludingTax}) {
        const int at = findHeaderColumnWhere(headerCells, keywords, [rank](const QStringList& words) {
            return figureHeader(words) && priceRank(words) == rank;
        });
        if (at >= 0) {
            *includesTax = rank == PriceRank::IncludingTax;
            return at;
        }
    }
    return -1;
}

} // namespace zuvenika
