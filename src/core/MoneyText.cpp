#include "core/MoneyText.h"

#include "core/Rounding.h"

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

// The rounded amount in whole units of its last decimal stays an exact whole number well below
// this, so its digits are the ones QString::number would write; larger figures go through it.
constexpr double kWholeUnitsLimit = 1e15;
constexpr int kMostDecimalsByHand = 9;

// The text written straight into a string of its final length, without any temporary: a report of
// a large catalogue or ledger writes hundreds of thousands of figures.
QString writtenByHand(qint64 units, int decimals, bool negative, const MoneyFormat& format)
{
    qint64 whole = units;
    for (int i = 0; i < decimals; ++i)
        whole /= 10;
    int wholeDigits = 1;
    for (qint64 rest = whole / 10; rest > 0; rest /= 10)
        ++wholeDigits;
    const int commas = format.grouped ? (wholeDigits - 1) / 3 : 0;
    const qsizetype figure = wholeDigits + commas + (decimals > 0 ? decimals + 1 : 0);
    const qsizetype sign = negative ? (format.bracketNegative ? 2 : 1) : 0;
    const qsizetype prefix = format.currency.isEmpty() ? 0 : format.currency.size() + 1;
    QString text(prefix + sign + figure, Qt::Uninitialized);
    QChar* const out = text.data();
    QChar* at = out;
    if (prefix > 0) {
        std::copy(format.currency.cbegin(), format.currency.cend(), at);
        at += format.currency.size();
        *at++ = u' ';
    }
    if (negative)
        *at++ = format.bracketNegative ? u'(' : u'-';
    // Digits from the last one back.
    QChar* end = at + figure;
    if (negative && format.bracketNegative)
        *end = u')';
    qint64 rest = units;
    for (int i = 0; i < decimals; ++i) {
        *--end = QChar(u'0' + int(rest % 10));
        rest /= 10;
    }
    if (decimals > 0)
        *--end = u'.';
    int written = 0;
    do {
        if (commas > 0 && written > 0 && written % 3 == 0)
            *--end = u',';
        *--end = QChar(u'0' + int(rest % 10));
        rest /= 10;
        ++written;
    } while (rest > 0);
    return text;
}

} // namespace

QString moneyText(double amount, const MoneyFormat& format)
{
    const double rounded = std::isfinite(amount) ? roundHalfAwayFromZero(amount, format.decimals) : 0.0;
    const bool negative = rounded < 0.0;
    if (format.decimals >= 0 && format.decimals <= kMostDecimalsByHand) {
        const double units = std::fabs(rounded) * std::pow(10.0, format.decimals);
        if (units < kWholeUnitsLimit)
            return writtenByHand(std::llround(units), format.decimals, negative, format);
    }
    QString digits = QString::number(std::fabs(rounded), 'f', format.decimals);
    if (format.grouped) {
        const qsizetype point = digits.indexOf(u'.');
        for (qsizetype at = (point < 0 ? digits.size() : point) - 3; at > 0; at -= 3)
            digits.insert(at, u',');
    }
    if (negative)
        digits = format.bracketNegative ? u'(' + digits + u')' : u'-' + digits;
    return format.currency.isEmpty() ? digits : format.currency + u' ' + digits;
}

} // namespace zuvenika
