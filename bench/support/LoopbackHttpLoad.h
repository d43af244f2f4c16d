#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

namespace zuvenika::bench {

// HTTP load on loopback, one request per connection: client threads keep a fixed number of
// requests in flight while this thread's event loop serves the port.
struct LoadResult
{
    double requestsPerSecond = 0;
    double p50Ms = 0;
    double p99Ms = 0;
    long errors = 0;
};

struct LoadShape
{
    int clients = 16;
    int warmUpMs = 1000;
    int measureMs = 5000;
};

// One request on a new blocking connection; the milliseconds from connect to close, or -1 when
// it failed or the reply is not a 200.
double oneLoopbackRequest(quint16 port, const QByteArray& request, QByteArray* replyOut = nullptr);

// One request from a thread of its own while this thread's event loop serves it; the reply, or
// empty when it failed.
QByteArray servedRequest(quint16 port, const QByteArray& request);

// The load for the shape's span after its warm-up; every client stops when it ends.
LoadResult runLoopbackLoad(quint16 port, const QByteArray& request, const LoadShape& shape = {});

// Bare against real, two rounds each in the order bare, real, real, bare, so neither always goes
// first; the better round of each counts (the machine is shared), the errors of all of them.
void runInTurn(quint16 barePort, quint16 realPort, const QByteArray& request, LoadResult* bare, LoadResult* real,
               const LoadShape& shape = {});

void printLoad(const char* name, const LoadResult& r);

// Reads to the blank line, answers the fixed reply and closes: the least any server can do.
class BareResponder : public QObject
{
public:
    explicit BareResponder(QByteArray reply);
    bool listen();
    quint16 port() const { return server.serverPort(); }

private:
    QTcpServer server;
    QByteArray reply;
    QHash<QTcpSocket*, QByteArray> received;
};

} // namespace zuvenika::bench
