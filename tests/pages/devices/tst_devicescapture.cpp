// The devices page's phone-capture tab: the companion link and its QR code (read back by a real
// decoder), the sample captures, the scanner test field, the recent captures with their autofill
// buttons, captures a phone posts to the program's own LAN server, and the scanner detection.
#include "DevicesPageFixture.h"
#include "HardwareStandIns.h"
#include "OutputReaders.h"
#include "PageShots.h"
#include "TestRegistry.h"
#include "ToastReader.h"

#include "services/edge/RovezCaptureParser.h"
#include "services/hardware/HardwareManager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using namespace zuvenika;
using namespace zuvenika::test;

// QSignalSpy keeps signal arguments as QVariant; this makes the record a type QVariant can carry,
// so the tests can take it back out with value<CaptureEventRecord>().
Q_DECLARE_METATYPE(zuvenika::CaptureEventRecord)

namespace {

// Builds a record to be written straight into the store, without the page or the parser. An empty
// raw text falls back to the id, so a row's text names the record it came from. The time stays a
// plain string, which lets a test store any shape of it, and parsed_fields is left empty.
CaptureEventRecord storedCapture(const QString& id, const QString& createdAt, const QString& raw = QString())
{
    CaptureEventRecord c;
    c.id = id;
    c.capture_type = QStringLiteral("barcode");
    c.raw_text = raw.isEmpty() ? id : raw;
    c.source_device = QStringLiteral("Phone Companion");
    c.created_at = createdAt;
    return c;
}

} // namespace

// QtTest runs init() and cleanup() around each test function and again around each data row, so
// every row gets its own fixture and captures left by one row cannot shift the row counts of the
// next. Roles and stored captures that a test depends on are set up before its first f->page()
// call.
class TstDevicesCapture : public QObject
{
    Q_OBJECT

    std::unique_ptr<DevicesPageFixture> f;

private slots:
    void init()
    {
        // Checked before the fixture exists: a failed QCOMPARE returns from init(), so without the
        // loopback setting no fixture is made and the test body does not run.
        QCOMPARE(qgetenv("ZUVENIKA_LOOPBACK_ONLY"), QByteArray("1"));
        f = std::make_unique<DevicesPageFixture>();
        QVERIFY(f->open());
    }
    void cleanup() { f.reset(); }

    void theQrCodeReadsAsTheLinkInTheField_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::newRow("server not listening") << false;
        QTest::newRow("server listening") << true;
    }
    void theQrCodeReadsAsTheLinkInTheField()
    {
        QFETCH(bool, listening);
        f->page();
        if (listening)
            QVERIFY(f->server->start(FreeLoopbackPorts::tcpRun(LanSyncServer::kPortsTried)));
        // The server starts after the page was made, so the link is read only after a refresh that
        // follows the start.
        f->a().refreshCaptureTab();
        const QString link = f->a().companionLink()->text();
        // A listening server may have taken any port of the run it was given, so the expected port
        // is asked of it; while it is down the link is expected to carry the first port.
        const quint16 port = listening ? f->server->port() : LanSyncServer::firstPort();
        // The colon before and the path after pin the whole number: a link on port 45101 would not
        // pass for port 4510.
        QVERIFY2(link.contains(QStringLiteral(":%1/companion#key=").arg(port)), qPrintable(link));
        // The key rides after "#", never in the query.
        QVERIFY(QUrl(link).query().isEmpty());
        const QPixmap qr = f->a().pairingQr()->pixmap();
        QCOMPARE(qr.size(), QSize(166, 166));
        // The code is read back from its pixels, so an image left over from an earlier link fails
        // even though it looks like a proper code.
        QCOMPARE(QString::fromUtf8(decodeQrImage(qr.toImage())), link);
    }

    // The pairing key, and every link carrying it, only to who manages the network at full
    // access; any other role that may pair phones gets the companion link with the capture key, and
    // the display links (which carry the pairing key itself) stay empty with nothing to copy.
    void onlyTheNetworksManagerSeesThePairingKey_data()
    {
        QTest::addColumn<QString>("slug"); // a seeded role
        QTest::addColumn<bool>("seesKey");
        QTest::newRow("owner") << "owner" << true;
        QTest::newRow("cashier") << "cashier" << false;
        QTest::newRow("supervisor") << "supervisor" << false;
        QTest::newRow("manager: the network view-only") << "manager" << false;
    }
    void onlyTheNetworksManagerSeesThePairingKey()
    {
        QFETCH(QString, slug);
        QFETCH(bool, seesKey);
        // Taken before the role changes, as the reference for everything the page may or may not
        // show.
        const QString key = f->store().monitorPairingToken();
        QVERIFY(ShopOperators::operateAsSeeded(f->store(), DevicesPageFixture::kTenant, slug));
        f->page();
        f->a().refreshCaptureTab();
        f->a().refreshDisplaysQueueTab();
        const QString link = f->a().companionLink()->text();
        // Other roles see a key computed from the pairing key. The whole fragment is compared
        // below, so the right kind of key with anything added to it fails too.
        const QString shown = seesKey ? key : LanSyncServer::captureKeyForToken(key);
        QCOMPARE(QUrl(link).fragment(), QStringLiteral("key=") + shown);
        QCOMPARE(QString::fromUtf8(decodeQrImage(f->a().pairingQr()->pixmap().toImage())), link);
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(f->a().linkField(row)->text().contains(key), seesKey);
            QCOMPARE(f->a().linkField(row)->text().isEmpty(), !seesKey);
        }
        // Sweeps the text of every line edit and label under the page, hidden tabs included, since
        // findChildren walks the object tree and not what is visible. The owner row expects the
        // key to be found, which proves the sweep can see it.
        QStringList everyText;
        for (const QLineEdit* e : f->page().findChildren<QLineEdit*>())
            everyText << e->text();
        for (const QLabel* l : f->page().findChildren<QLabel*>())
            everyText << l->text();
        // Joining with a line break keeps two neighbouring texts from forming the key between
        // them.
        QCOMPARE(everyText.join(u'\n').contains(key), seesKey);
        // Nothing to copy or open where no link is shown.
        for (QPushButton* b : f->page().findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Copy"))
                QCOMPARE(b->isEnabled(), seesKey);
    }

    // The cashier's Devices page at a 1366 x 768 screen's room: the phone capture tab with its
    // capture link and code.
    void theCashiersCaptureTabShot()
    {
        QVERIFY(ShopOperators::operateAsSeeded(f->store(), DevicesPageFixture::kTenant, "cashier"));
        DevicesEcosystemPage& page = f->page(QSize(1118, 690));
        QVERIFY(showInRoom(page, QSize(1118, 690)));
        f->a().refreshCaptureTab();
        QCOMPARE(shotOf(&page, QStringLiteral("devices_capture_cashier_1366x768.png"), 300), QString());
        // The displays tab has to be the current one, or the second picture would show the capture
        // tab again.
        f->a().bar()->setCurrentIndex(3);
        f->a().refreshDisplaysQueueTab();
        QCOMPARE(shotOf(&page, QStringLiteral("devices_displays_cashier_1366x768.png"), 300), QString());
    }

    void thePlateSampleAddsOneRowAndOneAutofill()
    {
        f->page().show();
        // A spy records only what is emitted after it is made, so it comes before the click.
        QSignalSpy autofill(&f->page(), &DevicesEcosystemPage::rovezCaptureAutofillRequested);
        clearToastsOn(&f->page());
        QPushButton* plate = nullptr;
        for (QPushButton* b : f->page().findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("  Test Plate Snap"))
                plate = b;
        QVERIFY(plate);
        plate->click();
        QCOMPARE(autofill.count(), 1);
        const auto emitted = autofill.at(0).at(0).value<CaptureEventRecord>();
        // The expected plate comes from the parser itself, so the sample and the parser are held
        // together. It must not be empty: a missing "plate" field also reads as an empty string,
        // and the two would compare equal.
        const QString found = RovezCaptureParser::extractVehiclePlate(QStringLiteral("Vehicle detected: KDK 482P"));
        QVERIFY(!found.isEmpty());
        QCOMPARE(emitted.parsed_fields.value("plate").toString(), found);
        QCOMPARE(f->a().captures()->rowCount(), 1);
        QCOMPARE(f->a().captures()->item(0, 1)->text(), QStringLiteral("PLATE"));
        QCOMPARE(f->a().captures()->item(0, 2)->text(), QStringLiteral("Test ANPR Snap"));
        QVERIFY(f->a().captures()->item(0, 3)->text().contains(found));
        QCOMPARE(toastTextsOn(&f->page()), QStringList());
    }

    void scansAreTypedByWhatTheyHold_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("type"); // empty: nothing is made
        // The parsed field that must be present; empty skips that check, as in the id_card rows.
        QTest::addColumn<QString>("field");
        QTest::newRow("machine-readable zone") << "P<KENSAMPLE<<CARD<HOLDER<<<<" << "id_card" << "";
        // The capitals "ID" inside "VALIDATE" are enough for id_card, while "idempotent-token"
        // below stays a barcode: the match minds case but not word limits.
        QTest::newRow("ID inside a word") << "VALIDATE 7731" << "id_card" << "";
        QTest::newRow("a plate") << "  gate read KDK 482P  " << "plate" << "plate";
        QTest::newRow("anything else") << "6001234567890" << "barcode" << "barcode";
        QTest::newRow("lower-case id is a barcode") << "idempotent-token" << "barcode" << "barcode";
        QTest::newRow("blanks") << "   " << "" << "";
    }
    void scansAreTypedByWhatTheyHold()
    {
        QFETCH(QString, typed);
        QFETCH(QString, type);
        QFETCH(QString, field);
        f->page().show();
        QSignalSpy autofill(&f->page(), &DevicesEcosystemPage::rovezCaptureAutofillRequested);
        QLineEdit* scanner = f->a().scannerField();
        scanner->setText(typed);
        QTest::keyClick(scanner, Qt::Key_Return);
        const auto stored = EdgeEcosystemStore::getRecentCaptures(&f->store());
        // Blank input leaves no trace: no signal, no stored record, no row. The typed blanks also
        // stay in the field, whereas an accepted scan clears it.
        if (type.isEmpty()) {
            QCOMPARE(autofill.count(), 0);
            QVERIFY(stored.empty());
            QCOMPARE(f->a().captures()->rowCount(), 0);
            QCOMPARE(scanner->text(), typed);
            return;
        }
        QCOMPARE(autofill.count(), 1);
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored.front().capture_type, type);
        QCOMPARE(stored.front().raw_text, typed.trimmed());
        QCOMPARE(stored.front().source_device, QStringLiteral("USB/HID Scanner"));
        // The record sent for autofill must equal the one read back from the store, not merely
        // resemble it.
        QCOMPARE(autofill.at(0).at(0).value<CaptureEventRecord>(), stored.front());
        QCOMPARE(f->a().captures()->item(0, 1)->text(), type.toUpper());
        if (!field.isEmpty())
            QVERIFY(stored.front().parsed_fields.contains(field));
        QVERIFY(scanner->text().isEmpty());
    }

    void theTimeIsTheClockPartOfTheStoredTime_data()
    {
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no zone") << "2026-03-10T09:15:42" << "09:15:42";
        // The clock part is cut out, not converted: "2026-03-10T06:15:42Z" shows 06:15:42 whatever
        // the machine's time zone. Fractions and offsets are dropped in the same way.
        QTest::newRow("UTC") << "2026-03-10T06:15:42Z" << "06:15:42";
        QTest::newRow("offset") << "2026-03-10T09:15:42.120+03:00" << "09:15:42";
        QTest::newRow("too short") << "2026-03-10" << "";
    }
    void theTimeIsTheClockPartOfTheStoredTime()
    {
        QFETCH(QString, createdAt);
        QFETCH(QString, shown);
        EdgeEcosystemStore::appendCaptureEvent(&f->store(), storedCapture(QStringLiteral("c1"), createdAt));
        f->page();
        // One entry is expected even for the too-short time: the row is still listed, with an
        // empty time cell.
        QCOMPARE(DevicesEcosystemPageTestAccess::columnTexts(f->a().captures(), 0), QStringList{shown});
    }

    void theNewest30AreListedAndAutofillSendsItsOwnRow()
    {
        // Minutes 00 to 30 give 31 records, one more than the list holds. Newest first, row r
        // shows code-(30 - r): row 0 is code-30, row 29 is code-1, and code-0 falls off.
        for (int i = 0; i < 31; ++i)
            EdgeEcosystemStore::appendCaptureEvent(
                &f->store(), storedCapture(QStringLiteral("code-%1").arg(i),
                                           QStringLiteral("2026-03-10T09:%1:00").arg(i, 2, 10, QLatin1Char('0'))));
        f->page().show();
        QTableWidget* table = f->a().captures();
        QCOMPARE(table->rowCount(), 30);
        // Newest first; the first one made is gone.
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("09:30:00"));
        QCOMPARE(table->item(29, 0)->text(), QStringLiteral("09:01:00"));
        // Nothing parsed: the raw text stands in.
        QCOMPARE(table->item(29, 3)->text(), QStringLiteral("code-1"));
        QSignalSpy autofill(&f->page(), &DevicesEcosystemPage::rovezCaptureAutofillRequested);
        // A row from the middle, so a button that sent the newest or the last capture would fail:
        // row 7 is code-23.
        QPushButton* older = DevicesEcosystemPageTestAccess::cellButton(table, 7, 4, QStringLiteral("Autofill"));
        QVERIFY(older);
        older->click();
        QCOMPARE(autofill.count(), 1);
        QCOMPARE(autofill.at(0).at(0).value<CaptureEventRecord>().id, QStringLiteral("code-23"));
    }

    void aPhoneCaptureShowsWithoutAClickAsPlainText()
    {
        f->page().show();
        QVERIFY(f->server->start(FreeLoopbackPorts::tcpRun(LanSyncServer::kPortsTried)));
        QNetworkAccessManager nam;
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/api/lan/capture").arg(f->server->port())));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setRawHeader("X-Monitor-Key", f->store().monitorPairingToken().toUtf8());
        // Markup in both texts shows whether the table keeps them as typed characters.
        const QJsonObject body{{"capture_type", "note"}, {"raw_text", "<b>x</b>"}, {"source_device", "<i>Phone</i>"}};
        QNetworkReply* reply = nam.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
        // Waiting runs the event loop, which the request needs to make progress. The row is then
        // checked without a further wait or refresh, so it must be in the table by the time the
        // reply has finished.
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        reply->deleteLater();
        QTableWidget* table = f->a().captures();
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("NOTE"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("<i>Phone</i>"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("<b>x</b>"));
        QVERIFY(DevicesEcosystemPageTestAccess::cellButton(table, 0, 4, QStringLiteral("Autofill")));
    }

    void detectionStartsOneScanAndSaysSo_data()
    {
        QTest::addColumn<bool>("withHardware");
        QTest::newRow("hardware manager") << true;
        QTest::newRow("no hardware manager") << false;
    }
    void detectionStartsOneScanAndSaysSo()
    {
        QFETCH(bool, withHardware);
        ScopedHardwarePlatform platform(std::make_shared<StandInPrintingSystem>(), DeviceFolder("/nonexistent"));
        HardwareManager hardware(&f->store());
        QSignalSpy started(&hardware, &HardwareManager::discoveryStarted);
        QSignalSpy finished(&hardware, &HardwareManager::discoveryFinished);
        // Built directly, not through the fixture, so that the manager can be left out. It is
        // declared after the manager and so is destroyed before it.
        DevicesEcosystemPage page(&f->whole(), nullptr, nullptr, withHardware ? &hardware : nullptr);
        page.resize(1280, 860);
        page.show();
        QPushButton* detect = nullptr;
        for (QPushButton* b : page.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("  Auto-Detect Connected USB / Serial Scanners"))
                detect = b;
        QVERIFY(detect);
        clearToastsOn(&page);
        detect->click();
        // Both rows expect the same title and text, with or without a manager.
        QCOMPARE(toastTextsOn(&page), (QStringList{QStringLiteral("Scanning Hardware"),
                                                   QStringLiteral("Probing USB, Bluetooth HID, and Serial barcode "
                                                                  "scanners...")}));
        QVERIFY(!newestToastIsWarningOn(&page));
        if (withHardware) {
            // The scan ends some time after the click. Counting the starts once it has finished
            // shows that one click began exactly one scan.
            QTRY_COMPARE(finished.count(), 1);
            QCOMPARE(started.count(), 1);
        } else {
            // Gives a stray scan time to start before the count. The manager exists here but was
            // not handed to the page, so it must stay idle.
            QTest::qWait(50);
            QCOMPARE(started.count(), 0);
        }
    }
};

ZUVENIKA_TEST_MAIN(TstDevicesCapture)
#include "tst_devicescapture.moc"
