#pragma once

#include <QtGlobal>

namespace zuvenika::test {

// A TCP port on 127.0.0.1 bound but never listened on: every connection to it is refused, and no
// other test running beside this one can take it while it is held (a port merely let go can be
// taken at once by a test that asked for any free port, and then it answers).
class RefusingPort
{
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    quint16 port() const { return number; }
    // Lets the port go, say for a listener that stands in for the printer coming back.
    void release();

    // A port held so for the whole run of the test program.
    static quint16 forTheRun();

private:
    int fd = -1;
    quint16 number = 0;
};

} // namespace zuvenika::test
