#pragma once

#include <QString>

namespace zuvenika {

// What a weighing-scale label says: an item code and either a weight or a price. The default value
// is an unread label.
struct DecodedScaleBarcode
{
    bool valid = false;         // the label was read completely
    bool priceEmbedded = false; // it carries a price (prefix 25-29), not a weight (20-24)
    QString itemCode;           // the five-digit item code, leading zeros kept (ASCII digits)
    double weightKg = 0;        // weight labels
    double price = 0;           // price labels: whole currency units, tax included

    // The item code without its leading zeros, one character kept at least ("00000" gives "0").
    QString shortItemCode() const;
};

} // namespace zuvenika
