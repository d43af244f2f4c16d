#pragma once

namespace zuvenika {

// Rounds to a number of decimals, halves away from zero. A value that reads as an exact half in
// decimal but lies a hair below it in binary (1.0005 is 1.000499999...) still rounds away.
double roundHalfAwayFromZero(double value, int decimals);

} // namespace zuvenika
