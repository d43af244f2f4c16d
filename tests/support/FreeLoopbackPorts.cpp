#include "FreeLoopbackPorts.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cstddef>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zuvenika::test {

namespace {

// Below the ports the system's own services and the program's defaults use (631, 8945, 9100...).
constexpr int kPortBlockAreaStart = 10240;
constexpr int kPortBlockMinCount = 64;

struct PortBlockArea
{
    int first = kPortBlockAreaStart;
    int blocks = 0;
};

// Where the blocks lie: clear of the ephemeral range, which every port-0 server and every
// outgoing connection draws from.
PortBlockArea portBlockArea()
{
    int low = 32768;
    int high = 60999;
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    if (range.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> parts = range.readAll().simplified().split(' ');
        bool okLow = false;
        bool okHigh = false;
        if (parts.size() == 2) {
            const int l = parts[0].toInt(&okLow);
            const int h = parts[1].toInt(&okHigh);
            if (okLow && okHigh) {
                low = l;
                high = h;
            }
        }
    }
    const int below = low - kPortBlockAreaStart;
    if (below >= kPortBlockMinCount * FreeLoopbackPorts::kBlockSize)
        return {kPortBlockAreaStart, below / FreeLoopbackPorts::kBlockSize};
    const int above = 65535 - high;
    if (above >= kPortBlockMinCount * FreeLoopbackPorts::kBlockSize)
        return {high + 1, above / FreeLoopbackPorts::kBlockSize};
    // The system hands out nearly every port: the blocks cannot avoid its choices.
    return {kPortBlockAreaStart, (65536 - kPortBlockAreaStart) / FreeLoopbackPorts::kBlockSize};
}

struct PortBlockClaim
{
    int index = -1;
    int fd = -1;
    int firstPort = 0;
    int next = 0; // offset past the LAN range of the next port to hand out
};

PortBlockClaim& portBlockClaim()
{
    static PortBlockClaim c;
    return c;
}

bool bindsOnLoopback(int type, quint16 port)
{
    const int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // As a listener binds: a connection of its own in TIME_WAIT does not hold the port.
    const int on = 1;
    if (type == SOCK_STREAM)
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

bool tcpRunFree(int first, int count)
{
    for (int p = first; p < first + count; ++p)
        if (!bindsOnLoopback(SOCK_STREAM, quint16(p)))
            return false;
    return true;
}

// The claim on block `index`: a socket bound to an abstract name, or -1 when another process
// holds the name.
int claimBlockName(int index)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const QByteArray name = "zuvenika-test-ports-" + QByteArray::number(index);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    address.sun_path[0] = '\0'; // abstract: no file, gone with the socket
    std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool blockClaimed()
{
    return portBlockClaim().index >= 0 || FreeLoopbackPorts::claimForProcess();
}

// The offset past the LAN range of the first of `count` ports that `isFree` takes, going round
// from the last one handed out; -1 when there is none.
template<typename Free>
int handOutFromBlock(int count, Free isFree)
{
    constexpr int span = FreeLoopbackPorts::kBlockSize - FreeLoopbackPorts::kLanPorts;
    if (count < 1 || count > span || !blockClaimed())
        return -1;
    PortBlockClaim& c = portBlockClaim();
    for (int step = 0; step < span; ++step) {
        const int offset = (c.next + step) % span;
        if (offset + count > span)
            continue;
        if (isFree(c.firstPort + FreeLoopbackPorts::kLanPorts + offset)) {
            c.next = (offset + count) % span;
            return offset;
        }
    }
    return -1;
}

} // namespace

bool FreeLoopbackPorts::claimForProcess(QString* why)
{
    PortBlockClaim& c = portBlockClaim();
    if (c.index >= 0)
        return true;
    const PortBlockArea area = portBlockArea();
    // Start at a place of the process's own, so that processes started together seldom try the
    // same names.
    const int start = int(::getpid() % area.blocks);
    int heldByOthers = 0;
    for (int step = 0; step < area.blocks; ++step) {
        const int index = (start + step) % area.blocks;
        const int fd = claimBlockName(index);
        if (fd < 0)
            continue;
        const int first = area.first + index * kBlockSize;
        // A block whose ports a program outside the claims holds (one a finished test started,
        // say) is passed over.
        if (!tcpRunFree(first, kBlockSize)) {
            ::close(fd);
            ++heldByOthers;
            continue;
        }
        c.index = index;
        c.fd = fd; // never closed: the claim lasts as long as the process
        c.firstPort = first;
        qputenv("ZUVENIKA_LAN_FIRST_PORT", QByteArray::number(first));
        return true;
    }
    if (why)
        *why = QStringLiteral("every one of the %1 blocks of %2 loopback ports from port %3 is claimed by another test "
                              "process or held by another program (%4 of them)")
                   .arg(area.blocks)
                   .arg(kBlockSize)
                   .arg(area.first)
                   .arg(heldByOthers);
    return false;
}

quint16 FreeLoopbackPorts::tcpRun(int count)
{
    const int offset = handOutFromBlock(count, [count](int first) { return tcpRunFree(first, count); });
    return offset < 0 ? 0 : quint16(portBlockClaim().firstPort + kLanPorts + offset);
}

quint16 FreeLoopbackPorts::udpPort()
{
    const int offset = handOutFromBlock(1, [](int port) { return bindsOnLoopback(SOCK_DGRAM, quint16(port)); });
    return offset < 0 ? 0 : quint16(portBlockClaim().firstPort + kLanPorts + offset);
}

quint16 FreeLoopbackPorts::lanFirstPort()
{
    return blockClaimed() ? quint16(portBlockClaim().firstPort) : 0;
}

QHostAddress FreeLoopbackPorts::ownHost(int n)
{
    if (n < 0 || n > 253 || !blockClaimed())
        return {};
    const int index = portBlockClaim().index;
    return QHostAddress(QStringLiteral("127.%1.%2.%3").arg(100 + index / 256).arg(index % 256).arg(n + 1));
}

int FreeLoopbackPorts::blockIndex()
{
    return blockClaimed() ? portBlockClaim().index : -1;
}

} // namespace zuvenika::test
