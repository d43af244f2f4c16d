// The devices page's cameras tab: the register with its rights, the add dialog, removal, the
// zero-config scan, the gate cameras' address, plates posted to the program's own LAN server, and
// the preview against camera stand-ins on 127.0.0.1 (pictures, a web page, errors, silence, an
// endless stream and a slow drip), none of whose requests carries a key.
#include "DevicesPageFixture.h"
#include "LoopbackHttpServer.h"
#include "ModalDriver.h"
#include "TestCertificate.h"
#include "TestRegistry.h"
#include "ToastReader.h"

#include "services/edge/CameraDevice.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using namespace zuvenika;
using namespace zuvenika::test;

Q_DECLARE_METATYPE(zuvenika::CameraDevice)

namespace {

QByteArray pictureBytes(const char* format)
{
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(QColor(QStringLiteral("#E11D48")));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

CameraDevice camera(const QString& name, const QString& url, const QString& protocol = QStringLiteral("http_snapshot"),
                    const QString& lastPlate = QString())
{
    CameraDevice c;
    c.id = QStringLiteral("cam-") + name;
    c.name = name;
    c.protocol = protocol;
    c.url = url;
    c.last_plate = lastPlate;
    c.last_seen = QStringLiteral("2026-03-10 09:00:00");
    return c;
}

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// A camera that never ends its reply: a motion-JPEG stream as fast as the client takes it, or one
// byte a second. Counts what it sent and keeps the request's head.
class StreamingCamera : public QObject
{
public:
    enum class Pace { Flood, Drip };

    explicit StreamingCamera(Pace pace)
        : pace(pace)
    {
        QObject::connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection())
                serve(socket);
        });
    }
    bool listen() { return server.listen(QHostAddress::LocalHost, 0); }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/video.mjpg").arg(server.serverPort()); }

    qint64 sent = 0;
    bool clientLeft = false;
    QByteArray head;

private:
    void serve(QTcpSocket* socket)
    {
        socket->setParent(this);
        QObject::connect(socket, &QTcpSocket::disconnected, this, [this] { clientLeft = true; });
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            head += socket->readAll();
            if (!head.contains("\r\n\r\n") || started)
                return;
            started = true;
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: multipart/x-mixed-replace; boundary=frame\r\n\r\n");
            if (pace == Pace::Flood) {
                QObject::connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { flood(socket); });
                flood(socket);
            } else {
                auto* timer = new QTimer(socket);
                QObject::connect(timer, &QTimer::timeout, socket, [this, socket] {
                    if (socket->state() == QAbstractSocket::ConnectedState)
                        sent += socket->write("x");
                });
                timer->start(1000);
            }
        });
    }
    void flood(QTcpSocket* socket)
    {
        static const QByteArray frame = "--frame\r\nContent-Type: image/jpeg\r\n\r\n" + QByteArray(256 * 1024, 'j');
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 1024 * 1024)
            sent += socket->write(frame);
    }

    Pace pace;
    QTcpServer server;
    bool started = false;
};

} // namespace

class TstDevicesCameras : public QObject
{
    Q_OBJECT

    std::unique_ptr<DevicesPageFixture> f;
    LoopbackHttpServer standIn;

    void storeCameras(const std::vector<CameraDevice>& cameras)
    {
        for (const CameraDevice& c : cameras)
            EdgeEcosystemStore::saveCamera(&f->store(), c);
    }
    QPushButton* toolbarButton(const QString& text)
    {
        for (QPushButton* b : f->page().findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    void noKeyInAnyPreviewRequest()
    {
        const QByteArray key = f->store().monitorPairingToken().toUtf8();
        for (const LoopbackHttpServer::Request& r : standIn.requests()) {
            QVERIFY(!r.hasHeader("authorization"));
            QVERIFY(!r.hasHeader("x-monitor-key"));
            QVERIFY(!r.query.contains(QLatin1String("key")));
            for (const QByteArray& value : r.headers)
                QVERIFY(!value.contains(key));
        }
    }

private slots:
    void initTestCase()
    {
        standIn.setReply(QStringLiteral("/snap.jpg"), LoopbackHttpServer::Reply::raw(200, pictureBytes("JPG"), "image/jpeg"));
        standIn.setReply(QStringLiteral("/snap.png"), LoopbackHttpServer::Reply::raw(200, pictureBytes("PNG"), "image/png"));
        standIn.setReply(QStringLiteral("/index.html"),
                         LoopbackHttpServer::Reply::raw(200, "<html><body>Camera login</body></html>", "text/html"));
        standIn.setReply(QStringLiteral("/missing.jpg"), LoopbackHttpServer::Reply::raw(404, "no such picture", "text/plain"));
        standIn.setReply(QStringLiteral("/silent.jpg"), LoopbackHttpServer::Reply::noAnswer());
        QVERIFY(standIn.listen());
    }

    void init()
    {
        QCOMPARE(qgetenv("ZUVENIKA_LOOPBACK_ONLY"), QByteArray("1"));
        f = std::make_unique<DevicesPageFixture>();
        QVERIFY(f->open());
        standIn.clearRequests();
    }
    void cleanup()
    {
        if (f)
            noKeyInAnyPreviewRequest();
        f.reset();
    }

    void previewShowsWhatTheCameraSent_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QString>("label"); // empty: a picture
        QTest::addColumn<QString>("caption");
        QTest::newRow("jpeg") << "/snap.jpg" << "http_snapshot" << "" << "Live Snapshot · Gate <b>1</b> · ";
        QTest::newRow("png over rtsp protocol") << "/snap.png" << "rtsp" << "" << "Live Snapshot · Gate <b>1</b> · ";
        QTest::newRow("html page") << "/index.html" << "http_snapshot"
                                   << "Connected, but response was not a JPEG/PNG snapshot." << "before";
        QTest::newRow("404") << "/missing.jpg" << "http_snapshot" << "Could not fetch snapshot:\n"
                             << "Endpoint: %1";
        QTest::newRow("silence") << "/silent.jpg" << "http_snapshot" << "Could not fetch snapshot:\nOperation canceled"
                                 << "Endpoint: %1";
    }
    void previewShowsWhatTheCameraSent()
    {
        QFETCH(QString, path);
        QFETCH(QString, protocol);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        const QString url = standIn.baseUrl() + path;
        storeCameras({camera(QStringLiteral("Gate <b>1</b>"), url, protocol)});
        f->page().show();
        QLabel* picture = f->a().previewPicture();
        QLabel* under = f->a().previewCaption();
        QCOMPARE(picture->textFormat(), Qt::PlainText);
        QCOMPARE(under->textFormat(), Qt::PlainText);
        under->setText(QStringLiteral("before"));
        QPushButton* preview = DevicesEcosystemPageTestAccess::cellButton(f->a().cameras(), 0, 5, "Preview");
        QVERIFY(preview);
        preview->click();
        QCOMPARE(picture->text(), QStringLiteral("Fetching live snapshot from\nGate <b>1</b>..."));
        QTRY_VERIFY_WITH_TIMEOUT(!picture->text().startsWith(QLatin1String("Fetching")) || !picture->pixmap().isNull(),
                                 9000);
        QCOMPARE(standIn.requestCount(path), 1);
        if (label.isEmpty()) {
            const QPixmap shown = picture->pixmap();
            QVERIFY(!shown.isNull());
            // Scaled into the label, the 2:1 shape kept.
            QCOMPARE(shown.width(), picture->width());
            QVERIFY(qAbs(shown.height() * 2 - shown.width()) <= 2);
            QVERIFY(under->text().startsWith(caption));
            QCOMPARE(under->text().size(), caption.size() + 8);
        } else {
            QVERIFY2(picture->text().startsWith(label), qPrintable(picture->text()));
            QVERIFY(picture->pixmap().isNull());
            QCOMPARE(under->text(), caption.arg(url));
        }
    }

    void schemeInCapitalsIsFetchedOverHttps()
    {
        QString error;
        const TestCertificate certificate = TestCertificate::makeForLoopback(&error);
        QVERIFY2(!certificate.isNull(), qPrintable(error));
        LoopbackHttpServer secure;
        secure.useTls(certificate.certificate(), certificate.privateKey());
        secure.setReply(QStringLiteral("/snap.jpg"), LoopbackHttpServer::Reply::raw(200, pictureBytes("JPG"), "image/jpeg"));
        QVERIFY(secure.listen());
        TrustOnlyCertificate trust(certificate.certificate());
        const QString url = QStringLiteral("HTTPS://127.0.0.1:%1/snap.jpg").arg(secure.port());
        storeCameras({camera(QStringLiteral("Yard"), url)});
        f->page().show();
        DevicesEcosystemPageTestAccess::cellButton(f->a().cameras(), 0, 5, "Preview")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!f->a().previewPicture()->pixmap().isNull(), 9000);
        QCOMPARE(secure.requestCount(QStringLiteral("/snap.jpg")), 1);
        QVERIFY(!secure.lastRequest()->hasHeader("authorization"));
        QVERIFY(!secure.lastRequest()->hasHeader("x-monitor-key"));
        QCOMPARE(secure.failedHandshakes(), 0);
    }

    void anEndlessReplyIsCutOff_data()
    {
        QTest::addColumn<bool>("drip");
        QTest::newRow("motion-JPEG stream") << false;
        QTest::newRow("one byte a second") << true;
    }
    void anEndlessReplyIsCutOff()
    {
        QFETCH(bool, drip);
        StreamingCamera cam(drip ? StreamingCamera::Pace::Drip : StreamingCamera::Pace::Flood);
        QVERIFY(cam.listen());
        f->page().show();
        const qint64 before = residentKiB();
        f->a().preview(camera(QStringLiteral("Gate stream"), cam.url()));
        const QString expected =
            QStringLiteral("Could not fetch snapshot:\nThe camera sent no single picture within 15 s and 16 MB; use its "
                           "snapshot URL.");
        QTRY_COMPARE_WITH_TIMEOUT(f->a().previewPicture()->text(), expected, 25000);
        QCOMPARE(f->a().previewCaption()->text(), QStringLiteral("Endpoint: ") + cam.url());
        QTRY_VERIFY(cam.clientLeft);
        if (drip) {
            QVERIFY(cam.sent < 30);
        } else {
            // The page stopped reading at its limit, not at the end of the stream.
            QVERIFY(cam.sent > DevicesEcosystemPage::kMaxSnapshotBytes);
            QVERIFY2(cam.sent < 4 * DevicesEcosystemPage::kMaxSnapshotBytes, qPrintable(QString::number(cam.sent)));
            QVERIFY2(residentKiB() - before < 96 * 1024, qPrintable(QString::number(residentKiB() - before)));
        }
        QVERIFY(!cam.head.toLower().contains("authorization"));
        QVERIFY(!cam.head.toLower().contains("x-monitor-key"));
    }

    void anAddressThatIsNoPictureShowsTheDetails_data()
    {
        QTest::addColumn<CameraDevice>("cam");
        QTest::addColumn<QString>("caption");
        QTest::newRow("rtsp url, snapshot protocol")
            << camera("Bay", "rtsp://192.168.1.50/stream1", "http_snapshot", "KDA 482P") << "Last Plate: KDA 482P";
        QTest::newRow("usb device, no plate yet")
            << camera("<img src=x>", "/dev/video0", "usb_webcam") << "Last Plate: None yet";
    }
    void anAddressThatIsNoPictureShowsTheDetails()
    {
        QFETCH(CameraDevice, cam);
        QFETCH(QString, caption);
        f->page().show();
        f->a().preview(cam);
        QCOMPARE(f->a().previewPicture()->text(),
                 QStringLiteral("Device: %1\nProtocol: %2\nEndpoint: %3\n\n(Use an HTTP snapshot URL for in-app JPEG "
                                "preview,\nor point camera ANPR webhook to our LAN endpoint.)")
                     .arg(cam.name, cam.protocol, cam.url));
        QCOMPARE(f->a().previewCaption()->text(), caption);
    }

    void aLanAddressIsRefusedInLoopbackOnlyMode()
    {
        f->page().show();
        f->a().preview(camera(QStringLiteral("Gate"), QStringLiteral("http://192.168.1.50/snap.jpg")));
        QVERIFY(f->a().previewPicture()->text().startsWith(QLatin1String("Could not fetch snapshot:\n")));
        QCOMPARE(f->a().previewCaption()->text(), QStringLiteral("Endpoint: http://192.168.1.50/snap.jpg"));
    }

    void rowsFollowTheRights_data()
    {
        QTest::addColumn<AccessLevel>("level");
        QTest::newRow("full access") << AccessLevel::FullAccess;
        QTest::newRow("view only") << AccessLevel::ViewOnly;
    }
    void rowsFollowTheRights()
    {
        QFETCH(AccessLevel, level);
        storeCameras({camera(QStringLiteral("<img src=x>"), QStringLiteral("http://192.168.1.50/a.jpg")),
                      camera(QStringLiteral("Till"), QStringLiteral("rtsp://192.168.1.51/s"), "rtsp", "KDK 482P")});
        QVERIFY(ShopOperators::operateAs(f->store(), DevicesPageFixture::kTenant, {{"devices.cameras", level}}));
        f->page().show();
        QTableWidget* table = f->a().cameras();
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("<img src=x>"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("anpr_gate"));
        QCOMPARE(table->item(0, 4)->text(), QStringLiteral("—"));
        QCOMPARE(table->item(1, 2)->text(), QStringLiteral("rtsp"));
        QCOMPARE(table->item(1, 4)->text(), QStringLiteral("KDK 482P"));
        const bool full = level == AccessLevel::FullAccess;
        for (int row = 0; row < 2; ++row) {
            QVERIFY(DevicesEcosystemPageTestAccess::cellButton(table, row, 5, "Preview"));
            QCOMPARE(DevicesEcosystemPageTestAccess::cellButton(table, row, 5, "Remove") != nullptr, full);
        }
        QCOMPARE(f->a().scanCamerasButton()->isEnabled(), full);
        QCOMPARE(f->a().addCameraButton()->isEnabled(), full);
        if (!full)
            return;
        // Removal takes effect at once, asking nothing.
        DevicesEcosystemPageTestAccess::cellButton(table, 0, 5, "Remove")->click();
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Till"));
        QCOMPARE(EdgeEcosystemStore::getCameras(&f->store()).size(), size_t(1));
    }

    void theAddDialogNeedsANameAndAnAddress_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("saved");
        QTest::newRow("both given") << "  Main Gate  " << " rtsp://192.168.1.60/s " << true;
        QTest::newRow("blank name") << "   " << "http://192.168.1.60/a.jpg" << false;
        QTest::newRow("blank address") << "Main Gate" << "  " << false;
    }
    void theAddDialogNeedsANameAndAnAddress()
    {
        QFETCH(QString, name);
        QFETCH(QString, url);
        QFETCH(bool, saved);
        f->page().show();
        clearToastsOn(&f->page());
        bool stayedOpen = false;
        QStringList dialogToast;
        whenModalTitled(&f->page(), QStringLiteral("Add IP / RTSP / USB Camera"), [&](QDialog* d) {
            const auto edits = d->findChildren<QLineEdit*>();
            QCOMPARE(edits.size(), 2);
            edits[0]->setText(name);
            edits[1]->setText(url);
            d->findChildren<QComboBox*>()[1]->setCurrentIndex(1); // RTSP
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("  Save Camera"))
                    b->click();
            stayedOpen = d->isVisible();
            dialogToast = toastTextsOn(d);
        });
        f->a().addCameraButton()->click();
        const auto cameras = EdgeEcosystemStore::getCameras(&f->store());
        QCOMPARE(cameras.size(), size_t(saved ? 1 : 0));
        QCOMPARE(stayedOpen, !saved);
        if (!saved) {
            QCOMPARE(dialogToast, (QStringList{"Required Fields", "Please enter Camera Name and Endpoint URL."}));
            QCOMPARE(toastTextsOn(&f->page()), QStringList());
            return;
        }
        const CameraDevice& c = cameras.front();
        QVERIFY(!c.id.isEmpty());
        QCOMPARE(c.name, QStringLiteral("Main Gate"));
        QCOMPARE(c.url, QStringLiteral("rtsp://192.168.1.60/s"));
        QCOMPARE(c.role, QStringLiteral("anpr_gate"));
        QCOMPARE(c.protocol, QStringLiteral("rtsp"));
        QVERIFY(c.last_plate.isEmpty());
        QVERIFY(QDateTime::fromString(c.last_seen, QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid());
        QCOMPARE(f->a().cameras()->rowCount(), 1);
        QCOMPARE(toastTextsOn(&f->page()),
                 (QStringList{"Camera Added", "Camera registered for live monitoring & ANPR."}));
    }

    void theScanFindsNothingNew()
    {
        f->page().show();
        clearToastsOn(&f->page());
        toolbarButton(QStringLiteral("  Zero-Config Scan Cameras"))->click();
        QCOMPARE(toastTextsOn(&f->page()),
                 (QStringList{"Camera Discovery Complete",
                              "No new local USB cameras found. Add any IP/RTSP camera with '+ Add Camera'."}));
        QCOMPARE(f->a().cameras()->rowCount(), 0);
    }

    void theWebhookCarriesNoKey()
    {
        f->page().show();
        const QString webhook = f->a().anprWebhook()->text();
        // At the first port of the server's range (8945, unless the run moved it for this test).
        QCOMPARE(webhook, LanSyncServer::primaryLanBaseUrl(LanSyncServer::firstPort()) + QStringLiteral("/api/lan/iot/anpr"));
        QVERIFY(!webhook.contains(f->store().monitorPairingToken()));
        QVERIFY(f->a().anprWebhook()->toolTip().endsWith(
            QStringLiteral("\nThe device sends the pairing key in the header X-Monitor-Key.")));
        clearToastsOn(&f->page());
        toolbarButton(QStringLiteral("  Copy ANPR Webhook"))->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), webhook);
        QCOMPARE(toastTextsOn(&f->page()),
                 (QStringList{"ANPR Webhook Copied", "Configure this endpoint on your gate ANPR camera."}));
        for (const QString& t : toastTextsOn(&f->page()))
            QVERIFY(!t.contains(f->store().monitorPairingToken()));
    }

    void aPostedPlateShowsWithoutAClick()
    {
        storeCameras({camera(QStringLiteral("Main Gate"), QStringLiteral("http://192.168.1.50/a.jpg"))});
        f->page().show();
        QVERIFY(f->server->start(FreeLoopbackPorts::tcpRun(LanSyncServer::kPortsTried)));
        f->a().refreshCamerasTab();
        QVERIFY(f->a().anprWebhook()->text().endsWith(QStringLiteral(":%1/api/lan/iot/anpr").arg(f->server->port())));
        QNetworkAccessManager nam;
        // Without a LAN address the webhook names this computer's loopback address.
        QNetworkRequest request(QUrl(f->a().anprWebhook()->text()));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setRawHeader("X-Monitor-Key", f->store().monitorPairingToken().toUtf8());
        QNetworkReply* reply = nam.post(request, R"({"plate":"KDK 482P","camera_name":"Main Gate"})");
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        reply->deleteLater();
        QCOMPARE(f->a().cameras()->item(0, 4)->text(), QStringLiteral("KDK 482P"));
        QCOMPARE(f->a().captures()->rowCount(), 1);
        QCOMPARE(f->a().captures()->item(0, 2)->text(), QStringLiteral("Main Gate"));
    }
};

ZUVENIKA_TEST_MAIN(TstDevicesCameras)
#include "tst_devicescameras.moc"
