#include "RawPrinterListener.h"

#include "RefusingPort.h"

#include <QDateTime>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTest>

#include <memory>

#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

namespace zuvenika::test {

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
    const QString host = serverAddress().protocol() == QAbstractSocket::IPv6Protocol
                             ? u'[' + serverAddress().toString() + u']'
                             : serverAddress().toString();
    return QStringLiteral("tcp://%1:%2").arg(host).arg(serverPort());
}

bool RawPrinterListener::waitForJobs(int count, int timeoutMs)
{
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
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
            if (n > 0) {
                job->append(chunk, int(n));
                return;
            }
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                return;
            notifier->setEnabled(false); // the job is whole; this end stays open
            notifier->deleteLater();
            finishedJobs << *job;
            finishedTimes << QDateTime::currentMSecsSinceEpoch();
        });
        return;
    }
    if (mode == Mode::Resets || (mode == Mode::ResetsFirst && connections == 1)) {
        const linger abortive{1, 0};
        ::setsockopt(int(socketDescriptor), SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
        ::close(int(socketDescriptor));
        return;
    }
    auto* socket = new QTcpSocket(this);
    socket->setSocketDescriptor(socketDescriptor);
    const auto job = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::readyRead, socket, [socket, job] { job->append(socket->readAll()); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket, job] {
        job->append(socket->readAll());
        finishedJobs << *job;
        finishedTimes << QDateTime::currentMSecsSinceEpoch();
        socket->deleteLater();
    });
}

} // namespace zuvenika::test
