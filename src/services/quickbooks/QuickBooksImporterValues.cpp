// The value parsing and account placement that every import reader shares.
#include "services/quickbooks/QuickBooksImporter.h"

#include "core/Clock.h"

#include <QByteArray>
#include <QDate>
#include <QLatin1String>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace zuvenika {

namespace {

using DatePatterns = std::array<QLatin1String, 22>;

// Month first where a text reads both ways (03/04/2024 is 4 March). Dates in words read with the
// English month names, short or long, the day with one digit or two.
const DatePatterns kMonthFirst = {
    QLatin1String("yyyy-MM-dd"),   QLatin1String("MM/dd/yyyy"),   QLatin1String("M/d/yyyy"),
    QLatin1String("dd/MM/yyyy"),   QLatin1String("d/M/yyyy"),     QLatin1String("MM-dd-yyyy"),
    QLatin1String("dd-MM-yyyy"),   QLatin1String("MM/dd/yy"),     QLatin1String("M/d/yy"),
    QLatin1String("dd/MM/yy"),     QLatin1String("yyyy/MM/dd"),   QLatin1String("dd MMM yyyy"),
    QLatin1String("MMM d, yyyy"),  QLatin1String("MMM dd, yyyy"), QLatin1String("d MMM yyyy"),
    QLatin1String("d MMMM yyyy"),  QLatin1String("MMMM d, yyyy"), QLatin1String("MMM d yyyy"),
    QLatin1String("MMMM d yyyy"),  QLatin1String("d-MMM-yyyy"),   QLatin1String("d-MMM-yy"),
    QLatin1String("yyyy-MMM-d"),
};

// The same patterns with every day-first one ahead of every month-first one.
const DatePatterns kDayFirst = {
    QLatin1String("yyyy-MM-dd"),   QLatin1String("dd/MM/yyyy"),   QLatin1String("d/M/yyyy"),
    QLatin1String("dd-MM-yyyy"),   QLatin1String("dd/MM/yy"),     QLatin1String("MM/dd/yyyy"),
    QLatin1String("M/d/yyyy"),     QLatin1String("MM-dd-yyyy"),   QLatin1String("MM/dd/yy"),
    QLatin1String("M/d/yy"),       QLatin1String("yyyy/MM/dd"),   QLatin1String("dd MMM yyyy"),
    QLatin1String("MMM d, yyyy"),  QLatin1String("MMM dd, yyyy"), QLatin1String("d MMM yyyy"),
    QLatin1String("d MMMM yyyy"),  QLatin1String("MMMM d, yyyy"), QLatin1String("MMM d yyyy"),
    QLatin1String("MMMM d yyyy"),  QLatin1String("d-MMM-yyyy"),   QLatin1String("d-MMM-yy"),
    QLatin1String("yyyy-MMM-d"),
};

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Whether the text can be what the pattern reads, as far as the toolkit's parser takes it: a year
// field is four digits (two for yy), a month or day field two digits (one or two for M and d) in
// range, and the separators stand where the pattern has them. A text without that shape is not
// handed to the parser: a reading that fails costs it tens of microseconds, and most patterns fail.
bool hasShapeOf(const QString& text, QLatin1String pattern)
{
    if (pattern.contains(QLatin1String("MMM"))) {
        // A month in words: the separators the pattern has, and letters where it names the month.
        for (const char sep : {' ', ',', '-'})
            if (pattern.contains(QLatin1Char(sep)) != text.contains(QLatin1Char(sep)))
                return false;
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    }
    qsizetype at = 0;
    for (qsizetype p = 0; p < pattern.size();) {
        const char field = pattern.at(p).toLatin1();
        if (field != 'y' && field != 'M' && field != 'd') {
            if (at >= text.size() || text.at(at) != QLatin1Char(field))
                return false;
            ++at;
            ++p;
            continue;
        }
        qsizetype width = 0;
        while (p + width < pattern.size() && pattern.at(p + width).toLatin1() == field)
            ++width;
        p += width;
        const bool oneOrTwo = field != 'y' && width == 1;
        const qsizetype most = oneOrTwo ? 2 : width;
        int value = 0;
        qsizetype digits = 0;
        while (at < text.size() && digits < most && isAsciiDigit(text.at(at))) {
            value = value * 10 + (text.at(at).unicode() - '0');
            ++digits;
            ++at;
        }
        if (digits < (oneOrTwo ? 1 : width))
            return false;
        if ((field == 'M' && (value < 1 || value > 12)) || (field == 'd' && (value < 1 || value > 31)))
            return false;
    }
    return at == text.size();
}

QDate fromPattern(const QString& text, QLatin1String pattern)
{
    return hasShapeOf(text, pattern) ? QDate::fromString(text, QString(pattern)) : QDate();
}

// A pattern whose year has two digits. Such a year is the nearest sensible one: 20yy while that is
// at most twenty years ahead of today, else 19yy (a file of 1998 writes 98). The text's two digits
// are read through the four-digit form of the pattern, so 02/29/00 is a real day, as it is in 2000.
QDate dateOfTwoDigitYear(const QString& text, QLatin1String pattern)
{
    const qsizetype n = text.size();
    if (n < 3 || !isAsciiDigit(text.at(n - 1)) || !isAsciiDigit(text.at(n - 2)) || isAsciiDigit(text.at(n - 3)))
        return QDate();
    const int yy = (text.at(n - 2).unicode() - '0') * 10 + (text.at(n - 1).unicode() - '0');
    const QLatin1String century(2000 + yy <= Clock::today().year() + 20 ? "20" : "19");
    const QString fullYear = text.left(n - 2) + century + text.right(2);
    const QByteArray fullPattern = QByteArray(pattern.data(), pattern.size()) + "yy";
    return fromPattern(fullYear, QLatin1String(fullPattern));
}

// A year of 99 or less (a four-digit field written 0024) is of this century; a year that does not
// fit four digits is no date of a book.
QDate withinFourDigitYears(QDate d)
{
    if (d.isValid() && d.year() <= 99)
        d = d.addYears(2000);
    return d.isValid() && d.year() >= 1 && d.year() <= 9999 ? d : QDate();
}

// The date, today's for an empty text, or nothing for a text that reads as no date.
QString readImportDate(const QString& text, const DatePatterns& patterns)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return Clock::today().toString(Qt::ISODate);
    if (trimmed.size() >= 8) {
        bool stamp = true;
        for (int i = 0; i < 8 && stamp; ++i)
            stamp = isAsciiDigit(trimmed.at(i));
        if (stamp) {
            const QDate d = fromPattern(trimmed.left(8), QLatin1String("yyyyMMdd"));
            if (d.isValid())
                return d.toString(Qt::ISODate);
        }
    }
    // A time of day after a blank or after the ISO separator is no part of the date.
    QString dateText = trimmed;
    for (qsizetype i = 0; i < dateText.size(); ++i) {
        if (dateText.at(i).isSpace()) {
            dateText.truncate(i);
            break;
        }
    }
    // The ISO separator follows a digit ("OCT" in a date in words is no separator).
    const qsizetype t = dateText.indexOf(QLatin1Char('T'));
    if (t > 0 && isAsciiDigit(dateText.at(t - 1)))
        dateText.truncate(t);

    for (const QLatin1String pattern : patterns) {
        const bool blanks = pattern.contains(QLatin1Char(' '));
        const QString& candidate = blanks ? trimmed : dateText;
        QDate d;
        if (pattern.endsWith(QLatin1String("/yy")) || pattern.endsWith(QLatin1String("-yy")))
            d = dateOfTwoDigitYear(candidate, pattern);
        else
            d = withinFourDigitYears(fromPattern(candidate, pattern));
        if (d.isValid())
            return d.toString(Qt::ISODate);
    }
    const QDate iso = withinFourDigitYears(QDate::fromString(trimmed, Qt::ISODate));
    return iso.isValid() ? iso.toString(Qt::ISODate) : QString();
}

QString orToday(const QString& date)
{
    return date.isEmpty() ? Clock::today().toString(Qt::ISODate) : date;
}

bool isOneOf(const QString& text, std::initializer_list<QLatin1String> words)
{
    for (const QLatin1String word : words) {
        if (text == word)
            return true;
    }
    return false;
}

ImportedAccountMapping placedAt(const char* accountType, const char* subType, const char* codePrefix)
{
    return {QLatin1String(accountType), QLatin1String(subType), QLatin1String(codePrefix)};
}

} // namespace

bool QuickBooksImporter::holdsAny(const QString& text, std::initializer_list<QLatin1String> words)
{
    for (const QLatin1String word : words) {
        if (text.contains(word))
            return true;
    }
    return false;
}

QString QuickBooksImporter::parseImportDate(const QString& text)
{
    return orToday(readImportDate(text, kMonthFirst));
}

QString QuickBooksImporter::parseImportDateDayFirst(const QString& text)
{
    return orToday(readImportDate(text, kDayFirst));
}

QString QuickBooksImporter::readImportDateText(const QString& text, bool dayFirst)
{
    return readImportDate(text, dayFirst ? kDayFirst : kMonthFirst);
}

double QuickBooksImporter::parseImportAmount(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool negative = false;
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        t = t.mid(1, t.size() - 2);
        negative = true;
    }
    if (t.contains(QLatin1Char('-')))
        negative = true;
    if (t.endsWith(QLatin1String("CR"), Qt::CaseInsensitive) || t.endsWith(QLatin1String("DR"), Qt::CaseInsensitive))
        t.chop(2);
    QString number;
    number.reserve(t.size());
    for (const QChar c : std::as_const(t)) {
        if (isAsciiDigit(c) || c == QLatin1Char('.'))
            number.append(c);
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    return negative ? -value : value;
}

bool QuickBooksImporter::unreadableFigure(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QLatin1String("-") || t.compare(QLatin1String("n/a"), Qt::CaseInsensitive) == 0)
        return false;
    static const QRegularExpression date(QStringLiteral("^\\d{1,4}([-/.])\\d{1,2}\\1\\d{1,4}([ T].*)?$"));
    if (date.match(t).hasMatch())
        return true;
    // A currency's code or sign ("KES", "KSh", "/=") and CR or DR are short; a word is not.
    bool digit = false;
    int letters = 0;
    for (const QChar c : t) {
        digit = digit || isAsciiDigit(c);
        letters = c.isLetter() ? letters + 1 : 0;
        if (letters > 3)
            return true;
    }
    return !digit;
}

double QuickBooksImporter::parseImportAmountAs(const QString& text, bool decimalComma)
{
    if (!decimalComma)
        return parseImportAmount(text);
    // Points, blanks and apostrophes group the digits; the comma is the decimal separator.
    QString t;
    t.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char(','))
            t.append(QLatin1Char('.'));
        else if (c != QLatin1Char('.') && c != QLatin1Char('\'') && !c.isSpace())
            t.append(c);
    }
    return parseImportAmount(t);
}

QString QuickBooksImporter::classifyExpenseAccountCode(const QString& description)
{
    const QString d = description.toLower();
    if (holdsAny(d, {QLatin1String("rent"), QLatin1String("lease")}))
        return QStringLiteral("6000");
    if (holdsAny(d,
                 {QLatin1String("power"), QLatin1String("kplc"), QLatin1String("electric"), QLatin1String("water"),
                  QLatin1String("internet"), QLatin1String("wifi"), QLatin1String("utility"),
                  QLatin1String("utilities"), QLatin1String("safaricom"), QLatin1String("airtime")}))
        return QStringLiteral("6100");
    if (holdsAny(d,
                 {QLatin1String("salary"), QLatin1String("salaries"), QLatin1String("wage"), QLatin1String("payroll")}))
        return QStringLiteral("6200");
    if (holdsAny(d,
                 {QLatin1String("fuel"), QLatin1String("transport"), QLatin1String("delivery"), QLatin1String("fare"),
                  QLatin1String("vehicle"), QLatin1String("logistics")}))
        return QStringLiteral("6300");
    if (holdsAny(d,
                 {QLatin1String("office"), QLatin1String("stationery"), QLatin1String("print"), QLatin1String("market"),
                  QLatin1String("advert")}))
        return QStringLiteral("6400");
    if (holdsAny(d,
                 {QLatin1String("bank"), QLatin1String("charge"), QLatin1String("fee"), QLatin1String("commission")}))
        return QStringLiteral("6500");
    if (holdsAny(d,
                 {QLatin1String("cogs"), QLatin1String("cost of goods"), QLatin1String("purchase"),
                  QLatin1String("inventory"), QLatin1String("stock"), QLatin1String("supplier")}))
        return QStringLiteral("5000");
    return QStringLiteral("6600");
}

QString QuickBooksImporter::expenseAccountTitle(const QString& code)
{
    if (code == QLatin1String("5000"))
        return QStringLiteral("Cost of Goods Sold (Purchases)");
    if (code == QLatin1String("6000"))
        return QStringLiteral("Rent & Lease");
    if (code == QLatin1String("6100"))
        return QStringLiteral("Utilities, Power & Internet");
    if (code == QLatin1String("6200"))
        return QStringLiteral("Staff Salaries & Wages");
    if (code == QLatin1String("6300"))
        return QStringLiteral("Transport, Delivery & Fuel");
    if (code == QLatin1String("6400"))
        return QStringLiteral("Office Supplies & Marketing");
    if (code == QLatin1String("6500"))
        return QStringLiteral("Bank & Mobile Money Charges");
    return QStringLiteral("Repairs, Maintenance & Misc");
}

ImportedAccountMapping QuickBooksImporter::mapImportedAccountType(const QString& typeText, const QString& nameText)
{
    const QString t = typeText.trimmed().toUpper();
    const QString n = nameText.trimmed().toLower();
    const bool assetType = isOneOf(t, {QLatin1String("OCASSET"), QLatin1String("FIXASSET"), QLatin1String("OASSET")})
        || t.contains(QLatin1String("ASSET"));
    // A name that mentions cash places the account only when its type says nothing else: an
    // expense named Cash Discounts stays an expense.
    const bool cashName = (t.isEmpty() || assetType) && holdsAny(n, {QLatin1String("cash"), QLatin1String("checking")});
    if (holdsAny(t, {QLatin1String("BANK"), QLatin1String("CASH")}) || cashName) {
        if (holdsAny(n, {QLatin1String("mobile"), QLatin1String("mpesa"), QLatin1String("m-pesa")}))
            return placedAt("Asset", "MobileMoney", "102");
        if (holdsAny(n, {QLatin1String("cash"), QLatin1String("petty")}))
            return placedAt("Asset", "Cash", "100");
        return placedAt("Asset", "Bank", "101");
    }
    if (t == QLatin1String("AR") || t.contains(QLatin1String("RECEIVABLE")))
        return placedAt("Asset", "AccountsReceivable", "110");
    if (assetType) {
        if (holdsAny(n, {QLatin1String("inventory"), QLatin1String("stock")}))
            return placedAt("Asset", "Inventory", "120");
        return placedAt("Asset", "CurrentAsset", "130");
    }
    if (t == QLatin1String("AP") || t.contains(QLatin1String("PAYABLE")))
        return placedAt("Liability", "AccountsPayable", "200");
    if (isOneOf(t, {QLatin1String("OCLIAB"), QLatin1String("LTLIAB"), QLatin1String("CCARD")})
        || holdsAny(t, {QLatin1String("LIAB"), QLatin1String("CREDIT CARD")})) {
        if (holdsAny(n, {QLatin1String("tax"), QLatin1String("vat"), QLatin1String("kra")}))
            return placedAt("Liability", "TaxPayable", "210");
        return placedAt("Liability", "CurrentLiability", "230");
    }
    if (t == QLatin1String("EQUITY")
        || holdsAny(t, {QLatin1String("EQUITY"), QLatin1String("CAPITAL"), QLatin1String("RETAINED")}))
        return placedAt("Equity", "Equity", "300");
    if (isOneOf(t, {QLatin1String("INC"), QLatin1String("EXINC")})
        || holdsAny(t, {QLatin1String("INCOME"), QLatin1String("REVENUE")}))
        return placedAt("Income", "Sales", "400");
    if (t == QLatin1String("COGS") || holdsAny(t, {QLatin1String("COST OF GOODS"), QLatin1String("COST OF SALES")}))
        return placedAt("COGS", "CostOfGoodsSold", "500");
    return placedAt("Expense", "OperatingExpense", "600");
}

} // namespace zuvenika
