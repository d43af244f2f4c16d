/*
 * Binds a loopback socket to a port the system picks and holds it, without listening, until
 * release or destruction.
 */
#include "RefusingPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zuvenika::test {

RefusingPort::RefusingPort()
{
    // No SO_REUSEADDR: a listener that sets it still cannot bind beside this socket.
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // On failure the port number stays 0.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        release();
        return;
    }
    number = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort()
{
    release();
}

void RefusingPort::release()
{
    if (fd >= 0)
        ::close(fd);
    // Makes a second call do nothing; the number is kept, so a listener can still ask for it.
    fd = -1;
}

quint16 RefusingPort::forTheRun()
{
    // Bound on the first call and shared by later ones.
    static RefusingPort held;
    return held.port();
}

} // namespace zuvenika::test
