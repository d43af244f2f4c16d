#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

namespace zuvenika::test {

// A loopback relay in front of a server of the test: a browser talks to the relay's port, the relay
// passes the bytes both ways, and keeps what every connection sent, so a test reads each request
// target and header exactly as the server saw it.
class RecordingRelay : public QObject
{
public:
    explicit RecordingRelay(quint16 upstreamPort);
    bool listen();
    quint16 port() const { return server.serverPort(); }
    // What each connection sent so far, in the order the connections came.
    QList<QByteArray> requests() const { return log; }
    void clear();

private:
    void relay(QTcpSocket* client);

    quint16 upstream;
    QList<QByteArray> log;               // one entry a connection
    QHash<QTcpSocket*, qsizetype> entry; // the open connections' entries
    QTcpServer server;                   // last: its sockets go before what they record into
};

} // namespace zuvenika::test
