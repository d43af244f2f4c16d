// The devices page's sensor tab: how a sensor's reading, range and alert read, the alert badge,
// rights, the push address (which carries no key), readings entered by hand, readings a sensor
// posts to the program's own LAN server, and removal.
#include "DevicesPageFixture.h"
#include "ModalDriver.h"
#include "TestRegistry.h"
#include "ToastReader.h"

#include "services/edge/IoTSensorRecord.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// QTest carries column values in QVariant, so a type used in addColumn and QFETCH needs a
// meta-type declaration. The record serves the row test, the vector the badge test.
Q_DECLARE_METATYPE(zuvenika::IoTSensorRecord)
Q_DECLARE_METATYPE(std::vector<zuvenika::IoTSensorRecord>)

namespace {

// Builds a record whose id and name derive from the device id: "F1" gives "id-F1" and "F1 name".
// sensor_type is left at the record's default, so the row test compares against s.sensor_type and
// not a literal. The default last_seen is what the rows show as "09:15:42".
IoTSensorRecord sensor(const QString& deviceId, double value, const QString& unit, double min, double max,
                       bool alert = false, const QString& message = QString(),
                       const QString& lastSeen = QStringLiteral("2026-03-10T09:15:42"))
{
    IoTSensorRecord s;
    s.id = QStringLiteral("id-") + deviceId;
    s.device_id = deviceId;
    s.name = deviceId + QStringLiteral(" name");
    s.value = value;
    s.unit = unit;
    s.min_threshold = min;
    s.max_threshold = max;
    s.alert_active = alert;
    s.alert_message = message;
    s.last_seen = lastSeen;
    return s;
}

// Writes the whole list under one key, so a second call replaces the first list and does not add
// to it. The page is not told: a test stores before show(), or relies on the table still holding
// the older rows.
void storeSensors(VaultCore& db, const std::vector<IoTSensorRecord>& sensors)
{
    QJsonArray list;
    for (const IoTSensorRecord& s : sensors)
        list.append(iotSensorToJson(s));
    db.setSecret(QStringLiteral("edge_iot_sensors"), QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
}

// Fills the reading dialog as given and pushes it.
void pushReading(QObject* context, const QString& id, double value, const QString& unit = QStringLiteral("°C"))
{
    // This only arms a handler; the dialog opens from the click the caller makes next, so
    // pushReading() has to come before addSensorButton()->click(). The capture is by value because
    // the handler runs after this function's arguments are gone.
    whenModalTitled(context, QStringLiteral("Add / Simulate IoT Sensor Reading"), [=](QDialog* d) {
        // A spin box holds a line edit of its own. Searching direct children alone keeps those
        // out, so that the indexes 0 (id) and 2 (unit) count just the dialog's own fields.
        const auto edits = d->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
        edits[0]->setText(id);
        edits[2]->setText(unit);
        // The first spin box is the value. The name and the limits are not typed here, so the
        // "Cold-Chain Vaccine Fridge" and "2.0 .. 8.0 °C" expected below are not set by the test.
        d->findChildren<QDoubleSpinBox*>()[0]->setValue(value);
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("  Push Reading"))
                b->click();
    });
}

} // namespace

// Each test gets a fresh fixture, and so its own store, page and server. The usual course is to
// fill the store, set rights if needed, show the page, act through f->a() and read the widgets or
// the store back.
class TstDevicesIoT : public QObject
{
    Q_OBJECT

    std::unique_ptr<DevicesPageFixture> f;

private slots:
    // The environment check comes first: a failed QCOMPARE returns from init(), so no page or
    // server is built in a run that is not limited to loopback.
    void init()
    {
        QCOMPARE(qgetenv("ZUVENIKA_LOOPBACK_ONLY"), QByteArray("1"));
        f = std::make_unique<DevicesPageFixture>();
        QVERIFY(f->open());
    }
    void cleanup() { f.reset(); }

    // The expected texts are written out in full, since the spaces, the number of decimals and the
    // separators are part of what is tested: two decimals for the reading, one for the limits.
    void aSensorRowReads_data()
    {
        QTest::addColumn<IoTSensorRecord>("s");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("colour");
        const double lo = IoTSensorRecord::kNoMinimum, hi = IoTSensorRecord::kNoMaximum;
        QTest::newRow("no limits") << sensor("F1", 4.5, "°C", lo, hi) << "4.50 °C" << "No threshold"
                                   << "Normal · 09:15:42" << "#059669";
        // A limit need not equal the sentinel to count as absent: -999000 and 999000 still read
        // "No threshold".
        QTest::newRow("near-no limits") << sensor("F2", 4.5, "°C", -999000, 999000) << "4.50 °C" << "No threshold"
                                        << "Normal · 09:15:42" << "#059669";
        // One real limit is enough to show the range, and the open end is then printed as the
        // number it is stored as, 999999.0.
        QTest::newRow("lower limit only") << sensor("F3", 4.5, "°C", 2, hi) << "4.50 °C" << "2.0 .. 999999.0 °C"
                                          << "Normal · 09:15:42" << "#059669";
        // The space between number and unit stays when the unit is empty, hence "4.50 " with a
        // trailing space.
        QTest::newRow("no unit") << sensor("S1", 4.5, "", lo, hi) << "4.50 " << "No threshold"
                                 << "Normal · 09:15:42" << "#059669";
        // An active alert replaces the "Normal · time" text altogether, and an empty message
        // leaves the bare prefix "ALERT: ".
        QTest::newRow("alert without message") << sensor("F4", 1, "°C", 2, 8, true) << "1.00 °C" << "2.0 .. 8.0 °C"
                                               << "ALERT: " << "#DC2626";
        // Without an alert the stored message is not shown: "Normal" appears once, from the row's
        // own text, and an empty last_seen leaves nothing after the dot.
        QTest::newRow("never seen") << sensor("F5", 0, "kg", lo, hi, false, "Normal", "") << "0.00 kg"
                                    << "No threshold" << "Normal · " << "#059669";
        // Id, unit and message may come from a device, so markup in them has to appear letter for
        // letter.
        QTest::newRow("outside text") << sensor("<b>T</b>", 9, "<i>u</i>", lo, hi, true, "<b>hot</b>") << "9.00 <i>u</i>"
                                      << "No threshold" << "ALERT: <b>hot</b>" << "#DC2626";
    }
    void aSensorRowReads()
    {
        QFETCH(IoTSensorRecord, s);
        QFETCH(QString, reading);
        QFETCH(QString, range);
        QFETCH(QString, status);
        QFETCH(QString, colour);
        // Stored before show(), so the page finds the sensor when it first fills the table.
        storeSensors(f->store(), {s});
        f->page().show();
        QTableWidget* table = f->a().sensors();
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), s.device_id);
        QCOMPARE(table->item(0, 2)->text(), s.sensor_type);
        QCOMPARE(table->item(0, 3)->text(), reading);
        QCOMPARE(table->item(0, 4)->text(), range);
        QCOMPARE(table->item(0, 5)->text(), status);
        QCOMPARE(table->item(0, 5)->foreground().color(), QColor(colour));
        QCOMPARE(f->a().alertBadge()->text(),
                 s.alert_active ? QStringLiteral("1 Active Alert(s)") : QStringLiteral("All Sensors Normal"));
        // A label left on automatic format would render text that looks like markup; plain text
        // rules that out.
        QCOMPARE(f->a().alertBadge()->textFormat(), Qt::PlainText);
    }

    void theBadgeCountsAlerts_data()
    {
        QTest::addColumn<std::vector<IoTSensorRecord>>("sensors");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<bool>("red");
        const double lo = IoTSensorRecord::kNoMinimum, hi = IoTSensorRecord::kNoMaximum;
        QTest::newRow("none") << std::vector<IoTSensorRecord>{} << "All Sensors Normal" << false;
        // A and C carry the alert flag and B does not, so the badge reads 2 out of three rows.
        QTest::newRow("two of three") << std::vector{sensor("A", 1, "°C", 2, 8, true, "LOW"),
                                                     sensor("B", 5, "°C", 2, 8),
                                                     sensor("C", 9, "°C", 2, 8, true, "HIGH")}
                                      << "2 Active Alert(s)" << true;
        QTest::newRow("all normal") << std::vector{sensor("A", 5, "°C", lo, hi)} << "All Sensors Normal" << false;
    }
    void theBadgeCountsAlerts()
    {
        QFETCH(std::vector<IoTSensorRecord>, sensors);
        QFETCH(QString, badge);
        QFETCH(bool, red);
        storeSensors(f->store(), sensors);
        f->page().show();
        QCOMPARE(f->a().sensors()->rowCount(), int(sensors.size()));
        QCOMPARE(f->a().alertBadge()->text(), badge);
        // The badge's colour is set through its style sheet, so the test looks for the hex value
        // there: red with an alert, green without, also for an empty list.
        QVERIFY(f->a().alertBadge()->styleSheet().contains(red ? QStringLiteral("#DC2626") : QStringLiteral("#059669")));
    }

    void viewOnlyHasNoActions()
    {
        storeSensors(f->store(), {sensor("A", 5, "°C", 2, 8)});
        // The rights are lowered before show(), so the page is already built for a view-only
        // operator.
        QVERIFY(ShopOperators::operateAs(f->store(), DevicesPageFixture::kTenant,
                                         {{"devices.iot", AccessLevel::ViewOnly}}));
        f->page().show();
        // The action cell still has a widget at this level, merely without buttons. Checking the
        // pointer first keeps the next line from following a null.
        QVERIFY(f->a().sensors()->cellWidget(0, 6));
        QVERIFY(f->a().sensors()->cellWidget(0, 6)->findChildren<QPushButton*>().isEmpty());
        QVERIFY(!f->a().addSensorButton()->isEnabled());
        // Copying the address works at any level that shows the tab.
        QVERIFY(f->a().iotEndpoint()->isEnabled());
    }

    void thePushAddressCarriesNoKey()
    {
        f->page().show();
        const QString endpoint = f->a().iotEndpoint()->text();
        // At the first port of the server's range (8945, unless the run moved it for this test).
        QCOMPARE(endpoint, QStringLiteral("http://127.0.0.1:%1/api/lan/iot/reading").arg(LanSyncServer::firstPort()));
        QVERIFY(!endpoint.contains(f->store().monitorPairingToken()));
        QCOMPARE(f->a().iotEndpoint()->toolTip(),
                 QStringLiteral("The device sends the pairing key in the header X-Monitor-Key."));
        // Earlier toasts would be read along with the new ones, so they are cleared right before
        // the step under test.
        clearToastsOn(&f->page());
        // The button is found by its caption, whose two leading spaces count in the comparison. If
        // none matched, nothing would be clicked and the clipboard check below would fail.
        for (QPushButton* b : f->page().findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("  Copy API URL"))
                b->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), endpoint);
        QCOMPARE(toastTextsOn(&f->page()),
                 (QStringList{"IoT API Endpoint Copied",
                              "Any ESP32, MQTT bridge, cold-chain sensor, scale, or tank gauge can POST JSON here."}));
    }

    void aNewSensorBelowItsMinimumThenALowReading()
    {
        f->page().show();
        clearToastsOn(&f->page());
        // 1.0 lies under the minimum of 2.0, so the sensor is in alert from its first reading on.
        // A new sensor gets the general text "Threshold Exceeded"; the worded low alert comes with
        // the second reading.
        pushReading(&f->page(), QStringLiteral("FRIDGE-01"), 1.0);
        f->a().addSensorButton()->click();
        QCOMPARE(f->a().sensors()->rowCount(), 1);
        QCOMPARE(f->a().sensors()->item(0, 1)->text(), QStringLiteral("Cold-Chain Vaccine Fridge"));
        QCOMPARE(f->a().sensors()->item(0, 4)->text(), QStringLiteral("2.0 .. 8.0 °C"));
        QCOMPARE(f->a().sensors()->item(0, 5)->text(), QStringLiteral("ALERT: Threshold Exceeded"));
        QCOMPARE(toastTextsOn(&f->page()),
                 (QStringList{"IoT Reading Saved", "Telemetry updated and ready for Mobile Live Monitor."}));
        // The same sensor in other letters: one sensor, now with the store's low-alert text.
        pushReading(&f->page(), QStringLiteral("fridge-01"), 1.5);
        // Each click opens a new dialog, for which a handler was armed anew just above.
        f->a().addSensorButton()->click();
        QCOMPARE(f->a().sensors()->rowCount(), 1);
        QCOMPARE(f->a().sensors()->item(0, 5)->text(), QStringLiteral("ALERT: LOW ALERT: 1.5 °C below min 2.0 °C"));
        QCOMPARE(f->a().alertBadge()->text(), QStringLiteral("1 Active Alert(s)"));
    }

    // An id of blanks counts as none, and the sensor gets a generated one starting with "IOT-".
    // Two made in quick succession must still differ, or the second reading would update the first
    // sensor and leave one row.
    void twoEmptyIdsMakeTwoSensors()
    {
        f->page().show();
        for (int i = 0; i < 2; ++i) {
            pushReading(&f->page(), QStringLiteral("  "), 5.0);
            f->a().addSensorButton()->click();
        }
        QCOMPARE(f->a().sensors()->rowCount(), 2);
        QVERIFY(f->a().sensors()->item(0, 0)->text().startsWith(QLatin1String("IOT-")));
        QVERIFY(f->a().sensors()->item(0, 0)->text() != f->a().sensors()->item(1, 0)->text());
    }

    void cancelStoresNothing()
    {
        f->page().show();
        clearToastsOn(&f->page());
        whenModalTitled(&f->page(), QStringLiteral("Add / Simulate IoT Sensor Reading"), [](QDialog* d) { d->reject(); });
        f->a().addSensorButton()->click();
        // The store is asked and not the table, since a sensor could be saved without being drawn.
        QVERIFY(EdgeEcosystemStore::getIoTSensors(&f->store()).empty());
        QCOMPARE(toastTextsOn(&f->page()), QStringList());
    }

    void removalTakesTheRowAndAGoneIdChangesNothing()
    {
        storeSensors(f->store(), {sensor("A", 5, "°C", 2, 8), sensor("B", 5, "°C", 2, 8)});
        f->page().show();
        // Both buttons are looked up while both rows stand, so the test knows that each row has
        // its own before the first one is removed.
        QPushButton* removeA = DevicesEcosystemPageTestAccess::cellButton(f->a().sensors(), 0, 6, "Remove");
        QPushButton* removeB = DevicesEcosystemPageTestAccess::cellButton(f->a().sensors(), 1, 6, "Remove");
        QVERIFY(removeA && removeB);
        removeA->click();
        QCOMPARE(f->a().sensors()->rowCount(), 1);
        QCOMPARE(f->a().sensors()->item(0, 0)->text(), QStringLiteral("B"));
        // B goes behind the page's back; its old button then finds nothing to remove.
        storeSensors(f->store(), {sensor("C", 5, "°C", 2, 8)});
        // The table has not been redrawn since the store changed, so row 0 still shows B, whose
        // record is gone. Clicking must leave C stored and bring the table up to date with it.
        QPushButton* stale = DevicesEcosystemPageTestAccess::cellButton(f->a().sensors(), 0, 6, "Remove");
        stale->click();
        QCOMPARE(EdgeEcosystemStore::getIoTSensors(&f->store()).size(), size_t(1));
        QCOMPARE(f->a().sensors()->rowCount(), 1);
        QCOMPARE(f->a().sensors()->item(0, 0)->text(), QStringLiteral("C"));
    }

    void aPostedReadingShowsWithoutAClick()
    {
        f->page().show();
        // The server takes a free run of ports, which need not begin at the port the tab named
        // when it was shown.
        QVERIFY(f->server->start(FreeLoopbackPorts::tcpRun(LanSyncServer::kPortsTried)));
        // Without this refresh the address read below could still name the earlier port, and the
        // post would miss the server.
        f->a().refreshIoTTab();
        QNetworkAccessManager nam;
        QNetworkRequest request(QUrl(f->a().iotEndpoint()->text()));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setRawHeader("X-Monitor-Key", f->store().monitorPairingToken().toUtf8());
        // The value 12 is under min_threshold 20 and no maximum is sent, so the lower limit alone
        // raises the alert.
        QNetworkReply* reply =
            nam.post(request, R"({"device_id":"TANK-2","name":"Diesel","sensor_type":"fuel_tank","value":12,"unit":"L","min_threshold":20})");
        // Client and server share this process; QTRY_VERIFY keeps the event loop turning, so the
        // request can be served while the test waits.
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        reply->deleteLater();
        // Nothing was clicked or refreshed after the post, so the row can only be there because
        // the page followed the server by itself.
        QCOMPARE(f->a().sensors()->rowCount(), 1);
        QCOMPARE(f->a().sensors()->item(0, 1)->text(), QStringLiteral("Diesel"));
        QCOMPARE(f->a().sensors()->item(0, 5)->text(), QStringLiteral("ALERT: Threshold Exceeded"));
        QCOMPARE(f->a().alertBadge()->text(), QStringLiteral("1 Active Alert(s)"));
    }
};

ZUVENIKA_TEST_MAIN(TstDevicesIoT)
#include "tst_devicesiot.moc"
