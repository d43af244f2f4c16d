// Tests run side by side in one network, so the ports a test chooses for its servers come from a
// block that this test process alone holds: outside the system's ephemeral range, which port-0
// servers and outgoing connections of every other test draw from; claimed so that no other test
// process can claim it; and handed out so that a test's own servers never meet either.
#include "FreeLoopbackPorts.h"
#include "TestRegistry.h"

#include <QFile>
#include <QSet>
#include <QTcpServer>
#include <QTest>
#include <QUdpSocket>

#include <cerrno>
#include <cstddef>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using zuvenika::test::FreeLoopbackPorts;

namespace {

// errno of binding the abstract name another process would claim the block by (0: it could).
int claimErrno(int index)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return errno;
    const QByteArray name = "zuvenika-test-ports-" + QByteArray::number(index);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
    const int result = ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

} // namespace

class TstTestPorts : public QObject
{
    Q_OBJECT

private slots:
    // The block lies clear of the ephemeral range, and the program's LAN range, its start, is
    // what this process and the programs it starts are told.
    void theBlockIsOutsideTheSystemsChoices()
    {
        QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
        QVERIFY(range.open(QIODevice::ReadOnly));
        const QList<QByteArray> bounds = range.readAll().simplified().split(' ');
        QCOMPARE(bounds.size(), 2);
        const int low = bounds[0].toInt();
        const int high = bounds[1].toInt();
        const int first = FreeLoopbackPorts::lanFirstPort();
        QVERIFY(first > 1024);
        const int last = first + FreeLoopbackPorts::kBlockSize - 1;
        QVERIFY2(last < low || first > high, qPrintable(QStringLiteral("block %1-%2, ephemeral %3-%4")
                                                            .arg(first)
                                                            .arg(last)
                                                            .arg(low)
                                                            .arg(high)));
        QCOMPARE(qgetenv("ZUVENIKA_LAN_FIRST_PORT"), QByteArray::number(first));
        // A server on port 0 never lands in it.
        QTcpServer any;
        QVERIFY(any.listen(QHostAddress(QHostAddress::LocalHost), 0));
        QVERIFY(any.serverPort() < first || any.serverPort() > last);
    }

    // Another process cannot claim the block while this one lives; a block nobody holds can be.
    void theClaimIsExclusive()
    {
        const int index = FreeLoopbackPorts::blockIndex();
        QVERIFY(index >= 0);
        QCOMPARE(claimErrno(index), EADDRINUSE);
        // Far past the blocks there are: no test process holds that name.
        QCOMPARE(claimErrno(100000), 0);
    }

    // Runs handed out one after another, each held, never overlap, lie past the LAN range in the
    // block, and stay free until their holder takes them; once the block is full, the next is 0.
    void runsNeverMeet()
    {
        const int first = FreeLoopbackPorts::lanFirstPort();
        const int end = first + FreeLoopbackPorts::kBlockSize;
        std::vector<std::unique_ptr<QTcpServer>> held;
        QSet<int> taken;
        int runs = 0;
        for (;;) {
            const quint16 run = FreeLoopbackPorts::tcpRun(FreeLoopbackPorts::kLanPorts);
            if (!run)
                break;
            ++runs;
            QVERIFY(run >= first + FreeLoopbackPorts::kLanPorts);
            QVERIFY(run + FreeLoopbackPorts::kLanPorts <= end);
            for (int p = run; p < run + FreeLoopbackPorts::kLanPorts; ++p) {
                QVERIFY2(!taken.contains(p), qPrintable(QString::number(p)));
                taken.insert(p);
                held.push_back(std::make_unique<QTcpServer>());
                QVERIFY(held.back()->listen(QHostAddress(QHostAddress::LocalHost), quint16(p)));
            }
            QVERIFY(runs <= FreeLoopbackPorts::kBlockSize);
        }
        QCOMPARE(runs, (FreeLoopbackPorts::kBlockSize - FreeLoopbackPorts::kLanPorts) / FreeLoopbackPorts::kLanPorts);
        // A single UDP port still comes from what is left of the block.
        const quint16 udp = FreeLoopbackPorts::udpPort();
        QVERIFY(udp >= first + FreeLoopbackPorts::kLanPorts && udp < end);
        QUdpSocket socket;
        QVERIFY(socket.bind(QHostAddress(QHostAddress::LocalHost), udp));
        // Let go, the runs are handed out again.
        held.clear();
        QVERIFY(FreeLoopbackPorts::tcpRun(FreeLoopbackPorts::kLanPorts) != 0);
    }

    // The process's own loopback addresses differ from one another and from 127.0.0.1.
    void ownHostsAreDistinct()
    {
        QSet<QString> seen;
        for (int n : {0, 1, 253}) {
            const QHostAddress host = FreeLoopbackPorts::ownHost(n);
            QVERIFY(host.isLoopback());
            QVERIFY(host != QHostAddress(QHostAddress::LocalHost));
            seen.insert(host.toString());
        }
        QCOMPARE(seen.size(), 3);
        QVERIFY(FreeLoopbackPorts::ownHost(254).isNull());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstTestPorts)
#include "tst_testports.moc"
