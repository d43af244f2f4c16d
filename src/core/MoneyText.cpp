#include "core/MoneyText.h"

#include "core/Rounding.h"

#include <cmath>

namespace zuvenika {

QString moneyText(double amount, const MoneyFormat& format)
{
    const double rounded = std::isfinite(amount) ? roundHalfAwayFromZero(amount, format.decimals) : 0.0;
    const bool negative = rounded < 0.0;
    // The English figure made without a locale: a report of a large catalogue or ledger writes
    // hundreds of thousands of them.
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
