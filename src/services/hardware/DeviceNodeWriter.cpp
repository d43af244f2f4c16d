#include "services/hardware/DeviceNodeWriter.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace zuvenika {

namespace {

// Time allowed for a write: the bytes at the given rate (10 bits a byte) plus two seconds.
QDeadlineTimer nodeDeadline(qsizetype bytes, int bitsPerSecond)
{
    return QDeadlineTimer(2000 + bytes * 10 * 1000 / qMax(bitsPerSecond, 1));
}

QString nodeErrnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Opens a node for writing without creating it; -1 (and the reason) unless it is a character device.
int openCharacterDevice(const QString& node, QString* reason)
{
    const int fd = ::open(QFile::encodeName(node).constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *reason = nodeErrnoText();
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) {
        ::close(fd);
        *reason = QStringLiteral("not a character device");
        return -1;
    }
    return fd;
}

// Writes everything before the deadline, waiting for the device whenever it is full.
bool writeNodeBytes(int fd, const QByteArray& bytes, const QDeadlineTimer& deadline, QString* reason)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            *reason = nodeErrnoText();
            return false;
        }
        if (deadline.hasExpired()) {
            *reason = QStringLiteral("the device did not take the data in time");
            return false;
        }
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, int(qMin<qint64>(deadline.remainingTime(), 100)));
    }
    return true;
}

speed_t serialSpeed(int baud)
{
    if (baud == 115200)
        return B115200;
    if (baud == 19200)
        return B19200;
    return B9600;
}

// Waits until the port's output queue is empty, at most until the deadline.
bool waitTransmitted(int fd, const QDeadlineTimer& deadline)
{
    for (;;) {
        int pending = 0;
        if (::ioctl(fd, TIOCOUTQ, &pending) != 0)
            return ::tcdrain(fd) == 0; // no queue count here: the plain wait
        if (pending <= 0)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
}

} // namespace

DeviceNodeWriter::Result DeviceNodeWriter::writeSerial(const QString& node, int baud, const QByteArray& bytes,
                                                      QString* reason)
{
    QString why;
    const int fd = openCharacterDevice(node, &why);
    if (fd < 0) {
        if (reason)
            *reason = why;
        return Result::NotOpened;
    }
    termios tio {};
    if (::tcgetattr(fd, &tio) == 0) {
        tio.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
        tio.c_oflag &= ~tcflag_t(OPOST);
        tio.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
        tio.c_cflag &= ~tcflag_t(CSIZE | PARENB | CRTSCTS);
        tio.c_cflag |= CS8 | CLOCAL | CREAD;
        const speed_t speed = serialSpeed(baud);
        ::cfsetispeed(&tio, speed);
        ::cfsetospeed(&tio, speed);
        ::tcsetattr(fd, TCSANOW, &tio);
    } // a port without terminal attributes is written with its present settings
    const QDeadlineTimer deadline = nodeDeadline(bytes.size(), baud == 115200 || baud == 19200 ? baud : 9600);
    bool ok = writeNodeBytes(fd, bytes, deadline, &why);
    if (ok && !waitTransmitted(fd, deadline)) {
        why = QStringLiteral("the port did not transmit the data in time");
        ok = false;
    }
    if (!ok)
        ::tcflush(fd, TCOFLUSH); // so that closing does not wait for bytes that will not go
    ::close(fd);
    if (!ok && reason)
        *reason = why;
    return ok ? Result::Written : Result::NotWritten;
}

DeviceNodeWriter::Result DeviceNodeWriter::writeUsb(const QString& node, const QByteArray& bytes, QString* reason)
{
    QString why;
    const int fd = openCharacterDevice(node, &why);
    if (fd < 0) {
        if (reason)
            *reason = why;
        return Result::NotOpened;
    }
    // A USB printer takes at least about 10 kB a second.
    const bool ok = writeNodeBytes(fd, bytes, nodeDeadline(bytes.size(), 100000), &why);
    ::close(fd);
    if (!ok && reason)
        *reason = why;
    return ok ? Result::Written : Result::NotWritten;
}

} // namespace zuvenika
