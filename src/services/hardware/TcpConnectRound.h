#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace zuvenika {

// One round of connection probes: every target is connected at once on the calling thread, whose
// own event loop then runs until each has answered (accepted, refused or failed) or the time is up.
// Every connection is dropped again; nothing is sent. Callers ask the network gate first.
class TcpConnectRound
{
public:
    struct Target
    {
        QString host; // a literal address: nothing is looked up
        quint16 port = 0;
    };

    // accepted(i) runs for each target i that accepted, in the order they connected.
    static void run(const QList<Target>& targets, int timeoutMs, const std::function<void(int)>& accepted);
};

} // namespace zuvenika
