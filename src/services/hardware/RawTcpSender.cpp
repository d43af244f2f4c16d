#include "services/hardware/RawTcpSender.h"

#include "core/NetworkGate.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QHostInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>

#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zuvenika {

namespace {

QString socketErrorText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

int pollSocket(int fd, short events, const QDeadlineTimer& deadline)
{
    pollfd p{fd, events, 0};
    const int r = ::poll(&p, 1, int(qMax<qint64>(deadline.remainingTime(), 0)));
    return r > 0 ? p.revents : 0;
}

// A connected non-blocking socket to one address, or -1 with errno-style code in *code.
int connectTo(const QHostAddress& address, quint16 port, const QDeadlineTimer& deadline, int* code)
{
    sockaddr_storage storage {};
    socklen_t length = 0;
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto* sa = reinterpret_cast<sockaddr_in6*>(&storage);
        sa->sin6_family = AF_INET6;
        sa->sin6_port = htons(port);
        const Q_IPV6ADDR v6 = address.toIPv6Address();
        std::memcpy(&sa->sin6_addr, v6.c, 16);
        sa->sin6_scope_id = address.scopeId().toUInt();
        length = sizeof(sockaddr_in6);
    } else {
        auto* sa = reinterpret_cast<sockaddr_in*>(&storage);
        sa->sin_family = AF_INET;
        sa->sin_port = htons(port);
        sa->sin_addr.s_addr = htonl(address.toIPv4Address());
        length = sizeof(sockaddr_in);
    }
    const int fd = ::socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *code = errno;
        return -1;
    }
    if (::connect(fd, reinterpret_cast<sockaddr*>(&storage), length) == 0)
        return fd;
    if (errno != EINPROGRESS) {
        *code = errno;
        ::close(fd);
        return -1;
    }
    if (!(pollSocket(fd, POLLOUT, deadline) & (POLLOUT | POLLERR | POLLHUP))) {
        *code = ETIMEDOUT;
        ::close(fd);
        return -1;
    }
    int soError = 0;
    socklen_t soLength = sizeof(soError);
    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &soLength);
    if (soError != 0) {
        *code = soError;
        ::close(fd);
        return -1;
    }
    return fd;
}

enum class TcpDrain { Taken, Reset, TimedOut };

std::atomic<int> settleStandIn{RawTcpSender::kSettleMs};

// Bytes written and not yet acknowledged by the peer (this side's end of the connection counted
// once it is sent), or -1 when the system does not say.
int unacknowledged(int fd)
{
    int left = 0;
    return ::ioctl(fd, SIOCOUTQ, &left) == 0 ? left : -1;
}

// Writes every byte, ends this side, waits for the printer's end to acknowledge them all, then
// listens a moment for its close or a reset. written: the bytes handed to the connection so far.
TcpDrain drainTo(int fd, const QByteArray& bytes, const QDeadlineTimer& deadline, qsizetype* written, int* code)
{
    while (*written < bytes.size()) {
        const ssize_t n =
            ::send(fd, bytes.constData() + *written, size_t(bytes.size() - *written), MSG_NOSIGNAL);
        if (n > 0) {
            *written += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            *code = errno;
            return TcpDrain::Reset;
        }
        if (deadline.hasExpired())
            return TcpDrain::TimedOut;
        pollSocket(fd, POLLOUT, deadline);
    }
    ::shutdown(fd, SHUT_WR);
    bool peerClosed = false;
    std::optional<QDeadlineTimer> settle; // started once every byte is acknowledged
    char sink[512];
    for (;;) {
        if (!peerClosed) {
            // Status bytes some printers send back are read and dropped: not needed here.
            const ssize_t n = ::recv(fd, sink, sizeof sink, MSG_DONTWAIT);
            if (n == 0)
                peerClosed = true; // the printer read to the end and closed its side
            else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                *code = errno;
                return TcpDrain::Reset;
            }
        } else {
            int soError = 0;
            socklen_t soLength = sizeof soError;
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &soLength) == 0 && soError != 0) {
                *code = soError;
                return TcpDrain::Reset;
            }
        }
        const int left = unacknowledged(fd);
        if (left <= 0) {
            // Every byte is at the printer: it has the job unless it resets the connection now.
            if (peerClosed)
                return TcpDrain::Taken;
            if (!settle)
                settle = QDeadlineTimer(RawTcpSender::settleMs());
            if (settle->hasExpired())
                return TcpDrain::Taken; // a printer that keeps its connection open has taken it
            pollSocket(fd, POLLIN, *settle);
            continue;
        }
        if (deadline.hasExpired())
            return TcpDrain::TimedOut;
        // Acknowledgements raise no event of their own: look again shortly.
        const int nap = int(qBound(qint64(0), deadline.remainingTime(), qint64(5)));
        if (peerClosed)
            ::poll(nullptr, 0, nap);
        else
            pollSocket(fd, POLLIN, QDeadlineTimer(nap));
    }
}

} // namespace

int RawTcpSender::settleMs()
{
    return settleStandIn.load();
}

void RawTcpSender::setSettleMs(std::optional<int> standIn)
{
    settleStandIn.store(standIn.value_or(kSettleMs));
}

bool RawTcpSender::send(const QString& host, quint16 port, const QByteArray& bytes, const QString& target,
                        QString* error, qsizetype* handedOver, std::optional<QDeadlineTimer> connectBy)
{
    qsizetype written = 0;
    const auto fail = [error, handedOver, &written](const QString& text) {
        if (error)
            *error = text;
        if (handedOver)
            *handedOver = written;
        return false;
    };
    const QString connectPrefix = QStringLiteral("Could not connect to network printer %1: ").arg(target);
    QString gateError;
    if (!NetworkGate::allowHost(host, &gateError))
        return fail(connectPrefix + gateError);

    QList<QHostAddress> addresses;
    QHostAddress literal;
    if (literal.setAddress(host))
        addresses << literal;
    else
        addresses = QHostInfo::fromName(host).addresses();
    if (addresses.isEmpty())
        return fail(connectPrefix + QStringLiteral("Host not found"));
    // A printer is a peer of the shop's network: only the private addresses a name stands for.
    addresses.removeIf(
        [&gateError](const QHostAddress& a) { return !NetworkGate::allowLanPeer(a.toString(), &gateError); });
    if (addresses.isEmpty())
        return fail(connectPrefix + gateError);

    QDeadlineTimer connectDeadline(kConnectTimeoutMs);
    if (connectBy && connectBy->deadline() < connectDeadline.deadline())
        connectDeadline = *connectBy;
    if (connectDeadline.hasExpired()) // too late: not even a printer on this machine is reached
        return fail(connectPrefix + socketErrorText(ETIMEDOUT));
    int code = ETIMEDOUT;
    int fd = -1;
    for (const QHostAddress& a : std::as_const(addresses)) {
        fd = connectTo(a, port, connectDeadline, &code);
        if (fd >= 0 || connectDeadline.hasExpired())
            break;
    }
    const QString dropped = QStringLiteral("Network printer %1 dropped the connection before taking all the data: %2");
    if (fd < 0 && code == ECONNRESET) // it answered, then reset before a byte went
        return fail(dropped.arg(target, socketErrorText(code)));
    if (fd < 0)
        return fail(connectPrefix + socketErrorText(code));

    code = 0;
    const TcpDrain outcome = drainTo(fd, bytes, QDeadlineTimer(kDrainTimeoutMs), &written, &code);
    ::close(fd);
    switch (outcome) {
    case TcpDrain::Taken:
        if (handedOver)
            *handedOver = written;
        return true;
    case TcpDrain::Reset:
        return fail(dropped.arg(target, socketErrorText(code)));
    case TcpDrain::TimedOut:
        break;
    }
    return fail(QStringLiteral("Network printer %1 did not take all the data within %2 seconds")
                    .arg(target).arg(kDrainTimeoutMs / 1000));
}

} // namespace zuvenika
