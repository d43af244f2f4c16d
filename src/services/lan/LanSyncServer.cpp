/*
 * Answers one HTTP request per LAN connection and then closes it. onNewConnection() registers the
 * socket with an idle timer, onReadyRead() gathers bytes until a whole request is there, and
 * handleHttpRequest() checks the key before dispatch() runs. JSON and HTML replies end in
 * finish(), which lets go of the buffer and disconnects. The connection buffers and totalBuffered
 * must change together, since the total decides when a connection is dropped. start() tries the
 * kept port first and stores the port it gets if that is another one.
 */
#include "services/lan/LanSyncServer.h"

#include "core/Clock.h"
#include "core/NetworkGate.h"
#include "services/lan/LanHttpRequestReader.h"
#include "services/lan/LanNetworkWatcher.h"
#include "services/lan/LanSnapshotCache.h"
#include "store/engine/CryptoVault.h"
#include "store/VaultDatabase.h"

#include <QDebug>
#include <QJsonDocument>
#include <QMutex>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace zuvenika {

namespace {

std::optional<quint16>& serverFirstPortStandIn()
{
    static std::optional<quint16> standIn;
    return standIn;
}

std::optional<int>& serverIdleLimitStandIn()
{
    static std::optional<int> standIn;
    return standIn;
}

// The peer as dotted IPv4 text where it is one.
QString peerText(const QTcpSocket* socket)
{
    const QHostAddress a = socket->peerAddress();
    bool isV4 = false;
    const quint32 v4 = a.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : a.toString();
}

QByteArray replyHead(int status, const QByteArray& reason)
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
}

} // namespace

quint16 LanSyncServer::firstPort()
{
    if (serverFirstPortStandIn())
        return *serverFirstPortStandIn();
    const QString value = qEnvironmentVariable(kFirstPortVariable).trimmed();
    if (value.isEmpty())
        return kDefaultPort;
    bool ok = false;
    // A text such as "80a" fails the conversion, while "0" and "70000" convert and are turned away
    // by the range check.
    const uint port = value.toUInt(&ok);
    if (ok && port >= 1 && port <= 65535)
        return quint16(port);
    // Said once for each value, not at every start.
    static QMutex mutex;
    static QSet<QString> told;
    const QMutexLocker lock(&mutex);
    if (!told.contains(value)) {
        told.insert(value);
        qWarning().noquote() << QStringLiteral("%1=%2 is ignored: it is not a port from 1 to 65535; the LAN server "
                                               "starts at port %3.")
                                    .arg(QLatin1String(kFirstPortVariable), value)
                                    .arg(kDefaultPort);
    }
    return kDefaultPort;
}

void LanSyncServer::setFirstPort(std::optional<quint16> standIn)
{
    serverFirstPortStandIn() = standIn;
}

void LanSyncServer::setIdleLimitMs(std::optional<int> standIn)
{
    serverIdleLimitStandIn() = standIn;
}

LanSyncServer::LanSyncServer(VaultDatabase* store, QObject* parent)
    : QObject(parent)
    , store(store)
    , tcpServer(new QTcpServer(this))
    , snapshots(std::make_unique<LanSnapshotCache>(store))
{
    LanNetworkWatcher::watchForTheProgram();
    connect(tcpServer, &QTcpServer::newConnection, this, &LanSyncServer::onNewConnection);
}

LanSyncServer::~LanSyncServer()
{
    if (tcpServer->isListening())
        tcpServer->close();
    connections.clear();
}

QHostAddress LanSyncServer::listeningAddress() const
{
    const QHostAddress gate = NetworkGate::listenAddress();
    // Only the wildcard is narrowed to IPv4; a specific address from the gate is used as it is.
    return gate == QHostAddress(QHostAddress::Any) ? QHostAddress(QHostAddress::AnyIPv4) : gate;
}

quint16 LanSyncServer::keptPort() const
{
    if (!store || !store->isOpen())
        return 0;
    bool ok = false;
    const uint kept = store->getSecret(QLatin1String(kKeptPortSetting)).trimmed().toUInt(&ok);
    return ok && kept >= 1 && kept <= 65535 ? quint16(kept) : 0;
}

bool LanSyncServer::start(quint16 first)
{
    if (tcpServer->isListening())
        return true;
    const int last = std::min(int(first) + kPortsTried - 1, 65535);
    // The port of the links already handed out goes first, when it is one of the range.
    const quint16 kept = keptPort();
    std::vector<quint16> ports;
    if (kept >= first && int(kept) <= last)
        ports.push_back(kept);
    // p is an int because last can be 65535: a quint16 would wrap to 0 there and the loop would
    // not end.
    for (int p = first; p <= last; ++p)
        if (p != kept)
            ports.push_back(quint16(p));
    bool allInUse = true;
    for (quint16 p : ports) {
        if (tcpServer->listen(listeningAddress(), p)) {
            failure.clear();
            // With a range of 5000 to 5009 and 5003 kept, 5003 is tried first; getting it leaves
            // movedFrom at 0 and writes nothing. If it is taken and 5000 works, movedFrom is 5003
            // and 5000 becomes the kept port. A kept 6000 is outside the range, so it is not tried
            // but still ends up in movedFrom.
            movedFrom = kept && kept != p ? kept : 0;
            if (p != kept && store && store->isOpen())
                store->setSecret(QLatin1String(kKeptPortSetting), QString::number(p));
            emit listeningChanged(true, p);
            return true;
        }
        // A single failure of another kind makes the message quote the last socket error instead
        // of saying that the ports are in use.
        allInUse = allInUse && tcpServer->serverError() == QAbstractSocket::AddressInUseError;
    }
    movedFrom = 0;
    failure = allInUse ? QStringLiteral("Every port from %1 to %2 is in use by another program.").arg(first).arg(last)
                       : QStringLiteral("Could not listen on ports %1 to %2: %3")
                             .arg(first)
                             .arg(last)
                             .arg(tcpServer->errorString());
    emit listeningChanged(false, kDefaultPort);
    return false;
}

void LanSyncServer::stop()
{
    if (!tcpServer->isListening())
        return;
    // Closes only the listening socket; connections already accepted go on until their reply or
    // their idle limit.
    tcpServer->close();
    movedFrom = 0;
    emit listeningChanged(false, kDefaultPort);
}

bool LanSyncServer::isListening() const
{
    return tcpServer && tcpServer->isListening();
}

quint16 LanSyncServer::port() const
{
    return isListening() ? tcpServer->serverPort() : kDefaultPort;
}

int LanSyncServer::snapshotBuilds() const
{
    return snapshots->builds();
}

// The port to put in a link: the live one, else the kept one, which start() tries first when it is
// in range, else the configured first port. Unlike port(), it does not fall back to the default
// directly when the server is stopped.
quint16 LanSyncServer::linkPort() const
{
    if (isListening())
        return port();
    const quint16 kept = keptPort();
    return kept ? kept : firstPort();
}

void LanSyncServer::onNewConnection()
{
    while (tcpServer->hasPendingConnections()) {
        QTcpSocket* socket = tcpServer->nextPendingConnection();
        if (connections.size() >= kMaxConnections) {
            // Beyond the bound a connection is closed at once, unanswered; the others go on.
            socket->abort();
            // The disconnected handler below is not connected for this socket, so it is released
            // here.
            socket->deleteLater();
            continue;
        }
        connections.insert(socket, Connection{});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // The entry goes before the socket does, so the map holds no pointer to a deleted socket.
        // Deletion is deferred because this runs inside the socket's own signal.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            forget(socket);
            socket->deleteLater();
        });
        // A child of the socket, so it goes with it and onReadyRead() can find it by type. It is
        // started once and not renewed by arriving bytes, so it limits the time for the whole
        // request, not the pause between two packets.
        auto* idle = new QTimer(socket);
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, this, [this, socket] { onIdleLimit(socket); });
        idle->start(serverIdleLimitStandIn().value_or(kIdleLimitMs));
        // Bytes may have come with the connection itself.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void LanSyncServer::forget(QTcpSocket* socket)
{
    auto it = connections.find(socket);
    if (it == connections.end())
        return;
    totalBuffered -= it->buffer.size();
    connections.erase(it);
}

// Ends a connection without a reply. The entry stays until the socket reports disconnected, marked
// finished so that later bytes are thrown away; with the buffer emptied here, forget() then
// subtracts 0 and the total is not reduced twice.
void LanSyncServer::drop(QTcpSocket* socket)
{
    auto it = connections.find(socket);
    if (it != connections.end()) {
        totalBuffered -= it->buffer.size();
        it->buffer = QByteArray();
        it->finished = true;
    }
    socket->disconnectFromHost();
}

void LanSyncServer::onIdleLimit(QTcpSocket* socket)
{
    auto it = connections.find(socket);
    if (it != connections.end() && !it->finished)
        drop(socket);
}

void LanSyncServer::onReadyRead(QTcpSocket* socket)
{
    auto it = connections.find(socket);
    if (it == connections.end())
        return;
    if (it->finished) {
        socket->readAll();
        return;
    }
    const qint64 incoming = socket->bytesAvailable();
    // The limit is on all connections together and is checked before reading. The connection whose
    // bytes would pass it is dropped; the others keep what they have sent.
    if (totalBuffered + incoming > kMaxBufferedBytes) {
        drop(socket);
        return;
    }
    const QByteArray bytes = socket->readAll();
    it->buffer.append(bytes);
    totalBuffered += bytes.size();

    const LanHttpRequestReader::Framing f = LanHttpRequestReader::frame(it->buffer);
    switch (f.frame) {
    case LanHttpRequestReader::Frame::Incomplete:
        return;
    case LanHttpRequestReader::Frame::TooLarge:
        drop(socket);
        return;
    case LanHttpRequestReader::Frame::BadLength:
        it->finished = true;
        sendJsonResponse(socket, 400, "Bad Request", {{"ok", false}, {"error", "Malformed request"}});
        return;
    case LanHttpRequestReader::Frame::Complete:
        break;
    }
    const QByteArray request = it->buffer.left(f.length);
    // Set before the handler runs, so later bytes are not framed as a second request. The iterator
    // must not be used after the handler, as a reply can disconnect the socket and erase the
    // entry.
    it->finished = true;
    if (QTimer* idle = socket->findChild<QTimer*>())
        idle->stop();
    handleHttpRequest(socket, request);
}

QString LanSyncServer::expectedKey() const
{
    if (!store || !store->isOpen())
        return QString();
    // Read again only after the store was written to: reading it means a query and a decryption,
    // the most of what a poll of the queue costs.
    const quint64 generation = store->writeGeneration();
    if (keyRead && generation == keyGeneration)
        return keyNow;
    // A key the store could not keep is one no phone was given.
    QString notKept;
    const QString expected = store->monitorPairingToken(&notKept).trimmed();
    keyNow = notKept.isEmpty() ? expected : QString();
    // Read after the key: making a missing one is a write, and the next request reads that one.
    keyGeneration = store->writeGeneration();
    // If the generation is 7 on entry and still 7 here, the key is cached. If making a key moved
    // it to 8, keyRead stays false, and the next request reads again and caches at 8.
    keyRead = generation == keyGeneration;
    return keyNow;
}

bool LanSyncServer::verifyTokenConstantTime(const QString& key, const QString& expected) const
{
    if (expected.isEmpty())
        return false;
    return CryptoVault::secretsEqual(key.trimmed(), expected);
}

// Finds what the key allows and keeps the failure record of the peer. The wait is looked at before
// the comparison, so even the right key gives None until it is over; a match outside the wait
// removes the record.
LanSyncServer::KeyScope LanSyncServer::checkPresentedKey(const QString& peer, const QString& key)
{
    // A request without a key is neither compared nor counted.
    if (key.trimmed().isEmpty())
        return KeyScope::None;
    const QString expected = expectedKey();
    if (expected != keyOfFailures) {
        // A new pairing key: what the old one's displays kept presenting is no guess at this one.
        failuresByPeer.clear();
        keyOfFailures = expected;
    }
    auto it = failuresByPeer.find(peer);
    if (it != failuresByPeer.end()) {
        // Renewed even while the peer waits, so one that keeps trying does not become the oldest
        // entry and lose its record to a newcomer.
        it->heardOrder = ++failureCounter;
        // While the peer waits, no key of it is looked at.
        if (it->backoff.secondsToWait() > 0)
            return KeyScope::None;
    }
    // The capture key of an empty token is still a hash text, so the emptiness check inside
    // verifyTokenConstantTime() would not catch it; expected has to be tested here first.
    const KeyScope scope = verifyTokenConstantTime(key, expected) ? KeyScope::Shop
        : !expected.isEmpty() && verifyTokenConstantTime(key, captureKeyForToken(expected)) ? KeyScope::Capture
                                                                                            : KeyScope::None;
    if (scope != KeyScope::None) {
        failuresByPeer.remove(peer);
        return scope;
    }
    if (it == failuresByPeer.end()) {
        // Keeps the map bounded: with heardOrder values 12, 5 and 9, the peer at 5 makes way for
        // the new one.
        if (failuresByPeer.size() >= kMaxBackoffPeers) {
            auto oldest = std::min_element(failuresByPeer.begin(), failuresByPeer.end(),
                                           [](const PeerFailures& a, const PeerFailures& b) {
                                               return a.heardOrder < b.heardOrder;
                                           });
            failuresByPeer.erase(oldest);
        }
        it = failuresByPeer.insert(peer, PeerFailures{});
        it->heardOrder = ++failureCounter;
    }
    it->backoff.recordFailure();
    return KeyScope::None;
}

void LanSyncServer::handleHttpRequest(QTcpSocket* socket, const QByteArray& bytes)
{
    const LanHttpRequest request = LanHttpRequestReader::parse(bytes);
    if (!request.hasRequestLine) {
        sendJsonResponse(socket, 400, "Bad Request", {{"ok", false}, {"error", "Malformed request"}});
        return;
    }
    // A browser's preflight carries no key, so it is answered before the key check; the headers
    // that it asks for are added by sendJsonText().
    if (request.method == QLatin1String("OPTIONS")) {
        sendJsonResponse(socket, 204, "No Content", {});
        return;
    }
    const QString key = LanHttpRequestReader::presentedKey(request);
    const QString peer = peerText(socket);
    const KeyScope scope = checkPresentedKey(peer, key);
    // Ping is answered for every scope, but only after checkPresentedKey(), so a wrong key sent
    // here counts as a failure too.
    if (request.path == QLatin1String("/api/lan/ping") || request.path == QLatin1String("/ping")) {
        sendJsonResponse(socket, 200, "OK", pingReply(scope));
        return;
    }
    // The capture key beyond the capture routes is what a key never paired is.
    if (scope == KeyScope::None || (scope == KeyScope::Capture && !isCaptureRoute(request.method, request.path))) {
        sendUnauthorized(socket, request.path);
        return;
    }
    ++verifiedRequests;
    lastClient = peer;
    lastRequestAt = Clock::nowUtc().toLocalTime().toString(QStringLiteral("HH:mm:ss"));
    // The path only: a query could carry what a client should not have put there.
    emit clientConnected(lastClient, request.path);
    dispatch(socket, request, key.trimmed(), peer);
}

void LanSyncServer::sendJsonResponse(QTcpSocket* socket, int status, const QByteArray& reason,
                                     const QJsonObject& body)
{
    // A 204 reply has no body, and an empty object would otherwise be written as the two bytes
    // "{}".
    sendJsonText(socket, status, reason,
                 status == 204 ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact));
}

void LanSyncServer::sendJsonText(QTcpSocket* socket, int status, const QByteArray& reason, const QByteArray& payload)
{
    QByteArray reply = replyHead(status, reason);
    reply += "Content-Type: application/json; charset=utf-8\r\n"
             "Access-Control-Allow-Origin: *\r\n"
             "Access-Control-Allow-Methods: GET, POST, OPTIONS\r\n"
             "Access-Control-Allow-Headers: Authorization, Content-Type, X-Monitor-Key\r\n"
             "Access-Control-Allow-Private-Network: true\r\n"
             "Cache-Control: no-store\r\n"
             "Connection: close\r\n"
             "Content-Length: "
        + QByteArray::number(payload.size()) + "\r\n\r\n" + payload;
    finish(socket, reply);
}

void LanSyncServer::sendHtmlResponse(QTcpSocket* socket, int status, const QByteArray& reason, const QString& page)
{
    // Encoded first because Content-Length counts bytes, not characters: "é" is one character but
    // two bytes in UTF-8.
    const QByteArray payload = page.toUtf8();
    QByteArray reply = replyHead(status, reason);
    reply += "Content-Type: text/html; charset=utf-8\r\n"
             "Cache-Control: no-store\r\n"
             "Connection: close\r\n"
             "Content-Length: "
        + QByteArray::number(payload.size()) + "\r\n\r\n" + payload;
    finish(socket, reply);
}

void LanSyncServer::finish(QTcpSocket* socket, const QByteArray& reply)
{
    // The entry is settled before the socket is written to: the calls below can report the
    // disconnection at once, and forget() then erases the entry.
    auto it = connections.find(socket);
    if (it != connections.end()) {
        totalBuffered -= it->buffer.size();
        it->buffer = QByteArray();
        it->finished = true;
    }
    socket->write(reply);
    socket->flush();
    socket->disconnectFromHost();
}

QString LanSyncServer::pairIdForToken(const QString& token)
{
    return CryptoVault::sha256Hex((QLatin1String(kPairIdPrefix) + token.trimmed()).toUtf8()).left(24);
}

QString LanSyncServer::authHashForToken(const QString& token)
{
    return CryptoVault::sha256Hex((QLatin1String(kAuthHashPrefix) + token.trimmed()).toUtf8());
}

QString LanSyncServer::captureKeyForToken(const QString& token)
{
    // Hashed with a prefix constant of its own, so a phone holding only this key cannot work back
    // to the token. Trimming matches expectedKey(), and the first 48 hex digits carry 192 bits.
    return CryptoVault::sha256Hex((QLatin1String(kCaptureKeyPrefix) + token.trimmed()).toUtf8()).left(48);
}

// Method and path must both match exactly: a capture key used for POST on "/companion" gets the
// unauthorized reply.
bool LanSyncServer::isCaptureRoute(const QString& method, const QString& path)
{
    return (method == QLatin1String("GET") && path == QLatin1String("/companion"))
        || (method == QLatin1String("POST") && path == QLatin1String("/api/lan/capture"));
}

} // namespace zuvenika
