#include "FreeLoopbackPorts.h"

#include <QHostAddress>
#include <QTcpServer>

#include <memory>
#include <vector>

namespace zuvenika::test {

quint16 FreeLoopbackPorts::tcpRun(int count)
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        QTcpServer probe;
        if (!probe.listen(QHostAddress(QHostAddress::LocalHost), 0))
            continue;
        const quint16 first = probe.serverPort();
        probe.close();
        if (int(first) + count > 65535)
            continue;
        std::vector<std::unique_ptr<QTcpServer>> held;
        bool allFree = true;
        for (int i = 0; i < count && allFree; ++i) {
            held.push_back(std::make_unique<QTcpServer>());
            allFree = held.back()->listen(QHostAddress(QHostAddress::LocalHost), quint16(first + i));
        }
        if (allFree)
            return first;
    }
    return 0;
}

} // namespace zuvenika::test
