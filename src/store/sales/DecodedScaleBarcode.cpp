/*
 * Strips leading zeros from a scale label's item code: "00420" gives "420", and an empty code
 * stays empty.
 */
#include "store/sales/DecodedScaleBarcode.h"

namespace zuvenika {

QString DecodedScaleBarcode::shortItemCode() const
{
    qsizetype zeros = 0;
    while (zeros + 1 < itemCode.size() && itemCode.at(zeros) == u'0')
        ++zeros;
    return itemCode.mid(zeros);
}

} // namespace zuvenika
