/*
 * Accepts loopback connections, gathers each socket's bytes until one whole request is there, then
 * picks a reply and sends it, delays it or withholds it. The listener yields plain or TLS sockets,
 * and from then on both take the same path through onReadyRead, replyFor and answer. Per-socket
 * buffers and the set of open requests are dropped when a socket disconnects. Everything is driven
 * by signals, so the event loop must run for anything to arrive.
 */
#include "LoopbackHttpServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QJsonDocument>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QPointer>

#include <algorithm>

#include <optional>

namespace zuvenika::test {

namespace {

// Bounds on what one request may bring, so a peer that runs for days cannot be made to hold
// unbounded input.
constexpr qsizetype kMaxHeaderBytes = 64 * 1024;
// Compared with the declared Content-Length, so an oversized request is refused before its body is
// gathered.
constexpr qint64 kMaxBodyBytes = 64 * 1024 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 413: return "Payload Too Large";
    case 422: return "Unprocessable Entity";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

// Hands out plain sockets, or TLS sockets that start their server handshake at once.
class LoopbackHttpServer::Listener : public QTcpServer
{
public:
    using QTcpServer::QTcpServer;
    // Empty means plain HTTP; its presence also decides the scheme in baseUrl().
    std::optional<QSslConfiguration> tls;
    std::function<void()> onHandshakeFailed;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        if (!tls) {
            QTcpServer::incomingConnection(descriptor);
            return;
        }
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // The certificate and key must be in place before startServerEncryption(), which begins
        // the handshake with them.
        socket->setSslConfiguration(*tls);
        connect(socket, &QAbstractSocket::errorOccurred, socket, [this](QAbstractSocket::SocketError e) {
            if (e == QAbstractSocket::SslHandshakeFailedError && onHandshakeFailed)
                onHandshakeFailed();
        });
        // A socket made here has to be queued by hand, or nextPendingConnection() would never
        // return it.
        addPendingConnection(socket);
        socket->startServerEncryption();
    }
};

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::json(int status, const QJsonObject& object)
{
    return raw(status, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::jsonArray(int status, const QJsonArray& array)
{
    return raw(status, QJsonDocument(array).toJson(QJsonDocument::Compact));
}

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::raw(int status, const QByteArray& body,
                                                         const QByteArray& contentType)
{
    Reply r;
    r.status = status;
    r.body = body;
    r.contentType = contentType;
    return r;
}

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::empty(int status)
{
    return raw(status, QByteArray());
}

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::noAnswer()
{
    Reply r;
    r.silent = true;
    return r;
}

// The request is still read and recorded first, and a delayMs set on the reply also postpones the
// hang-up.
LoopbackHttpServer::Reply LoopbackHttpServer::Reply::closeWithoutAnswer()
{
    Reply r;
    r.hangUp = true;
    return r;
}

// A body that is not a JSON object, such as an array or broken text, gives an empty object.
QJsonObject LoopbackHttpServer::Request::json() const
{
    return QJsonDocument::fromJson(body).object();
}

LoopbackHttpServer::LoopbackHttpServer(QObject* parent) : QObject(parent), server(new Listener(this))
{
    server->onHandshakeFailed = [this]() { ++handshakeFailures; };
    connect(server, &QTcpServer::newConnection, this, [this]() {
        // One signal may stand for several waiting connections, so the queue is drained.
        while (QTcpSocket* socket = server->nextPendingConnection()) {
            buffers.insert(socket, QByteArray());
            connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { onReadyRead(socket); });
            // Forgetting the socket here also ends a silent request's place in the open count when
            // the client gives up.
            connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
                buffers.remove(socket);
                open.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    server->close();
}

void LoopbackHttpServer::useTls(const QSslCertificate& certificate, const QSslKey& key)
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(certificate);
    config.setPrivateKey(key);
    config.setProtocol(QSsl::TlsV1_2OrLater);
    config.setPeerVerifyMode(QSslSocket::VerifyNone); // clients show no certificate of their own
    server->tls = config;
}

bool LoopbackHttpServer::listen(quint16 port)
{
    return server->listen(QHostAddress(QHostAddress::LocalHost), port);
}

QString LoopbackHttpServer::errorString() const
{
    return server->errorString();
}

quint16 LoopbackHttpServer::port() const
{
    return server->serverPort();
}

QString LoopbackHttpServer::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(server->tls ? QStringLiteral("https") : QStringLiteral("http")).arg(port());
}

void LoopbackHttpServer::setReply(const QString& path, const Reply& reply)
{
    replies.insert(path, reply);
}

void LoopbackHttpServer::setHandler(const Handler& h)
{
    handler = h;
}

// Body cuts and recorded requests stay as they are.
void LoopbackHttpServer::clearReplies()
{
    replies.clear();
    handler = nullptr;
}

// Zero is a real limit: the first body byte then drops the connection, while a request without a
// body is still answered.
void LoopbackHttpServer::cutBodiesTo(const QString& path, qint64 afterBodyBytes)
{
    if (afterBodyBytes < 0)
        cutPaths.remove(path);
    else
        cutPaths.insert(path, afterBodyBytes);
}

int LoopbackHttpServer::requestCount(const QString& path) const
{
    if (path.isEmpty())
        return int(received.size());
    int n = 0;
    for (const Request& r : received)
        n += r.path == path ? 1 : 0;
    return n;
}

// Searches from the newest back. The pointer refers into the record itself, so use it before
// another request arrives or the record is cleared.
const LoopbackHttpServer::Request* LoopbackHttpServer::lastRequest(const QString& path) const
{
    for (auto it = received.crbegin(); it != received.crend(); ++it) {
        if (path.isEmpty() || it->path == path)
            return &*it;
    }
    return nullptr;
}

bool LoopbackHttpServer::waitForRequests(int count, int timeoutMs)
{
    // As QTest::qWaitFor does, without needing Qt Test.
    const QDeadlineTimer deadline(timeoutMs);
    // Counts recorded requests, including those from before the call; with recording off, the
    // count does not grow.
    while (received.size() < count) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(qMax<qint64>(1, deadline.remainingTime())));
        // processEvents() may leave deleteLater() calls pending, so they are carried out here and
        // finished sockets go away during the wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (received.size() < count)
            QThread::msleep(5);
    }
    return true;
}

// A scripted path wins over the handler, and the handler over the 404. Only the path is matched,
// so "/a?x=1" and "/a?x=2" share one reply.
LoopbackHttpServer::Reply LoopbackHttpServer::replyFor(const Request& request) const
{
    auto it = replies.constFind(request.path);
    if (it != replies.constEnd())
        return *it;
    if (handler)
        return handler(request);
    return Reply::json(404, QJsonObject{{QStringLiteral("error"), QStringLiteral("Not found")}});
}

void LoopbackHttpServer::onReadyRead(QTcpSocket* socket)
{
    // A request may come in pieces: bytes add up here, and the header is parsed afresh on each
    // arrival until the request is complete.
    QByteArray& buffer = buffers[socket];
    buffer += socket->readAll();
    const int headerEnd = int(buffer.indexOf("\r\n\r\n"));
    if (headerEnd < 0) {
        if (buffer.size() > kMaxHeaderBytes)
            socket->abort();
        return;
    }

    Request request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    request.method = start.value(0);
    const QByteArray target = start.value(1);
    // For "/a?b=1" the path is "/a" and the query "b=1"; only the path is decoded as UTF-8 text to
    // match on, percent escapes stay.
    const int q = int(target.indexOf('?'));
    request.path = QString::fromUtf8(q < 0 ? target : target.left(q));
    request.query = q < 0 ? QString() : QString::fromUtf8(target.mid(q + 1));
    for (int i = 1; i < lines.size(); ++i) {
        // Splitting at the line feed leaves a carriage return, which trimming removes.
        const QByteArray line = lines[i].trimmed();
        const int colon = int(line.indexOf(':'));
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    bool lengthOk = false;
    // Without the header the length is 0, so a plain GET is complete at the blank line. Text that
    // is no number fails the check below.
    const qint64 length = request.headers.value("content-length", "0").toLongLong(&lengthOk);
    if (!lengthOk || length < 0 || length > kMaxBodyBytes) {
        socket->write("HTTP/1.1 413 Payload Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        buffer.clear();
        return;
    }
    const auto cut = cutPaths.constFind(request.path);
    // Tested before the body is known to be complete, so even a request that arrived whole is
    // dropped once it exceeds the limit. With a limit of 10, ten body bytes pass and the eleventh
    // cuts.
    if (cut != cutPaths.constEnd() && buffer.size() - (headerEnd + 4) > *cut) {
        ++cuts;
        buffers.remove(socket);
        socket->abort();
        return;
    }
    // The 4 is the blank-line separator: a header ending at 100 with a length of 20 needs 124
    // bytes.
    if (buffer.size() < headerEnd + 4 + length)
        return; // wait for the rest of the body
    request.body = buffer.mid(headerEnd + 4, length);
    buffer.clear();

    // The reply is chosen before the request is recorded, so a handler that looks at the record
    // sees only earlier requests.
    const Reply reply = replyFor(request);
    if (keepRequests)
        received.append(request);
    // Marked open before the signal, so a slot already finds this request in openRequests(). The
    // peak is kept after requests close.
    open.insert(socket);
    mostOpen = std::max(mostOpen, int(open.size()));
    emit requestReceived();
    if (reply.silent)
        return; // keep the connection open and say nothing
    if (reply.delayMs > 0) {
        // The client may leave during the delay and its socket be deleted; the guarded pointer
        // then turns null and nothing is sent.
        QPointer<QTcpSocket> later(socket);
        QTimer::singleShot(reply.delayMs, this, [this, later, reply] {
            if (later)
                answer(later, reply);
        });
        return;
    }
    answer(socket, reply);
}

void LoopbackHttpServer::answer(QTcpSocket* socket, const Reply& reply)
{
    // Done first, so a hang-up also ends the open request.
    open.remove(socket);
    if (reply.hangUp) {
        socket->disconnectFromHost();
        return;
    }

    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    // Only a 204 with an empty body goes without a content type.
    if (!reply.body.isEmpty() || reply.status != 204)
        out += "Content-Type: " + reply.contentType + "\r\n";
    for (const auto& h : reply.headers)
        out += h.first + ": " + h.second + "\r\n";
    // Counts bytes, not characters, so UTF-8 text outside ASCII is measured correctly.
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += reply.body;
    socket->write(out);
    // Closes only after the written bytes have gone out, whereas abort() would discard them.
    socket->disconnectFromHost();
}

} // namespace zuvenika::test
