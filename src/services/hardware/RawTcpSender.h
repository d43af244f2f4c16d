#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#include <optional>

namespace zuvenika {

// Sends raw bytes to a network printer or drawer port (blocking; run it off the GUI thread).
//
// A job is delivered once every byte is written and the printer's end has acknowledged them: the
// sender then ends its side of the connection (a printer that waits for the end of the job prints
// now) and listens a moment longer. A printer that closes its end, or keeps the connection open,
// has taken the job; one that resets it in that moment did not read the job to its end. A peer that
// stops taking bytes before the last one (it never reads, or the line is cut) fails the send by the
// drain time-out, and a refused or reset connection fails it at once.
class RawTcpSender
{
public:
    static constexpr int kConnectTimeoutMs = 2200;
    static constexpr int kDrainTimeoutMs = 2000;
    // How long a printer that has acknowledged every byte is listened to for a reset or a close.
    static constexpr int kSettleMs = 250;
    // The listening in use: kSettleMs unless a test of a printer that resets gives a loaded machine
    // longer to deliver the reset.
    static int settleMs();
    static void setSettleMs(std::optional<int> standIn);

    // target is the text shown in messages ("host:port"). The network gate is asked first.
    // handedOver, when given, receives how many leading bytes were written to an open connection
    // before the send ended (all of them on success, 0 when it never connected): what may have
    // reached the printer. connectBy: no connection is made after it (a drawer's pulse is not sent
    // later than its sale allows), within the connect time-out.
    static bool send(const QString& host, quint16 port, const QByteArray& bytes, const QString& target,
                     QString* error, qsizetype* handedOver = nullptr,
                     std::optional<QDeadlineTimer> connectBy = std::nullopt);
};

} // namespace zuvenika
