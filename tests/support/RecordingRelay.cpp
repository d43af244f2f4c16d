/*
 * Pairs each accepted connection with its own socket to the upstream port and passes bytes both
 * ways, adding what the client sends to that connection's log entry. It all runs on signals, so
 * the test's event loop must turn for anything to move.
 */
#include "RecordingRelay.h"

#include <QTcpSocket>

namespace zuvenika::test {

RecordingRelay::RecordingRelay(quint16 upstreamPort)
    : upstream(upstreamPort)
{
    connect(&server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* client = server.nextPendingConnection())
            relay(client);
    });
}

bool RecordingRelay::listen()
{
    // Port 0 lets the system pick a free port, which port() then reports.
    return server.listen(QHostAddress(QHostAddress::LocalHost), 0);
}

void RecordingRelay::clear()
{
    // A connection still open loses its entry: its later bytes are relayed but no longer logged.
    log.clear();
    entry.clear();
}

void RecordingRelay::relay(QTcpSocket* client)
{
    // The client owns the upstream socket, so deleting the client ends both.
    auto* up = new QTcpSocket(client);
    entry.insert(client, log.size());
    log << QByteArray();
    connect(client, &QTcpSocket::readyRead, client, [this, client, up] {
        const QByteArray bytes = client->readAll();
        const qsizetype at = entry.value(client, -1);
        if (at >= 0 && at < log.size())
            log[at] += bytes;
        up->write(bytes);
    });
    connect(up, &QTcpSocket::readyRead, client, [client, up] { client->write(up->readAll()); });
    connect(up, &QTcpSocket::disconnected, client, [client, up] {
        // Passes on what is still unread before closing; disconnectFromHost lets pending bytes go
        // out first.
        client->write(up->readAll());
        client->disconnectFromHost();
    });
    connect(client, &QTcpSocket::disconnected, client, [this, client] {
        entry.remove(client); // its entry stays in the log
        client->deleteLater();
    });
    // Nothing listens upstream: the browser sees its connection cut, as with a computer switched off.
    connect(up, &QTcpSocket::errorOccurred, client, [client, up] {
        if (up->state() != QAbstractSocket::ConnectedState)
            client->abort();
    });
    up->connectToHost(QHostAddress(QHostAddress::LocalHost), upstream);
}

} // namespace zuvenika::test
