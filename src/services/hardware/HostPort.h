#pragma once

#include <QString>

namespace zuvenika {

// A "host:port" text of a network device. IPv6 literals are written in brackets ("[::1]:9100");
// a bare IPv6 literal ("fe80::1") is all host, never split at one of its own colons.
struct HostPort
{
    QString host;     // without brackets
    QString portText; // the text after the separating colon; empty when none was given
    bool hasPort = false;

    static HostPort split(const QString& text);

    // The port text as a port number; one that does not parse, is 0 or is above 65535 gives the
    // fallback.
    quint16 portOr(quint16 fallback) const;

    // host:port, with the host bracketed when it holds a colon.
    static QString join(const QString& host, quint16 port);
};

} // namespace zuvenika
