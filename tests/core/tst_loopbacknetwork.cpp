// The tests run in a network of their own in which only loopback exists (scripts/run-tests.sh makes
// it), so nothing a test starts can reach another host, whatever it tries. This checks that the
// run is in such a network: outside it, the whole run may talk to the world unseen.
#include "TestRegistry.h"

#include <QTest>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const char* const kHowToRun = "the tests must run through scripts/run-tests.sh, in a network of loopback only";

// Owns one UDP descriptor for the length of a scope. A failed socket() leaves fd at -1, which the
// destructor skips, so callers test fd before using it. Copying is deleted because two owners
// would close the same descriptor twice, and the second close could hit a number the process has
// since reused.
struct Socket
{
    explicit Socket(int family) : fd(::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {}
    ~Socket()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd;
};

// A UDP connect only picks a route; it sends nothing, so asking is safe even outside the namespace.
int connectErrno(const QString& address, quint16 port)
{
    // One zeroed buffer is big enough for either family, and v4 and v6 are two views of the same
    // bytes. The family and port are written only after the address text has parsed, so ss_family
    // tells the socket below which family to open.
    sockaddr_storage to{};
    socklen_t size = 0;
    const QByteArray text = address.toLatin1();
    auto* v4 = reinterpret_cast<sockaddr_in*>(&to);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&to);
    if (::inet_pton(AF_INET, text.constData(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        size = sizeof *v4;
    } else if (::inet_pton(AF_INET6, text.constData(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        size = sizeof *v6;
    } else {
        // Text that is no IP address gives EINVAL, which the caller counts as a failure, so a
        // mistyped row cannot pass as unreachable.
        return EINVAL;
    }
    const Socket s(to.ss_family);
    if (s.fd < 0)
        return errno;
    // The return value, errno included, is worked out before the destructor of s runs, so its
    // close() cannot overwrite the error.
    return ::connect(s.fd, reinterpret_cast<const sockaddr*>(&to), size) == 0 ? 0 : errno;
}

} // namespace

class TstLoopbackNetwork : public QObject
{
    Q_OBJECT

private slots:
    void onlyLoopbackIsThere()
    {
        QStringList names;
        if (struct if_nameindex* list = ::if_nameindex()) {
            // The array has no count; an entry with index 0 ends it. If the call itself fails,
            // names stays empty and the comparison below fails too.
            for (struct if_nameindex* i = list; i->if_index != 0; ++i)
                names << QString::fromLocal8Bit(i->if_name);
            ::if_freenameindex(list);
        }
        if (names != QStringList{QStringLiteral("lo")})
            QFAIL(qPrintable(QStringLiteral("this machine's interfaces are here (%1): %2")
                                 .arg(names.join(QLatin1String(", ")), QLatin1String(kHowToRun))));
    }

    void outsideAddressesAreUnreachable_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<quint16>("port");
        QTest::newRow("public IPv4, dns") << "203.0.113.7" << quint16(53);
        QTest::newRow("public IPv6, https") << "2001:db8::7" << quint16(443);
        QTest::newRow("private LAN host") << "192.168.1.20" << quint16(9100);
    }
    void outsideAddressesAreUnreachable()
    {
        QFETCH(QString, address);
        QFETCH(quint16, port);
        const int error = connectErrno(address, port);
        // Only ENETUNREACH passes. A connect that succeeds returns 0 and fails the row, as does a
        // socket that could not be opened, for example where the system has no IPv6.
        if (error != ENETUNREACH)
            QFAIL(qPrintable(QStringLiteral("a connect to %1 gave \"%2\", not \"network unreachable\": %3")
                                 .arg(address, QString::fromLocal8Bit(error ? std::strerror(error) : "connected"),
                                      QLatin1String(kHowToRun))));
    }

    void loopbackCarriesDatagrams_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("address");
        QTest::newRow("127.0.0.1") << int(AF_INET) << "127.0.0.1";
        QTest::newRow("::1") << int(AF_INET6) << "::1";
    }
    // One socket sends a datagram to itself, which shows that loopback is up as well as present.
    void loopbackCarriesDatagrams()
    {
        QFETCH(int, family);
        QFETCH(QString, address);
        const Socket s(family);
        QVERIFY(s.fd >= 0);
        sockaddr_storage at{};
        socklen_t size = family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        at.ss_family = sa_family_t(family);
        void* raw = family == AF_INET ? static_cast<void*>(&reinterpret_cast<sockaddr_in*>(&at)->sin_addr)
                                      : static_cast<void*>(&reinterpret_cast<sockaddr_in6*>(&at)->sin6_addr);
        QCOMPARE(::inet_pton(family, address.toLatin1().constData(), raw), 1);
        // The port is still 0 here, so the kernel picks a free one. getsockname() then writes it
        // back into at, and without that step sendto() would aim at port 0.
        QVERIFY2(::bind(s.fd, reinterpret_cast<sockaddr*>(&at), size) == 0, std::strerror(errno));
        QVERIFY(::getsockname(s.fd, reinterpret_cast<sockaddr*>(&at), &size) == 0);
        const char hello[] = "loopback";
        QCOMPARE(::sendto(s.fd, hello, sizeof hello, 0, reinterpret_cast<sockaddr*>(&at), size), ssize_t(sizeof hello));
        char got[sizeof hello] = {};
        // MSG_DONTWAIT makes a lost datagram show up as -1 at once instead of hanging the run. The
        // 9 bytes include the closing null, so got can be read as a string.
        QCOMPARE(::recv(s.fd, got, sizeof got, MSG_DONTWAIT), ssize_t(sizeof hello));
        QCOMPARE(QByteArray(got), QByteArray(hello));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstLoopbackNetwork)
#include "tst_loopbacknetwork.moc"
