/*
 * Keeps the registry of cameras and the list of IoT sensors with their latest reading, each as one
 * device-wide list of the edge store. A change takes the edge lock, reads the list with
 * loadForChange, alters it and saves it whole; plain reads take no lock. ingestIoTReading finds or
 * creates the sensor of a reading, works out its alarm state and returns the resulting record.
 */
#include "services/edge/EdgeEcosystemStore.h"

#include "services/edge/EdgeList.h"
#include "services/edge/EdgeStoreLock.h"
#include "store/VaultCore.h"

#include <algorithm>

namespace zuvenika {

namespace {

const EdgeList<CameraDevice> kCameraList("edge_cameras_registry", cameraDeviceFromJson, cameraDeviceToJson,
                                         &CameraDevice::id);
const EdgeList<IoTSensorRecord> kSensorList("edge_iot_sensors", iotSensorFromJson, iotSensorToJson,
                                            &IoTSensorRecord::device_id);

// A reading's value or bound as the alarm texts write it.
QString oneDecimal(double v)
{
    // One digit after the point, so 8 is written 8.0.
    return QString::number(v, 'f', 1);
}

// The alarm of a known sensor's reading: above the maximum first, then below the minimum. A
// reading that is no number compares false both ways and is normal.
void setReadingAlarm(IoTSensorRecord& s)
{
    // A value equal to a bound is normal. The comparison uses the full value while the text is
    // rounded, so 8.04 against a maximum of 8 is an alarm that reads 8.0 on both sides.
    if (s.value > s.max_threshold) {
        s.alert_active = true;
        // The unit fills both places of %2: 9.3 °C against a maximum of 8 gives HIGH ALERT: 9.3 °C
        // exceeds max 8.0 °C.
        s.alert_message = QStringLiteral("HIGH ALERT: %1 %2 exceeds max %3 %2")
                              .arg(oneDecimal(s.value), s.unit, oneDecimal(s.max_threshold));
    } else if (s.value < s.min_threshold) {
        s.alert_active = true;
        s.alert_message = QStringLiteral("LOW ALERT: %1 %2 below min %3 %2")
                              .arg(oneDecimal(s.value), s.unit, oneDecimal(s.min_threshold));
    } else {
        s.alert_active = false;
        s.alert_message = QStringLiteral("Normal");
    }
}

} // namespace

std::vector<CameraDevice> EdgeEcosystemStore::getCameras(VaultCore* db)
{
    return kCameraList.load(db);
}

// Replaces the whole stored camera with the same id, keeping its place in the list, or appends a
// new one. Fields left empty by the caller are not filled from the stored camera.
void EdgeEcosystemStore::saveCamera(VaultCore* db, const CameraDevice& camera)
{
    EdgeStoreLock lock;
    std::vector<CameraDevice> cameras = kCameraList.loadForChange(db);
    CameraDevice saved = camera;
    // The id must be set before saving, because an entry without one is dropped when the list is
    // next read.
    if (saved.id.isEmpty())
        saved.id = VaultCore::newUuid();
    if (saved.last_seen.isEmpty())
        saved.last_seen = localNow();
    const auto stored =
        std::find_if(cameras.begin(), cameras.end(), [&](const CameraDevice& c) { return c.id == saved.id; });
    if (stored != cameras.end())
        *stored = saved;
    else
        cameras.push_back(saved);
    kCameraList.save(db, cameras);
}

void EdgeEcosystemStore::removeCamera(VaultCore* db, const QString& id)
{
    EdgeStoreLock lock;
    std::vector<CameraDevice> cameras = kCameraList.loadForChange(db);
    // An unknown id removes nothing; the list is then written back with the same entries.
    std::erase_if(cameras, [&](const CameraDevice& c) { return c.id == id; });
    kCameraList.save(db, cameras);
}

std::vector<IoTSensorRecord> EdgeEcosystemStore::getIoTSensors(VaultCore* db)
{
    return kSensorList.load(db);
}

IoTSensorRecord EdgeEcosystemStore::ingestIoTReading(VaultCore* db, const QString& deviceId, const QString& name,
                                                     const QString& sensorType, double value, const QString& unit,
                                                     const QString& sourceIp, double minThreshold, double maxThreshold,
                                                     bool thresholdsGiven)
{
    EdgeStoreLock lock;
    std::vector<IoTSensorRecord> sensors = kSensorList.loadForChange(db);
    const QString device = deviceId.trimmed();
    // Ids match after trimming and without regard to case: a reading from iot-7 updates IOT-7, and
    // the stored spelling stays.
    const auto known = std::find_if(sensors.begin(), sensors.end(), [&](const IoTSensorRecord& s) {
        return s.device_id.compare(device, Qt::CaseInsensitive) == 0;
    });
    if (known != sensors.end()) {
        IoTSensorRecord& s = *known;
        if (!name.trimmed().isEmpty())
            s.name = name.trimmed();
        if (!sensorType.trimmed().isEmpty())
            s.sensor_type = sensorType.trimmed();
        if (!unit.trimmed().isEmpty())
            s.unit = unit.trimmed();
        // Without given thresholds the stored bounds stay, and the new value is judged by those.
        if (thresholdsGiven) {
            s.min_threshold = minThreshold;
            s.max_threshold = maxThreshold;
        }
        s.value = value;
        s.source_ip = sourceIp;
        s.last_seen = localNow();
        // Must follow the changes of value, unit and bounds, since it reads all of them from the
        // record.
        setReadingAlarm(s);
        const IoTSensorRecord updated = s;
        kSensorList.save(db, sensors);
        return updated;
    }

    IoTSensorRecord s;
    s.id = VaultCore::newUuid();
    // A reading without a device id always creates a sensor, as no listed sensor has an empty id.
    // The caller learns the generated one from the returned record.
    s.device_id = device.isEmpty() ? QStringLiteral("IOT-") + VaultCore::newUuid().left(6).toUpper() : device;
    s.name = name.trimmed().isEmpty() ? s.device_id : name.trimmed();
    if (!sensorType.trimmed().isEmpty())
        s.sensor_type = sensorType.trimmed();
    s.unit = unit.trimmed();
    // Checked after the type is settled, so the record's default type counts as well when none was
    // sent.
    if (s.unit.isEmpty() && s.sensor_type == QLatin1String("temperature"))
        s.unit = QStringLiteral("°C");
    s.value = value;
    // A new sensor has no earlier bounds, so these are taken whatever thresholdsGiven says.
    s.min_threshold = minThreshold;
    s.max_threshold = maxThreshold;
    s.source_ip = sourceIp;
    s.last_seen = localNow();
    // The first reading gets a general alarm text; from the second on, setReadingAlarm names the
    // bound that was passed.
    s.alert_active = value < minThreshold || value > maxThreshold;
    s.alert_message = s.alert_active ? QStringLiteral("Threshold Exceeded") : QStringLiteral("Normal");
    // At the bound the reading is answered but not listed; the list is left as it was.
    if (sensors.size() >= std::size_t(kMaxIoTSensors))
        return s;
    sensors.push_back(s);
    kSensorList.save(db, sensors);
    return s;
}

void EdgeEcosystemStore::removeIoTSensor(VaultCore* db, const QString& deviceId)
{
    EdgeStoreLock lock;
    std::vector<IoTSensorRecord> sensors = kSensorList.loadForChange(db);
    std::erase_if(sensors, [&](const IoTSensorRecord& s) { return s.device_id == deviceId; });
    kSensorList.save(db, sensors);
}

QJsonArray EdgeEcosystemStore::iotSensorsToJson(VaultCore* db)
{
    QJsonArray out;
    // Passes on the stored objects unread, so no defaults are filled in, and an entry without a
    // device_id, which getIoTSensors drops, still appears here.
    for (const QJsonObject& element : kSensorList.storedObjects(db))
        out.append(element);
    return out;
}

} // namespace zuvenika
