/*
 * Keeps key/value pairs in a plain list and joins them into JSON text by hand, which is what keeps
 * the order of the add calls. Qt still writes each key and value.
 */
#include "core/OrderedJsonObject.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace zuvenika {

namespace {

// One value as compact JSON text, escaped by Qt's own writer.
QString compactValueText(const QJsonValue& value)
{
    // A lone value is put in an array so QJsonDocument can write it: "x" becomes ["x"].
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2)); // strip the array's brackets
}

} // namespace

OrderedJsonObject& OrderedJsonObject::add(const QString& key, const QJsonValue& value)
{
    // Nothing looks for an equal key, so adding one twice writes it twice.
    members.append({key, value});
    return *this;
}

QString OrderedJsonObject::toCompactJson() const
{
    QString out = QStringLiteral("{");
    for (qsizetype i = 0; i < members.size(); ++i) {
        if (i > 0)
            out += u',';
        out += compactValueText(members.at(i).first) + u':' + compactValueText(members.at(i).second);
    }
    return out + u'}';
}

QString OrderedJsonObject::arrayToCompactJson(const QList<OrderedJsonObject>& items)
{
    QString out = QStringLiteral("[");
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += u',';
        out += items.at(i).toCompactJson();
    }
    return out + u']';
}

} // namespace zuvenika
