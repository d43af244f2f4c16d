/*
 * Converts a sensor between its record and a flat JSON object. Reading starts from a
 * default-constructed record and overwrites it field by field; writing spells the same twelve keys
 * again, so a key changed in one function must change in the other or its value is lost on the
 * next round trip.
 */
#include "services/edge/IoTSensorRecord.h"

#include "services/edge/EdgeJsonFields.h"

namespace zuvenika {

IoTSensorRecord iotSensorFromJson(const QJsonObject& obj, bool* exact)
{
    IoTSensorRecord s;
    EdgeJsonFields f(obj);
    s.id = f.text("id");
    s.device_id = f.text("device_id");
    s.name = f.text("name");
    s.sensor_type = f.text("sensor_type", s.sensor_type);
    s.value = f.number("value", s.value);
    // No fallback is passed here, unlike for sensor_type, so the member's own °C is overwritten:
    // {"value": 4} reads as 4 with an empty unit.
    s.unit = f.text("unit");
    s.min_threshold = f.number("min_threshold", s.min_threshold);
    s.max_threshold = f.number("max_threshold", s.max_threshold);
    s.alert_active = f.flag("alert_active", s.alert_active);
    s.alert_message = f.text("alert_message");
    s.last_seen = f.text("last_seen");
    s.source_ip = f.text("source_ip");
    f.report(exact);
    return s;
}

QJsonObject iotSensorToJson(const IoTSensorRecord& s)
{
    return QJsonObject{
        {QLatin1String("id"), s.id},
        {QLatin1String("device_id"), s.device_id},
        {QLatin1String("name"), s.name},
        {QLatin1String("sensor_type"), s.sensor_type},
        {QLatin1String("value"), s.value},
        {QLatin1String("unit"), s.unit},
        {QLatin1String("min_threshold"), s.min_threshold},
        {QLatin1String("max_threshold"), s.max_threshold},
        {QLatin1String("alert_active"), s.alert_active},
        {QLatin1String("alert_message"), s.alert_message},
        {QLatin1String("last_seen"), s.last_seen},
        {QLatin1String("source_ip"), s.source_ip},
    };
}

} // namespace zuvenika
