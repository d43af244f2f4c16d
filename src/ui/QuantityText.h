#pragma once

#include <QString>

namespace zuvenika {

// Quantities as the pages show them: the general number form, at most six significant digits and
// no trailing zeros (1, 2.5, 0.333333), as C's %g writes them;
// a million or more written out whole (6164000), at most three decimals.
class QuantityText
{
public:
    static QString general(double quantity);
};

} // namespace zuvenika
