#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QVarLengthArray>

class QJsonArray;

namespace zuvenika {

// A JSON object written straight into compact text, byte for byte as QJsonDocument writes a
// QJsonObject holding the same members: keys sorted, a later value of a key replacing the earlier
// one, a whole number as an integer, strings escaped as the toolkit escapes them. For records
// written by the million, where building each QJsonObject first cost more than the rest of the
// work. The insert overloads take what QJsonObject::insert takes, so one filler serves both.
class CompactJsonObject
{
public:
    void insert(QLatin1String key, const QString& value);
    void insert(QLatin1String key, const char* utf8);
    void insert(QLatin1String key, double value);
    void insert(QLatin1String key, int value);
    void insert(QLatin1String key, bool value);
    void insert(QLatin1String key, const QJsonArray& value); // through the toolkit's own writer
    template <typename Value>
    void insert(const char* key, const Value& value)
    {
        insert(QLatin1String(key), value);
    }
    // A member whose value is given as JSON text already in that compact form.
    void insertText(QLatin1String key, QByteArrayView json);

    // Appends the object's text ("{...}") to out.
    void appendTo(QByteArray& out) const;

    // A JSON string ("..." with its escapes) and a number, as QJsonDocument writes them.
    static void appendString(QByteArray& out, QStringView s);
    static void appendNumber(QByteArray& out, double value);

private:
    struct Member
    {
        QLatin1String key;
        qsizetype begin;
        qsizetype end;
    };
    void begin(QLatin1String key);
    void end();

    QByteArray values;
    QVarLengthArray<Member, 24> members;
};

} // namespace zuvenika
