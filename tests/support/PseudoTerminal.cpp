/*
 * Opens a pseudo-terminal pair, reads back what was written to the terminal side and changes that
 * side's speed. The methods share the two descriptors opened by the constructor; one that could
 * not be opened stays negative, which isOpen() reports.
 */
#include "PseudoTerminal.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace zuvenika::test {

PseudoTerminal::PseudoTerminal()
{
    controller = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (controller < 0 || ::grantpt(controller) != 0 || ::unlockpt(controller) != 0)
        return;
    path = QString::fromLocal8Bit(::ptsname(controller));
    terminal = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    // Non-blocking, so a read that finds nothing returns at once and cannot outlast the deadline
    // in read().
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

QByteArray PseudoTerminal::read(qsizetype expected, int timeoutMs) const
{
    QByteArray out;
    const QDeadlineTimer deadline(timeoutMs);
    while (out.size() < expected && !deadline.hasExpired()) {
        pollfd p{controller, POLLIN, 0};
        // A timeout or an interrupted poll goes back to the loop's deadline check, so a signal
        // does not end the wait early.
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
    // Starting from the present settings keeps everything but the speed.
    termios t = attributes();
    ::cfsetispeed(&t, speed);
    ::cfsetospeed(&t, speed);
    ::tcsetattr(terminal, TCSANOW, &t);
}

} // namespace zuvenika::test
