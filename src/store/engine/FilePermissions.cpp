#include "store/engine/FilePermissions.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zuvenika {

namespace {

bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

bool FilePermissions::makePrivateDir(const QString& path)
{
    QDir dir(path);
    if (dir.exists())
        return true;
    const QString parent = QFileInfo(dir.absolutePath()).path();
    if (!QDir().mkpath(parent))
        return false;
    const QByteArray native = QFile::encodeName(dir.absolutePath());
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return QDir(path).exists();
}

bool FilePermissions::writePrivateFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool good = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes.constData(), bytes.size()) && ::fsync(fd) == 0;
    if (::close(fd) != 0)
        good = false;
    return good;
}

bool FilePermissions::ensurePrivateFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool good = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return good;
}

bool FilePermissions::restrictFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::chmod(native.constData(), 0600) == 0)
        return true;
    return errno == ENOENT;
}

bool FilePermissions::syncFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool good = ::fsync(fd) == 0;
    ::close(fd);
    return good;
}

} // namespace zuvenika
