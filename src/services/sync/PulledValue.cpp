#include "services/sync/PulledValue.h"

#include <QJsonValue>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace zuvenika {

double jsonNumberOrString(const QJsonValue& value, double fallback)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        return std::isfinite(d) ? d : fallback;
    }
    if (!value.isString())
        return fallback;
    // Only plain decimal forms: no "inf", "nan", hexadecimal or thousands separators.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString text = value.toString().trimmed();
    if (!decimal.match(text).hasMatch())
        return fallback;
    bool ok = false;
    const double d = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(d) ? d : fallback;
}

QString PulledValue::text(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

QString PulledValue::string(const QJsonValue& value, const QString& fallback)
{
    return value.isString() ? value.toString() : fallback;
}

double PulledValue::number(const QJsonValue& value, double fallback)
{
    return jsonNumberOrString(value, fallback);
}

int PulledValue::integer(const QJsonValue& value, int fallback)
{
    if (!value.isDouble())
        return fallback;
    const double d = value.toDouble();
    if (!std::isfinite(d) || std::trunc(d) != d || d < double(std::numeric_limits<int>::min())
        || d > double(std::numeric_limits<int>::max()))
        return fallback;
    return int(d);
}

bool PulledValue::boolean(const QJsonValue& value, bool fallback)
{
    return value.isBool() ? value.toBool() : fallback;
}

bool PulledValue::flag(const QJsonValue& value, bool fallback)
{
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toDouble() == 1.0;
    return fallback;
}

} // namespace zuvenika
