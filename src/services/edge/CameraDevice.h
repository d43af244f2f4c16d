#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One camera of the premises: a gate number-plate camera, a counter or stockroom camera.
struct CameraDevice
{
    QString id; // a UUID; a stored camera without one is dropped on reading
    QString name;
    QString role = QStringLiteral("anpr_gate");         // "anpr_gate", "pos_counter", "car_wash", ...
    QString protocol = QStringLiteral("http_snapshot"); // "http_snapshot", "rtsp", "usb_webcam"
    QString url;
    QString last_plate; // the last number plate it reported
    QString last_seen;  // its last report, or its registration, as the writer formatted it
    bool is_online = true;

    bool operator==(const CameraDevice&) const = default;
};

// The stored form: exactly the eight keys (is_online a boolean, the others texts). A missing key
// keeps its member's default.
// exact, when given: whether obj is exactly the stored form (its keys with their types, no other).
CameraDevice cameraDeviceFromJson(const QJsonObject& obj, bool* exact = nullptr);
QJsonObject cameraDeviceToJson(const CameraDevice& camera);

} // namespace zuvenika
