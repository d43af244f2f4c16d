#include "core/MoneyText.h"

#include "core/Rounding.h"

#include <QLocale>

#include <cmath>

namespace zuvenika {

QString moneyText(double amount, const MoneyFormat& format)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    const double rounded = std::isfinite(amount) ? roundHalfAwayFromZero(amount, format.decimals) : 0.0;
    const bool negative = rounded < 0.0;
    const bool bracketed = negative && format.bracketNegative;
    const double shown = rounded == 0.0 ? 0.0 : (bracketed ? -rounded : rounded);
    QString digits =
        format.grouped ? english.toString(shown, 'f', format.decimals) : QString::number(shown, 'f', format.decimals);
    if (bracketed)
        digits = u'(' + digits + u')';
    return format.currency.isEmpty() ? digits : format.currency + u' ' + digits;
}

} // namespace zuvenika
