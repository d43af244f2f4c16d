#include "core/Rounding.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

namespace zuvenika {

namespace {

// The old way, for a count of decimals the decimal form below does not take.
double roundScaled(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

} // namespace

double roundHalfAwayFromZero(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    if (decimals < 0 || decimals > 17)
        return roundScaled(value, decimals);
    // The decision is made on the value's shortest decimal form, which reads back as the same
    // double: 1.0005 is "1.0005", a half, whatever its binary form; and a large amount is never
    // moved by a margin meant for small ones.
    const double magnitude = std::fabs(value);
    char text[400];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed);
    if (written.ec != std::errc())
        return roundScaled(value, decimals);
    const std::string digits(text, written.ptr);
    const std::size_t point = digits.find('.');
    const std::string whole = point == std::string::npos ? digits : digits.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);
    const std::size_t kept = std::size_t(decimals);
    if (fraction.size() <= kept)
        return value;
    bool up = fraction[kept] >= '5';
    if (!up) {
        // A sum or a product that should be a half but came out a few units in the last place
        // below it (2.4999999999999996): where those units are far smaller than any digit a
        // business writes, it rounds as the half it stands for.
        const double scaled = magnitude * std::pow(10.0, decimals);
        const double margin = scaled * 4 * DBL_EPSILON;
        up = margin < 1e-6 && scaled - std::floor(scaled) >= 0.5 - margin;
    }
    std::string number = whole + fraction.substr(0, kept);
    if (up) {
        std::size_t i = number.size();
        while (i > 0 && number[i - 1] == '9')
            number[--i] = '0';
        if (i == 0)
            number.insert(number.begin(), '1');
        else
            ++number[i - 1];
    }
    if (kept > 0)
        number.insert(number.size() - kept, 1, '.');
    double rounded = 0;
    const std::from_chars_result read = std::from_chars(number.data(), number.data() + number.size(), rounded);
    if (read.ec != std::errc())
        return roundScaled(value, decimals);
    return std::copysign(rounded, value);
}

} // namespace zuvenika
