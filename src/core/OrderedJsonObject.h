#pragma once

#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

namespace zuvenika {

// A JSON object written with its members in the order they were added. QJsonObject sorts its keys;
// records whose stored form lists its keys in a fixed order are written through this instead.
class OrderedJsonObject
{
public:
    OrderedJsonObject& add(const QString& key, const QJsonValue& value);

    // Compact JSON text ({"a":1,"b":"x"}), keys in insertion order.
    QString toCompactJson() const;

    // Compact JSON text of an array of such objects.
    static QString arrayToCompactJson(const QList<OrderedJsonObject>& items);

private:
    QList<QPair<QString, QJsonValue>> members;
};

} // namespace zuvenika
