#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// Reads the members of one stored edge record: each member that is missing or of another JSON
// type gives the record's default. It also tells whether the object is exactly the record's
// stored form (every member read was there with its type, and there is no other), so that a
// record left unchanged can be written back as the very object it was read from.
class EdgeJsonFields
{
public:
    explicit EdgeJsonFields(const QJsonObject& obj)
        : obj(obj)
    {
    }

    QString text(const char* key, const QString& fallback = QString());
    QJsonObject object(const char* key);
    int integer(const char* key, int fallback);
    double number(const char* key, double fallback);
    bool flag(const char* key, bool fallback);

    // After every member was read: sets *exact (when given) to whether the object is the stored form.
    void report(bool* exact) const;

private:
    QJsonValue member(const char* key);

    const QJsonObject& obj;
    qsizetype matched = 0;
    bool allMatched = true;
};

} // namespace zuvenika
