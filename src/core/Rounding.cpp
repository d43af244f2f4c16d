#include "core/Rounding.h"

#include <cmath>

namespace zuvenika {

double roundHalfAwayFromZero(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // A few units in the last place of the scaled value: enough to lift a binary near-half over
    // the half, far too little to move any other value.
    const double nudge = std::fabs(scaled) * 4 * 2.220446049250313e-16;
    return std::round(scaled + std::copysign(nudge, scaled)) / scale;
}

} // namespace zuvenika
