#include "PseudoTerminal.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace zuvenika::test {

PseudoTerminal::PseudoTerminal()
{
    controller = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (controller < 0 || ::grantpt(controller) != 0 || ::unlockpt(controller) != 0)
        return;
    path = QString::fromLocal8Bit(::ptsname(controller));
    terminal = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal >= 0)
        ::fcntl(controller, F_SETFL, ::fcntl(controller, F_GETFL) | O_NONBLOCK);
}

PseudoTerminal::~PseudoTerminal()
{
    if (terminal >= 0)
        ::close(terminal);
    if (controller >= 0)
        ::close(controller);
}

bool PseudoTerminal::makeNode(const QString& folder, const QString& name, QString* error) const
{
    struct stat st {};
    if (::fstat(terminal, &st) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const QByteArray node = QFile::encodeName(QDir(folder).filePath(name));
    if (::mknod(node.constData(), S_IFCHR | 0600, st.st_rdev) != 0) {
        *error = QStringLiteral("mknod %1: %2").arg(QString::fromLocal8Bit(node), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

QByteArray PseudoTerminal::read(qsizetype expected, int timeoutMs) const
{
    QByteArray out;
    const QDeadlineTimer deadline(timeoutMs);
    while (out.size() < expected && !deadline.hasExpired()) {
        pollfd p{controller, POLLIN, 0};
        if (::poll(&p, 1, int(qMax<qint64>(deadline.remainingTime(), 0))) <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = ::read(controller, buffer, sizeof buffer);
        if (n > 0)
            out.append(buffer, n);
    }
    return out;
}

termios PseudoTerminal::attributes() const
{
    termios t {};
    ::tcgetattr(terminal, &t);
    return t;
}

void PseudoTerminal::setSpeed(speed_t speed) const
{
    termios t = attributes();
    ::cfsetispeed(&t, speed);
    ::cfsetospeed(&t, speed);
    ::tcsetattr(terminal, TCSANOW, &t);
}

} // namespace zuvenika::test
