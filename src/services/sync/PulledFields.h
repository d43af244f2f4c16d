#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One record the cloud sent, read field by field into a record value. For a row that exists
// locally, a key the cloud left out keeps the local value already in the field (a default never
// overwrites a stored tax rate, status or card serial); otherwise the key is read with its
// reading (PulledValue) and its default, a missing key counting as null.
class PulledFields
{
public:
    PulledFields(const QJsonObject& element, bool existingRow);

    const QJsonObject& element() const { return object; }
    bool existingRow() const { return existing; }
    bool has(const char* key) const;

    void text(const char* key, QString& field, const QString& fallback = QString()) const;
    void string(const char* key, QString& field, const QString& fallback = QString()) const;
    void number(const char* key, double& field, double fallback) const;
    void integer(const char* key, int& field, int fallback) const;
    void boolean(const char* key, bool& field, bool fallback) const;
    void flag(const char* key, bool& field, bool fallback) const;

private:
    // False when the key is missing from a record whose local row stays as it is.
    bool reads(const char* key) const;

    QJsonObject object;
    bool existing = false;
};

} // namespace zuvenika
