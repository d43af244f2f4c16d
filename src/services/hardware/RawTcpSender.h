#pragma once

#include <QByteArray>
#include <QString>

namespace zuvenika {

// Sends raw bytes to a network printer or drawer port (blocking; run it off the GUI thread).
//
// A send counts only when the printer took every byte: after writing, the sender ends its side of
// the connection and waits for the printer to end its own, which a raw port does once it has read
// the job to its end (as print servers expect of port 9100). A peer that never reads, resets the
// connection or keeps it open past the drain time-out fails the send.
class RawTcpSender
{
public:
    static constexpr int kConnectTimeoutMs = 2200;
    static constexpr int kDrainTimeoutMs = 2000;

    // target is the text shown in messages ("host:port"). The network gate is asked first.
    static bool send(const QString& host, quint16 port, const QByteArray& bytes, const QString& target,
                     QString* error);
};

} // namespace zuvenika
