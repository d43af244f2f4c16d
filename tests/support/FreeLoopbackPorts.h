#pragma once

#include <QtGlobal>

namespace zuvenika::test {

// Ports on 127.0.0.1 that nothing holds at this moment, for servers a test starts.
class FreeLoopbackPorts
{
public:
    FreeLoopbackPorts() = delete;

    // The first of `count` TCP ports in a row that are all free (0 when none was found).
    static quint16 tcpRun(int count);
};

} // namespace zuvenika::test
