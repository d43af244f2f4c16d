/*
 * Reads single keys of a cloud record into the caller's fields, with one shared test deciding
 * whether a field is touched at all.
 */
#include "services/sync/PulledFields.h"

#include "services/sync/PulledValue.h"

namespace zuvenika {

PulledFields::PulledFields(const QJsonObject& element, bool existingRow)
    : object(element)
    , existing(existingRow)
{
}

bool PulledFields::has(const char* key) const
{
    return object.contains(QLatin1String(key));
}

// With a local tax rate of 16 and no such key in the element, an existing row keeps 16 and a new
// record gets the fallback. A key that is present but null is still read, so it can replace the
// local value.
bool PulledFields::reads(const char* key) const
{
    return !existing || has(key);
}

void PulledFields::text(const char* key, QString& field, const QString& fallback) const
{
    if (reads(key)) {
        const QString value = PulledValue::text(object.value(QLatin1String(key)));
        // Empty text also takes the fallback here, whereas string() leaves that choice to its
        // reading.
        field = value.isEmpty() ? fallback : value;
    }
}

void PulledFields::string(const char* key, QString& field, const QString& fallback) const
{
    if (reads(key))
        field = PulledValue::string(object.value(QLatin1String(key)), fallback);
}

void PulledFields::number(const char* key, double& field, double fallback) const
{
    if (reads(key))
        field = PulledValue::number(object.value(QLatin1String(key)), fallback);
}

void PulledFields::integer(const char* key, int& field, int fallback) const
{
    if (reads(key))
        field = PulledValue::integer(object.value(QLatin1String(key)), fallback);
}

void PulledFields::boolean(const char* key, bool& field, bool fallback) const
{
    if (reads(key))
        field = PulledValue::boolean(object.value(QLatin1String(key)), fallback);
}

void PulledFields::flag(const char* key, bool& field, bool fallback) const
{
    if (reads(key))
        field = PulledValue::flag(object.value(QLatin1String(key)), fallback);
}

} // namespace zuvenika
