#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>

namespace zuvenika::test {

// A raw printer port on loopback (port 0 unless told) that stands in for a network receipt printer
// or drawer trigger box: one that reads each job to its end and then closes, as such ports do;
// one that reads every byte but never closes its end of the connection, as many network printers
// do (a job ends when the sender is done); one that accepts and never reads a byte; one that
// resets every connection as soon as its first bytes are in, unread; one that does so only to the
// first connection and reads the later ones (a printer that fails a job, then takes a short
// command); or one that reads half of what came in on a connection, then resets it (a printer
// that drops a job part way).
//
// A sender hears a reset that comes after its last byte only while it listens on after it: a test
// of a listener that resets gives it SenderHearsResets.
class RawPrinterListener : public QTcpServer
{
    Q_OBJECT
public:
    enum class Mode { ReadsAll, KeepsOpen, NeverReads, Resets, ResetsFirst, ResetsMidway };

    explicit RawPrinterListener(Mode mode = Mode::ReadsAll, QObject* parent = nullptr);
    ~RawPrinterListener() override;

    bool listenOn(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost), quint16 port = 0);
    // "tcp://127.0.0.1:port" of a port where nothing listens, kept from other tests.
    static QString closedPortUri();
    // "tcp://127.0.0.1:port", or "tcp://[::1]:port" for an IPv6 address.
    QString uri() const;

    int connectionCount() const { return connections; }
    // The bytes of each connection that has ended (for KeepsOpen: whose sender is done), in the
    // order they ended.
    QList<QByteArray> jobs() const { return finishedJobs; }
    // When each of those ended, in milliseconds since the epoch.
    QList<qint64> jobTimes() const { return finishedTimes; }
    // For ResetsMidway: what was read of each connection before it was reset, in order.
    QList<QByteArray> cutJobs() const { return cut; }
    bool waitForJobs(int count, int timeoutMs = 5000);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    Mode mode;
    int connections = 0;
    QList<QByteArray> finishedJobs;
    QList<qint64> finishedTimes;
    QList<QByteArray> cut;
    QList<qintptr> heldDescriptors;
};

} // namespace zuvenika::test
