#include "services/hardware/DeviceFolder.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace zuvenika {

namespace {

// The node names raw output may reach, relative to the device folder.
bool isAllowedNodeName(const QString& relative)
{
    if (relative.startsWith(QLatin1String("tty")) || relative.startsWith(QLatin1String("rfcomm")))
        return !relative.contains(u'/');
    if (relative.startsWith(QLatin1String("usb/lp")))
        return relative.count(u'/') == 1;
    return false;
}

} // namespace

DeviceFolder::DeviceFolder(const QString& root)
    : rootPath(root)
{
}

QStringList DeviceFolder::serialAndBluetoothNames() const
{
    const QStringList patterns = {QStringLiteral("ttyUSB*"),      QStringLiteral("ttyACM*"),
                                  QStringLiteral("rfcomm*"),      QStringLiteral("cu.usbserial*"),
                                  QStringLiteral("cu.usbmodem*"), QStringLiteral("cu.*Bluetooth*")};
    QStringList names;
    const QFileInfoList entries =
        QDir(rootPath).entryInfoList(patterns, QDir::System | QDir::CaseSensitive, QDir::Unsorted);
    for (const QFileInfo& e : entries)
        if (!e.isFile() && !e.isDir() && e.isWritable())
            names << e.fileName();
    return names;
}

QString DeviceFolder::resolveWritableNode(const QString& path, QString* reason) const
{
    const auto refuse = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return QString();
    };
    const QString canonicalRoot = QFileInfo(rootPath).canonicalFilePath();
    // Canonical: no "..", no symbolic link left; empty when the path does not exist.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return refuse(QStringLiteral("no such device node"));
    if (canonicalRoot.isEmpty() || !canonical.startsWith(canonicalRoot + u'/'))
        return refuse(QStringLiteral("not a device node under %1").arg(rootPath));
    if (!isAllowedNodeName(canonical.mid(canonicalRoot.size() + 1)))
        return refuse(QStringLiteral("not a serial, Bluetooth or USB printer node"));
    struct stat st {};
    if (::stat(QFile::encodeName(canonical).constData(), &st) != 0 || !S_ISCHR(st.st_mode))
        return refuse(QStringLiteral("not a character device"));
    return canonical;
}

} // namespace zuvenika
