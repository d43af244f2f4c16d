/*
 * Lists the writable ports in one device folder and decides whether a given path may receive raw
 * bytes. Both methods ask the file system on each call and cache nothing, so an answer holds only
 * for that moment and whoever opens the node has to check it again.
 */
#include "services/hardware/DeviceFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

namespace zuvenika {

DeviceFolder::DeviceFolder(const QString& root, const QStringList& nodePatterns)
    : rootPath(root)
    , patterns(nodePatterns)
{
}

QStringList DeviceFolder::serialAndBluetoothNames() const
{
    const QStringList listed = {QStringLiteral("ttyUSB*"),      QStringLiteral("ttyACM*"),
                                QStringLiteral("rfcomm*"),      QStringLiteral("cu.usbserial*"),
                                QStringLiteral("cu.usbmodem*"), QStringLiteral("cu.*Bluetooth*")};
    QStringList names;
    // Qt leaves device nodes out of a listing unless QDir::System is set.
    const QFileInfoList entries =
        QDir(rootPath).entryInfoList(listed, QDir::System | QDir::CaseSensitive, QDir::Unsorted);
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
    // Both sides are canonical, so a root that is itself a symbolic link still matches. The added
    // slash keeps a sibling such as "/dev2/ttyUSB0" from passing as part of "/dev".
    if (canonicalRoot.isEmpty() || !canonical.startsWith(canonicalRoot + u'/'))
        return refuse(QStringLiteral("not a device node under %1").arg(rootPath));
    const QString name = canonical.mid(canonicalRoot.size() + 1);
    // The pattern must match the whole name below the root, "usb/lp0" for "/dev/usb/lp0".
    const bool allowed = std::any_of(patterns.cbegin(), patterns.cend(), [&name](const QString& pattern) {
        return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern)).match(name).hasMatch();
    });
    if (!allowed)
        return refuse(QStringLiteral("not a serial, Bluetooth or USB printer node"));
    // A fitting name is not enough: a regular file called "ttyX" is refused here.
    struct stat st {};
    if (::stat(QFile::encodeName(canonical).constData(), &st) != 0 || !S_ISCHR(st.st_mode))
        return refuse(QStringLiteral("not a character device"));
    return canonical;
}

} // namespace zuvenika
