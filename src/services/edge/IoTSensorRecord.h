#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One sensor of the premises with its latest reading and that reading's alarm (no history).
struct IoTSensorRecord
{
    // The bounds of a sensor that was given none: no lower and no upper limit in practice.
    static constexpr double kNoMinimum = -999999;
    static constexpr double kNoMaximum = 999999;

    QString id;        // a UUID
    QString device_id; // as the reporting device names itself; a stored sensor without one is dropped
    QString name;
    QString sensor_type = QStringLiteral("temperature");
    double value = 0;
    QString unit = QStringLiteral("°C"); // a stored sensor without the key reads with no unit
    double min_threshold = kNoMinimum;
    double max_threshold = kNoMaximum;
    bool alert_active = false;
    QString alert_message;
    QString last_seen; // local time of the latest reading
    QString source_ip; // where the latest reading came from

    bool operator==(const IoTSensorRecord&) const = default;
};

// The stored form: exactly the twelve keys (value and the thresholds numbers, alert_active a
// boolean, the others texts). A missing key reads as its member's default, the unit as empty.
// exact, when given: whether obj is exactly the stored form (its keys with their types, no other).
IoTSensorRecord iotSensorFromJson(const QJsonObject& obj, bool* exact = nullptr);
QJsonObject iotSensorToJson(const IoTSensorRecord& sensor);

} // namespace zuvenika
