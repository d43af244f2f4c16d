#pragma once

#include "services/lan/LanHttpRequest.h"

#include <QByteArray>
#include <QString>

namespace zuvenika {

// Reads what a LAN client sends: where one request ends in the bytes received so far, the request
// itself, and the pairing key it presents. Pure functions over bytes, so anything a phone on the
// network can send is read the same way in the server, its tests and its fuzz target.
class LanHttpRequestReader
{
public:
    LanHttpRequestReader() = delete;

    static constexpr qint64 kMaxRequestBytes = 6291456; // head, blank line and body
    static constexpr qint64 kMaxHeadBytes = 16384;

    enum class Frame {
        Incomplete,  // wait for more bytes
        Complete,    // a whole request of `length` bytes is at the front
        TooLarge,    // close without a reply: the head or the announced request is over the limits
        BadLength,   // a negative Content-Length: answered "Malformed request"
    };
    struct Framing
    {
        Frame frame = Frame::Incomplete;
        qint64 length = 0;
    };
    static Framing frame(const QByteArray& received);

    static LanHttpRequest parse(const QByteArray& request);

    // The first non-empty of the "x-monitor-key" header and a Bearer authorization (any letter
    // case); never the query, where a key would be logged on the way.
    static QString presentedKey(const LanHttpRequest& request);
};

} // namespace zuvenika
