/*
 * Accepts TCP connections and treats each as the mode given at construction says: its bytes are
 * collected as one job, it is held unread, or it is reset. incomingConnection() takes the bare
 * descriptor from QTcpServer and sets up handlers that run later from the event loop, so jobs are
 * recorded only while events are processed, as they are during waitForJobs().
 */
#include "RawPrinterListener.h"

#include "RefusingPort.h"

#include <QDateTime>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTest>

#include <memory>

#include <cerrno>

#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zuvenika::test {

namespace {

// Lingering switched on with zero seconds makes close() drop the connection with a reset instead
// of the usual orderly end.
void abortiveClose(int fd)
{
    const linger abortive{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    ::close(fd);
}

} // namespace

RawPrinterListener::RawPrinterListener(Mode mode, QObject* parent)
    : QTcpServer(parent)
    , mode(mode)
{
}

RawPrinterListener::~RawPrinterListener()
{
    for (qintptr fd : std::as_const(heldDescriptors))
        ::close(int(fd));
}

bool RawPrinterListener::listenOn(const QHostAddress& address, quint16 port)
{
    return listen(address, port);
}

QString RawPrinterListener::closedPortUri()
{
    return QStringLiteral("tcp://127.0.0.1:%1").arg(RefusingPort::forTheRun());
}

QString RawPrinterListener::uri() const
{
    // An IPv6 address has colons of its own; the brackets keep them apart from the one before the
    // port.
    const QString host = serverAddress().protocol() == QAbstractSocket::IPv6Protocol
                             ? u'[' + serverAddress().toString() + u']'
                             : serverAddress().toString();
    return QStringLiteral("tcp://%1:%2").arg(host).arg(serverPort());
}

bool RawPrinterListener::waitForJobs(int count, int timeoutMs)
{
    // The count is the total since construction: after two finished jobs, waiting for one more
    // takes a count of 3.
    return QTest::qWaitFor([this, count] { return finishedJobs.size() >= count; }, timeoutMs);
}

void RawPrinterListener::incomingConnection(qintptr socketDescriptor)
{
    ++connections;
    if (mode == Mode::NeverReads) {
        heldDescriptors << socketDescriptor; // never read, never closed until the listener goes
        return;
    }
    if (mode == Mode::KeepsOpen) {
        // Read on the descriptor itself: a socket object would close its end once the sender is done.
        const int fd = int(socketDescriptor);
        heldDescriptors << socketDescriptor;
        auto* notifier = new QSocketNotifier(socketDescriptor, QSocketNotifier::Read, this);
        const auto job = std::make_shared<QByteArray>();
        connect(notifier, &QSocketNotifier::activated, this, [this, fd, notifier, job] {
            char chunk[8192];
            // MSG_DONTWAIT keeps a wake-up without data from blocking the event loop.
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
            if (n > 0) {
                job->append(chunk, int(n));
                return;
            }
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                return;
            // A descriptor at its end stays readable, so the notifier would fire again and again
            // if left on.
            notifier->setEnabled(false); // the job is whole; this end stays open
            notifier->deleteLater();
            finishedJobs << *job;
            finishedTimes << QDateTime::currentMSecsSinceEpoch();
        });
        return;
    }
    // With ResetsFirst the second connection has a count of 2 and falls through to the ordinary
    // reading below.
    if (mode == Mode::Resets || mode == Mode::ResetsMidway || (mode == Mode::ResetsFirst && connections == 1)) {
        // Once the first bytes are in (so the sender has written them): half of them read, or none.
        const int fd = int(socketDescriptor);
        auto* notifier = new QSocketNotifier(socketDescriptor, QSocketNotifier::Read, this);
        const bool midway = mode == Mode::ResetsMidway;
        connect(notifier, &QSocketNotifier::activated, this, [this, fd, notifier, midway] {
            notifier->setEnabled(false);
            notifier->deleteLater();
            if (midway) {
                int waiting = 0;
                ::ioctl(fd, FIONREAD, &waiting);
                // With 10 bytes waiting 5 are read; with 1 the half would be 0, so it is raised to
                // 1.
                QByteArray half(qMax(1, waiting / 2), Qt::Uninitialized);
                const ssize_t n = ::recv(fd, half.data(), size_t(half.size()), MSG_DONTWAIT);
                half.truncate(n > 0 ? int(n) : 0);
                cut << half;
            }
            abortiveClose(fd);
        });
        return;
    }
    auto* socket = new QTcpSocket(this);
    socket->setSocketDescriptor(socketDescriptor);
    const auto job = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::readyRead, socket, [socket, job] { job->append(socket->readAll()); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket, job] {
        // Takes whatever is still buffered before the job is recorded.
        job->append(socket->readAll());
        finishedJobs << *job;
        finishedTimes << QDateTime::currentMSecsSinceEpoch();
        // Deleted later because this runs inside the socket's own signal.
        socket->deleteLater();
    });
}

} // namespace zuvenika::test
