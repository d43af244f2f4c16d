#pragma once

#include <QString>
#include <QStringList>

namespace zuvenika {

// The folder of device nodes (/dev on this machine; tests give a folder of their own). It lists
// the serial and Bluetooth nodes a scan offers, and decides which paths raw bytes may be written to:
// after canonicalisation a path must be a character device below the folder whose name there
// matches one of the node patterns (on this machine tty*, rfcomm* and usb/lp*; a "*" never spans a
// "/"). Nothing here creates a file.
class DeviceFolder
{
public:
    explicit DeviceFolder(const QString& root = QStringLiteral("/dev"),
                          const QStringList& nodePatterns = {QStringLiteral("tty*"), QStringLiteral("rfcomm*"),
                                                             QStringLiteral("usb/lp*")});

    QString root() const { return rootPath; }

    // The names (not paths) of the entries called ttyUSB*, ttyACM*, rfcomm*, cu.usbserial*,
    // cu.usbmodem* or cu.*Bluetooth* that are system files (device nodes, pipes) the user may
    // write to, in the folder's own order.
    QStringList serialAndBluetoothNames() const;

    // The canonical path of a node raw bytes may go to, or empty with the reason why not.
    QString resolveWritableNode(const QString& path, QString* reason) const;

private:
    QString rootPath;
    QStringList patterns;
};

} // namespace zuvenika
