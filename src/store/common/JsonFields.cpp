/*
 * Converts between JSON and Qt types without reporting errors: a wrong type, a missing key or
 * unparsable text simply comes out empty. The optional-returning readers still tell a missing or
 * mistyped member from one that is present but empty or false. The object readers fold all of
 * these into one empty object, so their callers cannot tell them apart.
 */
#include "store/common/JsonFields.h"

#include <QJsonDocument>
#include <QLocale>

#include <cmath>

namespace zuvenika::json {

QString anyToText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // Whole numbers print without a fraction, others in the shortest round-trip form. The range
        // is checked first: converting a number beyond 64 bits to an integer is undefined.
        if (std::abs(d) < 9.0e15 && d == std::trunc(d))
            return QString::number(qint64(d));
        // 12.50 prints as 12.5, while 1e16 fails the range check above and prints as 1e+16.
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return {};
    }
}

std::optional<QString> stringMember(const QJsonObject& obj, const QString& key)
{
    const QJsonValue v = obj.value(key);
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}

std::optional<bool> boolMember(const QJsonObject& obj, const QString& key)
{
    const QJsonValue v = obj.value(key);
    if (!v.isBool())
        return std::nullopt;
    return v.toBool();
}

QJsonObject objectMember(const QJsonObject& obj, const QString& key)
{
    const QJsonValue v = obj.value(key);
    return v.isObject() ? v.toObject() : QJsonObject();
}

QJsonObject parseObject(const QString& text)
{
    // Broken text gives a null document, which is not an object, so it ends the same way as a
    // top-level array.
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    return doc.isObject() ? doc.object() : QJsonObject();
}

QString compact(const QJsonObject& obj)
{
    return QString::fromUtf8(QJsonDocument(obj).toJson(QJsonDocument::Compact));
}

QJsonValue textOrNull(const QString& text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

} // namespace zuvenika::json
