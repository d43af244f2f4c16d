#include "services/hardware/TcpConnectRound.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <vector>

namespace zuvenika {

void TcpConnectRound::run(const QList<Target>& targets, int timeoutMs, const std::function<void(int)>& accepted)
{
    QEventLoop loop;
    int pending = int(targets.size());
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    // Each probe counts once, whichever of its signals comes first.
    const auto settle = [&pending, &loop](QTcpSocket* s) {
        if (s->property("done").toBool())
            return false;
        s->setProperty("done", true);
        if (--pending == 0)
            loop.quit();
        return true;
    };
    for (int i = 0; i < targets.size(); ++i) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket* s = sockets.back().get();
        QObject::connect(s, &QTcpSocket::connected, s, [&settle, &accepted, i, s] {
            if (!settle(s))
                return;
            if (accepted)
                accepted(i);
            s->abort();
        });
        QObject::connect(s, &QTcpSocket::errorOccurred, s, [&settle, s] { settle(s); });
        s->connectToHost(targets.at(i).host, targets.at(i).port);
    }
    // A probe may settle while it is started; the loop runs only while some are still out.
    if (pending > 0) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    for (const std::unique_ptr<QTcpSocket>& s : sockets) {
        s->disconnect();
        s->abort();
    }
}

} // namespace zuvenika
