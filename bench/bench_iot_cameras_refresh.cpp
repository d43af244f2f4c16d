// The devices page's sensor tab and cameras tab, redrawn together, over a shop with 500 sensors
// (the most the store lists) and 200 cameras, against one with 5 sensors and 2 cameras, timed in
// turn in every round. The sensor tab redraws on every posted reading and the cameras tab on
// every capture, so the cost must stay linear in the rows.
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"
#include "DevicesPageTestAccess.h"

#include "core/NetworkGate.h"
#include "services/edge/CameraDevice.h"
#include "services/edge/EdgeEcosystemStore.h"
#include "services/edge/IoTSensorRecord.h"
#include "store/VaultCore.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using zuvenika::bench::BenchData;
using zuvenika::bench::medianOf;
using zuvenika::bench::msOf;

namespace {

// Writes made-up sensors and cameras into a store as two JSON arrays, builds a devices page over
// each of two such stores, and times the redraw of both tabs. The arrays have to be stored before
// the page is built, because the row counts are checked straight after building. Both shops stay
// open for the whole run, and their medians give the printed ratio.
void fillSensorsAndCameras(VaultCore& db, int sensors, int cameras)
{
    QJsonArray list;
    for (int i = 0; i < sensors; ++i) {
        IoTSensorRecord s;
        s.id = VaultCore::newUuid();
        s.device_id = QStringLiteral("FRIDGE-%1").arg(i, 3, 10, QLatin1Char('0'));
        s.name = QStringLiteral("Cold room %1").arg(i);
        s.value = 2.0 + (i % 9);
        // Values run from 2.0 to 10.0 and odd sensors get the range 2.0 to 8.0, so none falls
        // below its minimum and testing the maximum is enough. Sensor 7 reads 9.0 and raises the
        // alert; sensor 5 reads 7.0 and does not.
        s.min_threshold = i % 2 ? 2.0 : IoTSensorRecord::kNoMinimum;
        s.max_threshold = i % 2 ? 8.0 : IoTSensorRecord::kNoMaximum;
        s.alert_active = s.value > s.max_threshold;
        s.alert_message = s.alert_active ? QStringLiteral("HIGH ALERT") : QStringLiteral("Normal");
        s.last_seen = QStringLiteral("2026-03-10T09:%1:00").arg(i % 60, 2, 10, QLatin1Char('0'));
        list.append(iotSensorToJson(s));
    }
    db.setSecret(QStringLiteral("edge_iot_sensors"), QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
    // The name carries an underscore because register is a reserved word in C++.
    QJsonArray register_;
    for (int i = 0; i < cameras; ++i) {
        CameraDevice c;
        c.id = VaultCore::newUuid();
        c.name = QStringLiteral("Camera %1").arg(i);
        c.protocol = i % 3 ? QStringLiteral("http_snapshot") : QStringLiteral("rtsp");
        c.url = QStringLiteral("http://192.168.1.%1/snapshot.jpg").arg(i % 250 + 1);
        c.last_plate = i % 2 ? QStringLiteral("KDK %1P").arg(100 + i) : QString();
        c.last_seen = QStringLiteral("2026-03-10 09:00:00");
        register_.append(cameraDeviceToJson(c));
    }
    db.setSecret(QStringLiteral("edge_cameras_registry"),
                 QString::fromUtf8(QJsonDocument(register_).toJson(QJsonDocument::Compact)));
}

// One shop of a given size with its page. Call open() first and go on only if it returns true;
// refresh() uses access without checking it.
struct SensorShop
{
    // The order of these members matters: they are destroyed from last to first, so access goes
    // before the page it refers to, and the page before the store whose raw pointer it was given.
    bench::BenchStore db;
    std::unique_ptr<DevicesEcosystemPage> page;
    std::unique_ptr<DevicesEcosystemPageTestAccess> access;

    bool open(const QString& name, int sensors, int cameras, QString* error)
    {
        db = BenchData::openStoreWith(name, 0, 0, error);
        if (!db
            || !BenchData::signInOwner(*db, db->currentTenantId(), QStringLiteral("Duka la Mama"),
                                       QStringLiteral("Amina Wanjiru")))
            return false;
        fillSensorsAndCameras(db.core(), sensors, cameras);
        page = std::make_unique<DevicesEcosystemPage>(db.get(), nullptr, nullptr, nullptr);
        page->resize(1366, 768);
        access = std::make_unique<DevicesEcosystemPageTestAccess>(*page);
        access->build();
        // Proves that the tabs really hold the rows to be timed. Asking for 501 sensors would fail
        // here, as the store lists at most 500.
        if (access->sensors()->rowCount() != sensors || access->cameras()->rowCount() != cameras) {
            *error = QStringLiteral("%1 sensor rows and %2 camera rows listed")
                         .arg(access->sensors()->rowCount())
                         .arg(access->cameras()->rowCount());
            return false;
        }
        return true;
    }
    // Deferred deletions normally wait for an event loop, and none runs here. Sending them by hand
    // keeps old cells from piling up over the rounds and counts their removal in the cost of the
    // redraw.
    void refresh()
    {
        access->refreshIoTTab();
        access->refreshCamerasTab();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the replaced cells go
    }
};

} // namespace

int zuvenika_bench_iot_cameras_refresh_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Checked before any shop is opened, so a run without the setting ends with 1 and leaves no
    // store behind.
    if (!NetworkGate::loopbackOnly()) {
        std::printf("setup failed: run with ZUVENIKA_LOOPBACK_ONLY=1\n");
        return 1;
    }
    QString error;
    // Declared after the application object, so the pages are destroyed while it still exists, as
    // Qt widgets require.
    SensorShop small;
    SensorShop large;
    if (!small.open(QStringLiteral("iot-cameras-small"), 5, 2, &error)
        || !large.open(QStringLiteral("iot-cameras-large"), 500, 200, &error)) {
        std::printf("setup failed: %s\n", qPrintable(error));
        return 1;
    }

    std::vector<double> smallMs;
    std::vector<double> largeMs;
    constexpr int kRounds = 9;
    for (int r = 0; r < kRounds; ++r) {
        // One small redraw is very short, so ten are timed together and divided: 4 ms for the ten
        // counts as 0.4 ms.
        smallMs.push_back(msOf([&] {
                              for (int i = 0; i < 10; ++i)
                                  small.refresh();
                          })
                          / 10);
        largeMs.push_back(msOf([&] { large.refresh(); }));
    }
    const double a = medianOf(smallMs);
    const double b = medianOf(largeMs);
    std::printf("sensor and camera tabs redrawn: %.3f ms with 5 sensors and 2 cameras; %.2f ms with 500 sensors and "
                "200 cameras\n",
                a, b);
    // The rows grow from 7 to 700, so a linear cost gives at most about 100 and 150 leaves some
    // room, while a quadratic one would head towards 10,000.
    std::printf("ratio iot_cameras_refresh_500_vs_5 = %.1f (target <= 150)\n", b / a);
    return 0;
}
