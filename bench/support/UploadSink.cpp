#include "UploadSink.h"

#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace zuvenika::bench {

namespace {

struct State
{
    QByteArray head;
    bool inBody = false;
    QByteArray path;
    qint64 length = 0;
    qint64 got = 0;
    QByteArray first;
    QByteArray last;
};

QHash<QTcpSocket*, State>& states()
{
    static QHash<QTcpSocket*, State> s;
    return s;
}

} // namespace

UploadSink::UploadSink(QObject* parent)
    : QObject(parent)
    , server(new QTcpServer(this))
{
    connect(server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server->nextPendingConnection()) {
            states().insert(socket, State());
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [socket] {
                states().remove(socket);
                socket->deleteLater();
            });
        }
    });
}

bool UploadSink::listen()
{
    return server->listen(QHostAddress(QHostAddress::LocalHost), 0);
}

QString UploadSink::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(server->serverPort());
}

void UploadSink::onReadyRead(QTcpSocket* socket)
{
    State& s = states()[socket];
    while (socket->bytesAvailable() > 0) {
        if (!s.inBody) {
            s.head += socket->read(64 * 1024);
            const qsizetype end = s.head.indexOf("\r\n\r\n");
            if (end < 0) {
                if (s.head.size() > 64 * 1024)
                    socket->abort();
                return;
            }
            const QByteArray rest = s.head.mid(end + 4);
            const QList<QByteArray> lines = s.head.left(end).split('\n');
            s.path = lines.value(0).split(' ').value(1);
            for (const QByteArray& line : lines)
                if (line.toLower().startsWith("content-length:"))
                    s.length = line.mid(15).trimmed().toLongLong();
            s.head.clear();
            s.inBody = true;
            s.got = 0;
            s.first.clear();
            s.last.clear();
            if (!rest.isEmpty()) {
                s.got = rest.size();
                s.first = rest.left(64);
                s.last = rest.right(2);
            }
        } else {
            const QByteArray piece = socket->read(std::min<qint64>(1 << 20, s.length - s.got));
            if (piece.isEmpty())
                return;
            if (s.first.size() < 64)
                s.first += piece.left(64 - s.first.size());
            s.last = (s.last + piece).right(2);
            s.got += piece.size();
        }
        if (s.inBody && s.got >= s.length) {
            const bool upload = s.path == kPath;
            const bool ok = !upload || (s.first.startsWith('{') && s.last == "\"}" && s.got == s.length);
            if (upload && ok) {
                ++whole;
                lastBytes = s.got;
            }
            const QByteArray body = ok ? QByteArrayLiteral("{\"success\":true}") : QByteArrayLiteral("{\"success\":false}");
            socket->write("HTTP/1.1 " + QByteArray(ok ? "200 OK" : "400 Bad Request")
                          + "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                          + QByteArray::number(body.size()) + "\r\n\r\n" + body);
            socket->disconnectFromHost();
            s.inBody = false;
            return;
        }
    }
}

} // namespace zuvenika::bench
