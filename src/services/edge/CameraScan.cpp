/*
 * Finds cameras in two ways: it lists the local video devices at once, then sends one discovery
 * probe over UDP and gathers replies until a timer fires. The local list is filled first, so it is
 * there even when the network half is refused. Replies go from readAnswers() through
 * camerasInAnswer() to networkCamera(), which picks address and name. Once a scan has begun, its
 * failures and its timeout both lead to end(), which emits the signal, so the object needs a
 * running event loop. The replaceable settings are static and shared by all scans of the process.
 */
#include "services/edge/CameraScan.h"

#include "core/NetworkGate.h"

#include <QDir>
#include <QFile>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>
#include <QUrl>
#include <QUuid>
#include <QXmlStreamReader>

#include <algorithm>

namespace zuvenika {

namespace {

// An empty optional means the built-in value applies. The reference returned lets the setter
// change the very object the getter reads.
std::optional<std::pair<QHostAddress, quint16>>& destinationStandIn()
{
    static std::optional<std::pair<QHostAddress, quint16>> standIn;
    return standIn;
}

std::optional<int>& answerWaitStandIn()
{
    static std::optional<int> standIn;
    return standIn;
}

std::optional<QString>& videoFolderStandIn()
{
    static std::optional<QString> standIn;
    return standIn;
}

// A scope "onvif://www.onvif.org/name/Gate%20Camera" names the camera.
QString nameOfScopes(const QString& scopes)
{
    static const QString prefix = QStringLiteral("onvif://www.onvif.org/name/");
    // The first name scope wins, and its prefix matches in any letter case. Percent codes are
    // decoded before underscores become spaces, so "Gate%20Camera_2" gives "Gate Camera 2".
    for (const QString& scope : scopes.split(u' ', Qt::SkipEmptyParts))
        if (scope.startsWith(prefix, Qt::CaseInsensitive))
            return QUrl::fromPercentEncoding(scope.mid(prefix.size()).toUtf8()).replace(u'_', u' ').trimmed();
    return QString();
}

// Without a usable address the camera comes back with an empty url, which camerasInAnswer() takes
// as the sign to drop it.
CameraDevice networkCamera(const QString& scopes, const QString& addresses)
{
    CameraDevice camera;
    // Takes the first http or https address that has a host: with an ftp entry first and two http
    // ones after it, the second entry is used. QUrl gives the scheme in lower case, so "HTTP"
    // passes too.
    for (const QString& address : addresses.split(u' ', Qt::SkipEmptyParts)) {
        const QUrl url(address);
        if (url.isValid() && !url.host().isEmpty()
            && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))) {
            camera.url = address;
            break;
        }
    }
    if (camera.url.isEmpty())
        return camera;
    camera.name = nameOfScopes(scopes);
    if (camera.name.isEmpty())
        camera.name = QStringLiteral("Network camera (%1)").arg(QUrl(camera.url).host());
    // The name comes from the network, so its length is bounded here.
    camera.name = camera.name.left(120);
    camera.protocol = QStringLiteral("rtsp");
    camera.role = QStringLiteral("pos_counter");
    return camera;
}

} // namespace

CameraScan::CameraScan(QObject* parent) : QObject(parent) {}

CameraScan::~CameraScan() = default;

std::pair<QHostAddress, quint16> CameraScan::probeDestination()
{
    if (destinationStandIn())
        return *destinationStandIn();
    return {QHostAddress(QString::fromLatin1(kDefaultProbeGroup)), kDefaultProbePort};
}

void CameraScan::setProbeDestination(std::optional<std::pair<QHostAddress, quint16>> standIn)
{
    destinationStandIn() = std::move(standIn);
}

void CameraScan::setAnswerWaitMs(std::optional<int> standIn)
{
    answerWaitStandIn() = standIn;
}

void CameraScan::setVideoDeviceFolder(std::optional<QString> standIn)
{
    videoFolderStandIn() = std::move(standIn);
}

// The id goes into the XML unescaped, so it must hold no markup characters such as "<" or "&". The
// urn:uuid text start() builds has none.
QByteArray CameraScan::probeMessage(const QString& messageId)
{
    return QByteArrayLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
               "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\""
               " xmlns:w=\"http://schemas.xmlsoap.org/ws/2004/08/addressing\""
               " xmlns:d=\"http://schemas.xmlsoap.org/ws/2005/04/discovery\""
               " xmlns:dn=\"http://www.onvif.org/ver10/network/wsdl\">"
               "<e:Header><w:MessageID>")
        + messageId.toUtf8()
        + QByteArrayLiteral("</w:MessageID><w:To e:mustUnderstand=\"true\">urn:schemas-xmlsoap-org:ws:2005:04:discovery"
                            "</w:To><w:Action e:mustUnderstand=\"true\">"
                            "http://schemas.xmlsoap.org/ws/2005/04/discovery/Probe</w:Action></e:Header>"
                            "<e:Body><d:Probe><d:Types>dn:NetworkVideoTransmitter</d:Types></d:Probe></e:Body>"
                            "</e:Envelope>");
}

std::vector<CameraDevice> CameraScan::camerasInAnswer(const QByteArray& datagram)
{
    std::vector<CameraDevice> out;
    QXmlStreamReader xml(datagram);
    QString scopes;
    QString addresses;
    bool inMatch = false;
    // Damaged or cut XML ends the loop, and the matches closed before the error are still
    // returned.
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        const QStringView name = xml.name();
        if (xml.isStartElement()) {
            if (name == QLatin1String("ProbeMatch")) {
                inMatch = true;
                // Cleared for each match, so one without scopes or addresses does not inherit
                // those of the match before it.
                scopes.clear();
                addresses.clear();
            } else if (inMatch && name == QLatin1String("Scopes")) {
                // simplified() turns line breaks and tabs into single spaces, which the later
                // split on a space depends on.
                scopes = xml.readElementText(QXmlStreamReader::SkipChildElements).simplified();
            } else if (inMatch && name == QLatin1String("XAddrs")) {
                addresses = xml.readElementText(QXmlStreamReader::SkipChildElements).simplified();
            }
        } else if (xml.isEndElement() && name == QLatin1String("ProbeMatch")) {
            inMatch = false;
            const CameraDevice camera = networkCamera(scopes, addresses);
            if (!camera.url.isEmpty())
                out.push_back(camera);
        }
    }
    return out;
}

std::vector<CameraDevice> CameraScan::localVideoDevices()
{
    const QDir folder(videoFolderStandIn().value_or(QStringLiteral("/sys/class/video4linux")));
    std::vector<CameraDevice> out;
    // The order is by name as text, so "video10" comes before "video2".
    const QStringList entries =
        folder.entryList({QStringLiteral("video*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString& entry : entries) {
        // What follows "video" must be a number: "video0" and "video12" pass, while plain "video"
        // or "video-x" is skipped.
        bool numbered = false;
        entry.mid(5).toUInt(&numbered);
        if (!numbered)
            continue;
        QFile nameFile(folder.filePath(entry + QStringLiteral("/name")));
        QString name;
        if (nameFile.open(QIODevice::ReadOnly))
            name = QString::fromUtf8(nameFile.read(256)).trimmed();
        CameraDevice camera;
        camera.url = QStringLiteral("/dev/") + entry;
        // A name file that is missing or blank gives a name such as "Video device video0".
        camera.name = (name.isEmpty() ? QStringLiteral("Video device %1").arg(entry) : name).left(120);
        camera.protocol = QStringLiteral("usb_webcam");
        camera.role = QStringLiteral("pos_counter");
        out.push_back(camera);
    }
    return out;
}

void CameraScan::start()
{
    // done is never reset, so a finished object ignores further calls; a new scan needs a new
    // object.
    if (running || done)
        return;
    running = true;
    found.local = localVideoDevices();
    const auto [to, port] = probeDestination();
    QString refused;
    // The probe to the discovery group is a search of the network: it goes only where the gate lets a
    // scan go; a stand-in's own address is judged as any datagram's.
    const bool allowed = NetworkGate::allowDatagram(to, &refused)
        && (NetworkGate::isLoopbackHost(to.toString()) || NetworkGate::allowLanScan(&refused));
    if (!allowed) {
        found.networkOff = NetworkGate::loopbackOnly()
            ? QStringLiteral("The network search is off on this computer (it reaches only itself).")
            : QStringLiteral("The network search could not be sent: %1").arg(refused);
        // The zero timer runs end() from the event loop, after start() has returned, so a caller
        // may still connect to finished right after the call.
        QTimer::singleShot(0, this, &CameraScan::end);
        return;
    }
    socket = new QUdpSocket(this);
    // Port 0 lets the system pick a free port, and the replies come back to it. In loopback-only
    // mode the socket is bound to this computer alone.
    if (!socket->bind(NetworkGate::loopbackOnly() ? QHostAddress(QHostAddress::LocalHost)
                                                  : QHostAddress(QHostAddress::AnyIPv4),
                      0)) {
        found.networkOff = QStringLiteral("The network search could not start: %1").arg(socket->errorString());
        QTimer::singleShot(0, this, &CameraScan::end);
        return;
    }
    // One hop: the shop's own network, never past its router.
    socket->setSocketOption(QAbstractSocket::MulticastTtlOption, 1);
    connect(socket, &QUdpSocket::readyRead, this, &CameraScan::readAnswers);
    // Fresh for each scan, because readAnswers() tells this probe's replies from others by finding
    // this id in them.
    messageId = QStringLiteral("urn:uuid:") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (socket->writeDatagram(probeMessage(messageId), to, port) < 0) {
        found.networkOff = QStringLiteral("The network search could not be sent: %1").arg(socket->errorString());
        QTimer::singleShot(0, this, &CameraScan::end);
        return;
    }
    // Set only once the write has succeeded; every earlier exit leaves it false and puts the
    // reason in networkOff.
    found.networkSearched = true;
    wait = new QTimer(this);
    wait->setSingleShot(true);
    connect(wait, &QTimer::timeout, this, &CameraScan::end);
    wait->start(answerWaitStandIn().value_or(kAnswerWaitMs));
}

void CameraScan::readAnswers()
{
    while (socket && socket->hasPendingDatagrams()) {
        // 65536 bytes is above the largest UDP payload, so no reply is cut. The id is then sought
        // in the raw bytes, before any XML is parsed.
        const QNetworkDatagram answer = socket->receiveDatagram(65536);
        // An answer to another probe is not one to this.
        if (!answer.data().contains(messageId.toUtf8()))
            continue;
        // A camera may answer more than once, so an address already listed is passed over,
        // compared as exact text. After 64 cameras further ones are dropped, while the loop goes
        // on emptying the socket.
        for (const CameraDevice& camera : camerasInAnswer(answer.data())) {
            const bool known = std::any_of(found.network.begin(), found.network.end(),
                                           [&](const CameraDevice& c) { return c.url == camera.url; });
            if (!known && found.network.size() < 64)
                found.network.push_back(camera);
        }
    }
}

void CameraScan::end()
{
    if (done)
        return;
    // Takes in replies that have arrived but whose readyRead has not been handled yet; closing the
    // socket would lose them.
    if (socket)
        readAnswers();
    // Both flags change before the signal goes out, so a slot on finished sees isRunning() false
    // and the full result.
    done = true;
    running = false;
    if (socket)
        socket->close();
    emit finished();
}

} // namespace zuvenika
