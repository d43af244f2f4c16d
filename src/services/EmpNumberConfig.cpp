/*
 * Converts the employee-number settings to and from JSON and keeps their numbers within bounds.
 * Reading starts from the struct's defaults, replaces what the object holds in the right type and
 * ends with normalise. toJson writes the values as they stand, so a caller that changed fields
 * must call normalise first.
 */
#include "services/EmpNumberConfig.h"

#include "store/common/JsonFields.h"

#include <QtGlobal>

namespace zuvenika {

namespace {

// Text such as "4" gives the fallback, and so does a number that is not whole, such as 4.5.
int intMember(const QJsonObject& obj, const QString& key, int fallback)
{
    const QJsonValue v = obj.value(key);
    return v.isDouble() ? v.toInt(fallback) : fallback;
}

} // namespace

void EmpNumberConfig::normalise()
{
    paddingDigits = qBound(2, paddingDigits, 8);
    startNumber = qMax(1, startNumber);
    // Needs the start number already bounded: start 0 and next -3 become 1 and 1.
    nextSequence = qMax(startNumber, nextSequence);
}

QJsonObject EmpNumberConfig::toJson() const
{
    return QJsonObject{{QStringLiteral("scheme"), scheme},
                       {QStringLiteral("prefix"), prefix},
                       {QStringLiteral("separator"), separator},
                       {QStringLiteral("padding_digits"), paddingDigits},
                       {QStringLiteral("start_number"), startNumber},
                       {QStringLiteral("next_sequence"), nextSequence},
                       {QStringLiteral("custom_pattern"), customPattern},
                       {QStringLiteral("allow_manual_override"), allowManualOverride}};
}

EmpNumberConfig EmpNumberConfig::fromJson(const QJsonObject& object)
{
    EmpNumberConfig c;
    if (object.isEmpty())
        return c;
    c.scheme = json::stringMember(object, QStringLiteral("scheme")).value_or(c.scheme);
    c.prefix = json::stringMember(object, QStringLiteral("prefix")).value_or(c.prefix);
    c.separator = json::stringMember(object, QStringLiteral("separator")).value_or(c.separator);
    c.paddingDigits = intMember(object, QStringLiteral("padding_digits"), c.paddingDigits);
    c.startNumber = qMax(1, intMember(object, QStringLiteral("start_number"), c.startNumber));
    // Without a stored sequence, counting begins at the start number: start 500 gives next 500.
    c.nextSequence = intMember(object, QStringLiteral("next_sequence"), c.startNumber);
    c.customPattern = json::stringMember(object, QStringLiteral("custom_pattern")).value_or(c.customPattern);
    c.allowManualOverride = json::boolMember(object, QStringLiteral("allow_manual_override")).value_or(true);
    c.normalise();
    return c;
}

} // namespace zuvenika
