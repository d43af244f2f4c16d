#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One capture of a phone, camera or scanner (a number plate, an identity document, a receipt, a
// scanned code) with the fields parsed out of its text.
struct CaptureEventRecord
{
    QString id;
    QString capture_type; // "plate", "id_card", "receipt", "barcode", ...
    QString raw_text;
    QJsonObject parsed_fields;
    QString image_base64;
    QString source_device;
    QString created_at;

    bool operator==(const CaptureEventRecord&) const = default;
};

// The stored form: exactly the seven keys; a missing key reads empty.
// exact, when given: whether obj is exactly the stored form (its keys with their types, no other).
CaptureEventRecord captureEventFromJson(const QJsonObject& obj, bool* exact = nullptr);
QJsonObject captureEventToJson(const CaptureEventRecord& event);

} // namespace zuvenika
