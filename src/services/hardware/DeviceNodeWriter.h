#pragma once

#include <QByteArray>
#include <QString>

namespace zuvenika {

// Writes raw bytes to a device node that DeviceFolder has already let through. Nodes are opened
// write-only and without blocking, never created, and checked again to be character devices once
// open; every wait is bounded, so a stalled port fails instead of hanging its thread.
class DeviceNodeWriter
{
public:
    enum class Result { Written, NotOpened, NotWritten };

    // A serial or Bluetooth port: raw mode (no input or output processing, no echo, not canonical,
    // 8 data bits, no parity, modem lines ignored) at 115200 or 19200 baud when asked, else 9600;
    // Written once every byte has been transmitted, else the reason.
    static Result writeSerial(const QString& node, int baud, const QByteArray& bytes, QString* reason);

    // A USB printer node, written as it is; Written once every byte was handed over.
    static Result writeUsb(const QString& node, const QByteArray& bytes, QString* reason);
};

} // namespace zuvenika
