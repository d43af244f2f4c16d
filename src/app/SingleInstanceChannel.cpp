/*
 * Passes one text from a later launch to the running instance over a local socket. handOver() is
 * the sending side; on the receiving side listen() leads to acceptConnections(), which gives each
 * socket to watch(). A message has no length or end mark: the sender's disconnect completes it, so
 * bytes are gathered until then and announced once, as received or dropped. The text is passed on
 * as it came, and isActionable() is a separate test for it.
 */
#include "app/SingleInstanceChannel.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace zuvenika {

namespace {

const char* const kBaseName = "com.zuvenika.rovez.desktop.ipc";
// A sender that neither finishes nor disconnects is dropped after this long.
constexpr int kMessageDeadlineMs = 3000;

// Keeps the users of one computer on different names. User id 1000 gives "u1000"; elsewhere it is
// the first 16 hex digits of a hash of the user name.
QString userSuffix()
{
#ifdef Q_OS_UNIX
    return QStringLiteral("u") + QString::number(qulonglong(::getuid()));
#else
    const QByteArray user = qgetenv("USERNAME").isEmpty() ? qgetenv("USER") : qgetenv("USERNAME");
    return QString::fromLatin1(QCryptographicHash::hash(user, QCryptographicHash::Sha256).toHex().left(16));
#endif
}

} // namespace

SingleInstanceChannel::SingleInstanceChannel(QObject* parent)
    : QObject(parent)
{
}

SingleInstanceChannel::~SingleInstanceChannel() = default;

QString SingleInstanceChannel::serverName()
{
    return QString::fromLatin1(kBaseName) + QLatin1Char('-') + userSuffix();
}

// Blocks without needing an event loop, in up to three waits of 250 ms each. True means that a
// server took the connection; the later waits do not change the result.
bool SingleInstanceChannel::handOver(const QString& name, const QString& message)
{
    QLocalSocket socket;
    socket.connectToServer(name, QIODevice::WriteOnly);
    if (!socket.waitForConnected(kProbeTimeoutMs))
        return false;
    socket.write(message.toUtf8());
    socket.waitForBytesWritten(kProbeTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kProbeTimeoutMs);
    return true;
}

bool SingleInstanceChannel::listen(const QString& name)
{
    // On Unix a leftover socket file would make listen() fail. The removal does not ask whether a
    // live instance holds the name, so handOver() has to be tried first.
    QLocalServer::removeServer(name);
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, &SingleInstanceChannel::acceptConnections);
    return server->listen(name);
}

QString SingleInstanceChannel::fullServerName() const
{
    return server ? server->fullServerName() : QString();
}

bool SingleInstanceChannel::isActionable(const QString& text)
{
    const QString t = text.trimmed();
    for (const char* verb : {"--raise", "--pos", "--new-invoice", "--sync"}) {
        if (t == QLatin1String(verb))
            return true;
    }
    for (const char* link : {"zuvenika://pos", "zuvenika://invoice", "zuvenika://sync"}) {
        if (t.startsWith(QLatin1String(link)))
            return true;
    }
    if (t.endsWith(QLatin1String(".bkp"), Qt::CaseInsensitive)) {
        const QFileInfo info(t);
        // isFile() follows symbolic links, so links need their own test.
        return info.exists() && info.isFile() && !info.isSymLink();
    }
    return false;
}

void SingleInstanceChannel::acceptConnections()
{
    while (QLocalSocket* socket = server->nextPendingConnection())
        watch(socket);
}

void SingleInstanceChannel::watch(QLocalSocket* socket)
{
    struct Pending
    {
        QByteArray bytes;
        bool overflow = false;
        bool done = false;
    };
    auto pending = std::make_shared<Pending>();

    auto take = [socket, pending] {
        const QByteArray chunk = socket->readAll();
        if (pending->overflow)
            return;
        // With 4000 bytes held, 96 more still fit; 97 discard the whole message instead of cutting
        // it short.
        if (pending->bytes.size() + chunk.size() > kMaxMessageBytes) {
            pending->overflow = true;
            pending->bytes.clear();
            return;
        }
        pending->bytes.append(chunk);
    };
    auto finish = [this, socket, pending](const QString& failure) {
        // abort() can raise the disconnected signal and lead back here, so the flag keeps it to
        // one announcement per socket.
        if (pending->done)
            return;
        pending->done = true;
        if (!failure.isEmpty())
            emit messageDropped(failure);
        else if (pending->overflow)
            emit messageDropped(QStringLiteral("message longer than %1 bytes").arg(kMaxMessageBytes));
        else
            emit messageReceived(QString::fromUtf8(pending->bytes));
        socket->deleteLater();
    };

    connect(socket, &QLocalSocket::readyRead, socket, [socket, pending, take] {
        take();
        if (pending->overflow)
            socket->abort();
    });
    connect(socket, &QLocalSocket::disconnected, socket, [take, finish] {
        take();
        finish(QString());
    });
    QTimer::singleShot(kMessageDeadlineMs, socket, [socket, finish] {
        // finish() has to come before abort(): the other way round, the disconnect would announce
        // the partial bytes as a complete message.
        finish(QStringLiteral("sender did not finish"));
        socket->abort();
    });
    // A sender that already wrote and left before we looked.
    if (socket->state() != QLocalSocket::ConnectedState) {
        // No disconnected signal will follow for such a socket, so its bytes are collected here.
        take();
        finish(QString());
    }
}

} // namespace zuvenika
