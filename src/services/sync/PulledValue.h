#pragma once

#include <QString>

class QJsonValue;

namespace zuvenika {

// A JSON number as it is; a string that spells a whole decimal number (plain or exponent form,
// blanks around it ignored, the same in every locale) as that number; anything else, and any
// value that is not finite, gives the fallback.
double jsonNumberOrString(const QJsonValue& value, double fallback);

// The readings of fields in records the cloud sends. A missing key reads like a JSON null.
class PulledValue
{
public:
    // Any value as text: a string unchanged, a number in its shortest decimal form ("42", "12.5"),
    // true and false as "true" and "false"; null, an array or an object give the empty text.
    static QString text(const QJsonValue& value);
    // A JSON string unchanged (an empty one stays empty); any other value gives the fallback.
    static QString string(const QJsonValue& value, const QString& fallback = QString());
    static double number(const QJsonValue& value, double fallback);
    // A number with an integral value that fits 32 bits; anything else gives the fallback.
    static int integer(const QJsonValue& value, int fallback);
    // JSON true or false; anything else gives the fallback.
    static bool boolean(const QJsonValue& value, bool fallback);
    // true or false, or a number: true only for 1; anything else gives the fallback.
    static bool flag(const QJsonValue& value, bool fallback);
};

} // namespace zuvenika
