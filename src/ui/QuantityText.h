#pragma once

#include <QString>

namespace zuvenika {

// Quantities as the pages show them: the general number form, at most six significant digits and
// no trailing zeros (1, 2.5, 0.333333), as C's %g writes them.
class QuantityText
{
public:
    static QString general(double quantity);
};

} // namespace zuvenika
