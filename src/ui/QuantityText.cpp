#include "ui/QuantityText.h"

namespace zuvenika {

QString QuantityText::general(double quantity)
{
    return QString::number(quantity, 'g', 6);
}

} // namespace zuvenika
