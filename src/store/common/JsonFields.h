#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace zuvenika::json {

// Any JSON value as text: strings as they are, numbers in shortest decimal form, booleans as
// "true"/"false"; objects, arrays, null and undefined give an empty text.
QString anyToText(const QJsonValue& value);

// The member when it is a JSON string, otherwise nothing.
std::optional<QString> stringMember(const QJsonObject& obj, const QString& key);
std::optional<bool> boolMember(const QJsonObject& obj, const QString& key);

// The member as an object; a missing member or one of another type gives an empty object.
QJsonObject objectMember(const QJsonObject& obj, const QString& key);

// Parses text as a JSON object; anything else gives an empty object.
QJsonObject parseObject(const QString& text);

QString compact(const QJsonObject& obj);

// A text for a payload, JSON null when empty (for optional times and dates).
QJsonValue textOrNull(const QString& text);

} // namespace zuvenika::json
