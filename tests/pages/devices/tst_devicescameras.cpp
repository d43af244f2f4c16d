// The devices page's cameras tab: the register with its rights, the add dialog, removal, the
// zero-config scan, the gate cameras' address, plates posted to the program's own LAN server, and
// the preview against camera stand-ins on 127.0.0.1 (pictures, a web page, errors, silence, an
// endless stream and a slow drip), none of whose requests carries a key.
#include "DevicesPageFixture.h"
#include "LoopbackHttpServer.h"
#include "LoopbackUdpPeer.h"
#include "ModalDriver.h"
#include "PageShots.h"
#include "TestCertificate.h"
#include "TestRegistry.h"
#include "ToastReader.h"

#include "services/edge/CameraDevice.h"
#include "services/edge/CameraScan.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QNetworkDatagram>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QUrl>
#include <QUuid>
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

// Lets a CameraDevice be a column of a test's data table. The macro specialises a Qt template, so
// it stands at global scope, ahead of the unnamed namespace.
Q_DECLARE_METATYPE(zuvenika::CameraDevice)

namespace {

// Encodes a plain 80 x 40 picture in memory in the format named. The 2:1 shape matters: the
// preview test measures it again after the page has scaled the picture.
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

// The id is built from the name, so cameras in one test need different names to stay apart. The
// role is left as the record has it, and rowsFollowTheRights expects the table to show that as
// "anpr_gate".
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

// The resident memory of this process in KiB, as Linux reports it. It is 0 where the status file
// cannot be opened or has no such line, so the difference of two readings is then 0 as well.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A line such as "VmRSS:   51200 kB" loses its six-character label, is trimmed and split at
    // the blanks, and gives 51200.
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
    // Flood is there to run into the page's limit on size, Drip to stay far below it and run into
    // the limit on time.
    enum class Pace { Flood, Drip };

    explicit StreamingCamera(Pace pace)
        : pace(pace)
    {
        // One signal can stand for several waiting connections, so the queue is emptied until it
        // gives null.
        QObject::connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection())
                serve(socket);
        });
    }
    // Port 0 lets the system choose a free port, so url() names a usable address only after this
    // has succeeded.
    bool listen() { return server.listen(QHostAddress::LocalHost, 0); }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/video.mjpg").arg(server.serverPort()); }

    // Bytes handed to the socket after the reply's head. They count once they are queued, so the
    // figure can run ahead of what the client has read.
    qint64 sent = 0;
    bool clientLeft = false;
    QByteArray head;

private:
    void serve(QTcpSocket* socket)
    {
        // Accepted sockets start as children of the listening server; the camera takes them over,
        // so they are deleted with it.
        socket->setParent(this);
        QObject::connect(socket, &QTcpSocket::disconnected, this, [this] { clientLeft = true; });
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // A request can arrive in pieces, so the head is gathered until its closing blank
            // line. Both head and started belong to the camera and not to the socket, so one
            // camera object answers one request and ignores what comes later.
            head += socket->readAll();
            if (!head.contains("\r\n\r\n") || started)
                return;
            started = true;
            // The reply has no Content-Length and this side does not close the connection, so the
            // client has no way to see an end and must stop by its own limits.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: multipart/x-mixed-replace; boundary=frame\r\n\r\n");
            if (pace == Pace::Flood) {
                // As the socket passes bytes on, bytesWritten calls flood() again, so the stream
                // goes on from the event loop. The direct call after it fills the buffer at once.
                QObject::connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { flood(socket); });
                flood(socket);
            } else {
                // The timer is the socket's child and the socket is the connection's context, so
                // the ticks end when the socket is deleted.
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
        // write() only queues, so without the 1 MiB bound this loop would go on while the client
        // is connected and take ever more memory. From an empty buffer it queues four frames:
        // three of a little over 256 KiB are still below the bound, the fourth passes it.
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 1024 * 1024)
            sent += socket->write(frame);
    }

    Pace pace;
    QTcpServer server;
    bool started = false;
};

// The cameras of a shop as the standard discovery probe meets them, on 127.0.0.1: each probe
// that asks for network video transmitters is answered, from the camera's own socket, with a
// match naming the camera and its address, as the probe's reply.
class DiscoveryResponder : public QObject
{
public:
    struct Camera
    {
        QString name;
        QString address;
    };
    // relatesTo, when given: the probe every answer says it answers, whatever was asked.
    explicit DiscoveryResponder(QList<Camera> cameras, QString relatesTo = {})
        : cameras(std::move(cameras))
        , relatesTo(std::move(relatesTo))
    {
        QObject::connect(&socket, &QUdpSocket::readyRead, this, [this] {
            // Qt gives no new readyRead for datagrams left unread, so all that wait are taken in
            // one go.
            while (socket.hasPendingDatagrams()) {
                const QNetworkDatagram probe = socket.receiveDatagram();
                // Kept before the check below, so a test counts the probes that get no answer as
                // well.
                probes << probe.data();
                // Takes the text of the first MessageID element whatever its namespace prefix:
                // "<wsa:MessageID>urn:uuid:7</wsa:MessageID>" gives "urn:uuid:7".
                const QRegularExpressionMatch id =
                    QRegularExpression(QStringLiteral("<[^>]*MessageID>([^<]+)<")).match(QString::fromUtf8(probe.data()));
                if (!probe.data().contains("NetworkVideoTransmitter") || !id.hasMatch())
                    continue;
                // this-> names the member. The bare name would mean the constructor's parameter,
                // which the lambda does not capture.
                const QString answers = this->relatesTo.isEmpty() ? id.captured(1) : this->relatesTo;
                // One datagram for each camera, sent to the address and port the probe came from,
                // so one probe to a responder with two cameras brings two answers.
                for (const Camera& c : std::as_const(this->cameras))
                    socket.writeDatagram(match(answers, c), probe.senderAddress(), quint16(probe.senderPort()));
            }
        });
    }
    bool listen() { return socket.bind(QHostAddress::LocalHost, 0); }
    quint16 port() const { return socket.localPort(); }
    QList<QByteArray> probes;

private:
    static QByteArray match(const QString& relatesTo, const Camera& c)
    {
        // The four values go in through one arg() call, which does not search inserted text for
        // further markers. Chained calls could take the "%20" of an encoded name for one. The name
        // is encoded because blanks separate the scopes: "Till & Door" travels as
        // "Till%20%26%20Door". The address goes in as it is, so it must already be valid XML text.
        // One new UUID serves as both message id and endpoint address.
        return QStringLiteral(
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope "
                   "xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\" "
                   "xmlns:wsa=\"http://schemas.xmlsoap.org/ws/2004/08/addressing\" "
                   "xmlns:d=\"http://schemas.xmlsoap.org/ws/2005/04/discovery\"><SOAP-ENV:Header>"
                   "<wsa:MessageID>urn:uuid:%1</wsa:MessageID><wsa:RelatesTo>%2</wsa:RelatesTo>"
                   "<wsa:Action>http://schemas.xmlsoap.org/ws/2005/04/discovery/ProbeMatches</wsa:Action>"
                   "</SOAP-ENV:Header><SOAP-ENV:Body><d:ProbeMatches><d:ProbeMatch><wsa:EndpointReference>"
                   "<wsa:Address>urn:uuid:%1</wsa:Address></wsa:EndpointReference>"
                   "<d:Types>dn:NetworkVideoTransmitter tds:Device</d:Types>"
                   "<d:Scopes>onvif://www.onvif.org/type/video_encoder onvif://www.onvif.org/name/%3 "
                   "onvif://www.onvif.org/hardware/DS-2CD1023</d:Scopes>"
                   "<d:XAddrs>%4</d:XAddrs><d:MetadataVersion>1</d:MetadataVersion></d:ProbeMatch>"
                   "</d:ProbeMatches></SOAP-ENV:Body></SOAP-ENV:Envelope>")
            .arg(QUuid::createUuid().toString(QUuid::WithoutBraces), relatesTo,
                 QString::fromUtf8(QUrl::toPercentEncoding(c.name)), c.address)
            .toUtf8();
    }

    QList<Camera> cameras;
    QString relatesTo;
    QUdpSocket socket;
};

// What the network namespace of the test has sent off loopback or tried to: datagrams to a group,
// and packets the kernel found no way for (every address but loopback, in the tests' namespace).
QList<qint64> offLoopbackCounters()
{
    QList<qint64> out;
    // An unreadable file or a table that is not there adds nothing to the list, while a key
    // missing from its table gives index -1, an empty value and so 0. The caller therefore checks
    // that it got two numbers.
    const auto pick = [&](const char* file, const char* table, const char* key) {
        QFile f(QString::fromLatin1(file));
        if (!f.open(QIODevice::ReadOnly))
            return;
        const QList<QByteArray> lines = f.readAll().split('\n');
        // These files come in pairs of lines, the names of the counters and then their values,
        // both opened by the table's name. The loop steps by two and reads the value at the
        // position its key has in the first line of the pair.
        for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
            if (!lines[i].startsWith(table))
                continue;
            const QList<QByteArray> keys = lines[i].split(' ');
            const QList<QByteArray> values = lines[i + 1].split(' ');
            out << values.value(keys.indexOf(key)).toLongLong();
        }
    };
    pick("/proc/net/snmp", "Ip:", "OutNoRoutes");
    pick("/proc/net/netstat", "IpExt:", "OutMcastPkts");
    return out;
}

} // namespace

// Each test function, and each of its data rows, gets a new shop and page from init(), while the
// one HTTP server answers for the whole run and only has its request log cleared. The CameraScan
// settings are static, so a test sets what it needs and cleanup() takes it back.
class TstDevicesCameras : public QObject
{
    Q_OBJECT

    std::unique_ptr<DevicesPageFixture> f;
    LoopbackHttpServer standIn;

    // Writes straight to the store, past the page. The tests call it before the first f->page(),
    // so the page is built with these cameras there, in rows that follow the order given.
    void storeCameras(const std::vector<CameraDevice>& cameras)
    {
        for (const CameraDevice& c : cameras)
            EdgeEcosystemStore::saveCamera(&f->store(), c);
    }
    // The text must match in full, including the two blanks that open the toolbar's captions. It
    // gives null when no button has that text, and the callers click the result unchecked.
    QPushButton* toolbarButton(const QString& text)
    {
        for (QPushButton* b : f->page().findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    // Runs from cleanup(), so the rule holds for each test that used the shared server without the
    // test asking for it. Besides the two header names, it searches all header values for the key
    // itself, which would find it under another name too.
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
        // Requests for this path get no reply, so the preview can end only by the page's own time
        // limit.
        standIn.setReply(QStringLiteral("/silent.jpg"), LoopbackHttpServer::Reply::noAnswer());
        QVERIFY(standIn.listen());
    }

    void init()
    {
        // Tests here use LAN addresses and the discovery group's address. Outside loopback-only
        // mode those could reach a real network, so the run stops before a page is built.
        QCOMPARE(qgetenv("ZUVENIKA_LOOPBACK_ONLY"), QByteArray("1"));
        f = std::make_unique<DevicesPageFixture>();
        QVERIFY(f->open());
        standIn.clearRequests();
    }
    void cleanup()
    {
        // The check reads the pairing key from the store, so it must come before the fixture goes.
        // f is empty if init() stopped at its first check.
        if (f)
            noKeyInAnyPreviewRequest();
        f.reset();
        // Static settings would carry over into the next test; nullopt removes each of them.
        CameraScan::setProbeDestination(std::nullopt);
        CameraScan::setAnswerWaitMs(std::nullopt);
        CameraScan::setVideoDeviceFolder(std::nullopt);
    }

    void previewShowsWhatTheCameraSent_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QString>("label"); // empty: a picture
        QTest::addColumn<QString>("caption");
        QTest::newRow("jpeg") << "/snap.jpg" << "http_snapshot" << "" << "Live Snapshot · Gate <b>1</b> · ";
        QTest::newRow("png over rtsp protocol") << "/snap.png" << "rtsp" << "" << "Live Snapshot · Gate <b>1</b> · ";
        // The last column is the text the test itself puts in the caption beforehand: for a reply
        // that is no picture, the page changes the label and leaves the caption alone.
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
        // The camera's name carries tags. In a label that detects rich text they would turn into
        // formatting, and the name would no longer read as it was entered.
        QCOMPARE(picture->textFormat(), Qt::PlainText);
        QCOMPARE(under->textFormat(), Qt::PlainText);
        under->setText(QStringLiteral("before"));
        QPushButton* preview = DevicesEcosystemPageTestAccess::cellButton(f->a().cameras(), 0, 5, "Preview");
        QVERIFY(preview);
        preview->click();
        // click() runs the page's handler before it returns and the reply needs the event loop, so
        // the waiting text is still there to compare.
        QCOMPARE(picture->text(), QStringLiteral("Fetching live snapshot from\nGate <b>1</b>..."));
        // Either outcome ends the wait, a new text or a picture. The 9 s have to be longer than
        // the page's own limit for a silent camera, or that row would fail here.
        QTRY_VERIFY_WITH_TIMEOUT(!picture->text().startsWith(QLatin1String("Fetching")) || !picture->pixmap().isNull(),
                                 9000);
        // One click makes one request, so a failed fetch is not tried again unasked.
        QCOMPARE(standIn.requestCount(path), 1);
        if (label.isEmpty()) {
            const QPixmap shown = picture->pixmap();
            QVERIFY(!shown.isNull());
            // Scaled into the label, the 2:1 shape kept.
            QCOMPARE(shown.width(), picture->width());
            // Twice the height against the width, with 2 pixels allowed for rounding: a picture
            // 301 wide may be 150 or 151 high, which gives 300 or 302.
            QVERIFY(qAbs(shown.height() * 2 - shown.width()) <= 2);
            QVERIFY(under->text().startsWith(caption));
            // Eight characters follow the fixed part; they differ from run to run, so only their
            // number is checked.
            QCOMPARE(under->text().size(), caption.size() + 8);
        } else {
            // Only the beginning is compared, because the 404 row fixes the heading and leaves the
            // words of the network error open.
            QVERIFY2(picture->text().startsWith(label), qPrintable(picture->text()));
            QVERIFY(picture->pixmap().isNull());
            QCOMPARE(under->text(), caption.arg(url));
        }
    }

    // URL schemes are the same in capitals and small letters, but the address is stored as typed.
    // A case-sensitive look for "https" would take this camera for one without a picture and never
    // fetch it.
    void schemeInCapitalsIsFetchedOverHttps()
    {
        QString error;
        const TestCertificate certificate = TestCertificate::makeForLoopback(&error);
        QVERIFY2(!certificate.isNull(), qPrintable(error));
        LoopbackHttpServer secure;
        secure.useTls(certificate.certificate(), certificate.privateKey());
        secure.setReply(QStringLiteral("/snap.jpg"), LoopbackHttpServer::Reply::raw(200, pictureBytes("JPG"), "image/jpeg"));
        QVERIFY(secure.listen());
        // The certificate was made a moment ago and no authority vouches for it, so without this
        // the handshake would fail. The count of failed handshakes at the end shows that the first
        // attempt went through.
        TrustOnlyCertificate trust(certificate.certificate());
        const QString url = QStringLiteral("HTTPS://127.0.0.1:%1/snap.jpg").arg(secure.port());
        storeCameras({camera(QStringLiteral("Yard"), url)});
        f->page().show();
        DevicesEcosystemPageTestAccess::cellButton(f->a().cameras(), 0, 5, "Preview")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!f->a().previewPicture()->pixmap().isNull(), 9000);
        QCOMPARE(secure.requestCount(QStringLiteral("/snap.jpg")), 1);
        // This server is local to the test, so the check in cleanup() does not see its requests
        // and the headers are looked at here.
        QVERIFY(!secure.lastRequest()->hasHeader("authorization"));
        QVERIFY(!secure.lastRequest()->hasHeader("x-monitor-key"));
        QCOMPARE(secure.failedHandshakes(), 0);
    }

    // The stream reaches the limit of 16 MB and the drip the limit of 15 s, and both must end in
    // the same message.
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
        // Handed to the page directly: the preview does not need the camera to be in the store.
        f->a().preview(camera(QStringLiteral("Gate stream"), cam.url()));
        const QString expected =
            QStringLiteral("Could not fetch snapshot:\nThe camera sent no single picture within 15 s and 16 MB; use its "
                           "snapshot URL.");
        // The drip ends only after the full 15 s, so the wait of 25 s leaves some room beyond
        // that.
        QTRY_COMPARE_WITH_TIMEOUT(f->a().previewPicture()->text(), expected, 25000);
        QCOMPARE(f->a().previewCaption()->text(), QStringLiteral("Endpoint: ") + cam.url());
        // The message can appear before the closed connection has been noticed on the camera's
        // side, so this gets a wait of its own.
        QTRY_VERIFY(cam.clientLeft);
        if (drip) {
            // A byte a second over 15 s makes about 15; the bound of 30 leaves room for a slow
            // machine and still rules out a preview that goes on reading.
            QVERIFY(cam.sent < 30);
        } else {
            // The page stopped reading at its limit, not at the end of the stream.
            QVERIFY(cam.sent > DevicesEcosystemPage::kMaxSnapshotBytes);
            // The count includes bytes still held in buffers between camera and page, so it may
            // pass the limit. Four times the limit leaves room for those and still tells a cut
            // from endless reading.
            QVERIFY2(cam.sent < 4 * DevicesEcosystemPage::kMaxSnapshotBytes, qPrintable(QString::number(cam.sent)));
            // The bound is 96 MiB of growth for the whole process, so it covers the camera's own
            // write buffer as well as what the page holds.
            QVERIFY2(residentKiB() - before < 96 * 1024, qPrintable(QString::number(residentKiB() - before)));
        }
        // cleanup() knows only the shared server's requests, so the head this camera kept is
        // checked here.
        QVERIFY(!cam.head.toLower().contains("authorization"));
        QVERIFY(!cam.head.toLower().contains("x-monitor-key"));
    }

    void anAddressThatIsNoPictureShowsTheDetails_data()
    {
        QTest::addColumn<CameraDevice>("cam");
        QTest::addColumn<QString>("caption");
        // The address decides and not the protocol: this rtsp address is not fetched although the
        // protocol says snapshot, while the earlier row with protocol "rtsp" and an http address
        // does get its picture.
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
        // Compared straight after the call, since nothing is fetched and the details must be there
        // at once.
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
        // There is no wait, so the refusal has to show before preview() returns. Only the heading
        // is fixed; the reason after it may vary.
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
        // The operator is put in place before the first f->page(), so the page is built under
        // these rights.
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
            // The two kinds of control differ: without full access the Remove button is absent
            // from the row, while the toolbar's buttons below are there but disabled. Preview
            // stays for both levels.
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
        // Read from the store again, because a row gone from the table alone would come back with
        // the next page.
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
        // The steps are handed over before the click, because a modal dialog holds up the click
        // until it closes. What they find is kept in the two variables above and compared
        // afterwards.
        whenModalTitled(&f->page(), QStringLiteral("Add IP / RTSP / USB Camera"), [&](QDialog* d) {
            // The fields are told apart by order alone, name first and address second. The count
            // makes the test stop if another field is added, rather than fill the wrong one.
            const auto edits = d->findChildren<QLineEdit*>();
            QCOMPARE(edits.size(), 2);
            edits[0]->setText(name);
            edits[1]->setText(url);
            // The first box is left as the dialog opens it, which is where the role "anpr_gate"
            // expected below comes from.
            d->findChildren<QComboBox*>()[1]->setCurrentIndex(1); // RTSP
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("  Save Camera"))
                    b->click();
            // Taken while the steps still run, straight after the click on Save. A refused entry
            // leaves the dialog open with the toast on it; a saved one closes it and the toast
            // appears on the page instead.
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
        // Blanks at both ends are trimmed before the entry is stored, and "   " therefore counts
        // as no name at all.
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

    // The scan asks the network and lists this computer's video devices, says what it searched and
    // found, and offers each camera no stored one has, with its address.
    QDialog* offered() const
    {
        // A closed dialog can remain a child of the page for a while, so a hidden one counts as
        // none.
        auto* d = f->page().findChild<QDialog*>(QStringLiteral("FoundCamerasDialog"));
        return d && d->isVisible() ? d : nullptr;
    }
    QStringList offeredUrls() const
    {
        QStringList out;
        if (QDialog* d = offered())
            for (QCheckBox* box : d->findChildren<QCheckBox*>())
                out << box->property("cameraUrl").toString();
        return out;
    }
    // Old toasts are cleared first, so the one waited for belongs to this scan. The result is its
    // title and then its text, or an empty list after 10 s, which makes the caller's comparison
    // fail instead of hanging.
    QStringList scan()
    {
        clearToastsOn(&f->page());
        toolbarButton(QStringLiteral("  Zero-Config Scan Cameras"))->click();
        if (!QTest::qWaitFor([&] { return !toastTextsOn(&f->page()).isEmpty(); }, 10000))
            return {};
        return toastTextsOn(&f->page());
    }
    void chooseAndAdd(const QString& url)
    {
        QDialog* d = offered();
        QVERIFY(d);
        // Each box is set, not just the wanted one, so the outcome does not depend on which boxes
        // the dialog ticks when it opens.
        for (QCheckBox* box : d->findChildren<QCheckBox*>())
            box->setChecked(box->property("cameraUrl").toString() == url);
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("  Add Chosen Cameras"))
                b->click();
        QTRY_VERIFY(!offered());
    }

    void theScanOffersTheCamerasThatAnswer()
    {
        // An empty folder in place of the list of video devices, so a webcam on the machine
        // running the test does not change the counts.
        QTemporaryDir noVideo;
        CameraScan::setVideoDeviceFolder(noVideo.path());
        // Answers over loopback come almost at once, so a short wait is enough and keeps the three
        // scans quick.
        CameraScan::setAnswerWaitMs(600);
        const QString gate = QStringLiteral("http://127.0.0.21/onvif/device_service");
        const QString till = QStringLiteral("http://127.0.0.22:8080/onvif/device_service");
        DiscoveryResponder cameras({{"Gate Camera", gate}, {"Till & Door", till}});
        QVERIFY(cameras.listen());
        CameraScan::setProbeDestination(std::pair{QHostAddress(QHostAddress::LocalHost), cameras.port()});
        // In the room the main window gives the page on a laptop's screen.
        QVERIFY(showInRoom(f->page(), QSize(1118, 690)));

        QCOMPARE(scan(), (QStringList{"Camera Discovery Complete",
                                      "Searched the network and this computer: 2 cameras found, 2 new."}));
        QCOMPARE(shotOf(offered(), "devices-cameras-found.png", 200), QString());
        QCOMPARE(shotOf(f->page().window(), "devices-cameras-scan-toast.png", 0), QString());
        QCOMPARE(cameras.probes.size(), 1);
        QVERIFY(cameras.probes.first().contains("<d:Types>dn:NetworkVideoTransmitter</d:Types>"));
        QCOMPARE(offeredUrls(), (QStringList{gate, till}));
        // Its "&" shown as such, never taken for a shortcut.
        QCOMPARE(offered()->findChildren<QCheckBox*>().last()->text(),
                 QStringLiteral("Till && Door — %1 (on the network)").arg(till));
        chooseAndAdd(till);
        std::vector<CameraDevice> stored = EdgeEcosystemStore::getCameras(&f->store());
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored.front().name, QStringLiteral("Till & Door"));
        QCOMPARE(stored.front().url, till);
        QCOMPARE(f->a().cameras()->rowCount(), 1);

        // The camera stored already is not offered again; once both are stored, nothing is.
        QCOMPARE(scan().value(1), QStringLiteral("Searched the network and this computer: 2 cameras found, 1 new."));
        // A found camera counts as known by its address, so storing the second one leaves only the
        // first on offer.
        QCOMPARE(offeredUrls(), QStringList{gate});
        chooseAndAdd(gate);
        QCOMPARE(EdgeEcosystemStore::getCameras(&f->store()).size(), size_t(2));
        QCOMPARE(scan().value(1), QStringLiteral("Searched the network and this computer: 2 cameras found, 0 new."));
        QVERIFY(!offered());
        // Three scans and three probes: a scan asks once and does not repeat itself while it
        // waits.
        QCOMPARE(cameras.probes.size(), 3);
    }

    // What answers another probe (a scan before, another program's) is no camera this scan found.
    void anAnswerToAnotherProbeIsNotTaken()
    {
        QTemporaryDir noVideo;
        CameraScan::setVideoDeviceFolder(noVideo.path());
        CameraScan::setAnswerWaitMs(600);
        DiscoveryResponder stale({{"Gate Camera", "http://127.0.0.21/onvif/device_service"}},
                                 "urn:uuid:00000000-0000-0000-0000-000000000001");
        QVERIFY(stale.listen());
        CameraScan::setProbeDestination(std::pair{QHostAddress(QHostAddress::LocalHost), stale.port()});
        f->page().show();
        QCOMPARE(scan().value(1), QStringLiteral("Searched the network and this computer: nothing was found on the "
                                                 "network or on this computer."));
        // The probe did arrive and was answered, so finding nothing means the answer was turned
        // down and not that none came.
        QCOMPARE(stale.probes.size(), 1);
        QVERIFY(!offered());
    }

    void whatTheScanSaysWithoutAnAnswer_data()
    {
        QTest::addColumn<QStringList>("devices"); // this computer's video devices: "entry=name"
        QTest::addColumn<QString>("words");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("nothing anywhere") << QStringList{}
                                          << "Searched the network and this computer: nothing was found on the "
                                             "network or on this computer."
                                          << QStringList{};
        // Three entries but two cameras: "vbi0" is no video entry and is passed over, while
        // "video2" counts although its name is empty.
        QTest::newRow("webcams of this computer")
            << QStringList{"video0=USB2.0 HD UVC WebCam", "video2=", "vbi0=Teletext"}
            << "Searched the network and this computer: nothing was found on the network; on this computer 2 "
               "cameras found, 2 new."
            << QStringList{"/dev/video0", "/dev/video2"};
    }
    void whatTheScanSaysWithoutAnAnswer()
    {
        QFETCH(QStringList, devices);
        QFETCH(QString, words);
        QFETCH(QStringList, offered);
        QTemporaryDir video;
        // Builds the layout Linux uses for its video devices, a folder for each device with a file
        // "name" in it. "video0=USB2.0 HD UVC WebCam" makes the folder "video0", and all that
        // follows the first "=" goes into the file, closed by a line break as the kernel writes
        // it.
        for (const QString& d : std::as_const(devices)) {
            const QString entry = d.section(u'=', 0, 0);
            QVERIFY(QDir(video.path()).mkpath(entry));
            QFile name(video.filePath(entry + "/name"));
            QVERIFY(name.open(QIODevice::WriteOnly));
            name.write(d.section(u'=', 1).toUtf8() + "\n");
        }
        CameraScan::setVideoDeviceFolder(video.path());
        CameraScan::setAnswerWaitMs(300);
        // A port on loopback that nothing answers at.
        CameraScan::setProbeDestination(std::pair{QHostAddress(QHostAddress::LocalHost), LoopbackUdpPeer::freePort()});
        f->page().show();
        QCOMPARE(scan(), (QStringList{"Camera Discovery Complete", words}));
        QCOMPARE(offeredUrls(), offered);
        // this-> reaches the method; the column fetched above has the same name and hides it here.
        if (!offered.isEmpty())
            QCOMPARE(this->offered()->findChildren<QCheckBox*>().first()->text(),
                     QStringLiteral("USB2.0 HD UVC WebCam — /dev/video0 (on this computer)"));
    }

    // On a computer that reaches only itself, the probe to the discovery group is never sent: the
    // namespace the tests run in counts nothing sent to a group and no packet it had no way for.
    void aComputerThatReachesOnlyItselfSendsNoProbe()
    {
        QTemporaryDir noVideo;
        CameraScan::setVideoDeviceFolder(noVideo.path());
        CameraScan::setProbeDestination(std::nullopt);
        // Shows that the real discovery group is the target. With a loopback address left over
        // from another test, the counters would stay still whatever the scan did.
        QCOMPARE(CameraScan::probeDestination().first, QHostAddress(QStringLiteral("239.255.255.250")));
        QCOMPARE(CameraScan::probeDestination().second, quint16(3702));
        const QList<qint64> before = offLoopbackCounters();
        // Two entries mean both counters were found. Without this, two empty lists would compare
        // as equal below and prove nothing.
        QCOMPARE(before.size(), 2);
        f->page().show();
        const QStringList said = scan();
        // Both counters must be unchanged: a probe sent to the group would raise one, and a packet
        // without a route the other.
        QCOMPARE(offLoopbackCounters(), before);
        QCOMPARE(said, (QStringList{"Camera Discovery Complete",
                                    "Searched this computer: no camera found. The network search is off on this "
                                    "computer (it reaches only itself)."}));
        QVERIFY(!offered());
    }

    void theWebhookCarriesNoKey()
    {
        f->page().show();
        const QString webhook = f->a().anprWebhook()->text();
        // At the first port of the server's range (8945, unless the run moved it for this test).
        QCOMPARE(webhook, LanSyncServer::primaryLanBaseUrl(LanSyncServer::firstPort()) + QStringLiteral("/api/lan/iot/anpr"));
        QVERIFY(!webhook.contains(f->store().monitorPairingToken()));
        // The key is left out of the address, so the tooltip has to say which header carries it.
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
        // The server may try several ports in a row, so a run of that many free ones is looked up
        // for it.
        QVERIFY(f->server->start(FreeLoopbackPorts::tcpRun(LanSyncServer::kPortsTried)));
        // The page was built before the server had started, so the address it shows is renewed to
        // carry the port in use.
        f->a().refreshCamerasTab();
        QVERIFY(f->a().anprWebhook()->text().endsWith(QStringLiteral(":%1/api/lan/iot/anpr").arg(f->server->port())));
        QNetworkAccessManager nam;
        // Without a LAN address the webhook names this computer's loopback address.
        QNetworkRequest request(QUrl(f->a().anprWebhook()->text()));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        // Here the test plays the gate camera and must identify itself to the shop's server. This
        // is the opposite direction from a preview, where the page calls the camera and sends no
        // key.
        request.setRawHeader("X-Monitor-Key", f->store().monitorPairingToken().toUtf8());
        QNetworkReply* reply = nam.post(request, R"({"plate":"KDK 482P","camera_name":"Main Gate"})");
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        reply->deleteLater();
        // Nothing refreshes the page between the post and this line, so the new plate must have
        // reached the table by itself once the reply is finished. The body names the camera only
        // by "camera_name", which matches the stored "Main Gate".
        QCOMPARE(f->a().cameras()->item(0, 4)->text(), QStringLiteral("KDK 482P"));
        QCOMPARE(f->a().captures()->rowCount(), 1);
        QCOMPARE(f->a().captures()->item(0, 2)->text(), QStringLiteral("Main Gate"));
    }
};

// The class with Q_OBJECT is declared in this source file, so the code moc generates for it is
// included at the end, after the full declaration.
ZUVENIKA_TEST_MAIN(TstDevicesCameras)
#include "tst_devicescameras.moc"
