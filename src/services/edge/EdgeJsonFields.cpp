/*
 * Each typed reader looks up one member, then either counts it as matched or clears allMatched and
 * returns the default. report compares that count with the size of the object, so it must come
 * last and each key may be read only once.
 */
#include "services/edge/EdgeJsonFields.h"

#include <QJsonValue>

namespace zuvenika {

QJsonValue EdgeJsonFields::member(const char* key)
{
    return obj.value(QLatin1String(key));
}

QString EdgeJsonFields::text(const char* key, const QString& fallback)
{
    const QJsonValue v = member(key);
    if (!v.isString()) {
        allMatched = false;
        return fallback;
    }
    ++matched;
    return v.toString();
}

QJsonObject EdgeJsonFields::object(const char* key)
{
    const QJsonValue v = member(key);
    if (!v.isObject()) {
        allMatched = false;
        return QJsonObject();
    }
    ++matched;
    return v.toObject();
}

int EdgeJsonFields::integer(const char* key, int fallback)
{
    const QJsonValue v = member(key);
    const int n = v.toInt(fallback);
    // For 3.5 toInt gives the fallback, which differs from 3.5, so fractions and numbers beyond
    // int are refused like texts.
    if (!v.isDouble() || double(n) != v.toDouble()) {
        allMatched = false;
        return fallback;
    }
    ++matched;
    return n;
}

double EdgeJsonFields::number(const char* key, double fallback)
{
    const QJsonValue v = member(key);
    if (!v.isDouble()) {
        allMatched = false;
        return fallback;
    }
    ++matched;
    return v.toDouble();
}

bool EdgeJsonFields::flag(const char* key, bool fallback)
{
    const QJsonValue v = member(key);
    if (!v.isBool()) {
        allMatched = false;
        return fallback;
    }
    ++matched;
    return v.toBool();
}

void EdgeJsonFields::report(bool* exact) const
{
    // An extra member shows in the count: five matched out of six is not exact.
    if (exact)
        *exact = allMatched && matched == obj.size();
}

} // namespace zuvenika
