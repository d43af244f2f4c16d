// Raw transports: bytes to a network printer, a USB printer node or a serial or Bluetooth port.
#include "services/hardware/HardwareManager.h"

#include "services/hardware/DeviceNodeWriter.h"
#include "services/hardware/HardwarePlatform.h"
#include "services/hardware/HostPort.h"
#include "services/hardware/OffGuiThread.h"
#include "services/hardware/RawTcpSender.h"

namespace zuvenika {

namespace {

bool sendToNetworkPrinter(const QString& uri, const QByteArray& bytes, QString* error, qsizetype* handedOver,
                          std::optional<QDeadlineTimer> connectBy)
{
    const QString target = uri.mid(int(qstrlen("tcp://")));
    const HostPort hp = HostPort::split(target);
    return RawTcpSender::send(hp.host, hp.portOr(9100), bytes, target, error, handedOver, connectBy);
}

bool sendToUsbNode(const QString& uri, const QByteArray& bytes, const DeviceFolder& devices, QString* error,
                   qsizetype* handedOver)
{
    const QString path = uri.mid(int(qstrlen("usb://")));
    QString reason;
    const QString node = devices.resolveWritableNode(path, &reason);
    const DeviceNodeWriter::Result written =
        node.isEmpty() ? DeviceNodeWriter::Result::NotOpened : DeviceNodeWriter::writeUsb(node, bytes, &reason);
    // A node that opened and failed part way may have passed any of the bytes on.
    *handedOver = written == DeviceNodeWriter::Result::NotOpened ? 0 : bytes.size();
    if (written == DeviceNodeWriter::Result::Written)
        return true;
    *error = QStringLiteral("Cannot open USB device %1 (check permissions): %2").arg(path, reason);
    return false;
}

bool sendToSerialNode(const QString& uri, const QByteArray& bytes, const DeviceFolder& devices, QString* error,
                      qsizetype* handedOver)
{
    const QString rest = uri.mid(uri.indexOf(QLatin1String("://")) + 3);
    const qsizetype colon = rest.lastIndexOf(u':');
    const QString path = colon > 0 ? rest.left(colon) : rest;
    const int baud = colon > 0 ? rest.mid(colon + 1).toInt() : 9600;
    QString reason;
    const QString node = devices.resolveWritableNode(path, &reason);
    if (node.isEmpty()) {
        *error = QStringLiteral("Unable to open serial/Bluetooth node %1: %2").arg(path, reason);
        return false;
    }
    const DeviceNodeWriter::Result written = DeviceNodeWriter::writeSerial(node, baud, bytes, &reason);
    *handedOver = written == DeviceNodeWriter::Result::NotOpened ? 0 : bytes.size();
    switch (written) {
    case DeviceNodeWriter::Result::Written:
        return true;
    case DeviceNodeWriter::Result::NotOpened:
        *error = QStringLiteral("Unable to open serial/Bluetooth node %1: %2").arg(path, reason);
        return false;
    case DeviceNodeWriter::Result::NotWritten:
        break;
    }
    *error = QStringLiteral("Serial/Bluetooth node %1 did not take the data: %2").arg(path, reason);
    return false;
}

} // namespace

bool HardwareManager::sendRawBytesToUri(const QString& uri, const QByteArray& bytes, QString* error,
                                        qsizetype* handedOver, std::optional<QDeadlineTimer> connectBy)
{
    QString text;
    bool ok = false;
    qsizetype went = 0;
    if (!isRawTransportUri(uri)) {
        text = QStringLiteral("Unsupported direct hardware URI: ") + uri;
    } else {
        const DeviceFolder devices = HardwarePlatform::current().devices;
        runOffGuiThread([&] {
            if (uri.startsWith(QLatin1String("tcp://")))
                ok = sendToNetworkPrinter(uri, bytes, &text, &went, connectBy);
            else if (uri.startsWith(QLatin1String("usb://")))
                ok = sendToUsbNode(uri, bytes, devices, &text, &went);
            else
                ok = sendToSerialNode(uri, bytes, devices, &text, &went);
        });
    }
    if (!ok && error)
        *error = text;
    if (handedOver)
        *handedOver = went;
    return ok;
}

} // namespace zuvenika
