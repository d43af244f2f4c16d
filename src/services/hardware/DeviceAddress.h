#pragma once

#include <QString>
#include <QStringList>

namespace zuvenika {

// The check of a printer or drawer address typed by hand (settings page, first-launch wizard, the
// manual device field): the address as it is stored, or a refusal naming the accepted forms.
class DeviceAddress
{
public:
    DeviceAddress() = delete;

    // "tcp://host:port" (":9100" added when no port is given; a bare host or host:port is read as
    // tcp), "serial://" and "bt://" with a device path and optional baud rate, "usb:///dev/..." or
    // "usb://VVVV:PPPP", "spool://queue", and the words "auto" and "disabled" (when allowWords).
    // False with *error set, and *normalized untouched, for anything else.
    static bool normalize(const QString& text, QString* normalized, QString* error, bool allowWords = true);
    // A printer's address as normalize reads it, but a bare name (no "://") is a print queue: one
    // of queues becomes "spool://<name>"; an IP address or a host with a port is a network printer
    // ("tcp://"); any other bare name is refused, naming it.
    static bool normalizePrinter(const QString& text, const QStringList& queues, QString* normalized, QString* error,
                                 bool allowWords = true);

    static QString formsHint();
};

} // namespace zuvenika
