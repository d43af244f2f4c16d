// The premises' cameras and sensors: cameras replaced in place by id, sensor readings with their
// alarms (the first reading of a new sensor, the HIGH and LOW texts, bounds kept or replaced),
// device ids matched without letter case but removed exactly, new sensor ids and the bound on
// listed sensors, and the stored sensor objects handed on as they are.
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "services/edge/EdgeEcosystemStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// 10:00 in the shop (UTC+3).
const QDateTime kDevicesMorning(QDate(2026, 3, 15), QTime(7, 0), Qt::UTC);

// Fields not set here keep CameraDevice's defaults, which is how cameras() can check role and
// is_online. last_seen is set, so a test that wants the store to fill it must clear it first.
CameraDevice gateCamera(const QString& id, const QString& name)
{
    CameraDevice c;
    c.id = id;
    c.name = name;
    c.url = QStringLiteral("http://192.168.1.40/snapshot.jpg");
    c.last_seen = QStringLiteral("2026-03-14T18:00:00");
    return c;
}

// The lines come in the order the store returns, so comparing the list checks the position of a
// replaced camera as well as its name.
QStringList cameraLines(VaultCore* db)
{
    QStringList out;
    for (const CameraDevice& c : EdgeEcosystemStore::getCameras(db))
        out << c.id + QLatin1Char(' ') + c.name;
    return out;
}

// One reading as "device,name,type,value,unit,min,max,given" (given: 1 or 0).
IoTSensorRecord ingestLine(VaultCore* db, const QString& line)
{
    // split keeps empty parts, so "fridge-1,,,3,,4.5,8,1" still gives eight and each empty one
    // means a value not given. An empty number reads as 0 and "nan" as NaN. No field can hold a
    // comma.
    const QStringList p = line.split(u',');
    Q_ASSERT(p.size() == 8);
    return EdgeEcosystemStore::ingestIoTReading(db, p[0], p[1], p[2], p[3].toDouble(), p[4], "192.168.1.77",
                                                p[5].toDouble(), p[6].toDouble(), p[7] == QLatin1String("1"));
}

// What a test compares of a sensor: "device|name|type|unit|min|max|alert|message".
QString sensorLine(const IoTSensorRecord& s)
{
    // The numbers use QString's default six significant digits, so 8.0 prints as "8" and the bound
    // -999999 still prints in full. The value, record id, time and source address are left out;
    // readings() checks the last three separately.
    return QStringList{s.device_id,
                       s.name,
                       s.sensor_type,
                       s.unit,
                       QString::number(s.min_threshold),
                       QString::number(s.max_threshold),
                       s.alert_active ? "alert" : "quiet",
                       s.alert_message}
        .join(u'|');
}

// Writing the array directly fills the list without n readings. Device probe-i stands at index i,
// which newDeviceIdsAndTheBound() relies on when it looks for probe-7 at index 7.
QString storedSensors(int n)
{
    QJsonArray sensors;
    for (int i = 0; i < n; ++i) {
        IoTSensorRecord s;
        s.id = VaultCore::newUuid();
        s.device_id = QStringLiteral("probe-%1").arg(i);
        s.name = s.device_id;
        sensors.append(iotSensorToJson(s));
    }
    return QString::fromUtf8(QJsonDocument(sensors).toJson(QJsonDocument::Compact));
}

} // namespace

// Each test runs on a fixture of its own, opened in init() and dropped in cleanup(), so no sensor
// or camera carries over from one test or data row to the next.
class TstEdgeDevices : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> f;
    // Borrowed from the fixture: valid only from init() until cleanup() resets f.
    VaultCore* db = nullptr;

private slots:
    void init()
    {
        // The fixture is given a fixed moment, and the tests expect times filled in by the store
        // to read 10:00:00 on that day.
        f = std::make_unique<StoreFixture>(kDevicesMorning);
        QVERIFY(f->open());
        db = &f->store();
    }
    void cleanup()
    {
        // Cleared before the fixture goes, so the pointer never outlives the store it points into.
        db = nullptr;
        f.reset();
    }

    void cameras()
    {
        EdgeEcosystemStore::saveCamera(db, gateCamera("cam-1", "Gate"));
        EdgeEcosystemStore::saveCamera(db, gateCamera("cam-2", "Stockroom"));
        // The same id as the first save: the entry takes the new name and stays ahead of cam-2
        // instead of being added a third time.
        EdgeEcosystemStore::saveCamera(db, gateCamera("cam-1", "Main gate"));
        QCOMPARE(cameraLines(db), (QStringList{"cam-1 Main gate", "cam-2 Stockroom"}));
        // A last_seen that the caller filled in is kept, although the fixture's clock stands at
        // the next morning.
        QCOMPARE(EdgeEcosystemStore::getCameras(db).front().last_seen, QStringLiteral("2026-03-14T18:00:00"));

        // With neither an id nor a time, the store has to supply both; the checks below look for a
        // generated id and the fixture's own time.
        CameraDevice unnamed = gateCamera(QString(), "Car wash");
        unnamed.last_seen.clear();
        EdgeEcosystemStore::saveCamera(db, unnamed);
        const CameraDevice added = EdgeEcosystemStore::getCameras(db).back();
        // The generated id is a UUID in lower case without the braces that QUuid::toString() adds
        // by default.
        QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
                    .match(added.id)
                    .hasMatch());
        QCOMPARE(added.last_seen, QStringLiteral("2026-03-15T10:00:00"));
        QCOMPARE(added.role, QStringLiteral("anpr_gate"));
        QVERIFY(added.is_online);

        // Removal matches the id exactly, letter case included.
        EdgeEcosystemStore::removeCamera(db, "CAM-1");
        // Still cam-1, cam-2 and the camera with the generated id: "CAM-1" removed nothing.
        QCOMPARE(int(EdgeEcosystemStore::getCameras(db).size()), 3);
        EdgeEcosystemStore::removeCamera(db, "cam-1");
        QCOMPARE(cameraLines(db), (QStringList{"cam-2 Stockroom", added.id + " Car wash"}));
    }

    // A camera stored without id is not read, and the next change leaves it out.
    void storedCameraWithoutId()
    {
        // The second entry holds just an id and a name, so the fields checked below must come from
        // defaults.
        QVERIFY(
            db->setSecret("edge_cameras_registry",
                          "[{\"name\":\"Lost\",\"url\":\"rtsp://10.0.0.9\"},{\"id\":\"cam-7\",\"name\":\"Till\"}]"));
        const std::vector<CameraDevice> read = EdgeEcosystemStore::getCameras(db);
        QCOMPARE(int(read.size()), 1);
        QCOMPARE(read[0].protocol, QStringLiteral("http_snapshot"));
        QVERIFY(read[0].is_online);
        EdgeEcosystemStore::saveCamera(db, gateCamera("cam-8", "Gate"));
        // QJsonObject keeps its keys sorted, so the stored text can be compared whole. "Lost" is
        // gone, cam-7 is written with its defaults filled in, and cam-8 follows it.
        QCOMPARE(db->getSecret("edge_cameras_registry"),
                 QStringLiteral(R"([{"id":"cam-7","is_online":true,"last_plate":"","last_seen":"","name":"Till",)"
                                R"("protocol":"http_snapshot","role":"anpr_gate","url":""},{"id":"cam-8",)"
                                R"("is_online":true,"last_plate":"","last_seen":"2026-03-14T18:00:00","name":"Gate",)"
                                R"("protocol":"http_snapshot","role":"anpr_gate",)"
                                "\"url\":\"http://192.168.1.40/snapshot.jpg\"}]"));
    }

    void readings_data()
    {
        // A row feeds its readings in turn to one store; "last" describes the sensor hit by the
        // final reading, and "listed" is the number of sensors afterwards.
        QTest::addColumn<QStringList>("readings");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("listed");
        // 3 is below 4.5, but a sensor's first reading gets the general text, not the LOW one. The
        // next row sends the same value twice and gets the LOW text.
        QTest::newRow("a new sensor outside its bounds")
            << QStringList{"fridge-1,Fridge,temperature,3,°C,4.5,8,1"}
            << "fridge-1|Fridge|temperature|°C|4.5|8|alert|Threshold Exceeded" << 1;
        // The second reading leaves name, type and unit empty, so the stored ones stay. The alarm
        // text shows one decimal: 3 becomes 3.0.
        QTest::newRow("its next reading below the minimum")
            << QStringList{"fridge-1,Fridge,temperature,3,°C,4.5,8,1", "fridge-1,,,3,,4.5,8,1"}
            << "fridge-1|Fridge|temperature|°C|4.5|8|alert|LOW ALERT: 3.0 °C below min 4.5 °C" << 1;
        // The alarm text rounds to one decimal, so 9.26 appears as 9.3.
        QTest::newRow("above the maximum")
            << QStringList{"fridge-1,Fridge,temperature,5,°C,4.5,8,1", "fridge-1,,,9.26,,4.5,8,1"}
            << "fridge-1|Fridge|temperature|°C|4.5|8|alert|HIGH ALERT: 9.3 °C exceeds max 8.0 °C" << 1;
        QTest::newRow("back within the bounds")
            << QStringList{"fridge-1,Fridge,temperature,3,°C,4.5,8,1", "fridge-1,,,6,,4.5,8,1"}
            << "fridge-1|Fridge|temperature|°C|4.5|8|quiet|Normal" << 1;
        // 50 is both above the maximum 40 and below the minimum 60. The HIGH text must win, so the
        // order of the two checks matters.
        QTest::newRow("a minimum above the maximum: the HIGH text")
            << QStringList{"hum-1,Store room,humidity,50,%,60,40,1", "hum-1,,,50,,60,40,1"}
            << "hum-1|Store room|humidity|%|60|40|alert|HIGH ALERT: 50.0 % exceeds max 40.0 %" << 1;
        // The closing 0 says that no thresholds were given. Had the passed -999999 and 999999 been
        // taken, 9 would be quiet; against the kept maximum of 8 it raises the alarm.
        QTest::newRow("no thresholds given: the stored bounds stay")
            << QStringList{"fridge-1,Fridge,temperature,5,°C,2,8,1", "fridge-1,,,9,,-999999,999999,0"}
            << "fridge-1|Fridge|temperature|°C|2|8|alert|HIGH ALERT: 9.0 °C exceeds max 8.0 °C" << 1;
        // There are no stored bounds to keep yet, so 2 and 8 apply in spite of the closing 0, and
        // 9 exceeds 8. The empty name becomes the device id.
        QTest::newRow("a new sensor takes the bounds passed, given or not")
            << QStringList{"fridge-2,,temperature,9,,2,8,0"}
            << "fridge-2|fridge-2|temperature|°C|2|8|alert|Threshold Exceeded" << 1;
        // The given texts are trimmed. The empty bounds read as 0 and 0 but are marked as not
        // given; had they replaced 0 and 100, the value 41 would raise an alarm.
        QTest::newRow("name, type and unit replaced when given")
            << QStringList{"tank-1,Tank,level,40,cm,0,100,1", "tank-1, Water tank , volume ,41, l ,,,0"}
            << "tank-1|Water tank|volume|l|0|100|quiet|Normal" << 1;
        // Types are compared with letter case, so °C is not filled in for this spelling. The
        // blanks around the device id are trimmed.
        QTest::newRow("Temperature is another type, without a unit")
            << QStringList{" probe-3 ,,Temperature,5,,0,10,1"} << "probe-3|probe-3|Temperature||0|10|quiet|Normal" << 1;
        QTest::newRow("no type is temperature in °C")
            << QStringList{"probe-4,,,5,,0,10,1"} << "probe-4|probe-4|temperature|°C|0|10|quiet|Normal" << 1;
        // The match ignores case, but the sensor keeps the id it was first stored under.
        QTest::newRow("ABC is the stored abc")
            << QStringList{"abc,Cold room,temperature,5,°C,0,10,1", "ABC,,,11,,0,10,1"}
            << "abc|Cold room|temperature|°C|0|10|alert|HIGH ALERT: 11.0 °C exceeds max 10.0 °C" << 1;
        // NaN compares false with both bounds, so neither alarm applies and the sensor stays
        // "Normal".
        QTest::newRow("a reading that is no number raises no alarm")
            << QStringList{"probe-5,,,5,,0,10,1", "probe-5,,,nan,,0,10,1"}
            << "probe-5|probe-5|temperature|°C|0|10|quiet|Normal" << 1;
        QTest::newRow("two sensors") << QStringList{"probe-6,,,5,,0,10,1", "probe-7,,,5,,0,10,1"}
                                     << "probe-7|probe-7|temperature|°C|0|10|quiet|Normal" << 2;
    }
    void readings()
    {
        QFETCH(QStringList, readings);
        QFETCH(QString, last);
        QFETCH(int, listed);
        IoTSensorRecord returned;
        // Only the answer to the final reading is kept for the comparison; earlier ones just
        // prepare the stored state.
        for (const QString& r : readings)
            returned = ingestLine(db, r);
        QCOMPARE(sensorLine(returned), last);
        const std::vector<IoTSensorRecord> sensors = EdgeEcosystemStore::getIoTSensors(db);
        QCOMPARE(int(sensors.size()), listed);
        // The final reading of each row belongs to the sensor listed last, so back() is the one to
        // compare with the answer.
        const IoTSensorRecord stored = sensors.back();
        QCOMPARE(sensorLine(stored), last);
        QCOMPARE(stored.last_seen, QStringLiteral("2026-03-15T10:00:00"));
        QCOMPARE(stored.source_ip, QStringLiteral("192.168.1.77"));
        // The answer carries the id of the stored record, also when the reading updated a sensor
        // already listed.
        QCOMPARE(stored.id, returned.id);
    }

    // Readings match device ids without letter case; removal is exact.
    void removalIsExact()
    {
        ingestLine(db, "abc,,,5,,0,10,1");
        EdgeEcosystemStore::removeIoTSensor(db, "ABC");
        QCOMPARE(EdgeEcosystemStore::getIoTSensors(db).front().device_id, QStringLiteral("abc"));
        EdgeEcosystemStore::removeIoTSensor(db, "abc");
        QVERIFY(EdgeEcosystemStore::getIoTSensors(db).empty());
    }

    // A reading without a device id is a new sensor every time, with a new IOT- id, until 500
    // are listed; then it is answered but not stored, while listed sensors still take readings.
    void newDeviceIdsAndTheBound()
    {
        const QRegularExpression form("^IOT-[0-9A-F]{6}$");
        QSet<QString> ids;
        for (int i = 0; i < 3; ++i) {
            // The device id is a single blank, which counts as none once trimmed. The generated id
            // then serves as the name too.
            const IoTSensorRecord s = ingestLine(db, " ,,,5,,0,10,1");
            QVERIFY2(form.match(s.device_id).hasMatch(), qPrintable(s.device_id));
            QCOMPARE(s.name, s.device_id);
            ids.insert(s.device_id);
        }
        QCOMPARE(ids.size(), 3);
        QCOMPARE(int(EdgeEcosystemStore::getIoTSensors(db).size()), 3);

        // This replaces the three sensors above with 499 others, leaving exactly one free place.
        QVERIFY(db->setSecret("edge_iot_sensors", storedSensors(EdgeEcosystemStore::kMaxIoTSensors - 1)));
        const IoTSensorRecord last = ingestLine(db, ",,,5,,0,10,1");
        QCOMPARE(int(EdgeEcosystemStore::getIoTSensors(db).size()), 500);
        QCOMPARE(EdgeEcosystemStore::getIoTSensors(db).back().device_id, last.device_id);
        // Kept as text, so the check below shows that refused readings changed nothing at all in
        // the list.
        const QString full = db->getSecret("edge_iot_sensors");

        // 50 exceeds 10, so the caller still learns of the alarm from a sensor that found no
        // place.
        const IoTSensorRecord unstored = ingestLine(db, ",,,50,,0,10,1");
        QVERIFY(form.match(unstored.device_id).hasMatch());
        QCOMPARE(unstored.alert_message, QStringLiteral("Threshold Exceeded"));
        // A new sensor that brings its own device id is refused a place in the same way.
        QCOMPARE(ingestLine(db, "probe-501,,,5,,0,10,1").device_id, QStringLiteral("probe-501"));
        QCOMPARE(db->getSecret("edge_iot_sensors"), full);

        // The match ignores case, so this updates probe-7 in the full list. As a sensor already
        // listed, it gets the HIGH text, not the general one for first readings.
        const IoTSensorRecord listed = ingestLine(db, "PROBE-7,,,50,,0,10,1");
        QCOMPARE(listed.device_id, QStringLiteral("probe-7"));
        QCOMPARE(EdgeEcosystemStore::getIoTSensors(db).at(7).alert_message,
                 QStringLiteral("HIGH ALERT: 50.0 °C exceeds max 10.0 °C"));
    }

    // Stored objects read with their defaults (a missing unit is none), and the JSON handed to
    // phones is the stored array itself.
    void storedSensorObjects()
    {
        QCOMPARE(EdgeEcosystemStore::iotSensorsToJson(db), QJsonArray());
        // The second object has no device id and the third has an unknown key and a text as
        // maximum: reading drops or ignores these, while the JSON handed on must still hold them.
        const QByteArray stored = R"([{"device_id":"d1","value":2.5},{"name":"no device"},)"
                                  R"({"device_id":"d2","unit":"kPa","extra":true,"max_threshold":"9"}])";
        QVERIFY(db->setSecret("edge_iot_sensors", QString::fromUtf8(stored)));
        const std::vector<IoTSensorRecord> sensors = EdgeEcosystemStore::getIoTSensors(db);
        QCOMPARE(int(sensors.size()), 2);
        // The message is empty rather than "Normal", because no reading has been judged yet.
        QCOMPARE(sensorLine(sensors[0]), QStringLiteral("d1||temperature||-999999|999999|quiet|"));
        QCOMPARE(sensors[0].value, 2.5);
        QCOMPARE(sensors[1].unit, QStringLiteral("kPa"));
        // The text "9" is not converted to a number, so the sensor has no maximum.
        QCOMPARE(sensors[1].max_threshold, IoTSensorRecord::kNoMaximum);
        QCOMPARE(EdgeEcosystemStore::iotSensorsToJson(db), QJsonDocument::fromJson(stored).array());
    }
};

// The moc include below is needed because a class with Q_OBJECT is declared in this .cpp file.
ZUVENIKA_TEST_GUILESS_MAIN(TstEdgeDevices)
#include "tst_edgedevices.moc"
