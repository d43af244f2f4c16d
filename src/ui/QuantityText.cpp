#include "ui/QuantityText.h"

#include <cmath>

namespace zuvenika {

QString QuantityText::general(double quantity)
{
    // A million or more is written out whole, not in exponent form ("6.164e+06").
    if (std::abs(quantity) >= 1e6) {
        QString text = QString::number(quantity, 'f', 3);
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
        return text;
    }
    return QString::number(quantity, 'g', 6);
}

} // namespace zuvenika
